/*
 * Builds a report in memory as a list of blocks, paragraphs and tables, in the view's documento,
 * and writes it as rich text at the end. The constructor prepares the styles, which the other
 * methods choose by index, and empties the view. Text is appended to the last paragraph or opens
 * new ones; tables are filled by compilaTabella and enter the document through aggiungiTabella,
 * while boxes, headers and images append their own block. salva turns the document into text,
 * clears the view and writes the file, so it comes after the other calls.
 */
#include "output/file_rtf.h"

#include "editor/scrittore_rtf.h"
#include "editor/testo_codifiche.h"
#include "foundation/errore_scrittura.h"
#include "output/immagine_bmp.h"
#include "output/larghezza_colonne.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace {

constexpr char32_t carattereEscape = 0xA5;  // "¥" in the Windows code page
// A twip is 1/1440 of an inch: 17 / 2.54 * 1440 gives about 9638.
constexpr int larghezzaPaginaTwip = 9638;   // 17 cm of text on an A4 page
// Must match the entries costruisciStili fills, 0 to 9, as segmento limits its index by it.
constexpr int numeroStili = 10;

FormatoCarattere formato(const std::string& font, int punti, uint8_t stile, uint32_t coloreWindows)
{
    FormatoCarattere f;
    f.font = font;
    // Rich text counts font sizes in half points: 10 points are stored as 20.
    f.mezziPunti = punti * 2;
    f.grassetto = stile & fontGrassetto;
    f.corsivo = stile & fontCorsivo;
    f.sottolineato = stile & fontSottolineato;
    // A style with no colour of its own is written in the automatic colour, black.
    f.colore = coloreWindows == senzaColore ? 0 : rgbDaColoreWindows(coloreWindows);
    return f;
}

bool cifraOLettera(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '.';
}

// A number that rounds to zero prints without a sign: "-0" and "-0.00" (a small negative
// value, a difference of equal sides worked in floating point) become "0" and "0.00". A
// minus after a letter, a digit or a point is a hyphen or a subtraction and stays.
std::string senzaMenoSuZero(std::string testo)
{
    // After an erasure the character at p is the zero that followed the sign, so resuming at p + 1
    // skips no minus.
    for (size_t p = testo.find('-'); p != std::string::npos; p = testo.find('-', p + 1)) {
        if ((p > 0 && cifraOLettera(testo[p - 1])) || p + 1 >= testo.size() || testo[p + 1] != '0')
            continue;
        // Finds the first character after the zeros. In "-0.00" that is the end of the text, so
        // the sign goes; in "-0.05" it is the 5 and in "-05" the digit after the zero, so the sign
        // stays.
        size_t fine = p + 2;
        if (fine < testo.size() && testo[fine] == '.')
            fine = std::min(testo.find_first_not_of('0', fine + 1), testo.size());
        const bool altreCifre = fine < testo.size() && testo[fine] >= '0' && testo[fine] <= '9';
        if (altreCifre)
            continue;
        if (p > 0 && testo[p - 1] == ' ')
            testo[p] = ' ';   // a number padded to a width keeps it
        else
            testo.erase(p, 1);
    }
    return testo;
}

// A background or border colour; none when the option has no colour of its own.
std::optional<uint32_t> coloreCella(uint32_t coloreWindows)
{
    if (coloreWindows == senzaColore)
        return std::nullopt;
    return rgbDaColoreWindows(coloreWindows);
}

bool contieneMarkup(const std::string& testo)
{
    for (char32_t c : codiciDaUtf8(testo))
        if (c == carattereEscape || c == '\n' || c == '\r')
            return true;
    return false;
}

Paragrafo paragrafoVuoto(int allineamento)
{
    Paragrafo p;
    p.allineamento = allineamento;
    return p;
}

// Only 1 means centred; any other value is left aligned.
int allineamentoDi(int paragrafo) { return paragrafo == 1 ? allCentro : allSinistra; }

}

FileRtf::FileRtf(VistaRelazione* vista_, const std::string& nomeFile_, int numeroPagina_, int righePerPagina_,
                 bool numeriPagina_, int margineNumeroPagina_)
    : numeroPagina(numeroPagina_), righePerPagina(righePerPagina_), numeriPagina(numeriPagina_),
      margineNumeroPagina(margineNumeroPagina_), vista(vista_), nomeFile(nomeFile_), opzioni_(opzioniRelazione())
{
    // The styles come first because numeraPagine copies style 0 into the footer. The view is
    // emptied before the footer is set, since the footer is part of the document.
    costruisciStili();
    vista->Clear();
    if (numeriPagina)
        numeraPagine();
}

