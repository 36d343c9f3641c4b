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

std::vector<std::string> CalcoliLavoro::scriviRelazioni()
{
    OutQuzetRtf* r = form_.relazione();
    if (!r)
        return {};
    r->leggiDatiDime();
    std::vector<std::string> mancanti;
    auto scritto = [&mancanti](int esito, int descrizione, int file) {
        if (!esito)
            mancanti.push_back(caricaTesto(descrizione, caricaTesto(file)));
    };
    const std::string relazione = form_.dirDatiLavoro + caricaTesto(10102);
    const std::string riepilogo = form_.dirDatiLavoro + caricaTesto(10101);
    const std::string distinta = form_.dirDatiLavoro + caricaTesto(10103);
    // One question names every document the engineer changed since it was written.
    const std::vector<std::string> daScrivere = documenti_scritti::daScrivere({relazione, riepilogo, distinta}, false);
    auto scrivere = [&](const std::string& p) {
        return std::find(daScrivere.begin(), daScrivere.end(), p) != daScrivere.end();
    };
    // A report left as the engineer changed it is still made of these results, unwritten:
    // the verdict after the calculation is theirs, and says that the report is not.
    relazioneSuperata_ = !scrivere(relazione);
    if (relazioneSuperata_)
        r->valutaRelazione(0);
    else
        scritto(r->scriviRelazione(0), 21631, 10102);
    if (scrivere(riepilogo))
        scritto(r->scriviRelazione(1), 21632, 10101);
    else
        r->valutaRelazione(1);
    if (scrivere(distinta))
        scritto(r->scriviDistinta(), 21633, 10103);
    return mancanti;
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
    return {v.scritto, v.positive, v.negative, v.nonEseguite, v.eseguitePositive, relazioneSuperata_};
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
