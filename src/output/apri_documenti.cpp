// The Results commands that write a document and open it in the report editor program or
// in the configured word processor.
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "output/out_quzet_rtf.h"
#include "platform/canale_documento.h"
#include "platform/interfaccia_utente.h"

#include <filesystem>
#include <functional>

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
    // A report editor that shows the document already comes forward: a second one on the
    // same file would overwrite the first one's saves, and the other way round.
    if (mostraDocumentoAperto(percorso))
        return;
    avvia(impostazioni.programmaEditor, percorso);
}

void OutQuzetRtf::scriviEApri(const std::string& percorso, bool sempreEditor, const std::function<int()>& scrivi)
{
    // A document the engineer changed since it was written is opened as it is when so chosen.
    if (documenti_scritti::primaDiSovrascrivere(percorso, true) == documenti_scritti::Scelta::lascia) {
        if (esiste(percorso))
            apriDocumento(percorso, sempreEditor);
        return;
    }
    if (scrivi())
        apriDocumento(percorso, sempreEditor);
}

void OutQuzetRtf::apriRelazione()
{
    leggiDatiDime();
    scriviEApri(form->dirDatiLavoro + caricaTesto(10102), false, [this] { return scriviRelazione(0); });
}

void OutQuzetRtf::apriRisultati()
{
    leggiDatiDime();
    scriviEApri(form->dirDatiLavoro + caricaTesto(10101), true, [this] { return scriviRelazione(1); });
}

void OutQuzetRtf::apriDistinta()
{
    // The bill lists the bars of a calculation: without its results there is none to list.
    if (!leggiRisultati())
        return;
    leggiDatiDime();
    scriviEApri(form->dirDatiLavoro + caricaTesto(10103), false, [this] { return scriviDistinta(); });
}

void OutQuzetRtf::apriValidazione()
{
    apriDocumento(form->dirProgramma + "Valid/" + caricaTesto(20037), false);
}

