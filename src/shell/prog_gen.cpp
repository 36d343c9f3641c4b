#include "shell/prog_gen.h"

#include "foundation/errore_scrittura.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "foundation/versione_programma.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "shell/cartelle_lavoro.h"
#include "shell/documenti_superati.h"
#include "shell/impronta_risultati.h"
#include "shell/nomi_lavoro.h"
#include "shell/salvataggio_con_nome.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string maiuscolo(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// A read-only folder refuses the file for every user, as on the desktop the jobs come from.
// The system's error number when it cannot be created (EACCES for such a folder), else 0.
int creaVuoto(const std::string& percorso)
{
    std::string cartella = percorso.substr(0, percorso.find_last_of('/') + 1);
    if (eSolaLettura(cartella.empty() ? "." : cartella))
        return EACCES;
    std::FILE* f = std::fopen(percorso.c_str(), "wb");
    if (!f)
        return errno ? errno : EIO;
    return std::fclose(f) == 0 ? 0 : (errno ? errno : EIO);
}

void creaCartella(const std::string& cartella)
{
    std::error_code ec;
    fs::create_directories(cartella, ec);
}

}  // namespace

ProgGen::ProgGen() = default;

void ProgGen::inizializza()
{
    dirLibreria = dirProgramma + "Library/";
    titoloErrore = caricaTesto(10316);
    titoloAvviso = caricaTesto(10395);
    nomiLayer.clear();
    for (int n = 10564; n <= 10572; ++n)
        nomiLayer.push_back(caricaTesto(n));
}

std::string ProgGen::fileSegnaleModifica() const
{
    return dirDatiLavoro + "isdirty" + estDati;
}

void ProgGen::segnaModificato()
{
    modificato = 1;
    modificatoInMemoria_ = true;
    // Why, when the folder or the disk says it: the generic causes only for anything else.
    if (const int errore = creaVuoto(fileSegnaleModifica()); errore && !spiegaErroreScrittura(fileSegnaleModifica(), errore))
        erroreId(10317, fileSegnaleModifica());
}

void ProgGen::segnaModificatoInSilenzio()
{
    modificato = 1;
    modificatoInMemoria_ = true;
    creaVuoto(fileSegnaleModifica());
}

void ProgGen::restaDaSalvare()
{
    if (!salvataggioRifiutato) {
        segnaModificatoInSilenzio();
        return;
    }
    modificato = 1;
    modificatoInMemoria_ = true;
}

bool ProgGen::leggiModificato()
{
    std::error_code ec;
    modificato = modificatoInMemoria_ || fs::exists(fileSegnaleModifica(), ec);
    return modificato;
}

void ProgGen::cancellaSegnaleModifica()
{
    if (!dirDatiLavoro.empty())
        std::remove(fileSegnaleModifica().c_str());
    modificatoInMemoria_ = false;
    modificato = 0;
}

int ProgGen::cancellaFileSegnale(const std::string& nome) const
{
    std::remove((dirProgramma + nome).c_str());
    return 1;
}

std::string ProgGen::fileInstallazione(const std::string& nome) const
{
    return dirProgramma + nome + estDati;
}

void ProgGen::versioneProgramma(int& maggiore, int& minore) const
{
    leggiVersioneProgramma();
    maggiore = ::versioneProgramma[0];
    minore = ::versioneProgramma[1];
}

void ProgGen::aggiornaTitolo()
{
    if (avvioCompletato) {
        int maggiore = 0, minore = 0;
        versioneProgramma(maggiore, minore);
        titolo_ = formatta("%s - Ver. %d.%d - %s", maiuscolo(nomeProgramma), maggiore, minore, fileLavoro);
    } else {
        titolo_ = formatta("%s - %s", maiuscolo(nomeProgramma), fileLavoro);
    }
    mostraTitolo(titolo_);
    bloccoInstallazione.scrivi(fileLavoro);
    if (aggiornaListaRecenti(fileLavoro, 1))
        scriviListaRecenti();
    aggiornaMenuRecenti();
}

bool ProgGen::confermaChiusuraLavoro()
{
    if (!chiediSalvataggio())
        return false;
    lasciaLavoro();
    return true;
}

bool ProgGen::chiediSalvataggio()
{
    if (leggiModificato()) {
        int r = domandaAnnullaId(10396);
        if (r == IDCANCEL)
            return false;
        if (r == IDYES) {
            if (!salvaLavoro())
                return false;
            backupLavoro();
        }
    }
    return true;
}

void ProgGen::lasciaLavoro()
{
    if (!eSenzanome(nomeLavoro)) {
        if (lavoroAperto && leggiModificato())
            modificheScartate();
        return;
    }
    dirLavoro = dirProgramma;
    fileLavoro = dirLavoro + nomeLavoro + estLavoro;
    cancellaLavoro(fileLavoro);
}

