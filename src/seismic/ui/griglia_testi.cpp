/*
 * Keeps a fixed table of texts in which every cell owns an item from construction on, so the
 * accessors use item() without a null check. Callers pass column before row, and each method swaps
 * them for Qt. Cells start read-only; a dialog opens some with rendiModificabile, and
 * controllaNumeri checks just those before numero reads them. Text widths drive the minimum size,
 * while resizeEvent shares out the space actually given.
 */
#include "seismic/ui/griglia_testi.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>

#include <algorithm>
#include <cmath>

GrigliaTesti::GrigliaTesti(int colonne, int righe, int righeFisse, int colonneFisse,
                           QWidget* genitore)
    : QTableWidget(righe, colonne, genitore)
{
    // With headers hidden and scroll bars off, headings are ordinary cells and the whole table has
    // to fit the widget.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (int r = 0; r < righe; ++r) {
        for (int c = 0; c < colonne; ++c) {
            auto* cella = new QTableWidgetItem;
            cella->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (r < righeFisse || c < colonneFisse)
                cella->setBackground(palette().button());
            setItem(r, c, cella);
        }
    }
}

void GrigliaTesti::imposta(int colonna, int riga, const std::string& testo)
{
    item(riga, colonna)->setText(QString::fromStdString(testo));
    // The text's width enters minimumSizeHint, so the layout must ask for it again.
    updateGeometry();
}

bool GrigliaTesti::controllaNumeri()
{
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            const QTableWidgetItem* cella = item(r, c);
            if (!cella || !(cella->flags() & Qt::ItemIsEditable))
                continue;
            const std::string t = testoCampo(cella->text().toStdString());
            double v = 0;
            // The isfinite test also refuses a number that parses but overflows to infinity.
            if (caratteriValidi(t, caratteriNumero) && testoNumero(t, v) && std::isfinite(v))
                continue;
            std::string nome;
            if (auto* gruppo = qobject_cast<QGroupBox*>(parentWidget()))
                nome = gruppo->title().toStdString();
            // For the cell at row 2, column 3 the headings are items (2,0) and (0,3); the cell
            // itself, empty texts and editable cells are left out of the name.
            for (const QTableWidgetItem* intestazione : {item(r, 0), item(0, c)})
                if (intestazione && intestazione != cella && !intestazione->text().isEmpty() &&
                    !(intestazione->flags() & Qt::ItemIsEditable))
                    nome += (nome.empty() ? "" : ", ") + intestazione->text().toStdString();
            setCurrentCell(r, c);
            erroreTesto(caricaTesto(10337, nomeCampoPulito(nome)) + "\n" + caricaTesto(10338));
            return false;
        }
    return true;
}

QSize GrigliaTesti::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    int cella = fm.horizontalAdvance("0.000000") + 12;   // a value as the dialogs print it
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (const QTableWidgetItem* i = item(r, c))
                cella = std::max(cella, fm.horizontalAdvance(i->text()) + 12);
    // All columns get the widest text's width, because resizeEvent makes them equal.
    const int bordo = 2 * frameWidth() + 1;
    return {columnCount() * cella + bordo, rowCount() * (fm.height() + 6) + bordo};
}

std::string GrigliaTesti::testo(int colonna, int riga) const
{
    return item(riga, colonna)->text().toStdString();
}

double GrigliaTesti::numero(int colonna, int riga) const
{
    return valoreCampo(testo(colonna, riga));   // a typed comma is the decimal point
}

void GrigliaTesti::rendiModificabile(int colonna, int riga, bool modificabile)
{
    QTableWidgetItem* cella = item(riga, colonna);
    Qt::ItemFlags f = cella->flags();
    // Just the editable bit changes; the cell stays enabled and selectable.
    cella->setFlags(modificabile ? f | Qt::ItemIsEditable : f & ~Qt::ItemIsEditable);
}

// Both bounds are inclusive: columns 1 to 3 and rows 1 to 4 empty 12 cells, whose flags and
// background stay.
void GrigliaTesti::svuota(int colonnaDa, int colonnaA, int rigaDa, int rigaA)
{
    for (int r = rigaDa; r <= rigaA; ++r)
        for (int c = colonnaDa; c <= colonnaA; ++c)
            imposta(c, r, {});
}

void GrigliaTesti::resizeEvent(QResizeEvent* e)
{
    QTableWidget::resizeEvent(e);
    // The cells fill the grid: (size - 1) divided among the columns and rows.
    int l = (viewport()->width() - 1) / std::max(1, columnCount());
    // Integer division rounds down, so the rows never exceed the viewport: height 104 with 5 rows
    // gives 20 each, 3 pixels spare.
    int a = (viewport()->height() - 1) / std::max(1, rowCount());
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, l);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, a);
}
