/*
 * Converts a DocumentoRtf into the contents of a QTextDocument and back again. Loading goes
 * through Caricatore, which writes blocks, tables and pictures at a cursor; saving goes through
 * Lettore, which walks the frame tree and rebuilds paragraphs and tables. The two depend on each
 * other's conventions: the 15 twips per pixel, the property that records a picture's kind, and the
 * missing border that marks an unused table position. A change to one side needs the matching
 * change on the other, or a file altered by nothing but loading and saving comes out different.
 * The page footer travels apart, as rich text in a property of the QTextDocument.
 */
#include "editor/ui/documento_qt.h"

#include "editor/celle_unite.h"
#include "editor/font_simbolo.h"
#include "editor/griglia_tabella.h"
#include "editor/lettore_rtf.h"
#include "editor/scrittore_rtf.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {
// Twips per screen pixel at 96 dots per inch.
constexpr double twipPerPixel = 15.0;
// The width a table fills when its columns carry no width: an A4 page less 20 mm margins.
constexpr int larghezzaPaginaTwip = 9638;
// The kind a picture was read as ("png", "jpeg"): bytes that no decoder takes are written
// back under it as they came, never dropped.
constexpr int proprietaFormatoImmagine = QTextFormat::UserProperty + 1;

}

Qt::Alignment allineamentoQt(int a)
{
    switch (a) {
    case allDestra: return Qt::AlignRight;
    case allCentro: return Qt::AlignHCenter;
    case allGiustificato: return Qt::AlignJustify;
    // Left alignment, and a value outside the known ones, both end here.
    default: return Qt::AlignLeft;
    }
}

int allineamentoDaQt(Qt::Alignment a)
{
    // Qt's alignment is a set of flags that may carry a vertical part too, so single bits are
    // tested instead of comparing the whole value. No horizontal flag at all counts as left.
    if (a & Qt::AlignHCenter) return allCentro;
    if (a & Qt::AlignJustify) return allGiustificato;
    if (a & Qt::AlignRight) return allDestra;
    return allSinistra;
}

namespace {
QColor coloreQt(uint32_t rgb)
{
    // The colour is packed as red, green, blue from the high byte down: 0xFF8000 gives 255, 128,
    // 0.
    return QColor(static_cast<int>((rgb >> 16) & 255), static_cast<int>((rgb >> 8) & 255), static_cast<int>(rgb & 255));
}

// Writes a document's parts into one QTextDocument through a cursor the caller places. One
// instance serves a whole load, because its picture counter has to run on across paragraphs and
// table cells.
class Caricatore {
public:
    explicit Caricatore(QTextDocument& doc) : doc_(doc) {}

    // Fills the block the cursor already stands in and never opens a new one: the callers insert
    // blocks between paragraphs. The cursor is left at the end of the inserted text.
    void paragrafo(QTextCursor& c, const Paragrafo& p)
    {
        QTextBlockFormat bf = c.blockFormat();
        bf.setAlignment(allineamentoQt(p.allineamento));
        c.setBlockFormat(bf);
        for (const Segmento& s : p.segmenti) {
            QTextCharFormat f = formatoQt(s.formato);
            if (s.immagine) {
                immagine(c, *s.immagine, f);
                continue;
            }
            QString t = QString::fromStdString(s.testo);
            // insertText would start a new block at a newline. The line separator keeps the break
            // inside the paragraph, and Lettore turns it back into a newline.
            t.replace(QChar('\n'), QChar::LineSeparator);
            c.insertText(t, f);
        }
        // The block's own character format is what an empty paragraph has to hold its font and
        // size. In a table cell's first block it also becomes the cell's format, which is why
        // cella sets the background afterwards.
        if (!p.segmenti.empty() && !p.segmenti.front().immagine)
            c.setBlockCharFormat(formatoQt(p.segmenti.front().formato));
    }

