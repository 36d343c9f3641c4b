/*
 * Opens TDlgRotOrig on a DatiCad filled with its defaults, works the controls as a user would,
 * then compares the data with what was entered. ShowModal returns once the form is closed, so the
 * steps are registered beforehand through gancioTest::pilotaProssima and end by clicking OK or
 * Cancel. OK writes the choices into DatiCad; Cancel leaves it as it was.
 */
#include "drawing/dati_cad.h"
#include "drawing/ui/tdlg_rot_orig.h"
#include "foundation/ui/gruppo_radio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

TEST(DialogoRotOrig, ValoriPredefinitiEOkMemorizzaTroncando)
{
    DatiCad dati(nullptr, 0);
    dati.valoriDefault();
    bool pilotato = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = static_cast<TDlgRotOrig&>(f);
        pilotato = true;
        EXPECT_EQ(d.RadioGroupRot->itemIndex(), 0);
        EXPECT_TRUE(d.RadioButtonCen->isChecked());
        EXPECT_FALSE(d.EditX->isEnabled());
        EXPECT_FALSE(d.LabelY->isEnabled());
        EXPECT_EQ(d.EditY->text(), "50");
        EXPECT_TRUE(d.RadioButtonWindow->isChecked());
        EXPECT_TRUE(d.CheckBoxColori->isChecked());
        d.RadioButtonCoo->setChecked(true);
        EXPECT_TRUE(d.EditX->isEnabled());
        d.EditX->setText("12.6");
        d.EditY->setText("abc");
        d.RadioGroupRot->setItemIndex(3);
        d.CheckBoxColori->setChecked(false);
        d.RadioButtonGrafico->setChecked(true);
        EXPECT_FALSE(d.FontName->isEnabled());
        d.ButtonOk->click();
    });
    TDlgRotOrig dialogo(nullptr, &dati);
    EXPECT_EQ(dialogo.ShowModal(), mrOk);
    // Had the callback not run, none of the expectations inside it would have been checked.
    ASSERT_TRUE(pilotato);
    EXPECT_EQ(dati.rotazione, 3);
    EXPECT_EQ(dati.posizioneFoglio, 1);
    // "12.6" is cut to 12, not rounded to 13; "abc" below becomes 0 instead of keeping the default
    // 50.
    EXPECT_EQ(dati.origineX, 12);
    EXPECT_EQ(dati.origineY, 0);
    EXPECT_EQ(dati.disegnoAColori, 0);
    EXPECT_EQ(dati.fontWindows, 0);
}

TEST(DialogoRotOrig, AnnullaNonCambiaNulla)
{
    DatiCad dati(nullptr, 0);
    dati.valoriDefault();
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = static_cast<TDlgRotOrig&>(f);
        d.RadioGroupRot->setItemIndex(2);
        d.ButtonCancel->click();
    });
    TDlgRotOrig dialogo(nullptr, &dati);
    EXPECT_EQ(dialogo.ShowModal(), mrCancel);
    EXPECT_EQ(dati.rotazione, 0);
}