void ProgGen::avviaSenzanome()
{
    std::string cartellaPrecedente = dirDatiLavoro;
    lavoroAperto = 1;
    dirLavoro = dirProgramma;
    nomeLavoro = nomeSenzanome();
    fileLavoro = dirLavoro + nomeLavoro + estLavoro;
    intestazione.nuovoLavoro();
    impostaCartellaLavoro(cartellaPrecedente);
    dirDatiLavoro = cartellaLavoroDi(dirProgramma, nomeLavoro);
    creaCartella(dirDatiLavoro);
    aggiornaTitolo();
    caricaLibreria();
    cancellaSegnaleModifica();
}

void ProgGen::nuovoLavoro()
{
    CambioLavoro cambio(*this);
    if (confermaChiusuraLavoro())
        avviaSenzanome();
    aggiornaComandi();
    ridisegna();
}

void ProgGen::impostaNomi(const std::string& percorsoFile)
{
    fileLavoro = percorsoFile;
    dirLavoro = cartellaDiFile(fileLavoro);
    nomeLavoro = nomeDiFile(fileLavoro);
    dirDatiLavoro = cartellaLavoroDi(dirLavoro, nomeLavoro);
}

void ProgGen::avvisaCaricamento(int esito)
{
    if (esito != 0)
        avvisoId(10399);
    else if (versioneDatiLetta > versioneDati)
        avvisoId(10401);
    else if (!valoriRifiutati.empty())
        avvisoId(21641, testoFuoriIntervallo(valoriRifiutati));
    else
        avvisoId(10400);
    valoriRifiutati.clear();
}

bool ProgGen::ricaricaPrecedente(const std::string& file, const std::string& dir, const std::string& nome)
{
    fileLavoro = file;
    dirLavoro = dir;
    nomeLavoro = nome;
    dirDatiLavoro = cartellaLavoroDi(dirLavoro, nomeLavoro);
    // The unnamed job's folder was deleted when it was left: it cannot come back.
    return !eSenzanome(nome) && caricaLavoro() > 0;
}

int ProgGen::apriLavoro(const std::string& percorso)
{
    CambioLavoro cambio(*this);
    if (!chiediSalvataggio()) {
        aggiornaComandi();
        return 0;
    }
    return apriLavoroConfermato(percorso);
}

int ProgGen::apriLavoroConfermato(const std::string& percorso)
{
    int esito = 0;
    for (;;) {
        std::string vecchioFile = fileLavoro, vecchiaDir = dirLavoro, vecchioNome = nomeLavoro;
        std::string vecchiaCartella = dirDatiLavoro;
        std::string scelto = percorso;
        if (scelto.empty()) {
            DialogoFile d;
            d.titolo = caricaTesto(10236);
            d.estensione = estLavoro.substr(1);
            d.filtro = formatta("%s %s (*%s)|*%s", nomeDatiDefault, maiuscolo(nomeProgramma), estLavoro, estLavoro);
            d.cartella = leggiCartellaApertura(fileInstallazione("nome_dir_open"), dirProgramma);
            scelto = scegliFile(d);
            if (scelto.empty())
                break;
            scriviCartellaApertura(fileInstallazione("nome_dir_open"), cartellaDiFile(scelto));
        }
        // Only now is the unnamed job left: a cancelled dialog keeps it whole.
        lasciaLavoro();
        impostaNomi(scelto);
        esito = caricaLavoro();
        if (esito > 0) {
            impostaCartellaLavoro(vecchiaCartella);
            aggiornaTitolo();
            impostaCartellaLavoro(dirDatiLavoro);
            dopoApertura();
            scriviUltimoLavoro(fileInstallazione("Prec_nom"), fileLavoro);
            avvisiApertura();
            break;
        }
        avvisaCaricamento(esito);
        if (!ricaricaPrecedente(vecchioFile, vecchiaDir, vecchioNome))
            avviaSenzanome();
        if (!percorso.empty())
            break;
    }
    ridisegna();
    aggiornaComandi();
    return esito > 0;
}

void ProgGen::chiudiLavoro()
{
    CambioLavoro cambio(*this);
    if (confermaChiusuraLavoro()) {
        cancellaSegnaleModifica();
        lavoroAperto = 0;
        ridisegna();
    }
    aggiornaComandi();
}

int ProgGen::salvaLavoro()
{
    salvataggioRifiutato = false;
    int esito;
    if (eSenzanome(nomeLavoro)) {
        esito = salvaLavoroConNome(true);
    } else {
        esito = salvaDatiLavoro() ? 1 : 0;
        scriviConfigurazione();
        if (!esito)
            restaDaSalvare();
    }
    aggiornaComandi();
    return esito;
}

