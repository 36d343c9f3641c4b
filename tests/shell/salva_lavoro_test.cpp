#include "common/ucciso.h"
#include "contenuto_cartella.h"
#include "footing/verifica_dati.h"
#include "materials/materiale.h"
#include "shell/intestazione_lavoro.h"
#include "shell/vista_lavoro.h"
#include "data/dati_prez.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <sys/stat.h>

TEST(SalvaLavoro, FailedSaveKeepsTheOldDataFileAndTheJobModified)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    const auto prima = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    ASSERT_EQ(prima.size(), 12u);
    f.segnaModificato();
    f.valore = 2.5;
    ::chmod(f.dirDatiLavoro.c_str(), 0555);
    EXPECT_EQ(f.salvaLavoro(), 0);
    ::chmod(f.dirDatiLavoro.c_str(), 0755);
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.qz2"), prima);
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "isdirty.qz2"));
    EXPECT_TRUE(f.leggiModificato());
    // The folder cannot be written: said as such, not as the generic list of causes.
    EXPECT_EQ(ui.eventi.front().testo, caricaTesto(21608, f.dirDatiLavoro + "dati.qz2"));
}

TEST(SalvaLavoro, HeaderIsWrittenOnceStartedAndComesBackWithTheJob)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.dau").size(), 0u);

    f.avvioCompletato = 1;
    f.intestazione.autore = "Rossi";
    ASSERT_TRUE(f.salvaDatiLavoro());
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.dau").size(), 1152u);
    f.intestazione.autore = "altro";
    f.valore = 0;
    ASSERT_EQ(f.caricaLavoro(), 1);
    EXPECT_EQ(f.intestazione.autore, "Rossi");
    EXPECT_GT(f.intestazione.dataSalvataggio[2], 0);
    EXPECT_EQ(f.valore, 1.5);

    f.nuovoLavoro();
    EXPECT_EQ(f.intestazione.autore, "");
}

TEST(SalvaLavoro, DataFileCutInsideARecordIsRefused)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    auto b = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    b.resize(8);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", b);
    f.valore = 9.0;
    EXPECT_EQ(f.caricaLavoro(), 0);
    EXPECT_EQ(f.valore, 9.0);

    b.resize(4);
    le::put(b, 0, 5.5f);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", b);
    EXPECT_EQ(f.caricaLavoro(), 0);
    EXPECT_EQ(f.versioneDatiLetta, 5.5f);
}

// A save, a fixed-dimensions write or a backup cut short by a crash leaves its partial file
// (libzip's "<zip>.XXXXXX" for a backup); the next opening of the job removes it, and nothing
// else.
TEST(SalvaLavoro, OpeningRemovesWhatWritesCutShortLeft)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    std::filesystem::create_directories(f.dirDatiLavoro + "Backup");
    const std::vector<std::string> avanzi = {"dati.qz2.tmp~", "dati.vin.tmp~", "Backup/Plinto_0001.zip.a1B2c3",
                                             "Backup/Plinto_12345.zip.Zz9yX8"};
    const std::vector<std::string> tenuti = {"Backup/Plinto_0001.zip", "Backup/Plinto_0002.zip.txt",
                                             "Backup/Altro_0001.zip.abcdef", "Backup/Plinto_0003.zip.abc",
                                             "Backup/Plinto_x.zip.abcdef", "dati.vin"};
    for (const auto& elenco : {avanzi, tenuti})
        for (const std::string& nome : elenco)
            scriviByteFile(f.dirDatiLavoro + nome, {1, 2, 3});
    ASSERT_EQ(f.caricaLavoro(), 1);
    for (const std::string& nome : avanzi)
        EXPECT_FALSE(esisteFile(f.dirDatiLavoro + nome)) << nome;
    for (const std::string& nome : tenuti)
        EXPECT_TRUE(esisteFile(f.dirDatiLavoro + nome)) << nome;
}

