/*
 * Takes a job, a .quz file with its .lav work folder beside it, through creation, modification,
 * saving, closing, opening and deletion. Answers to message boxes and file dialogs are set before
 * the call that asks for them, and the outcome is read back from the form's fields, the recorded
 * boxes and the disk. Expected messages are looked up by number with caricaTesto, so most checks
 * follow the program's own text table. The form's paths change as jobs open and close, so tests
 * that need an earlier path build it again from the temporary folder.
 */
#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "shell/nomi_lavoro.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Members are built in this order and destroyed in reverse: the folder must exist before the form
// that is constructed on it, and must outlive it.
struct Lavori : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f{t};
    std::string inst() const { return t / "inst/"; }
};

// Mode 0555 keeps listing and reading but forbids creating, removing or renaming entries in the
// folder. Root is not bound by these bits, so the tests that rely on it need an ordinary user.
void solaLettura(const std::string& cartella)
{
    ::chmod(cartella.c_str(), 0555);
}

}  // namespace

TEST_F(Lavori, NuovoLavoroCreaSenzanomeNellaCartellaDiInstallazione)
{
    f.nuovoLavoro();
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_EQ(f.fileLavoro, inst() + "Senzanome.quz");
    // The work folder's path ends with a slash: callers append bare file names to it.
    EXPECT_EQ(f.dirDatiLavoro, inst() + "Senzanome.lav/");
    EXPECT_TRUE(fs::is_directory(f.dirDatiLavoro));
    EXPECT_EQ(f.lavoroAperto, 1);
    EXPECT_FALSE(f.leggiModificato());
}

TEST_F(Lavori, SegnaModificatoCreaIlSegnaleESalvareLoToglie)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    f.segnaModificato();
    // The unsaved state also lives on disk, as a marker file in the work folder that saving must
    // remove.
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/isdirty.qz2"));
    EXPECT_TRUE(f.leggiModificato());
    EXPECT_EQ(f.salvaLavoro(), 1);
    EXPECT_FALSE(esisteFile(t / "lavori/Plinto.lav/isdirty.qz2"));
    EXPECT_FALSE(f.leggiModificato());
    // A job that already has a name is saved without any question.
    EXPECT_EQ(ui.contaBox(), 0);
}

// In a folder that cannot be written the box says so, not the generic list of causes.
TEST_F(Lavori, SegnaleNonCreabileVieneSegnalatoEIlLavoroRestaModificato)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    solaLettura(f.dirDatiLavoro);
    f.segnaModificato();
    // An assertion rather than an expectation, because the next line dereferences the last box.
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21608, f.dirDatiLavoro + "isdirty.qz2"));
    // The modified state must hold even though the marker file could not be written, or the
    // changes could be lost at closing without a question.
    EXPECT_TRUE(f.leggiModificato());
}

TEST_F(Lavori, AnnullaAllaDomandaTieneApertoIlLavoro)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    f.segnaModificato();
    ui.risposte = {IDCANCEL};
    EXPECT_FALSE(f.confermaChiusuraLavoro());
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10396));
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaAnnulla);
    EXPECT_EQ(f.nomeLavoro, "Plinto");
    EXPECT_TRUE(f.leggiModificato());
}

