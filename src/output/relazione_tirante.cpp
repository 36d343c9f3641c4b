// A tall footing's tie in the report: its model worked again from the results and the job,
// as the calculation worked it (footing/tirante_alto.h), and printed.
#include "data/dati_arma_quz.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "foundation/proprietario.h"
#include "output/out_quzet_rtf.h"
#include "output/righe_tirante.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

int OutQuzetRtf::scriviModelloTirante(FileRtf* doc, const RisulQuz& r, int dir, const Materiale& m,
                                      MetodoCalcolo metodo)
{
    if (!form || !form->datiForm || !form->datiArma || !form->datiVari)
        return 0;
    double lx = 0, ly = 0, xc = 0, yc = 0;
    form->datiForm->calcIngombroPilastro(lx, ly, xc, yc);
    const FormaSez* pilastro = form->gestFormaSez ? form->gestFormaSez->cercaSezione(form->datiForm->nomeSezione) : nullptr;
    const Normativa codice = form->datiVari->codiceNormativa;
    const DatiTirante d = datiTirante(dimensioniPlinto(), lx, ly, form->datiForm->improntaMensola, dir,
                                      altezzaBarreTirante(*form->datiArma, dir), larghezzaNodo(pilastro, lx, ly, dir),
                                      tensioneNodo(m, codice, metodo));
    const RisulDir& rd = dir == 1 ? r.risulDirX : r.risulDirY;
    std::string etichetta;
    nomeCombinazione(etichetta, r.idNMax.indice, r.idNMax);
    return righe_tirante::modello(doc, tiranteAlto(r.nMax, rd.momentoFilo, d), d, m, codice, metodo,
                                  verifica::forzeRelazione(fattoreForze, umForzaRelazione), etichetta);
}
