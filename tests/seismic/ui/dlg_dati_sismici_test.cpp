#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/ui/dialoghi_sismici_qt.h"
#include "seismic/ui/dlg_dati_sismici.h"
#include "seismic/ui/dlg_parametri_spettri.h"
#include "seismic/ui/dlg_pericolosita_sito.h"
#include "seismic/ui/lavoro_sismico.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>

namespace {
void lAquila(FormModale& f)
{
    auto& d = dynamic_cast<TDlgTipoDatiSismici_NTC08&>(f);
    d.EditLong->setText("13.3995");
    d.EditLat->setText("42.3498");
    d.ButtonCalcola->click();
    EXPECT_TRUE(f.chiudiCon(mrOk));
}
void accetta(FormModale& f) { EXPECT_TRUE(f.chiudiCon(mrOk)); }

// Keeps the first modified flag as the main form does, and each value put back.
struct LavoroConPrimoFlag : LavoroSismico {
    int primo = 0;
    std::vector<int> ripristini;
    void segnaModificato() override
    {
        LavoroSismico::segnaModificato();
        primo = 1;
    }
    int primoModificato() const override { return primo; }
    void impostaPrimoModificato(int valore) override
    {
        ripristini.push_back(valore);
        primo = valore;
    }
};
}

TEST(DlgDatiSismici, OkSenzaModificheELeggiCampi)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    installaDialoghiSismici();
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& d = dynamic_cast<TDlgDatiSismici&>(f);
        EXPECT_EQ(d.EditZc->text(), "1.000000");
        EXPECT_EQ(d.EditCoeffGammaBicch->text(), "1.20");
        EXPECT_TRUE(d.CheckBoxInZonaSismica->isChecked());
        f.chiudiCon(mrOk);
    });
    lavoro.sismici.inputDati();
    EXPECT_EQ(lavoro.modifiche, 0);

    gancioTest::pilotaProssima([&ui](FormModale& f) {
        auto& d = dynamic_cast<TDlgDatiSismici&>(f);
        d.CheckBoxInZonaSismica->setChecked(false);
        d.EditKh[2]->setText("0.12");
        d.EditCoeffGammaBicch->setText("2.5");
        EXPECT_FALSE(f.chiudiCon(mrOk)); // overstrength 1.0 - 2.0
        d.EditCoeffGammaBicch->setText("1.5");
        d.EditBeta[0]->setText("0;2"); // not a number
        EXPECT_FALSE(f.chiudiCon(mrOk));
        // The row caption the four limit states share is named with the state's heading.
        EXPECT_EQ(ui.ultimo()->testo.substr(0, ui.ultimo()->testo.find('\n')), "Nella casella \"β SLO\",");
        d.EditBeta[0]->setText("0,25"); // the comma is the decimal point
        EXPECT_TRUE(f.chiudiCon(mrOk));
    });
    lavoro.sismici.inputDati();
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(lavoro.sismici.inZonaSismica, 0);
    EXPECT_EQ(lavoro.sismici.kh[2], 0.12);
    EXPECT_EQ(lavoro.sismici.fattoreSovraresistenza, 1.5);
    EXPECT_EQ(lavoro.sismici.betaS[0], 0.25);
    EXPECT_EQ(lavoro.modifiche, 1);
}

TEST(DlgDatiSismici, CalcoloDallaPericolositaDelSito)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    lavoro.sismici.catSottosuolo = 2;
    lavoro.vari.angAttrTer = 30;
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    gancioTest::pilotaProssima(lAquila);
    gancioTest::pilotaProssima(accetta);
    d.Button1CalcolaClick();
    EXPECT_EQ(ui.contaBox(), 0);
    const DatiSismici2& c = d.copia();
    // SLV: ag 2.607 g/10, soil C: Ss = 1.70 - 0.60 × 2.364 × 0.2607 = 1.330, S = 1.330.
    EXPECT_EQ(c.S[2], 1.33);
    const double g = 0.01 * 980.665f;
    EXPECT_NEAR(c.amax[2], 2.607429 * 1.33 * g * 0.1, 1e-5);
    EXPECT_EQ(c.betaS[2], 0.28);
    EXPECT_NEAR(c.kh[2], 0.28 * 2.607429 * 1.33 / 10, 1e-6);
    EXPECT_NEAR(c.zq, std::pow(1 - c.kh[2] / std::tan(M_PI / 6), 0.35), 1e-12);
    EXPECT_EQ(d.EditKh[2]->text().toStdString(), formatta("%.6f", c.kh[2]));
    EXPECT_EQ(c.c12, (std::array<uint8_t, 3>{1, 1, 1}));
    EXPECT_EQ(c.tipoDatiSismici, 2);
    EXPECT_EQ(c.parametroBicchiere, 2);
    EXPECT_EQ(lavoro.sismici.kh[2], 0.0); // the job's record waits for OK
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_NEAR(lavoro.sismici.kh[2], std::stod(formatta("%.6f", c.kh[2])), 1e-12);
}

