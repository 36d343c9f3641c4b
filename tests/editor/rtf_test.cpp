// Rich text read and written back: formatting, tables and pictures survive a round trip,
// and damaged text gives what it holds without failing.
#include "editor/lettore_rtf.h"
#include "editor/scrittore_rtf.h"
#include "editor/testo_semplice.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Without a format the segment takes FormatoCarattere's defaults, which the page writers show as
// Times New Roman at 12 points.
Segmento seg(const std::string& testo, FormatoCarattere f = {})
{
    Segmento s;
    s.testo = testo;
    s.formato = std::move(f);
    return s;
}

Paragrafo par(std::vector<Segmento> segmenti, int allineamento = allSinistra)
{
    Paragrafo p;
    p.segmenti = std::move(segmenti);
    p.allineamento = allineamento;
    return p;
}

// Leaving out sfondo means no shading at all, which is different from a white background.
Cella cella(const std::string& testo, int larghezza, std::optional<uint32_t> sfondo = {})
{
    Cella c;
    c.paragrafi.push_back(par({seg(testo)}, allCentro));
    c.larghezzaTwip = larghezza;
    c.sfondo = sfondo;
    return c;
}

// A report-like document: a bold red title, mixed runs, accented and Greek letters, a
// two-row table with a shaded heading, a picture.
DocumentoRtf documentoReport()
{
    // Sizes are in half points: 28 is 14 points, and the 21 used for the symbol is 10.5, a size
    // that whole points could not hold.
    FormatoCarattere titolo;
    titolo.font = "Arial";
    titolo.mezziPunti = 28;
    titolo.grassetto = true;
    titolo.colore = 0xFF0000;
    FormatoCarattere corsivo;
    corsivo.corsivo = true;
    corsivo.sottolineato = true;
    FormatoCarattere simbolo;
    simbolo.font = "Symbol";
    simbolo.mezziPunti = 21;

    // Several tests depend on the order of these blocks: title, mixed text, empty paragraph,
    // table, picture, last line. The damage test expects the table at index 3 and searches for "N
    // [kN]", and the plain text test spells out the whole content, so a change here must be
    // carried over to them.
    DocumentoRtf d;
    d.blocchi.push_back(par({seg("RELAZIONE DI CALCOLO", titolo)}, allCentro));
    // Braces and the backslash are RTF's own syntax and have to be escaped to survive. The newline
    // in the last segment is a line break inside the paragraph and must not split it in two.
    d.blocchi.push_back(par({seg("Tensione "), seg("σ", simbolo), seg(" = 1.5 N/mm² {città}\\\tfine", corsivo),
                             seg(" α€ 😀\nriga")}, allGiustificato));
    d.blocchi.push_back(Paragrafo{});
    Tabella t;
    t.allineamento = allCentro;
    t.righe.push_back({cella("Comb.", 1200, 0xC0C0C0), cella("N [kN]", 2400, 0xC0C0C0)});
    t.righe.push_back({cella("1", 1200), cella("-125.3", 2400)});
    // A second paragraph in one cell checks that the cell does not end at the first paragraph.
    t.righe[1][1].paragrafi.push_back(par({seg("seconda riga")}, allDestra));
    d.blocchi.push_back(t);
    Immagine im;
    im.formato = "png";
    // The values 0 and 0xFF test the hex form at both ends of a byte. The bytes are no real
    // picture, so the size read back can only come from what the writer put beside them.
    im.dati = {0x89, 'P', 'N', 'G', 0, 1, 2, 0xFF};
    im.larghezzaTwip = 1500;
    im.altezzaTwip = 750;
    Segmento figura;
    figura.immagine = im;
    d.blocchi.push_back(par({figura}, allCentro));
    d.blocchi.push_back(par({seg("Fine")}, allDestra));
    // Every page's number in the footer, from 3 on.
    Segmento numero = seg("", titolo);
    // The segment's text stays empty: the number differs from page to page, so only the flag marks
    // its place.
    numero.numeroPagina = true;
    // 3 is the number of the first page; false means that the first page has the footer too.
    d.piePagina = PiePagina{{par({seg("   - "), numero, seg(" -")}, allCentro)}, 3, false};
    return d;
}
}

