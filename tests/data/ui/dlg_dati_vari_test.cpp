/*
 * Checks the general data dialog: unit conversion, writing back only what changed, the question
 * about the ground level, disabled fields and saving defaults. The tests open it through
 * inputDatiVari with a queued callback and find the fields by the names of the record's members.
 * Values are stored in technical units and converted for display, so the unit system must be set
 * before the dialog opens. Several tests reopen the dialog on the same record, and the modifiche
 * count builds up across the openings.
 */
#include "data/dati_dime.h"
#include "data/dati_vari.h"
#include "data/ui/dlg_dati_vari.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/ui/gruppo_radio.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// Job with dimensions and general data on one owner. The owner comes first because the other two
// are built on its address, and the constructor then links the dimensions to it.
struct Lavoro {
    ProprietarioDialoghi p;
    DatiDime dime{&p, nullptr, nullptr, nullptr};
    DatiVari vari{&p};
    Lavoro() { p.datiDime = &dime; }
};

// Sets the unit system for the life of the object, 0 for SI and 1 for technical, and restores the
// previous one. The labels are rebuilt after each change because they depend on the current
// system.
struct UnitaImpostate {
    SistemaUnita prima = sistemaUnita;
    explicit UnitaImpostate(int s) { sistemaUnita = sistemaUnitaDaNumero(s); impostaEtichetteUnita(); }
    ~UnitaImpostate() { sistemaUnita = prima; impostaEtichetteUnita(); }
};

TDlgDatiVari& dialogo(FormModale& f) { return dynamic_cast<TDlgDatiVari&>(f); }
}

TEST(TDlgDatiVari, SiUnitsShownAndReadBack)
{
    UnitaImpostate si(0);
    Lavoro l;
    l.vari.psTerreno = 1900;
    l.vari.coesione = 0.25;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        // 1900 kg/m³ × 9.81 = 18639 N/m³.
        EXPECT_EQ(d.edit("psTerreno")->text().toStdString(), "18639.00");
        // 0.25 × 0.0981 = 0.024525, cut to four decimals on screen.
        EXPECT_EQ(d.edit("coesione")->text().toStdString(), "0.0245");
        EXPECT_EQ(d.etichetta("coesione")->text().toStdString(), "&Coesione efficace (N/mm²)    c' :");
        f.chiudiCon(mrOk);
    });
    inputDatiVari(l.vari);
    // Left as shown, the values keep what was stored: no rounding through the display.
    EXPECT_EQ(l.vari.psTerreno, 1900);
    // Reading 0.0245 back would give about 0.2497, so a field left as shown must not be converted
    // again.
    EXPECT_EQ(l.vari.coesione, 0.25);
    EXPECT_EQ(l.p.modifiche, 0);

    gancioTest::pilotaProssima([](FormModale& f) {
        dialogo(f).edit("psTerreno")->setText("19620");
        f.chiudiCon(mrOk);
    });
    inputDatiVari(l.vari);
    // 19620 / 9.81 = 2000, within the rounding of the division.
    EXPECT_NEAR(l.vari.psTerreno, 2000, 1e-9);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiVari, OkWritesBackOnlyARealChange)
{
    UnitaImpostate tecnico(1);
    Lavoro l;
    l.vari.ambiente = 1;
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
    inputDatiVari(l.vari);
    EXPECT_EQ(l.p.modifiche, 0);

    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        d.casella("presFalda")->setChecked(true);
        d.edit("angAttrTer")->setText("30");
        f.chiudiCon(mrOk);
    });
    inputDatiVari(l.vari);
    EXPECT_TRUE(l.vari.presFalda);
    EXPECT_EQ(l.vari.angAttrTer, 30);
    // Two fields changed under one OK leave one mark; the counter goes up per accepted dialog, not
    // per field.
    EXPECT_EQ(l.p.modifiche, 1);

    gancioTest::pilotaProssima([](FormModale& f) {
        dialogo(f).edit("angAttrTer")->setText("35");
        f.chiudiCon(mrCancel);
    });
    inputDatiVari(l.vari);
    EXPECT_EQ(l.vari.angAttrTer, 30);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiVari, GroundBelowTheBaseAsksFirst)
{
    Lavoro l;
    RegistratoreUtente ui;
    // A No is ready for the first opening, so a question asked at -40 would refuse the OK and fail
    // the test.
    ui.rispostaDomanda = IDNO;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        d.edit("quotaRelTerr")->setText("-40");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiVari(l.vari);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(l.vari.quotaRelTerr, -40);

    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        // One below the accepted -40 brings up the question. No keeps the dialog open, and the
        // same value passes once the answer is Yes.
        d.edit("quotaRelTerr")->setText("-41");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo,
                  "Il piano di campagna è sotto la base del quzeto (inclusa sottofondazione)! "
                  "Vuoi continuare?");
        ui.rispostaDomanda = IDYES;
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiVari(l.vari);
    EXPECT_EQ(l.vari.quotaRelTerr, -41);
}

TEST(TDlgDatiVari, GreyedFieldsKeepValuesAndAreStillChecked)
{
    Lavoro l;
    // A stored 7 has no button of its own: the group shows the last valid choice, index 2, and the
    // accepted OK writes that 2 to the record.
    l.vari.ambiente = 7;
    l.vari.normaBicchiere = MetodoBicchiere::cnr98;
    l.vari.profFalda = 2000;
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.RadioGroupAmbiente->itemIndex(), 2);
        EXPECT_FALSE(d.RadioGroupAmbiente->isEnabled());
        EXPECT_FALSE(d.edit("profFalda")->isEnabled());
        // Ticking and clearing the box switches the water table field on and off again without
        // touching its text.
        d.casella("presFalda")->setChecked(true);
        EXPECT_TRUE(d.edit("profFalda")->isEnabled());
        d.casella("presFalda")->setChecked(false);
        EXPECT_EQ(d.edit("profFalda")->text().toStdString(), "2000.00");
        EXPECT_FALSE(d.GroupBoxCR85->isEnabled());
        // Typed while GroupBoxCR85 is disabled: the range check on OK still covers the field and
        // refuses 1.5.
        d.edit("alfaBic")->setText("1.5");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(0.000 ÷ 1.000)"), std::string::npos);
        d.edit("alfaBic")->setText("0.5");
        // A click on the button, as a user would do it, selects the CNR 84 method and enables the
        // group at once.
        d.RadioGroupNorBicchiere->voce(0)->click();
        EXPECT_TRUE(d.GroupBoxCR85->isEnabled());
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiVari(l.vari);
    EXPECT_EQ(l.vari.ambiente, 2);
    EXPECT_EQ(l.vari.alfaBic, 0.5);
    EXPECT_EQ(l.vari.normaBicchiere, MetodoBicchiere::cnr84);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiVari, SaveAsDefaultTakesOutOfRangeValues)
{
    Lavoro l;
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dialogo(f);
        d.edit("hMinima")->setText("500");
        d.ButtonSalvaDef->click();
        f.chiudiCon(mrCancel);
    });
    inputDatiVari(l.vari);
    EXPECT_EQ(l.vari.hMinima, 40);
    EXPECT_EQ(l.p.modifiche, 0);
    // The default is saved from the field without an OK. The record under edit keeps 40, and the
    // next record constructed starts from 500.
    EXPECT_EQ(DatiVari(&l.p).hMinima, 500);
}
