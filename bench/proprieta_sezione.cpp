// The section properties run when the user confirms a shape; their cost is the shear-area
// strip integration, about n²/2 width evaluations per direction for up to 500 strips.
#include "sections/forma_sez.h"

#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

static void proprietaT(benchmark::State& stato)
{
    FormaSez s;
    s.tipoSezione = sezT;
    s.costruisciContorno();
    s.calcProprieta();
    if (!uscitaAttesa(stato, s.areaTaglioX > 0 && s.areaTaglioY > 0, "the T section has no shear areas"))
        return;
    for (auto _ : stato) {
        s.calcProprieta();
        benchmark::DoNotOptimize(s.areaTaglioX);
    }
}
BENCHMARK(proprietaT);

// A free polygon of 119 sides: the most edges a width evaluation can meet.
static void proprietaPoligonoLibero(benchmark::State& stato)
{
    FormaSez s;
    s.tipoSezione = sezGenerica;
    s.nVertici = 0;
    for (int i = 0; i < 119; ++i) {
        double a = -2 * std::numbers::pi * i / 119;
        s.aggiungiVertice(40 * std::cos(a), 60 * std::sin(a));
    }
    s.chiudiContorno();
    s.calcProprieta();
    if (!uscitaAttesa(stato, s.areaTaglioX > 0 && s.areaTaglioY > 0, "the polygon has no shear areas"))
        return;
    for (auto _ : stato) {
        s.calcProprieta();
        benchmark::DoNotOptimize(s.areaTaglioY);
    }
}
BENCHMARK(proprietaPoligonoLibero);
