/*
 * Renders a document as one HTML string. A ScrittoreHtml is made for a single call of pagina,
 * which walks the blocks into a body string and builds the head afterwards. While the body grows,
 * classe numbers each distinct character format, and foglioStile later turns those numbers into
 * style rules. The picture names are taken by a cursor that moves forward as pictures are met, so
 * they must come in the order of that walk.
 */
#include "editor/scrittore_html.h"

#include "editor/celle_unite.h"

#include "editor/testo_codifiche.h"

#include <algorithm>
#include <cstdio>

namespace {

std::string testoHtml(std::string_view utf8)
{
    std::string r;
    for (char32_t c : codiciDaUtf8(utf8)) {
        switch (c) {
        case '&': r += "&amp;"; break;
        case '<': r += "&lt;"; break;
        case '>': r += "&gt;"; break;
        case '"': r += "&quot;"; break;
        case '\n': r += "<br>"; break;
        // A page collapses white space: a tab keeps some room.
        case '\t': r += "&nbsp;&nbsp;&nbsp;&nbsp;"; break;
        default:
            if (c >= 0x20)
                r += utf8DaCodice(c);
        }
    }
    return r;
}

std::string coloreHtml(uint32_t rgb)
{
    // Seven characters and the terminator fit exactly; the mask drops anything above 24 bits, so
    // 0xFF8000 gives "#FF8000" and the number can't outgrow the buffer.
    char s[8];
    std::snprintf(s, sizeof s, "#%06X", rgb & 0xFFFFFFu);
    return s;
}

// Rich text measures in twips, a page in pixels of 1/96 inch: 15 twips each.
int pixel(int twip)
{
    // Adding 7 rounds to the nearest pixel instead of down: 22 twips give 29 / 15 = 1, 23 twips
    // give 30 / 15 = 2.
    return (twip + 7) / 15;
}

std::string puntiHtml(int mezziPunti)
{
    // The half is appended as text, so the separator is a point whatever the locale: 24 gives
    // "12", 25 gives "12.5".
    return std::to_string(mezziPunti / 2) + (mezziPunti % 2 ? ".5" : "");
}

// The seven sizes of the font tag, by the points each stands for (8, 10, 12, 14, 18, 24, 36).
int dimensioneFontTag(int mezziPunti)
{
    // The limits are in half points, each one above a size of the scale, so a size in between goes
    // up to the next one: 24 (12 points) passes two limits and gives 3, 25 passes three and gives
    // 4.
    static const int limiti[] = {17, 21, 25, 29, 37, 49};
    int n = 1;
    for (int l : limiti)
        if (mezziPunti >= l)
            ++n;
    return n;
}

// The position in the array is the alignment code stored in the document, so the order must not
// change.
const char* const allineamenti[] = {"left", "right", "center", "justify"};

const char* allineamentoHtml(int a)
{
    // A code outside 0 to 3 falls back to left instead of reading past the array.
    return allineamenti[a >= 0 && a < 4 ? a : 0];
}

// One instance serves one page: the formats gathered and the picture cursor are never reset, so a
// second page from the same instance would carry on from the first.
class ScrittoreHtml {
public:
    ScrittoreHtml(const std::vector<std::string>& fileImmagini, StileHtml stile) : immagini_(fileImmagini), stile_(stile) {}

    std::string pagina(const DocumentoRtf& doc, const std::string& titolo)
    {
        // The body must be finished before foglioStile() is called: the formats are registered
        // while the spans are written, and a style sheet made earlier would lack their rules.
        std::string corpo;
        for (const Blocco& b : doc.blocchi) {
            if (auto* p = std::get_if<Paragrafo>(&b))
                corpo += paragrafo(*p);
            else
                corpo += tabella(std::get<Tabella>(b));
        }
        return "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>" + testoHtml(titolo) + "</title>\n" +
               foglioStile() + "</head>\n<body>\n" + corpo + "</body>\n</html>\n";
    }

private:
    bool css() const { return stile_ == StileHtml::FoglioStile; }

    std::string foglioStile() const
    {
        if (!css())
            return "";
        std::string s = "<style type=\"text/css\">\n";
        // The rule number is the index that classe() returned, so .t0 belongs to the first format
        // met in the body.
        for (size_t i = 0; i < formati_.size(); ++i) {
            const FormatoCarattere& f = formati_[i];
            s += ".t" + std::to_string(i) + " { font-family: '" + testoHtml(f.font) + "'; font-size: " +
                 puntiHtml(f.mezziPunti) + "pt; color: " + coloreHtml(f.colore) + ";" +
                 (f.grassetto ? " font-weight: bold;" : "") + (f.corsivo ? " font-style: italic;" : "") +
                 (f.sottolineato ? " text-decoration: underline;" : "") + " }\n";
        }
        for (int a = 0; a < 4; ++a)
            s += ".p" + std::to_string(a) + " { text-align: " + allineamentoHtml(a) + "; margin: 0; }\n";
        return s + "</style>\n";
    }

