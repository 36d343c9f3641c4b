// The limit-state comparisons of the foreign one-way shear and of the tall tie: see
// confronti_sl.h.
#include "footing/confronti_sl.h"

#include "footing/materiale_sezione_quz.h"
#include "footing/regole_estere.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"

std::array<TaglioEstero, 2> confrontaTaglioEstero(const RisulQuz& r, const Materiale& m, Normativa codice)
{
    std::array<TaglioEstero, 2> t;
    if (!normativa::estera(codice) || r.quzetoAlto != 0)
        return t;
    // The phi of the material the section engine read (0.75 where the archive leaves none).
    const double phi = materialeSezioneEstera(m).phiTaglio;
    for (size_t k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        const double phiVc = phi * d.taglioCls;
        t[k].fatta = true;
        t[k].phi = phi;
        // ACI 318M-08 11.4.6.1: no shear bars while Vu <= 0.5 phi Vc; eq. 11-2 beyond phi Vc.
        t[k].senzaArmatura = confrontoFatto(d.vEd, 0.5 * phiVc, d.vEd <= 0.5 * phiVc);
        t[k].resistente = confrontoFatto(d.vEd, phiVc, d.vEd <= phiVc);
    }
    return t;
}

std::array<TensioneTirante, 2> confrontaTensioneTirante(const RisulQuz& r, const Materiale& m, Normativa codice)
{
    std::array<TensioneTirante, 2> t;
    if (r.quzetoAlto == 0)
        return t;
    const double limite = tensioneTirante(m, codice);
    const double fy = normativa::estera(codice) ? aci::fy(m) : 0;
    for (size_t k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        // The tie's stress is kept positive in tension; beyond the limit it fails.
        t[k].tensione = confrontoFatto(d.tensAcciaio, limite, d.tensAcciaio <= limite);
        t[k].fy = fy;
    }
    return t;
}

void registraConfrontiSL(RisulQuz& r, const Materiale& m, Normativa codice)
{
    lista_registrata::scrivi<ListaTaglioEstero>(r.aggiunti, confrontaTaglioEstero(r, m, codice));
    lista_registrata::scrivi<ListaTensioneTirante>(r.aggiunti, confrontaTensioneTirante(r, m, codice));
}

void cancellaConfrontiSL(RisulQuz& r)
{
    r.aggiunti.erase(ListaTaglioEstero::nome);
    r.aggiunti.erase(ListaTensioneTirante::nome);
}

std::optional<std::array<TaglioEstero, 2>> taglioEsteroDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaTaglioEstero>(r.aggiunti);
}

std::optional<std::array<TensioneTirante, 2>> tensioneTiranteDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaTensioneTirante>(r.aggiunti);
}
