/*
 * Runs modal forms along one path, whether a user or a queued test pilot drives them. ShowModal
 * prepares the form, then calls the pilot or enters exec(). Linked buttons, the window's close
 * event and reject() all go through chiudiCon, which runs the close query and raises chiusa_. The
 * pilot queue, the show counts and the faults are shared by the forms of the whole process until
 * azzera clears them.
 */
#include "platform/ui/form_modale.h"
#include "platform/ui/adatta_area.h"
#include "platform/ui/finestra_sotto.h"
#include "platform/ui/nomi_viste.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include <deque>
#include <map>
#include <string>

namespace {
std::deque<gancioTest::Pilota>& piloti()
{
    static std::deque<gancioTest::Pilota> p;
    return p;
}
std::map<std::string, int>& contatori()
{
    static std::map<std::string, int> c;
    return c;
}
std::vector<std::string>& difettiForme()
{
    static std::vector<std::string> v;
    return v;
}
}

namespace gancioTest {
void pilotaProssima(Pilota pilota) { piloti().push_back(std::move(pilota)); }
bool attivo() { return !piloti().empty(); }
int inattesi() { return static_cast<int>(piloti().size()); }
void azzera()
{
    piloti().clear();
    contatori().clear();
    difettiForme().clear();
}
std::vector<std::string> difetti() { return difettiForme(); }
int mostrate(const char* nomeClasse)
{
    auto it = contatori().find(nomeClasse);
    return it == contatori().end() ? 0 : it->second;
}
}

FormModale::FormModale(QWidget* genitore) : QDialog(genitore)
{
    setModal(true);
}

namespace {
// After FormShow, which may size the form to its contents or to a stored size.
void adattaAlloSchermo(QWidget& forma)
{
    QWidget* vicino = forma.parentWidget() ? forma.parentWidget()->window() : nullptr;
    if (QScreen* schermo = vicino ? vicino->screen() : QGuiApplication::primaryScreen())
        adattaAllArea(forma, schermo->availableGeometry());
}
// A form shown before the window it belongs to (the first-start dialogs, whose parent is
// the main window not shown yet) opens centred on the screen, not over that window's
// unshown place; at its first show, when it has its real size.
class AlCentroDelloSchermo : public QObject {
public:
    using QObject::QObject;
    // Returning false lets the form still handle its own show event. The filter is deleted later,
    // not at once, because it is still running; removing it first keeps a second show from moving
    // the form again.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show) {
            auto* forma = static_cast<QWidget*>(oggetto);
            QScreen* schermo = QGuiApplication::screenAt(QCursor::pos());
            if (!schermo)
                schermo = QGuiApplication::primaryScreen();
            if (schermo) {
                QRect posto = forma->geometry();
                posto.moveCenter(schermo->availableGeometry().center());
                forma->setGeometry(posto);
            }
            forma->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
}  // namespace

int FormModale::ShowModal()
{
    // A form can be shown more than once: with chiusa_ left true, closeEvent and reject would skip
    // the close query.
    ModalResult = mrNone;
    chiusa_ = false;
    // className() names the nearest class with Q_OBJECT, so a derived form without the macro is
    // counted under its base.
    contatori()[metaObject()->className()]++;
    if (!piloti().empty()) {
        // The pilot leaves the queue before it runs, so a form it opens in turn takes the next
        // pilot and not the same one.
        auto pilota = std::move(piloti().front());
        piloti().pop_front();
        FormShow();
        nominaViste(*this);
        adattaAlloSchermo(*this);
        soloPredefinitoConInvio();
        verificaEtichette();
        pilota(*this);
        if (!chiusa_)
            ModalResult = mrCancel;
        return ModalResult;
    }
    FormShow();
    nominaViste(*this);
    adattaAlloSchermo(*this);
    soloPredefinitoConInvio();
    if (!finestraSotto(this))
        installEventFilter(new AlCentroDelloSchermo(this));
    inEsecuzione_ = true;
    // The value of exec() is ignored: reject() can end it with QDialog's own code 0, which would
    // read as mrNone. The result is taken from ModalResult.
    exec();
    inEsecuzione_ = false;
    if (!chiusa_)
        ModalResult = mrCancel;
    return ModalResult;
}

void FormModale::soloPredefinitoConInvio()
{
    // Push buttons inside a dialog are auto-default in Qt, so the focused one would take Return
    // from the default button.
    const auto pulsanti = findChildren<QPushButton*>();
    if (pulsanti.isEmpty())  // a tool window: nothing for Return to press
        return;
    // The form is not shown yet, so isVisible() would be false for each button; isHidden() tells
    // only those explicitly hidden.
    const bool conPredefinito = std::any_of(pulsanti.begin(), pulsanti.end(), [](QPushButton* p) {
        return p->isDefault() && !p->isHidden();
    });
    if (!conPredefinito) {
        difettiForme().push_back(std::string(metaObject()->className())
                                 + " was shown without a default button: Return presses nothing");
        return;
    }
    for (QPushButton* p : pulsanti)
        if (!p->isDefault())
            p->setAutoDefault(false);
}

// A label that shows "&" as a mnemonic needs a control to move to; without one Qt would
// print the "&" itself.
void FormModale::verificaEtichette()
{
    for (QLabel* etichetta : findChildren<QLabel*>()) {
        const QString t = etichetta->text();
        // A doubled "&" stands for a plain one and exempts the whole label: "&Base" is checked, "A
        // && B" is not.
        const bool mnemonico = t.contains('&') && !t.contains("&&") && !Qt::mightBeRichText(t);
        if (mnemonico && !etichetta->buddy())
            difettiForme().push_back(std::string(metaObject()->className()) + ": the label \""
                                     + t.toStdString() + "\" has a mnemonic and no buddy");
    }
}

bool FormModale::chiudiCon(int risultato)
{
    // Set before the query so that FormCloseQuery can read which result is being asked for; a
    // refusal puts it back to mrNone.
    ModalResult = risultato;
    if (!FormCloseQuery()) {
        ModalResult = mrNone;
        return false;
    }
    // Raised before done(), so a close event or reject() that follows passes without a second
    // query. Under a pilot exec() is not running, and the flag alone marks the form as closed.
    chiusa_ = true;
    if (inEsecuzione_)
        done(risultato);
    return true;
}

void FormModale::collegaRisultato(QAbstractButton* pulsante, int risultato)
{
    connect(pulsante, &QAbstractButton::clicked, this, [this, risultato] { chiudiCon(risultato); });
}

void FormModale::closeEvent(QCloseEvent* e)
{
    if (chiusa_ || chiudiCon(mrCancel))
        e->accept();
    else
        e->ignore();
}

void FormModale::reject()
{
    if (chiusa_ || chiudiCon(mrCancel))
        QDialog::reject();
}
