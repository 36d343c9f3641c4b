/*
 * Puts the grid that the archive managers fill on top of a Qt table. The interface names a cell by
 * column then row, Qt by row then column, so the order is swapped at each call. Dimensions must be
 * set before the cells, because impostaCella reads the fixed counts to decide which cells can be
 * selected. The same counts bound the selection methods, which treat a row as its cells right of
 * the fixed columns.
 */
#include "foundation/ui/griglia_archivio_qt.h"

#include "foundation/ui/controlli.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTextDocumentFragment>

#include <cmath>
#include <set>

namespace {
// The managers' header cells carry the colour names of the original grid ("clred").
QString testoRicco(const std::string& testo)
{
    QString t = QString::fromStdString(testo);
    // For example color="clRed" becomes color="Red", a name Qt's rich text knows.
    t.replace("color=\"cl", "color=\"", Qt::CaseInsensitive);
    return t;
}

bool inHtml(const std::string& testo)
{
    return testo.find('<') != std::string::npos;
}
}  // namespace

GrigliaArchivioQt::GrigliaArchivioQt(QWidget* genitore) : QTableWidget(genitore)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single cells are selected, not whole rows, so that the names column can stay out of the
    // selection.
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    // A click on a name picks its row, as a click on any other of its cells would.
    connect(this, &QTableWidget::cellPressed, this, [this](int riga, int colonna) {
        // Presses on data cells are left to Qt's own selection, and presses on the header rows do
        // nothing here.
        if (colonna >= colonneFisse_ || riga < righeFisse_)
            return;
        // With Ctrl the row joins those already selected; without it, it replaces them.
        if (!(QApplication::keyboardModifiers() & Qt::ControlModifier))
            clearSelection();
        aggiungiRiga(riga);
    });
}

void GrigliaArchivioQt::pulisci()
{
    // Dropping the rows also drops the header's formatted labels.
    setRowCount(0);
}

void GrigliaArchivioQt::impostaDimensioni(int colonne, int righe, int colonneFisse,
                                          int righeFisse)
{
    setColumnCount(colonne);
    setRowCount(righe);
    // The fixed counts apply to cells written from now on; those already in the table keep the
    // flags they were given.
    colonneFisse_ = colonneFisse;
    righeFisse_ = righeFisse;
}

int GrigliaArchivioQt::unitaCarattere() const
{
    // Converts the font's points to pixels: 9 points at 96 dpi give 12. A font sized in pixels
    // reports -1 points, and abs keeps the result positive.
    return static_cast<int>(std::abs(font().pointSizeF() * logicalDpiY() / 72.0));
}

void GrigliaArchivioQt::impostaAltezzaRigheDefault(int pixel)
{
    // The minimum is lowered first, or Qt would hold small heights at the style's own minimum. The
    // default then serves rows added later, and the loop sets those already there.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(pixel);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, pixel);
}

void GrigliaArchivioQt::impostaAltezzaRiga(int riga, int pixel)
{
    setRowHeight(riga, pixel);
}

void GrigliaArchivioQt::impostaLarghezzaColonneDefault(int pixel)
{
    horizontalHeader()->setDefaultSectionSize(pixel);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, pixel);
}

void GrigliaArchivioQt::impostaLarghezzaColonna(int colonna, int pixel)
{
    setColumnWidth(colonna, pixel);
}

void GrigliaArchivioQt::impostaCella(int colonna, int riga, const std::string& testo)
{
    auto* c = new QTableWidgetItem(QString::fromStdString(testo));
    bool fissa = riga < righeFisse_ || colonna < colonneFisse_;
    if (fissa) {
        // Enabled but not selectable: this is what keeps headers and names out of the selection.
        c->setFlags(Qt::ItemIsEnabled);
        c->setBackground(palette().button());
    }
    setItem(riga, colonna, c);
    if (inHtml(testo)) {
        // The header shows the text formatted; the item keeps it for cella().
        c->setForeground(Qt::transparent);
        // The accessibility tools read the heading as it shows, not its markup.
        c->setData(Qt::AccessibleTextRole, QTextDocumentFragment::fromHtml(testoRicco(testo)).toPlainText().simplified());
        auto* etichetta = new QLabel(testoRicco(testo));
        etichetta->setTextFormat(Qt::RichText);
        etichetta->setAlignment(Qt::AlignCenter);
        // The table takes the label over and drops any earlier one in the cell.
        setCellWidget(riga, colonna, etichetta);
    }
}

std::string GrigliaArchivioQt::cella(int colonna, int riga) const
{
    const QTableWidgetItem* c = item(riga, colonna);
    // A formatted header gives back its original markup, and a cell never written gives an empty
    // string.
    return c ? c->text().toStdString() : std::string();
}

void GrigliaArchivioQt::impostaColoreCella(int colonna, int riga, int32_t colore)
{
    QTableWidgetItem* c = item(riga, colonna);
    // A cell can be coloured before it has text, but impostaCella puts in a new item and loses the
    // colour, so the text should come first.
    if (!c) {
        c = new QTableWidgetItem;
        setItem(riga, colonna, c);
    }
    // Red is in the low byte and blue in the third: 0x0000FF is red, 0xFF0000 is blue.
    c->setBackground(QColor(colore & 0xFF, (colore >> 8) & 0xFF, (colore >> 16) & 0xFF));
}

// The member hides the free function of the same name, hence the leading :: in the call.
void GrigliaArchivioQt::adattaLarghezzaColonna(int colonna, int primaRiga)
{
    ::adattaLarghezzaColonna(this, colonna, primaRiga);
}

std::vector<int> GrigliaArchivioQt::righeSelezionate() const
{
    // The set merges the cells of one row and sorts the rows: cells in rows 5, 2 and 5 give 2, 5.
    std::set<int> righe;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (i.row() >= righeFisse_ && i.column() >= colonneFisse_)
            righe.insert(i.row());
    return {righe.begin(), righe.end()};
}

int GrigliaArchivioQt::primaRigaSelezionata() const
{
    // Columns come first, so with row 5 selected in column 1 and row 2 only in column 2 the answer
    // is 5.
    for (int c = colonneFisse_; c < columnCount(); ++c)
        for (int r = righeFisse_; r < rowCount(); ++r)
            if (selectionModel()->isSelected(model()->index(r, c)))
                return r;
    return 0;
}

void GrigliaArchivioQt::selezionaRiga(int riga)
{
    // The old selection goes even when the row is out of range, which then leaves nothing
    // selected.
    clearSelection();
    if (riga < righeFisse_ || riga >= rowCount() || columnCount() <= colonneFisse_)
        return;
    aggiungiRiga(riga);
    // NoUpdate moves the current cell without touching the selection just made.
    selectionModel()->setCurrentIndex(model()->index(riga, colonneFisse_), QItemSelectionModel::NoUpdate);
}

void GrigliaArchivioQt::aggiungiRiga(int riga)
{
    QItemSelection s(model()->index(riga, colonneFisse_), model()->index(riga, columnCount() - 1));
    selectionModel()->select(s, QItemSelectionModel::Select);
}
