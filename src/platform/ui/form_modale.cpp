#include "platform/ui/form_modale.h"

#include <QAbstractButton>
#include <QCloseEvent>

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
}

namespace gancioTest {
void pilotaProssima(Pilota pilota) { piloti().push_back(std::move(pilota)); }
bool attivo() { return !piloti().empty(); }
int inattesi() { return static_cast<int>(piloti().size()); }
void azzera()
{
    piloti().clear();
    contatori().clear();
}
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

int FormModale::ShowModal()
{
    ModalResult = mrNone;
    chiusa_ = false;
    contatori()[metaObject()->className()]++;
    if (!piloti().empty()) {
        auto pilota = std::move(piloti().front());
        piloti().pop_front();
        FormShow();
        pilota(*this);
        if (!chiusa_)
            ModalResult = mrCancel;
        return ModalResult;
    }
    FormShow();
    inEsecuzione_ = true;
    exec();
    inEsecuzione_ = false;
    if (!chiusa_)
        ModalResult = mrCancel;
    return ModalResult;
}

bool FormModale::chiudiCon(int risultato)
{
    ModalResult = risultato;
    if (!FormCloseQuery()) {
        ModalResult = mrNone;
        return false;
    }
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