int ProgGen::salvaLavoroSenzaDialoghi()
{
    if (!eSenzanome(nomeLavoro))
        return salvaLavoro();
    // Nobody asked for a name: the unnamed job's data go into its own work folder, and the
    // job stays modified, so that leaving it still asks where to keep it.
    int esito = salvaDatiLavoro() ? 1 : 0;
    restaDaSalvare();
    aggiornaComandi();
    return esito;
}

int ProgGen::salvaLavoroConNome(bool daSalva)
{
    CambioLavoro cambio(*this);
    salvataggioRifiutato = false;
    DialogoFile d;
    d.salva = true;
    d.nomeFile = eSenzanome(nomeLavoro) ? std::string() : nomeLavoro;
    d.titolo = caricaTesto(10237);
    d.estensione = estLavoro.substr(1);
    d.filtro = formatta("%s %s (*%s)|*%s", caricaTesto(10238), maiuscolo(nomeProgramma), estLavoro, estLavoro);
    d.cartella = dirLavoro;
    std::string scelto;
    do {
        scelto = scegliFile(d);
        if (scelto.empty()) {
            aggiornaComandi();
            return 0;
        }
    } while (!accettaNomeLavoro(scelto, nomeDiFile(scelto)));

    std::string vecchiaCartella = dirDatiLavoro, vecchioNome = nomeLavoro, vecchioFile = fileLavoro;
    bool eraSenzanome = eSenzanome(vecchioNome);
    // Data the folder left behind does not hold: its documents are then not known to be of
    // the data saved there.
    const bool nonSalvati = leggiModificato();
    const bool copia = daSalva || eraSenzanome;
    impostaNomi(scelto);
    // A work folder not there yet is written whole under a hidden name beside it and then
    // takes its name: a kill on the way leaves no folder nor job file of the new name without
    // its data, and the last job's note names the old job until the new one stands.
    const std::string cartella = dirDatiLavoro;
    std::error_code ec;
    std::string provvisoria, cartelleNuove;
    documenti_scritti::Registro rimasti;
    const bool nuovaCartella = !fs::exists(fs::path(cartella).parent_path(), ec);
    if (nuovaCartella) {
        // The folders the name asks for that are not there yet are made too, and named in the
        // note first, so that a save that never ends leaves none of them behind empty.
        cartelleNuove = primaCartellaMancante(dirLavoro);
        scriviNotaSalvataggio(fileInstallazione(notaSalvataggio), fileLavoro, cartelleNuove);
        provvisoria = preparaCartellaProvvisoria(dirLavoro, nomeLavoro);
        dirDatiLavoro = provvisoria;
    } else {
        creaCartella(dirDatiLavoro);
    }
    // The work folder of another job the save writes over: its documents and results are that
    // job's, of data no longer there. They go only once the job's data are written there: a
    // write refused (a data file marked read-only, a full disk) leaves the other job whole, and
    // a kill after it leaves results beside data that are not theirs, never current.
    const bool altroLavoro = !nuovaCartella && cartellaDiAltroLavoro(cartella, vecchiaCartella);
    bool scritto = !dirDatiLavoro.empty();
    if (scritto && altroLavoro) {
        scritto = salvaDatiLavoro();
        if (scritto)
            rimasti = lasciaCartellaDiAltroLavoro(cartella, copia ? vecchiaCartella : std::string(), vecchioNome);
        if (scritto && copia)
            scritto = copiaFileLavoro(vecchiaCartella, vecchioNome);
        else if (scritto)
            copiaFileAggiuntivi(vecchiaCartella);
    } else if (scritto && copia) {
        scritto = copiaFileLavoro(vecchiaCartella, vecchioNome);
    } else if (scritto) {
        copiaFileAggiuntivi(vecchiaCartella);
        scritto = salvaDatiLavoro();
    }
    if (scritto && !provvisoria.empty())
        scritto = mettiAlPosto(provvisoria, cartella, fileLavoro);
    dirDatiLavoro = cartella;
    if (nuovaCartella) {
        if (!scritto) {
            if (!provvisoria.empty())
                rimuoviCartella(provvisoria);
            togliCartelleVuote(dirLavoro, cartelleNuove);
            // Nothing of the new name is on disk: the job stays the one that was open.
            impostaNomi(vecchioFile);
            dirDatiLavoro = vecchiaCartella;
        }
        fs::remove(fileInstallazione(notaSalvataggio), ec);
    } else if (!scritto) {
        // Nothing of the job went into the folder chosen (another job's among them, left
        // whole): the job stays the one that was open, and a later save never goes there.
        impostaNomi(vecchioFile);
        dirDatiLavoro = vecchiaCartella;
    }
    if (scritto) {
        documentiDopoSalvataggio(vecchiaCartella, vecchioNome, eraSenzanome, nonSalvati, rimasti);
        scriviUltimoLavoro(fileInstallazione("Prec_nom"), fileLavoro);
        impostaCartellaLavoro(vecchiaCartella);
        aggiornaTitolo();
        impostaCartellaLavoro(dirDatiLavoro);
        dopoApertura();
    }
    // The unnamed job goes only once its data are safe under the new name.
    if (scritto && eraSenzanome)
        cancellaLavoro(vecchioFile);
    if (!scritto)
        restaDaSalvare();
    aggiornaComandi();
    return scritto ? 1 : 0;
}