TEST(SalvaLavoro, OldDataFileNamedAfterTheJobBecomesDati)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    std::filesystem::rename(f.dirDatiLavoro + "dati.qz2", f.dirDatiLavoro + "Plinto.qz2");
    auto b = leggiByteFile(f.dirDatiLavoro + "Plinto.qz2");
    le::put(b, 0, 4.0f);   // an older data version reads normally
    scriviByteFile(f.dirDatiLavoro + "Plinto.qz2", b);
    f.valore = 0;
    ASSERT_EQ(f.caricaLavoro(), 1);
    EXPECT_EQ(f.valore, 1.5);
    EXPECT_FALSE(esisteFile(f.dirDatiLavoro + "Plinto.qz2"));
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "dati.qz2"));
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(SalvaLavoro, SaveAsCopiesTheFilesAndRenamesTheOnesNamedAfterTheJob)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    creaLavoro(f, t / "lavori/", "A");
    scriviByteFile(f.dirDatiLavoro + "A.qz2", {7, 7});
    scriviByteFile(f.dirDatiLavoro + "Relaz.rtf", {8});
    f.valore = 4.5;
    f.risposteFile = {t / "lavori/B.quz"};
    ASSERT_EQ(f.salvaLavoroConNome(true), 1);
    EXPECT_EQ(f.dirDatiLavoro, t / "lavori/B.lav/");
    EXPECT_EQ(leggiByteFile(t / "lavori/B.lav/B.qz2"), (std::vector<uint8_t>{7, 7}));
    EXPECT_EQ(leggiByteFile(t / "lavori/B.lav/Relaz.rtf"), (std::vector<uint8_t>{8}));
    EXPECT_EQ(le::f64(leggiByteFile(t / "lavori/B.lav/dati.qz2").data() + 4), 4.5);
    EXPECT_TRUE(esisteFile(t / "lavori/B.quz"));
    EXPECT_TRUE(esisteFile(t / "lavori/A.lav/dati.qz2"));
}

namespace {
// The job saved anew (header "nuovo", value 2.5) in a child process that ends before the k-th
// change the save makes on disk, as a kill would.
void salvaUcciso(FormaConDati& f, int k)
{
    // The job's files as the test put them back are those the form knows: its save asks
    // nothing about a data file changed since.
    f.commonSez.ricordaFileDati();
    ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, [&f] {
        f.intestazione.autore = "nuovo";
        f.valore = 2.5;
        f.salvaDatiLavoro();
    }));
}

// The changes a save of the job makes on disk.
int passiSalvataggio(FormaConDati& f)
{
    int passi = 0;
    passoScrittura() = [&passi] { ++passi; };
    f.salvaDatiLavoro();
    passoScrittura() = nullptr;
    return passi;
}

// The form's job the one of that job file, as File => Apri names it.
void nomina(FormaConDati& f, const std::string& file)
{
    const std::filesystem::path p(file);
    f.fileLavoro = file;
    f.dirLavoro = p.parent_path().string() + "/";
    f.nomeLavoro = p.stem().string();
    f.dirDatiLavoro = f.dirLavoro + f.nomeLavoro + ".lav/";
}

// The job opened from its job file: the data and the header of one save, the old or the new.
// true when the new.
bool apertoIntero(FormaConDati& f, const std::string& file)
{
    nomina(f, file);
    f.valore = 0;
    f.intestazione.autore.clear();
    EXPECT_EQ(f.caricaLavoro(), 1);
    const bool nuovo = f.valore == 2.5;
    EXPECT_EQ(f.intestazione.autore, nuovo ? "nuovo" : "vecchio");
    EXPECT_TRUE(nuovo || f.valore == 1.5);
    return nuovo;
}

// Every file of the folder with its bytes.
std::map<std::string, std::vector<uint8_t>> fileDi(const std::string& cartella)
{
    std::map<std::string, std::vector<uint8_t>> r;
    for (const std::string& nome : nomiFileCartella(cartella))
        r[nome] = leggiByteFile(cartella + nome);
    return r;
}

// The job "Plinto" saved with the header "vecchio" and the value 1.5.
void lavoroVecchio(FormaConDati& f, const std::string& cartella)
{
    creaLavoro(f, cartella, "Plinto");
    f.avvioCompletato = 1;
    f.intestazione.autore = "vecchio";
    f.valore = 1.5;
    ASSERT_TRUE(f.salvaDatiLavoro());
}
}  // namespace

