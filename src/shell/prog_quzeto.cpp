#include "shell/prog_quzeto.h"

#include "drawing/fdc.h"

#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "data/sezioni_colonna.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "platform/cartelle_utente.h"
#include "platform/profilo.h"
#include "seismic/dati_sismici2.h"
#include "shell/documenti_superati.h"
#include "shell/file_dati_lavoro.h"
#include "shell/impronta_risultati.h"
#include "shell/nomi_lavoro.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <utility>

namespace {

std::string conSeparatore(const std::string& cartella)
{
    return cartella.empty() || cartella.back() == '/' ? cartella : cartella + '/';
}

}  // namespace

ProgQuzeto::ProgQuzeto()
{
    registraComandi();
}

std::string ProgQuzeto::cartellaInstallazione(const std::string& parametro, const std::string& instdir,
                                              const std::string& cartellaUtente)
{
    if (!parametro.empty() && !instdir.empty())
        return conSeparatore(instdir);
    return conSeparatore(cartellaUtente);
}

std::string ProgQuzeto::cartellaInstallazioneDaProfilo()
{
    std::string parametro = leggiProfiloTesto("PARAMWINMAIN", "par", "", "quzetis3.ini");
    scriviProfiloTesto("PARAMWINMAIN", "par", parametro, nomeFileIni);
    std::string instdir = parametro.empty() ? std::string() : leggiProfiloTesto("INSTDIR", "instdir", "", nomeFileIni);
    return cartellaInstallazione(parametro, instdir, cartellaDatiUtente());
}

void ProgQuzeto::adattaBicchiere()
{
    if (!bicchiere || !bicchiere->adattaPilastro || !datiForm)
        return;
    if (const SezioniColonna* archivio = datiForm->sezioniUsate())
        bicchiere->adattaAlPilastro(*archivio, datiForm->nomeSezione, datiForm->rotazione);
}

void ProgQuzeto::registraComandi()
{
    for (int n : {101, 102, 104, 105, 107})
        comandi.registra(Menu::File, n, [this, n] { commonSez.comandoFile(n); });
    comandi.registra(Menu::File, 211, [this] { sequenzaDatiCalcoli(); });
    comandi.registra(Menu::Dati, 321, [this] { datiInSuccessione(); });
    comandi.registra(Menu::Calcoli, 431, [this] { predimensiona(calcoli); });
    for (int n : {432, 433})
        comandi.registra(Menu::Calcoli, n, [this, n] {
            if (commonSez.metodoDelComando(n))
                progettaVerifica(calcoli, 1);
        });
    for (int n : {437, 438})
        comandi.registra(Menu::Calcoli, n, [this, n] {
            if (commonSez.metodoDelComando(n))
                progettaVerifica(calcoli, 0);
        });
    comandi.registra(Menu::Calcoli, 436, [this] { commonSez.cambiaMetodo(); });
    // A value outside its dialog's range (an older job), or an element whose own copy could
    // not be read and whose archive namesake the user has not chosen, stops every
    // calculation until it is corrected; changing the method and the guide stay open.
    comandi.proteggi(Menu::Calcoli, [this](int numero) {
        return numero == 436 || numero == 434 ||
               (statoLavoro.calcoloConsentito() && daScegliere.calcoloConsentito(*this));
    });
    // Results older than the data are never shown, printed or drawn as if current.
    // The validation examples ship with the program: they are of no job's results.
    comandi.proteggi(Menu::Risultati,
                     [this](int numero) { return numero == 508 || numero == 505 || risultatiAggiornati(); });
    comandi.registra(Menu::Risultati, 501, [this] {
        // Without results each step would say so and the drawing would still open: one
        // warning, nothing opened.
        if (!RisulQuz::presenti(dirDatiLavoro)) {
            erroreId(10343);
            return;
        }
        mostraRisultati(calcoli);
    });
    comandi.registra(Menu::Utilita, 551, [this] { esportaLavoroZip(); });
    comandi.registra(Menu::Utilita, 552, [this] { importaLavoroZip(); });
    comandi.registra(Menu::Utilita, 550, [this] { commonSez.importaLavoroDos(); });
    comandi.registra(Menu::Utilita, 555, [this] { commonSez.eliminaLavoro(); });
    for (int t = 0; t <= 3; ++t)
        comandi.registra(Menu::Temi, t, [this, t] { cliccaTema(t); });
}

