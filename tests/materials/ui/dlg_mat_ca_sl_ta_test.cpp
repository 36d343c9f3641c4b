#include "foundation/globali.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "materials/dialoghi_materiale.h"
#include "materials/formule_materiali.h"
#include "materials/proprietario_materiali.h"
#include "materials/ui/dialoghi_materiali_qt.h"
#include "materials/ui/dlg_calc_da_norm.h"
#include "materials/ui/dlg_mat_ca_sl_ta.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>
#include <gtest/gtest.h>

namespace {
// A job under a design code with one concrete material of the built-in values.
struct Lavoro : ProprietarioMateriali {
    Materiale* m;
    explicit Lavoro(int codice) : ProprietarioMateriali(codice)
    {
        m = aggiungi("Cls");
        m->impostaDefault();
    }
};

void scrivi(DlgMatCaSlTa& d, const char* campo, double valore)
{
    d.edit(campo)->setText(QString::fromStdString(formatta("%.2f", valore)));
}
}  // namespace

TEST(TDlgMatCaSlTa_NTC2008, UnaClasseFuoriElencoNonESelezionataERestaLaStessa)
{
    Lavoro l(2);
    l.m->codiceClasseCls = 3037;   // C30/37 is a class of the 2018 code only
    RegistratoreUtente ui;
    TDlgMatCaSlTa_NTC2008 d(nullptr, true, normativa::ntc2008, *l.m);
    EXPECT_EQ(d.ComboBoxClaCls->count(), 11);
    EXPECT_EQ(d.ComboBoxClaCls->currentIndex(), -1);
    EXPECT_EQ(d.edit("EditFcm") != nullptr, true);
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(l.m->codiceClasseCls, 3037);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);   // every caption is in the string table
    EXPECT_EQ(l.modifiche, 0);   // nothing changed, nothing written

    TDlgMatCaSlTa_NTC2008 nel2018(nullptr, true, normativa::ntc2018, *l.m);
    EXPECT_EQ(nel2018.ComboBoxClaCls->currentText(), "C30/37");
}

// Typing Rck moves the class with it, or clears it when no class has that Rck: the class
// and Rck never disagree, in the dialog nor in the archive.
TEST(TDlgMatCaSlTa_NTC2008, RckScrittoAggiornaOCancellaLaClasse)
{
    Lavoro l(3);
    RegistratoreUtente ui;
    TDlgMatCaSlTa_NTC2008 d(nullptr, true, normativa::ntc2018, *l.m);
    ASSERT_EQ(d.ComboBoxClaCls->currentText(), "C25/30");
    EXPECT_EQ(d.ComboBoxClaCls->accessibleName().toStdString(), nomeCampoPulito(caricaTesto(10977)));
    auto scriviRck = [&](double rck) {
        scrivi(d, "EditRck", convertiTensOut(rck));
        emit d.edit("EditRck")->textEdited(d.edit("EditRck")->text());
    };
    scriviRck(calcRckDaClasse(2835));
    EXPECT_EQ(d.ComboBoxClaCls->currentText(), "C28/35");
    scriviRck(convMpaKgcm2(34.3));   // 350 kg/cm²: no class has it
    EXPECT_EQ(d.ComboBoxClaCls->currentIndex(), -1);
    EXPECT_EQ(ui.contaBox(), 0);   // the class list's own questions are not asked
    ui.rispostaDomanda = IDYES;    // the values off the code's are kept
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(l.m->codiceClasseCls, 0);
    EXPECT_NEAR(convKgcm2Mpa(l.m->rck), 34.3, 0.01);
}

// An allowable stress more than 1 % away from the code's asks before it is kept.
TEST(TDlgMatCaSlTa_NTC2008, ScartoDallaNormativa)
{
    struct Caso {
        double fattore;
        bool domanda;
    };
    for (Caso c : {Caso{1.015, true}, Caso{1.009, false}}) {
        SCOPED_TRACE(c.fattore);
        Lavoro l(2);
        RegistratoreUtente ui;
        TDlgMatCaSlTa_NTC2008 d(nullptr, false, normativa::ntc2008, *l.m);
        const double norma = 0.3125 * l.m->rck;   // NTC allowable concrete stress, kg/cm²
        // Typed in the unit shown, as the user sees it.
        const double scritto = std::round(convertiTensOut(norma * c.fattore) * 100) / 100;
        scrivi(d, "EditTACls", scritto);
        if (c.domanda)
            ui.risposte = {IDNO};
        EXPECT_EQ(d.chiudiCon(mrOk), !c.domanda);
        EXPECT_EQ(ui.contaBox(), c.domanda ? 1 : 0);
        if (c.domanda) {
            const std::string& testo = ui.ultimo()->testo;
            EXPECT_EQ(testo.rfind(caricaTesto(11048) + "\r\r", 0), 0u);
            EXPECT_NE(testo.find(caricaTesto(11049, scritto, convertiTensOut(norma), umTensione)),
                      std::string::npos);
            EXPECT_NE(testo.find("\r\r" + caricaTesto(11053)), std::string::npos);
            EXPECT_EQ(l.modifiche, 0);
        } else {
            EXPECT_NEAR(l.m->tensAmmCls, convertiTensIn(scritto), 1e-9);
            EXPECT_EQ(l.modifiche, 1);
        }
    }
}

