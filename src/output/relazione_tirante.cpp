// A tall footing's tie in the report: its model as the calculation worked and recorded it
// (footing/tiranti_registrati.h), printed.
#include "data/dati_vari.h"
#include "footing/tiranti_registrati.h"
#include "foundation/proprietario.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_tirante.h"

int OutQuzetRtf::scriviModelloTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m,
                                      MetodoCalcolo metodo)
{
    if (!form || !form->datiVari)
        return 0;
    const auto tiranti = tirantiDi(r);
    if (!tiranti) {
        if ((dir == 1 ? r.risulDirX : r.risulDirY).tiro > 0)
            verifica::nonEseguita(doc, 1, "   Modello del tirante non riportato: i risultati sono di una versione precedente");
        return 0;
    }
    const TiranteRegistrato& t = (*tiranti)[static_cast<size_t>(dir - 1)];
    std::string etichetta;
    nomeCombinazione(etichetta, r.idNMax.indice, r.idNMax);
    return righe_tirante::modello(doc, t.tirante, t.modello, m, form->datiVari->codiceNormativa, metodo,
                                  verifica::forzeRelazione(fattoreForze, umForzaRelazione), etichetta);
}
