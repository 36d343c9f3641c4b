/*
 * Drives the main window's Data commands through their actions and answers the modal dialogs with
 * pilots queued beforehand in gancioTest. A pilot has to be queued before its trigger, because the
 * dialog runs and closes inside that call. The tests then read the outcome from the window's data
 * objects, the enabled state of its commands, the count of dialogs shown and the events recorded
 * in ui. The longest one also closes the window and opens another, so that what it reads back
 * comes from the saved job.
 */
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/ui/dlg_dati_norma.h"
#include "data/ui/dlg_dati_vari.h"
#include "data/ui/dlg_sollec3.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/ui/dlg_dati_materiali.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <map>
#include <string>

namespace {

// The dialog each Data command opens.
const std::map<int, std::string> dialogoDelComando = {
    {322, "TDlgDatiNorma"},    {323, "TDlgDatiSismici"},   {331, "TDlgDatiVari"},
    {324, "TDlgDatiMateriali"}, {325, "TDlgDatiForma"},    {326, "TDlgDatiDime"},
    {328, "TDlgDatiArmaProg"}, {329, "TDlgCadEsecOGL"},    {330, "TDlgSollec3"},
    {332, "TDlgDatiPrez"},     {333, "TDlgDatiCreazLavoro"},
    {321, "TDlgDatiNorma"},    // the guided sequence, which starts with the design code
};

// Adds the material and seismic dialogs to the main window fixture, and a helper that opens one
// command and reports whether the expected dialog came up.
struct ComandiDati : Finestra {
    void SetUp() override
    {
        installaDialoghiMateriali();
        installaDialoghiSismici();
        Finestra::SetUp();
    }
    // Triggers the command with pilots that cancel its dialogs (the guided sequence opens
    // ten); true when the dialog named opened (an empty name: none was expected).
    bool apre(QAction* a, const std::string& dialogo)
    {
        // The counter runs on across calls, so the test is on its increase: exactly one more
        // showing. With an empty name nothing is compared and the result is true whatever opened.
        int prima = dialogo.empty() ? 0 : gancioTest::mostrate(dialogo.c_str());
        for (int i = 0; i < 10; ++i)
            gancioTest::pilotaProssima([](FormModale& d) { d.chiudiCon(mrCancel); });
        a->trigger();
        bool aperto = dialogo.empty() || gancioTest::mostrate(dialogo.c_str()) == prima + 1;
        // A command with a single dialog uses one pilot of the ten. The other nine are dropped
        // here, or they would cancel the dialogs of the next command.
        if (gancioTest::attivo())
            gancioTest::azzera();
        return aperto;
    }
};

}  // namespace

TEST_F(ComandiDati, OgniComandoApreIlSuoDialogoConEntrambiIMetodi)
{
    for (int metodo : {0, 1}) {
        // The method is a global that outlives the loop's turn; it is set first so that
        // abilitaComandiMetodo enables the commands for it.
        metodoCalcolo = metodoCalcoloDaNumero(metodo);
        f->abilitaComandiMetodo();
        const auto& righe = tabellaComandi();
        for (size_t i = 0; i < righe.size(); ++i) {
            if (righe[i].menu != Menu::Dati)
                continue;
            // The window's actions run parallel to the command table: the same index gives the row
            // and its action.
            QAction* a = f->azioni[i];
            SCOPED_TRACE(righe[i].numero);
            auto atteso = dialogoDelComando.find(righe[i].numero);
            // A command in the map must be enabled under both methods. One outside it may be
            // disabled, and is then skipped; if enabled it is still triggered, to see that it
            // reports no internal error.
            if (atteso != dialogoDelComando.end()) {
                EXPECT_TRUE(a->isEnabled());
            }
            if (!a->isEnabled())
                continue;
            EXPECT_TRUE(apre(a, atteso == dialogoDelComando.end() ? "" : atteso->second));
            EXPECT_EQ(ui.contaSegnalazioni(), 0);  // no command reaches the internal-error report
        }
    }
    // The tool buttons share the items' actions.
    EXPECT_EQ(f->azione("ToolButtonDatiSoll"), f->azione("MnDatiSoll"));
    EXPECT_TRUE(apre(f->azione("ToolButtonDatiNorma"), "TDlgDatiNorma"));
}

TEST_F(ComandiDati, CambiareLaNormativaAggiornaIComandi)
{
    f->commonSez.aggiornaComandi();
    // The starting code must differ from the one picked below, or the change would prove nothing.
    ASSERT_EQ(f->datiVari->codiceNormativa, normativa::ntc2018);
    gancioTest::pilotaProssima([](FormModale& d) {
        static_cast<TDlgDatiNorma&>(d).RadioGroupNormeTecniche->setItemIndex(0);
        d.chiudiCon(mrOk);
    });
    f->azione("MnDatiNorma")->trigger();
    EXPECT_EQ(f->datiVari->codiceNormativa, normativa::dm1996);
    EXPECT_TRUE(f->leggiModificato());
    // Every command keeps its rules after the change: data, save, the method's calculation.
    EXPECT_TRUE(f->azione("MnDatiSoll")->isEnabled());
    EXPECT_TRUE(f->azione("MnFileSave")->isEnabled());
    EXPECT_FALSE(f->azione("MnFileSaveAs")->isEnabled());
    // Choosing another design code does not switch the calculation method: 433 stays available and
    // 432 stays off.
    EXPECT_TRUE(f->comandi.abilitato(Menu::Calcoli, 433));
    EXPECT_FALSE(f->comandi.abilitato(Menu::Calcoli, 432));
}