TEST(Rtf, AReportDocumentReadsBackEqual)
{
    DocumentoRtf d = documentoReport();
    std::string rtf = scriviRtf(d);
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(rtf.find("\\'b2"), std::string::npos);     // '²' in the code page
    EXPECT_NE(rtf.find("\\u945?"), std::string::npos);   // 'α' beyond it
    EXPECT_NE(rtf.find("\\u-10179?\\u-8704?"), std::string::npos);  // an emoji as two halves
    EXPECT_NE(rtf.find("\\pgnstarts3"), std::string::npos);
    EXPECT_NE(rtf.find("{\\footer\\pard\\qc"), std::string::npos);
    EXPECT_NE(rtf.find("\\chpgn"), std::string::npos);
    EXPECT_EQ(leggiRtf(rtf), d);
    // Writing what was read must give the same bytes, so that opening and saving again and again
    // does not alter a file.
    EXPECT_EQ(scriviRtf(leggiRtf(rtf)), rtf);
}

TEST(Rtf, ReadsWhatAWordProcessorWrites)
{
    const char* rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff1{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset0{\\*\\panose 020b0604020202020204}Arial;}}\n"
        "{\\colortbl ;\\red0\\green128\\blue0;\\red255\\green255\\blue0;}\n"
        "{\\stylesheet{\\s0 Normal;}}{\\info{\\title Prova}}{\\*\\generator Qualcosa;}\n"
        "\\viewkind4\\uc1\\pard\\qc\\fs20 Caff\\'e8 \\b grassetto\\b0  \\cf1 verde\\cf0\\par\n"
        "\\pard{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}\\u8364\\'80\\tab x\\par\n"
        "\\trowd\\trqc\\clcbpat2\\cellx1000\\cellx3000\n"
        "\\pard\\intbl A\\cell\\pard\\intbl\\qr B\\cell\\row\n"
        "\\pard{\\*\\shppict{\\pict\\jpegblip\\picw10\\pich20 ffd8ffd9}}{\\nonshppict{\\pict\\wmetafile8 0102}}\\par\n"
        "\\sectd\\pgnstarts5\\titlepg{\\headerf\\pard Intestazione\\par}{\\footerf\\pard\\par}"
        "{\\footer\\pard\\qc Pagina {\\field{\\*\\fldinst { PAGE \\\\* MERGEFORMAT}}{\\fldrslt 7}} di "
        "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}\\par}\n"
        "}";
    DocumentoRtf d = leggiRtf(rtf);
    // Two paragraphs, the table and the picture's paragraph. The font, colour and style tables,
    // the title and the generator must not leak into the text.
    ASSERT_EQ(d.blocchi.size(), 4u);
    const auto& p0 = std::get<Paragrafo>(d.blocchi[0]);
    EXPECT_EQ(p0.allineamento, allCentro);
    // "Caffè ", "grassetto", a lone space and "verde". The first space after \b0 only ends the
    // control word; the second one is text, no longer bold and not yet green.
    ASSERT_EQ(p0.segmenti.size(), 4u);
    EXPECT_EQ(p0.segmenti[0].testo, "Caffè ");
    EXPECT_EQ(p0.segmenti[0].formato.font, "Arial");  // \deff1
    EXPECT_EQ(p0.segmenti[0].formato.mezziPunti, 20);
    EXPECT_TRUE(p0.segmenti[1].formato.grassetto);
    EXPECT_EQ(p0.segmenti[3].testo, "verde");
    // The colour table opens with an empty entry, number 0, so \cf1 is the first written colour:
    // green 128, or 0x80.
    EXPECT_EQ(p0.segmenti[3].formato.colore, 0x008000u);
    // Field code dropped, its shown text kept; the \uN fallback character skipped.
    EXPECT_EQ(std::get<Paragrafo>(d.blocchi[1]).segmenti.at(0).testo, "link€\tx");
    const auto& t = std::get<Tabella>(d.blocchi[2]);
    EXPECT_EQ(t.allineamento, allCentro);
    ASSERT_EQ(t.righe.size(), 1u);
    ASSERT_EQ(t.righe[0].size(), 2u);
    EXPECT_EQ(t.righe[0][0].sfondo, std::optional<uint32_t>(0xFFFF00));
    // \cellx gives right edges, not widths: 3000 - 1000 = 2000.
    EXPECT_EQ(t.righe[0][1].larghezzaTwip, 2000);
    EXPECT_EQ(t.righe[0][1].paragrafi.at(0).allineamento, allDestra);
    EXPECT_EQ(t.righe[0][1].paragrafi.at(0).segmenti.at(0).testo, "B");
    // Only the PNG or JPEG copy of a picture is kept, sized from its pixels.
    const auto& figura = std::get<Paragrafo>(d.blocchi[3]).segmenti;
    ASSERT_EQ(figura.size(), 1u);
    EXPECT_EQ(figura[0].immagine->formato, "jpeg");
    EXPECT_EQ(figura[0].immagine->dati, (std::vector<uint8_t>{0xFF, 0xD8, 0xFF, 0xD9}));
    // 10 pixels at 15 twips each make 150. The JPEG data is just its start and end markers, so the
    // 10 comes from \picw.
    EXPECT_EQ(figura[0].immagine->larghezzaTwip, 150);
    // The footer of every page: a PAGE field is the page's own number, whatever its shown
    // result; another field keeps its text. The first page's footer and the header are not
    // the document's text.
    ASSERT_TRUE(d.piePagina);
    EXPECT_EQ(d.piePagina->primoNumero, 5);
    EXPECT_TRUE(d.piePagina->primaSenza);
    ASSERT_EQ(d.piePagina->paragrafi.size(), 1u);
    const auto& piede = d.piePagina->paragrafi[0];
    EXPECT_EQ(piede.allineamento, allCentro);
    // The shown 7 of the PAGE field is dropped in favour of the flag, while the 9 of NUMPAGES is
    // plain text and joins the " di " before it.
    ASSERT_EQ(piede.segmenti.size(), 3u);
    EXPECT_EQ(piede.segmenti[0].testo, "Pagina ");
    EXPECT_TRUE(piede.segmenti[1].numeroPagina);
    EXPECT_EQ(piede.segmenti[1].testo, "");
    EXPECT_EQ(piede.segmenti[2].testo, " di 9");
}

