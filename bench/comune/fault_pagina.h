// Pages the process faulted in while a benchmark ran, per iteration, beside its time: memory
// taken from the system and handed back on every run costs a fault per fresh page, time the
// CPU figure shows only in part.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>

#include <sys/resource.h>
#include <unistd.h>

class FaultPagina {
public:
    FaultPagina() : inizio_(minori()) {}
    // Sets the counter "fault_pagina" to the faults since construction over the iterations.
    void registra(benchmark::State& stato) const
    {
        stato.counters["fault_pagina"] =
            benchmark::Counter(static_cast<double>(minori() - inizio_), benchmark::Counter::kAvgIterations);
    }

    // Sets the counter "residente_MB" to the memory the process holds at the end, MB: what a
    // run leaves held stays with the program through the runs after it.
    static void registraResidente(benchmark::State& stato)
    {
        long pagine = 0, residenti = 0;
        if (FILE* f = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(f, "%ld %ld", &pagine, &residenti) != 2)
                residenti = 0;
            std::fclose(f);
        }
        stato.counters["residente_MB"] = static_cast<double>(residenti) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
    }

private:
    static long minori()
    {
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        return uso.ru_minflt;
    }
    long inizio_;
};
