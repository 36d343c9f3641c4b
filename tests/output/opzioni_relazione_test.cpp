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
        sistemaUnita = SistemaUnita::tecnico;
        impostaEtichetteUnita();
        metodoCalcolo = MetodoCalcolo::statiLimite;
        lavoro.vari.codiceNormativa = normativa::ntc2008;
        lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio2;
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
        // The footer's field from page 3 on, as any reader finds it.
        const std::vector<uint8_t> b = leggiByteFile(percorso);
        const DocumentoRtf letto = leggiRtf(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
        ASSERT_TRUE(letto.piePagina);
        EXPECT_EQ(letto.piePagina->primoNumero, 3);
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
    // Every page LibreOffice lays out carries its own number and no other. (LibreOffice
    // 7.4 numbers from 1 whatever first number the file asks: this is checked from 1.)
    numeroPrimaPagina = 1;
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_EQ(writer.scriviRelazione(kind), 1);
        const std::string percorso = lavoro.dirDatiLavoro + (kind ? "Ris.rtf" : "Relaz.rtf");
        const std::vector<std::string> pagine = paginePdfLibreOffice(percorso);
        ASSERT_GE(pagine.size(), kind ? 1u : 3u);
        for (size_t k = 0; k < pagine.size(); ++k) {
            EXPECT_TRUE(contiene(pagine[k], formatta("- %zu -", k + 1))) << "page " << k + 1 << "\n" << pagine[k];
            EXPECT_FALSE(contiene(pagine[k], formatta("- %zu -", k + 2))) << "page " << k + 1;
        }
    }
}

TEST_F(OpzioniScelte, WithoutPageNumbersNoneIsWritten)
{
    paginazione = 0;
    ASSERT_EQ(writer.scriviRelazione(0), 1);
    const std::vector<uint8_t> b = leggiByteFile(lavoro.dirDatiLavoro + "Relaz.rtf");
    const DocumentoRtf letto = leggiRtf(std::string_view(reinterpret_cast<const char*>(b.data()), b.size()));
    EXPECT_FALSE(letto.piePagina);
}

// A first number of 0 leaves the first page without one: the second shows 1.
TEST_F(OpzioniScelte, FromPageZeroTheFirstPageHasNoNumber)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    numeroPrimaPagina = 0;
    ASSERT_EQ(writer.scriviRelazione(0), 1);
    const std::vector<std::string> pagine = paginePdfLibreOffice(lavoro.dirDatiLavoro + "Relaz.rtf");
    ASSERT_GE(pagine.size(), 2u);
    EXPECT_FALSE(std::regex_search(pagine[0], std::regex("- [0-9]+ -"))) << pagine[0];
    EXPECT_TRUE(std::regex_search(pagine[1], std::regex("- [0-9]+ -"))) << pagine[1];
}

}  // namespace
