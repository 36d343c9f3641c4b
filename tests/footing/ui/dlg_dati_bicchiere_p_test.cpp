#include "common/fixtures.h"
#include "data/ui/proprietario_dialoghi.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/ui/dlg_dati_bicchiere_p.h"
#include "platform/interfaccia_utente.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {
using B = TDlgDatiBicchiereP;

// An owner whose column is a 30 x 40 section (30 along x) at 90 degrees, which leaves
// it unturned: the A sides follow its y extent of 40, the B sides its x extent of 30.
struct Lavoro : ProprietarioDialoghi {
    BicchiereElemQuze bic{this, &disegnoAbilitato};
    Lavoro() { bicchiere = &bic; }
    void adattaBicchiere() override
    {
        ProprietarioDialoghi::adattaBicchiere();
        if (bic.adattaPilastro)
            bic.adattaAlPilastro({-15, 15, 15, -15, -15}, {-20, -20, 20, 20, -20}, 90.0);
    }
};

B& dialogo(FormModale& f) { return dynamic_cast<B&>(f); }

void digita(QLineEdit* e, const char* testo)
{
    e->setText(testo);
    emit e->textEdited(testo);
}

// Runs the dialog with the pilot; the pilot must have run.
int apri(Lavoro& l, std::function<void(B&)> pilota)
{
    bool aperto = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        aperto = true;
        pilota(dialogo(f));
    });
    const int esito = inputDatiBicchiere(l.bic);
    EXPECT_TRUE(aperto) << "the socket dialog never opened";
    return esito;
}
}

