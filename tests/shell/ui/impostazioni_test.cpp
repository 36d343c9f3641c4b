/*
 * Drives the settings dialogs as a user would and checks what reaches the configuration form, the
 * global settings and the configuration file. A test first hands its clicks to pilota, then shows
 * the dialog, whose result tells whether OK was accepted; the checks after that read the stored
 * values. The fixture puts lambdas in place of the common colour, font and file dialogs, so their
 * answers come from its members. Since many settings are globals, it loads the defaults both
 * before and after each test. The last test does without the fixture and opens Qt's real font
 * dialog.
 */
#include "drawing/colori_grafici.h"
#include "foundation/globali.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "shell/forma_configurazione.h"
#include "shell/ui/campione_colore.h"
#include "shell/ui/dialoghi_comuni.h"
#include "shell/ui/dialoghi_impostazioni.h"
#include "shell/ui/dlg_colori2.h"
#include "shell/ui/dlg_conf_sez_quz.h"
#include "shell/ui/dlg_dati_cad.h"
#include "shell/ui/dlg_opzi_stam_rel.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QTimer>
#include "foundation/testi.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// A form whose settings are at their defaults, and common dialogs that answer from the test.
struct Impostazioni : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    // Built from the temporary folder, so it must stay declared after t: members are created in
    // this order and destroyed in reverse.
    FormaConfigurazione f{t};
    bool rispostaColore = true;
    uint32_t coloreScelto = 0x0000FF;
    int coloriChiesti = 0;
    bool rispostaFont = true;
    std::vector<FontScelto> fontChiesti;

    void SetUp() override
    {
        f.configurazioneDefault();
        dialoghiComuni::sostituisci(
            [this](uint32_t& c, QWidget*) {
                ++coloriChiesti;
                if (rispostaColore)
                    c = coloreScelto;
                return rispostaColore;
            },
            [this](FontScelto& font, QWidget*) {
                // Records the request as it arrived, before the answer overwrites it, so a test
                // can look at what the dialog asked for.
                fontChiesti.push_back(font);
                if (!rispostaFont)
                    return false;
                // Passes effetti through as received; the other four values are fixed and turn up
                // later in the report settings.
                font = {"DejaVu Serif", 14, 1, 0x00FF00, font.effetti};
                return true;
            },
            [](std::string& percorso, const std::string&, QWidget*) {
                percorso = "/usr/bin/abiword";
                return true;
            });
    }
    void TearDown() override
    {
        // The lambdas installed by SetUp capture this, so they must not stay in place once the
        // fixture is destroyed.
        dialoghiComuni::sostituisci({}, {}, {});
        gancioTest::azzera();
        f.configurazioneDefault();
    }
};

// Registers the actions for the next modal form, so it must be called before the form is shown.
// The cast is unchecked: D has to be the type of the form that really comes next. The function is
// copied into the hook, but whatever it captures by reference must live until the form has closed.
template <typename D>
void pilota(std::function<void(D&)> azioni)
{
    gancioTest::pilotaProssima([azioni](FormModale& m) { azioni(static_cast<D&>(m)); });
}

}  // namespace

TEST_F(Impostazioni, ConfigurazioneRifiutaValoriFuoriIntervallo)
{
    struct Caso {
        // A pointer to member lets the table name a field before any dialog exists; each case then
        // applies it to its own new dialog.
        QLineEdit* TDlgConfSezQuz::*edit;
        const char* testo;
        const char* atteso;
    } casi[] = {{&TDlgConfSezQuz::EditSalvAut, "10001", "il valore deve essere compreso nell'intervallo (0 ÷ 10000)."},
                // 1.5 lies in the range: the message says that whole minutes are asked.
                {&TDlgConfSezQuz::EditSalvAut, "1.5", "il valore deve essere un numero intero compreso nell'intervallo (0 ÷ 10000)."},
                {&TDlgConfSezQuz::EditSalvAut, "1,5", "il valore deve essere un numero intero compreso nell'intervallo (0 ÷ 10000)."},
                {&TDlgConfSezQuz::EditMaxNumBackup, "0", "il valore deve essere compreso nell'intervallo (1 ÷ 1000)."}};
    for (const Caso& c : casi) {
        TDlgConfSezQuz d(f);
        pilota<TDlgConfSezQuz>([&](TDlgConfSezQuz& d) {
            (d.*c.edit)->setText(c.testo);
            d.ButtonOk->click();
        });
        // The refused OK does not end the form with mrOk, so ShowModal answers mrCancel.
        EXPECT_EQ(d.ShowModal(), mrCancel) << c.testo;
        ASSERT_EQ(ui.contaBox(), 1);
        const std::string& testo = ui.ultimo()->testo;
        // The message's first line names the field, so only what follows the line break is
        // compared. Without a break, find gives npos, and npos + 1 wraps to 0, which compares the
        // whole text.
        EXPECT_EQ(testo.substr(testo.find('\n') + 1), c.atteso);
        ui.eventi.clear();
    }
    EXPECT_EQ(f.minutiSalvataggio, 10);
    EXPECT_EQ(f.numeroBackup, 10);
    EXPECT_EQ(f.timerImpostati, 0);
}

