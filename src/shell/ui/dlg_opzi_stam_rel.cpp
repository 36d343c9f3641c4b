/*
 * Edits the look of the calculation report on working copies, with samples that follow each
 * choice. mostraOpzioniRelazione fills the dialog from the main form and the global report
 * settings, shows it, and after OK copies everything back and writes the configuration. Font and
 * colour choices change the dialog's own values and then redraw the samples, so Cancel leaves the
 * settings as they were. The report and the dialog number two of the styles differently, and
 * voceDi translates between them.
 */
#include "shell/ui/dlg_opzi_stam_rel.h"

#include "foundation/globali.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/pulsanti_standard.h"
#include "shell/prog_quzeto.h"
#include "shell/ui/campione_colore.h"
#include "shell/ui/dialoghi_comuni.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int argomentoGuida = 116;
constexpr int bianco = 0xFFFFFF;
constexpr int lunghezzaRiga = 70;

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

QString coloreCss(int c)
{
    // A colour of -1 would turn into 0xFFFFFFFF in this cast, so callers test for it before asking
    // for a style's colour.
    return coloreQt(static_cast<uint32_t>(c)).name();
}

// The dialog's entry of a report style: table headings and tables trade places.
int voceDi(int indice)
{
    // Report style 2 goes to entry 3 and style 3 to entry 2, while 0 and 1 stay. The swap is its
    // own inverse, so the same call serves for filling the dialog and for copying back.
    return indice == 2 ? 3 : indice == 3 ? 2 : indice;
}

}  // namespace

TDlgOpziStamRel::TDlgOpziStamRel(QWidget* genitore) : FormModale(genitore)
{
    setWindowTitle(testo(20662));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(testo(20663)));
    // The rows and their widgets are created without a parent; adding this layout to the dialog's
    // own hands them to the dialog, which then deletes them. The button row and the style grid
    // below work the same way.
    auto* righe = new QFormLayout;
    for (int i = 0; i < 4; ++i) {
        EditRig[i] = new QLineEdit;
        // The captions are consecutive texts: i from 0 to 3 gives 20664 to 20667, just before the
        // 20668 used below. A new row would need its text inserted in that run.
        auto* etichetta = new QLabel(testo(20664 + i));
        etichetta->setBuddy(EditRig[i]);
        righe->addRow(etichetta, EditRig[i]);
    }
    layout->addLayout(righe);
    layout->addWidget(new QLabel(testo(20668)));
    for (int i = 0; i < 5; ++i) {
        CheckBox[i] = new QCheckBox(testo(20669 + i));
        layout->addWidget(CheckBox[i]);
    }
    Button1 = new QPushButton(testo(20674));
    Button2 = new QPushButton(testo(20675));
    connect(Button1, &QPushButton::clicked, this, &TDlgOpziStamRel::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TDlgOpziStamRel::Button2Click);
    auto* parti = new QHBoxLayout;
    parti->addWidget(Button1);
    parti->addWidget(Button2);
    parti->addStretch();
    layout->addLayout(parti);

    auto* stiliLayout = new QGridLayout;
    for (int i = 0; i < 4; ++i) {
        LabelEse[i] = new QLabel(QStringLiteral("Abc 1230"));
        LabelEse[i]->setAutoFillBackground(true);
        LabelEse[i]->setMinimumWidth(120);
        ButtonEse[i] = new QPushButton(QStringLiteral("..."));
        connect(ButtonEse[i], &QPushButton::clicked, this, [this, i] { ButtonEseClick(i); });
        auto* etichetta = new QLabel(testo(20676 + i));
        etichetta->setBuddy(ButtonEse[i]);
        stiliLayout->addWidget(etichetta, i, 0);
        stiliLayout->addWidget(LabelEse[i], i, 1);
        stiliLayout->addWidget(ButtonEse[i], i, 2);
    }
    ShapeSfondoLineeTab = new QFrame;
    ShapeSfondoLineeTab->setMinimumSize(120, 20);
    ShapeLineeTab = new QFrame(ShapeSfondoLineeTab);
    // The line is a child placed by hand, not by a layout: 4 + 112 + 4 fills the minimum width of
    // 120, and 9 + 3 + 8 the height of 20.
    ShapeLineeTab->setGeometry(4, 9, 112, 3);
    ButtonColLineeTab = new QPushButton(QStringLiteral("..."));
    connect(ButtonColLineeTab, &QPushButton::clicked, this, &TDlgOpziStamRel::ButtonColLineeTabClick);
    auto* etichettaLinee = new QLabel(testo(20680));
    etichettaLinee->setBuddy(ButtonColLineeTab);
    stiliLayout->addWidget(etichettaLinee, 4, 0);
    stiliLayout->addWidget(ShapeSfondoLineeTab, 4, 1);
    stiliLayout->addWidget(ButtonColLineeTab, 4, 2);
    layout->addLayout(stiliLayout);
    CheckBoxCentraTab = new QCheckBox(testo(20681));
    layout->addWidget(CheckBoxCentraTab);

    auto [ok, annulla, aiuto] = creaPulsantiStandard(this, argomentoGuida);
    ButtonOk = ok, ButtonCancel = annulla, ButtonHelp = aiuto;
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp})
        basso->addWidget(p);
    layout->addLayout(basso);
}

