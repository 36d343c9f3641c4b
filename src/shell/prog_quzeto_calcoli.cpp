// The main form as the calculation drivers see it: each step the drivers ask for, done by
// the main form.
#include "shell/prog_quzeto.h"

#include "drawing/esec_base.h"
#include "output/documenti_scritti.h"
#include "output/out_quzet_rtf.h"
#include "shell/calcoli_lavoro.h"
#include "foundation/globali.h"
#include "foundation/errore_scrittura.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "shell/documenti_superati.h"
#include "shell/impronta_risultati.h"
#include "shell/nomi_lavoro.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <vector>

Proprietario& CalcoliLavoro::lavoro()
{
    return form_;
}

MetodoCalcolo CalcoliLavoro::metodo() const
{
    return metodoConfigurato();
}

EsitoVerificaDati CalcoliLavoro::verificaDatiPerCalcolo(MetodoCalcolo metodo, BarreDelCalcolo barre)
{
    return form_.commonSez.verificaDatiPerCalcolo(metodo, barre);
}

bool CalcoliLavoro::senzaNome() const
{
    return eSenzanome(form_.nomeLavoro);
}

int CalcoliLavoro::salvaLavoro()
{
    return form_.salvaLavoro();
}

void CalcoliLavoro::cancellaRisultati(bool risultatiNuovi)
{
    form_.commonSez.cancellaRisultati(risultatiNuovi);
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

namespace {

std::string nome(const std::string& percorso)
{
    return std::filesystem::path(percorso).filename().string();
}

// What the box after the run says of the documents left as the engineer changed them, each
// under the name that now says so, and of those that hold these results (or that none does).
std::string notaDocumenti(const std::vector<std::string>& lasciati, const std::vector<documenti_superati::Rinomina>& rinominati,
                          const std::vector<std::string>& scritti)
{
    if (lasciati.empty())
        return {};
    std::vector<std::string> voci;
    for (const std::string& p : lasciati) {
        std::string voce = nome(p);
        for (const documenti_superati::Rinomina& r : rinominati)
            if (r.da == voce) {
                voce = caricaTesto(21458, voce, r.a);
                break;
            }
        voci.push_back(voce);
    }
    const std::string quali = voci.size() == 1 ? caricaTesto(21451, voci[0]) : caricaTesto(21459, elencoFrase(voci, "; "));
    return quali + "\n" + (scritti.empty() ? caricaTesto(21454) : caricaTesto(21453, elencoFrase(scritti)));
}

// Before a run writes its documents: one question names every document the engineer changed
// since it was written. What is to be written goes first (the old results' drawing, a document
// the engineer agreed to lose), and the record names each document for the results it will
// hold before any is written: a run stopped half-way leaves none under a name it does not
// deserve. Gives the documents to write; lasciati, those left as they are.
std::vector<std::string> preparaDocumenti(const std::string& dir, const std::vector<std::string>& documenti,
                                          std::vector<std::string>& lasciati)
{
    const std::vector<std::string> daScrivere = documenti_scritti::daScrivere(documenti, false);
    for (const std::string& p : documenti)
        if (std::find(daScrivere.begin(), daScrivere.end(), p) == daScrivere.end())
            lasciati.push_back(p);
    for (const std::string& p : daScrivere)
        std::remove(p.c_str());
    if (!documenti_scritti::prenota(dir, daScrivere, lasciati))
        erroreScritturaFile(dir + documenti_scritti::nomeFile);
    return daScrivere;
}

}  // namespace

std::vector<std::string> CalcoliLavoro::scriviDocumenti(bool dxf)
{
    notaDocumenti_.clear();
    OutQuzetRtf* r = form_.relazione();
    if (!r)
        return {};
    r->leggiDatiDime();
    const std::string& dir = form_.dirDatiLavoro;
    const std::string relazione = dir + caricaTesto(10102);
    const std::string riepilogo = dir + caricaTesto(10101);
    const std::string distinta = dir + caricaTesto(10103);
    const std::string disegno = dir + form_.nomeLavoro + ".dxf";
    EsecBase* esecutivo = dxf ? form_.esecutivo() : nullptr;
    std::vector<std::string> documenti = {relazione, riepilogo, distinta};
    if (esecutivo)
        documenti.push_back(disegno);
    std::vector<std::string> lasciati;
    const std::vector<std::string> daScrivere = preparaDocumenti(dir, documenti, lasciati);
    auto scrivere = [&](const std::string& p) {
        return std::find(daScrivere.begin(), daScrivere.end(), p) != daScrivere.end();
    };
    std::vector<std::string> mancanti, scritti;
    auto esito = [&](bool ok, int descrizione, const std::string& p) {
        (ok ? scritti : mancanti).push_back(caricaTesto(descrizione, nome(p)));
    };
    // A report left as the engineer changed it is still made of these results, unwritten:
    // the verdict after the calculation is theirs.
    if (scrivere(relazione))
        esito(r->scriviRelazione(0) != 0, 21631, relazione);
    else
        r->valutaRelazione(0);
    if (scrivere(riepilogo))
        esito(r->scriviRelazione(1) != 0, 21632, riepilogo);
    else
        r->valutaRelazione(1);
    if (scrivere(distinta))
        esito(r->scriviDistinta() != 0, 21633, distinta);
    if (esecutivo && scrivere(disegno))
        esito(esecutivo->creaDxfAutomatico(), 21634, disegno);
    // The documents left are named as not of these results at once.
    notaDocumenti_ = notaDocumenti(lasciati, documenti_superati::allinea(form_, std::time(nullptr)), scritti);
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
    return {v.scritto, v.positive, v.negative, v.nonEseguite, v.eseguitePositive, notaDocumenti_};
}

void CalcoliLavoro::mostraTensioniTerreno()
{
    if (OutQuzetRtf* r = form_.relazione())
        r->mostraTensioniTerreno();
}

void CalcoliLavoro::apriRelazione()
{
    if (OutQuzetRtf* r = form_.relazione()) {
        r->fileMancanti.clear();
        r->apriRelazione();
        if (const std::string avviso = r->avvisoFileMancanti(); !avviso.empty())
            avvisoTesto(avviso);
    }
}

void CalcoliLavoro::mostraEsecutivo()
{
    if (EsecBase* e = form_.esecutivo())
        e->mostraEsecutivo(0);
}