TEST(TDlgMatCaSlTa_NTC2008, GammaCDelleVecchieNormeChiedeConferma)
{
    Lavoro l(3);
    l.m->gammaC = 1.6;
    RegistratoreUtente ui;
    TDlgMatCaSlTa_NTC2008 d(nullptr, true, normativa::ntc2018, *l.m);
    ui.risposte = {IDNO};
    EXPECT_FALSE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10423, 1.6, 1.5));
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Domanda);  // keeping the larger factor is the safer
    d.edit("EditGammaC")->setText("1.40");
    EXPECT_TRUE(d.chiudiCon(4));   // "< Indietro" accepts as OK does
    EXPECT_EQ(l.m->gammaC, 1.4);
}

TEST(TDlgMatCaSlTa_TU, GammaCEPaginaIniziale)
{
    MetodoCalcolo metodo = metodoCalcolo;
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    Lavoro l(0);
    RegistratoreUtente ui;
    TDlgMatCaSlTa_TU d(nullptr, true, normativa::dm1996, *l.m);
    EXPECT_EQ(d.PageControl1->currentWidget(), d.TabSheet2);
    EXPECT_EQ(d.ComboBoxClaCls, nullptr);
    EXPECT_EQ(d.edit("EditFcm"), nullptr);
    ui.risposte = {IDNO};
    EXPECT_FALSE(d.chiudiCon(mrOk));   // 1.5 is not the 1996 code's 1.6
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10423, 1.5, 1.6));
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);  // the lower factor is not the default
    d.edit("EditGammaC")->setText("1.60");
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(l.m->gammaC, 1.6);
    metodoCalcolo = metodo;
}

// The material's edit loop opens the form of the job's code.
TEST(DialoghiMateriali, IlCalcestruzzoApreLaFormaDellaNormativa)
{
    installaDialoghiMateriali();
    for (int codice : {3, 0}) {
        Lavoro l(codice);
        gancioTest::azzera();
        gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrCancel); });
        EXPECT_EQ(l.m->modificaCls(), mrCancel);
        EXPECT_EQ(gancioTest::mostrate(codice == 3 ? "TDlgMatCaSlTa_NTC2008" : "TDlgMatCaSlTa_TU"), 1);
    }
    dialoghiMateriale() = {};
}

TEST(TDlgMatCaSlTa_NTC2008, CambioClasseERicalcoloDaNormativa)
{
    Lavoro l(3);
    RegistratoreUtente ui;
    TDlgMatCaSlTa_NTC2008 d(nullptr, true, normativa::ntc2018, *l.m);
    const double fcd = d.copia().fcd;
    // C30/37 with Yes then No: only Rck and Rcm follow the class.
    d.ComboBoxClaCls->setCurrentIndex(5);
    ui.risposte = {IDYES, IDNO};
    emit d.ComboBoxClaCls->activated(5);
    EXPECT_EQ(d.copia().codiceClasseCls, 3037);
    EXPECT_EQ(d.copia().rck, calcRckDaClasse(3037));
    EXPECT_EQ(d.copia().rcm, calcRckDaClasse(3037));
    EXPECT_EQ(d.copia().fcd, fcd);
    EXPECT_EQ(d.edit("EditRck")->text().toStdString(), formatta("%.2f", convertiTensOut(calcRckDaClasse(3037))));

    // "Calcola da Normativa": the confirmation names the code; Cancel there changes nothing.
    gancioTest::azzera();
    gancioTest::pilotaProssima([](FormModale& f) {
        auto& c = static_cast<TDlgCalcDaNorm&>(f);
        EXPECT_EQ(c.Label3->text().toStdString(), caricaTesto(11047, "Norme tecniche 2018"));
        EXPECT_EQ(c.Label2->text().left(4), "Rck=");
        f.chiudiCon(mrCancel);
    });
    d.ButtonNormClick();
    EXPECT_EQ(d.copia().fcd, fcd);
    gancioTest::pilotaProssima([](FormModale& f) { f.chiudiCon(mrOk); });
    d.ButtonNormClick();
    EXPECT_EQ(gancioTest::mostrate("TDlgCalcDaNorm"), 2);
    EXPECT_GT(d.copia().fcd, fcd);   // the stronger class gives a larger design strength
    EXPECT_EQ(d.edit("EditFcd")->text().toStdString(), formatta("%.2f", convertiTensOut(d.copia().fcd)));
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(l.m->codiceClasseCls, 3037);
    EXPECT_EQ(l.modifiche, 1);
}

