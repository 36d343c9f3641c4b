#include "drawing/ui/stampante_qt.h"

#include "drawing/ui/tela_qt.h"

#include "foundation/testi.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QProgressDialog>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The dialogs of the print go over the window that asked for it (the construction drawing,
// which stays on top), never under it.
QWidget* sopraAllaFinestra(QWidget* finestra)
{
    return QApplication::activeModalWidget() ? QApplication::activeModalWidget() : finestra;
}

// The print dialog asks before it prints to a file that exists, with No as the default. The
// file the program printed there itself, as it printed it, is the same drawing printed again:
// Sì is the default then, as the DXF export writes its own DXF again.
class SovrascriviProprio : public QObject {
public:
    SovrascriviProprio(QDialog& dialogo, const std::function<bool(const std::string&)>& delProgramma)
        : dialogo_(dialogo), delProgramma_(delProgramma)
    {
    }
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* box = qobject_cast<QMessageBox*>(oggetto);
        if (box && evento->type() == QEvent::Show && delProgramma_ && box->button(QMessageBox::Yes) && delDialogo(*box)) {
            const auto* nome = dialogo_.findChild<QLineEdit*>("filename");
            if (nome && delProgramma_(nome->text().toStdString()))
                box->setDefaultButton(QMessageBox::Yes);
        }
        return false;
    }

private:
    bool delDialogo(const QWidget& box) const
    {
        const QWidget* genitore = box.parentWidget();
        return genitore && (genitore == &dialogo_ || dialogo_.isAncestorOf(genitore));
    }

    QDialog& dialogo_;
    const std::function<bool(const std::string&)>& delProgramma_;
};
}  // namespace

std::function<bool(QPrinter&)>& StampanteQt::gancioDialogo()
{
    static std::function<bool(QPrinter&)> g;
    return g;
}

StampanteQt::StampanteQt(QWidget* finestra) : stampante(QPrinter::HighResolution), finestra(finestra)
{
    // Without any printer the PDF output stays, so the page is always known.
    if (QPrinterInfo::defaultPrinter().isNull())
        stampante.setOutputFormat(QPrinter::PdfFormat);
}

bool StampanteQt::leggiPagina(PaginaStampante& p)
{
    if (!stampante.isValid())
        return false;
    QRectF mm = stampante.pageLayout().paintRect(QPageLayout::Millimeter);
    QRect px = stampante.pageLayout().paintRectPixels(stampante.resolution());
    p = {int(mm.width()), int(mm.height()), px.width(), px.height()};
    return p.larghezzaMm > 0 && p.altezzaMm > 0;
}

bool StampanteQt::dialogoStampa(int& copie)
{
    bool ok;
    if (gancioDialogo()) {
        ok = gancioDialogo()(stampante);
    } else {
        QPrintDialog dialogo(&stampante, sopraAllaFinestra(finestra));
        // Printed to a file, the drawing goes beside the job's other documents, under its
        // name, not to "print.pdf" in the home folder.
        if (!fileProposto_.empty()) {
            const QString pdf = QString::fromStdString(fileProposto_ + ".pdf");
            if (auto* nome = dialogo.findChild<QLineEdit*>("filename"))
                nome->setText(pdf);
            if (stampante.outputFormat() == QPrinter::PdfFormat)
                stampante.setOutputFileName(pdf);
        }
        SovrascriviProprio sovrascrivi(dialogo, delProgramma_);
        qApp->installEventFilter(&sovrascrivi);
        ok = dialogo.exec() == QDialog::Accepted;
        qApp->removeEventFilter(&sovrascrivi);
    }
    copie = stampante.copyCount();
    // The copies are printed one page each; the printer must not repeat them.
    stampante.setCopyCount(1);
    return ok;
}

void StampanteQt::dialogoImpostazione()
{
    QPageSetupDialog dialogo(&stampante, sopraAllaFinestra(finestra));
    dialogo.exec();
}

bool StampanteQt::iniziaDocumento()
{
    // The name a print queue and a PDF's title show: the job's, and what it is.
    const std::string lavoro = fileProposto_.substr(fileProposto_.rfind('/') + 1);
    const std::string titolo = caricaTesto(10273);
    stampante.setDocName(QString::fromStdString(lavoro.empty() ? titolo : lavoro + " - " + titolo));
    pittore_ = std::make_unique<QPainter>();
    primaPagina_ = true;
    return pittore_->begin(&stampante);
}

bool StampanteQt::iniziaPagina()
{
    if (!pittore_ || !pittore_->isActive())
        return false;
    bool ok = primaPagina_ || stampante.newPage();
    primaPagina_ = false;
    return ok;
}

CartaStampa* StampanteQt::carta(int larghezza, int altezza)
{
    QRect px = stampante.pageLayout().paintRectPixels(stampante.resolution());
    // Isotropic: the axis with less room sets the scale; the lower-left corner stays.
    scala_ = std::min(double(px.width()) / std::max(larghezza, 1), double(px.height()) / std::max(altezza, 1));
    altezzaPx_ = px.height();
    pittore_->resetTransform();
    return this;
}

bool StampanteQt::finePagina()
{
    return pittore_ && pittore_->isActive();
}

bool StampanteQt::fineDocumento()
{
    bool ok = pittore_ && pittore_->end();
    pittore_.reset();
    return ok;
}

void StampanteQt::annulla()
{
    const bool attivo = pittore_ && pittore_->isActive();
    if (attivo)
        stampante.abort();
    if (pittore_)
        pittore_->end();
    pittore_.reset();
    // A PDF keeps the pages written before the stop: a file that is not the whole drawing
    // is not left behind.
    if (attivo && stampante.outputFormat() == QPrinter::PdfFormat && !stampante.outputFileName().isEmpty())
        QFile::remove(stampante.outputFileName());
}

