/*
 * Checks the command table and what the form does when its commands run: texts and names, enabling
 * by calculation method, hiding by edition, then saving, deleting, themes, autosave and missing
 * results. Commands are mostly run by menu and number through the form, and their effects read
 * from its fields, the disk and the recorded boxes. Answers to dialogs and boxes are queued before
 * the command that will ask for them. The method and the edition are globals shared by the tests,
 * so whoever changes them has to put them back.
 */
#include "data/dati_vari.h"
#include "forma_prova.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "output/out_quzet_rtf.h"
#include "platform/interfaccia_utente.h"
#include "shell/tabella_comandi.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

struct Comandi : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    // Built from t, so t must be declared before it. Members are destroyed in reverse order, so
    // the recorder and the folder outlive the form.
    FormaProva f{t};
    // Some tests end on allowable stresses; without this the next one would start from there.
    void TearDown() override { metodoCalcolo = MetodoCalcolo::statiLimite; }
};

// Finds the first row with this menu and number. The menu is needed too, as numbers are given per
// menu. A missing row throws, since there would be nothing to return a reference to.
const RigaComando& riga(Menu m, int numero)
{
    for (const auto& r : tabellaComandi())
        if (r.menu == m && r.numero == numero)
            return r;
    throw std::logic_error("no row");
}

}  // namespace

TEST(TabellaComandi, OgniDidascaliaESuggerimentoVengonoDallaTabellaDeiTesti)
{
    // Records what is reported during the lookups below; the test ends by expecting no report.
    RegistratoreUtente ui;
    for (const auto& r : tabellaComandi()) {
        EXPECT_FALSE(testoGrezzo(r.testo).empty()) << r.testo;
        EXPECT_FALSE(testoGrezzo(r.testoSuggerimento()).empty()) << r.testoSuggerimento();
    }
    // A submenu without a text number is skipped; for the others the hint is the text right after
    // the caption.
    for (const auto& s : tabellaSottomenu())
        if (s.testo) {
            EXPECT_FALSE(testoGrezzo(s.testo).empty()) << s.nome;
            EXPECT_FALSE(testoGrezzo(s.testo + 1).empty()) << s.nome;
        }
    EXPECT_EQ(caricaTesto(riga(Menu::Calcoli, 433).testo), "Progetto armature e verifiche S.&L.");
    EXPECT_EQ(caricaTesto(riga(Menu::File, 101).testo), "&Nuovo");
    EXPECT_EQ(riga(Menu::File, 101).testoSuggerimento(), 20128);
    // The web-home tool button has its own caption and shares the menu item's hint.
    const RigaComando* pulsante = nullptr;
    // A row may have no button, and a string cannot be built from a null pointer, so the pointer
    // is tested first.
    for (const auto& r : tabellaComandi())
        if (r.pulsante && std::string(r.pulsante) == "ToolButtonWebHome")
            pulsante = &r;
    ASSERT_TRUE(pulsante);
    EXPECT_EQ(pulsante->testo, 10655);
    EXPECT_EQ(pulsante->testoSuggerimento(), 10646);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
}

TEST(TabellaComandi, NomiDiVociEPulsantiUnici)
{
    // One set serves both items and buttons: a button may not take an item's name either, since
    // perNome looks both up by name alone.
    std::set<std::string> nomi;
    for (const auto& r : tabellaComandi()) {
        if (r.voce) {
            EXPECT_TRUE(nomi.insert(r.voce).second) << r.voce;
        }
        if (r.pulsante) {
            EXPECT_TRUE(nomi.insert(r.pulsante).second) << r.pulsante;
        }
    }
}