bool ProgQuzeto::risultatiAggiornati()
{
    if (!oggetti || !RisulQuz::presenti(dirDatiLavoro) || impronta_risultati::aggiornati(*this))
        return true;
    // Results an earlier version of the calculation made: its rules are not those of today.
    if (impronta_risultati::dellaVersionePrecedente(*this)) {
        erroreId(21961);
        return false;
    }
    // The data are those of the results but the method is not: the reason is the method.
    if (impronta_risultati::soloDellAltroMetodo(*this)) {
        erroreTesto(testoAltroMetodo(21441));
        return false;
    }
    // 21400: the data changed after the last calculation (or the results carry no record of
    // the data they came from).
    erroreId(21400);
    return false;
}

void ProgQuzeto::datiInSuccessione()
{
    for (int d = static_cast<int>(DialogoDati::Norma); d <= static_cast<int>(DialogoDati::Prezzi); ++d)
        apriDialogoDati(static_cast<DialogoDati>(d));
    aggiornaComandi();
}

void ProgQuzeto::sequenzaDatiCalcoli()
{
    datiInSuccessione();
    mostraMenuCalcoli();
}

int ProgQuzeto::apriDialogoDati(DialogoDati)
{
    return erroreVirtuale("apriDialogoDati");
}

bool ProgQuzeto::chiediDimensioniFisse(DomandaDimensioniFisse&)
{
    erroreVirtuale("chiediDimensioniFisse");
    return false;
}

bool ProgQuzeto::applicaTema(int tema)
{
    if (tema < 0 || tema > 3)
        return false;
    temaPremuto = tema;
    temaApplicato(tema);
    return true;
}

void ProgQuzeto::cliccaTema(int tema)
{
    temaGrafico = tema;
    applicaTema(tema);
    scriviConfigurazione();
}

void ProgQuzeto::salvataggioAutomatico()
{
    // Never inside a job switch (the next tick saves), nor inside another autosave.
    if (cambiLavoroInCorso > 0 || salvataggioInCorso_ || !leggiModificato())
        return;
    salvataggioInCorso_ = true;
    // The status text stays two seconds, but the window is never held meanwhile: a click
    // made then would be lost, and nothing (no job switch) can come between the check above
    // and the save.
    testoStato(caricaTesto(10283));
    bool senzanome = eSenzanome(nomeLavoro);
    bool salvato = salvaLavoroSenzaDialoghi();
    if (salvato && !senzanome)
        backupLavoro();
    nascondiTestoStatoDopo(2000);
    salvataggioInCorso_ = false;
}

void ProgQuzeto::segnaModificato()
{
    ProgGen::segnaModificato();
    documenti_superati::allinea(*this, std::time(nullptr));
}

void ProgQuzeto::aggiornaComandi()
{
    commonSez.aggiornaComandi();
    mostraComandi();
}

void ProgQuzeto::creaOggettiLavoro()
{
    oggetti = std::make_unique<OggettiLavoro>(*this);
}

void ProgQuzeto::distruggiOggettiLavoro()
{
    oggetti.reset();
}

void ProgQuzeto::caricaLibreria()
{
    if (fdc) {
        fdc->inputAttivo = 0;
        fdc->nomeVista = "vista3d";
    }
    dirLibreria = dirProgramma + "Library/";
    std::error_code ec;
    std::filesystem::create_directories(dirLibreria, ec);
    if (oggetti)
        oggetti->caricaArchivi(dirLibreria);
    lavoroAperto = 1;
    disegnoAbilitato = 1;
    daScegliere = {};
    if (oggetti)
        FileDatiLavoro(oggetti->voci()).datiDefault();
    if (datiSismici)
        datiSismici->fattoriZDigitati = 0;
    modoDisegno = 1;
}