TEST_F(Lavori, SalvareSenzanomeChiedeUnNomeCopiaIFileECancellaSenzanome)
{
    f.nuovoLavoro();
    // Files named after the job must take the new name when it is saved under another one:
    // Senzanome.vst becomes Plinto.vst with the same three bytes.
    scriviByteFile(f.dirDatiLavoro + "Senzanome.vst", {1, 2, 3});
    scriviByteFile(f.dirDatiLavoro + "dati.dau", {4});
    f.segnaModificato();
    fs::create_directories(t / "lavori");
    f.risposteFile = {t / "lavori/Plinto.quz"};
    EXPECT_EQ(f.salvaLavoro(), 1);
    ASSERT_EQ(f.dialoghi.size(), 1u);
    EXPECT_TRUE(f.dialoghi[0].salva);
    // The dialog starts with an empty name, so the placeholder is not offered as a real one.
    EXPECT_EQ(f.dialoghi[0].nomeFile, "");
    EXPECT_EQ(f.dialoghi[0].titolo, "Salva con Nome");
    EXPECT_EQ(f.dialoghi[0].filtro, "File QUZETO (*.quz)|*.quz");
    EXPECT_EQ(f.nomeLavoro, "Plinto");
    EXPECT_EQ(f.dirDatiLavoro, t / "lavori/Plinto.lav/");
    EXPECT_EQ(leggiByteFile(t / "lavori/Plinto.lav/Plinto.vst"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/dati.qz2"));
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.quz"));
    EXPECT_FALSE(fs::exists(inst() + "Senzanome.lav"));
    EXPECT_FALSE(f.leggiModificato());
    // The file that remembers the last job must point to the new path, since the Senzanome folder
    // is gone by now.
    std::string ultimo;
    leggiUltimoLavoro(inst() + "Prec_nom.qz2", ultimo);
    EXPECT_EQ(ultimo, t / "lavori/Plinto.quz");
}

TEST_F(Lavori, SenzanomeInOgniMaiuscolaEIlLavoroSenzaNome)
{
    creaLavoro(f, inst(), "SENZANOME");
    EXPECT_EQ(f.salvaLavoro(), 0);  // the save-as dialog was shown and cancelled
    EXPECT_EQ(f.dialoghi.size(), 1u);
    // Declining to save an unnamed job discards its work folder, whatever the case of the name.
    ui.rispostaDomanda = IDNO;
    EXPECT_TRUE(f.confermaChiusuraLavoro());
    EXPECT_FALSE(fs::exists(inst() + "SENZANOME.lav"));
}

TEST_F(Lavori, SalvataggioFallitoLasciaIlLavoroModificatoENonChiude)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    // Kept to show that a save that fails leaves the data already on disk byte for byte as it was.
    auto prima = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    f.segnaModificato();
    solaLettura(f.dirDatiLavoro);
    ui.risposte = {IDYES};
    EXPECT_FALSE(f.confermaChiusuraLavoro());
    EXPECT_TRUE(f.leggiModificato());
    EXPECT_EQ(leggiByteFile(f.dirDatiLavoro + "dati.qz2"), prima);
    ui.risposte = {IDYES};  // asked again on the next exit
    // Counted before the second attempt, so that only boxes shown by that attempt satisfy the
    // comparison.
    int box = ui.contaBox();
    EXPECT_FALSE(f.confermaChiusuraLavoro());
    EXPECT_GT(ui.contaBox(), box);
    EXPECT_EQ(f.nomeLavoro, "Plinto");
}

TEST_F(Lavori, DidascaliaSenzaVersioneDuranteLAvvioEConVersioneDopo)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    f.aggiornaTitolo();
    EXPECT_EQ(f.titolo(), "QUZETO - " + (t / "lavori/Plinto.quz"));
    f.avvioCompletato = 1;
    f.aggiornaTitolo();
    EXPECT_EQ(f.titolo(), "QUZETO - Ver. 5.5 - " + (t / "lavori/Plinto.quz"));
    EXPECT_EQ(f.recenti.lavoriRecenti[0], t / "lavori/Plinto.quz");
}

TEST_F(Lavori, ApriLavoroConIlDialogo)
{
    std::string plinto = creaLavoro(f, t / "lavori/", "Plinto");
    // Leaves Plinto for an unnamed, unmodified job, whose folder must vanish without a question
    // once Plinto is opened again.
    f.nuovoLavoro();
    f.risposteFile = {plinto};
    EXPECT_EQ(f.apriLavoro(), 1);
    EXPECT_EQ(f.dialoghi.back().cartella, inst());
    EXPECT_EQ(f.dialoghi.back().titolo, "Apri lavoro");
    EXPECT_EQ(f.nomeLavoro, "Plinto");
    EXPECT_FALSE(fs::exists(inst() + "Senzanome.lav"));
    // The "?" passed here cannot equal the expected folder, so a match proves that the folder was
    // remembered on file.
    EXPECT_EQ(leggiCartellaApertura(inst() + "nome_dir_open.qz2", "?"), t / "lavori/");
}

