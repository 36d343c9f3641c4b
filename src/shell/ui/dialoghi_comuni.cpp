/*
 * Offers the user a colour, a font or a program file on behalf of the settings forms. Each
 * function first looks in one shared set of replacements and, if its chooser is there, returns
 * that chooser's answer without opening a Qt dialog. Otherwise it opens the standard dialog and
 * changes the caller's value only once the user has accepted. Colours travel as 0x00BBGGRR
 * integers and become QColor only around the dialogs.
 */
#include "shell/ui/dialoghi_comuni.h"

#include "foundation/testi.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>

namespace {

struct Sostituti {
    dialoghiComuni::SceltaColore colore;
    dialoghiComuni::SceltaFont font;
    dialoghiComuni::SceltaProgramma programma;
};

// The set is built on the first call, so it exists whenever a chooser is installed or asked for.
// An empty function in it means the standard dialog.
Sostituti& sostituti()
{
    static Sostituti s;
    return s;
}

QColor daColorRef(uint32_t c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// Inverse of daColorRef; the alpha is dropped. Pure red gives 0x0000FF, pure blue 0xFF0000.
uint32_t aColorRef(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

}  // namespace

namespace dialoghiComuni {

bool scegliColore(uint32_t& colore, QWidget* genitore)
{
    if (sostituti().colore)
        return sostituti().colore(colore, genitore);
    QColor c = QColorDialog::getColor(daColorRef(colore), genitore);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid())
        return false;
    colore = aColorRef(c);
    return true;
}

bool scegliFont(FontScelto& font, QWidget* genitore)
{
    if (sostituti().font)
        return sostituti().font(font, genitore);
    QFont iniziale(QString::fromStdString(font.nome), font.dimensione);
    iniziale.setBold(font.stile & 1);
    iniziale.setItalic(font.stile & 2);
    iniziale.setUnderline(font.stile & 4);
    iniziale.setStrikeOut(font.stile & 8);
    QFontDialog dialogo(iniziale, genitore);
    // A configured font this computer lacks: the dialog shows another one, which an OK with no
    // change would put in its place. Its title names the configured one, which stays unless
    // the user picks another.
    const QString configurato = QString::fromStdString(font.nome);
    const bool installato = configurato.isEmpty() || QFontDatabase::hasFamily(configurato);
    // Taken before the dialog runs, so that a family the user picks can be told from the one shown
    // in place of a missing font.
    const QString mostrato = dialogo.currentFont().family();
    if (!installato)
        dialogo.setWindowTitle(QString::fromStdString(caricaTesto(21409, font.nome)));
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    const QFont f = dialogo.selectedFont();
    if (installato || f.family() != mostrato)
        font.nome = f.family().toStdString();
    // pointSize() is -1 for a font sized in pixels; the old size then stays.
    font.dimensione = f.pointSize() > 0 ? f.pointSize() : font.dimensione;
    font.stile = static_cast<uint8_t>((f.bold() ? 1 : 0) | (f.italic() ? 2 : 0) | (f.underline() ? 4 : 0) |
                                      (f.strikeOut() ? 8 : 0));
    // Qt's font dialog has no colour: a font with a colour of its own is offered one after.
    if (font.effetti) {
        // Cancelling here keeps only the old colour: name, size and style are already stored, and
        // the function still returns true.
        QColor c = QColorDialog::getColor(daColorRef(static_cast<uint32_t>(font.colore)), genitore);
        if (c.isValid())
            font.colore = static_cast<int>(aColorRef(c));
    }
    return true;
}

bool scegliProgramma(std::string& percorso, const std::string& titolo, QWidget* genitore)
{
    if (sostituti().programma)
        return sostituti().programma(percorso, titolo, genitore);
    QString iniziale = QString::fromStdString(percorso);
    // The dialog starts in the folder of the present program. A bare name without a folder gives
    // ".", the current folder.
    QString scelto = QFileDialog::getOpenFileName(genitore, QString::fromStdString(titolo),
                                                  iniziale.isEmpty() ? QString() : QFileInfo(iniziale).path(),
                                                  QStringLiteral("All files (*)"));
    if (scelto.isEmpty())
        return false;
    percorso = scelto.toStdString();
    return true;
}

void sostituisci(SceltaColore colore, SceltaFont font, SceltaProgramma programma)
{
    // All three are replaced at once, so a caller that wants to change one must pass the others
    // again.
    sostituti() = {std::move(colore), std::move(font), std::move(programma)};
}

}  // namespace dialoghiComuni
