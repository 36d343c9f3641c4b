// A benchmark times only what its name says it does. Before its first timed round each one
// runs the work once and checks that the output holds what the name promises (a report that
// lists its combinations, a design that laid bars, a drawing with its socket): a benchmark
// whose work silently shrank would otherwise report a faster program.
#pragma once

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

// False, and the benchmark stops with the reason, when the output lacks what it names.
inline bool uscitaAttesa(benchmark::State& stato, bool vero, const std::string& motivo)
{
    if (!vero)
        stato.SkipWithError(motivo.c_str());
    return vero;
}

inline std::string contenutoFile(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

inline int occorrenze(const std::string& testo, const std::string& cosa)
{
    int n = 0;
    for (size_t i = testo.find(cosa); i != std::string::npos; i = testo.find(cosa, i + cosa.size()))
        ++n;
    return n;
}