TEST_F(Comandi, AbilitazionePerMetodoDiCalcolo)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    // Setting the global does not touch the commands; this call brings their state in line with
    // it.
    f.commonSez.abilitaComandiMetodo();
    auto& c = f.comandi;
    EXPECT_TRUE(c.abilitato(Menu::Calcoli, 433));
    EXPECT_TRUE(c.abilitato(Menu::Calcoli, 438));
    EXPECT_FALSE(c.abilitato(Menu::Calcoli, 432));
    EXPECT_FALSE(c.abilitato(Menu::Calcoli, 437));
    EXPECT_FALSE(c.perNome("ToolButtonProgettoTA")->abilitato);

    // Command 436 flips the method and refreshes the enabling by itself, so abilitaComandiMetodo
    // is not called again here.
    ASSERT_TRUE(c.esegui(Menu::Calcoli, 436));
    EXPECT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
    EXPECT_TRUE(c.abilitato(Menu::Calcoli, 432));
    EXPECT_TRUE(c.abilitato(Menu::Calcoli, 437));
    EXPECT_FALSE(c.abilitato(Menu::Calcoli, 433));
    EXPECT_FALSE(c.perNome("ToolButtonVerificaSL")->abilitato);
    // The switch is also stored, with a single write of the configuration.
    EXPECT_EQ(f.configurazioniScritte, 1);
}

// Switching to allowable stresses on a job whose code has none (the technical norms of
// 2005, 2008 and 2018, and the foreign codes) says so at once, naming the code; the switch
// is made all the same, since the next step may be to change the code. Back to limit
// states, or under D.M. 1996, nothing is said.
TEST_F(Comandi, ModificaMetodoVersoLeTensioniAmmissibiliAvvisaSeLaNormativaNonLeAmmette)
{
    const struct { Normativa norma; bool avviso; } casi[] = {
        {normativa::ntc2018, true},  {normativa::ntc2008, true},    {normativa::nt2005, true},
        {normativa::dm1996, false},  {normativa::aci318_08, true},  {normativa::nch430, true}};
    // Creates the job's data objects, among them datiVari, whose code the loop changes.
    f.creaOggettiLavoro();
    ASSERT_NE(f.datiVari, nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(nomeCodice(c.norma));
        // Command 436 toggles, so every case has to start from limit states to end on allowable
        // stresses.
        metodoCalcolo = MetodoCalcolo::statiLimite;
        f.datiVari->codiceNormativa = c.norma;
        // Clears the boxes of the previous case, so the count below belongs to this switch alone.
        ui.pulisci();
        ASSERT_TRUE(f.comandi.esegui(Menu::Calcoli, 436));
        EXPECT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
        ASSERT_EQ(ui.contaBox(), c.avviso ? 1 : 0);
        if (c.avviso) {
            EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21804, nomeCodice(c.norma)));
        }
        ui.pulisci();
        // The second run goes back to limit states and must be silent even for the codes that were
        // warned about.
        ASSERT_TRUE(f.comandi.esegui(Menu::Calcoli, 436));
        EXPECT_EQ(metodoCalcolo, MetodoCalcolo::statiLimite);
        EXPECT_EQ(ui.contaBox(), 0);
    }
}

TEST_F(Comandi, LeEdizioniEstereNascondonoIComandiCheNonHanno)
{
    f.commonSez.impostaComandiEdizione();   // edition 0: everything stays
    EXPECT_TRUE(f.comandi.perNome("MnUtilImportVerPre")->visibile);
    edizione = 1;
    f.commonSez.impostaComandiEdizione();
    // Put back before the checks, as the commands already carry the edition's effect and other
    // tests expect edition 0.
    edizione = 0;
    auto& c = f.comandi;
    for (const char* nome : {"MnCalcProgettoTA", "ToolButtonProgettoTA", "MnCalcModif", "ToolButtonCalcModif",
                             "MnUtilImportVerPre", "MnRisulVediRis", "ToolButtonRis", "MnHelpWebDown",
                             "MnHelpOrdProf", "MnHelpNormat"}) {
        // Visibility and enabling are separate flags, and a command the edition lacks must lose
        // both.
        EXPECT_FALSE(c.perNome(nome)->visibile) << nome;
        EXPECT_FALSE(c.perNome(nome)->abilitato) << nome;
    }
    EXPECT_TRUE(c.perNome("MnCalcProgettoSL")->visibile);
    EXPECT_TRUE(c.perNome("MnDatiAltri")->visibile);
}

