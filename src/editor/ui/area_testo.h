#pragma once
// The editor's text area. What a paste or a drop brings goes in only in the formats the
// document keeps: rich text, plain text and pictures (as Insert picture puts them, PNG or
// JPEG bytes the document holds). With nothing to paste nothing happens (Qt's own paste
// reads the first format of an empty clipboard, and the program would end there); a
// clipboard of other formats only is refused with a message naming them.
#include <QTextEdit>

class QImage;
class QByteArray;

class AreaTesto : public QTextEdit {
public:
    using QTextEdit::QTextEdit;
    // The picture at the caret, on the base line; its bytes are kept as they are when JPEG,
    // otherwise as PNG.
    void inserisciImmagine(const QImage& immagine, const QByteArray& byte, bool jpeg);

protected:
    bool canInsertFromMimeData(const QMimeData* dati) const override;
    void insertFromMimeData(const QMimeData* dati) override;
};
