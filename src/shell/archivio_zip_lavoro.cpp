// A job packed into a zip the user names, and a zip unpacked into a new job.
#include "foundation/errore_scrittura.h"
#include "foundation/file_cartelle.h"
#include "foundation/parti_percorso.h"
#include "foundation/testi.h"
#include "foundation/testi_informazione.h"
#include "platform/interfaccia_utente.h"
#include "shell/cartelle_lavoro.h"
#include "shell/documenti_superati.h"
#include "shell/nomi_lavoro.h"
#include "shell/prog_gen.h"
#include "shell/sostituzione_lavoro.h"
#include "shell/zip_lavoro.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <strings.h>

namespace fs = std::filesystem;

namespace {

DialogoFile dialogoZip(bool salva, int titolo, const std::string& cartella)
{
    DialogoFile d;
    d.salva = salva;
    d.titolo = caricaTesto(titolo);
    d.estensione = "zip";
    d.filtro = caricaTesto(10901);
    d.cartella = cartella;
    return d;
}

bool esiste(const std::string& percorso)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(percorso, ec));
}

}  // namespace

int ProgGen::esportaLavoroZip()
{
    DialogoFile d = dialogoZip(true, 10899, dirProgramma);
    d.nomeFile = nomeLavoro + ".zip";
    std::string zip = scegliFile(d);
    if (zip.empty())
        return 0;
    // The zip carries the configuration too.
    copiaFile(fileInstallazione("Dati_cfg"), dirDatiLavoro + "Dati_cfg" + estDati);
    cursoreAttesa(true);
    bool scritto = impacchettaLavoro(zip, fileLavoro, dirDatiLavoro);
    cursoreAttesa(false);
    if (scritto) {
        informazioneId(21405, zip);
        return 1;
    }
    erroreId(10317, zip);
    return 0;
}

int ProgGen::importaLavoroZip()
{
    CambioLavoro cambio(*this);
    std::string zip = scegliFile(dialogoZip(false, 10902, dirProgramma));
    if (zip.empty())
        return 0;
    std::string destinazione = scegliCartella(10478, dirProgramma);
    if (destinazione.empty())
        return 0;
    if (destinazione.back() != '/')
        destinazione += '/';
    std::string nome = nomeDiFile(zip);
    bool chiedi = !nomeLavoroAccettabile(nome) ||
                  (esiste(cartellaLavoroDi(destinazione, nome)) && domandaId(10431) != IDYES);
    while (chiedi) {
        if (!chiediNome(nome))
            return 0;
        if (!nomeLavoroAccettabile(nome)) {
            erroreId(11902, nome);
            continue;
        }
        chiedi = (esiste(destinazione + nome + estLavoro) || esiste(cartellaLavoroDi(destinazione, nome))) &&
                 domandaId(10431) != IDYES;
    }
    return importaInCartella(zip, destinazione, nome);
}

// The zip is unpacked into a folder of its own beside the job and checked there whole: every
// entry read back with its checksum, within the limits of a job, and the job loading. Only then
// does it go into the job's work folder; a refused import leaves the destination as it was.
// While it runs, a note in the install folder says where: a run killed half-way is mended at
// the next start (sostituzione_lavoro.h).
int ProgGen::importaInCartella(const std::string& zip, const std::string& destinazione, const std::string& nome)
{
    const std::string nota = fileInstallazione("importazione");
    scriviNotaImportazione(nota, destinazione, nome);
    struct Nota {
        const std::string& file;
        ~Nota() { std::remove(file.c_str()); }
    } togliNota{nota};
    const std::string cartella = cartellaLavoroDi(destinazione, nome);
    const std::string estratta = cartellaProvvisoria(destinazione, "." + nome + ".importazione-");
    if (estratta.empty()) {
        if (!spiegaErroreCartella(destinazione, errno))
            erroreId(10317, cartella);
        return 0;
    }
    cursoreAttesa(true);
    EsitoEstrazione e = estraiLavoro(zip, estratta);
    cursoreAttesa(false);
    if (!e.intero()) {
        rimuoviCartella(estratta);
        // A full disk or a folder that cannot be written is said as such, not as a damaged zip.
        if (e.erroreScrittura && spiegaErroreCartella(destinazione, e.erroreScrittura))
            return 0;
        if (!e.letto)
            erroreId(11903, zip);
        else if (e.oltreLimite)
            erroreId(11941, zip, int(LimitiEstrazione{}.totale >> 20));
        else
            erroreId(11940, zip);
        return 0;
    }
    // The zip's entry of the job file lands here with the rest: the job file goes beside the
    // work folder (the replacement makes it), never an empty copy inside it.
    std::vector<std::string> mittenti;
    for (const std::string& n : nomiFileCartella(estratta))
        if (strcasecmp(fs::path(n).extension().string().c_str(), estLavoro.c_str()) == 0) {
            std::error_code ec;
            fs::remove(estratta + n, ec);
            mittenti.push_back(fs::path(n).stem().string());
        }
    // A job imported under a name other than the sender's: its drawing, set aside or not, and
    // the record of its documents take the name it gets here.
    if (mittenti.size() == 1)
        documenti_superati::seguiNomeLavoro(estratta, mittenti.front(), nome);
    const int esito = provaLavoro(estratta, nome);
    if (esito <= 0) {
        rimuoviCartella(estratta);
        // A zip with no job data in it (another program's, a folder of documents) is named.
        if (esito < 0)
            erroreId(21475, zip);
        else
            avvisaCaricamento(esito);
        return 0;
    }
    if (!chiediSalvataggio()) {
        rimuoviCartella(estratta);
        aggiornaComandi();
        return 0;
    }
    // A document of the job replaced that the engineer changed (the notes in a report) comes
    // along under a dated name, as wherever else the program would write over one.
    documenti_superati::conservaModificati(cartella, estratta, std::time(nullptr));
    if (!sostituisciLavoro(estratta, destinazione, nome, estLavoro)) {
        erroreId(10317, cartella);
        return 0;
    }
    return apriLavoroConfermato(destinazione + nome + estLavoro) > 0 ? 1 : 0;
}
