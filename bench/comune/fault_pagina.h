// Pages the process faulted in while a benchmark ran, per iteration, beside its time: memory
// taken from the system and handed back on every run costs a fault per fresh page, time the
// CPU figure shows only in part.
#pragma once

#include <benchmark/benchmark.h>

#include <sys/resource.h>

class FaultPagina {
public:
    FaultPagina() : inizio_(minori()) {}
    // Sets the counter "fault_pagina" to the faults since construction over the iterations.
    void registra(benchmark::State& stato) const
    {
        stato.counters["fault_pagina"] =
            benchmark::Counter(static_cast<double>(minori() - inizio_), benchmark::Counter::kAvgIterations);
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
