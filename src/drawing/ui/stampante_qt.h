#pragma once
// The printer of the construction drawing over Qt: the print dialog chooses the printer
// (a PDF file too), the page is painted with QPainter with logical units mapped
// isotropically on the printable area, y upward from its lower-left corner.
#include "drawing/carta_stampa.h"
#include "drawing/stampante.h"

#include <QPainter>
#include <QPrinter>
#include <QProgressDialog>

#include <functional>
#include <memory>


class QWidget;

class StampanteQt : public Stampante, public CartaStampa {
public:
    explicit StampanteQt(QWidget* finestra = nullptr);

    bool leggiPagina(PaginaStampante& pagina) override;
    bool dialogoStampa(int& copie) override;
    void proponiFile(const std::string& percorso, std::function<bool(const std::string&)> delProgramma = {}) override
    {
        fileProposto_ = percorso;
        delProgramma_ = std::move(delProgramma);
    }
    void dialogoImpostazione() override;
    bool iniziaDocumento() override;
    bool iniziaPagina() override;
    CartaStampa* carta(int larghezza, int altezza) override;
    bool finePagina() override;
    bool fineDocumento() override;
    void annulla() override;
    std::string fileStampato() const override;
    void apriDialogoInterruzione(int pagine) override;
    void chiudiDialogoInterruzione() override;
    int procAbortStampa(int pagineFatte) override;

    void selezionaPenna(int stile, int larghezza, TColor colore) override;
    void ripristinaPenna() override;
    void spostaA(int x, int y) override;
    void lineaA(int x, int y) override;
    void pixel(int x, int y, TColor colore) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void arco(int x1, int y1, int x2, int y2, int xa, int ya, int xb, int yb) override;
    void testo(int x, int y, const std::string& testo, const std::string& font, int altezza, int escapement,
               int allineamento, TColor colore) override;
    void metricheTesto(const std::string& font, int altezza, int& altezzaCella, int& larghezzaMedia) override;

    // Tests answer the print dialog here instead of the user.
    static std::function<bool(QPrinter&)>& gancioDialogo();

    QPrinter stampante;
    QWidget* finestra = nullptr;

private:
    QPointF punto(double x, double y) const;

    std::string fileProposto_;
    std::function<bool(const std::string&)> delProgramma_;
    std::unique_ptr<QPainter> pittore_;
    std::unique_ptr<QProgressDialog> dlgStampa_;  // "PrintDlgBox" while a job runs
    bool primaPagina_ = true;
    double scala_ = 1, altezzaPx_ = 0;
    QPointF penna_;
    std::vector<QPen> penne_;
};