TEST(DlgDatiSismici, FattoriZDalTerrenoDiOra)
{
    // Factors stored when the soil still had phi 22° (0.9273 with kh 0.0784) are shown as
    // the calculation takes them, from phi 30°: Zq = Zγ = (1 - 0.0784/tan 30°)^0.35 =
    // 0.950203, Zc = 1 - 0.32 x 0.0784 = 0.974912; a new kh of the SLV, 0.1, gives
    // (1 - 0.1/tan 30°)^0.35 = 0.935598 and Zc = 0.968000. The three are not typed.
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    lavoro.vari.angAttrTer = 30;
    lavoro.sismici.kh[2] = 0.0784;
    lavoro.sismici.zc = lavoro.sismici.zq = lavoro.sismici.zg = 0.9272748;
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    EXPECT_EQ(d.EditZq->text(), "0.950203");
    EXPECT_EQ(d.EditZg->text(), "0.950203");
    EXPECT_EQ(d.EditZc->text(), "0.974912");
    EXPECT_FALSE(d.EditZq->isReadOnly());
    d.EditKh[2]->setText("0.1");
    emit d.EditKh[2]->textEdited("0.1");
    EXPECT_EQ(d.EditZq->text(), "0.935598");
    EXPECT_EQ(d.EditZc->text(), "0.968000");
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_NEAR(lavoro.sismici.zq, 0.935598, 1e-6);
    EXPECT_FALSE(lavoro.sismici.fattoriZDigitati);
    EXPECT_EQ(lavoro.modifiche, 1);
}

// A factor the user types holds: a new kh of the SLV no longer moves it, only the two
// computed ones ((1 - 0.2/tan 30°)^0.35 = 0.861702); OK keeps it as typed and marks it
// alone typed; "Calcola" gives the computed ones back.
TEST(DlgDatiSismici, FattoriZDigitatiRestano)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    lavoro.vari.angAttrTer = 30;
    lavoro.sismici.kh[2] = 0.1;
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    d.EditZc->setText("0.9");
    emit d.EditZc->textEdited("0.9");
    d.EditKh[2]->setText("0.2");
    emit d.EditKh[2]->textEdited("0.2");
    EXPECT_EQ(d.EditZc->text(), "0.9");
    EXPECT_EQ(d.EditZq->text(), "0.861702");
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(lavoro.sismici.fattoriZDigitati, digitatoZc);
    EXPECT_EQ(lavoro.sismici.zc, 0.9);
    EXPECT_NEAR(lavoro.sismici.zq, 0.861702, 1e-6);
    // The typed record opens with its own values, whatever the soil says.
    lavoro.vari.angAttrTer = 20;
    TDlgDatiSismici riaperto(nullptr, lavoro.sismici);
    EXPECT_EQ(riaperto.EditZc->text(), "0.900000");
    calcolaCoefficienti(lavoro.sismici, 30);
    EXPECT_FALSE(lavoro.sismici.fattoriZDigitati);
}