    // Works in a fixed order: compute the grid, insert a table of that size, fill the cells, blank
    // the unused positions, then merge. A table without grid columns is skipped, since there is
    // nothing to insert.
    void tabella(QTextCursor& c, const Tabella& t)
    {
        GrigliaTabella g = grigliaTabella(t);
        if (g.larghezzeTwip.empty())
            return;
        QTextTableFormat tf;
        tf.setBorder(1);
        tf.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        tf.setBorderCollapse(true);
        tf.setCellSpacing(0);
        tf.setCellPadding(2);
        tf.setAlignment(allineamentoQt(t.allineamento));
        QList<QTextLength> larghezze;
        for (int tw : g.larghezzeTwip)
            larghezze.append(tw > 0 ? QTextLength(QTextLength::FixedLength, tw / twipPerPixel) : QTextLength());
        // Qt takes the widths in pixels: a column of 1440 twips becomes 96. A column with no width
        // gets a variable length, which Lettore later replaces with an equal share of the page.
        tf.setColumnWidthConstraints(larghezze);
        const int colonne = static_cast<int>(g.larghezzeTwip.size());
        QTextTable* qt = c.insertTable(static_cast<int>(t.righe.size()), colonne, tf);
        // A cell's index in its row is not its grid column, because cells before it may span
        // several; the place comes from g.posti. With a first cell two columns wide, the second
        // cell goes to column 2.
        for (size_t r = 0; r < t.righe.size(); ++r) {
            for (size_t k = 0; k < t.righe[r].size(); ++k)
                cella(qt->cellAt(static_cast<int>(r), g.posti[r][k].colonna), t.righe[r][k]);
            for (int k = fineRiga(g, r); k < colonne; ++k)
                posizioneVuota(qt->cellAt(static_cast<int>(r), k));
        }
        // Merged last: filling a cell sets its format, which would drop the span.
        unisciCelle(*qt, t, g);
    }

private:
    static int fineRiga(const GrigliaTabella& g, size_t r)
    {
        // The first grid column after the row's last cell: a cell at column 3 that spans 2 gives
        // 5. A row with no cells gives 0, so the whole row is blanked.
        return g.posti[r].empty() ? 0 : g.posti[r].back().colonna + g.posti[r].back().colonne;
    }

    // A row shorter than the table leaves grid positions no cell of its own covers: they
    // show nothing, as in word processors, and their neighbours' borders stay.
    static void posizioneVuota(QTextTableCell qc)
    {
        QTextTableCellFormat f = qc.format().toTableCellFormat();
        // This style is also the mark by which Lettore recognises an unused position when it
        // writes the row short again.
        f.setBorderStyle(QTextFrameFormat::BorderStyle_None);
        f.setBorder(0);
        qc.setFormat(f);
    }

    // Each cell spans its grid columns, or with a horizontal merge those up to the last
    // cell it covers; a vertical merge takes the first cell's columns down.
    static void unisciCelle(QTextTable& qt, const Tabella& t, const GrigliaTabella& g)
    {
        for (size_t r = 0; r < t.righe.size(); ++r)
            for (size_t k = 0; k < t.righe[r].size(); ++k) {
                // The counts include the starting cell, hence the 1 taken off to reach the last
                // one covered. If the first cell is at column 1 and the last at column 3 with 2
                // columns of its own, the span is 3 + 2 - 1 = 4.
                int righe = celleUnite(t, r, k, Direzione::Verticale);
                const PostoCella& prima = g.posti[r][k];
                const PostoCella& ultima = g.posti[r][k + static_cast<size_t>(celleUnite(t, r, k, Direzione::Orizzontale)) - 1];
                int colonne = ultima.colonna + ultima.colonne - prima.colonna;
                if (righe > 1 || colonne > 1)
                    qt.mergeCells(static_cast<int>(r), prima.colonna, righe, colonne);
            }
    }

