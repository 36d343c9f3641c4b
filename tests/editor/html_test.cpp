// The two HTML pages of a document: styled by a style sheet, and without one.
#include "editor/scrittore_html.h"

#include <gtest/gtest.h>

namespace {
// A centred bold red Arial 14 pt title with a character to escape, a picture of 300 x 150
// twips followed by a tab, and a one-cell table 1,500 twips wide on a grey background.
DocumentoRtf documentoPagina()
{
    // The colour here is 0xRRGGBB, which the page shows as #FF0000; 28 is in half points.
    FormatoCarattere titolo{"Arial", 28, true, false, false, 0xFF0000};
    Paragrafo p1{allCentro, {{"A<B", titolo, std::nullopt}}};
    // These four bytes are only the start of a PNG signature and hold no dimensions, so the size
    // on the page has to come from the two twip values.
    Immagine im{"png", {0x89, 'P', 'N', 'G'}, 300, 150};
    // A picture travels in a segment of its own with empty text; the tab sits inside the next
    // segment, so that its replacement by four non-breaking spaces is seen between two letters.
    Paragrafo p2{allSinistra, {{"", FormatoCarattere(), im}, {"a\tb", FormatoCarattere(), std::nullopt}}};
    Cella c{{Paragrafo{allDestra, {{"x", FormatoCarattere(), std::nullopt}}}}, 1500, 0xC0C0C0};
    // The empty paragraph at the end must come out with a non-breaking space, since browsers
    // collapse a paragraph that has no content.
    return DocumentoRtf{{p1, p2, Tabella{{{c}}, allCentro}, Paragrafo{}}};
}

// Both pages share this beginning, up to the title passed to scriviHtml; after it one goes on with
// the style element and the other closes the head at once.
const char* const testa = "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>File</title>\n";
}

// Two character formats occur, so there are two t classes: t0 for the title, met first, and t1 for
// the default format, shared by the second paragraph and the cell. The p classes cover the four
// alignments even when one is not used, as p3 here. The picture's src is the name given in the
// list, not anything taken from the document.
TEST(Html, WithAStyleSheetEachFormatIsAClass)
{
    // 28 half points = 14 pt; 1,500 twips / 15 = 100 px; 300 x 150 twips = 20 x 10 px.
    EXPECT_EQ(scriviHtml(documentoPagina(), "File", {"img1.png"}, StileHtml::FoglioStile),
              std::string(testa) +
                  "<style type=\"text/css\">\n"
                  ".t0 { font-family: 'Arial'; font-size: 14pt; color: #FF0000; font-weight: bold; }\n"
                  ".t1 { font-family: 'Times New Roman'; font-size: 12pt; color: #000000; }\n"
                  ".p0 { text-align: left; margin: 0; }\n"
                  ".p1 { text-align: right; margin: 0; }\n"
                  ".p2 { text-align: center; margin: 0; }\n"
                  ".p3 { text-align: justify; margin: 0; }\n"
                  "</style>\n</head>\n<body>\n"
                  "<p class=\"p2\"><span class=\"t0\">A&lt;B</span></p>\n"
                  "<p class=\"p0\"><img src=\"img1.png\" width=\"20\" height=\"10\" alt=\"\">"
                  "<span class=\"t1\">a&nbsp;&nbsp;&nbsp;&nbsp;b</span></p>\n"
                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" align=\"center\">\n"
                  "<tr><td width=\"100\" bgcolor=\"#C0C0C0\">\n<p class=\"p1\"><span class=\"t1\">x</span></p>\n</td></tr>\n"
                  "</table>\n"
                  "<p class=\"p0\">&nbsp;</p>\n"
                  "</body>\n</html>\n");
}

// The same document has to say everything in attributes: alignment goes on the p tag and bold
// becomes a b element. Font sizes use HTML's coarse scale of 1 to 7 in place of points, so an
// exact size is not kept.
TEST(Html, WithoutAStyleSheetFormatsAreTags)
{
    // 14 pt is font size 4, 12 pt size 3.
    EXPECT_EQ(scriviHtml(documentoPagina(), "File", {"img1.png"}, StileHtml::SenzaStile),
              std::string(testa) +
                  "</head>\n<body>\n"
                  "<p align=\"center\"><font face=\"Arial\" size=\"4\" color=\"#FF0000\"><b>A&lt;B</b></font></p>\n"
                  "<p align=\"left\"><img src=\"img1.png\" width=\"20\" height=\"10\" alt=\"\">"
                  "<font face=\"Times New Roman\" size=\"3\" color=\"#000000\">a&nbsp;&nbsp;&nbsp;&nbsp;b</font></p>\n"
                  "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\" align=\"center\">\n"
                  "<tr><td width=\"100\" bgcolor=\"#C0C0C0\">\n<p align=\"right\"><font face=\"Times New Roman\" size=\"3\" "
                  "color=\"#000000\">x</font></p>\n</td></tr>\n"
                  "</table>\n"
                  "<p align=\"left\">&nbsp;</p>\n"
                  "</body>\n</html>\n");
}

// A covered cell is still present in the table's data but writes no td of its own; the first
// cell's colspan or rowspan stands for it. A second td there would push the rest of the row one
// column to the right.
TEST(Html, MergedCellsSpanTheCellsTheyCover)
{
    // "A" covers the cell at its right, "V" the cell below it.
    auto cella = [](const char* testo, Unione orizzontale, Unione verticale) {
        Cella c;
        // Covered cells are built with no paragraph at all, not with an empty one.
        if (*testo)
            c.paragrafi.push_back(Paragrafo{allSinistra, {{testo, FormatoCarattere(), std::nullopt}}});
        c.unioneOrizzontale = orizzontale;
        c.unioneVerticale = verticale;
        return c;
    };
    // Short names let the table below be read as a grid: P opens a merge, S continues it, N is a
    // plain cell.
    const Unione N = Unione::Nessuna, P = Unione::Prima, S = Unione::Seguente;
    Tabella t{{{cella("A", P, N), cella("", S, N)}, {cella("V", N, P), cella("2", N, N)}, {cella("", N, S), cella("4", N, N)}}};
    std::string html = scriviHtml(DocumentoRtf{{t}}, "File", {}, StileHtml::SenzaStile);
    const std::string font = "<font face=\"Times New Roman\" size=\"3\" color=\"#000000\">";
    // The fragment starts at the first row, so the table tag is not checked here. Row one has a
    // single td, and row three only the one for "4", because "V" reaches down over its left
    // column. These cells were given no width or background, so their td tags carry neither
    // attribute.
    EXPECT_NE(html.find("<tr><td colspan=\"2\">\n<p align=\"left\">" + font + "A</font></p>\n</td></tr>\n"
                        "<tr><td rowspan=\"2\">\n<p align=\"left\">" + font + "V</font></p>\n</td><td>\n"
                        "<p align=\"left\">" + font + "2</font></p>\n</td></tr>\n"
                        "<tr><td>\n<p align=\"left\">" + font + "4</font></p>\n</td></tr>\n"),
              std::string::npos)
        << html;
}