// The page number in the footer of every page, where the word processor that lays the
// pages out writes it: "- n -" after (margin - 3) blanks, from the first number on; a
// first number of 0 leaves the first page without one.
void FileRtf::numeraPagine()
{
    Paragrafo p = paragrafoVuoto(allSinistra);
    // A margin of 10 gives 7 blanks before the dash; 3 or less gives none.
    p.segmenti.push_back(segmento(std::string(std::max(margineNumeroPagina - 3, 0), ' ') + "- ", 0));
    Segmento numero = segmento("", 0);
    // The segment carries no text, only the mark that the page number goes here.
    numero.numeroPagina = true;
    p.segmenti.push_back(numero);
    p.segmenti.push_back(segmento(" -", 0));
    PiePagina piede;
    piede.paragrafi.push_back(std::move(p));
    piede.primoNumero = std::max(numeroPagina, 0);
    piede.primaSenza = numeroPagina <= 0;
    vista->documento.piePagina = std::move(piede);
}

void FileRtf::costruisciStili()
{
    const OpzioniRelazione& o = opzioni_;
    auto& s = vista->stili;
    for (int i = 0; i < 4; ++i)
        s[i] = formato(o.fontRelazione[i], o.dimFontRelazione[i], o.stileFontRelazione[i], o.coloriRelazione[i]);
    // Styles 4 and 5 are style 0 in red and green. Windows colours hold red in the lowest byte, so
    // 0x0000FF is red; formato converts them.
    s[4] = formato(o.fontRelazione[0], o.dimFontRelazione[0], o.stileFontRelazione[0], 0x0000FF);
    s[5] = formato(o.fontRelazione[0], o.dimFontRelazione[0], o.stileFontRelazione[0], 0x008000);
    // The symbol styles are one point larger than the text they go with: 6 pairs with style 0, 7
    // with the red style 4 and 8 with style 3, used in table cells.
    s[6] = formato("SYMBOL", o.dimFontRelazione[0] + 1, o.stileFontRelazione[0], o.coloriRelazione[0]);
    s[7] = formato("SYMBOL", o.dimFontRelazione[0] + 1, o.stileFontRelazione[0], 0x0000FF);
    s[8] = formato("SYMBOL", o.dimFontRelazione[3] + 1, o.stileFontRelazione[3], o.coloriRelazione[3]);
    s[9] = formato(o.fontRelazione[1], o.dimFontRelazione[1], fontSottolineato, o.coloriRelazione[1]);
}

Segmento FileRtf::segmento(const std::string& testo, int stile) const
{
    Segmento s;
    s.testo = testo;
    // An index out of range takes the nearest style. The format is copied, so the segment does not
    // depend on the style table afterwards.
    s.formato = vista->stili[std::clamp(stile, 0, numeroStili - 1)];
    return s;
}

void FileRtf::nuovoParagrafo(int allineamento)
{
    Paragrafo p = paragrafoVuoto(allineamento);
    // The paragraph starts with a blank in style 0. Text of an equal format is joined to that
    // blank by accoda; any other becomes a segment of its own.
    p.segmenti.push_back(segmento(" ", 0));
    vista->documento.blocchi.push_back(std::move(p));
}

void FileRtf::accoda(const std::string& testo, int stile)
{
    auto& blocchi = vista->documento.blocchi;
    // Text cannot be added to a table, so after one, or in an empty document, a left-aligned
    // paragraph is opened. After an image the text goes into the image's paragraph, as a separate
    // segment.
    if (blocchi.empty() || !std::holds_alternative<Paragrafo>(blocchi.back()))
        blocchi.push_back(paragrafoVuoto(allSinistra));
    auto& segmenti = std::get<Paragrafo>(blocchi.back()).segmenti;
    // Runs of one style are kept together so the text reads back as written.
    if (!segmenti.empty() && segmenti.back().formato == vista->stili[stile] && !segmenti.back().immagine)
        segmenti.back().testo += testo;
    else
        segmenti.push_back(segmento(testo, stile));
}

