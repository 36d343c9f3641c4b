// The report document builder: line breaks and page numbers, Greek letters through the
// escape, tables and boxes, and saving as rich text that reads back.
#include "output/file_rtf.h"

#include "common/fixtures.h"
#include "editor/celle_unite.h"
#include "editor/lettore_rtf.h"
#include "foundation/testi.h"
#include "output/opzioni_relazione.h"
#include "output/larghezza_colonne.h"
#include "output/tabella_relazione.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>
#include <regex>

#include "testo_documento.h"

namespace {

const std::vector<Paragrafo> paragrafi(const VistaRelazione& v)
{
    std::vector<Paragrafo> r;
    for (const Blocco& b : v.documento.blocchi)
        if (auto* p = std::get_if<Paragrafo>(&b))
            r.push_back(*p);
    return r;
}

std::string testo(const Paragrafo& p)
{
    std::string r;
    for (const Segmento& s : p.segmenti)
        r += s.testo;
    return r;
}

// Report options in force for one test, those of before put back after it.
struct OpzioniProva {
    OpzioniRelazione prima = opzioniRelazione();
    explicit OpzioniProva(const OpzioniRelazione& o = {}) { impostaOpzioniRelazione(o); }
    ~OpzioniProva() { impostaOpzioniRelazione(prima); }
};

OpzioniRelazione sfondoTitoliGiallo()
{
    OpzioniRelazione o;
    o.coloriRelazione[4] = 0x00FFFF;  // yellow, as Windows stores it
    return o;
}

struct Builder : ::testing::Test {
    OpzioniProva opzioni{sfondoTitoliGiallo()};
    VistaRelazione vista;
    FileRtf doc{&vista, "/nessuna/cartella/Relaz.rtf", 1, 1000, false, 47};
};

TEST_F(Builder, LineBreaksContinueStartOrLeaveAnEmptyLine)
{
    doc.scriviParagrafo(1, "Rck = %.1f", 30.0);
    doc.scriviParagrafo(0, " kg/cm²");
    doc.scriviParagrafo(2, "100%% del carico %s", "50%");
    doc.scriviParagrafo(1, "Mx=%.1f, My=%.1f", -0.0, -2.0);
    auto p = paragrafi(vista);
    ASSERT_EQ(p.size(), 4u);
    EXPECT_EQ(testo(p[0]), " Rck = 30.0 kg/cm²");
    EXPECT_EQ(testo(p[1]), " ");
    EXPECT_EQ(testo(p[2]), " 100% del carico 50%");
    EXPECT_EQ(testo(p[3]), " Mx=0.0, My=-2.0");   // a zero with a sign is no negative number
}

TEST_F(Builder, ANumberThatRoundsToZeroPrintsWithoutASign)
{
    struct Caso { std::string fmt; double a, b, c; const char* atteso; };
    const Caso casi[] = {
        // A socket fitted to its column: the clearance worked in floating point is -1e-6.
        {"alla base: %.2f-%.2f=%.2f cm", 60, 60, -1e-6, " alla base: 60.00-60.00=0.00 cm"},
        {"Mx=%.0f; My=%.1f. N=%.3f", -0.4, -0.04, -0.0004, " Mx=0; My=0.0. N=0.000"},
        // Numbers that do not round to zero, hyphens and subtractions keep their minus.
        {"e=%.2f, %.1f, UNI EN 1992-1-1, 2-%.0f", -0.05, -0.5, -0.2, " e=-0.05, -0.5, UNI EN 1992-1-1, 2-0"},
        {"(%.2f) [%.0f] %.0f", -0.001, -0.2, 0, " (0.00) [0] 0"},
    };
    for (const Caso& c : casi) {
        vista.Clear();
        doc.scriviParagrafo(1, c.fmt, c.a, c.b, c.c);
        auto p = paragrafi(vista);
        ASSERT_EQ(p.size(), 1u) << c.fmt;
        EXPECT_EQ(testo(p[0]), c.atteso) << c.fmt;
    }
    // A table's column padded to a width keeps it.
    vista.Clear();
    scriviTabellaTitolata(&doc, "SOLLECITAZIONI", 70, {50, 50}, {{"comb.", "Mx"}, {"1", formatta("%12.0f", -0.3)}});
    const Tabella& t = std::get<Tabella>(vista.documento.blocchi.back());
    ASSERT_EQ(t.righe.size(), 3u);
    EXPECT_EQ(testo(t.righe[2][1].paragrafi.at(0)), "           0");
}

TEST_F(Builder, EscapeWritesTheNextLetterInTheSymbolStyle)
{
    struct Caso { const char* testo; std::vector<std::pair<std::string, int>> attesi; };
    const Caso casi[] = {
        {"¥s = 12", {{" ", 0}, {"s", 6}, {" = 12", 0}}},
        {"max ¥", {{" max ", 0}}},
        {"¥¥sx", {{" ", 0}, {"s", 6}, {"x", 0}}},
    };
    for (const Caso& c : casi) {
        vista.Clear();
        doc.aggiungiTesto(1, c.testo);
        auto p = paragrafi(vista);
        ASSERT_EQ(p.size(), 1u) << c.testo;
        ASSERT_EQ(p[0].segmenti.size(), c.attesi.size()) << c.testo;
        for (size_t i = 0; i < c.attesi.size(); ++i) {
            EXPECT_EQ(p[0].segmenti[i].testo, c.attesi[i].first) << c.testo;
            EXPECT_EQ(p[0].segmenti[i].formato, vista.stili[c.attesi[i].second]) << c.testo;
        }
    }
    EXPECT_EQ(vista.stili[6].font, "SYMBOL");
    EXPECT_EQ(vista.stili[6].mezziPunti, (opzioniRelazione().dimFontRelazione[0] + 1) * 2);
}

TEST_F(Builder, WarningStyleIsRedAndGreekInItRedSymbol)
{
    scriviAvvisoRelazione(&doc, 1, "¥t > %.2f", 1.5);
    doc.aggiungiTesto(0, " ok");
    auto p = paragrafi(vista);
    ASSERT_EQ(p[0].segmenti.size(), 4u);
    EXPECT_EQ(p[0].segmenti[1].formato, vista.stili[7]);
    EXPECT_EQ(p[0].segmenti[2].testo, " > 1.50");
    EXPECT_EQ(p[0].segmenti[2].formato.colore, 0xFF0000u);
    EXPECT_EQ(p[0].segmenti[3].formato, vista.stili[0]);
    scriviParagrafoRelazione(nullptr, 1, "niente");  // no document: nothing happens
}

TEST_F(Builder, LineFeedBreaksOnlyAfterTextCarriageReturnAlways)
{
    doc.aggiungiTesto(1, "a\n\nb");
    EXPECT_EQ(paragrafi(vista).size(), 2u);
    vista.Clear();
    doc.aggiungiTesto(1, "a\r\rb");
    auto p = paragrafi(vista);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(testo(p[2]), " b");
}

// The page number is no line of the text: it is a field of every page's footer, which
// the word processor fills in as it lays the pages out.
TEST(BuilderPagine, PageNumberIsAFieldOfEveryPagesFooter)
{
    VistaRelazione vista;
    FileRtf doc(&vista, "x.rtf", 3, 64, true, 47);
    for (int i = 0; i < 200; ++i)
        doc.aggiungiTesto(1, "r");
    for (const Paragrafo& q : paragrafi(vista))
        EXPECT_EQ(testo(q).find('-'), std::string::npos);
    ASSERT_TRUE(vista.documento.piePagina);
    const PiePagina& piede = *vista.documento.piePagina;
    EXPECT_EQ(piede.primoNumero, 3);
    EXPECT_FALSE(piede.primaSenza);
    ASSERT_EQ(piede.paragrafi.size(), 1u);
    const auto& s = piede.paragrafi[0].segmenti;
    ASSERT_EQ(s.size(), 3u);
    // 47 - 3 blanks, then "- n -" in the normal style.
    EXPECT_EQ(s[0].testo, std::string(44, ' ') + "- ");
    EXPECT_TRUE(s[1].numeroPagina);
    EXPECT_EQ(s[2].testo, " -");
    EXPECT_EQ(s[1].formato, vista.stili[0]);

    // From page 0 the first page has none, and the second is 1.
    FileRtf zero(&vista, "x.rtf", 0, 64, true, 47);
    ASSERT_TRUE(vista.documento.piePagina);
    EXPECT_TRUE(vista.documento.piePagina->primaSenza);
    EXPECT_EQ(vista.documento.piePagina->primoNumero, 0);
    FileRtf senza(&vista, "x.rtf", 1, 64, false, 47);
    EXPECT_FALSE(vista.documento.piePagina);
}

TEST_F(Builder, TableHeadingsWidthsAndCells)
{
    CelleTabella celle = FileRtf::allocaCelle(3, 3);
    celle[0] = {"Comb.", "N", "0"};
    celle[1] = {"1", "¥s", "12.5"};
    celle[2] = {"2", "3", "4"};
    const int larghezze[] = {20, 40, 40};
    doc.scriviTabella(3, 3, 80, larghezze, 3, nullptr, celle, 0, 0);
    const Tabella& t = std::get<Tabella>(vista.documento.blocchi.back());
    EXPECT_EQ(t.allineamento, allCentro);
    EXPECT_EQ(t.righe[0][0].sfondo, 0xFFFF00u);
    EXPECT_TRUE(t.righe[0][2].paragrafi.empty());  // "0": a heading written once
    EXPECT_EQ(t.righe[0][2].sfondo, 0xFFFF00u);
    EXPECT_EQ(t.righe[2][1].larghezzaTwip, 2 * t.righe[2][0].larghezzaTwip);
    EXPECT_EQ(t.righe[1][0].paragrafi[0].allineamento, allSinistra);
    EXPECT_EQ(t.righe[1][0].paragrafi[0].segmenti[0].formato, vista.stili[3]);
    EXPECT_EQ(t.righe[1][2].paragrafi[0].segmenti[0].formato, vista.stili[2]);
    EXPECT_EQ(t.righe[1][2].paragrafi[0].allineamento, allCentro);
    // A heading-style cell with Greek letters: style 8 for the letter.
    EXPECT_EQ(t.righe[1][1].paragrafi[0].segmenti[0].formato, vista.stili[2]);
}

TEST_F(Builder, ATitledTableHasItsTitleInOneRowOverEveryColumn)
{
    const CelleTabella righe{{" v", "X (cm)", "Y (cm)", "¥st (kg/cm²)"}, {"1", "-70.00", "-70.00", "1.2345"}};
    scriviTabellaTitolata(&doc, "Pressioni nei vertici", 65, {10, 30, 30, 30}, righe);
    ASSERT_EQ(vista.documento.blocchi.size(), 1u);  // no separate box above the table
    const Tabella& t = std::get<Tabella>(vista.documento.blocchi[0]);
    ASSERT_EQ(t.righe.size(), 3u);
    const auto& titolo = t.righe[0];
    ASSERT_EQ(titolo.size(), 4u);
    EXPECT_EQ(celleUnite(t, 0, 0, Direzione::Orizzontale), 4);
    ASSERT_EQ(titolo[0].paragrafi.size(), 1u);
    EXPECT_EQ(testo(titolo[0].paragrafi[0]), "Pressioni nei vertici");
    EXPECT_EQ(titolo[0].paragrafi[0].allineamento, allCentro);
    for (size_t k = 1; k < 4; ++k)
        EXPECT_TRUE(titolo[k].paragrafi.empty()) << k;
    // The merged cell is as wide as the table: 65% of the page.
    int larghezza = 0;
    for (const Cella& c : titolo)
        larghezza += c.larghezzaTwip;
    int larghezzaRiga1 = 0;
    for (const Cella& c : t.righe[1])
        larghezzaRiga1 += c.larghezzaTwip;
    EXPECT_EQ(larghezza, larghezzaRiga1);
    // Rows 0 and 1 are headings; every value is centred in the table style, the first column too.
    EXPECT_EQ(t.righe[1][3].sfondo, 0xFFFF00u);
    EXPECT_EQ(t.righe[1][1].paragrafi[0].segmenti[0].formato, vista.stili[3]);
    EXPECT_NE(t.righe[2][0].sfondo, 0xFFFF00u);
    EXPECT_EQ(t.righe[2][0].paragrafi[0].allineamento, allCentro);
    EXPECT_EQ(t.righe[2][0].paragrafi[0].segmenti[0].formato, vista.stili[2]);
    for (const auto& riga : {t.righe[1], t.righe[2]})
        for (const Cella& c : riga)
            EXPECT_EQ(c.unioneOrizzontale, Unione::Nessuna);
}

TEST_F(Builder, BoxesAndHeadersAreCappedToTheFullWidth)
{
    doc.scriviRiquadro("Armature", 150);
    doc.scriviTestata("RELAZIONE", {"Studio Rossi", ""}, 150, 1);
    const Tabella& box = std::get<Tabella>(vista.documento.blocchi[0]);
    const Tabella& testata = std::get<Tabella>(vista.documento.blocchi[1]);
    EXPECT_EQ(box.righe[0][0].larghezzaTwip, testata.righe[0][0].larghezzaTwip);
    ASSERT_EQ(testata.righe[0][0].paragrafi.size(), 3u);
    EXPECT_EQ(testata.righe[0][0].sfondo, 0xFFFFFFu);
    EXPECT_EQ(testo(testata.righe[0][0].paragrafi[2]), "Software: " + sitoDitta() + " ");
    const int larghezzaPiena = box.righe[0][0].larghezzaTwip;
    FileRtf pieno(&vista, "x.rtf", 1, 1000, false, 47);
    pieno.scriviRiquadro("x", 100);
    EXPECT_EQ(std::get<Tabella>(vista.documento.blocchi[0]).righe[0][0].larghezzaTwip, larghezzaPiena);
}

TEST_F(Builder, SavedDocumentReadsBackWithGreekLettersAndTables)
{
    CartellaTemporanea cartella;
    RegistratoreUtente ui;
    FileRtf salvato(&vista, cartella / "Relaz.rtf", 1, 1000, false, 47);
    salvato.aggiungiTesto(1, "Tensione ¥s = 1.2 kg/cm²");
    CelleTabella celle = FileRtf::allocaCelle(1, 2);
    celle[0] = {"¥t", "3"};
    salvato.scriviTabella(1, 2, 50, nullptr, 0, nullptr, celle, 1, 0);
    ASSERT_EQ(salvato.salva(), 1);
    EXPECT_TRUE(vista.documento.blocchi.empty());
    auto b = leggiByteFile(cartella / "Relaz.rtf");
    const std::string rtf(b.begin(), b.end());
    EXPECT_NE(rtf.find("{\\rtf1"), std::string::npos);
    EXPECT_NE(rtf.find("SYMBOL"), std::string::npos);
    EXPECT_NE(rtf.find("\\trowd"), std::string::npos);
    DocumentoRtf letto = leggiRtf(rtf);
    ASSERT_GE(letto.blocchi.size(), 2u);
    std::string t;
    for (const Segmento& s : std::get<Paragrafo>(letto.blocchi[0]).segmenti)
        t += s.testo;
    EXPECT_EQ(t, " Tensione σ = 1.2 kg/cm²");
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST_F(Builder, UnwritablePathReportsAndClears)
{
    RegistratoreUtente ui;
    doc.aggiungiTesto(1, "x");
    EXPECT_EQ(doc.salva(), 0);
    EXPECT_TRUE(vista.documento.blocchi.empty());
    ASSERT_EQ(ui.contaBox(), 1);
    // The folder is not there: said as the cause.
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21449, std::string("/nessuna/cartella/Relaz.rtf"), caricaTesto(21474)));
}

