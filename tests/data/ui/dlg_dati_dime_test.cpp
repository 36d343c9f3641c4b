#include "data/bicchiere_elem_quze.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/ui/dlg_dati_dime.h"
#include "data/ui/proprietario_dialoghi.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
struct Lavoro {
    ProprietarioDialoghi p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto};
};

TDlgDatiDime& dialogo(FormModale& f) { return dynamic_cast<TDlgDatiDime&>(f); }

void digita(QLineEdit* e, const char* testo)
{
    e->setText(testo);
    emit e->textEdited(testo);
}
}

TEST(TDlgDatiDime, TypingRedrawsAndCancelRestores)
{
    Lavoro l;
    int abilitatoDurante = -1;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        abilitatoDurante = l.p.disegnoAbilitato;
        EXPECT_EQ(d.windowTitle().toStdString(), "Dimensioni");
        EXPECT_EQ(d.Edit[0]->text().toStdString(), "70.0");
        // As, Ad, Bs, Bg run from the column's axis: the dialog says so beside the fields.
        ASSERT_TRUE(d.LabelAsse->isVisibleTo(&d));
        EXPECT_EQ(d.LabelAsse->text().toStdString().rfind("As, Ad, Bs, Bg: distanze dall'asse del pilastro", 0), 0u);
        int prima = l.p.ridisegni;
        digita(d.Edit[0], "95");
        EXPECT_EQ(l.dime.As, 95);
        EXPECT_EQ(l.p.ridisegni, prima + 1);
        digita(d.Edit[8], "");   // an emptied field leaves the sketch alone
        EXPECT_EQ(l.dime.Htot, 40);
        EXPECT_EQ(l.p.ridisegni, prima + 1);
        f.chiudiCon(mrCancel);
    });
    inputDatiDime(l.dime, 0);
    EXPECT_EQ(abilitatoDurante, 0);
    EXPECT_EQ(l.p.disegnoAbilitato, 1);
    EXPECT_EQ(l.dime.As, 70);
    EXPECT_EQ(l.p.modifiche, 0);
}

TEST(TDlgDatiDime, OkMarksOnlyARealChange)
{
    Lavoro l;
    for (const char* testo : {"40.0", "40.1"}) {
        gancioTest::pilotaProssima([&](FormModale& f) {
            digita(dialogo(f).Edit[8], testo);
            EXPECT_TRUE(f.chiudiCon(mrOk));
        });
        inputDatiDime(l.dime, 1);
    }
    EXPECT_DOUBLE_EQ(l.dime.Htot, 40.1);
    EXPECT_EQ(l.p.modifiche, 1);
}

TEST(TDlgDatiDime, GreyedFieldOutOfRangeStillBlocksOk)
{
    Lavoro l;
    l.dime.Hmin = 1200;   // a parallelepiped keeps it, unused
    RegistratoreUtente ui;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        EXPECT_EQ(d.windowTitle().toStdString(), "Dimensioni calcolate");
        EXPECT_FALSE(d.Edit[9]->isEnabled());
        EXPECT_FALSE(d.Label[4]->isEnabled());
        EXPECT_TRUE(d.Edit[8]->isEnabled());
        EXPECT_FALSE(f.chiudiCon(mrOk));
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo,
                  "Nella casella \"Hmin\",\n"
                  "il valore deve essere compreso nell'intervallo (0.0 ÷ 1000.0).");
        digita(d.Edit[9], "1;5");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        EXPECT_NE(ui.ultimo()->testo.find("1234567890.,Ee-+"), std::string::npos);
        f.chiudiCon(mrCancel);
    });
    inputDatiDime(l.dime, 1);
    EXPECT_EQ(l.dime.Hmin, 1200);
    EXPECT_EQ(l.p.modifiche, 0);
}

