// The report's foreign two-way shear at d/2 from the column (righe_taglio_bidirezionale.h).
#include "data/dati_vari.h"
#include "foundation/proprietario.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_taglio_bidirezionale.h"
#include "output/righe_verifica.h"

int OutQuzetRtf::scriviTaglioBidirezionaleSLU(FileRtf* doc, const RisulQuz& r, const verifica::Forze& fr)
{
    const std::optional<InviluppoTaglioBidirezionale> t = taglioBidirezionaleDi(r);
    // Where the punching check came to no combination it has said why, and the two-way shear
    // has nothing more to say.
    if (!t && r.punzU.comb == 0 && r.punzU0.comb == 0) {
        // A column that presses nothing shears nothing either: the check holds.
        if (!pilastroPremeLaBase()) {
            verifica::Verifica taglio(doc, NomeVerifica::taglioBidirezionale);
            verifica::passata(doc);
        }
        return 0;
    }
    std::string combinazione;
    if (t && t->comb != 0)
        nomeCombinazione(combinazione, t->comb, t->id);
    return scriviTaglioBidirezionale(doc, t, form->datiVari->codiceNormativa, combinazione, fr);
}