// The program killed before each change a save makes on disk: the job opened afterwards
// has the data and the header of one save, the old or the new, never the new data with
// the old header; and nothing of the save is left beside them.
TEST(SalvaLavoro, KilledAtAnyStepTheDataAndTheirHeaderComeBackTogether)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    lavoroVecchio(f, t / "lavori/");
    const auto vecchio = fileDi(f.dirDatiLavoro);
    const auto nomi = nomiFileCartella(f.dirDatiLavoro);
    const int passi = passiSalvataggio(f);
    ASSERT_GE(passi, 5);   // two temporaries, the list, two renames

    bool vistoNuovo = false, vistoVecchio = false;
    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        for (const auto& [nome, byte] : vecchio)
            scriviByteFile(f.dirDatiLavoro + nome, byte);
        salvaUcciso(f, k);
        (apertoIntero(f, f.fileLavoro) ? vistoNuovo : vistoVecchio) = true;
        EXPECT_EQ(nomiFileCartella(f.dirDatiLavoro), nomi);
    }
    EXPECT_TRUE(vistoNuovo && vistoVecchio);
}

// The same kills, and the job's folder then copied, or moved and renamed, before it is
// opened: each folder completes its own save, never the one it came from. Opening the copy
// leaves the original as it was; the moved job comes back with data and header together.
TEST(SalvaLavoro, KilledThenCopiedOrMovedTheJobComesBackWholeAndAloneChanged)
{
    namespace fs = std::filesystem;
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaConDati f(t);
    const std::string lavori = t / "lavori/", originale = lavori + "Plinto.lav/";
    lavoroVecchio(f, lavori);
    const auto vecchio = fileDi(originale);
    const int passi = passiSalvataggio(f);
    fs::create_directories(t / "altrove");

    bool vistoNuovo = false, vistoVecchio = false;
    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        fs::remove_all(t / "altrove/Spostato.lav");
        fs::remove_all(lavori + "Copia.lav");
        fs::create_directories(originale);
        for (const std::string& nome : nomiFileCartella(originale))
            fs::remove(originale + nome);
        for (const auto& [nome, byte] : vecchio)
            scriviByteFile(originale + nome, byte);
        nomina(f, lavori + "Plinto.quz");
        salvaUcciso(f, k);

        fs::copy(originale, lavori + "Copia.lav");
        scriviByteFile(lavori + "Copia.quz", {});
        const auto ucciso = fileDi(originale);
        apertoIntero(f, lavori + "Copia.quz");
        EXPECT_EQ(fileDi(originale), ucciso);

        fs::rename(originale, t / "altrove/Spostato.lav");
        scriviByteFile(t / "altrove/Spostato.quz", {});
        (apertoIntero(f, t / "altrove/Spostato.quz") ? vistoNuovo : vistoVecchio) = true;
        EXPECT_EQ(nomiFileCartella(t / "altrove/Spostato.lav/"), nomiFileCartella(lavori + "Copia.lav/"));
    }
    EXPECT_TRUE(vistoNuovo && vistoVecchio);
}

// One job open in two windows (two programs): a price saved as 111 in one and 222 in the
// other. The second save finds the data file changed since its window read it and asks, No
// the default: No keeps the 111 on disk and the window's job still to save; Sì writes the
// 222. A window's own saves, one after the other, ask nothing.
TEST(SalvaLavoro, ASaveOverDataAnotherWindowSavedAsksFirst)
{
    CartellaTemporanea t, altra;
    RegistratoreUtente ui;
    FormaProva prima(t), seconda(altra);
    for (FormaProva* f : {&prima, &seconda}) {
        f->creaOggettiLavoro();
        f->caricaLibreria();
    }
    const std::string plinto = creaLavoro(prima, t / "lavori/", "Plinto");
    ASSERT_EQ(seconda.apriLavoro(plinto), 1);
    const std::string dati = prima.dirDatiLavoro + "dati.qz2";

    auto prezzoSalvato = [&] {
        FormaProva lettore(t);
        lettore.creaOggettiLavoro();
        lettore.caricaLibreria();
        EXPECT_EQ(lettore.apriLavoro(plinto), 1);
        return lettore.datiPrez->prezzoCls;
    };
    prima.datiPrez->prezzoCls = 111;
    prima.segnaModificato();
    ASSERT_EQ(prima.salvaLavoro(), 1);
    prima.segnaModificato();
    ASSERT_EQ(prima.salvaLavoro(), 1);
    EXPECT_EQ(ui.contaBox(), 0);

    seconda.datiPrez->prezzoCls = 222;
    seconda.segnaModificato();
    EXPECT_EQ(seconda.salvaLavoro(), 0);  // nobody answered: the default, No
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21447, dati));
    EXPECT_EQ(prezzoSalvato(), 111);
    EXPECT_TRUE(seconda.leggiModificato());

    ui.pulisci();
    ui.risposte = {IDYES};
    EXPECT_EQ(seconda.salvaLavoro(), 1);
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(prezzoSalvato(), 222);
    EXPECT_FALSE(seconda.leggiModificato());
}

