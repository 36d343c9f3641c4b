// Overhangs that hog: lifted off the soil, or pressed down by their own weight and the soil
// on them more than the soil pushes up, they hang from the column and stretch the top of
// the face section. The bottom bars cannot take that moment: the top bars (the closed
// stirrup-bars' top legs, or top bars) are checked for it, and a section without them is
// not verified.
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "data/dati_soll.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"
#include "section_engine/verifica_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <cmath>

namespace {

// The closed stirrup-bars or top bars of a direction that the section carries: a group
// of fewer than two is not placed.
int barreSuperiori(const ArmaturaDirezione& a)
{
    return a.numStaffoni >= 2 ? a.numStaffoni : 0;
}

}  // namespace

bool CalcArmaQuzeto::verificaSbalziNegativi(bool avvisa)
{
    const SbalziNegativi s = sbalziNegativi(avvisa, AreeDirezione::delRecord(risul));
    s.scriviIn(risul);
    return s.riuscita;
}

CalcArmaQuzeto::SbalziNegativi CalcArmaQuzeto::sbalziNegativi(bool avvisa, const std::array<AreeDirezione, 2>& aree)
{
    SbalziNegativi s;
    for (int k = 0; k < 2; ++k) {
        const RisulDir& r = risulDir(k + 1);
        SbalzoNegativo& e = s.direzioni[static_cast<size_t>(k)];
        s.raggiunte = k + 1;
        if (!(r.momentoNegativo < 0)) {
            e.esito = RisulDir::nessunNegativo;
            continue;
        }
        const ArmaturaDirezione& a = k == 0 ? datiArma.armaturaX : datiArma.armaturaY;
        if (barreSuperiori(a) == 0) {
            e.esito = RisulDir::senzaArmaturaSuperiore;
            if (avvisa)
                diagnostiche.errore("sbalzoNegativo", 20096, r.latoNegativo, r.combNegativo);
            continue;
        }
        const AreeDirezione& ad = aree[static_cast<size_t>(k)];
        const std::optional<SbalzoNegativo> v = verificaNegativo(k, r.momentoNegativo, ad.areaInf, ad.areaSup);
        if (!v) {
            e.esito = r.esitoNegativo;
            s.riuscita = false;
            return s;
        }
        e = *v;
    }
    return s;
}

void CalcArmaQuzeto::SbalziNegativi::scriviIn(RisulQuz& r) const
{
    for (int k = 0; k < raggiunte; ++k) {
        RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        const SbalzoNegativo& e = direzioni[static_cast<size_t>(k)];
        d.sicNegativo = e.sic;
        d.tensClsNegativo = e.tensCls;
        d.esitoNegativo = e.esito;
    }
}

std::optional<CalcArmaQuzeto::SbalzoNegativo> CalcArmaQuzeto::verificaNegativo(int k, double momento, double areaInf,
                                                                               double areaSup)
{
    const int dir = k + 1;
    SbalzoNegativo e;
    if (metodoCalcoloDaNumero(risul.metodo) == MetodoCalcolo::tensioniAmmissibili) {
        // Allowable stresses: the equivalent bars of the two areas, as the sagging check.
        const std::optional<TensioniTA> t = verificaSezioneTA(dir, momento, areaInf, areaSup, true);
        if (!t)
            return std::nullopt;
        e.tensCls = t->cls;
        e.sic = t->accMin;
        const bool passa = t->cls <= dati.materiale->tensAmmCls && std::fabs(t->accMin) <= dati.tensAmmAcciaio;
        e.esito = passa ? RisulDir::negativoVerificato : RisulDir::armaturaSuperioreInsufficiente;
        return e;
    }
    // Limit states: the engine's safety factor of the stored bars under the hogging moment
    // alone (Mx of the section's frame positive: top in tension).
    FormaSez forma;
    iniVertSezQuz(dir, forma);
    forma.base = 30;
    BarreSezione barre;
    barreDaArchivio(dir, barre, true);
    DatiSoll ult(nullptr, 1, 0, 2), vuota(nullptr, 1, 0, 2);
    ult.numComb = 1;
    ult.Mx[0] = -momento;
    // No owner: the section's own results file stays that of the sagging check.
    const EsitoSezione v = verificaSezione(forma, Barre::prime(barre.n, barre.pPos.data(), barre.area.data()),
                                           materialeSezione(), {ult, vuota, vuota, vuota},
                                           OpzioniCalcSl{}, opzioniSezione(dir, true));
    diagnostiche.accoda(v.messaggi);
    const int esito = v.esito;
    const RisulSez2& rs = v.risultati;
    // A section the engine cannot balance has no resistance to that moment.
    e.sic = esito > 0 && std::isfinite(rs.coefficienteSicurezza) ? rs.coefficienteSicurezza : 0;
    e.esito = e.sic >= 1 ? RisulDir::negativoVerificato : RisulDir::armaturaSuperioreInsufficiente;
    return e;
}
