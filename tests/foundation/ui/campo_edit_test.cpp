/*
 * Tests of numeric entry fields and of the helpers that give dialogs their captions, hints,
 * buttons, column widths and positions. A CampoEdit is bound to a line edit and, where given, to
 * its labels; binding writes the value and the range hint, and the check and the readings then
 * work from the text in the edit. Tests that expect an error box create a RegistratoreUtente
 * before the check that raises it. The last test changes process-wide settings and clears them at
 * its end.
 */
#include "common/fixtures.h"
#include "foundation/globali.h"
#include "foundation/posizione_finestre.h"
#include "foundation/schermo.h"
#include "foundation/ui/campo_edit.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/gruppo_radio.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "platform/interfaccia_utente.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {
// c is declared last, so it is destroyed first, while the widgets it was bound to still exist.
struct Campo {
    QLineEdit edit;
    QLabel etichetta{"&Spessore"};
    QLabel unita{" (cm)"};
    CampoEdit c;
};
}

TEST(CampoEdit, BindingShowsValueAndRange)
{
    Campo f;
    f.c.collega(&f.edit, &f.etichetta, 12, 0, 50, 6, 0);
    EXPECT_EQ(f.edit.text(), "12");
    EXPECT_EQ(suggerimento(&f.edit), " (0 ÷ 50)");
    EXPECT_EQ(f.edit.maxLength(), 6);
    EXPECT_EQ(f.etichetta.buddy(), &f.edit);
    EXPECT_TRUE(f.edit.toolTip().isEmpty());
    f.c.decimali = 2;
    // The text follows the decimals set after the binding: 7.5 with 2 decimals gives "7.50".
    // Showing a value leaves the stored 12 alone.
    f.c.mostraValore(7.5);
    EXPECT_EQ(f.edit.text(), "7.50");
    EXPECT_EQ(f.c.valore, 12);
}

TEST(CampoEdit, CheckShowsOneBoxNamingFieldAndUnit)
{
    RegistratoreUtente ui;
    Campo f;
    // The box names the field by its caption without the '&', followed by the unit label, whose
    // leading blank keeps the two apart: "Spessore" + " (cm)".
    f.c.collegaConUnita(&f.edit, &f.etichetta, &f.unita, 0, 0, 50, 8, 0);
    // "1e1" is 10 and "7,5" is 7.5, both within 0 and 50. The third column is compared only for
    // refused texts.
    struct { const char* testo; bool ok; const char* seconda; } casi[] = {
        {"0", true, ""}, {"50", true, ""}, {"1e1", true, ""},
        {"", false, "il campo è vuoto: inserire un numero nell'intervallo (0 ÷ 50)."},   // never read as 0
        {"7,5", true, ""},
        {"7;5", false, "possono essere inseriti solo i seguenti caratteri:  1234567890.,Ee-+ (la virgola vale come punto decimale)"},
        {"50.5", false, "il valore deve essere compreso nell'intervallo (0 ÷ 50)."},
    };
    for (auto c : casi) {
        // The record is emptied for each row, so the count below is of this row's box alone.
        ui.pulisci();
        f.edit.setText(c.testo);
        EXPECT_EQ(f.c.controlla(), c.ok) << c.testo;
        EXPECT_EQ(ui.contaBox(), c.ok ? 0 : 1) << c.testo;
        if (!c.ok) {
            EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Errore);
            EXPECT_EQ(ui.ultimo()->testo, std::string("Nella casella \"Spessore (cm)\",\n") + c.seconda);
        }
    }
}

TEST(CampoEdit, CaptionWithPercentIsShownAsItIs)
{
    RegistratoreUtente ui;
    QLineEdit edit;
    QLabel etichetta("Prezzo %s/m³ (%d%%)");
    CampoEdit c;
    c.collega(&edit, &etichetta, 0, 0, 10, 8, 2);
    edit.setText("x");
    EXPECT_FALSE(c.controlla());
    // The length is in bytes: '³' takes two in UTF-8, so the 36 characters up to the comma make
    // 37.
    EXPECT_EQ(ui.ultimo()->testo.substr(0, 37), "Nella casella \"Prezzo %s/m³ (%d%%)\",");
}

TEST(CampoEdit, ReadingValues)
{
    Campo f;
    f.c.collega(&f.edit, nullptr, 0, -10, 10, 8, 1);
    // Integers are cut towards zero, so -2.9 gives -2 and not -3. An empty text reads as 0 here,
    // though the check refuses it; blanks around the number are ignored.
    struct { const char* testo; double d; int i; } casi[] = {
        {"2.9", 2.9, 2}, {"-2.9", -2.9, -2}, {"1e3", 1000, 1000}, {"", 0, 0},
        {"2,9", 2.9, 2}, {" -0,5 ", -0.5, 0},
    };
    for (auto c : casi) {
        f.edit.setText(c.testo);
        EXPECT_DOUBLE_EQ(f.c.leggiDouble(), c.d) << c.testo;
        EXPECT_EQ(f.c.leggiIntero(), c.i) << c.testo;
        EXPECT_EQ(leggiEditIntero(&f.edit), c.i) << c.testo;
        EXPECT_DOUBLE_EQ(leggiEditDouble(&f.edit), c.d) << c.testo;
    }
}

