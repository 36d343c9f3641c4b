/*
 * Checks the design code dialog: the ranges of the partial factors, the code ticked in the radio
 * group and what OK writes back. Most tests build the dialog directly and call chiudiCon on it,
 * which runs the OK checks without showing it; one goes through inputNorma to cover the whole
 * opening. The record changes only when OK is accepted, and the owner's modifiche counter shows
 * whether the job was marked.
 */
#include "data/dati_vari.h"
#include "data/ui/dlg_dati_norma.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {
// Fields are found by Qt object name. An unknown name gives a null pointer, so these strings must
// match the names set in the dialog.
QLineEdit* campo(TDlgDatiNorma& d, const char* nome) { return d.findChild<QLineEdit*>(nome); }
}

TEST(TDlgDatiNorma, SoloIlRibaltamentoAmmetteRZero)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    RegistratoreUtente ui;
    TDlgDatiNorma d(nullptr, vari);
    // The three overturning factors stay at 0 during the whole loop, so each refusal below comes
    // from the field under test and the final OK proves that 0 is accepted.
    for (const char* rib : {"EditCPSLURibR1", "EditCPSLURibR2", "EditCPSLURibR3"})
        campo(d, rib)->setText("0");
    // The fourteen factors that need at least 1; 0.99 is just under the lower limit shown in the
    // message.
    const char* almenoUno[] = {"EditCPTanfiM1", "EditCPCoesM1", "EditCPCoesNDreM1", "EditCPGammaM1",
                               "EditCPTanfiM2", "EditCPCoesM2", "EditCPCoesNDreM2", "EditCPGammaM2",
                               "EditCPSLUCapPortR1", "EditCPSLUScorR1", "EditCPSLUCapPortR2",
                               "EditCPSLUScorR2", "EditCPSLUCapPortR3", "EditCPSLUScorR3"};
    for (const char* nome : almenoUno) {
        SCOPED_TRACE(nome);
        QString prima = campo(d, nome)->text();
        campo(d, nome)->setText("0.99");
        EXPECT_FALSE(d.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("(1.00 ÷ 10.00)"), std::string::npos);
        // The valid text goes back before the next pass. Otherwise the earlier field would still
        // be wrong and the next refusal would prove nothing about its own field.
        campo(d, nome)->setText(prima);
    }
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(vari.cpSLURibR1, 0);
    EXPECT_EQ(vari.cpSLURibR3, 0);
    // One mark in all: the fourteen refused attempts leave the job unmarked.
    EXPECT_EQ(p.modifiche, 1);
}

TEST(TDlgDatiNorma, OkSenzaModificheEValoriDaNormativa)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    vari.cpTanfiM2 = 1.5;
    vari.cpSLUCapPortR3 = 2.345;   // shown rounded, kept exact
    DatiVari prima = vari;
    // Clears what earlier tests in the same process recorded, so that the count of shown dialogs
    // below is this test's own.
    gancioTest::azzera();
    gancioTest::pilotaProssima([](FormModale& f) { EXPECT_TRUE(f.chiudiCon(mrOk)); });
    inputNorma(vari);
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiNorma"), 1);
    EXPECT_EQ(p.modifiche, 0);
    // Compared exactly on purpose: reading the rounded text back would lose the last digit of
    // 2.345.
    EXPECT_EQ(vari.cpSLUCapPortR3, 2.345);

    // The code's values reach the edits only; Cancel leaves the job as it was.
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = static_cast<TDlgDatiNorma&>(f);
        d.ButtonDaNormativa->click();
        // The field shows 1.25 while the record still holds 1.5, which is what Cancel has to leave
        // in place.
        EXPECT_EQ(campo(d, "EditCPTanfiM2")->text(), "1.25");
        EXPECT_TRUE(f.chiudiCon(mrCancel));
    });
    inputNorma(vari);
    EXPECT_EQ(vari.cpTanfiM2, 1.5);
    EXPECT_EQ(p.modifiche, 0);
    EXPECT_EQ(vari.codiceNormativa, prima.codiceNormativa);
}

TEST(TDlgDatiNorma, UnCodiceFuoriElencoNonSelezionaNullaEResta)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    vari.codiceNormativa = normativa::eurocodici;
    TDlgDatiNorma d(nullptr, vari);
    // The job's code matches no button, so none is ticked. OK must then take -1 as "keep the
    // stored code" while it still saves the other fields, here the sliding factor.
    EXPECT_EQ(d.RadioGroupNormeTecniche->itemIndex(), -1);
    campo(d, "EditCoefSicSlitt")->setText("1.40");
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(vari.codiceNormativa, normativa::eurocodici);
    EXPECT_EQ(vari.coefSicSlitt, 1.4);
    EXPECT_EQ(p.modifiche, 1);
}

TEST(TDlgDatiNorma, Ntc2018ConApproccio1ChiedeConferma)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    RegistratoreUtente ui;
    TDlgDatiNorma d(nullptr, vari);
    // A new record starts on NTC 2018, the fourth button. The test stops here if that changes,
    // since the question below depends on it.
    ASSERT_EQ(d.RadioGroupNormeTecniche->itemIndex(), 3);
    d.ComboTipoApproccio->setCurrentIndex(0);
    ui.risposte = {IDNO};
    EXPECT_FALSE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(20056));
    // Answering No keeps the dialog open and writes nothing: the record still has Approach 2
    // although the combo shows the first one.
    EXPECT_EQ(vari.approccioGeotecnico, ApproccioGeotecnico::approccio2);
    // NTC 2008 allows Approach 1: no question.
    d.RadioGroupNormeTecniche->setItemIndex(2);
    EXPECT_TRUE(d.chiudiCon(mrOk));
    // Still the single box of the first attempt, so the second OK asked nothing.
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(vari.codiceNormativa, normativa::ntc2008);
    EXPECT_EQ(vari.approccioGeotecnico, ApproccioGeotecnico::approccio1);
}

// A job of a foreign code (made in the other edition) finds its own code ticked after the
// four Italian ones; OK keeps it, and an Italian button switches the job to that code.
TEST(TDlgDatiNorma, UnLavoroEsteroTrovaIlSuoCodiceSpuntato)
{
    ProprietarioDialoghi p;
    DatiVari vari(&p);
    vari.codiceNormativa = normativa::cirsoc201;
    {
        TDlgDatiNorma d(nullptr, vari);
        ASSERT_EQ(d.RadioGroupNormeTecniche->itemIndex(), 4);
        const auto bottoni = d.RadioGroupNormeTecniche->findChildren<QRadioButton*>();
        // Has to stop the test on failure, because the next line reads the fifth button.
        ASSERT_EQ(bottoni.size(), 5);
        EXPECT_EQ(bottoni[4]->text().toStdString(), caricaTesto(20474));
        EXPECT_TRUE(d.chiudiCon(mrOk));
        EXPECT_EQ(vari.codiceNormativa, normativa::cirsoc201);
    }
    // A second dialog built from the record after the first OK, so it starts from the code that OK
    // kept.
    TDlgDatiNorma d(nullptr, vari);
    d.RadioGroupNormeTecniche->setItemIndex(1);
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(vari.codiceNormativa, normativa::nt2005);
}
