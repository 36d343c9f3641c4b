/*
 * Edits the CAD settings on two pages, options and colours. dialogoDatiCad drives it: it creates
 * the form, whose constructor builds the pages and copies the screen colours, fills the other
 * controls from the given data, shows the form and, on OK, copies everything back. With any other
 * result the data and the program's background colour stay as they were. The colour buttons work
 * on the form's own copies, and FormCloseQuery checks the numeric fields before an OK can close
 * the form.
 */
#include "shell/ui/dlg_dati_cad.h"

#include "drawing/colori_grafici.h"
#include "drawing/dati_cad.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/pulsanti_standard.h"
#include "foundation/ui/gruppo_radio.h"
#include "shell/ui/campione_colore.h"
#include "shell/ui/dialoghi_comuni.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int argomentoGuida = 129;
// One past the six line colours, 0 to 5: BitBtnClsClick takes this index as the background.
constexpr int sfondoRiga = 6;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

// Item 0 means 1, item 1 means 2; no item leaves the value as it was.
void leggiVoce(const GruppoRadio* g, int& valore)
{
    if (g->itemIndex() >= 0)
        valore = g->itemIndex() + 1;
}

}  // namespace

TDlgDatiCad::TDlgDatiCad(DatiCad& dati, QWidget* genitore) : FormModale(genitore)
{
    setWindowTitle(testo(20269));
    PageControl = new QTabWidget(this);
    PageControl->addTab(paginaOpzioni(), testo(20270));
    PageControl->addTab(paginaColori(), testo(20271));
    auto [ok, annulla, aiuto] = creaPulsantiStandard(this, argomentoGuida);
    ButtonOk = ok, ButtonCancel = annulla, ButtonHelp = aiuto;
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp})
        basso->addWidget(p);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl);
    layout->addLayout(basso);

    for (int i = 0; i < 6; ++i)
        coloriSchermo[i] = dati.colSchermo[i];
    // The background is a global of the program and not a field of dati, so it has its own working
    // copy, stored separately on OK.
    coloreSfondoLavoro = coloreSfondo;
    PageControl->setCurrentWidget(TabSheet1);
    aggiornaCampioni();
}

QWidget* TDlgDatiCad::paginaOpzioni()
{
    TabSheet1 = new QWidget;
    auto* campi = new QFormLayout;
    LabelNomeCad = new QLabel(testo(20272));
    EditNomeCad = new QLineEdit;
    BtnCercaCad = new QPushButton(testo(20273));
    connect(BtnCercaCad, &QPushButton::clicked, this, &TDlgDatiCad::BtnCercaCadClick);
    auto* cad = new QHBoxLayout;
    cad->addWidget(EditNomeCad);
    cad->addWidget(BtnCercaCad);
    campi->addRow(LabelNomeCad, cad);
    LabelVersAcad = new QLabel(testo(20274));
    EditVersAcad = new QLineEdit;
    campi->addRow(LabelVersAcad, EditVersAcad);
    LabeTxtQuo = new QLabel(testo(20275));
    EditTxtQuo = new QLineEdit;
    campi->addRow(LabeTxtQuo, EditTxtQuo);
    LabelScala = new QLabel(testo(20276));
    EditScala = new QLineEdit;
    campi->addRow(LabelScala, EditScala);
    LabelNomeCad->setBuddy(EditNomeCad);
    LabelVersAcad->setBuddy(EditVersAcad);
    LabeTxtQuo->setBuddy(EditTxtQuo);
    LabelScala->setBuddy(EditScala);
    CheckBoxDisStaf = new QCheckBox(testo(20277));
    RadioGroup1 = new GruppoRadio(testo(20278), {testo(20279), testo(20280)});
    RadioGroup2 = new GruppoRadio(testo(20281), {testo(20282), testo(20283)});
    CheckBoxCreaSempreDxf = new QCheckBox(testo(20284));
    RadioGroupMetQuot = new GruppoRadio;
    RadioGroupMetQuot->hide();
    auto* layout = new QVBoxLayout(TabSheet1);
    layout->addLayout(campi);
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBoxDisStaf, RadioGroup1, RadioGroup2,
                                                      CheckBoxCreaSempreDxf, RadioGroupMetQuot})
        layout->addWidget(w);
    return TabSheet1;
}

