// The job data file bound to the main form's records.
#include "shell/file_dati_lavoro.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "seismic/dati_sismici2.h"

namespace {
// The lambda holds the bare pointer, so the record must outlive the FileDatiLavoro built on it.
template <class R> VoceLavoro conDefault(R* r)
{
    return {r, [r] { r->leggiDefault(); }};
}
}

// Works in two stages: the outer call copies dx and dy as they are at that moment, and the
// function it returns puts them back. leggiERipristina makes the first call before reading and the
// second after the records have been restored from the snapshot.
std::function<std::function<void()>()> conservaForma(DatiForm* forma)
{
    return [forma] {
        return [forma, dx = forma->dx, dy = forma->dy] {
            forma->dx = dx;
            forma->dy = dy;
        };
    };
}

FileDatiLavoro FileDatiLavoro::di(Proprietario& p)
{
    VociLavoro v;
    v.scriviMaterialiVecchi = [](FileBin& f) { DatiMate2::scriviDatiVecchi(f); };
    v.leggiMaterialiVecchi = [](FileBin& f) { DatiMate2::leggiDatiVecchi(f); };
    v.vari = conDefault(p.datiVari);
    v.forma = conDefault(p.datiForm);
    // Must follow the assignment above, which replaces the whole entry and would wipe conserva.
    v.forma.conserva = conservaForma(p.datiForm);
    v.dime = conDefault(p.datiDime);
    v.arma = conDefault(p.datiArma);
    v.prez = conDefault(p.datiPrez);
    v.sismici = conDefault(p.datiSismici);
    v.bicchiere = conDefault(p.bicchiere);
    v.materiali = conDefault(p.datiMate);
    for (int i = 0; i < 8; ++i) {
        // The pointer is captured by value, because the lambda runs after this loop and its
        // variables are gone.
        DatiSoll* tabella = p.datiSoll[i];
        v.soll[i] = {tabella, [tabella] { tabella->azzera(); }};
    }
    return FileDatiLavoro(std::move(v));
}
