// The frame's first show and its clean end: configuration, start-up job, the marker of a
// running program and the window's placement.
#include "shell/prog_gen.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "platform/profilo.h"
#include "platform/scrittura_sicura.h"
#include "shell/elaboratore_testi.h"
#include "shell/lista_recenti.h"
#include "shell/nomi_lavoro.h"
#include "shell/salvataggio_con_nome.h"
#include "shell/sostituzione_lavoro.h"

#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

namespace {
const char* const segnaleChiusura = "chiusura.ok";
const char* const sezioneFinestra = "DIMWIN";
constexpr int statoNormale = 0;
}

void ProgGen::configurazioneDefault()
{
    pathElaboratoreTesti = elaboratoreTestiPredefinito();
    dirLavoro.clear();
    numeroRighe = 64;
    distanzaNumeroPagina = 47;
    paginazione = 0;
    numeroPrimaPagina = 1;
    margineSinistro = 3;
    editorRelazione = 3;
    numeroBackup = 10;
}

void ProgGen::avvio()
{
    fileConfig = fileInstallazione("Dati_cfg");
    rimuoviTemporaneo(fileConfig);
    configurazioneDefault();
    if (!leggiConfigurazione()) {
        configurazioneDefault();
        primaConfigurazione();
    }
    scriviConfigurazione();
    applicaConfigurazione();
    dopoConfigurazione();

    // An import an earlier run left half-way is mended before anything is opened.
    recuperaDaNota(fileInstallazione("importazione"), estLavoro);
    // So is a "Salva con nome" that never put its job in place.
    recuperaSalvataggio(fileInstallazione(notaSalvataggio), estLavoro);
    // An unnamed job left by an earlier run goes before anything is opened.
    nomeLavoro = nomeSenzanome();
    dirLavoro = dirProgramma;
    fileLavoro = dirLavoro + nomeLavoro + estLavoro;
    cancellaLavoro(fileLavoro);

    bool trovato = leggiUltimoLavoro(fileInstallazione("Prec_nom"), fileLavoro);
    std::string parametro = leggiProfiloTesto("PARAMWINMAIN", "par", "", nomeFileIni);
    if (!parametro.empty())
        fileLavoro = parametro.substr(0, 260);
    std::error_code ec;
    const bool esiste = fs::is_regular_file(fileLavoro, ec) && (trovato || fileLavoro != nomeSenzanome());
    // A marker already there means the last run did not end: its job (which may be what
    // ended it) is not opened unasked; it is offered once the window is up.
    const bool riapribile = esiste && esisteFileSegnale(segnaleChiusura) != 0;
    lavoroNonRiaperto_ = esiste && !riapribile ? fileLavoro : std::string();
    creaFileSegnale(segnaleChiusura);
    segnaleCreato_ = true;

    if (riapribile) {
        impostaNomi(fileLavoro);
        fs::create_directories(dirDatiLavoro, ec);
        caricaLibreria();
        int esito = caricaLavoro();
        if (esito <= 0) {
            avvisaCaricamento(esito);
            cancellaSegnaleModifica();
            nuovoLavoro();
            salvaDatiLavoro();
        } else {
            avvisiApertura();
        }
    } else {
        avviaSenzanome();
        salvaDatiLavoro();
    }

    ripristinaFinestra();
    // The caption shows the version from the first show on, not from the first command.
    avvioCompletato = 1;
    aggiornaTitolo();
    aggiornaComandi();
}

void ProgGen::offriLavoroNonRiaperto()
{
    const std::string lavoro = std::exchange(lavoroNonRiaperto_, std::string());
    if (!lavoro.empty() && domandaId(21444, lavoro) == IDYES)
        apriLavoro(lavoro);
}

void ProgGen::ripristinaFinestra()
{
    int stato = leggiProfiloIntero(sezioneFinestra, "Winstato", statoFinestra(), nomeFileIni);
    impostaStatoFinestra(stato);
    if (stato != statoNormale)
        return;
    int top = 0, left = 0, altezza = 0, larghezza = 0;
    posizioneFinestra(top, left, altezza, larghezza);
    // "x" holds the top edge and "y" the left one, as the stored profiles have them.
    top = leggiProfiloIntero(sezioneFinestra, "x", top, nomeFileIni);
    left = leggiProfiloIntero(sezioneFinestra, "y", left, nomeFileIni);
    altezza = leggiProfiloIntero(sezioneFinestra, "cy", altezza, nomeFileIni);
    larghezza = leggiProfiloIntero(sezioneFinestra, "cx", larghezza, nomeFileIni);
    impostaPosizioneFinestra(top, left, altezza, larghezza);
}

void ProgGen::chiusuraProgramma()
{
    nomiLayer.clear();
    // A run that never started (a second start that left the folder to the program running
    // on it) stores nothing and leaves the marker to the run that made it.
    if (!std::exchange(segnaleCreato_, false))
        return;
    int stato = statoFinestra();
    scriviProfiloIntero(sezioneFinestra, "Winstato", stato, nomeFileIni);
    if (stato == statoNormale) {
        int top = 0, left = 0, altezza = 0, larghezza = 0;
        posizioneFinestra(top, left, altezza, larghezza);
        scriviProfiloIntero(sezioneFinestra, "x", top, nomeFileIni);
        scriviProfiloIntero(sezioneFinestra, "y", left, nomeFileIni);
        scriviProfiloIntero(sezioneFinestra, "cy", altezza, nomeFileIni);
        scriviProfiloIntero(sezioneFinestra, "cx", larghezza, nomeFileIni);
    }
    cancellaFileSegnale(segnaleChiusura);
}

bool prendiInstallazione(const std::string& dirProgramma, BloccoFile& blocco)
{
    const std::string file = dirProgramma + "programma_aperto.lock";
    if (blocco.prendi(file) != BloccoFile::Esito::occupato)
        return true;
    const std::string lavoro = BloccoFile::leggi(file);
    if (lavoro.empty())
        avvisoId(21446);
    else
        avvisoId(21445, lavoro);
    return false;
}