QWidget* TDlgDatiCad::paginaColori()
{
    TabSheet2 = new QWidget;
    auto* griglia = new QGridLayout;
    LabelCodici = new QLabel(testo(20285));
    LabelWin = new QLabel(testo(20286));
    griglia->addWidget(LabelCodici, 0, 1);
    griglia->addWidget(LabelWin, 0, 2);
    // Listed one by one because the numbers are not consecutive: 20289 is left out. The order is
    // that of colDxf and colSchermo, which are reached by the same index.
    const int etichette[6] = {20287, 20288, 20290, 20291, 20292, 20293};
    for (int i = 0; i < 6; ++i) {
        auto* etichetta = LabelColDxf[i] = new QLabel(testo(etichette[i]));
        EditColDxf[i] = new QLineEdit;
        etichetta->setBuddy(EditColDxf[i]);
        BitBtn[i] = new QPushButton(QStringLiteral("..."));
        Shape[i] = new CampioneColore(nullptr, true);
        // i is captured by value, so each button keeps its own row after the loop has ended.
        connect(BitBtn[i], &QPushButton::clicked, this, [this, i] { BitBtnClsClick(i); });
        griglia->addWidget(etichetta, i + 1, 0);
        griglia->addWidget(EditColDxf[i], i + 1, 1);
        griglia->addWidget(Shape[i], i + 1, 2);
        griglia->addWidget(BitBtn[i], i + 1, 3);
    }
    LabelSfSchermo = new QLabel(testo(20297));
    ShapeSfon = new CampioneColore;
    BitBtnSfon = new QPushButton(QStringLiteral("..."));
    connect(BitBtnSfon, &QPushButton::clicked, this, [this] { BitBtnClsClick(sfondoRiga); });
    // Row 0 holds the headings and rows 1 to 6 the line colours. The label spans two columns
    // because the background has no code to type.
    griglia->addWidget(LabelSfSchermo, 7, 0, 1, 2);
    griglia->addWidget(ShapeSfon, 7, 2);
    griglia->addWidget(BitBtnSfon, 7, 3);
    LabelColAu1 = new QLabel(testo(20294));
    LabelColAu2 = new QLabel(testo(20295));
    ButtonPred = new QPushButton(testo(20299));
    connect(ButtonPred, &QPushButton::clicked, this, &TDlgDatiCad::ButtonPredClick);
    auto* layout = new QVBoxLayout(TabSheet2);
    layout->addLayout(griglia);
    layout->addWidget(LabelColAu1);
    layout->addWidget(LabelColAu2);
    layout->addWidget(ButtonPred, 0, Qt::AlignLeft);
    return TabSheet2;
}

// Every sample is redrawn after any change, since the background lies behind all six bars.
void TDlgDatiCad::aggiornaCampioni()
{
    ShapeSfon->impostaSfondo(coloreSfondoLavoro);
    for (int i = 0; i < 6; ++i) {
        Shape[i]->impostaSfondo(coloreSfondoLavoro);
        Shape[i]->impostaBarra(coloriSchermo[i]);
    }
}

void TDlgDatiCad::BitBtnClsClick(int indice)
{
    // A reference, so that the chooser writes straight into the right working copy: index 6 gives
    // the background, index 2 gives coloriSchermo[2]. After a cancel the value is unchanged.
    uint32_t& colore = indice == sfondoRiga ? coloreSfondoLavoro : coloriSchermo[indice];
    dialoghiComuni::scegliColore(colore, this);
    aggiornaCampioni();
}

// Resets the colour page only; the options keep their values. The codes go into the edit fields
// and the colours into the working copies, so a later Cancel still drops the reset.
void TDlgDatiCad::ButtonPredClick()
{
    for (int i = 0; i < 6; ++i) {
        EditColDxf[i]->setText(QString::number(DatiCad::colDxfDefault[i]));
        coloriSchermo[i] = DatiCad::colSchermoDefault[i];
    }
    coloreSfondoLavoro = 0;  // black
    aggiornaCampioni();
}