TEST(TDlgDatiDime, SaveAsDefaultWritesTypedValuesWithoutMarking)
{
    Lavoro l;
    gancioTest::pilotaProssima([&](FormModale& f) {
        auto& d = dialogo(f);
        d.Edit[10]->setText("2000");   // out of range: stored as typed
        d.ButtonSalvaDef->click();
        f.chiudiCon(mrCancel);
    });
    inputDatiDime(l.dime, 0);
    EXPECT_EQ(l.p.modifiche, 0);
    EXPECT_EQ(l.dime.sp, 15);
    DatiDime letti(&l.p, &l.forma, nullptr, nullptr);
    EXPECT_EQ(letti.sp, 2000);
}

// OK does not close on a column, or a socket, whose outline leaves the base: the box names
// the fields with the least value each takes and the job is not marked; a column flush with
// the edge closes. The record's column is sized as the
// 30 x 30 it falls back on (15 cm each way); the socket's walls, Aei = Aes = 80 cm along x,
// 40 cm each way.
TEST(TDlgDatiDime, OkRefusesAnOutlineOffTheBase)
{
    Lavoro l;
    BicchiereElemQuze bicchiere{&l.p, &l.p.disegnoAbilitato};
    bicchiere.Aei = bicchiere.Aes = 80;
    bicchiere.Bei = bicchiere.Bes = 70;
    l.p.bicchiere = &bicchiere;
    RegistratoreUtente ui;
    struct Caso { bool bicchiere; const char* rifiutato; const char* accettato; const char* riga; } casi[] = {
        {false, "14.9", "15", "\nAs (cm) vale 14.9: deve valere almeno 15.0."},
        {true, "39.9", "40", "\nAs (cm) vale 39.9: deve valere almeno 40.0."},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.bicchiere);
        bicchiere.presente = c.bicchiere;
        ui.pulisci();
        bool aperto = false;
        gancioTest::pilotaProssima([&](FormModale& f) {
            aperto = true;
            auto& d = dialogo(f);
            digita(d.Edit[0], c.rifiutato);
            EXPECT_FALSE(f.chiudiCon(mrOk));
            ASSERT_EQ(ui.contaBox(), 1);
            const std::string larghezze = c.bicchiere ? "80.0" : "30.0";
            EXPECT_EQ(ui.ultimo()->testo,
                      caricaTesto(21870, caricaTesto(c.bicchiere ? 21872 : 21871), larghezze,
                                  std::string(c.bicchiere ? "70.0" : "30.0"), std::string(c.riga)) +
                          "\n" + caricaTesto(21875));
            EXPECT_EQ(l.p.modifiche, c.bicchiere ? 1 : 0);
            digita(d.Edit[0], c.accettato);
            EXPECT_TRUE(f.chiudiCon(mrOk));
        });
        inputDatiDime(l.dime, 0);
        EXPECT_TRUE(aperto);
        EXPECT_EQ(l.dime.As, std::stod(c.accettato));
    }
    EXPECT_EQ(l.p.modifiche, 2);
    l.p.bicchiere = nullptr;
}

// A truncated pyramid's top face is held to the column as the base is: as 14.9 cm from the
// centre of the 30 x 30 column is refused with the top face's text, 15 cm (flush) closes.
TEST(TDlgDatiDime, OkRefusesAColumnOffTheTopFace)
{
    Lavoro l;
    l.forma.tipoForma = FormaPlinto::troncoPiramide;
    RegistratoreUtente ui;
    bool aperto = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        aperto = true;
        auto& d = dialogo(f);
        digita(d.Edit[4], "14.9");
        EXPECT_FALSE(f.chiudiCon(mrOk));
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo,
                  caricaTesto(21882, caricaTesto(21871), std::string("30.0"), std::string("30.0"),
                              std::string("\nas (cm) vale 14.9: deve valere almeno 15.0.")) +
                      "\n" + caricaTesto(21875));
        digita(d.Edit[4], "15");
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    inputDatiDime(l.dime, 0);
    EXPECT_TRUE(aperto);
    EXPECT_EQ(l.dime.as, 15);
}
