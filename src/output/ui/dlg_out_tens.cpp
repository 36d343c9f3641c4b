/*
 * Shows the soil pressures of one combination at a time and steers the main window's sketch from
 * that choice. A change in the list, by hand or by the arrows, reaches ComboBoxCombiChange, which
 * hands the pressures and the lifted flag to the writer, has it compute the colour scale, fills
 * the labels from that scale and asks for a redraw. List and writer are held by reference, so both
 * must outlive the dialog. The writer's colours must be set before construction, since the legend
 * copies them once.
 */
#include "output/ui/dlg_out_tens.h"

#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/posiziona_dialogo.h"
#include "materials/unita.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QScreen>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int argomentoGuida = 119;

QString testo(int n) { return QString::fromStdString(caricaTesto(n)); }
QString qs(const std::string& s) { return QString::fromStdString(s); }

// A Windows colour 0x00BBGGRR as a style-sheet colour.
QString coloreCss(uint32_t c)
{
    // The lowest byte is red: 0x000000FF gives rgb(255,0,0), 0x00FF0000 gives rgb(0,0,255).
    return QString("background-color: rgb(%1,%2,%3); border: 1px solid black;")
        .arg(c & 0xFF)
        .arg((c >> 8) & 0xFF)
        .arg((c >> 16) & 0xFF);
}

}  // namespace

TDlgOutTens::TDlgOutTens(QWidget* formPrincipale, std::vector<CombinazioneTensioni>& lista, OutQuzetRtf& writer)
    : FormModale(formPrincipale), lista_(lista), writer_(writer)
{
    setWindowFlags(windowFlags() | Qt::Tool);
    costruisci();
    posizionaDialogo(this, ButtonOk, ButtonCancel, ButtonHelp);
    ButtonOk->setText(testo(10241));
    ButtonCancel->hide();
    setWindowTitle(testo(20576));
    LabelComb->setText(testo(20576));
    LabelCombN->setText(testo(20580));
    LabelCombN->setBuddy(ComboBoxCombi);
    impostaNomePulsante(SpeedButtonCombiSin, caricaTesto(21460));
    impostaNomePulsante(SpeedButtonCombiDes, caricaTesto(21461));
    for (const CombinazioneTensioni& c : lista_)
        ComboBoxCombi->addItem(qs(c.etichetta));
    ComboBoxCombi->setCurrentIndex(0);
    ComboBoxCombiChange();
    // Connected only after the list is filled, so adding the entries triggers no redraw; the call
    // above shows the first combination instead.
    connect(ComboBoxCombi, &QComboBox::currentIndexChanged, this, [this] { ComboBoxCombiChange(); });
}

void TDlgOutTens::costruisci()
{
    // Wide enough for its whole title, in a window manager's bold title font, beside the
    // title bar's icon and buttons.
    QFont grassetto = QApplication::font();
    grassetto.setBold(true);
    // A title 200 pixels wide gives 200 * 6 / 5 + 150 = 390; a very short one still gets 170.
    setFixedWidth(std::max(170, QFontMetrics(grassetto).horizontalAdvance(testo(20576)) * 6 / 5 + 150));
    auto* v = new QVBoxLayout(this);
    LabelComb = new QLabel(this);
    v->addWidget(LabelComb);
    auto* riga = new QHBoxLayout;
    LabelCombN = new QLabel(this);
    ComboBoxCombi = new QComboBox(this);
    ComboBoxCombi->setObjectName("ComboBoxCombi");
    SpeedButtonCombiSin = new QToolButton(this);
    SpeedButtonCombiSin->setArrowType(Qt::LeftArrow);
    SpeedButtonCombiDes = new QToolButton(this);
    SpeedButtonCombiDes->setArrowType(Qt::RightArrow);
    riga->addWidget(LabelCombN);
    riga->addWidget(ComboBoxCombi, 1);
    v->addLayout(riga);
    auto* frecce = new QHBoxLayout;
    frecce->addWidget(SpeedButtonCombiSin);
    frecce->addWidget(SpeedButtonCombiDes);
    frecce->addStretch();
    v->addLayout(frecce);
    // The eight bounds, each class sample between two of them, the highest on top.
    auto* legenda = new QGridLayout;
    // Each label and each sample spans two grid rows, the samples one row higher. For k = 6 the
    // label takes rows 2-3 and the sample rows 1-2, across the edge between bounds 7 and 6. Eight
    // bounds enclose seven classes, so k = 7 has no sample.
    for (int k = 7; k >= 0; --k) {
        Label[static_cast<size_t>(k)] = new QLabel(this);
        legenda->addWidget(Label[static_cast<size_t>(k)], 2 * (7 - k), 1, 2, 1);
        if (k < 7) {
            QLabel*& s = Shape[static_cast<size_t>(k)];
            s = new QLabel(this);
            s->setFixedSize(20, 20);
            s->setStyleSheet(coloreCss(writer_.coloriScala[static_cast<size_t>(k)]));
            legenda->addWidget(s, 2 * (7 - k) - 1, 0, 2, 1);
        }
    }
    v->addLayout(legenda);
    Label11 = new QLabel(this);
    LabelNR = new QLabel(this);
    LabelNR->setWordWrap(true);
    v->addWidget(Label11);
    v->addWidget(LabelNR);
    for (QLabel*& l : LabelVertici) {
        l = new QLabel(this);
        v->addWidget(l);
    }
    v->addStretch();
    ButtonOk = new QPushButton(this);
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    // OK is tied to mrCancel: the dialog has no input to accept.
    collegaRisultato(ButtonOk, mrCancel);
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { ButtonHelpClick(); });
    connect(SpeedButtonCombiSin, &QToolButton::clicked, this, [this] { SpeedButtonCombiSinClick(); });
    connect(SpeedButtonCombiDes, &QToolButton::clicked, this, [this] { SpeedButtonCombiDesClick(); });
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonHelp);
    v->addLayout(pulsanti);
}