bool TDlgDatiCad::FormCloseQuery()
{
    // The numbers matter only when they will be stored, so any result other than OK closes the
    // form even with a bad value in a field.
    if (ModalResult != mrOk)
        return true;
    // Fields are checked in page order, options first and then the colour codes, and the first
    // that fails keeps the form open. They must have been linked by dialogoDatiCad before the form
    // is shown.
    for (const CampoEdit* c : {&campoVersAcad, &campoTxtQuo, &campoScala})
        if (!c->controlla())
            return false;
    for (const CampoEdit& c : campoColDxf)
        if (!c.controlla())
            return false;
    return true;
}

void TDlgDatiCad::BtnCercaCadClick()
{
    // The present text is the starting point of the search, and it is replaced only when a file
    // was chosen.
    std::string percorso = EditNomeCad->text().toStdString();
    if (dialoghiComuni::scegliProgramma(percorso, caricaTesto(20296), this))
        EditNomeCad->setText(QString::fromStdString(percorso));
}

// Runs the dialog on dati and returns the modal result. The form object lives until the end of the
// function, so its controls can still be read after it has closed.
int dialogoDatiCad(DatiCad& dati, QWidget* genitore)
{
    TDlgDatiCad d(dati, genitore);
    impostaEditTesto(d.EditNomeCad, dati.nomeCad, 255);
    // Each field is linked to its label, its starting value and its range: 2 to 3000 here, then 1
    // to 200 for the dimension text and 0.1 to 100 for the scale.
    d.campoVersAcad.collega(d.EditVersAcad, d.LabelVersAcad, dati.versAcad, 2, 3000, 6, 2);
    d.campoTxtQuo.collega(d.EditTxtQuo, d.LabeTxtQuo, dati.txtQuote[0], 1, 200, 6, 2);
    d.campoScala.collega(d.EditScala, d.LabelScala, dati.scala[0], 0.1, 100, 6, 2);
    d.CheckBoxDisStaf->setChecked(dati.disStaffe != 0);
    // When hidden, the box still carries the stored setting, so an OK keeps it on or off as it
    // was.
    d.CheckBoxDisStaf->setVisible(dati.mostraDisStaffe != 0);
    // Stored values are 1 and 2, items are 0 and 1. Anything but 1 shows as item 1, and leggiVoce
    // then stores it as 2. The next group works in the same way.
    d.RadioGroup1->setItemIndex(dati.estremiQuote == 1 ? 0 : 1);
    d.RadioGroup2->setItemIndex(dati.posizioneTestoQuote == 1 ? 0 : 1);
    d.RadioGroupMetQuot->setItemIndex(dati.metQuot);
    d.CheckBoxCreaSempreDxf->setChecked(dati.creaSempreDxf != 0);
    for (int i = 0; i < 6; ++i)
        d.campoColDxf[i].collega(d.EditColDxf[i], d.LabelColDxf[i], dati.colDxf[i], 0, 10000, 3, 0);

    int esito = d.ShowModal();
    if (esito != mrOk)
        return esito;
    dati.nomeCad = d.EditNomeCad->text().toStdString();
    dati.versAcad = static_cast<float>(leggiEditDouble(d.EditVersAcad));
    // Only the first element of txtQuote and of scala is edited; this function leaves any others
    // alone.
    dati.txtQuote[0] = static_cast<float>(leggiEditDouble(d.EditTxtQuo));
    dati.scala[0] = static_cast<float>(leggiEditDouble(d.EditScala));
    dati.disStaffe = d.CheckBoxDisStaf->isChecked() ? 1 : 0;
    dati.creaSempreDxf = d.CheckBoxCreaSempreDxf->isChecked() ? 1 : 0;
    for (int i = 0; i < 6; ++i) {
        // Rounded to the nearest whole code: 2.6 gives 3, where a plain cast would give 2.
        dati.colDxf[i] = static_cast<int32_t>(std::lround(leggiEditDouble(d.EditColDxf[i])));
        dati.colSchermo[i] = d.coloriSchermo[i];
    }
    // Stored only here, after an OK, so choosing a background in the dialog does not touch the
    // program's colour before then.
    coloreSfondo = d.coloreSfondoLavoro;
    leggiVoce(d.RadioGroup1, dati.estremiQuote);
    leggiVoce(d.RadioGroup2, dati.posizioneTestoQuote);
    dati.metQuot = d.RadioGroupMetQuot->itemIndex();
    return esito;
}
