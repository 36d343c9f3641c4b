// The limit-state design of a footing strip, as the footing calculator runs it for each
// direction: a 100 x 60 section under 50 ultimate combinations of face moment and shear.
#include "data/dati_soll.h"
#include "foundation/globali.h"
#include "section_engine/progetta_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

static void progettoStriscia100x60(benchmark::State& stato)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    const double k = 10.19367991845056;   // kg/cm² in a MPa
    MaterialeSezione mat;
    mat.fck = 25 * k;
    mat.fcd = mat.fcdDominio = 0.85 * 25 / 1.5 * k;
    mat.fyk = 450 * k;
    mat.fyd = mat.fywd = 450 / 1.15 * k;
    mat.esAcciaio = 200000 * k;
    mat.fctm = 0.3 * std::pow(25.0, 2.0 / 3) * k;
    mat.fctk = 0.7 * mat.fctm;
    mat.fctd = mat.fctk / 1.5;
    mat.resistenzaCubica = 30 * k;
    double diametri[3] = {10, 12, 16};
    OpzioniCalcComm opz;
    opz.nDiametri = 3;
    opz.diametri = diametri;
    bool primo = true;
    for (auto _ : stato) {
        FormaSez forma;
        forma.tipoSezione = sezGenerica;
        forma.nVertici = 0;
        for (auto [x, y] : {std::pair{0.0, 0.0}, {0.0, 60.0}, {100.0, 60.0}, {100.0, 0.0}, {0.0, 0.0}})
            forma.aggiungiVertice(x, y);
        forma.nLati = 4;
        DatiSoll soll(nullptr, 1, 1, 50);
        for (int i = 0; i < 50; ++i) {   // face moments from 10 to 30 t m, shears to 40 t
            soll.N[i] = 0;
            soll.Mx[i] = -(10e5 + 20e5 * i / 49.0);
            soll.Ty[i] = 15000 + 500 * i;
        }
        soll.numComb = 50;
        const ProgettoSezione p = progettaSezione(forma, mat, {std::move(soll), {}, {}, {}}, OpzioniCalcSl{}, opz);
        const int esito = p.esito.esito;
        const int nFerri = static_cast<int>(p.barre.aree.size());
        const RisulSez2& risul = p.esito.risultati;
        // The first round must be a finished design, bars laid and every combination safe.
        if (primo && !uscitaAttesa(stato, esito == 1 && nFerri > 0 && risul.coefficienteSicurezza >= 1,
                                   "the design laid no safe bars"))
            break;
        primo = false;
        stato.counters["esito"] = esito;
        stato.counters["barre"] = nFerri;
        stato.counters["sicMin"] = risul.coefficienteSicurezza;
    }
}
BENCHMARK(progettoStriscia100x60)->Unit(benchmark::kMillisecond);