int ProgQuzeto::caricaLavoro()
{
    const int esito = commonSez.caricaLavoro();
    if (esito > 0) {
        copieAperte_ = caricaCopieLavoro(*this);
        daScegliere.imposta(copieAperte_);
        // A job left with its changes not saved is back at the data of its results: their
        // documents take back their names.
        documenti_superati::allinea(*this, std::time(nullptr));
    }
    return esito;
}

void ProgQuzeto::modificheScartate()
{
    // The job's data read back as saved: its documents are named after them (back to their
    // own names when those are the data of its results), not after the changes dropped.
    std::error_code ec;
    if (std::filesystem::is_regular_file(fileLavoro, ec))
        caricaLavoro();
}

void ProgQuzeto::avvisiApertura()
{
    avvisaCopieLavoro(*this, copieAperte_, [this] {
        if (oggetti)
            oggetti->salvaArchivi(dirLibreria);
    });
    copieAperte_ = {};
    statoLavoro.avvisaApertura();
}

bool ProgQuzeto::salvaDatiLavoro()
{
    if (oggetti)
        oggetti->salvaArchivi(dirLibreria);
    // The copy of the archive elements the job names goes with every save, so that the
    // job computes the same wherever it is opened.
    const bool scritto = commonSez.salvaDatiLavoro();
    // An element not yet chosen is not the job's own: its copy is not written.
    if (scritto && oggetti)
        scriviCopieLavoro(*this, daScegliere.inAttesa(*this));
    // Every file the save wrote is this window's now: another program's later change of any
    // is asked about at the next save.
    if (scritto)
        commonSez.ricordaFileDati();
    return scritto;
}

void ProgQuzeto::scriviDatiLavoro(FileBin& f)
{
    if (oggetti)
        FileDatiLavoro(oggetti->voci()).scrivi(f);
}

int ProgQuzeto::leggiDatiLavoro(FileBin& f)
{
    return leggiOProva(f, false);
}

int ProgQuzeto::provaDatiLavoro(FileBin& f)
{
    return leggiOProva(f, true);
}

int ProgQuzeto::leggiOProva(FileBin& f, bool prova)
{
    valoriRifiutati.clear();
    if (!oggetti)
        return 1;
    FileDatiLavoro file(oggetti->voci());
    const int esito = prova ? file.prova(f) : file.leggi(f);
    valoriRifiutati = file.valoriRifiutati();
    return esito;
}

Normativa ProgQuzeto::getNormativa() const
{
    // Before the job objects exist: the code a new soil-and-options record starts with.
    return datiVari ? datiVari->codiceNormativa : normativa::ntc2018;
}

void ProgQuzeto::setNormativa(Normativa codice)
{
    // Every verification chooses its factors by the code: an unknown one would leave the
    // required safety factors at 0 and pass anything.
    if (!datiVari || !normativa::nota(codice) || datiVari->codiceNormativa == codice)
        return;
    datiVari->codiceNormativa = codice;
    segnaModificato();
}

std::string ProgQuzeto::nomeSezionePilastro() const
{
    return datiForm ? datiForm->nomeSezione : std::string();
}

void ProgQuzeto::impostaNomeSezionePilastro(const std::string& nome)
{
    if (datiForm)
        datiForm->nomeSezione = nome;
}

bool ProgQuzeto::bicchierePresente() const
{
    return bicchiere && bicchiere->presente != 0;
}

std::string ProgQuzeto::metodoENormativa() const
{
    const Normativa codice = getNormativa();
    const std::string norma = normativa::nota(codice) ? nomeCodice(codice) : nomeNormativa(codice);
    return nomeMetodo(metodoConfigurato()) + " · " + norma;
}