namespace {

// The results of the job whose folder a save writes over: never beside the data saved there.
// Their record goes first, so that a kill on the way never leaves results called current with
// some of their files gone.
void cancellaRisultatiCartella(const std::string& cartella)
{
    std::vector<std::string> risultati = {cartella + impronta_risultati::nomeFile,
                                          percorsoTemporaneo(cartella + impronta_risultati::nomeFile)};
    for (const std::string& nome : nomiFileCombinazioni(cartella))
        risultati.push_back(nome);
    for (const std::string& nome : {RisulQuz::nomeFile(cartella), RisulBicc::nomeFile(cartella), cartella + risul_aggiunti::nome})
        risultati.push_back(nome);
    std::error_code ec;
    for (const std::string& p : risultati)
        if (fs::exists(p, ec))
            rimuoviFile(p);
}

}  // namespace

bool ProgGen::cartellaDiAltroLavoro(const std::string& cartella, const std::string& vecchiaCartella)
{
    std::error_code ec;
    if (!fs::is_directory(cartella, ec))
        return false;
    return !fs::equivalent(cartella, vecchiaCartella, ec) || ec;
}

documenti_scritti::Registro ProgGen::lasciaCartellaDiAltroLavoro(const std::string& cartella, const std::string& daCopiare,
                                                                 const std::string& vecchioNome)
{
    // The names the copy of the job's files takes in the folder.
    std::vector<std::string> inArrivo;
    for (const std::string& n : daCopiare.empty() ? std::vector<std::string>{} : nomiFileCartella(daCopiare))
        inArrivo.push_back(uguali(fs::path(n).stem().string(), vecchioNome)
                               ? nomeLavoro + fs::path(n).extension().string()
                               : documenti_superati::nomeNelLavoro(n, vecchioNome, nomeLavoro));
    documenti_scritti::Registro rimasti = documenti_superati::lasciaCartella(cartella, nomeLavoro, inArrivo, std::time(nullptr));
    cancellaRisultatiCartella(cartella);
    return rimasti;
}

void ProgGen::documentiDopoSalvataggio(const std::string& vecchiaCartella, const std::string& vecchioNome, bool eraSenzanome,
                                       bool nonSalvati, const documenti_scritti::Registro& rimasti)
{
    if (!rimasti.empty())
        documenti_superati::unisciRegistro(dirDatiLavoro, rimasti);
    // Each document of the folder written is named for the data saved there.
    documenti_superati::allinea(*this, std::time(nullptr));
    // The folder left behind holds the data last saved there, not those of this save.
    std::error_code ec;
    if (nonSalvati && !eraSenzanome && !fs::equivalent(vecchiaCartella, dirDatiLavoro, ec) && !ec)
        documenti_superati::mettiDaParte(vecchiaCartella, vecchioNome, std::time(nullptr));
}

void ProgGen::cancellaLavoro(const std::string& fileDelLavoro)
{
    cancellaCartellaLavoro(fileDelLavoro, estLavoro);
}

bool ProgGen::copiaFileLavoro(const std::string& vecchiaCartella, const std::string& vecchioNome)
{
    copiaFileCartella(vecchiaCartella, vecchioNome, dirDatiLavoro, nomeLavoro);
    // The documents set aside under the old job's name, and their record, take the new one.
    documenti_superati::seguiNomeLavoro(dirDatiLavoro, vecchioNome, nomeLavoro);
    bool scritto = salvaDatiLavoro();
    copiaFileAggiuntivi(vecchiaCartella);
    return scritto;
}

void ProgGen::leggiListaRecenti()
{
    recenti.leggi(fileInstallazione("List_Prec"));
}

void ProgGen::scriviListaRecenti()
{
    recenti.scrivi(fileInstallazione("List_Prec"));
}

int ProgGen::aggiornaListaRecenti(const std::string& percorso, int aggiungi)
{
    return recenti.aggiorna(percorso, aggiungi);
}

void ProgGen::apriRecente(int n)
{
    if (n >= 1 && n <= recenti.numeroRecenti)
        apriLavoro(recenti.lavoriRecenti[n - 1]);
}

std::array<ListaRecenti::Voce, ListaRecenti::massimo> ProgGen::vociRecenti() const
{
    return recenti.voci(fileLavoro);
}
