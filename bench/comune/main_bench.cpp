// Main of the benchmark programs, as the test mains: numbers with '.', the program's string
// table, and a temporary current folder, so that the files the code writes without a folder
// (arma.def, bicch.def and the other marker files) land there and never where the program
// was started.
#include "common/fixtures.h"
#include "foundation/testi.h"

#include <benchmark/benchmark.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_NUMERIC, "C");
    caricaTabellaTesti(QUZ_SOURCE_DATA_DIR "/strings/quzeto.tsv");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    CartellaCorrenteTemporanea cartella;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
