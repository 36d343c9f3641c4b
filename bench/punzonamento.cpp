// The detailed punching check runs once per ultimate combination in every design and
// verification pass; each run searches the critical perimeter, u_out and the perimeter
// of the largest bar area, evaluating a few hundred control perimeters. A calculator
// keeps the perimeters it has built: the first check of a footing builds them, the
// following ones of the same footing mostly find them.
#include "data/dati_arma_quz.h"
#include "footing/base_calc.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "materials/materiale.h"
#include "sections/forma_sez.h"

#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {
using Calcolatore = BaseCalc;

// Base 250 x 250 cm, 35 cm high, column 40 x 40 cm at (-As + 20) from the left edge
// (20: on the edge, 125: centred); C25/30, B450C; N (kg) needs punching bars. primo: a
// new calculator for every check.
void controllo(benchmark::State& stato, double As, double N, bool primo)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    Materiale mat;
    mat.fck = 25 / 0.0981;
    mat.fcd = 14.1667 / 0.0981;
    mat.gammaC = 1.5;
    mat.fyk = 450 / 0.0981;
    mat.fyds = 391.3 / 0.0981;
    FormaSez pilastro;
    pilastro.tipoSezione = sezRettangolare;
    pilastro.base = pilastro.altezza = 40;
    pilastro.costruisciRettangolo();
    RisulQuz comb;
    DatiCalcolo d;
    d.materiale = &mat;
    d.normativa = normativa::ntc2018;
    d.dimensioni = {As, 250 - As, 125, 125, 0, 0, 0, 0, 35, 35};
    d.ingPilX = d.ingPilY = 40;
    d.sezPilastro = &pilastro;
    auto calc = std::make_unique<Calcolatore>(d);
    EsitoPunzonamentoTA ta;
    // Every case is loaded to need punching bars: the timed check designs them.
    int esito = calc->punzonamento(20, 20, N, 3, -4, ta, comb);
    if (!uscitaAttesa(stato, esito == 1 && comb.nFilePunz > 0 && comb.aswFila > 0,
                      "the check designed no punching bars (outcome " + std::to_string(esito) + ")"))
        return;
    for (auto _ : stato) {
        if (primo)
            calc = std::make_unique<Calcolatore>(d);
        esito = calc->punzonamento(20, 20, N, 3, -4, ta, comb);
        benchmark::DoNotOptimize(comb.aswFila);
    }
    stato.counters["esito"] = esito;
}
} // namespace

BENCHMARK_CAPTURE(controllo, pilastroInterno, 125.0, 120000.0, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(controllo, pilastroDiBordo, 20.0, 60000.0, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(controllo, primoPilastroInterno, 125.0, 120000.0, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(controllo, primoPilastroDiBordo, 20.0, 60000.0, true)
    ->Unit(benchmark::kMillisecond);