TEST_F(Builder, MissingPictureIsReportedAndSkipped)
{
    RegistratoreUtente ui;
    doc.inserisciImmagine("/nessuna/imgQuzeto.bmp", 1);
    EXPECT_TRUE(vista.documento.blocchi.empty());
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_NE(ui.ultimo()->testo.find("Mancano i disegni"), std::string::npos);
}

}

namespace {

// A cell of text at 9 pt, as the report's tables write numbers.
Cella cellaNumero(const std::string& testo, int larghezza)
{
    Cella c;
    c.larghezzaTwip = larghezza;
    Paragrafo p;
    Segmento s;
    s.testo = testo;
    s.formato.mezziPunti = 18;
    p.segmenti.push_back(s);
    c.paragrafi.push_back(p);
    return c;
}

// A number needs 0.6 em a character plus the cell's 150 twips of margins and border:
// "0.019286" at 9 pt, 8 · 0.6 · 9 · 20 + 150 = 1014 twips.
TEST(LarghezzaColonne, EveryColumnHoldsItsLongestNumberOnOneLine)
{
    Tabella t;
    t.righe = {{cellaNumero("Comb.", 400), cellaNumero("tensione del vertice", 4000)},
               {cellaNumero("0.019286", 400), cellaNumero("3.277870", 4000)}};
    allargaColonne(t, 9638);
    for (const auto& riga : t.righe) {
        EXPECT_EQ(riga[0].larghezzaTwip, 1014);
        EXPECT_EQ(riga[1].larghezzaTwip, 4000);   // wide enough already
    }
    // A title merged over the columns is not measured; beyond the page the columns with
    // room to spare give it back: 1014 + 9000 over 9638 by 376, taken from column 1,
    // whose longest word, "vertice", needs only 7 · 108 + 150 = 906.
    Tabella m;
    m.righe = {{cellaNumero(std::string(200, 'x'), 400), cellaNumero("", 9000)},
               {cellaNumero("0.019286", 400), cellaNumero("tensione del vertice", 9000)}};
    m.righe[0][0].unioneOrizzontale = Unione::Prima;
    m.righe[0][1].unioneOrizzontale = Unione::Seguente;
    allargaColonne(m, 9638);
    EXPECT_EQ(m.righe[1][0].larghezzaTwip, 1014);
    EXPECT_EQ(m.righe[1][1].larghezzaTwip, 9000 - 376);
}

TEST_F(Builder, LibreOfficeLaysOutTheNarrowColumnWideEnoughForItsNumber)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    CartellaTemporanea cartella;
    FileRtf salvato(&vista, cartella / "t.rtf", 1, 1000, false, 47);
    // Column 0 asked for 5 % of a table of half the page: 241 twips, where the number needs
    // 8 · 0.6 · 9 · 20 + 150 = 1014 twips (0.70 in) at the table text's 9 pt.
    const int larghezze[] = {5, 95};
    salvato.scriviTabella(2, 2, 50, larghezze, 0, nullptr, {{"v", "X"}, {"0.019286", "1"}}, 0, 0);
    ASSERT_EQ(salvato.salva(), 1);
    const std::string xml = xmlLibreOffice(cartella / "t.rtf");
    ASSERT_FALSE(xml.empty());
    std::smatch m;
    std::regex colonna("style:column-width=\"([0-9.]+)in\"");
    double minima = 100;
    for (auto it = xml.cbegin(); std::regex_search(it, xml.cend(), m, colonna); it = m.suffix().first)
        minima = std::min(minima, std::stod(m[1]));
    EXPECT_GE(minima, 0.70);
    EXPECT_LT(minima, 0.75);
}

}  // namespace
