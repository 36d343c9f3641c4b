/*
 * Lets the user choose how the drawing is placed, turned, coloured and lettered in a direct print.
 * The constructor copies the options from the caller's DatiCad into the controls, and
 * ButtonOkClick copies them back, so Cancel leaves the data as it was. DatiCad is borrowed and
 * must outlive the dialog. In between, RadioButtonClick enables the fields that suit the chosen
 * buttons and FontNameChange keeps the sample text in the selected face.
 */
#include "drawing/ui/tdlg_rot_orig.h"

#include "drawing/dati_cad.h"
#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/gruppo_radio.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int argomentoGuida = 135;
QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}
}  // namespace

TDlgRotOrig::TDlgRotOrig(QWidget* proprietario, DatiCad* datiCad) : FormModale(proprietario), datiCad(datiCad)
{
    setWindowTitle(testo(20622));
    GroupBoxOrig = new QGroupBox(testo(20623), this);
    RadioButtonCen = new QRadioButton(testo(20624), GroupBoxOrig);
    RadioButtonCoo = new QRadioButton(testo(20625), GroupBoxOrig);
    EditX = new QLineEdit(GroupBoxOrig);
    EditY = new QLineEdit(GroupBoxOrig);
    LabelX = new QLabel("&X (mm):", GroupBoxOrig);
    LabelY = new QLabel("&Y (mm):", GroupBoxOrig);
    LabelX->setBuddy(EditX);
    LabelY->setBuddy(EditY);
    auto* o = new QGridLayout(GroupBoxOrig);
    o->addWidget(RadioButtonCen, 0, 0);
    o->addWidget(RadioButtonCoo, 1, 0);
    o->addWidget(LabelX, 0, 1);
    o->addWidget(EditX, 0, 2);
    o->addWidget(LabelY, 1, 1);
    o->addWidget(EditY, 1, 2);
    // The order of the items is the stored value: rotazione counts quarter turns, so index 2 is
    // 180 degrees.
    RadioGroupRot = new GruppoRadio(testo(20626), {"&0", "&90", "&180", "&270"}, this);
    CheckBoxColori = new QCheckBox(testo(20627), this);
    GroupBoxTipoFont = new QGroupBox(testo(20628), this);
    // Radio buttons exclude each other within one parent; a group box of its own keeps this pair
    // independent of the origin pair.
    RadioButtonGrafico = new QRadioButton(testo(20629), GroupBoxTipoFont);
    RadioButtonWindow = new QRadioButton(testo(20630), GroupBoxTipoFont);
    FontName = new QComboBox(GroupBoxTipoFont);
    Label1 = new QLabel("Abc 1230", GroupBoxTipoFont);
    Label2 = new QLabel("Abc 1230", GroupBoxTipoFont);
    auto* f = new QGridLayout(GroupBoxTipoFont);
    f->addWidget(RadioButtonGrafico, 0, 0);
    f->addWidget(Label1, 0, 2);
    f->addWidget(RadioButtonWindow, 1, 0);
    f->addWidget(FontName, 1, 1);
    f->addWidget(Label2, 1, 2);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    auto* griglia = new QGridLayout(this);
    griglia->addWidget(GroupBoxOrig, 0, 0, 1, 2);
    griglia->addWidget(RadioGroupRot, 0, 2);
    griglia->addWidget(GroupBoxTipoFont, 1, 0, 1, 3);
    griglia->addWidget(CheckBoxColori, 2, 1);
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp})
        pulsanti->addWidget(b);
    griglia->addLayout(pulsanti, 3, 0, 1, 3);
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setDefault(true);
    // The data is written before the dialog closes with mrOk, so the caller finds it up to date
    // when the modal call returns.
    connect(ButtonOk, &QPushButton::clicked, this, [this] {
        ButtonOkClick();
        chiudiCon(mrOk);
    });
    collegaRisultato(ButtonCancel, mrCancel);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(argomentoGuida); });
    // A change fires toggled on the button going off and on the one going on, so the handler runs
    // twice; it just reads the state, so that does no harm.
    for (QRadioButton* r : {RadioButtonCen, RadioButtonCoo, RadioButtonGrafico, RadioButtonWindow})
        connect(r, &QRadioButton::toggled, this, [this] { RadioButtonClick(); });
    connect(FontName, &QComboBox::currentTextChanged, this, [this] { FontNameChange(); });

    impostaEditNumero(EditX, datiCad->origineX, 0, 60000, 5, 0);
    impostaEditNumero(EditY, datiCad->origineY, 0, 60000, 5, 0);
    (datiCad->posizioneFoglio != 0 ? RadioButtonCoo : RadioButtonCen)->setChecked(true);
    impostaRadioGroup(RadioGroupRot, datiCad->rotazione);
    (datiCad->fontWindows != 0 ? RadioButtonWindow : RadioButtonGrafico)->setChecked(true);
    caricaFontStampante();
    // Filling an empty combo selects its first item. Clearing that choice lets a stored font not
    // installed here show as no selection, rather than as an unrelated face.
    FontName->setCurrentIndex(-1);
    for (int i = 0; i < FontName->count(); ++i)
        if (FontName->itemText(i).compare(QString::fromStdString(datiCad->fontCad), Qt::CaseInsensitive) == 0)
            FontName->setCurrentIndex(i);
    FontNameChange();
    CheckBoxColori->setChecked(datiCad->disegnoAColori != 0);
    // The fields are set once by hand, since a button already in its final state raises no signal.
    RadioButtonClick();
}

void TDlgRotOrig::caricaFontStampante()
{
    // Qt prints with the desktop's fonts: those are the faces offered.
    QStringList facce = QFontDatabase::families();
    // Sorted without regard to case, so that faces starting with a small letter are not gathered
    // at the end.
    facce.sort(Qt::CaseInsensitive);
    FontName->addItems(facce);
}

void TDlgRotOrig::RadioButtonClick()
{
    bool coordinate = RadioButtonCoo->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{EditX, EditY, LabelX, LabelY})
        w->setEnabled(coordinate);
    FontName->setEnabled(RadioButtonWindow->isChecked());
}

void TDlgRotOrig::FontNameChange()
{
    // Starting from the label's own font changes the family alone and keeps its size and style.
    QFont f = Label2->font();
    f.setFamily(FontName->currentText());
    Label2->setFont(f);
}

void TDlgRotOrig::ButtonOkClick()
{
    datiCad->rotazione = RadioGroupRot->itemIndex();
    datiCad->disegnoAColori = CheckBoxColori->isChecked() ? 1 : 0;
    // Any nonzero value read at opening comes back as 1: the field is a switch, 0 for centred and
    // 1 for given coordinates.
    datiCad->posizioneFoglio = RadioButtonCen->isChecked() ? 0 : 1;
    // The coordinates are stored even when the drawing is centred, so they are there again if the
    // user goes back to them.
    datiCad->origineX = leggiEditIntero(EditX);
    datiCad->origineY = leggiEditIntero(EditY);
    datiCad->fontWindows = RadioButtonGrafico->isChecked() ? 0 : 1;
    // With nothing selected the stored font name is kept, so pressing OK on a machine without that
    // font does not lose it.
    if (FontName->currentIndex() >= 0)
        datiCad->fontCad = FontName->currentText().toStdString();
}
