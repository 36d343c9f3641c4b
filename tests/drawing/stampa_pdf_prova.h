#pragma once
// The print dialog answered as a user printing to a PDF file would: that file, that sheet
// turned that way; the printable area, in points, handed back where asked.
#include "drawing/ui/stampante_qt.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRectF>

#include <string>

inline void stampaInPdf(const std::string& pdf, QPageSize::PageSizeId foglio,
                        QPageLayout::Orientation verso, QRectF* area = nullptr)
{
    StampanteQt::gancioDialogo() = [=](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        p.setPageSize(QPageSize(foglio));
        p.setPageOrientation(verso);
        if (area)
            *area = p.pageLayout().paintRect(QPageLayout::Point);
        return true;
    };
}
