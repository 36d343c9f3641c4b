// How long a benchmark's thread waited off the CPU of its own accord (a flush, a file's blocks
// handed back to the disk, a lock), per iteration, beside its time: neither the CPU time
// shows it, nor, on a loaded machine, the wall time, which holds the waits for a CPU too.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include <sys/resource.h>

class FuoriCpu {
public:
    FuoriCpu() : inizio_(ora()) {}

    // Sets the counters "attese" (the times the thread gave up the CPU to wait) and
    // "fuori_cpu_ms" (the time it spent waiting, ms: the time since construction less the
    // time it ran and the time it stood ready for a CPU) over the iterations.
    void registra(benchmark::State& stato) const
    {
        const Istante fine = ora();
        const double attesaNs = static_cast<double>((fine.muro - inizio_.muro) - (fine.cpu - inizio_.cpu) -
                                                    (fine.pronto - inizio_.pronto));
        stato.counters["attese"] = benchmark::Counter(static_cast<double>(fine.attese - inizio_.attese),
                                                      benchmark::Counter::kAvgIterations);
        stato.counters["fuori_cpu_ms"] = benchmark::Counter(attesaNs / 1e6, benchmark::Counter::kAvgIterations);
    }

private:
    struct Istante {
        long long muro = 0, cpu = 0, pronto = 0;   // ns
        long attese = 0;
    };
    // The thread's own figures: /proc/thread-self/schedstat holds the time it ran and the
    // time it waited for a CPU, ns; getrusage the switches it made itself.
    static Istante ora()
    {
        Istante i;
        i.muro = std::chrono::duration_cast<std::chrono::nanoseconds>(
                     std::chrono::steady_clock::now().time_since_epoch()).count();
        if (FILE* f = std::fopen("/proc/thread-self/schedstat", "r")) {
            if (std::fscanf(f, "%lld %lld", &i.cpu, &i.pronto) != 2)
                i.cpu = i.pronto = 0;
            std::fclose(f);
        }
        rusage uso{};
        getrusage(RUSAGE_THREAD, &uso);
        i.attese = uso.ru_nvcsw;
        return i;
    }
    Istante inizio_;
};