TEST_F(Impostazioni, KgENewtonCambianoLaCasellaDelleSollecitazioni)
{
    TDlgConfSezQuz d(f);
    pilota<TDlgConfSezQuz>([](TDlgConfSezQuz& d) {
        EXPECT_EQ(d.CheckBoxSollK->text(), "&Sollecitazioni in KN, KNm");
        EXPECT_TRUE(d.RadioGroupUnitaTens->isEnabled());
        // Entry 0 is the technical system: it turns the label to tons and disables the choice of
        // stress unit. Entry 1 must undo both.
        d.RadioGroupUnita->voce(0)->click();
        EXPECT_EQ(d.CheckBoxSollK->text(), "&Sollecitazioni in Ton, Tonm");
        EXPECT_FALSE(d.RadioGroupUnitaTens->isEnabled());
        d.RadioGroupUnita->voce(1)->click();
        EXPECT_EQ(d.CheckBoxSollK->text(), "&Sollecitazioni in KN, KNm");
        EXPECT_TRUE(d.RadioGroupMetodo->isVisibleTo(&d));
        EXPECT_FALSE(d.RadioGroupUnitaDiametri->isVisibleTo(&d));
    });
    d.ShowModal();
}

TEST_F(Impostazioni, OkMemorizzaEAnnullaNo)
{
    {
        // The inner scope destroys the cancelled dialog, so the second one starts again from the
        // settings in f.
        TDlgConfSezQuz d(f);
        pilota<TDlgConfSezQuz>([](TDlgConfSezQuz& d) {
            d.RadioEdit->voce(1)->click();
            d.BtnEdit->click();
            EXPECT_EQ(d.NomeEditor->text(), "/usr/bin/abiword");
            d.RadioGroupUnita->voce(0)->click();
            d.EditSalvAut->setText("0");
            d.ButtonCancel->click();
        });
        EXPECT_EQ(d.ShowModal(), mrCancel);
    }
    EXPECT_NE(f.pathElaboratoreTesti, "/usr/bin/abiword");
    EXPECT_EQ(f.editorRelazione, 3);
    EXPECT_EQ(sistemaUnita, SistemaUnita::si);
    EXPECT_EQ(f.minutiSalvataggio, 10);

    TDlgConfSezQuz d(f);
    pilota<TDlgConfSezQuz>([](TDlgConfSezQuz& d) {
        d.RadioEdit->voce(1)->click();
        d.BtnEdit->click();
        d.RadioGroupUnita->voce(0)->click();
        d.CheckBoxSollK->setChecked(true);
        d.RadioGroupMetodo->voce(1)->click();
        d.EditSalvAut->setText("0");
        d.EditMaxNumBackup->setText("3");
        d.ButtonOk->click();
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(f.pathElaboratoreTesti, "/usr/bin/abiword");
    // Radio entry 1 is stored as 2: the setting counts from one, the group from zero.
    EXPECT_EQ(f.editorRelazione, 2);
    EXPECT_EQ(sistemaUnita, SistemaUnita::tecnico);
    EXPECT_EQ(umForza, "Kg");
    EXPECT_EQ(sollecitazioniK, 1);
    EXPECT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
    // The chosen method reaches the menu too: 437 belongs to allowable stresses and 438 to limit
    // states, so just the first stays enabled.
    EXPECT_TRUE(f.comandi.abilitato(Menu::Calcoli, 437));
    EXPECT_FALSE(f.comandi.abilitato(Menu::Calcoli, 438));
    EXPECT_EQ(f.minutiSalvataggio, 0);
    // Zero minutes is a valid entry and gives a zero interval, while the timer is still set once,
    // by the accepted OK.
    EXPECT_EQ(f.intervalloSalvataggio(), 0);
    EXPECT_EQ(f.timerImpostati, 1);
    EXPECT_EQ(f.numeroBackup, 3);
    // Puts back by hand the global that the accepted dialog set to 1, so that later tests do not
    // inherit it.
    sollecitazioniK = 0;
}

TEST_F(Impostazioni, UnValoreNascostoFuoriIntervalloNonBloccaOk)
{
    // Both values are out of range in fields the user cannot see, where a refusal could not be
    // corrected. OK brings them to the nearest limit instead, 60 to 50 and -4 to 0, with no
    // message.
    margineSinistro = 60;
    numeroRighe = -4;
    TDlgConfSezQuz d(f);
    // isVisibleTo tells whether the field would show if the dialog did, so it works here before
    // ShowModal.
    EXPECT_FALSE(d.MargSin->isVisibleTo(&d));
    pilota<TDlgConfSezQuz>([](TDlgConfSezQuz& d) { d.ButtonOk->click(); });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(margineSinistro, 50);
    EXPECT_EQ(numeroRighe, 0);
}

TEST_F(Impostazioni, ColoriPredefinitiEAnnulla)
{
    {
        TDlgColori2 d;
        pilota<TDlgColori2>([](TDlgColori2& d) {
            d.ButtonPredNero->click();
            d.ButtonCancel->click();
        });
        EXPECT_EQ(d.ShowModal(), mrCancel);
    }
    EXPECT_EQ(coloreSfondoGrafico, 0xFFFFFFu);
    EXPECT_EQ(coloreAssi, 0x808000u);

    TDlgColori2 d;
    pilota<TDlgColori2>([this](TDlgColori2& d) {
        // The preset changes the dialog's own colours; the globals take them on OK, which is why
        // the cancelled pass above leaves them as they were.
        d.ButtonPredNero->click();
        EXPECT_EQ(d.colori[TDlgColori2::puntatore], 0x00FF00u);
        coloreScelto = 0x404040;
        // Picking a background after the preset replaces that one colour and repaints the
        // background of each sample, while the axes and the other lines keep the preset's values.
        d.ButtonSfon->click();
        EXPECT_EQ(d.ShapeSfon->sfondo(), 0x404040u);
        for (CampioneColore* c : d.campioni)
            EXPECT_EQ(c->sfondo(), 0x404040u);
        d.ButtonOk->click();
    });
    EXPECT_EQ(d.ShowModal(), mrOk);
    EXPECT_EQ(coloreSfondoGrafico, 0x404040u);
    EXPECT_EQ(coloreAssi, 0xFFFF00u);
    EXPECT_EQ(coloreLineeCls, 0x00FFFFu);
    EXPECT_EQ(colorePuntatore, 0x00FF00u);
}

TEST_F(Impostazioni, DatiCadPredefinitiEAnnullaLasciaIlRecord)
{
    // Values unlike the preset's, which has 9 at index 2, so a preset that leaked through Cancel
    // would show up in the record.
    f.cad.colDxf = {2, 2, 2, 2, 2, 2};
    f.cad.colSchermo[0] = 0x111111;
    coloreSfondo = 0x222222;
    pilota<TDlgDatiCad>([](TDlgDatiCad& d) {
        d.ButtonPred->click();
        EXPECT_EQ(d.EditColDxf[2]->text(), "9");
        d.ButtonCancel->click();
    });
    EXPECT_EQ(dialogoDatiCad(f.cad), mrCancel);
    EXPECT_EQ(f.cad.colDxf[2], 2);
    EXPECT_EQ(f.cad.colSchermo[0], 0x111111u);
    EXPECT_EQ(coloreSfondo, 0x222222u);

    pilota<TDlgDatiCad>([](TDlgDatiCad& d) {
        EXPECT_FALSE(d.CheckBoxDisStaf->isVisibleTo(&d));
        // The order matters: colour 1 and the radio entry are edited before the preset button, the
        // scale after it. The preset overwrites the typed 6.6 with 5 but leaves this hidden check
        // box alone, and its value is still stored.
        d.CheckBoxDisStaf->setChecked(false);
        d.EditColDxf[1]->setText("6.6");
        d.RadioGroup1->voce(1)->click();
        d.ButtonPred->click();
        // The drawing divides by the scale: what the field cannot hold keeps the form open.
        for (const char* rifiutato : {"0", "-3", "abc", ""}) {
            d.EditScala->setText(rifiutato);
            // Calling chiudiCon directly returns the refusal, and the form stays open for the next
            // value. Four refusals make the four boxes counted below, the last one for the empty
            // field.
            EXPECT_FALSE(d.chiudiCon(mrOk)) << rifiutato;
        }
        d.EditScala->setText("50");
        d.ButtonOk->click();
    });
    EXPECT_EQ(dialogoDatiCad(f.cad), mrOk);
    EXPECT_EQ(ui.contaBox(), 4);
    EXPECT_EQ(ui.ultimo()->testo, "Nella casella \"Denominatore scala disegni\",\n"
                                  "il campo è vuoto: inserire un numero nell'intervallo (0.10 ÷ 100.00).");
    EXPECT_EQ(f.cad.scala[0], 50.0f);
    EXPECT_EQ(f.cad.disStaffe, 0);
    EXPECT_EQ(f.cad.colDxf[1], 5);  // the defaults came after the edit
    EXPECT_EQ(f.cad.colSchermo[0], 0x0000FFu);
    EXPECT_EQ(f.cad.estremiQuote, 2);
    EXPECT_EQ(f.cad.metQuot, -1);
    EXPECT_EQ(coloreSfondo, 0u);
}

TEST_F(Impostazioni, OpzioniRelazione)
{
    coloriRelazione[3] = -1;  // table headings: no colour of their own
    fontRelazione[3] = "Arial";
    pilota<TDlgOpziStamRel>([this](TDlgOpziStamRel& d) {
        EXPECT_EQ(d.stili[2].nome, "Arial");  // the headings are the dialog's third entry
        rispostaFont = false;
        coloreScelto = 0x808080;
        d.ButtonEse[2]->click();  // font cancelled: the background is still offered
        EXPECT_EQ(coloriChiesti, 1);
        // The background is kept apart from the font choice, so it is taken even though the font
        // was cancelled. On OK it lands in coloriRelazione[4], next to the headings' own colour at
        // index 3.
        EXPECT_EQ(d.sfondoIntestazioni, 0x808080);
        rispostaFont = true;
        d.ButtonEse[2]->click();
        EXPECT_FALSE(fontChiesti.back().effetti);
        EXPECT_EQ(d.stili[2].colore, -1);
        d.Button2->click();
        d.ButtonOk->click();
    });
    EXPECT_EQ(mostraOpzioniRelazione(f), mrOk);
    EXPECT_EQ(f.partiRelazione, (std::array<uint8_t, 5>{0, 0, 0, 0, 0}));
    // The dialog's entries sit one below the global arrays: stili[2] is stored at index 3, and
    // index 2 must keep its font.
    EXPECT_EQ(fontRelazione[3], "DejaVu Serif");
    EXPECT_EQ(dimFontRelazione[3], 14);
    EXPECT_EQ(coloriRelazione[3], -1);
    EXPECT_EQ(coloriRelazione[4], 0x808080);
    EXPECT_EQ(fontRelazione[2], "Times New Roman");
    EXPECT_EQ(leggiByteFile(f.fileConfig).size(), 2626u);

    pilota<TDlgOpziStamRel>([](TDlgOpziStamRel& d) {
        EXPECT_EQ(d.EditRig[0]->maxLength(), 70);
        d.EditRig[0]->setText("Altro studio");
        d.Button1->click();
        d.ButtonCancel->click();
    });
    EXPECT_EQ(mostraOpzioniRelazione(f), mrCancel);
    EXPECT_EQ(f.righeIntestazione[0], "STUDIO TECNICO DI.......");
    EXPECT_EQ(f.partiRelazione[0], 0);
}

TEST_F(Impostazioni, PrimoAvvioConIDialoghiVeri)
{
    // Points the user's configuration folder into the temporary one; it comes before g is built,
    // so the real settings are not touched.
    setenv("XDG_CONFIG_HOME", (t / "config").c_str(), 1);
    struct Forma : FormaConfigurazione {
        using FormaConfigurazione::FormaConfigurazione;
        // Two of the dialogs are reached through overrides, while the CAD one is hooked in by
        // registraDialogoDatiCad, which must therefore run before avvio.
        int dialogoConfigurazione() override { return mostraConfigurazione(*this); }
        int dialogoOpzioniRelazione() override { return mostraOpzioniRelazione(*this); }
    } g{t};
    registraDialogoDatiCad();
    // The three drivers are queued before avvio and used in the order they were added, so they
    // must follow the order in which the first start shows its dialogs.
    pilota<TDlgConfSezQuz>([](TDlgConfSezQuz& d) {
        d.RadioGroupMetodo->voce(1)->click();
        d.ButtonOk->click();
    });
    pilota<TDlgDatiCad>([](TDlgDatiCad& d) {
        d.EditNomeCad->setText("/usr/bin/librecad");
        d.ButtonOk->click();
    });
    pilota<TDlgOpziStamRel>([](TDlgOpziStamRel& d) {
        d.EditRig[0]->setText("Studio Bianchi");
        d.ButtonOk->click();
    });
    g.avvio();
    EXPECT_EQ(gancioTest::mostrate("TDlgConfSezQuz"), 1);
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiCad"), 1);
    EXPECT_EQ(gancioTest::mostrate("TDlgOpziStamRel"), 1);
    // Wipes the values in memory, so what the checks find afterwards can only come from the file
    // that was read back.
    g.configurazioneDefault();
    ASSERT_EQ(g.leggiConfigurazione(), 1);
    EXPECT_EQ(metodoCalcolo, MetodoCalcolo::tensioniAmmissibili);
    EXPECT_EQ(g.cad.nomeCad, "/usr/bin/librecad");
    EXPECT_EQ(g.righeIntestazione[0], "Studio Bianchi");
    g.chiusuraProgramma();
    unsetenv("XDG_CONFIG_HOME");
}

// The real font dialog on a configured font this computer lacks: OK with no change keeps the
// configured name (the dialog shows another font in its place, and names the configured one
// in its title); a font the user picks replaces it.
TEST(DialogoFont, UnFontConfiguratoNonInstallatoRestaFinoAUnaScelta)
{
    dialoghiComuni::sostituisci(nullptr, nullptr, nullptr);
    // Two families are needed: one for the dialog to show in place of the missing font and another
    // to pick.
    ASSERT_GE(QFontDatabase::families().size(), 2);
    for (bool sceglie : {false, true}) {
        QString installato;
        FontScelto f{"Carattere Che Non Esiste", 11, 0, 0, false};
        QString titolo;
        // scegliFont blocks in the dialog's own event loop, so the steps are queued first and run
        // once that loop turns. They capture locals by reference, which is fine because the call
        // returns only after accept.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(d);
            titolo = d->windowTitle();
            // Another installed font than the one the dialog shows in the configured one's place.
            for (const QString& famiglia : QFontDatabase::families())
                if (installato.isEmpty() && famiglia != d->currentFont().family())
                    installato = famiglia;
            if (sceglie)
                d->setCurrentFont(QFont(installato, 11));
            d->accept();
        });
        ASSERT_TRUE(dialoghiComuni::scegliFont(f, nullptr));
        EXPECT_EQ(titolo.toStdString(), caricaTesto(21409, std::string("Carattere Che Non Esiste")));
        EXPECT_EQ(f.nome, sceglie ? installato.toStdString() : "Carattere Che Non Esiste") << sceglie;
    }
}
