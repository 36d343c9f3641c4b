// The report options of the configuration reach the documents: fonts, sizes, colours,
// table centring, page numbers and the border colour, as LibreOffice reads them back.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "editor/lettore_rtf.h"
#include "foundation/globali.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "output/opzioni_relazione.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>
#include <regex>

namespace {

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// Options unlike every default, put in force as the configuration's file and dialogs do,
// the ones before put back after the test.
struct OpzioniScelte : ::testing::Test {
    OpzioniRelazione prima = opzioniRelazione();
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};

    void SetUp() override
    {
        sistemaUnita = 1;
        impostaEtichetteUnita();
        metodoCalcolo = 1;
        lavoro.vari.codiceNormativa = 2;
        lavoro.vari.approccioGeotecnico = 1;
        lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
        OpzioniRelazione o;
        o.fontRelazione = {"Courier New", "Liberation Serif", "Liberation Mono", "DejaVu Sans", "Courier New"};
        o.dimFontRelazione = {14, 16, 7, 9, 8};
        o.stileFontRelazione = {fontCorsivo, fontGrassetto, 0, 0};
        o.coloriRelazione = {0x000080, 0, 0, 0, 0x00FFFF, 0xFFFFFF, 0x0000FF};  // dark red text, red borders
        o.centraTabelle = false;
        o.inserisciNumeroPagina = true;
        o.righePerPaginaRelazione = 20;
        o.numeroPrimaPagina = 3;
        o.distanzaNumeroPagina = 10;
        impostaOpzioniRelazione(o);
    }
    void TearDown() override { impostaOpzioniRelazione(prima); }
};

TEST_F(OpzioniScelte, TheConfigurationsOptionsAreTheOnesInForce)
{
    // The globals are the configuration's store, which its file and dialogs fill.
    dimFontRelazione[0] = 13;
    paginazione = 0;
    EXPECT_EQ(opzioniRelazione().dimFontRelazione[0], 13);
    EXPECT_FALSE(opzioniRelazione().inserisciNumeroPagina);
    // A colour of no value of its own (-1) writes black text and no background.
    coloriRelazione[0] = -1;
    coloriRelazione[5] = -1;
    VistaRelazione vista;
    FileRtf doc(&vista, lavoro.dirDatiLavoro + "x.rtf", 1, 1000, false, 47);
    EXPECT_EQ(vista.stili[0].colore, 0u);
    doc.scriviTabella(1, 1, 50, nullptr, 0, nullptr, {{"1"}}, 0, -1);
    EXPECT_FALSE(std::get<Tabella>(vista.documento.blocchi.back()).righe[0][0].sfondo);
    // The border colour goes into the file and the report editor reads it back.
    ASSERT_EQ(doc.salva(), 1);
    const std::vector<uint8_t> b = leggiByteFile(lavoro.dirDatiLavoro + "x.rtf");
    const DocumentoRtf letto = leggiRtf(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    ASSERT_EQ(letto.blocchi.size(), 1u);
    EXPECT_EQ(std::get<Tabella>(letto.blocchi[0]).righe[0][0].bordo, 0xFF0000u);
}

TEST_F(OpzioniScelte, ReportAndSummaryReadBackByLibreOfficeInTheChosenFontsAndPageNumbers)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(writer.scriviRelazione(kind), 1);
        const std::string percorso = lavoro.dirDatiLavoro + (kind ? "Ris.rtf" : "Relaz.rtf");
        const std::string xml = xmlLibreOffice(percorso);
        ASSERT_FALSE(xml.empty());
        // Normal text: Courier New, 14 pt, italic, dark red (Windows 0x000080 is #800000).
        EXPECT_TRUE(std::regex_search(xml, std::regex("style:font-name=\"Courier New\"[^>]*fo:font-size=\"14pt\"")))
            << xml.substr(0, 4000);
        EXPECT_TRUE(contiene(xml, "fo:font-style=\"italic\""));
        EXPECT_TRUE(contiene(xml, "fo:color=\"#800000\""));
        // 20 lines a page from page 3: a number every 20 lines, 7 blanks before it.
        const std::string testo = testoLibreOffice(percorso);
        EXPECT_TRUE(contiene(testo, "       - 3 -")) << testo.substr(0, 3000);
        EXPECT_TRUE(contiene(testo, "- 4 -"));
        if (kind == 1)
            continue;   // the summary of this job has no table
        // Table headings 9 pt; table text 7 pt.
        EXPECT_TRUE(contiene(xml, "fo:font-size=\"9pt\""));
        EXPECT_TRUE(contiene(xml, "fo:font-size=\"7pt\""));
        // Borders red, heading background yellow, tables at the left margin.
        EXPECT_TRUE(std::regex_search(xml, std::regex("fo:border[-a-z]*=\"[^\"]*#ff0000\""))) << "border";
        EXPECT_TRUE(contiene(xml, "fo:background-color=\"#ffff00\""));
        EXPECT_TRUE(contiene(xml, "table:align=\"left\""));
        EXPECT_FALSE(contiene(xml, "table:align=\"center\""));
    }
}

TEST_F(OpzioniScelte, WithoutPageNumbersNoneIsWritten)
{
    paginazione = 0;
    ASSERT_EQ(writer.scriviRelazione(0), 1);
    EXPECT_FALSE(contiene(testoRtf(lavoro.dirDatiLavoro + "Relaz.rtf"), "- 3 -"));
}

}  // namespace