    void cella(QTextTableCell qc, const Cella& cella)
    {
        // A new cell already holds one empty block, which takes the first paragraph; a block is
        // inserted before each later one. A cell without paragraphs keeps that empty block.
        QTextCursor c = qc.firstCursorPosition();
        for (size_t i = 0; i < cella.paragrafi.size(); ++i) {
            if (i > 0)
                c.insertBlock();
            paragrafo(c, cella.paragrafi[i]);
        }
        // The cell's format is its first block's character format: set it last.
        if (cella.sfondo) {
            // Starting from the cell's present format keeps the font that the first paragraph has
            // just given it.
            QTextCharFormat cf = qc.format();
            cf.setBackground(coloreQt(*cella.sfondo));
            qc.setFormat(cf);
        }
    }

    void immagine(QTextCursor& c, const Immagine& im, const QTextCharFormat& f)
    {
        // The counter gives each picture of a load its own name, so two pictures never share a
        // resource.
        QString nome = QString("immagine://%1").arg(++contaImmagini_);
        QByteArray dati(reinterpret_cast<const char*>(im.dati.data()), static_cast<qsizetype>(im.dati.size()));
        // The bytes are stored undecoded, so a PNG or JPEG that is not touched can be saved again
        // exactly as it was read.
        doc_.addResource(QTextDocument::ImageResource, QUrl(nome), dati);
        QTextImageFormat fi;
        // The text format is merged in so that formatoDaQt can read it back for the picture's
        // segment when saving.
        fi.merge(f);
        fi.setName(nome);
        fi.setProperty(proprietaFormatoImmagine, QString::fromStdString(im.formato));
        // A size is set when both measures are known. Otherwise the picture shows at its natural
        // size, and Lettore measures it on saving.
        if (im.larghezzaTwip > 0 && im.altezzaTwip > 0) {
            fi.setWidth(im.larghezzaTwip / twipPerPixel);
            fi.setHeight(im.altezzaTwip / twipPerPixel);
        }
        c.insertImage(fi);
    }

    QTextDocument& doc_;
    int contaImmagini_ = 0;
};

// Reads a QTextDocument back into blocks without changing it. cornice is the way in; it hands
// blocks to paragrafo and tables to tabella, which calls paragrafo again for the cells.
class Lettore {
public:
    explicit Lettore(const QTextDocument& doc) : doc_(doc) {}

    void cornice(const QTextFrame* fr, std::vector<Blocco>& blocchi)
    {
        // The iterator gives child frames and blocks in document order, and the results are
        // appended in that same order. A table is a frame too, so it is tested for before the
        // plain frames, which are entered recursively.
        for (auto it = fr->begin(); !it.atEnd(); ++it) {
            if (QTextFrame* f = it.currentFrame()) {
                if (auto* t = qobject_cast<QTextTable*>(f))
                    blocchi.emplace_back(tabella(*t));
                else
                    cornice(f, blocchi);  // other frames give their paragraphs
            } else if (it.currentBlock().isValid()) {
                blocchi.emplace_back(paragrafo(it.currentBlock()));
            }
        }
    }

private:
    // Turns the block's fragments into segments, joining neighbours of equal format. A block
    // without text gives a paragraph with no segments, which still carries its alignment.
    Paragrafo paragrafo(const QTextBlock& b)
    {
        Paragrafo p;
        p.allineamento = allineamentoDaQt(b.blockFormat().alignment());
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment fr = it.fragment();
            QTextCharFormat cf = fr.charFormat();
            FormatoCarattere f = formatoDaQt(cf, doc_.defaultFont());
            if (cf.isImageFormat()) {
                // Neighbouring pictures with the same format share one fragment, with one
                // placeholder character for each. The same picture pasted twice in a row gives a
                // length of 2 and so two segments.
                for (int k = 0; k < fr.length(); ++k)
                    if (auto im = immagine(cf.toImageFormat())) {
                        Segmento s;
                        s.formato = f;
                        s.immagine = std::move(*im);
                        p.segmenti.push_back(std::move(s));
                    }
                continue;
            }
            QString t = fr.text();
            t.replace(QChar::LineSeparator, QChar('\n'));
            t.replace(QChar::ParagraphSeparator, QChar('\n'));
            // This character stands for an embedded object, not for text; a fragment made of
            // nothing else is then skipped as empty.
            t.remove(QChar::ObjectReplacementCharacter);
            if (t.isEmpty())
                continue;
            // Qt also splits text over properties that FormatoCarattere does not hold, so equal
            // formats can meet here. A picture in between stops the join, as its segment has no
            // text to extend.
            if (!p.segmenti.empty() && !p.segmenti.back().immagine && p.segmenti.back().formato == f) {
                p.segmenti.back().testo += t.toStdString();
            } else {
                Segmento s;
                s.testo = t.toStdString();
                s.formato = f;
                p.segmenti.push_back(std::move(s));
            }
        }
        return p;
    }