TEST(Controlli, PlainSetters)
{
    QLineEdit edit;
    // The number is rounded to 3 decimals as it is written, and reading it back gives the rounded
    // 3.142, not 3.14159. The range in the hint has the same decimals.
    impostaEditNumero(&edit, 3.14159, 0, 5, 7, 3);
    EXPECT_EQ(edit.text(), "3.142");
    EXPECT_EQ(suggerimento(&edit), " (0.000 ÷ 5.000)");
    EXPECT_DOUBLE_EQ(leggiEditDouble(&edit), 3.142);
    EXPECT_EQ(edit.maxLength(), 7);
    impostaEditTesto(&edit, "Plinto", 0);  // 0: no limit
    EXPECT_EQ(edit.text(), "Plinto");
    EXPECT_EQ(edit.maxLength(), 32767);
    EXPECT_EQ(suggerimento(&edit), " (0.000 ÷ 5.000)");  // an empty hint leaves it

    GruppoRadio gruppo("&Estremi linee quote", {"T&ratto", "&Freccia"});
    impostaRadioGroupHint(&gruppo, "Estremi", 1);
    EXPECT_EQ(gruppo.itemIndex(), 1);
    EXPECT_EQ(suggerimento(&gruppo), "Estremi");
    impostaRadioGroup(&gruppo, 0);
    EXPECT_EQ(gruppo.itemIndex(), 0);
    // -1 stands for no choice and must be kept as it is, not brought back to the first item.
    gruppo.setItemIndex(-1);
    EXPECT_EQ(gruppo.itemIndex(), -1);
}

TEST(Controlli, ButtonAndBarCaptions)
{
    QPushButton ok, annulla;
    // A dialog without one of the standard buttons passes null in its place.
    impostaPulsantiStandard(&ok, &annulla, nullptr);
    EXPECT_EQ(ok.text(), "OK");
    EXPECT_EQ(annulla.text(), "&Annulla");
    EXPECT_EQ(annulla.toolTip(), "Esci dalla finestra senza accettare i dati inseriti (anche premendo Esc)");
    QPushButton indietro, avanti, aiuto;
    impostaPulsantiSequenza(&indietro, &avanti, nullptr, &aiuto);
    EXPECT_EQ(indietro.text(), "< Indietro");
    EXPECT_EQ(avanti.text(), "Ok e avanti >");
    EXPECT_EQ(aiuto.text(), "&?");
    EXPECT_EQ(aiuto.toolTip(), "Visualizza la guida per questa finestra (anche premendo F1)");

    QAction voce, altra;
    impostaVoceBarra2(10241, &voce, &altra, 433, true);
    EXPECT_EQ(altra.text(), "OK");
    EXPECT_EQ(altra.statusTip(), voce.toolTip());
    EXPECT_EQ(voce.data().toInt(), 433);
    impostaVoceBarra(10241, &voce, 433, false);
    EXPECT_FALSE(voce.isVisible());
    EXPECT_FALSE(voce.isEnabled());
}

TEST(Controlli, ColumnWidthFitsTheWidestText)
{
    QTableWidget griglia(0, 2);
    // With no rows to measure, what is left is the fixed margin of 12 pixels.
    adattaLarghezzaColonna(&griglia, 1, 0);
    EXPECT_EQ(griglia.columnWidth(1), 12);
    griglia.setRowCount(3);
    griglia.setItem(0, 1, new QTableWidgetItem("a"));
    griglia.setItem(1, 1, new QTableWidgetItem("ab"));
    griglia.setItem(2, 1, new QTableWidgetItem("abcd"));
    adattaLarghezzaColonna(&griglia, 1, 1);
    EXPECT_EQ(griglia.columnWidth(1), QFontMetrics(griglia.font()).horizontalAdvance("abcd") + 12);
    // The heading rows count too, as they show: its whole text, or a formatted heading's
    // widest line.
    griglia.setItem(0, 1, new QTableWidgetItem("un'intestazione molto lunga"));
    adattaLarghezzaColonna(&griglia, 1, 1);
    EXPECT_EQ(griglia.columnWidth(1),
              QFontMetrics(griglia.font()).horizontalAdvance("un'intestazione molto lunga") + 12);
    auto* etichetta = new QLabel("<b>Descrizione</b><br>(cm)");
    griglia.setCellWidget(0, 1, etichetta);
    // Row 0 still holds its long text, but the label set over the cell is what shows, so its width
    // is the one that counts.
    griglia.setItem(1, 1, nullptr);
    adattaLarghezzaColonna(&griglia, 1, 1);
    EXPECT_EQ(griglia.columnWidth(1), etichetta->sizeHint().width() + 12);
}

TEST(Controlli, DataDialogIsPlacedAndSaved)
{
    CartellaTemporanea casa;
    // Saved positions go under the temporary folder, so the run neither reads nor alters the
    // user's own settings.
    setenv("XDG_CONFIG_HOME", casa.percorso().c_str(), 1);
    // A fixed screen size makes the placement independent of the machine that runs the test.
    impostaFornitoreSchermo([] { return DimensioniSchermo{1920, 1080}; });
    QWidget dialogo;
    dialogo.resize(500, 300);
    QPushButton ok;
    posizionaDialogo(&dialogo, &ok, nullptr, nullptr);  // placed at its show
    EXPECT_EQ(ok.text(), "OK");
    dialogo.move(300, 200);
    salvaPosizioneDialogo(&dialogo);
    int top = 0, left = 0;
    // The results come as top, then left, the reverse of move(x, y): move(300, 200) gives top 200
    // and left 300.
    posizioneDialogo(500, 300, top, left);
    EXPECT_EQ(top, 200);
    EXPECT_EQ(left, 300);
    // The screen provider and the environment outlive this test, so both are cleared for the tests
    // that follow.
    impostaFornitoreSchermo(nullptr);
    unsetenv("XDG_CONFIG_HOME");
}