// One factor typed is the user's own, the other two stay computed: a new kh of the SLV
// moves Zc and Zγ, not the typed Zq. "Calcola coefficienti" replaces the typed Zq only when
// the user says so: No keeps it typed, Yes gives the computed one back. Before, the first
// factor typed made all three typed, and "Calcola" replaced it without a word.
TEST(DlgDatiSismici, UnFattoreDigitatoSoloResta)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    lavoro.sismici.catSottosuolo = 2;
    lavoro.vari.angAttrTer = 30;
    lavoro.sismici.kh[2] = 0.05;
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    d.EditZq->setText("0.8");
    emit d.EditZq->textEdited("0.8");
    d.EditKh[2]->setText("0.1");
    emit d.EditKh[2]->textEdited("0.1");
    // Zc = 1 - 0.32 x 0.1; Zγ = (1 - 0.1/tan 30°)^0.35.
    EXPECT_EQ(d.EditZc->text(), "0.968000");
    EXPECT_EQ(d.EditZg->text(), "0.935598");
    EXPECT_EQ(d.EditZq->text(), "0.8");

    const auto calcola = [&](int risposta) {
        ui.pulisci();
        if (risposta)
            ui.risposte = {risposta};
        gancioTest::pilotaProssima(lAquila);
        gancioTest::pilotaProssima(accetta);
        d.Button1CalcolaClick();
        EXPECT_EQ(gancioTest::inattesi(), 0);
    };
    calcola(IDNO);
    const double zq = std::pow(1 - d.copia().kh[2] / std::tan(M_PI / 6), 0.35);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21806, "Zq=0.800000", formatta("Zq=%.6f", zq)));
    EXPECT_EQ(d.EditZq->text(), "0.800000");
    EXPECT_EQ(d.EditZc->text().toStdString(), formatta("%.6f", 1 - 0.32 * d.copia().kh[2]));
    EXPECT_EQ(d.copia().fattoriZDigitati, digitatoZq);
    calcola(IDYES);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(d.EditZq->text().toStdString(), formatta("%.6f", zq));
    EXPECT_EQ(d.copia().fattoriZDigitati, 0);
    // Without a typed factor "Calcola" asks nothing.
    calcola(0);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(lavoro.sismici.fattoriZDigitati, 0);
}

TEST(DlgDatiSismici, IndietroEAnnulla)
{
    LavoroConPrimoFlag lavoro;
    RegistratoreUtente ui;
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    gancioTest::azzera();
    gancioTest::pilotaProssima(lAquila);
    gancioTest::pilotaProssima([](FormModale& f) { EXPECT_TRUE(f.chiudiCon(4)); });
    gancioTest::pilotaProssima(accetta);
    gancioTest::pilotaProssima(accetta);
    d.Button1CalcolaClick();
    EXPECT_EQ(gancioTest::mostrate("TDlgTipoDatiSismici_NTC08"), 2);
    EXPECT_EQ(gancioTest::mostrate("TDlgTipoDatiSismici_NTC08_Quz"), 2);
    EXPECT_GT(d.copia().kh[2], 0.0);
    // The site dialog marked the job; going back put the flag as it was before each pass.
    EXPECT_EQ(lavoro.ripristini, (std::vector<int>{0, 0}));
    EXPECT_GT(lavoro.modifiche, 0);

    // The built-in record: cancelling the site dialog stops the calculation.
    LavoroSismico nuovo;
    TDlgDatiSismici n(nullptr, nuovo.sismici);
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrCancel); });
    n.Button1CalcolaClick();
    EXPECT_EQ(gancioTest::mostrate("TDlgTipoDatiSismici_NTC08_Quz"), 2);
    EXPECT_EQ(n.EditBeta[0]->text(), "0.000000");
    EXPECT_TRUE(n.chiudiCon(mrCancel));
    EXPECT_EQ(nuovo.modifiche, 0);
}

TEST(DlgDatiSismici, AttritoTroppoPiccoloPerKh)
{
    LavoroSismico lavoro;
    RegistratoreUtente ui;
    lavoro.vari.angAttrTer = 2; // tan 2° = 0.035, below the SLV kh of L'Aquila
    TDlgDatiSismici d(nullptr, lavoro.sismici);
    gancioTest::pilotaProssima(lAquila);
    gancioTest::pilotaProssima(accetta);
    d.Button1CalcolaClick();
    EXPECT_EQ(d.copia().zq, 0.0);
    EXPECT_EQ(d.EditZq->text(), "0.000000");
}
