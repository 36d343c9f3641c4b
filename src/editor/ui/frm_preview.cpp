/*
 * Shows the pages of a StampaDocumento in a window with buttons for moving through them and a box
 * for the zoom. The constructor builds the bar, collega adds the preview widget, and mostraPagina
 * then goes to the first page. Page moves pass through vaiA, which keeps the number in range and
 * updates the label. Zoom runs both ways: applicaZoom takes the box's text to the widget, and
 * rvppZoomChanged writes the widget's real zoom back.
 */
#include "editor/ui/frm_preview.h"

#include "editor/campi_numerici.h"
#include "editor/dimensioni_finestra.h"
#include "editor/ui/pulsante_barra.h"
#include "editor/ui/stampa_documento.h"
#include "foundation/testi.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

TfrmPreview::TfrmPreview(QWidget* proprietario) : FormModale(proprietario)
{
    std::string titolo = caricaTesto(10021);
    setWindowTitle(QString::fromStdString(togliAmpersand(titolo)));
    colonna_ = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    colonna_->addLayout(barra);
    SpeedButton1 = pulsanteBarra(this, barra, "|<");
    SpeedButton2 = pulsanteBarra(this, barra, "<");
    SpeedButton3 = pulsanteBarra(this, barra, ">");
    SpeedButton4 = pulsanteBarra(this, barra, ">|");
    Label1 = new QLabel(this);
    Label2 = new QLabel(QString::fromStdString(caricaTesto(10076)), this);
    barra->addWidget(Label1);
    barra->addWidget(Label2);
    cmb = new QComboBox(this);
    cmb->setEditable(true);
    // A typed zoom is applied but does not become a new entry of the list.
    cmb->setInsertPolicy(QComboBox::NoInsert);
    cmb->addItems({"200%", "150%", "100%", "75%", "50%", "25%", "10%"});
    cmb->addItem(QString::fromStdString(caricaTesto(10078)));
    cmb->addItem(QString::fromStdString(caricaTesto(10079)));
    // No entry is chosen at first; the box is filled by rvppZoomChanged once a preview exists.
    cmb->setCurrentIndex(-1);
    barra->addWidget(cmb);
    SpeedButton5 = pulsanteBarra(this, barra, "Chiudi");
    SpeedButton6 = pulsanteBarra(this, barra, QString());
    SpeedButton6->hide();
    barra->addStretch();

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { Button2Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { Button3Click(); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { Button4Click(); });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] { SpeedButton5Click(); });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] { SpeedButton6Click(); });
    // This signal comes from a user's choice and not from setEditText, so writing the zoom back
    // does not apply it again.
    connect(cmb, &QComboBox::activated, this, [this] { applicaZoom(); });
    cmb->lineEdit()->installEventFilter(this);
    cmb->installEventFilter(this);

    if (QScreen* s = QGuiApplication::primaryScreen()) {
        DimensioniFinestra d = dimensioniFinestra(s->geometry().width(), s->geometry().height());
        resize(d.larghezza, d.altezza);
    }
}

void TfrmPreview::collega(StampaDocumento& stampa)
{
    // A second call replaces the earlier preview widget.
    delete rvpp;
    // The widget uses the printer without owning it, and the lambda below holds stampa by
    // reference: both must outlive the preview.
    rvpp = new QPrintPreviewWidget(&stampa.stampante(), this);
    colonna_->addWidget(rvpp, 1);
    connect(rvpp, &QPrintPreviewWidget::paintRequested, this, [&stampa](QPrinter* p) { stampa.stampa(*p); });
    connect(rvpp, &QPrintPreviewWidget::previewChanged, this, [this] { rvppZoomChanged(); });
    // This makes the widget ask for its pages through paintRequested, so the connections have to
    // be in place first. Afterwards pageCount is known, as vaiA needs.
    rvpp->updatePreview();
}

void TfrmPreview::vaiA(int pagina)
{
    if (!rvpp)
        return;
    // With 12 pages, 13 becomes 12 and 0 becomes 1, so the buttons can add or subtract without
    // checking. The inner max keeps the upper limit at 1 when there are no pages, because clamp
    // needs its limits in order.
    rvpp->setCurrentPage(std::clamp(pagina, 1, std::max(1, rvpp->pageCount())));
    Label1->setText(QString::fromStdString(caricaTesto(10077, rvpp->currentPage(), rvpp->pageCount())));
}

void TfrmPreview::mostraPagina()
{
    vaiA(1);
}

void TfrmPreview::Button2Click()
{
    if (rvpp)
        vaiA(rvpp->currentPage() - 1);
}

void TfrmPreview::Button3Click()
{
    if (rvpp)
        vaiA(rvpp->currentPage() + 1);
}

void TfrmPreview::Button4Click()
{
    if (rvpp)
        vaiA(rvpp->pageCount());
}

void TfrmPreview::SpeedButton5Click()
{
    chiudiCon(mrCancel);
}

void TfrmPreview::applicaZoom()
{
    // The warning below takes the focus and a zoom change can send signals, and either could lead
    // back here; the flag stops a second run inside the first.
    if (applicando_)
        return;
    applicando_ = true;
    // Cleared first, so that the focus lost to the warning does not count as a typed text still to
    // be applied.
    cmb->lineEdit()->setModified(false);
    // The two texts are the ones the constructor put in the list, so the fitting choices are
    // recognised in the words the user sees.
    SceltaZoom z = leggiZoom(cmb->currentText().toStdString(), caricaTesto(10078), caricaTesto(10079));
    switch (z.tipo) {
    case SceltaZoom::LarghezzaPagina:
        if (rvpp) rvpp->fitToWidth();
        break;
    case SceltaZoom::PaginaIntera:
        if (rvpp) rvpp->fitInView();
        break;
    case SceltaZoom::Percentuale:
        // The widget takes a factor, so 75 percent becomes 0.75.
        if (rvpp) rvpp->setZoomFactor(z.percentuale / 100.0);
        break;
    case SceltaZoom::FuoriIntervallo:
        avvisoId(10080);
        break;
    }
    // Out of range, the typed text stays in the box to be corrected. Otherwise it is rewritten
    // from the widget, even when the zoom did not change, so a plain "75" ends up as "75%".
    if (z.tipo != SceltaZoom::FuoriIntervallo)
        rvppZoomChanged();
    applicando_ = false;
}

void TfrmPreview::rvppZoomChanged()
{
    // Rounded to a whole percentage: a factor of 0.333 shows as "33%".
    if (rvpp)
        cmb->setEditText(QString::number(qRound(rvpp->zoomFactor() * 100)) + "%");
}

bool TfrmPreview::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        int tasto = static_cast<QKeyEvent*>(evento)->key();
        if (tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
            // Enter applies the text even when it was not edited, unlike the loss of focus below.
            applicaZoom();
            return true;  // the key goes no further
        }
    } else if (evento->type() == QEvent::FocusOut && oggetto == cmb->lineEdit() && cmb->lineEdit()->isModified()) {
        applicaZoom();  // only a typed text: the zoom the box shows needs no check
    }
    return FormModale::eventFilter(oggetto, evento);
}
