#include "editor/ui/stampa_documento.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

StampaDocumento::StampaDocumento()
{
    stampante_.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
}

StampaDocumento::~StampaDocumento() = default;

int StampaDocumento::formattaPagine(QPrinter& stampante)
{
    pagine_ = 0;
    impaginato_.reset();
    if (!sorgente_ || sorgente_->isEmpty())
        return 0;
    stampante.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    impaginato_.reset(sorgente_->clone());
    impaginato_->documentLayout()->setPaintDevice(&stampante);
    impaginato_->setDocumentMargin(0);
    corpo_ = stampante.pageLayout().paintRectPixels(stampante.resolution()).size();
    margini_ = stampante.pageLayout().marginsPixels(stampante.resolution());
    impaginato_->setPageSize(corpo_);
    pagine_ = impaginato_->pageCount();
    return pagine_;
}

void StampaDocumento::stampa(QPrinter& stampante)
{
    if (formattaPagine(stampante) == 0)
        return;
    int prima = 1, ultima = pagine_;
    if (stampante.printRange() == QPrinter::PageRange && stampante.fromPage() > 0) {
        prima = std::max(1, stampante.fromPage());
        ultima = std::min(pagine_, stampante.toPage() > 0 ? stampante.toPage() : pagine_);
    }
    QPainter pittore(&stampante);
    for (int p = prima; p <= ultima; ++p) {
        if (p > prima)
            stampante.newPage();
        disegnaPagina(pittore, p - 1);
    }
}

void StampaDocumento::disegnaPagina(QPainter& pittore, int pagina)
{
    // The painter's origin is the corner of the area inside the margins. The page cuts the
    // document across only: a table as wide as the area has its right border on the
    // area's edge (and its borders' width beyond it), which stays on paper.
    QRectF vista(-margini_.left(), pagina * corpo_.height(), margini_.left() + corpo_.width() + margini_.right(),
                 corpo_.height());
    pittore.save();
    pittore.translate(0, -vista.top());
    pittore.setClipRect(vista);
    QAbstractTextDocumentLayout::PaintContext contesto;
    contesto.clip = vista;
    contesto.palette.setColor(QPalette::Text, Qt::black);
    impaginato_->documentLayout()->draw(&pittore, contesto);
    pittore.restore();
}