void FileRtf::aCapo()
{
    // With righeVuote at 0 no paragraph is opened and the text continues the last one; with 2, one
    // empty line precedes it.
    for (int i = 0; i < righeVuote; ++i)
        nuovoParagrafo(allSinistra);
}

bool FileRtf::rigaFinisceConSpazio() const
{
    const auto& blocchi = vista->documento.blocchi;
    if (blocchi.empty() || !std::holds_alternative<Paragrafo>(blocchi.back()))
        return true;
    const auto& segmenti = std::get<Paragrafo>(blocchi.back()).segmenti;
    // Goes backwards past segments without text, such as images. Where there is nothing to look
    // at, at the start or after a table, the answer is true, as if a blank were already there.
    for (auto s = segmenti.rbegin(); s != segmenti.rend(); ++s)
        if (!s->testo.empty())
            return s->testo.back() == ' ' || s->testo.back() == '\t';
    return true;
}

void FileRtf::aggiungiTesto(int righeVuote_, const std::string& testoDato)
{
    // Stored before writing because aCapo, called by both branches below, reads it from the
    // member.
    righeVuote = righeVuote_;
    const std::string testo = senzaMenoSuZero(testoDato);
    if (contieneMarkup(testo))
        scriviTestoMarkup(testo);
    else
        scriviTestoSemplice(testo);
}

void FileRtf::scriviTestoSemplice(const std::string& testo)
{
    aCapo();
    accoda(testo, stileTesto);
}

void FileRtf::scriviTestoMarkup(const std::string& testo)
{
    aCapo();
    std::string run;
    bool simbolo = false;
    // Writes the plain characters gathered so far. It has to run before a symbol or a paragraph
    // break, or they would land ahead of the text that precedes them.
    auto svuota = [&] {
        if (!run.empty())
            accoda(run, stileTesto);
        run.clear();
    };
    // The escape turns just the next character into a symbol: "a¥b c" gives "a" in the text style,
    // "b" in the symbol style and " c" in the text style again.
    for (char32_t c : codiciDaUtf8(testo)) {
        if (c == carattereEscape) {
            svuota();
            simbolo = true;
        } else if (c == '\n') {
            // A line feed breaks the paragraph only when plain text is waiting, so CR LF gives one
            // break: the carriage return has already emptied the run.
            if (!run.empty()) {
                svuota();
                nuovoParagrafo(allSinistra);
            }
        } else if (c == '\r') {
            svuota();
            nuovoParagrafo(allSinistra);
        } else if (simbolo) {
            // Red text, style 4, takes the red symbol style 7, so that a formula keeps one colour.
            accoda(utf8DaCodice(c), stileTesto == 4 ? 7 : stileSimbolo);
            simbolo = false;
        } else {
            run += utf8DaCodice(c);
        }
    }
    svuota();
}

int FileRtf::allineamentoTabelle() const
{
    return opzioni_.centraTabelle ? allCentro : allSinistra;
}

Tabella FileRtf::impostaTabella(int righe, int colonne, int larghezza) const
{
    Tabella t;
    t.allineamento = allineamentoTabelle();
    Cella vuota;
    vuota.sfondo = coloreCella(opzioni_.coloriRelazione[5]);
    vuota.bordo = coloreCella(opzioni_.coloriRelazione[6]);
    // The width is a percentage of the text width, shared equally: 100 over 4 columns gives 9638 /
    // 4 = 2409 twips, the fraction dropped. No columns gives 0 and avoids the division.
    vuota.larghezzaTwip = colonne > 0 ? larghezzaPaginaTwip * larghezza / 100 / colonne : 0;
    t.righe.assign(std::max(righe, 0), std::vector<Cella>(std::max(colonne, 0), vuota));
    return t;
}

void FileRtf::scriviCella(Tabella& t, int riga, int colonna, const std::string& testo, int paragrafo) const
{
    // These two bytes are the UTF-8 form of the escape character. Line breaks do not count as
    // markup here, unlike in aggiungiTesto. The cell must exist, as the indices are not checked.
    if (testo.find("\xC2\xA5") != std::string::npos) {
        scriviCellaMarkup(t, riga, colonna, testo, paragrafo);
        return;
    }
    Paragrafo p = paragrafoVuoto(allineamentoDi(paragrafo));
    p.segmenti.push_back(segmento(testo, 3));
    t.righe[riga][colonna].paragrafi.push_back(std::move(p));
}

