// The lines of a recorded comparison: see righe_confronto.h.
#include "output/righe_confronto.h"

#include "footing/confronti_taglio.h"

namespace verifica {

int piegatiConfrontati(FileRtf* doc, const ConfrontoTaglio* c, const TestiConfronto& testi, bool conPunzonamento)
{
    // Covers both a missing record and a comparison not made. Past this point c is not null, which
    // the reads below rely on.
    if (!riportato(doc, c ? &c->area : nullptr, caricaTesto(21927)))
        return 0;
    const std::string taglio = barre(c->barreTaglio, c->diametroTaglio);
    const double area = c->area.valore;
    // With punching bars the line takes one more argument, so the texts in testi must hold a
    // placeholder for it exactly when conPunzonamento is true.
    const int esito =
        conPunzonamento
            ? scriviConfronto(doc, c->area, Chiusura::armatura, testi, taglio,
                              barrePunz(c->filePunz, c->barrePunz, c->diametroPunz), area)
            : scriviConfronto(doc, c->area, Chiusura::armatura, testi, taglio, area);
    return esito ? 3 : 0;
}

}  // namespace verifica
