/*
 * Offers pre-dimensioning and the design of the configured method as buttons that run the main
 * form's menu commands. Captions and enabled states are set at each show, from the text table and
 * the configured method. Pre-dimensioning leaves the dialog open, while a design hides it, runs
 * the command and then closes it with mrOk. The main form is held by reference and must outlive
 * the dialog.
 */
#include "shell/ui/dlg_menu_calc.h"

#include "foundation/file_cartelle.h"
#include "foundation/globali.h"
#include "foundation/metodo_configurato.h"
#include "foundation/testi.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "shell/prog_quzeto.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int argomentoGuida = 118;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

}  // namespace

TDlgMenuCalc::TDlgMenuCalc(ProgQuzeto& formPrincipale, QWidget* genitore)
    : FormModale(genitore), formPrincipale_(formPrincipale)
{
    // These flags ask for a small tool window with a title but no close button in its bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    for (QLabel** l : {&Label1, &Label2, &Label3}) {
        *l = new QLabel(this);
        (*l)->setAlignment(Qt::AlignCenter);
        layout->addWidget(*l);
    }
    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::HLine);
    layout->addWidget(Bevel1);
    for (QPushButton** b : {&ButtonPred, &ButtonProgSL, &ButtonProgTA, &ButtonCancel, &ButtonHelp, &ButtonOk}) {
        *b = new QPushButton(this);
        layout->addWidget(*b);
    }
    ButtonOk->hide();
    ButtonPred->setDefault(true);
    connect(ButtonPred, &QPushButton::clicked, this, [this] { ButtonPredClick(); });
    connect(ButtonProgSL, &QPushButton::clicked, this, [this] { ButtonProgSLClick(); });
    connect(ButtonProgTA, &QPushButton::clicked, this, [this] { ButtonProgTAClick(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    // The button held in ButtonCancel also answers mrOk, so the caller sees the same result as
    // after a design.
    collegaRisultato(ButtonCancel, mrOk);
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    connect(f1, &QShortcut::activated, this, [this] { ButtonHelpClick(); });
}

void TDlgMenuCalc::FormShow()
{
    setWindowTitle(testo(20650));
    Label1->setText(testo(20651));
    Label2->setText(testo(20652));
    Label3->setText(testo(20653));
    ButtonPred->setText(testo(20654));
    ButtonProgTA->setText(testo(20655));
    ButtonProgSL->setText(testo(20656));
    // The two tests are opposites, so exactly one design button is enabled: tensioniAmmissibili
    // enables ButtonProgTA, any other value ButtonProgSL.
    ButtonProgSL->setEnabled(metodoConfigurato() != MetodoCalcolo::tensioniAmmissibili);
    ButtonProgTA->setEnabled(metodoConfigurato() == MetodoCalcolo::tensioniAmmissibili);
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    ButtonCancel->setToolTip(testo(10248));
}

void TDlgMenuCalc::hideEvent(QHideEvent* e)
{
    // Runs at the hide() in progetta too, so the position is already saved when the design command
    // starts.
    salvaPosizioneDialogo(this);
    FormModale::hideEvent(e);
}

void TDlgMenuCalc::ButtonPredClick()
{
    // Through the command, as from the menu: its guard holds here too.
    formPrincipale_.comandi.esegui(Menu::Calcoli, 431);
}

void TDlgMenuCalc::ButtonProgSLClick()
{
    progetta(MetodoCalcolo::statiLimite);
}

void TDlgMenuCalc::ButtonProgTAClick()
{
    progetta(MetodoCalcolo::tensioniAmmissibili);
}

void TDlgMenuCalc::ButtonHelpClick()
{
    mostraGuida(argomentoGuida);
}

void TDlgMenuCalc::progetta(MetodoCalcolo metodo)
{
    // Only the configured method's button is enabled, so the method stays what it was;
    // neither the configuration nor the calculation items change.
    impostaMetodoConfigurato(metodo);
    // The dialog is hidden before the command so that it does not cover the design, and closed
    // only after the command has returned.
    hide();
    formPrincipale_.comandi.esegui(Menu::Calcoli, metodo == MetodoCalcolo::statiLimite ? 433 : 432);
    chiudiCon(mrOk);
}
