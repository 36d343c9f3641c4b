#include "shell/stato_lavoro.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "data/pagine_soll.h"
#include "data/pilastro_nella_base.h"
#include "footing/verifica_dati.h"
#include "foundation/metodo_configurato.h"
#include "foundation/normativa.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/campi_materiale.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"
#include "seismic/dati_sismici2.h"
#include "shell/vista_lavoro.h"

#include <initializer_list>

namespace {

// A load of a combination in use that is not a number or is infinite, under the page of the
// loads dialog that shows it (by the configured method, as the dialog does).
void carichiNonNumerici(const Proprietario& p, ElencoFuoriIntervallo& elenco)
{
    if (!p.datiVari)
        return;
    const DatiVari& vari = *p.datiVari;
    const PagineSoll pagine =
        pagineSollecitazioni(metodoConfigurato(), vari.codiceNormativa, vari.approccioGeotecnico,
                             vari.verificheSLE != 0, p.datiSismici && p.datiSismici->inZonaSismica != 0);
    for (int k = 0; k < PagineSoll::numeroPagine; ++k) {
        const DatiSoll* t = pagine.tabella[k] >= 0 ? p.datiSoll[pagine.tabella[k]] : nullptr;
        if (!t)
            continue;
        const std::pair<const char*, const std::vector<double>*> azioni[] = {
            {"N", &t->N}, {"Mx", &t->Mx}, {"My", &t->My}, {"Tx", &t->Tx}, {"Ty", &t->Ty}};
        const int colonne = t->conTaglio == 1 ? 5 : 3;   // as the dialog's grid
        for (int i = 0; i < t->numComb; ++i)
            for (int c = 0; c < colonne; ++c)
                if (static_cast<size_t>(i) < azioni[c].second->size())
                    controllaNumero(elenco, caricaTesto(20305),
                                    caricaTesto(pagine.titolo[k]) + ", " + caricaTesto(20308) +
                                        formatta(" %d, ", i + 1) + azioni[c].first,
                                    (*azioni[c].second)[static_cast<size_t>(i)]);
    }
}

}  // namespace

ElencoFuoriIntervallo StatoLavoro::fuoriIntervallo() const
{
    ElencoFuoriIntervallo elenco;
    const Proprietario& p = lavoro_;
    // In the order of the Data menu.
    for (const BaseFile* r : std::initializer_list<const BaseFile*>{p.datiVari, p.datiForm, p.datiDime,
                                                                   p.bicchiere, p.datiArma})
        if (r)
            r->fuoriIntervallo(elenco);
    // A column, or its socket, off the base: the dimensions dialog does not admit it.
    if (p.datiDime && p.datiForm)
        elencaPilastroFuoriBase(pilastroNellaBase(*p.datiDime, *p.datiForm, p.bicchierePresente() ? p.bicchiere : nullptr),
                                elenco);
    carichiNonNumerici(p, elenco);
    for (const BaseFile* r : std::initializer_list<const BaseFile*>{p.datiSismici, p.datiPrez})
        if (r)
            r->fuoriIntervallo(elenco);
    // The materials of every code the program has formulas for, by the ranges of the form
    // that code opens; a code without them (the Eurocodes, a number that is no code) is
    // refused at the calculation, and no material of it was computed.
    const Normativa codice = p.getNormativa();
    if (!formuleDellaNormativa(codice))
        return elenco;
    const VistaLavoro vista = vistaLavoro(p);
    Materiale* fondazione = materialeFondazione(vista);
    Materiale* bicchiere = p.bicchierePresente() ? materialeBicchiere(vista) : nullptr;
    for (Materiale* m : {fondazione, bicchiere == fondazione ? nullptr : bicchiere})
        if (m)
            fuoriIntervalloMateriale(*m, codice, conColonna(caricaTesto(10946), m->nome), elenco);
    return elenco;
}

int StatoLavoro::calcoloConsentito() const
{
    const ElencoFuoriIntervallo elenco = fuoriIntervallo();
    if (elenco.empty())
        return 1;
    erroreId(21601, testoFuoriIntervallo(elenco));
    return 0;
}

void StatoLavoro::avvisaApertura() const
{
    const ElencoFuoriIntervallo elenco = fuoriIntervallo();
    if (!elenco.empty())
        avvisoId(21600, testoFuoriIntervallo(elenco));
}
