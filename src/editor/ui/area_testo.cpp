/*
 * Filters what a paste or drop may bring into the text. Data with no known format is refused with
 * a message, a lone picture becomes a resource of the document, and the rest goes to QTextEdit's
 * own insertion.
 */
#include "editor/ui/area_testo.h"

#include "editor/ui/formati_appunti.h"
#include "foundation/testi.h"

#include <QBuffer>
#include <QImage>
#include <QMimeData>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {

bool testoOImmagine(const QMimeData& dati)
{
    return dati.hasImage() || dati.hasHtml() || dati.hasText() || dati.hasFormat("application/x-qrichtext");
}

}  // namespace

void AreaTesto::inserisciImmagine(const QImage& immagine, const QByteArray& byte, bool jpeg)
{
    // For a JPEG these bytes are stored untouched and the QImage gives only the size; otherwise
    // they are replaced by a fresh PNG encoding.
    QByteArray dati = byte;
    if (!jpeg) {
        dati.clear();
        QBuffer buffer(&dati);
        buffer.open(QIODevice::WriteOnly);
        immagine.save(&buffer, "PNG");
    }
    // The count is shared by all text areas of the process, so no two insertions get the same
    // resource name.
    static int inserite = 0;
    QUrl nome(QString("immagine://inserita/%1").arg(++inserite));
    // The text will hold only the name, so the bytes must be registered under it.
    document()->addResource(QTextDocument::ImageResource, nome, dati);
    QTextImageFormat formato;
    formato.setName(nome.toString());
    formato.setWidth(immagine.width());
    formato.setHeight(immagine.height());
    textCursor().insertImage(formato);
}

bool AreaTesto::canInsertFromMimeData(const QMimeData* dati) const
{
    return dati && testoOImmagine(*dati);
}

void AreaTesto::insertFromMimeData(const QMimeData* dati)
{
    if (!dati || dati->formats().isEmpty())
        return;
    if (!testoOImmagine(*dati)) {
        std::vector<std::string> formati;
        for (const QString& f : dati->formats())
            formati.push_back(f.toStdString());
        erroreId(10126, formatiAppunti(formati));
        return;
    }
    // A picture alone (a screenshot, one copied from an image viewer): kept as a picture of
    // the document, never as a link to a file or a page.
    if (dati->hasImage() && !dati->hasHtml() && !dati->hasText()) {
        // A picture that can't be read inserts nothing.
        const QImage immagine = qvariant_cast<QImage>(dati->imageData());
        if (!immagine.isNull())
            inserisciImmagine(immagine, {}, false);
        return;
    }
    QTextEdit::insertFromMimeData(dati);
}