// Another program (another profile on a shared job folder) saves what only one file of the
// job holds: the notes and author ("dati.dau"), then the concrete's unit weight (the job's
// copy of its material, "materiali.mtr"); the data file's bytes stay as they were. The first
// window's next save asks, naming the file, No the default: No writes nothing at all (not the
// drawing's view, not the modified marker) and the job stays to save; Sì writes the window's
// job over them.
TEST(SalvaLavoro, ASaveOverAnyFileAnotherProgramSavedAsksFirst)
{
    CartellaTemporanea t, altra;
    RegistratoreUtente ui;
    FormaProva prima(t), seconda(altra);
    for (FormaProva* f : {&prima, &seconda}) {
        f->creaOggettiLavoro();
        f->caricaLibreria();
    }
    const std::string plinto = creaLavoro(prima, t / "lavori/", "Plinto");
    const std::string dir = prima.dirDatiLavoro;
    // Both programs started: their saves write the job header.
    prima.avvioCompletato = seconda.avvioCompletato = 1;
    struct Caso {
        const char* file;
        std::function<void(FormaProva&)> cambia;
        // Whether the file holds the first window's job again.
        std::function<bool()> dellaPrima;
    };
    const Caso casi[] = {
        {"dati.dau", [](FormaProva& f) { f.intestazione.note = "note dell'altro profilo"; },
         [&] {
             IntestazioneLavoro letta;
             letta.leggi(dir);
             return letta.note.empty();
         }},
        {"materiali.mtr", [](FormaProva& f) { materialeFondazione(vistaLavoro(f))->pesoSpecifico += 100; },
         [&] {
             FormaProva lettore(t);
             lettore.creaOggettiLavoro();
             lettore.caricaLibreria();
             return lettore.apriLavoro(plinto) == 1 &&
                    materialeFondazione(vistaLavoro(lettore))->pesoSpecifico == materialeFondazione(vistaLavoro(prima))->pesoSpecifico;
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        ui.pulisci();
        ASSERT_EQ(prima.apriLavoro(plinto), 1);
        ASSERT_EQ(seconda.apriLavoro(plinto), 1);
        const auto datiPrima = leggiByteFile(dir + "dati.qz2"), filePrima = leggiByteFile(dir + c.file);
        c.cambia(seconda);
        seconda.segnaModificato();
        ASSERT_EQ(seconda.salvaLavoro(), 1);
        ASSERT_EQ(leggiByteFile(dir + "dati.qz2"), datiPrima);
        ASSERT_NE(leggiByteFile(dir + c.file), filePrima);
        EXPECT_EQ(ui.contaBox(), 0);

        prima.datiPrez->prezzoCls += 1;
        prima.segnaModificato();
        std::filesystem::remove(dir + "isdirty.qz2");   // the other program's save took it away
        const Contenuto salvato = contenuto(dir);
        EXPECT_EQ(prima.salvaLavoro(), 0);   // nobody answered: the default, No
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);
        const std::string& domanda = ui.ultimo()->testo;
        EXPECT_EQ(domanda.rfind(caricaTesto(21950, dir, c.file).substr(0, 60), 0), 0u) << domanda;
        EXPECT_NE(domanda.find(c.file), std::string::npos) << domanda;
        EXPECT_EQ(contenuto(dir), salvato);
        EXPECT_FALSE(c.dellaPrima());
        EXPECT_TRUE(prima.leggiModificato());

        ui.pulisci();
        ui.risposte = {IDYES};
        EXPECT_EQ(prima.salvaLavoro(), 1);
        EXPECT_EQ(ui.contaBox(), 1);
        EXPECT_TRUE(c.dellaPrima());
        EXPECT_FALSE(prima.leggiModificato());
        // Its own saves after that ask nothing.
        ui.pulisci();
        prima.segnaModificato();
        EXPECT_EQ(prima.salvaLavoro(), 1);
        EXPECT_EQ(ui.contaBox(), 0);
    }
}