std::string StampanteQt::fileStampato() const
{
    return stampante.outputFormat() == QPrinter::PdfFormat ? stampante.outputFileName().toStdString() : std::string();
}

void StampanteQt::apriDialogoInterruzione(int pagine)
{
    // Over the window that asked for the print, which stays out of reach until the end.
    dlgStampa_ = std::make_unique<QProgressDialog>(sopraAllaFinestra(finestra));
    dlgStampa_->setObjectName("PrintDlgBox");
    dlgStampa_->setWindowTitle(QString::fromStdString(caricaTesto(11936)));
    dlgStampa_->setCancelButtonText(QString::fromStdString(caricaTesto(11938)));
    dlgStampa_->setRange(0, std::max(pagine, 1));
    dlgStampa_->setLabelText(QString::fromStdString(caricaTesto(11939, 1, pagine) + "\n" + caricaTesto(11937)));
    dlgStampa_->setWindowModality(Qt::ApplicationModal);
    dlgStampa_->setMinimumDuration(0);
    dlgStampa_->setAutoClose(false);
    dlgStampa_->setAutoReset(false);
    dlgStampa_->setValue(0);
    dlgStampa_->show();
    QApplication::processEvents();
}

void StampanteQt::chiudiDialogoInterruzione()
{
    dlgStampa_.reset();
}

int StampanteQt::procAbortStampa(int pagineFatte)
{
    if (!dlgStampa_)
        return 1;
    dlgStampa_->setValue(std::min(pagineFatte, dlgStampa_->maximum()));
    if (pagineFatte < dlgStampa_->maximum())
        dlgStampa_->setLabelText(QString::fromStdString(caricaTesto(11939, pagineFatte + 1, dlgStampa_->maximum())
                                                        + "\n" + caricaTesto(11937)));
    // The pages spool while the program answers: the dialog's button and repaints work.
    QApplication::processEvents();
    return dlgStampa_->wasCanceled() ? 0 : 1;
}

QPointF StampanteQt::punto(double x, double y) const
{
    return {x * scala_, altezzaPx_ - y * scala_};
}

void StampanteQt::selezionaPenna(int stile, int larghezza, TColor colore)
{
    penne_.push_back(pittore_->pen());
    static const Qt::PenStyle stili[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine};
    QPen p(TelaQt::colore(colore), std::max(larghezza, 0) * scala_, stili[std::clamp(stile, 0, 3)]);
    p.setCosmetic(larghezza <= 0);
    pittore_->setPen(p);
}

void StampanteQt::ripristinaPenna()
{
    if (!penne_.empty()) {
        pittore_->setPen(penne_.back());
        penne_.pop_back();
    }
}

void StampanteQt::spostaA(int x, int y) { penna_ = punto(x, y); }

void StampanteQt::lineaA(int x, int y)
{
    QPointF q = punto(x, y);
    pittore_->drawLine(penna_, q);
    penna_ = q;
}

void StampanteQt::pixel(int x, int y, TColor colore)
{
    QPen salvata = pittore_->pen();
    QPen p = salvata;
    p.setColor(TelaQt::colore(colore));
    pittore_->setPen(p);
    pittore_->drawPoint(punto(x, y));
    pittore_->setPen(salvata);
}

void StampanteQt::ellisse(int x1, int y1, int x2, int y2)
{
    pittore_->setBrush(Qt::NoBrush);
    pittore_->drawEllipse(QRectF(punto(x1, y1), punto(x2, y2)).normalized());
}

void StampanteQt::arco(int x1, int y1, int x2, int y2, int xa, int ya, int xb, int yb)
{
    double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    double a = std::atan2(ya - cy, xa - cx) * 180 / std::numbers::pi;
    double b = std::atan2(yb - cy, xb - cx) * 180 / std::numbers::pi;
    double ampiezza = std::fmod(b - a + 720, 360.0);
    // Counterclockwise in drawing units is counterclockwise on the page too: Qt's angles
    // turn counterclockwise on the screen, and y is flipped once by punto().
    pittore_->drawArc(QRectF(punto(x1, y1), punto(x2, y2)).normalized(), int(a * 16), int(ampiezza * 16));
}

namespace {
// The font whose cell (ascent and descent) is that many pixels: its em a little smaller.
QFont fontDiCella(const std::string& nome, double cella)
{
    QFont f(QString::fromStdString(nome));
    f.setPixelSize(std::max(1, int(std::lround(cella))));
    const int misurata = QFontMetrics(f).height();
    if (misurata > 0)
        f.setPixelSize(std::max(1, int(std::lround(cella * cella / misurata))));
    return f;
}
}  // namespace

void StampanteQt::testo(int x, int y, const std::string& t, const std::string& font, int altezza,
                        int escapement, int allineamento, TColor)
{
    QFont f = fontDiCella(font, altezza * scala_);
    pittore_->save();
    pittore_->setFont(f);
    pittore_->translate(punto(x, y));
    // The page turns y upward, so the escapement turns the other way on the device.
    pittore_->rotate(escapement / 10.0);
    QString s = QString::fromStdString(t);
    QFontMetricsF m(f);
    double w = m.horizontalAdvance(s);
    double dx = (allineamento & 6) == 6 ? -w / 2 : (allineamento & 2) ? -w : 0;
    double dy = (allineamento & 24) == 24 ? 0 : (allineamento & 8) ? -m.descent() : m.ascent();
    pittore_->drawText(QPointF(dx, dy), s);
    pittore_->restore();
}

void StampanteQt::metricheTesto(const std::string& font, int altezza, int& altezzaCella, int& larghezzaMedia)
{
    QFontMetrics m(fontDiCella(font, altezza));
    altezzaCella = m.height();
    larghezzaMedia = m.averageCharWidth();
}