TEST_F(Comandi, SenzanomeDisabilitaSoloSalvaConNome)
{
    f.nuovoLavoro();
    auto& c = f.comandi;
    EXPECT_FALSE(c.abilitato(Menu::File, 105));
    EXPECT_TRUE(c.abilitato(Menu::File, 104));
    EXPECT_TRUE(c.abilitato(Menu::File, 107));
    EXPECT_TRUE(c.perNome("ToolButtonSave")->abilitato);
    creaLavoro(f, t / "lavori/", "Plinto");
    f.aggiornaComandi();
    EXPECT_TRUE(c.abilitato(Menu::File, 105));
}

TEST_F(Comandi, UnComandoSenzaDestinazioneNonEAttivo)
{
    // attivo takes the position of a row in the table, not its menu and number, hence the search
    // by index.
    const auto& righe = tabellaComandi();
    for (size_t i = 0; i < righe.size(); ++i) {
        if (righe[i].menu == Menu::Dati && righe[i].numero == 322) {
            EXPECT_FALSE(f.comandi.attivo(i));
        }
        if (righe[i].menu == Menu::File && righe[i].numero == 101) {
            EXPECT_TRUE(f.comandi.attivo(i));
        }
    }
    // Running such a command is refused with false.
    EXPECT_FALSE(f.comandi.esegui(Menu::Dati, 322));
}

TEST_F(Comandi, SalvaMostraLaConfermaSoloQuandoIDatiSonoScritti)
{
    creaLavoro(f, t / "lavori/", "Plinto");
    f.comandi.esegui(Menu::File, 104);
    ASSERT_EQ(f.messaggi.size(), 1u);
    EXPECT_EQ(f.messaggi[0], std::make_pair(10297, 500));

    ::chmod(f.dirDatiLavoro.c_str(), 0555);
    // Mode 0555 takes away the right to write in the job's folder, so this save is expected to
    // fail.
    f.comandi.esegui(Menu::File, 104);
    // Still the one message of the first save: the failed one adds no confirmation.
    EXPECT_EQ(f.messaggi.size(), 1u);
    // The folder cannot be written: said as such.
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21608, f.dirDatiLavoro + "dati.qz2"));
}

TEST_F(Comandi, EliminaLavoro)
{
    std::string a = creaLavoro(f, t / "lavori/", "A");
    std::string b = creaLavoro(f, t / "lavori/", "B");
    f.recenti.aggiorna(a, 1);
    f.recenti.aggiorna(b, 1);

    // The first answer goes to the file dialog, the second to the confirmation box. Answering no
    // must leave both the job file and its folder.
    f.risposteFile = {a};
    ui.risposte = {IDNO};
    // The command counts as run even when the user then declines.
    ASSERT_TRUE(f.comandi.esegui(Menu::Utilita, 555));
    EXPECT_EQ(f.dialoghi.back().titolo, "Elimina quzeto");
    EXPECT_EQ(f.dialoghi.back().filtro, "File Quzeto (*.quz)|*.QUZ");
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10268, a));
    EXPECT_TRUE(fs::exists(t / "lavori/A.lav"));
    EXPECT_TRUE(fs::exists(a));
    EXPECT_EQ(f.recenti.numeroRecenti, 1);  // dropped from the list all the same
    EXPECT_EQ(f.recenti.lavoriRecenti[0], b);

    f.risposteFile = {a};
    ui.risposte = {IDYES};
    f.comandi.esegui(Menu::Utilita, 555);
    EXPECT_FALSE(fs::exists(t / "lavori/A.lav"));
    EXPECT_FALSE(fs::exists(a));

    // B was created last, so it is the open job. It is refused before any confirmation, and no
    // answer is queued for one.
    f.risposteFile = {b};  // the open job
    f.comandi.esegui(Menu::Utilita, 555);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10330));
    EXPECT_TRUE(fs::exists(b));
}