TEST(Rtf, SymbolFontLettersBecomeGreek)
{
    DocumentoRtf d = leggiRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 SYMBOL;}}\\f1 s t\\'b3\\u963?1\\f0 s\\par}");
    const auto& s = std::get<Paragrafo>(d.blocchi.at(0)).segmenti;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].testo, "σ τ≥σ1");
    EXPECT_EQ(s[0].formato.font, "SYMBOL");
    EXPECT_EQ(s[1].testo, "s");
}

TEST(Rtf, DamagedTextGivesWhatItHolds)
{
    std::string buono = scriviRtf(documentoReport());
    // Cut anywhere: the reader keeps what came before and never fails.
    for (size_t n = 0; n < buono.size(); n += 7)
        leggiRtf(std::string_view(buono).substr(0, n));

    // Bytes changed at random (a fixed sequence): still no failure.
    uint32_t seme = 12345;
    for (int prova = 0; prova < 2000; ++prova) {
        std::string guasto = buono;
        for (int k = 0; k < 8; ++k) {
            // Unsigned arithmetic wraps, so each run damages the text in the same way and a
            // failure can be reproduced.
            seme = seme * 1664525u + 1013904223u;
            size_t dove = (seme >> 8) % guasto.size();
            // The 24 replacements are characters with a meaning in RTF, such as braces, backslash
            // and hex digits, which upset the reader more than random letters would. One is
            // written over another, so the length does not change.
            guasto[dove] = "{}\\ '*0123456789abcdefu-"[(seme >> 4) % 24];
        }
        // The result is not looked at: what counts is that the call returns.
        leggiRtf(guasto);
    }

    size_t inTabella = buono.find("N [kN]");
    DocumentoRtf tagliato = leggiRtf(std::string_view(buono).substr(0, inTabella + 3));
    // The cut falls inside the second cell of the first row. The table, its open row and the half
    // cell are kept although no \cell or \row closes them.
    ASSERT_EQ(tagliato.blocchi.size(), 4u);
    const auto& t = std::get<Tabella>(tagliato.blocchi[3]);
    EXPECT_EQ(t.righe.at(0).at(1).paragrafi.at(0).segmenti.at(0).testo, "N [");

    // Extra closing braces are skipped and reading goes on after them. In \'zz the two letters are
    // not hex digits, so they stay as text. A \bin longer than the file takes what is left, and
    // 100,000 nested groups must yield empty text.
    struct Caso { const char* nome; std::string rtf; std::string testo; };
    const Caso casi[] = {
        {"not rich text at all", "testo semplice", "testo semplice"},
        {"stray closing braces", "{\\rtf1 a}}} b}", "a b"},
        {"unknown words and symbols", "{\\rtf1\\zzz12 a\\|\\-b\\'zz}", "abzz"},
        {"binary data past the end", "{\\rtf1 a{\\bin999999 xyz", "a"},
        {"huge parameters", "{\\rtf1\\fs99999999999999\\f-99999999999 a\\cf99999 b}", "ab"},
        {"cell without row", "{\\rtf1\\trowd\\cellx100\\intbl a\\cell\\pard b\\par}", "a\nb"},
        {"deep nesting", std::string(100000, '{') + "\\rtf1 x" + std::string(10, '}'), ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(testoSemplice(leggiRtf(c.rtf)), c.testo) << c.nome;
}

TEST(Rtf, PlainTextHasOneLinePerParagraphAndTabsBetweenCells)
{
    // Paragraphs within a cell are joined by a space, keeping each table row on one line. The
    // empty paragraph and the picture each leave a blank line, and the footer is left out.
    EXPECT_EQ(testoSemplice(documentoReport()),
              "RELAZIONE DI CALCOLO\n"
              "Tensione σ = 1.5 N/mm² {città}\\\tfine α€ 😀\nriga\n"
              "\n"
              "Comb.\tN [kN]\n"
              "1\t-125.3 seconda riga\n"
              "\n"
              "Fine");
}

TEST(Rtf, TextLinesAreBrokenAtTheLastSpaceThatFits)
{
    // The space at a break is dropped. A word longer than the width is cut: at width 4 "abcdefghij
    // k" gives "abcd", "efgh" and then "ij k", which just fits. "è" takes two bytes in UTF-8 but
    // counts as one column.
    struct Caso { const char* nome; std::string testo; size_t larghezza; std::string atteso; };
    const Caso casi[] = {
        {"short lines stay", "ab cd\nef", 5, "ab cd\nef"},
        {"break at the last space", "ab cd ef", 5, "ab cd\nef"},
        {"a space just past the width", "abcde fg", 5, "abcde\nfg"},
        {"a long word is cut", "abcdefghij k", 4, "abcd\nefgh\nij k"},
        {"characters, not bytes", "èèèè èè", 4, "èèèè\nèè"},
        {"each line on its own", "aa bb\ncc dd ee", 5, "aa bb\ncc dd\nee"},
        {"80 columns", std::string(78, 'x') + " y z", 80, std::string(78, 'x') + " y\nz"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(testoACapo(c.testo, c.larghezza), c.atteso) << c.nome;
}

TEST(Rtf, MergedCellsKeepTheirMarksThroughAWriteAndARead)
{
    // Row 1: "AB" spans two columns; rows 2-3: "V" spans two rows.
    const char* rtf = "{\\rtf1\\trowd\\clmgf\\cellx1500\\clmrg\\cellx3000\n"
                      "\\pard\\intbl AB\\cell\\pard\\intbl\\cell\\row\n"
                      "\\trowd\\clvmgf\\cellx1500\\cellx3000\\pard\\intbl V\\cell\\pard\\intbl 2\\cell\\row\n"
                      "\\trowd\\clvmrg\\cellx1500\\cellx3000\\pard\\intbl\\cell\\pard\\intbl 4\\cell\\row\n"
                      "\\pard\\par}";
    DocumentoRtf letto = leggiRtf(rtf);
    const Tabella& t = std::get<Tabella>(letto.blocchi.at(0));
    using U = Unione;
    // Each pair is the horizontal mark, then the vertical one. Covered cells remain in their row
    // as empty cells, so every row still has two.
    const std::pair<U, U> attese[3][2] = {{{U::Prima, U::Nessuna}, {U::Seguente, U::Nessuna}},
                                          {{U::Nessuna, U::Prima}, {U::Nessuna, U::Nessuna}},
                                          {{U::Nessuna, U::Seguente}, {U::Nessuna, U::Nessuna}}};
    for (size_t r = 0; r < 3; ++r)
        for (size_t k = 0; k < 2; ++k) {
            const Cella& c = t.righe.at(r).at(k);
            EXPECT_EQ(std::make_pair(c.unioneOrizzontale, c.unioneVerticale), attese[r][k]) << r << "," << k;
        }
    std::string scritto = scriviRtf(letto);
    EXPECT_NE(scritto.find("\\clmgf"), std::string::npos);
    EXPECT_NE(scritto.find("\\clvmrg"), std::string::npos);
    EXPECT_EQ(leggiRtf(scritto), letto);
}

// Cell edges from a file add up in an int: 2e9-twip cells once overflowed the writer's sum.
// Each width is cut to 22 in when read, and the writer sums in 64 bits.
TEST(Rtf, HugeCellEdgesAreCutAndTheirSumHolds)
{
    const char* rtf = "{\\rtf1\\trowd\\cellx-2000000000\\cellx2000000000\\cellx2147483647\\cellx2147483000\n"
                      "\\pard\\intbl a\\cell\\pard\\intbl b\\cell\\pard\\intbl c\\cell\\pard\\intbl d\\cell\\row}";
    DocumentoRtf d = leggiRtf(rtf);
    const auto& riga = std::get<Tabella>(d.blocchi.at(0)).righe.at(0);
    std::vector<int> larghezze;
    for (const Cella& c : riga)
        larghezze.push_back(c.larghezzaTwip);
    // 22 in are 31680 twips. The first edge is negative, giving 0; the second is 4e9 past it, more
    // than an int holds, and is cut; the third is 147483647 further on and is cut too; the last
    // lies before its neighbour, giving 0.
    EXPECT_EQ(larghezze, (std::vector<int>{0, 31680, 31680, 0}));

    Tabella t;
    t.righe.push_back({});
    for (int i = 0; i < 70000; ++i) {
        Cella c;
        // Set directly in the table, this width has not passed through the reader, so the writer
        // must apply the same limit itself.
        c.larghezzaTwip = INT_MAX;
        t.righe[0].push_back(c);
    }
    DocumentoRtf grande;
    grande.blocchi.push_back(t);
    const std::string scritto = scriviRtf(grande);
    // The closing backslash makes the number end there; without it \cellx316800, the tenth edge,
    // would match as well.
    EXPECT_NE(scritto.find("\\cellx31680\\"), std::string::npos);
    // 70000 x 31680 = 2,217,600,000, beyond the largest int, 2,147,483,647; the LL keeps the
    // test's own product in 64 bits.
    EXPECT_NE(scritto.find("\\cellx" + std::to_string(70000LL * 31680)), std::string::npos);
}