void FileRtf::scriviCellaMarkup(Tabella& t, int riga, int colonna, const std::string& testo, int paragrafo) const
{
    // Follows the escape rule of scriviTestoMarkup, but the pieces stay in one paragraph, with
    // style 3 for text and 8 for symbols.
    Paragrafo p = paragrafoVuoto(allineamentoDi(paragrafo));
    std::string run;
    bool simbolo = false;
    for (char32_t c : codiciDaUtf8(testo)) {
        if (c == carattereEscape) {
            if (!run.empty())
                p.segmenti.push_back(segmento(run, 3));
            run.clear();
            simbolo = true;
        } else if (simbolo) {
            p.segmenti.push_back(segmento(utf8DaCodice(c), 8));
            simbolo = false;
        } else {
            run += utf8DaCodice(c);
        }
    }
    if (!run.empty())
        p.segmenti.push_back(segmento(run, 3));
    t.righe[riga][colonna].paragrafi.push_back(std::move(p));
}

Tabella FileRtf::compilaTabella(int righe, int colonne, int larghezza, const int* larghezzeColonne,
                                int rigaLarghezze, const int* paragrafiColonne, const CelleTabella& celle,
                                int primaRigaTitolo, int ultimaRigaTitolo) const
{
    Tabella t = impostaTabella(righe, colonne, larghezza);
    if (righe <= 0 || colonne <= 0)
        return t;
    const std::optional<uint32_t> sfondoTitoli = coloreCella(opzioni_.coloriRelazione[4]);
    // Column widths are percentages of this one, itself a percentage of the text width: a 50 %
    // table is 4819 twips wide and a 30 % column of it 1445.
    const int larghezzaTabella = larghezzaPaginaTwip * larghezza / 100;
    if (rigaLarghezze >= righe)
        rigaLarghezze = righe - 1;
    // Rich text takes a cell's width per row, so every row gets the widths of that row.
    for (int c = 0; c < colonne && larghezzeColonne; ++c)
        for (auto& riga : t.righe)
            riga[c].larghezzaTwip = larghezzaTabella * larghezzeColonne[c] / 100;
    for (int c = 0; c < colonne; ++c)
        for (int r = 0; r < righe; ++r) {
            // Rows or cells that celle does not have are read as empty text, so its rows may be
            // shorter than the table.
            const std::string testo = senzaMenoSuZero(
                r < static_cast<int>(celle.size()) && c < static_cast<int>(celle[r].size()) ? celle[r][c] : "");
            // Both ends are included; a first row greater than the last means no title rows.
            if (r >= primaRigaTitolo && r <= ultimaRigaTitolo) {
                t.righe[r][c].sfondo = sfondoTitoli;
                // A title of "0" leaves the cell with its background but no paragraph; "-0" has
                // already become "0" and goes the same way.
                if (testo != "0")
                    scriviCella(t, r, c, testo, 1);
            } else if (paragrafiColonne) {
                // paragrafiColonne needs one entry per column. Cells written here, like the
                // centred ones below, are not searched for the escape character.
                Paragrafo p = paragrafoVuoto(allineamentoDi(paragrafiColonne[c]));
                p.segmenti.push_back(segmento(testo, 2));
                t.righe[r][c].paragrafi.push_back(std::move(p));
            } else if (c == 0) {
                // Without given alignments the first column is treated as labels: left aligned, in
                // style 3, with symbols allowed.
                scriviCella(t, r, c, testo, 0);
            } else {
                Paragrafo p = paragrafoVuoto(allCentro);
                p.segmenti.push_back(segmento(testo, 2));
                t.righe[r][c].paragrafi.push_back(std::move(p));
            }
        }
    return t;
}

void FileRtf::aggiungiTabella(Tabella t)
{
    // impostaTabella returns such a table for zero or negative counts; it is dropped here and adds
    // no block.
    if (t.righe.empty() || t.righe[0].empty())
        return;
    // Adjusts the columns while the table is still a local copy. The one-cell tables of
    // scriviRiquadro and scriviTestata do not pass through here.
    allargaColonne(t, larghezzaPaginaTwip);
    vista->documento.blocchi.push_back(std::move(t));
}

