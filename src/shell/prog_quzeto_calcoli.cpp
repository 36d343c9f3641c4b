// The main form as the calculation drivers see it: each step the drivers ask for, done by
// the main form.
#include "shell/prog_quzeto.h"

#include "drawing/esec_base.h"
#include "output/documenti_scritti.h"
#include "output/out_quzet_rtf.h"
#include "shell/calcoli_lavoro.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "shell/impronta_risultati.h"
#include "shell/nomi_lavoro.h"

#include <algorithm>
#include <vector>

Proprietario& CalcoliLavoro::lavoro()
{
    return form_;
}

MetodoCalcolo CalcoliLavoro::metodo() const
{
    return metodoConfigurato();
}

EsitoVerificaDati CalcoliLavoro::verificaDatiPerCalcolo(MetodoCalcolo metodo)
{
    return form_.commonSez.verificaDatiPerCalcolo(metodo);
}

bool CalcoliLavoro::senzaNome() const
{
    return eSenzanome(form_.nomeLavoro);
}

int CalcoliLavoro::salvaLavoro()
{
    return form_.salvaLavoro();
}

void CalcoliLavoro::cancellaRisultati()
{
    form_.commonSez.cancellaRisultati();
}

bool CalcoliLavoro::chiediDimensioniFisse(DomandaDimensioniFisse& domanda)
{
    return form_.chiediDimensioniFisse(domanda);
}

bool CalcoliLavoro::mostraDimensioniCalcolate()
{
    return form_.apriDialogoDati(DialogoDati::DimensioniCalcolate) == 1;
}

void CalcoliLavoro::risultatiScritti()
{
    if (!impronta_risultati::registra(form_))
        erroreId(21401, form_.dirDatiLavoro + impronta_risultati::nomeFile);
}

void CalcoliLavoro::costruisciDisegno()
{
    if (EsecBase* e = form_.esecutivo())
        e->costruisciDisegno(0);
}

void CalcoliLavoro::creaDxfAutomatico()
{
    if (EsecBase* e = form_.esecutivo())
        e->creaDxfAutomatico();
}

void CalcoliLavoro::scriviRelazioni()
{
    OutQuzetRtf* r = form_.relazione();
    if (!r)
        return;
    r->leggiDatiDime();
    const std::string relazione = form_.dirDatiLavoro + caricaTesto(10102);
    const std::string riepilogo = form_.dirDatiLavoro + caricaTesto(10101);
    const std::string distinta = form_.dirDatiLavoro + caricaTesto(10103);
    // One question names every document the engineer changed since it was written.
    const std::vector<std::string> daScrivere = documenti_scritti::daScrivere({relazione, riepilogo, distinta}, false);
    auto scrivere = [&](const std::string& p) {
        return std::find(daScrivere.begin(), daScrivere.end(), p) != daScrivere.end();
    };
    if (scrivere(relazione))
        r->scriviRelazione(0);
    if (scrivere(riepilogo))
        r->scriviRelazione(1);
    if (scrivere(distinta))
        r->scriviDistinta();
}

EsitoVerifiche CalcoliLavoro::esitoVerifiche() const
{
    OutQuzetRtf* r = form_.relazione();
    if (!r)
        return {};
    // The report's verdict; the summary's when the report options leave the checks out.
    OutQuzetRtf::Verdetto v = r->verdetto(0);
    if (!v.scritto)
        v = r->verdetto(1);
    return {v.scritto, v.positive, v.negative};
}

void CalcoliLavoro::mostraTensioniTerreno()
{
    if (OutQuzetRtf* r = form_.relazione())
        r->mostraTensioniTerreno();
}

void CalcoliLavoro::apriRelazione()
{
    if (OutQuzetRtf* r = form_.relazione())
        r->apriRelazione();
}

void CalcoliLavoro::mostraEsecutivo()
{
    if (EsecBase* e = form_.esecutivo())
        e->mostraEsecutivo(0);
}