TEST_F(Comandi, TemiFuoriIntervalloNonCambianoNulla)
{
    EXPECT_TRUE(f.applicaTema(1));
    EXPECT_EQ(f.temaPremuto, 1);
    // An unknown theme returns false and leaves the pressed button on theme 1.
    EXPECT_FALSE(f.applicaTema(7));
    EXPECT_EQ(f.temaPremuto, 1);
    f.comandi.esegui(Menu::Temi, 2);
    EXPECT_EQ(f.temaGrafico, 2);
    EXPECT_EQ(f.temaPremuto, 2);
    // Just the menu command writes the configuration: the two direct calls to applicaTema above
    // add nothing to the count.
    EXPECT_EQ(f.configurazioniScritte, 1);
}

TEST_F(Comandi, SalvataggioAutomatico)
{
    f.minutiSalvataggio = 0;
    // Zero minutes gives a zero interval; otherwise minutes become milliseconds: 10 x 60 x 1000 =
    // 600000.
    EXPECT_EQ(f.intervalloSalvataggio(), 0);
    f.minutiSalvataggio = 10;
    EXPECT_EQ(f.intervalloSalvataggio(), 600000);

    creaLavoro(f, t / "lavori/", "Plinto");
    // With the data file removed, its return shows that a save really wrote it.
    fs::remove(f.dirDatiLavoro + "dati.qz2");
    f.salvataggioAutomatico();  // not modified: nothing happens
    EXPECT_FALSE(esisteFile(f.dirDatiLavoro + "dati.qz2"));
    f.segnaModificato();
    f.salvataggioAutomatico();
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "dati.qz2"));
    EXPECT_FALSE(f.leggiModificato());
}

TEST_F(Comandi, SalvataggioAutomaticoDelSenzanomeSenzaDialoghi)
{
    f.nuovoLavoro();
    fs::remove(f.dirDatiLavoro + "dati.qz2");
    f.segnaModificato();
    f.risposteFile.push_back(t / "rubato.quz");  // what a "Salva con Nome" would have taken
    f.salvataggioAutomatico();
    EXPECT_TRUE(f.dialoghi.empty());
    EXPECT_TRUE(esisteFile(f.dirDatiLavoro + "dati.qz2"));
    // A match at position 0 means the path starts with the program folder: the job has not moved
    // to the queued path.
    EXPECT_EQ(f.dirDatiLavoro.rfind(f.dirProgramma, 0), 0u);
    // Still without a name: leaving it asks.
    EXPECT_TRUE(f.leggiModificato());
    EXPECT_EQ(ui.contaBox(), 0);
}

// The given folder counts only when there is a job path as well; if either is empty the user
// folder is taken. The result ends in one slash, added when missing and not doubled.
TEST(CartellaInstallazione, DalParametroODallaCartellaUtente)
{
    EXPECT_EQ(ProgQuzeto::cartellaInstallazione("/l/a.quz", "/opt/quz", "/home/u/.local/share/quzeto"),
              "/opt/quz/");
    EXPECT_EQ(ProgQuzeto::cartellaInstallazione("/l/a.quz", "/opt/quz/", "/u/"), "/opt/quz/");
    EXPECT_EQ(ProgQuzeto::cartellaInstallazione("", "/opt/quz", "/u"), "/u/");
    EXPECT_EQ(ProgQuzeto::cartellaInstallazione("/l/a.quz", "", "/u/"), "/u/");
}

TEST_F(Comandi, RisultatiInSuccessioneSenzaRisultatiUnSoloAvvisoENienteAperto)
{
    creaLavoro(f, t / "lavori/", "plinto");
    // The report writer would say it twice more; the drawing would open.
    OutQuzetRtf relazione(&f);
    // The real report writer is attached so that any warning of its own would be recorded too.
    f.relazioneProva = &relazione;
    ASSERT_TRUE(f.comandi.esegui(Menu::Risultati, 501));
    // Counts events of every kind, not just boxes, so a second notice in another form would fail
    // here as well.
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].testo, "Risultati mancanti. Eseguire i calcoli.");
}
