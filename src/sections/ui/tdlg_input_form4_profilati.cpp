// The section editor's steel panel: the library's profiles of the family, the name
// filter, the selection that turns a profile into the section, and the dimensions in mm.
#include "sections/ui/tdlg_input_form4.h"

#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "sections/campi_sezione.h"
#include "sections/forma_sez.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
QString t(int n) { return QString::fromStdString(caricaTesto(n)); }
// The filter text has room for 99 characters.
constexpr int lunghezzaFiltro = 99;

std::string maiuscolo(std::string s)
{
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

void TDlgInputForm4::creaPannelloAcciaio()
{
    PanelAcc = new QWidget(Panel1);
    PanelAcc->setFixedWidth(larghezzaPannello);
    auto* l = new QVBoxLayout(PanelAcc);
    // Adds a caption with its field below it and stores both through the references, so the
    // members are valid as soon as the call returns.
    auto coppia = [&](QLabel*& etichetta, QLineEdit*& edit, int testo) {
        etichetta = new QLabel(t(testo), PanelAcc);
        edit = new QLineEdit(PanelAcc);
        etichetta->setBuddy(edit);
        l->addWidget(etichetta);
        l->addWidget(edit);
    };
    coppia(LabelNomeSez, EditNomeAcc, 11146);
    coppia(LabelNomeProf, EditNomeProf, 11147);
    // The profile name is never typed: it comes from the list, which lets controllaNomi look it up
    // in the library.
    EditNomeProf->setReadOnly(true);
    EditNomeProf->setEnabled(false);
    coppia(LabelFilt, EditFilt, 11150);
    EditFilt->setMaxLength(lunghezzaFiltro);
    // textChanged also fires when code changes the text, which is why mostraCampiProfilato blocks
    // signals while it clears the filter.
    connect(EditFilt, &QLineEdit::textChanged, this, [this] { EditFiltChange(); });
    ListBoxPrifil = new QListWidget(PanelAcc);
    ListBoxPrifil->setAccessibleName(t(21465));
    // Sorting makes the rows differ from the library order, so a row must be traced back to its
    // profile by name and not by index.
    ListBoxPrifil->setSortingEnabled(true);
    connect(ListBoxPrifil, &QListWidget::itemClicked, this, [this] { ListBoxPrifilClick(); });
    l->addWidget(ListBoxPrifil, 1);
    LabelInmm = new QLabel(t(11154), PanelAcc);
    l->addWidget(LabelInmm);
    auto* campi = new QGridLayout;
    for (int i = 0; i < 12; ++i) {
        LabelPro[i] = new QLabel(PanelAcc);
        EditPro[i] = new QLineEdit(PanelAcc);
        LabelPro[i]->setBuddy(EditPro[i]);
        QLineEdit* e = EditPro[i];
        // textEdited fires only for the user's typing, so filling the fields in
        // mostraDimensioniProfilo does not apply them back to the shape.
        connect(e, &QLineEdit::textEdited, this, [this, e] { EditChange(e); });
        // Two caption and field pairs share each row: i = 5 goes to row 2, with the caption in
        // column 2 and the field in column 3.
        campi->addWidget(LabelPro[i], i / 2, (i % 2) * 2);
        campi->addWidget(EditPro[i], i / 2, (i % 2) * 2 + 1);
    }
    l->addLayout(campi);
    LabelTInst = new QLabel(t(11149), PanelAcc);
    EditTipInst = new QLineEdit(PanelAcc);
    LabelTInst->setBuddy(EditTipInst);
    LabelTInst->hide();
    // Though hidden, this field still carries the curve letter that applicaModifiche reads when
    // the steel panel is in use.
    EditTipInst->hide();
    ButtonAddProf = new QPushButton(t(11151), PanelAcc);
    ButtonModProf = new QPushButton(t(11152), PanelAcc);
    ButtonDelProf = new QPushButton(t(11153), PanelAcc);
    // Created hidden and never shown: rewriting the shipped library from here would
    // change every job that reads it.
    connect(ButtonAddProf, &QPushButton::clicked, this, [this] { ButtonAddProfClick(); });
    connect(ButtonModProf, &QPushButton::clicked, this, [this] { ButtonModProfClick(); });
    connect(ButtonDelProf, &QPushButton::clicked, this, [this] { ButtonDelProfClick(); });
    for (QPushButton* b : {ButtonAddProf, ButtonModProf, ButtonDelProf}) {
        b->setAutoDefault(false);
        b->hide();
        l->addWidget(b);
    }
    PanelAcc->hide();
}

void TDlgInputForm4::riempiListaProfilati(TipoSezione tipo)
{
    // Clearing deletes the items and drops the selection, so item pointers taken earlier must not
    // be used afterwards.
    ListBoxPrifil->clear();
    for (const auto& p : profilatario.profilati)
        if (profiloPerSezione(p.famiglia, tipo))
            ListBoxPrifil->addItem(QString::fromStdString(p.nome));
}

void TDlgInputForm4::EditFiltChange()
{
    // The filter matches anywhere in the name and ignores case: "e 2" finds "IPE 200". An empty
    // filter is found at position 0 of every name, so it lists the whole family.
    std::string filtro = maiuscolo(EditFilt->text().toStdString());
    ListBoxPrifil->clear();
    for (const auto& p : profilatario.profilati)
        if (profiloPerSezione(p.famiglia, sezione->tipoSezione)
            && maiuscolo(p.nome).find(filtro) != std::string::npos)
            ListBoxPrifil->addItem(QString::fromStdString(p.nome));
}

// Every profile of that name, in library order, is applied in turn: the last one stays.
void TDlgInputForm4::ListBoxPrifilClick()
{
    QListWidgetItem* scelto = ListBoxPrifil->currentItem();
    if (!scelto)
        return;
    EditNomeProf->setText(scelto->text());
    std::string nome = maiuscolo(scelto->text().toStdString());
    FormaSez& s = *sezione;
    for (const auto& p : profilatario.profilati) {
        if (maiuscolo(p.nome) != nome)
            continue;
        // The dimensions go into the shape first, because the fields show them and the outline is
        // built from them. Centring and the side count then work on the new outline.
        applicaProfilato(s, p.dimensioni);
        mostraDimensioniProfilo();
        costruisciProfilo(s);
        s.centraSuBaricentro();
        s.nLati = s.calcNumLati();
    }
    ridisegna();
}

void TDlgInputForm4::mostraDimensioniProfilo()
{
    for (int i = 0; i < 12; ++i) {
        EditPro[i]->setEnabled(false);
        // The first two pairs stay visible even when the family's table is empty; the rest appear
        // only if the table has a row for them.
        if (i >= 2) {
            LabelPro[i]->hide();
            EditPro[i]->hide();
        }
    }
    EditTipInst->setEnabled(false);
    FormaSez& s = *sezione;
    if (s.curvaInstabilita >= 0 && s.curvaInstabilita <= 3) {
        QString lettera(QChar('a' + s.curvaInstabilita));
        EditTipInst->setText(lettera);
        EditTipInst2->setText(lettera);
    }
    const auto& campi = campiProfilato(s.tipoSezione);
    for (size_t i = 0; i < campi.size() && i < 12; ++i) {
        const CampoSezione& c = campi[i];
        // Sizes are held in centimetres and shown in millimetres, so a limit taken from the base
        // is scaled as well: base 20 allows 200. A maximum given by the table is already in
        // millimetres.
        double massimo = c.massimo < 0 ? s.base * 10 : c.massimo;
        LabelPro[i]->setText(c.etichetta);
        // Each row here must name a member of the shape: there is no fallback to the number of
        // sides as in impostaCampiFamiglia.
        impostaEditNumero(EditPro[i], s.*c.membro * 10, c.minimo, massimo, c.lunghezza, c.decimali);
        LabelPro[i]->show();
        EditPro[i]->show();
        EditPro[i]->setEnabled(c.abilitato);
    }
}
