// The Results commands that write a document and open it in the report editor program or
// in the configured word processor.
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "output/out_quzet_rtf.h"
#include "platform/interfaccia_utente.h"

#include <filesystem>

namespace {

bool esiste(const std::string& percorso)
{
    std::error_code ec;
    return !percorso.empty() && std::filesystem::is_regular_file(percorso, ec);
}

// A program that did not start is said, never passed over.
int avvia(const std::string& programma, const std::string& documento)
{
    if (interfacciaUtente().avviaProgramma(programma, {documento}))
        return 1;
    erroreId(10341);
    return 0;
}

}  // namespace

int apriConElaboratoreTesti(const std::string& programma, const std::string& documento)
{
    if (!esiste(programma)) {
        erroreId(10341);
        return 0;
    }
    if (!esiste(documento)) {
        erroreId(10344);
        return 0;
    }
    return avvia(programma, documento);
}

void OutQuzetRtf::apriDocumento(const std::string& percorso, bool sempreEditor)
{
    if (!sempreEditor && impostazioni.editorRelazione != 3) {
        apriConElaboratoreTesti(impostazioni.pathElaboratoreTesti, percorso);
        return;
    }
    if (!esiste(percorso)) {
        erroreId(10344);
        return;
    }
    avvia(impostazioni.programmaEditor, percorso);
}

void OutQuzetRtf::apriRelazione()
{
    leggiDatiDime();
    const std::string percorso = form->dirDatiLavoro + caricaTesto(10102);
    // A report the engineer changed since it was written is opened as it is when so chosen.
    if (documenti_scritti::primaDiSovrascrivere(percorso, true) == documenti_scritti::Scelta::lascia) {
        if (esiste(percorso))
            apriDocumento(percorso, false);
        return;
    }
    if (scriviRelazione(0))
        apriDocumento(percorso, false);
}

void OutQuzetRtf::apriRisultati()
{
    leggiDatiDime();
    if (scriviRelazione(1))
        apriDocumento(form->dirDatiLavoro + caricaTesto(10101), true);
}

void OutQuzetRtf::apriDistinta()
{
    // The bill lists the bars of a calculation: without its results there is none to list.
    if (!leggiRisultati())
        return;
    leggiDatiDime();
    if (scriviDistinta())
        apriDocumento(form->dirDatiLavoro + caricaTesto(10103), false);
}

void OutQuzetRtf::apriValidazione()
{
    apriDocumento(form->dirProgramma + "Valid/" + caricaTesto(20037), false);
}

