// The allowable-stress design of the longitudinal bars of a footing section: a stress
// verification of every combination and one reinforcing step on the side it points
// at, until the stresses and the mean compression pass.
#include "section_engine/calc_ta.h"

#include "data/dati_soll.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>

namespace {
// Steps that leave the bar area unchanged this many times in a row can never pass.
constexpr int passiSenzaEffettoMax = 60;
// The designed bars keep the steel tension within the allowable stress over 1.1.
constexpr double margineAcciaio = 1.1;
}

int CalcTa::progetta()
{
    for (int i = 0; i < maxFerri; ++i) {
        *coordFerri[i] = Punto2D{};
        areeFerri[i] = 0;
    }
    *nFerri = 0;
    calcAreeMinime();
    int r = layoutIniziale();
    if (r <= 0)
        return r;
    RisulSez2& q = *risul;
    int alterna = 1, senzaEffetto = 0;
    for (;;) {
        const double areaVerificata = verificaProgetto();
        const bool cls = q.esitoPressoflessione == -1 || q.esitoCompressioneCentrata == 0;
        int azione = 0;
        if (alterna == 1 && cls) {
            azione = 2;
            alterna = 0;
        } else if (q.esitoPressoflessione == -2 || (alterna == 0 && cls)) {
            azione = 1;
            alterna = 1;
        }
        if (azione == 0) {
            verifTaglioBarre(areaVerificata);
            verificaTaglioFinale();
            return 1;
        }
        if (int e = lato(azione); e <= 0)
            return e;
        senzaEffetto = areaVerificata + 1e-9 < areaTotale() ? 0 : senzaEffetto + 1;
        if (senzaEffetto >= passiSenzaEffettoMax) {
            diagnostiche.errore("ferriLongitudinali", 20070, numFerri());
            return 0;
        }
    }
}

double CalcTa::areaTotale() const
{
    double a = 0;
    for (int k = 0; k < numFerri(); ++k)
        a += areeFerri[k];
    return a;
}

int CalcTa::lato(int azione)
{
    int s = azione == 1 ? latoTeso() : latoCompresso();
    return aumentaAreaLato(s, 1, true, 1.0f);
}

double CalcTa::verificaProgetto()
{
    RisulSez2& r = *risul;
    r.esitoPressoflessione = r.esitoCompressioneCentrata = r.esitoTensioni = r.esitoDominio = 1;
    r.esitoDiametroStaffe = 1;
    r.valoreDominio = 0;   // armaMinRichiesta
    r.flagDominio = 0;     // verArmaMinEseguita
    r.armaturaPilastro = 0;
    const double areaBarre = areaTotale();
    tensioniCombinazioni(areaBarre, margineAcciaio, true);
    return areaBarre;
}

int CalcTa::latoTeso() const
{
    const auto& v = risul->valVertici;
    const int s = nLati;
    int k = 0;
    double minimo = 1000000;
    for (int i = 0; i <= s; ++i)
        if (v[i] < minimo)
            minimo = v[i], k = i;
    if (k == 0 || k == s)
        return v[1] >= v[s - 1] ? s : 1;
    return v[k - 1] >= v[k + 1] ? k + 1 : k;
}

int CalcTa::latoCompresso() const
{
    const auto& v = risul->valVertici;
    const int s = nLati;
    int k = 0;
    double massimo = -1000000;
    for (int i = 0; i <= s; ++i)
        if (v[i] > massimo)
            massimo = v[i], k = i;
    if (k == 0 || k == s)
        return v[1] > v[s - 1] ? 1 : s;
    return v[k - 1] > v[k + 1] ? k : k + 1;
}

void CalcTa::verificaTaglioFinale()
{
    // the load tables of a footing section carry no shear: nothing to compute
    RisulSez2& r = *risul;
    r.esitoTorsione = r.esitoArmaLongTors = r.esitoTaglio = r.esitoTaglioPiuTorsione = 1;
    r.esitoArmaturaTaglio = r.esitoCalcoloStaffe = r.esitoDiametroStaffe = 1;
}
