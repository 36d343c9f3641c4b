// Punching that no combination checked, in every code's form: not needed where the column
// presses nothing or the 45-degree cone leaves the base, otherwise not made; no figure of
// a check either way.
#include "footing/risul_quz.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/testi.h"
#include "output/file_rtf.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_verifica.h"

bool OutQuzetRtf::scriviPilastroNonComprime(FileRtf* doc)
{
    if (pilastroPremeLaBase())
        return false;
    doc->scriviParagrafo(1, "  Il pilastro non comprime la base in alcuna combinazione%s (nessuna N di compressione): "
                            "nessun cono di punzonamento, verifica non necessaria.",
                         metodoRisultati() == MetodoCalcolo::statiLimite ? " S.L.U." : "");
    // Nothing presses the base: the check holds.
    verifica::passata(doc);
    return true;
}

void OutQuzetRtf::scriviConoNonVerificato(FileRtf* doc, const RisulQuz& r, int righe)
{
    doc->scriviParagrafo(righe, "- Verifica al punzonamento (cono a 45° dal pilastro):");
    if (scriviPilastroNonComprime(doc))
        return;
    if (!(r.superficiePunz > 0)) {
        // The side of the perimeter at h/2 counts where the cone's foot, at h from the face,
        // stays within the base: it is the foot that leaves it.
        doc->scriviParagrafo(1, caricaTesto(21926));
        verifica::passata(doc);
        return;
    }
    verifica::nonEseguita(doc, 1, "  Verifica non eseguita: il cono di punzonamento nella base non è stato verificato in "
                                  "alcuna combinazione.");
}
