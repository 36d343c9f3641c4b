/*
 * Writes a document as rich text in two passes. Tabelle first walks the footer and the blocks to
 * collect fonts and colours; ScrittoreRtf then fills out_ with the footer and the body, asking the
 * same tables for the numbers to refer to. The header is put together last and placed in front, so
 * an entry added while writing would still be listed. Document text and font names go through
 * testoRtf, which leaves only ASCII in the output.
 */
#include "editor/scrittore_rtf.h"

#include "editor/testo_codifiche.h"

#include <algorithm>
#include <cstdio>

namespace {

// The font and colour tables, gathered before the body that refers to them.
class Tabelle {
public:
    explicit Tabelle(const DocumentoRtf& doc)
    {
        // The default font and black take the first places: font 0 is the one the header names
        // with \deff0, and black becomes colour 1.
        font_.push_back(FormatoCarattere().font);
        colori_.push_back(0);
        if (doc.piePagina)
            for (const Paragrafo& p : doc.piePagina->paragrafi)
                raccogli(p);
        for (const Blocco& b : doc.blocchi) {
            if (auto* p = std::get_if<Paragrafo>(&b))
                raccogli(*p);
            else
                for (const auto& riga : std::get<Tabella>(b).righe)
                    for (const Cella& c : riga) {
                        if (c.sfondo)
                            colore(*c.sfondo);
                        if (c.bordo)
                            colore(*c.bordo);
                        for (const Paragrafo& p : c.paragrafi)
                            raccogli(p);
                    }
        }
    }
    int font(const std::string& nome)
    {
        // A name not yet known is appended, never inserted, so numbers already given out stay
        // valid.
        auto it = std::find(font_.begin(), font_.end(), nome);
        if (it != font_.end())
            return static_cast<int>(it - font_.begin());
        font_.push_back(nome);
        return static_cast<int>(font_.size()) - 1;
    }
    // Index 0 of the table is the "automatic" colour, so indices start at 1.
    int colore(uint32_t rgb)
    {
        // With black alone in the table, black gives 0 + 1 = 1; a new colour is appended and gives
        // the new size, 2.
        auto it = std::find(colori_.begin(), colori_.end(), rgb);
        if (it != colori_.end())
            return static_cast<int>(it - colori_.begin()) + 1;
        colori_.push_back(rgb);
        return static_cast<int>(colori_.size());
    }
    std::string intestazione() const;

private:
    void raccogli(const Paragrafo& p)
    {
        for (const Segmento& s : p.segmenti) {
            font(s.formato.font);
            colore(s.formato.colore);
        }
    }
    std::vector<std::string> font_;
    std::vector<uint32_t> colori_;
};

std::string testoRtf(std::string_view utf8)
{
    std::string r;
    for (char32_t c : codiciDaUtf8(utf8)) {
        // These three are the syntax of rich text; unescaped, a brace in the text would open or
        // close a group.
        if (c == '\\' || c == '{' || c == '}') {
            r += '\\';
            r += static_cast<char>(c);
        } else if (c == '\n') {
            // The space ends the control word and is swallowed by the reader; without it a
            // following letter would become part of the word.
            r += "\\line ";
        } else if (c == '\t') {
            r += "\\tab ";
        } else if (c >= 0x20 && c < 0x80) {
            r += static_cast<char>(c);
        } else if (c < 0x20) {
            continue;  // other control characters have no place in rich text
        } else if (int a = byteAnsi(c); a >= 0) {
            // The byte is written as two hex digits: é is 0xE9 in Windows-1252 and becomes \'e9.
            static const char cifre[] = "0123456789abcdef";
            r += "\\'";
            r += cifre[(a >> 4) & 15];
            r += cifre[a & 15];
        } else {
            auto unita = [&](char32_t u) { r += "\\u" + std::to_string(static_cast<int16_t>(u)) + "?"; };
            if (c >= 0x10000) {
                unita(0xD800 + ((c - 0x10000) >> 10));
                unita(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                unita(c);
            }
        }
    }
    return r;
}

std::string Tabelle::intestazione() const
{
    // The outer group opened here stays open; scrivi() closes it after the body.
    std::string r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n{\\fonttbl";
    for (size_t i = 0; i < font_.size(); ++i)
        r += "{\\f" + std::to_string(i) + "\\fnil " + testoRtf(font_[i]) + ";}";
    // The semicolon right after \colortbl is the empty entry 0, the automatic colour, which is why
    // the numbers from colore() start at 1.
    r += "}\n{\\colortbl;";
    for (uint32_t c : colori_)
        r += "\\red" + std::to_string((c >> 16) & 255) + "\\green" + std::to_string((c >> 8) & 255)
             + "\\blue" + std::to_string(c & 255) + ";";
    r += "}\n";
    return r;
}

const char* codiceAllineamento(int a)
{
    switch (a) {
    case allDestra: return "\\qr";
    case allCentro: return "\\qc";
    case allGiustificato: return "\\qj";
    default: return "\\ql";
    }
}

class ScrittoreRtf {
public:
    explicit ScrittoreRtf(const DocumentoRtf& doc) : doc_(doc), tabelle_(doc) {}
    std::string scrivi();

private:
    void paragrafo(const Paragrafo& p, bool inTabella, const char* fine);
    void segmento(const Segmento& s);
    void immagine(const Immagine& im);
    void tabella(const Tabella& t);
    void piePagina(const PiePagina& p);

    const DocumentoRtf& doc_;
    Tabelle tabelle_;
    std::string out_;
};

std::string ScrittoreRtf::scrivi()
{
    if (doc_.piePagina)
        piePagina(*doc_.piePagina);
    for (const Blocco& b : doc_.blocchi) {
        if (auto* p = std::get_if<Paragrafo>(&b))
            paragrafo(*p, false, "\\par\n");
        else
            tabella(std::get<Tabella>(b));
    }
    // The header is built here, after the body, so that it lists whatever the tables hold by then.
    return tabelle_.intestazione() + out_ + "}\n";
}

// The section's page numbering and its footer, before the body: every reader lays the
// pages out itself and numbers them.
void ScrittoreRtf::piePagina(const PiePagina& p)
{
    // \sectd resets the section's properties, so it has to come before the numbering it would
    // otherwise wipe out.
    out_ += "\\sectd\\pgnrestart\\pgnstarts" + std::to_string(p.primoNumero);
    // \titlepg gives the first page a footer of its own, and the empty \footerf leaves that page
    // without a number.
    if (p.primaSenza)
        out_ += "\\titlepg{\\footerf\\pard\\plain\\par}";
    out_ += "\n{\\footer";
    for (const Paragrafo& par : p.paragrafi)
        paragrafo(par, false, "\\par");
    out_ += "}\n";
}

void ScrittoreRtf::paragrafo(const Paragrafo& p, bool inTabella, const char* fine)
{
    // \pard clears what the previous paragraph set, including \intbl, so the table mark and the
    // alignment must follow it.
    out_ += "\\pard";
    if (inTabella)
        out_ += "\\intbl";
    out_ += codiceAllineamento(p.allineamento);
    for (const Segmento& s : p.segmenti)
        segmento(s);
    out_ += fine;
}

void ScrittoreRtf::segmento(const Segmento& s)
{
    const FormatoCarattere& f = s.formato;
    // \plain clears the character format, so bold, italic and underline need only be switched on
    // here, never off.
    out_ += "\\plain\\f" + std::to_string(tabelle_.font(f.font)) + "\\fs" + std::to_string(f.mezziPunti);
    if (f.grassetto) out_ += "\\b";
    if (f.corsivo) out_ += "\\i";
    if (f.sottolineato) out_ += "\\ul";
    // The closing space separates the colour number from the text: without it a text starting with
    // 7 after \cf1 would read as colour 17.
    out_ += "\\cf" + std::to_string(tabelle_.colore(f.colore)) + " ";
    if (s.immagine)
        immagine(*s.immagine);
    else if (s.numeroPagina)
        out_ += "\\chpgn ";
    else
        out_ += testoRtf(s.testo);
}

void ScrittoreRtf::immagine(const Immagine& im)
{
    // The format name becomes part of the control word, so just the two that form \pngblip and
    // \jpegblip pass; for others the segment keeps its format codes but has no content.
    if (im.formato != "png" && im.formato != "jpeg")
        return;
    out_ += "{\\pict\\" + im.formato + "blip";
    // The size in pixels is derived from twips at 15 each, so 3000 twips give 200; the goal size
    // below stays in twips.
    out_ += "\\picw" + std::to_string(im.larghezzaTwip / 15) + "\\pich" + std::to_string(im.altezzaTwip / 15);
    out_ += "\\picwgoal" + std::to_string(im.larghezzaTwip) + "\\pichgoal" + std::to_string(im.altezzaTwip) + "\n";
    static const char cifre[] = "0123456789abcdef";
    for (size_t i = 0; i < im.dati.size(); ++i) {
        out_ += cifre[im.dati[i] >> 4];
        out_ += cifre[im.dati[i] & 15];
        // A line break after every 64 bytes, that is 128 digits, keeps lines short; readers skip
        // line ends between hex digits.
        if (i % 64 == 63)
            out_ += '\n';
    }
    out_ += "}";
}

void ScrittoreRtf::tabella(const Tabella& t)
{
    for (const auto& riga : t.righe) {
        // \trowd drops the previous row's definition, so each row states its cells in full.
        out_ += "\\trowd\\trgaph60\\trleft0";
        if (t.allineamento == allCentro) out_ += "\\trqc";
        else if (t.allineamento == allDestra) out_ += "\\trqr";
        // A row of cells as wide as the format allows still sums in 64 bits.
        long long destra = 0;
        for (const Cella& c : riga) {
            // Covered cells are still written, marked as continuing the merge, because every
            // defined cell needs its own content.
            if (c.unioneOrizzontale != Unione::Nessuna)
                out_ += c.unioneOrizzontale == Unione::Prima ? "\\clmgf" : "\\clmrg";
            if (c.unioneVerticale != Unione::Nessuna)
                out_ += c.unioneVerticale == Unione::Prima ? "\\clvmgf" : "\\clvmrg";
            if (c.sfondo)
                out_ += "\\clcbpat" + std::to_string(tabelle_.colore(*c.sfondo));
            const std::string bordo =
                "\\brdrs\\brdrw10" + (c.bordo ? "\\brdrcf" + std::to_string(tabelle_.colore(*c.bordo)) : std::string());
            for (const char* lato : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                out_ += lato + bordo;
            // \cellx wants the right edge counted from the row's start, not a width: with widths
            // 2000, 0 and 1000, none above the cap, the edges are 2000, 3500 and 4500.
            destra += c.larghezzaTwip > 0 ? std::min(c.larghezzaTwip, larghezzaMassimaCellaTwip) : 1500;
            out_ += "\\cellx" + std::to_string(destra);
        }
        out_ += "\n";
        for (const Cella& c : riga) {
            // Without a \cell of its own an empty cell would take the contents of the next one,
            // shifting the row.
            if (c.paragrafi.empty())
                out_ += "\\pard\\intbl\\cell\n";
            // The last paragraph ends with \cell in place of \par; both together would leave an
            // empty line at the bottom of the cell.
            for (size_t i = 0; i < c.paragrafi.size(); ++i)
                paragrafo(c.paragrafi[i], true, i + 1 < c.paragrafi.size() ? "\\par\n" : "\\cell\n");
        }
        out_ += "\\row\n";
    }
}

}

std::string scriviRtf(const DocumentoRtf& documento)
{
    return ScrittoreRtf(documento).scrivi();
}