    // Gives the picture's bytes, kind and size in twips, or nothing when no bytes of a known kind
    // can be had. PNG and JPEG bytes pass through unchanged, another decodable picture is encoded
    // again as PNG, and undecodable bytes keep the kind recorded on loading.
    std::optional<Immagine> immagine(const QTextImageFormat& fi)
    {
        QVariant v = doc_.resource(QTextDocument::ImageResource, QUrl(fi.name()));
        Immagine im;
        QByteArray dati;
        QImage qi;
        if (v.userType() == QMetaType::QByteArray)
            dati = v.toByteArray();
        else if (v.canConvert<QImage>())
            qi = v.value<QImage>();
        // The kind is taken from the leading bytes, not from the recorded property, so it matches
        // the data actually written.
        if (dati.startsWith("\xFF\xD8")) {
            im.formato = "jpeg";
        } else if (dati.startsWith("\x89PNG")) {
            im.formato = "png";
        } else if (qi.isNull() && !qi.loadFromData(dati)) {
            // Shown as an empty frame, kept as read: the file is the user's, not ours to trim.
            QString formato = fi.property(proprietaFormatoImmagine).toString();
            // Without a recorded kind there is no way to say what the bytes are, and the picture
            // is left out.
            if (dati.isEmpty() || (formato != "png" && formato != "jpeg"))
                return std::nullopt;
            im.formato = formato.toStdString();
        } else {
            // By now qi holds a decoded picture, either from the resource itself or from the
            // loadFromData call in the condition above. The old bytes are cleared so that the
            // buffer holds the new PNG alone.
            dati.clear();
            QBuffer buffer(&dati);
            buffer.open(QIODevice::WriteOnly);
            qi.save(&buffer, "PNG");
            im.formato = "png";
        }
        // PNG and JPEG bytes have not been decoded so far; that is done just when the format lacks
        // a measure.
        if (qi.isNull() && (fi.width() <= 0 || fi.height() <= 0))
            qi.loadFromData(dati);
        im.dati.assign(dati.begin(), dati.end());
        double w = fi.width() > 0 ? fi.width() : qi.width();
        double h = fi.height() > 0 ? fi.height() : qi.height();
        // Pixels go back to twips: a width of 100 becomes 1500. If neither the format nor the
        // decoded picture gives a measure, it is 0.
        im.larghezzaTwip = qRound(w * twipPerPixel);
        im.altezzaTwip = qRound(h * twipPerPixel);
        return im;
    }