TEST_F(Lavori, CaricamentoFallitoDopoSenzanomeAvviaUnNuovoSenzanome)
{
    f.nuovoLavoro();
    f.segnaModificato();
    // An empty work folder with no data in it makes the load fail. By then the unnamed job has
    // been discarded, so there is nothing to return to and a fresh one must be made.
    fs::create_directories(t / "lavori/Rotto.lav");
    ui.risposte = {IDNO};  // leave the unnamed job without saving: its folder goes
    EXPECT_EQ(f.apriLavoro(t / "lavori/Rotto.quz"), 0);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10399));
    EXPECT_EQ(f.nomeLavoro, "Senzanome");
    EXPECT_TRUE(fs::is_directory(inst() + "Senzanome.lav"));
    EXPECT_EQ(f.lavoroAperto, 1);
    EXPECT_FALSE(f.leggiModificato());
}

TEST_F(Lavori, CaricamentoFallitoTornaAlLavoroPrecedente)
{
    std::string plinto = creaLavoro(f, t / "lavori/", "Plinto");
    fs::create_directories(t / "lavori/Nuovo.lav");
    // As a little-endian float the bytes are 0x40B00000, that is 1.375 x 4 = 5.5.
    scriviByteFile(t / "lavori/Nuovo.lav/dati.qz2", {0, 0, 0xB0, 0x40});  // 5.5, newer
    EXPECT_EQ(f.apriLavoro(t / "lavori/Nuovo.quz"), 0);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10401));
    EXPECT_EQ(f.fileLavoro, plinto);
    EXPECT_EQ(f.dirDatiLavoro, t / "lavori/Plinto.lav/");
}

TEST_F(Lavori, CancellareUnLavoroNonSegueICollegamenti)
{
    fs::create_directories(t / "fuori");
    scriviByteFile(t / "fuori/prezioso.txt", {1});
    std::string plinto = creaLavoro(f, t / "lavori/", "Plinto");
    fs::create_directories(t / "lavori/Plinto.lav/Backup");
    // One link to a folder, nested a level down, and one to a file: a deletion that followed
    // either would destroy prezioso.txt.
    fs::create_symlink(t / "fuori", t / "lavori/Plinto.lav/Backup/link");
    fs::create_symlink(t / "fuori/prezioso.txt", t / "lavori/Plinto.lav/file-link");
    f.cancellaLavoro(plinto);
    EXPECT_FALSE(fs::exists(t / "lavori/Plinto.lav"));
    EXPECT_FALSE(fs::exists(plinto));
    EXPECT_TRUE(esisteFile(t / "fuori/prezioso.txt"));

    // A work folder that is itself a link: only the link goes.
    fs::create_symlink(t / "fuori", t / "lavori/Altro.lav");
    scriviByteFile(t / "lavori/Altro.quz", {});
    f.cancellaLavoro(t / "lavori/Altro.quz");
    // symlink_status looks at the link itself, so a leftover link would be noticed even if its
    // target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(t / "lavori/Altro.lav")));
    EXPECT_TRUE(esisteFile(t / "fuori/prezioso.txt"));

    // Only a job file names a work folder.
    fs::create_directories(t / "lavori/dati.lav");
    // Swapping the extension would give dati.lav, which exists, so only the check on .quz keeps
    // it.
    f.cancellaLavoro(t / "lavori/dati.txt");
    EXPECT_TRUE(fs::is_directory(t / "lavori/dati.lav"));
}

TEST_F(Lavori, NomeUsatoDaUnElementoDellArchivio)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    std::string usato = "C25";
    // C30 is not the name in use, so its renaming may go ahead and the job's C25 stays.
    EXPECT_TRUE(f.aggiornaNomeUsato(usato, "C30", true, "X"));
    EXPECT_EQ(usato, "C25");
    // The archive finds names without case: the element in use under another spelling
    // is not deleted.
    EXPECT_FALSE(f.aggiornaNomeUsato(usato, "c25", false, ""));
    EXPECT_FALSE(f.aggiornaNomeUsato(usato, "C25", false, ""));
    // Neither a refused deletion nor a change to an unrelated element marks the job as modified;
    // only the renaming below, which alters the name the job uses, does.
    EXPECT_FALSE(f.leggiModificato());
    EXPECT_TRUE(f.aggiornaNomeUsato(usato, "C25", true, "C28"));
    EXPECT_EQ(usato, "C28");
    EXPECT_TRUE(f.leggiModificato());
}