TEST(TDlgDatiBicchiereP, OuterSideMustExceedInnerByFiveCentimetres)
{
    Lavoro l;
    RegistratoreUtente ui;
    apri(l, [&](B& d) {
        EXPECT_EQ(d.windowTitle().toStdString(), "Dati bicchiere");
        EXPECT_EQ(d.Edit[B::Aei]->text().toStdString(), "80.0");
        d.CheckBoxBicPresent->setChecked(true);
        digita(d.Edit[B::Aii], "75.1");   // Aei = 80 is 4.9 above it
        EXPECT_FALSE(d.chiudiCon(mrOk));
        ASSERT_NE(ui.ultimo(), nullptr);
        EXPECT_EQ(ui.ultimo()->testo, "Aei non può essere minore di Aii+5 cm");
        digita(d.Edit[B::Aii], "75");
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    EXPECT_EQ(l.bic.Aii, 75);
    EXPECT_EQ(l.bic.presente, 1);
    EXPECT_EQ(l.modifiche, 1);
}

TEST(TDlgDatiBicchiereP, TypedZeroWaitsAndIsCheckedOnClose)
{
    Lavoro l;
    RegistratoreUtente ui;
    apri(l, [&](B& d) {
        d.CheckBoxBicPresent->setChecked(true);
        const int prima = l.ridisegni;
        digita(d.Edit[B::Bes], "0");
        EXPECT_EQ(l.bic.Bes, 60);   // the record waits for a real value
        EXPECT_EQ(l.ridisegni, prima);
        // The close check looks at the values being stored, not at the record.
        EXPECT_FALSE(d.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo, "Bes non può essere minore di Bis+5 cm");
        digita(d.Edit[B::Bes], "65");
        EXPECT_EQ(l.bic.Bes, 65);
        EXPECT_EQ(l.ridisegni, prima + 1);
        // No embedded length: the pocket is no deeper than the space under the column.
        digita(d.Edit[B::SpazioSotto], "50");
        EXPECT_FALSE(d.chiudiCon(mrOk));
        EXPECT_EQ(ui.ultimo()->testo, "Hi non può essere inferiore allo spazio sotto il pilastro");
        digita(d.Edit[B::He], "29");
        EXPECT_FALSE(d.chiudiCon(mrOk));   // below the 50 cm of CNR 10025/84
        d.chiudiCon(mrCancel);
    });
    EXPECT_EQ(l.bic.Bes, 60);
    EXPECT_EQ(l.bic.SpazioSotto, 0);
    EXPECT_EQ(l.bic.presente, 0);
    EXPECT_EQ(l.modifiche, 0);
}

TEST(TDlgDatiBicchiereP, WithoutSocketNothingIsChecked)
{
    Lavoro l;
    RegistratoreUtente ui;
    apri(l, [&](B& d) {
        digita(d.Edit[B::Aei], "10");
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(l.bic.Aei, 10);
}

TEST(TDlgDatiBicchiereP, FittingToTheColumnFillsAndLocksThePlanSides)
{
    Lavoro l;
    int abilitatoDurante = -1;
    apri(l, [&](B& d) {
        abilitatoDurante = l.disegnoAbilitato;
        d.CheckBoxAdPilas->click();
        // Gaps 3 below and 5 on top, walls 10: A from the 40 extent, B from the 30 one.
        EXPECT_EQ(d.Edit[B::Aii]->text().toStdString(), "46.0");
        EXPECT_EQ(d.Edit[B::Bii]->text().toStdString(), "36.0");
        EXPECT_EQ(d.Edit[B::Aes]->text().toStdString(), "70.0");
        EXPECT_FALSE(d.Edit[B::Aei]->isEnabled());
        EXPECT_FALSE(d.Label[B::Bis]->isEnabled());
        EXPECT_TRUE(d.Edit[B::He]->isEnabled());
        // A new wall thickness refits all eight sides at once.
        digita(d.Edit[B::SpessInf], "12");
        EXPECT_EQ(l.bic.Aei, 70);
        EXPECT_EQ(l.bic.Bei, 60);
        EXPECT_EQ(d.Edit[B::Bei]->text().toStdString(), "60.0");
        d.CheckBoxAdPilas->click();
        EXPECT_TRUE(d.Edit[B::Aei]->isEnabled());
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    EXPECT_EQ(abilitatoDurante, 0);
    EXPECT_EQ(l.disegnoAbilitato, 1);
    EXPECT_EQ(l.bic.Aii, 46);
    EXPECT_EQ(l.bic.SpessInf, 12);
    EXPECT_EQ(l.bic.adattaPilastro, 0);
    EXPECT_GE(l.adattamenti, 2);
}

TEST(TDlgDatiBicchiereP, ReturnStoresAndEscapeRestores)
{
    Lavoro l;
    gancioTest::azzera();
    const auto tasto = [](QWidget& w, int k) {
        QKeyEvent premuto(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(&w, &premuto);
    };
    EXPECT_EQ(apri(l, [&](B& d) {
                  d.show();
                  d.ComboBoxTipo->setCurrentIndex(1);
                  digita(d.Edit[B::He], "70");
                  tasto(d, Qt::Key_Escape);
              }),
              mrCancel);
    EXPECT_EQ(l.bic.He, 50);
    EXPECT_EQ(l.bic.superfici, 0);
    EXPECT_EQ(apri(l, [&](B& d) {
                  d.show();
                  d.ComboBoxTipo->setCurrentIndex(1);
                  digita(d.Edit[B::He], "70");
                  tasto(d, Qt::Key_Return);
              }),
              mrOk);
    EXPECT_EQ(l.bic.He, 70);
    EXPECT_EQ(l.bic.superfici, 1);
    EXPECT_EQ(gancioTest::mostrate("TDlgDatiBicchiereP"), 2);
}

TEST(TDlgDatiBicchiereP, SaveAsDefaultIsWhatNewJobsRead)
{
    Lavoro l;
    apri(l, [&](B& d) {
        digita(d.Edit[B::Hi], "65");
        d.ButtonSalvaDef->click();
        d.chiudiCon(mrCancel);
    });
    EXPECT_EQ(l.bic.Hi, 50);
    EXPECT_FALSE(esisteFile(l.dirLibreria + "dati.bcp"));
    BicchiereElemQuze nuovo(&l, nullptr);
    EXPECT_EQ(nuovo.Hi, 65);
}

// A socket 1000 cm high, the largest the dialog takes, shows as "1000.0" in its field of
// five characters, and OK keeps it: the field's length once cut the shown value to
// "1000." (an older job's 5000 to "5000.").
TEST(TDlgDatiBicchiereP, AValueLongerThanTheFieldShowsWhole)
{
    Lavoro l;
    l.bic.He = l.bic.Hi = 1000;
    l.bic.presente = 1;
    RegistratoreUtente ui;
    apri(l, [&](B& d) {
        EXPECT_EQ(d.Edit[B::He]->text().toStdString(), "1000.0");
        EXPECT_EQ(d.Edit[B::Hi]->text().toStdString(), "1000.0");
        EXPECT_TRUE(d.chiudiCon(mrOk));
    });
    EXPECT_EQ(l.bic.He, 1000);
    EXPECT_EQ(l.modifiche, 0);
}