    Tabella tabella(const QTextTable& t)
    {
        Tabella tab;
        QTextTableFormat tf = t.format();
        tab.allineamento = allineamentoDaQt(tf.alignment());
        QList<QTextLength> vincoli = tf.columnWidthConstraints();
        for (int r = 0; r < t.rows(); ++r) {
            std::vector<Cella> riga;
            for (int k = 0; k < t.columns(); ++k) {
                // For a merged area cellAt returns the same cell at every position it covers.
                // Comparing its own row and column with r and k tells the starting position from
                // the covered ones.
                QTextTableCell qc = t.cellAt(r, k);
                Cella c;
                c.larghezzaTwip = larghezzaColonna(vincoli, k, t.columns());
                QBrush sfondo = qc.format().background();
                if (sfondo.style() != Qt::NoBrush)
                    c.sfondo = sfondo.color().rgb() & 0xFFFFFF;
                // A cell at column 1 that spans 2 gives Prima at k = 1 and Seguente at k = 2. The
                // two directions are worked out separately, so a block merged both ways carries
                // both marks.
                c.unioneOrizzontale = unione(qc.columnSpan(), qc.column() == k);
                c.unioneVerticale = unione(qc.rowSpan(), qc.row() == r);
                // A covered cell stays in the grid, empty, so the columns keep their places.
                if (qc.row() == r && qc.column() == k)
                    for (auto it = qc.begin(); !it.atEnd(); ++it)
                        if (it.currentBlock().isValid())
                            c.paragrafi.push_back(paragrafo(it.currentBlock()));
                riga.push_back(std::move(c));
            }
            // A short row's empty end is written short again, as it was read.
            while (!riga.empty() && posizioneVuota(t.cellAt(r, static_cast<int>(riga.size()) - 1)))
                riga.pop_back();
            // The row is added even if no cell is left in it, so the rows below keep their
            // numbers.
            tab.righe.push_back(std::move(riga));
        }
        return tab;
    }

    static bool posizioneVuota(const QTextTableCell& qc)
    {
        QTextTableCellFormat f = qc.format().toTableCellFormat();
        // The property must be present as well: an unset border style also reads as none, and
        // without this test an ordinary empty cell at the end of a row would be dropped. Equal
        // first and last positions mean that the cell holds nothing.
        return f.hasProperty(QTextFormat::TableCellRightBorderStyle) &&
               f.rightBorderStyle() == QTextFrameFormat::BorderStyle_None &&
               qc.rowSpan() == 1 && qc.columnSpan() == 1 && qc.firstPosition() == qc.lastPosition();
    }

    static Unione unione(int celleUnite, bool prima)
    {
        if (celleUnite <= 1)
            return Unione::Nessuna;
        return prima ? Unione::Prima : Unione::Seguente;
    }

    static int larghezzaColonna(const QList<QTextLength>& vincoli, int k, int colonne)
    {
        // Fixed widths are pixels and percentages refer to the page width: 25 percent gives
        // 2409.5, rounded to 2410. A variable or absent width falls through to an equal share, so
        // with four columns each gets 9638 / 4 = 2409.
        if (k < vincoli.size()) {
            const QTextLength& l = vincoli[k];
            if (l.type() == QTextLength::FixedLength)
                return qRound(l.rawValue() * twipPerPixel);
            if (l.type() == QTextLength::PercentageLength)
                return qRound(l.rawValue() * larghezzaPaginaTwip / 100);
        }
        return larghezzaPaginaTwip / std::max(1, colonne);
    }

    const QTextDocument& doc_;
};
}

QTextCharFormat formatoQt(const FormatoCarattere& f)
{
    QTextCharFormat q;
    // The reader turns Symbol-font text into the Greek letters it stands for, which this
    // platform's Symbol font has no glyphs for: a text font shows them, and the family
    // stays in the list so that the file keeps it.
    if (eFontSimbolo(f.font))
        q.setFontFamilies(QStringList{"Times New Roman", "DejaVu Serif", QString::fromStdString(f.font)});
    else
        q.setFontFamilies(QStringList{QString::fromStdString(f.font)});
    // Sizes are held in half points, so 25 becomes 12.5 points.
    q.setFontPointSize(f.mezziPunti / 2.0);
    q.setFontWeight(f.grassetto ? QFont::Bold : QFont::Normal);
    q.setFontItalic(f.corsivo);
    q.setFontUnderline(f.sottolineato);
    q.setForeground(coloreQt(f.colore));
    return q;
}

