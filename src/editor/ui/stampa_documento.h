#pragma once
// Lays the editor's document out in pages of a printer (20 mm margins on each side) and
// paints them, for printing and for the preview.
#include <QPrinter>

#include <memory>

class QPainter;
class QTextDocument;

class StampaDocumento {
public:
    StampaDocumento();
    ~StampaDocumento();

    void impostaSorgente(const QTextDocument* sorgente) { sorgente_ = sorgente; }
    QPrinter& stampante() { return stampante_; }
    // Lays the source out for the printer; the number of pages, 0 for an empty document.
    int formattaPagine(QPrinter& stampante);
    int formattaPagine() { return formattaPagine(stampante_); }
    int numeroPagine() const { return pagine_; }
    // Lays out and paints the pages of the printer's range (all when it sets none).
    void stampa(QPrinter& stampante);

private:
    void disegnaPagina(QPainter& pittore, int pagina);

    const QTextDocument* sorgente_ = nullptr;
    std::unique_ptr<QTextDocument> impaginato_;
    QPrinter stampante_;
    QSizeF corpo_;
    QMarginsF margini_;  // of the page, in the printer's pixels
    int pagine_ = 0;
};