TEST(TDlgMatCaSlTa_TU, CambioAcciaioEGNascosto)
{
    Lavoro l(0);
    l.m->gammaC = 1.6;
    l.m->moduloG = 123456;
    RegistratoreUtente ui;
    TDlgMatCaSlTa_TU d(nullptr, false, normativa::dm1996, *l.m);
    EXPECT_FALSE(d.ButtonInd->isVisible());
    // A new bar steel, its fyk only (No to the recomputation).
    d.ComboBoxTipoAcciaioBarr->setCurrentIndex(acciaio::feb44k);
    ui.risposte = {IDYES, IDNO};
    emit d.ComboBoxTipoAcciaioBarr->activated(acciaio::feb44k);
    EXPECT_EQ(d.copia().fyk, calcFykDaTipoAcc(acciaio::feb44k));
    EXPECT_EQ(d.edit("EditFyk")->text().toStdString(), formatta("%.2f", convertiTensOut(d.copia().fyk)));
    const int primaDellaChiusura = ui.contaBox();
    EXPECT_TRUE(d.chiudiCon(mrOk));
    EXPECT_EQ(ui.contaBox(), primaDellaChiusura);   // the code's values: nothing to confirm
    EXPECT_EQ(l.m->tipoAcciaioBarre, acciaio::feb44k);
    EXPECT_EQ(l.m->moduloG, 123456);   // the hidden G comes back as it was
}

// D.M. 1996, Rck 300 kg/cm² with allowable stresses left from another class: a new bar
// steel and "Sì" to recomputing every parameter gives what "Calcola da Normativa" gives,
// the allowable stresses of the concrete included (D.M. 9/1/1996, 3.1.3 and 4.3.1):
// σc = 60 + (300 - 150)/4 = 97.50, τc0 = 4 + (300 - 150)/75 = 6.00,
// τc1 = 14 + (300 - 150)/35 = 18.29 kg/cm².
TEST(TDlgMatCaSlTa_TU, SiAlRicalcoloDopoIlCambioDiAcciaioRicalcolaOgniParametro)
{
    Lavoro l(0);
    l.m->rck = l.m->rcm = 300;
    l.m->tensAmmCls = l.m->tauC0 = l.m->tauC1 = 25;
    RegistratoreUtente ui;
    TDlgMatCaSlTa_TU d(nullptr, false, normativa::dm1996, *l.m);
    d.ComboBoxTipoAcciaioBarr->setCurrentIndex(acciaio::feb44k);
    ui.risposte = {IDYES, IDYES};
    emit d.ComboBoxTipoAcciaioBarr->activated(acciaio::feb44k);
    EXPECT_DOUBLE_EQ(d.copia().tensAmmCls, 97.5);
    EXPECT_DOUBLE_EQ(d.copia().tauC0, 6);
    EXPECT_NEAR(d.copia().tauC1, 18.2857142857, 1e-9);
    EXPECT_EQ(d.edit("EditTauC1")->text().toStdString(), formatta("%.2f", convertiTensOut(d.copia().tauC1)));

    // The button on the same data gives the same values.
    Lavoro b(0);
    b.m->rck = b.m->rcm = 300;
    b.m->tensAmmCls = b.m->tauC0 = b.m->tauC1 = 25;
    b.m->tipoAcciaioBarre = acciaio::feb44k;
    b.m->fyk = calcFykDaTipoAcc(acciaio::feb44k);
    TDlgMatCaSlTa_TU pulsante(nullptr, false, normativa::dm1996, *b.m);
    gancioTest::azzera();
    bool conferma = false;
    gancioTest::pilotaProssima([&](FormModale& f) {
        conferma = true;
        f.chiudiCon(mrOk);
    });
    pulsante.ButtonNormClick();
    ASSERT_TRUE(conferma) << "the confirmation of the code never opened";
    for (double ValoriMateriale::* v : {&ValoriMateriale::tensAmmCls, &ValoriMateriale::tauC0,
                                       &ValoriMateriale::tauC1, &ValoriMateriale::tensAmmAcc,
                                       &ValoriMateriale::fyd, &ValoriMateriale::moduloE, &ValoriMateriale::fcd})
        EXPECT_EQ(d.copia().*v, pulsante.copia().*v);
}
