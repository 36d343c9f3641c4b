// The limit-state verification of one section as the footing runs it for every strip:
// the interaction domain, shear, stirrup rules, service stresses and crack widths of a
// 30 x 60 section with 8 bars under 50 combinations in each of the four load tables.
#include "data/dati_soll.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include "comune/uscita_attesa.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int nComb = 50;

void riempi(DatiSoll& t, double scala)
{
    t.numComb = nComb;
    for (int i = 0; i < nComb; ++i) {
        t.N[i] = -20000.0 * (i % 7) * scala;
        t.Mx[i] = (600000.0 + 40000.0 * i) * scala * (i % 2 ? 1 : -1);
        t.My[i] = 20000.0 * (i % 5) * scala;
        if (t.conTaglio) {
            t.Tx[i] = 500.0 * (i % 3);
            t.Ty[i] = 4000.0 + 300.0 * i;
        }
    }
}

void materiale(MaterialeSezione& m)
{
    const double k = 10.19367991845056;   // kg/cm² per MPa
    m.fck = 25 * k;
    m.fcd = m.fcdDominio = 0.85 * 25 / 1.5 * k;
    m.fyk = 450 * k;
    m.fyd = m.fywd = 450 / 1.15 * k;
    m.esAcciaio = 200000 * k;
    m.fctm = 0.3 * std::pow(25.0, 2.0 / 3) * k;
    m.fcfm = 1.2 * m.fctm;
    m.fctk = 0.7 * m.fctm;
    m.fctd = m.fctk / 1.5;
}

} // namespace

static void verificaSezione30x60(benchmark::State& stato)
{
    FormaSez forma;
    forma.tipoSezione = sezRettangolare;
    forma.base = 30;
    forma.altezza = 60;
    forma.costruisciRettangolo();
    MaterialeSezione mat;
    materiale(mat);
    Barre barre;
    for (double y : {-25.2, 25.2})
        for (double x : {-10.2, -3.4, 3.4, 10.2}) {
            barre.posizioni.push_back({x, y});
            barre.aree.push_back(2.0106);
        }
    double diametri[3] = {10, 12, 16};
    OpzioniCalcComm opz;
    opz.nDiametri = 3;
    opz.diametri = diametri;
    OpzioniCalcSl opzSl;
    opzSl.classeAmbiente = 1;
    DatiSoll ult(nullptr, 1, 0, nComb), rare(nullptr, 0, 0, nComb), freq(nullptr, 0, 0, nComb),
        qp(nullptr, 0, 0, nComb);
    riempi(ult, 1.0);
    riempi(rare, 0.7);
    riempi(freq, 0.6);
    riempi(qp, 0.5);
    for (auto _ : stato) {
        const EsitoSezione e = verificaSezione(forma, barre, mat, {ult, rare, freq, qp}, opzSl, opz);
        const RisulSez2& risul = e.risultati;
        // Every round must reach the service checks: the frequent and quasi-permanent crack
        // widths and the shear check.
        if (!uscitaAttesa(stato, e.esito == 1 && risul.fessure[sleFrequente].comb != 0 &&
                                     risul.fessure[sleQuasiPermanente].comb != 0 && risul.combTaglio != 0,
                          "the verification stopped before its service checks"))
            break;
        stato.counters["wk"] = risul.fessure[sleFrequente].apertura;
    }
}
BENCHMARK(verificaSezione30x60)->Unit(benchmark::kMillisecond);
