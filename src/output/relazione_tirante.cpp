// A tall footing's tie in the report: its model as the calculation worked and recorded it
// (footing/tiranti_registrati.h), and its struts and nodes as checked, printed.
#include "data/dati_vari.h"
#include "footing/tiranti_registrati.h"
#include "foundation/proprietario.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_puntoni.h"
#include "output/righe_tirante.h"
#include "output/righe_verifica.h"

// Prints the recorded tie model for dir, 1 for X and 2 for Y. The combination's label and the
// force unit are worked out here, since the free function it ends in has no access to the report's
// own settings.
int OutQuzetRtf::scriviModelloTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m,
                                      MetodoCalcolo metodo)
{
    if (!form || !form->datiVari)
        return 0;
    verifica::Verifica tirante(doc, NomeVerifica::tirante, dir - 1);
    const auto tiranti = tirantiDi(r);
    if (!tiranti) {
        // Results without the record say so only where this direction's tiro is positive, so a
        // footing with no tie gets no needless line. Either way 0 goes back, which counts no
        // failure.
        if ((dir == 1 ? r.risulDirX : r.risulDirY).tiro > 0)
            verifica::nonEseguita(doc, 1, "   Modello del tirante non riportato: i risultati sono di una versione precedente");
        return 0;
    }
    // dir counts from 1 and the array from 0: dir 2 reads element 1. A dir of 0 would wrap to a
    // huge index.
    const TiranteRegistrato& t = (*tiranti)[static_cast<size_t>(dir - 1)];
    return righe_tirante::ripartizione(doc, t.modello, t.dati, dir, m, form->datiVari->codiceNormativa, metodo,
                                       verifica::forzeRelazione(fattoreForze, umForzaRelazione),
                                       etichettaCombinazione(t.modello.id));
}

int OutQuzetRtf::scriviPuntoniTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m, MetodoCalcolo metodo)
{
    if (!form || !form->datiVari)
        return 0;
    verifica::Verifica puntoni(doc, NomeVerifica::puntoni, dir - 1);
    return righe_puntoni::scrivi(doc, r, dir, verifica::forzeRelazione(fattoreForze, umForzaRelazione),
                                 [this](const IdCombinazioneIndice& id) { return etichettaCombinazione(id); }, m,
                                 form->datiVari->codiceNormativa, metodo);
}

std::string OutQuzetRtf::etichettaCombinazione(const IdCombinazioneIndice& id) const
{
    std::string etichetta;
    // The index goes in twice, on its own and inside id; the name comes back through the first
    // argument.
    nomeCombinazione(etichetta, id.indice, id);
    return etichetta;
}

std::string OutQuzetRtf::etichettaTirante(const RisulQuz& r, int dir, const std::string& altrimenti) const
{
    const auto tiranti = tirantiDi(r);
    if (!tiranti)
        return altrimenti;
    const ModelloPuntoni& m = (*tiranti)[static_cast<size_t>(dir - 1)].modello;
    // An index of 0 or less means the model holds no combination to name, so the caller's own text
    // is used instead.
    return m.id.indice > 0 ? etichettaCombinazione(m.id) : altrimenti;
}