void TDlgOutTens::mostraLegenda(bool si)
{
    for (QLabel* s : Shape)
        s->setVisible(si);
    for (QLabel* l : Label)
        l->setVisible(si);
}

void TDlgOutTens::ComboBoxCombiChange()
{
    const int i = ComboBoxCombi->currentIndex();
    // An empty list leaves the index at -1, which must not reach lista_.
    if (lista_.empty() || i < 0)
        return;
    const CombinazioneTensioni& c = lista_[static_cast<size_t>(i)];
    const auto& p = c.pressioni;
    // Both are set before either redraw below, because disegnaSchizzo reads them: the corner
    // values for the bands, the flag to leave the bands out.
    writer_.pressioniSchizzo = p;
    writer_.schizzoSollevato = c.sollevata;
    // A combination that lifts the footing presses no soil: said, with no pressure nor band.
    Label11->setVisible(!c.sollevata);
    for (QLabel* l : LabelVertici)
        l->setVisible(!c.sollevata);
    if (c.sollevata) {
        writer_.passoScala = 0;
        mostraLegenda(false);
        LabelNR->setText(testo(21484));
        writer_.ridisegnaForm();
        return;
    }
    // The colour classes span the pressures of the combination shown, not of the whole list:
    // the bands then tell the corners of this one apart.
    writer_.impostaScala({lista_[static_cast<size_t>(i)]});
    // Corners 0.5, 1.0, 1.5 and 2.6 give a step of (2.6 - 0.5) / 7 = 0.3 and bounds 0.5, 0.8 up to
    // 2.6. Nearly equal corners leave no classes to tell apart, and corners all below zero give a
    // negative step, as the minimum is raised to 0; both hide the legend. The test is made before
    // conversion to the output unit.
    if (writer_.passoScala > 0.0001) {
        const auto& s = writer_.soglieScala;
        Label[0]->setText(qs(formatta("%.4f  (%s)", convertiTensOut(s[0]), umTensione)));
        for (size_t k = 1; k < 7; ++k)
            Label[k]->setText(qs(formatta("%.4f", convertiTensOut(s[k]))));
        Label[7]->setText(qs(formatta("%.4f", convertiTensOut(writer_.pressioneMax))));
        mostraLegenda(true);
    } else {
        writer_.passoScala = 0;
        mostraLegenda(false);
    }
    Label11->setText(testo(20578));
    // Set again on each change, since a lifted combination puts its own message in this label.
    LabelNR->setText(testo(20579));
    LabelVertici[0]->setText(qs(formatta("1) %8.4f  (%s)", convertiTensOut(p[0]), umTensione)));
    // Corner numbers follow the order disegnaSchizzo uses: (-As, -Bg), (-As, Bs), (Ad, Bs), (Ad,
    // -Bg).
    for (size_t k = 1; k < 4; ++k)
        LabelVertici[k]->setText(qs(formatta("%d) %8.4f", static_cast<int>(k) + 1, convertiTensOut(p[k]))));
    writer_.ridisegnaForm();
}

void TDlgOutTens::SpeedButtonCombiDesClick()
{
    const int n = ComboBoxCombi->count();
    // Wraps from the last entry to the first. The index change itself calls ComboBoxCombiChange;
    // with a single entry nothing changes and nothing is redrawn.
    if (n > 0)
        ComboBoxCombi->setCurrentIndex((ComboBoxCombi->currentIndex() + 1) % n);
}

void TDlgOutTens::SpeedButtonCombiSinClick()
{
    const int n = ComboBoxCombi->count();
    // Adding n - 1 instead of subtracting 1 keeps the operand from going negative: with 5 entries,
    // index 0 goes to 4 % 5 = 4.
    if (n > 0)
        ComboBoxCombi->setCurrentIndex((ComboBoxCombi->currentIndex() + n - 1) % n);
}

void TDlgOutTens::ButtonHelpClick()
{
    mostraGuida(argomentoGuida);
}

void TDlgOutTens::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1) {
        ButtonHelpClick();
        return;
    }
    FormModale::keyPressEvent(e);
}

void TDlgOutTens::changeEvent(QEvent* e)
{
    // Once showEvent has placed the dialog, its position is not saved on losing focus.
    if (e->type() == QEvent::ActivationChange && !isActiveWindow() && !accanto_)
        salvaPosizioneDialogo(this);
    FormModale::changeEvent(e);
}

// The dialog stands beside the main window, whose plan it colours, where the screen has
// room; else at the window's right edge, over the least of the plan. That place is not
// the one the data dialogs share.
void TDlgOutTens::showEvent(QShowEvent* e)
{
    FormModale::showEvent(e);
    QWidget* finestra = parentWidget() ? parentWidget()->window() : nullptr;
    if (!finestra)
        return;
    const QRect f = finestra->frameGeometry();
    const QScreen* schermo = finestra->screen();
    // Without a screen the area is the window itself, so neither side test can pass and the last
    // placement is used.
    const QRect area = schermo ? schermo->availableGeometry() : f;
    QRect posto = frameGeometry();
    // A main window ending at 1399 and a dialog 300 wide reach 1699; with the screen ending at
    // 1919 the dialog starts at 1400.
    if (f.right() + posto.width() < area.right())
        posto.moveTopLeft({f.right() + 1, f.top()});
    else if (f.left() - posto.width() > area.left())
        posto.moveTopRight({f.left() - 1, f.top()});
    else
        posto.moveTopRight({f.right(), f.top() + (f.height() - posto.height()) / 2});
    move(posto.topLeft());
    accanto_ = true;
}