void FileRtf::scriviRiquadro(const std::string& testo, int larghezza)
{
    // A width above 100 is reduced to 100, the full text width.
    Tabella t = impostaTabella(1, 1, std::min(larghezza, 100));
    Cella& c = t.righe[0][0];
    c.sfondo = coloreCella(opzioni_.coloriRelazione[4]);
    Paragrafo p = paragrafoVuoto(allCentro);
    p.segmenti.push_back(segmento(testo, 3));
    c.paragrafi.push_back(std::move(p));
    vista->documento.blocchi.push_back(std::move(t));
}

void FileRtf::scriviTestata(const std::string& titolo, const std::vector<std::string>& righe, int larghezza,
                            int conProgramma)
{
    Tabella t = impostaTabella(1, 1, std::min(larghezza, 100));
    Cella& c = t.righe[0][0];
    c.sfondo = 0xFFFFFF;
    c.bordo = 0;   // the header is boxed in black whatever the tables' border colour
    auto riga = [&](const std::string& testo, int stile, int allineamento) {
        Paragrafo p = paragrafoVuoto(allineamento);
        p.segmenti.push_back(segmento(testo, stile));
        c.paragrafi.push_back(std::move(p));
    };
    if (conProgramma) {
        // The limit counts positions, not lines written: an empty entry among the first ten is
        // skipped but still uses up one of them. Without conProgramma the list is ignored and only
        // the title appears.
        for (size_t i = 0; i < righe.size() && i < 10; ++i)
            if (!righe[i].empty())
                riga(righe[i], 1, allCentro);
        riga(titolo, 1, allCentro);
        riga(formatta("Software: %s ", sitoDitta()), 2, allSinistra);
    } else {
        riga(titolo, 1, allCentro);
    }
    vista->documento.blocchi.push_back(std::move(t));
}

void FileRtf::inserisciImmagine(const std::string& fileImmagine, int paragrafo)
{
    std::ifstream in(fileImmagine, std::ios::binary);
    if (!in) {
        erroreId(10350);
        return;
    }
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<uint8_t> byte((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Immagine im;
    // The format is told by the first bytes, not by the file's extension: FF D8 opens a JPEG, 89
    // followed by "P" a PNG.
    if (byte.size() > 2 && byte[0] == 0xFF && byte[1] == 0xD8)
        im.formato = "jpeg";
    else if (byte.size() > 4 && byte[0] == 0x89 && byte[1] == 'P')
        im.formato = "png";
    if (im.formato.empty()) {
        // Rich text carries JPEG and PNG: a bitmap goes in as JPEG at its pixel size.
        int larghezza = 0, altezza = 0;
        // Anything not recognised above is tried as a bitmap; an empty result means it could not
        // be converted and is reported with the file's name.
        byte = jpegDaBmp(byte, larghezza, altezza);
        if (byte.empty()) {
            erroreId(10380, fileImmagine);
            return;
        }
        im.formato = "jpeg";
        // 15 twips a pixel, narrowed to the text width of the page.
        const double scala = std::min(1.0, larghezzaPaginaTwip / (15.0 * larghezza));
        // 400 pixels make 6000 twips and keep their size; 800 would make 12000, so both sides are
        // multiplied by about 0.803 to fit 9638.
        im.larghezzaTwip = static_cast<int>(larghezza * 15 * scala);
        im.altezzaTwip = static_cast<int>(altezza * 15 * scala);
    }
    im.dati = std::move(byte);
    Segmento s;
    s.immagine = std::move(im);
    Paragrafo p = paragrafoVuoto(allineamentoDi(paragrafo));
    p.segmenti.push_back(std::move(s));
    vista->documento.blocchi.push_back(std::move(p));
}

CelleTabella FileRtf::allocaCelle(int righe, int colonne)
{
    return CelleTabella(std::max(righe, 0), std::vector<std::string>(std::max(colonne, 0)));
}

int FileRtf::salva()
{
    // Must come before the view is cleared: from then on this string is the only copy of the
    // report, and the writing below takes it by reference.
    const std::string rtf = scriviRtf(vista->documento);
    vista->Clear();
    const bool scritto = scriviFileSicuro(nomeFile, [&](FileBin& f) {
        f.scriviByte(rtf.data(), rtf.size());
        return true;
    });
    // The error is shown here, so a caller receiving 0 need not repeat it.
    if (!scritto) {
        erroreScritturaFile(nomeFile);
        return 0;
    }
    return 1;
}