    std::string paragrafo(const Paragrafo& p)
    {
        std::string r = css() ? "<p class=\"p" + std::to_string(p.allineamento) + "\">"
                              : "<p align=\"" + std::string(allineamentoHtml(p.allineamento)) + "\">";
        for (const Segmento& s : p.segmenti)
            r += s.immagine ? immagine(*s.immagine) : segmento(s);
        // An empty paragraph keeps its line.
        if (p.segmenti.empty())
            r += "&nbsp;";
        return r + "</p>\n";
    }

    std::string segmento(const Segmento& s)
    {
        const FormatoCarattere& f = s.formato;
        if (css())
            return "<span class=\"t" + std::to_string(classe(f)) + "\">" + testoHtml(s.testo) + "</span>";
        std::string apri = "<font face=\"" + testoHtml(f.font) + "\" size=\"" +
                           std::to_string(dimensioneFontTag(f.mezziPunti)) + "\" color=\"" + coloreHtml(f.colore) + "\">";
        std::string chiudi = "</font>";
        // Opening tags are appended and closing tags put in front, which keeps the nesting right:
        // bold and italic open as font, b, i and close as i, b, font.
        auto avvolgi = [&](bool attivo, const char* tag) {
            if (!attivo)
                return;
            apri += std::string("<") + tag + ">";
            chiudi = std::string("</") + tag + ">" + chiudi;
        };
        avvolgi(f.grassetto, "b");
        avvolgi(f.corsivo, "i");
        avvolgi(f.sottolineato, "u");
        return apri + testoHtml(s.testo) + chiudi;
    }

    size_t classe(const FormatoCarattere& f)
    {
        // Formats are only appended, so an index already written into the body keeps its meaning.
        // Equal formats share one class.
        auto it = std::find(formati_.begin(), formati_.end(), f);
        if (it != formati_.end())
            return static_cast<size_t>(it - formati_.begin());
        formati_.push_back(f);
        return formati_.size() - 1;
    }

    std::string immagine(const Immagine& im)
    {
        // A picture that could not be written beside the page is left out.
        if (prossimaImmagine_ >= immagini_.size())
            return "";
        // The cursor moves on only when a name is used. The name is escaped because it stands
        // inside a quoted attribute.
        std::string r = "<img src=\"" + testoHtml(immagini_[prossimaImmagine_++]) + "\"";
        // Unless both sides are known no size is written, and the browser uses the picture's own.
        if (im.larghezzaTwip > 0 && im.altezzaTwip > 0)
            r += " width=\"" + std::to_string(pixel(im.larghezzaTwip)) + "\" height=\"" +
                 std::to_string(pixel(im.altezzaTwip)) + "\"";
        return r + " alt=\"\">";
    }

    std::string tabella(const Tabella& t)
    {
        std::string r = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" align=\"" +
                        std::string(allineamentoHtml(t.allineamento)) + "\">\n";
        for (size_t i = 0; i < t.righe.size(); ++i) {
            r += "<tr>";
            for (size_t k = 0; k < t.righe[i].size(); ++k) {
                const Cella& c = t.righe[i][k];
                // A cell covered by a merge has no cell of its own on a page.
                if (c.unioneOrizzontale != Unione::Seguente && c.unioneVerticale != Unione::Seguente)
                    r += cella(c, celleUnite(t, i, k, Direzione::Orizzontale), celleUnite(t, i, k, Direzione::Verticale));
            }
            r += "</tr>\n";
        }
        return r + "</table>\n";
    }

    std::string cella(const Cella& c, int colonne, int righe)
    {
        // HTML takes a missing span as 1, so the attributes appear from 2 upwards.
        std::string r = "<td";
        if (colonne > 1)
            r += " colspan=\"" + std::to_string(colonne) + "\"";
        if (righe > 1)
            r += " rowspan=\"" + std::to_string(righe) + "\"";
        if (c.larghezzaTwip > 0)
            r += " width=\"" + std::to_string(pixel(c.larghezzaTwip)) + "\"";
        if (c.sfondo)
            r += " bgcolor=\"" + coloreHtml(*c.sfondo) + "\"";
        r += ">\n";
        for (const Paragrafo& p : c.paragrafi)
            r += paragrafo(p);
        return r + "</td>";
    }

    // Held by reference: the caller's list must live as long as the writer.
    const std::vector<std::string>& immagini_;
    StileHtml stile_;
    std::vector<FormatoCarattere> formati_;
    size_t prossimaImmagine_ = 0;
};

}

std::string scriviHtml(const DocumentoRtf& documento, const std::string& titolo,
                       const std::vector<std::string>& fileImmagini, StileHtml stile)
{
    return ScrittoreHtml(fileImmagini, stile).pagina(documento, titolo);
}
