#pragma once
// The string grids of the seismic dialogs: a fixed number of columns and rows whose cells
// fill the grid, texts addressed by (column, row) as the dialogs name them, and numbers
// read back as the leading number of a cell's text.
#include <QTableWidget>

#include <string>

class GrigliaTesti : public QTableWidget {
    Q_OBJECT
public:
    // fisse: the header row and column (drawn grey and never editable).
    GrigliaTesti(int colonne, int righe, int righeFisse, int colonneFisse, QWidget* genitore);

    void imposta(int colonna, int riga, const std::string& testo);
    std::string testo(int colonna, int riga) const;
    double numero(int colonna, int riga) const;
    // Cells the user may type into; the others are read-only.
    void rendiModificabile(int colonna, int riga, bool modificabile);
    // Empties the block of cells.
    void svuota(int colonnaDa, int colonnaA, int rigaDa, int rigaA);

    // Every cell the user may type into holds a number (a comma as the decimal point);
    // otherwise the first one that does not is selected, an error box names it by its
    // box, row and column headings, and the result is false.
    bool controllaNumeri();

    // Every row whole and every cell's text whole: the dialog's layout never makes the
    // grid smaller than this.
    QSize minimumSizeHint() const override;
    QSize sizeHint() const override { return minimumSizeHint(); }

protected:
    void resizeEvent(QResizeEvent* e) override;
};