// A new user types a footing through the menus, saves, quits and starts again.
TEST_F(ComandiDati, UnLavoroScrittoDaiMenuTornaDopoIlRiavvio)
{
    // The material goes into the archive before its dialog opens: setCurrentText on a combo box
    // that is not editable changes nothing when the text is not in its list.
    auto m = f->gestMateriali->getNewPoint();
    m->nome = "Cls 30/37";
    f->gestMateriali->inserisci(std::move(m));
    // Fills one dialog and accepts it. The OK must be taken by the dialog, and no pilot may be
    // left afterwards: one still queued means that the command opened nothing.
    auto digita = [&](const char* voce, std::function<void(FormModale&)> pilota) {
        gancioTest::pilotaProssima([pilota](FormModale& d) {
            pilota(d);
            EXPECT_TRUE(d.chiudiCon(mrOk));
        });
        f->azione(voce)->trigger();
        EXPECT_FALSE(gancioTest::attivo()) << voce;
    };
    digita("MnDatiDimensioni", [](FormModale& d) { static_cast<TDlgDatiDime&>(d).Edit[0]->setText("85"); });
    digita("MnDatiAltri", [](FormModale& d) { static_cast<TDlgDatiVari&>(d).edit("angAttrTer")->setText("28"); });
    digita("MnDatiMaterial", [](FormModale& d) {
        static_cast<TDlgDatiMateriali&>(d).ComboBoxMatQuz->setCurrentText("Cls 30/37");
    });
    digita("MnDatiSoll", [](FormModale& d) {
        // Row 1 of the first grid becomes the first combination of datiSoll[2]. The grid takes
        // ownership of the items.
        QTableWidget* g = static_cast<TDlgSollec3&>(d).AdvStringGrid[0];
        g->setItem(1, 1, new QTableWidgetItem("150000"));
        g->setItem(1, 2, new QTableWidgetItem("2000"));
    });
    // The stored values are kept for the comparison after the restart, so the test does not depend
    // on their being equal to the figures typed.
    const double n = f->datiSoll[2]->N[0], mx = f->datiSoll[2]->Mx[0];
    EXPECT_EQ(f->datiSoll[2]->numComb, 1);
    EXPECT_NE(n, 0);

    std::filesystem::create_directories(t / "lavori");
    f->risposteFile = {t / "lavori/Plinto.quz"};
    f->azione("MnFileSave")->trigger();
    EXPECT_TRUE(esisteFile(t / "lavori/Plinto.lav/dati.qz2"));
    EXPECT_TRUE(f->close());
    // The first window is destroyed before the second is opened, so no value below can survive in
    // memory.
    f.reset();

    apri();
    EXPECT_EQ(f->nomeLavoro, "Plinto");
    EXPECT_EQ(f->datiDime->As, 85);
    EXPECT_EQ(f->datiVari->angAttrTer, 28);
    EXPECT_EQ(f->datiMate->nomeMaterialeFondazione, "Cls 30/37");
    EXPECT_EQ(f->datiSoll[2]->numComb, 1);
    // Exact equality is meant: the force must come back from the file without any rounding.
    EXPECT_EQ(f->datiSoll[2]->N[0], n);
    EXPECT_EQ(f->datiSoll[2]->Mx[0], mx);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
}

// Without a drawing to show (the footing's concrete is not in the archive) "Dati armatura
// da verificare" still opens the bars' editor.
TEST_F(ComandiDati, SenzaDisegnoLArmaturaDaVerificareApreIlSuoDialogo)
{
    f->datiMate->nomeMaterialeFondazione = "Nessun materiale";
    EXPECT_TRUE(apre(f->azione("MnDatiArmaVerif"), "TDlgDatiArmaVer"));
    // Command 329 normally opens this drawing window; here it must give way to the editor without
    // being shown even once.
    EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 0);
}

// An element whose own copy could not be read waits for the user's choice: OK in the dialog
// that shows it chooses it, Cancel leaves it waiting, and the calculation is refused meanwhile.
TEST_F(ComandiDati, OkInTheDialogThatShowsAnElementChoosesIt)
{
    EsitoCopie esito;
    // Both entries carry the names the job is using now, one section and one material, so both
    // count as waiting.
    esito.illeggibili = {{{genereSezione, f->datiForm->nomeSezione}, 21648, ""},
                         {{genereMateriale, f->datiMate->nomeMaterialeFondazione}, 21648, ""}};
    f->daScegliere.imposta(esito);
    auto chiudi = [&](const char* voce, int esito) {
        gancioTest::pilotaProssima([esito](FormModale& d) { EXPECT_TRUE(d.chiudiCon(esito)); });
        f->azione(voce)->trigger();
        EXPECT_FALSE(gancioTest::attivo()) << voce;
    };
    chiudi("MnDatiForma", mrCancel);
    chiudi("MnDatiMaterial", mrCancel);
    EXPECT_EQ(f->daScegliere.inAttesa(*f).size(), 2u);
    // Clears the earlier events, so that the single box counted is the refusal of the calculation.
    ui.pulisci();
    f->comandi.esegui(Menu::Calcoli, 433);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.eventi.back().testo,
              caricaTesto(21645, "\nsezione \"" + f->datiForm->nomeSezione + "\"\nmateriale \"" +
                                     f->datiMate->nomeMaterialeFondazione + "\""));

    // Each OK settles only the element its own dialog shows: after the section's, the material is
    // still waiting.
    chiudi("MnDatiForma", mrOk);
    ASSERT_EQ(f->daScegliere.inAttesa(*f).size(), 1u);
    EXPECT_EQ(f->daScegliere.inAttesa(*f)[0].genere, genereMateriale);
    chiudi("MnDatiMaterial", mrOk);
    EXPECT_TRUE(f->daScegliere.inAttesa(*f).empty());
}