FormatoCarattere formatoDaQt(const QTextCharFormat& q, const QFont& predefinito)
{
    FormatoCarattere f;
    QStringList famiglie = q.fontFamilies().toStringList();
    f.font = (famiglie.isEmpty() ? predefinito.family() : famiglie.front()).toStdString();
    // formatoQt puts the Symbol family last, behind the fonts that do the drawing. Taking the
    // first family alone would write the substitute font to the file, so a Symbol font anywhere in
    // the list wins.
    for (const QString& famiglia : famiglie)
        if (eFontSimbolo(famiglia.toStdString()))
            f.font = famiglia.toStdString();
    // A default font sized in pixels reports a negative point size; the fallback is then 24 half
    // points, or 12 points. Otherwise 12.5 points gives 25.
    double punti = q.hasProperty(QTextFormat::FontPointSize) ? q.fontPointSize() : predefinito.pointSizeF();
    f.mezziPunti = punti > 0 ? qRound(punti * 2) : 24;
    f.grassetto = q.hasProperty(QTextFormat::FontWeight) ? q.fontWeight() >= QFont::Bold : predefinito.bold();
    f.corsivo = q.fontItalic();
    f.sottolineato = q.fontUnderline();
    // Text with no colour of its own keeps the default of FormatoCarattere. The mask removes the
    // alpha byte that Qt puts above the red.
    if (q.foreground().style() != Qt::NoBrush)
        f.colore = q.foreground().color().rgb() & 0xFFFFFF;
    return f;
}

namespace {
// Loading, forgetting and reading back the footer share this one name.
const char* const proprietaPiePagina = "quzPiePagina";
}

// Puts the blocks one after another at a single cursor. The flag bloccoLibero tells whether the
// next paragraph may use the current block: for a paragraph, a table and a paragraph, the first
// fills the document's initial block and the last fills the empty one after the table, with no
// insertBlock.
void caricaDocumentoQt(const DocumentoRtf& documento, QTextDocument& destinazione)
{
    destinazione.clear();
    Caricatore caricatore(destinazione);
    QTextCursor c(&destinazione);
    // Groups the insertions into one edit, so Qt handles the change as a whole at endEditBlock.
    c.beginEditBlock();
    bool bloccoLibero = true;  // the cursor stands in an empty block nothing has used
    for (const Blocco& b : documento.blocchi) {
        if (auto* p = std::get_if<Paragrafo>(&b)) {
            if (!bloccoLibero)
                c.insertBlock();
            caricatore.paragrafo(c, *p);
            bloccoLibero = false;
        } else {
            // A table goes after the block the cursor stands in, without a new one.
            caricatore.tabella(c, std::get<Tabella>(b));
            c.movePosition(QTextCursor::End);  // the empty block Qt leaves after a table
            bloccoLibero = true;
        }
    }
    c.endEditBlock();
    // The page footer is no text of the page the editor shows: it stays with the document,
    // in its own rich text, until the document is written again.
    DocumentoRtf piede;
    // This document carries the footer and no blocks, so that documentoDaQt can read the footer
    // back with leggiRtf. With no footer the invalid QVariant removes the property, which clears
    // one left by an earlier document.
    piede.piePagina = documento.piePagina;
    destinazione.setProperty(proprietaPiePagina,
                             documento.piePagina ? QVariant(QByteArray::fromStdString(scriviRtf(piede))) : QVariant());
}

void dimenticaPiePagina(QTextDocument& documento) { documento.setProperty(proprietaPiePagina, QVariant()); }

DocumentoRtf documentoDaQt(const QTextDocument& sorgente)
{
    DocumentoRtf d;
    Lettore(sorgente).cornice(sorgente.rootFrame(), d.blocchi);
    // A property that is not set gives an empty array, and the document then has no footer.
    const QByteArray piede = sorgente.property(proprietaPiePagina).toByteArray();
    if (!piede.isEmpty())
        d.piePagina = leggiRtf(std::string_view(piede.constData(), static_cast<size_t>(piede.size()))).piePagina;
    return d;
}