void TDlgOpziStamRel::aggiornaAnteprima()
{
    // Indexed by dialog entry, not by report style. Normal text and titles have no background
    // setting and are shown on white.
    const int sfondi[4] = {bianco, bianco, sfondoIntestazioni, sfondoTabelle};
    for (int i = 0; i < 4; ++i) {
        const Stile& s = stili[i];
        // A size of zero or less is replaced by 10 in the sample alone; the stored value stays as
        // it is.
        QFont f(QString::fromStdString(s.nome), s.dimensione > 0 ? s.dimensione : 10);
        // The bits combine: a style of 5 is 1 + 4, bold and underlined.
        f.setBold(s.stile & 1);
        f.setItalic(s.stile & 2);
        f.setUnderline(s.stile & 4);
        f.setStrikeOut(s.stile & 8);
        LabelEse[i]->setFont(f);
        // An entry without a colour of its own is drawn in black here and keeps its -1.
        QString colore = s.colore == -1 ? QStringLiteral("#000000") : coloreCss(s.colore);
        LabelEse[i]->setStyleSheet(QStringLiteral("background-color: %1; color: %2;").arg(coloreCss(sfondi[i]), colore));
    }
    ShapeSfondoLineeTab->setStyleSheet(QStringLiteral("background-color: %1;").arg(coloreCss(sfondoTabelle)));
    // A style sheet without a selector also reaches child widgets, so the line needs its own sheet
    // to stand out from the frame it lies in.
    ShapeLineeTab->setStyleSheet(QStringLiteral("background-color: %1;").arg(coloreCss(coloreLinee)));
}

void TDlgOpziStamRel::scegliFont(int voce)
{
    Stile& s = stili[voce];
    // The last value says whether the entry has a colour of its own. The choice is made on a copy,
    // and a cancelled dialog returns before s is touched.
    FontScelto f{s.nome, s.dimensione, s.stile, s.colore, s.colore != -1};
    if (!dialoghiComuni::scegliFont(f, this))
        return;
    s.dimensione = f.dimensione;
    s.stile = f.stile;
    s.nome = f.nome;
    // An entry at -1 stays at -1 whatever colour comes back, so choosing a font never gives it
    // one.
    if (s.colore != -1)
        s.colore = f.colore;
}

void TDlgOpziStamRel::ButtonEseClick(int voce)
{
    scegliFont(voce);
    // The background is offered even when the font dialog was cancelled.
    int* sfondo = voce == 2 ? &sfondoIntestazioni : voce == 3 ? &sfondoTabelle : nullptr;
    // Entries 0 and 1 have a null pointer here and skip the colour dialog. For 2 and 3 the pointer
    // leads to the dialog's member, written only when a colour is accepted.
    if (sfondo) {
        uint32_t c = static_cast<uint32_t>(*sfondo);
        if (dialoghiComuni::scegliColore(c, this))
            *sfondo = static_cast<int>(c);
    }
    aggiornaAnteprima();
}

void TDlgOpziStamRel::ButtonColLineeTabClick()
{
    uint32_t c = static_cast<uint32_t>(coloreLinee);
    if (dialoghiComuni::scegliColore(c, this))
        coloreLinee = static_cast<int>(c);
    aggiornaAnteprima();
}

void TDlgOpziStamRel::Button1Click()
{
    for (QCheckBox* c : CheckBox)
        c->setChecked(true);
}

void TDlgOpziStamRel::Button2Click()
{
    for (QCheckBox* c : CheckBox)
        c->setChecked(false);
}

int mostraOpzioniRelazione(ProgQuzeto& form, QWidget* genitore)
{
    TDlgOpziStamRel d(genitore);
    // The dialog must be filled before ShowModal, because FormShow draws the samples from these
    // values. Lines longer than lunghezzaRiga are cut first.
    for (int i = 0; i < 4; ++i)
        impostaEditTesto(d.EditRig[i], form.righeIntestazione[i].substr(0, lunghezzaRiga), lunghezzaRiga);
    for (int i = 0; i < 5; ++i)
        d.CheckBox[i]->setChecked(form.partiRelazione[i] != 0);
    for (int i = 0; i < 4; ++i)
        d.stili[voceDi(i)] = {fontRelazione[i], dimFontRelazione[i], stileFontRelazione[i], coloriRelazione[i]};
    // The first four colours belong to the report styles; positions 4, 5 and 6 hold the heading
    // background, the table background and the line colour.
    d.sfondoIntestazioni = coloriRelazione[4];
    d.sfondoTabelle = coloriRelazione[5];
    d.coloreLinee = coloriRelazione[6];
    d.CheckBoxCentraTab->setChecked(centraTabelle != 0);

    int esito = d.ShowModal();
    if (esito != mrOk)
        return esito;
    for (int i = 0; i < 4; ++i)
        form.righeIntestazione[i] = d.EditRig[i]->text().toStdString();
    // Any non-zero part was shown as checked and comes back as 1, so a 2 would be normalised here.
    for (int i = 0; i < 5; ++i)
        form.partiRelazione[i] = d.CheckBox[i]->isChecked() ? 1 : 0;
    for (int i = 0; i < 4; ++i) {
        const TDlgOpziStamRel::Stile& s = d.stili[voceDi(i)];
        fontRelazione[i] = s.nome;
        dimFontRelazione[i] = s.dimensione;
        stileFontRelazione[i] = s.stile;
        coloriRelazione[i] = s.colore;
    }
    coloriRelazione[4] = d.sfondoIntestazioni;
    coloriRelazione[5] = d.sfondoTabelle;
    coloriRelazione[6] = d.coloreLinee;
    centraTabelle = d.CheckBoxCentraTab->isChecked() ? 1 : 0;
    // Must come last, once the form and the globals hold the new values.
    form.scriviConfigurazione();
    return esito;
}
