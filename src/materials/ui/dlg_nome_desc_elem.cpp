/*
 * Asks for an element's name and description. The two go different ways: the description is
 * written into the element on OK, while the name is only validated here and left for the caller to
 * fetch through nome(). The job is marked as modified for a changed description alone, so a new
 * name is the caller's to store and to report.
 */
#include "materials/ui/dlg_nome_desc_elem.h"

#include "foundation/elem_base2.h"
#include "foundation/file_cartelle.h"
#include "foundation/gest_elem_base2.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/ui/controlli.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// Only these characters pass in a name: unaccented letters, digits, underscore, space and slash.
const char* const caratteriNome = "ABCDEFGHIJKLMNOPQRSTUVXYWZabcdefghijklmnopqrstuvwxyz_1234567890 /";
}

TDlgNomeDescElem::TDlgNomeDescElem(QWidget* genitore, int nomeModificabile, const std::string& nome,
                                   ElemBase2& elemento)
    : FormModale(genitore), elemento_(elemento), nomeModificabile_(nomeModificabile)
{
    setWindowTitle(q(caricaTesto(10298)));
    LabelNome = new QLabel(q(caricaTesto(10298)), this);
    EditNome = new QLineEdit(this);
    impostaEditTesto(EditNome, nome, lunghezzaNome);
    EditNome->setEnabled(nomeModificabile != 0);
    LabelNome->setBuddy(EditNome);
    Label1 = new QLabel(q(caricaTesto(11465)), this);
    EditDescr = new QLineEdit(this);
    impostaEditTesto(EditDescr, elemento.descrizione, lunghezzaDescrizione);
    Label1->setBuddy(EditDescr);

    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    // The OK button is left out because its caption and tip are set separately just below.
    impostaPulsantiStandard(nullptr, ButtonCancel, ButtonHelp);
    ButtonOk->setText(q(caricaTesto(10258)));
    ButtonOk->setToolTip(q(caricaTesto(10259)));
    ButtonOk->setDefault(true);
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(contestoAiuto); });

    auto* campi = new QGridLayout;
    campi->addWidget(LabelNome, 0, 0);
    campi->addWidget(EditNome, 0, 1);
    campi->addWidget(Label1, 1, 0);
    campi->addWidget(EditDescr, 1, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->addLayout(campi);
    l->addLayout(pulsanti);
}

std::string TDlgNomeDescElem::nome() const
{
    return EditNome->text().toStdString();
}

bool TDlgNomeDescElem::FormCloseQuery()
{
    if (ModalResult != mrOk)
        return true;
    // A name that cannot be edited is not checked, so an element whose name is empty or has other
    // characters can still have its description changed. The check comes before any writing, so a
    // refused name leaves the element untouched.
    if (nomeModificabile_ && (nome().empty() || !caratteriValidi(nome(), caratteriNome))) {
        erroreId(10352);
        return false;
    }
    std::string descrizione = EditDescr->text().toStdString();
    if (descrizione != elemento_.descrizione) {
        elemento_.descrizione = descrizione;
        GestElemBase2* gestore = elemento_.gestore();
        // An element without a manager, or whose manager has no owner, keeps the new description
        // but has no job to mark.
        if (gestore && gestore->proprietario())
            gestore->proprietario()->segnaModificato();
    }
    return true;
}
