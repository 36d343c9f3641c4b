// The soil-stress dialog: the list of combinations, the corner pressures, the legend of
// the colour classes and the buttons that walk the list round.
#include "output/ui/dlg_out_tens.h"

#include "common/fixtures.h"
#include "materials/unita.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class WriterConta : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    int ridisegni = 0;
    void ridisegnaForm() override { ++ridisegni; }
};

struct DialogoTensioni : ::testing::Test {
    ProprietarioProva p;
    WriterConta writer{&p};
    std::vector<CombinazioneTensioni> lista{{{1.0, 1.4, 2.4, -0.3}, "Più gravosa"},
                                            {{0.5, 0.5, 0.5, 0.5}, "SLU 1"},
                                            {{0.8, 0.9, 1.0, 1.1}, "SLU 2"}};
    void SetUp() override
    {
        sistemaUnita = SistemaUnita::tecnico;
        impostaEtichetteUnita();
    }
};

TEST_F(DialogoTensioni, ShowsTheCornersAndTheClassBounds)
{
    writer.impostaScala(lista);
    // Scale from max(min, 0) = 0 to 2.4 in 7 classes: 0.342857... each.
    EXPECT_DOUBLE_EQ(writer.passoScala, 2.4 / 7);
    TDlgOutTens d(nullptr, lista, writer);
    EXPECT_EQ(d.ComboBoxCombi->count(), 3);
    EXPECT_EQ(d.LabelVertici[0]->text().toStdString(), "1)   1.0000  (Kg/cm²)");
    EXPECT_EQ(d.LabelVertici[3]->text().toStdString(), "4)  -0.3000");  // a corner in tension as it is
    EXPECT_EQ(d.Label[0]->text().toStdString(), "0.0000  (Kg/cm²)");
    EXPECT_EQ(d.Label[1]->text().toStdString(), "0.3429");
    EXPECT_EQ(d.Label[7]->text().toStdString(), "2.4000");
    EXPECT_FALSE(d.Shape[0]->isHidden());
    EXPECT_EQ(writer.pressioniSchizzo[2], 2.4);
    EXPECT_GE(writer.ridisegni, 1);
}

// Each entry of the list has the colour scale of its own pressures: 0.8-1.1 for "SLU 2",
// not the 0-2.4 of the whole list.
TEST_F(DialogoTensioni, OgniVoceHaLaScalaDelleSuePressioni)
{
    writer.impostaScala(lista);
    TDlgOutTens d(nullptr, lista, writer);
    d.ComboBoxCombi->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(writer.soglieScala[0], 0.8);
    EXPECT_DOUBLE_EQ(writer.pressioneMax, 1.1);
    EXPECT_NEAR(writer.passoScala, 0.3 / 7, 1e-15);
    EXPECT_EQ(d.Label[0]->text().toStdString(), "0.8000  (Kg/cm²)");
    EXPECT_EQ(d.Label[7]->text().toStdString(), "1.1000");
    d.ComboBoxCombi->setCurrentIndex(1);   // equal pressures: no classes to tell apart
    EXPECT_TRUE(d.Label[7]->isHidden());
    d.ComboBoxCombi->setCurrentIndex(0);
    EXPECT_FALSE(d.Label[7]->isHidden());
    EXPECT_EQ(d.Label[7]->text().toStdString(), "2.4000");
}

// A combination that lifts the footing presses no soil: the dialog says so, with no corner
// pressure and no legend, and the plan is drawn without bands; the next entry shows its own.
TEST_F(DialogoTensioni, UnaCombinazioneCheSollevaIlPlintoLoDice)
{
    lista.push_back({{0, 0, 0, 0}, "SLU 3", true});
    writer.impostaScala(lista);
    TDlgOutTens d(nullptr, lista, writer);
    d.show();
    d.ComboBoxCombi->setCurrentIndex(2);
    EXPECT_FALSE(writer.schizzoSollevato);
    d.ComboBoxCombi->setCurrentIndex(3);
    EXPECT_TRUE(writer.schizzoSollevato);
    EXPECT_EQ(d.LabelNR->text().toStdString(), "La combinazione solleva il plinto: il terreno non è premuto.");
    EXPECT_FALSE(d.LabelNR->isHidden());
    EXPECT_TRUE(d.Label11->isHidden());
    for (QLabel* l : d.LabelVertici)
        EXPECT_TRUE(l->isHidden());
    for (QLabel* l : d.Label)
        EXPECT_TRUE(l->isHidden());
    EXPECT_EQ(writer.passoScala, 0);
    d.SpeedButtonCombiDes->click();  // round to the governing one
    EXPECT_FALSE(writer.schizzoSollevato);
    EXPECT_FALSE(d.LabelVertici[0]->isHidden());
    EXPECT_FALSE(d.Label11->isHidden());
    EXPECT_EQ(d.LabelNR->text().toStdString(), "(Se <0 non reagisce)");
    EXPECT_FALSE(d.Label[7]->isHidden());
}

TEST_F(DialogoTensioni, ArrowsWalkTheListRound)
{
    writer.impostaScala(lista);
    TDlgOutTens d(nullptr, lista, writer);
    d.SpeedButtonCombiSin->click();
    EXPECT_EQ(d.ComboBoxCombi->currentIndex(), 2);
    EXPECT_EQ(writer.pressioniSchizzo[3], 1.1);
    d.SpeedButtonCombiDes->click();
    EXPECT_EQ(d.ComboBoxCombi->currentIndex(), 0);
}

TEST_F(DialogoTensioni, EqualPressuresHideTheLegend)
{
    std::vector<CombinazioneTensioni> uguali{{{0.5, 0.5, 0.5, 0.5}, "Più gravosa"}};
    writer.impostaScala(uguali);
    TDlgOutTens d(nullptr, uguali, writer);
    EXPECT_EQ(writer.passoScala, 0);
    EXPECT_TRUE(d.Shape[0]->isHidden());
    EXPECT_TRUE(d.Label[7]->isHidden());
}

}  // namespace

namespace {

// The dialog opens beside the window whose plan it colours, whole title and all; where
// the screen has no room beside it, at the window's right edge.
TEST_F(DialogoTensioni, OpensBesideThePlanWithItsWholeTitle)
{
    writer.impostaScala(lista);
    QWidget finestra;
    const QRect area = finestra.screen()->availableGeometry();
    finestra.setGeometry(area.x(), area.y(), area.width() / 2, area.height() / 2);
    finestra.show();
    TDlgOutTens d(&finestra, lista, writer);
    d.show();
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    EXPECT_GT(d.width(), QFontMetrics(grassetto).horizontalAdvance(d.windowTitle()) + 120);
    EXPECT_FALSE(d.frameGeometry().intersects(finestra.frameGeometry()))
        << d.frameGeometry().x() << " " << finestra.frameGeometry().right();
    d.hide();
    // A window that fills the screen leaves only its right edge.
    finestra.setGeometry(area);
    d.show();
    EXPECT_EQ(d.frameGeometry().right(), finestra.frameGeometry().right());
}

}  // namespace
