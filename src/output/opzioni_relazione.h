#pragma once
// The report options of the configuration: text styles, table colours and page numbers
// of every document the report writer builds. Colours are Windows values (0x00BBGGRR).
#include <array>
#include <cstdint>
#include <string>

// Bits of a font style byte, as the configuration stores them.
enum StileFont : uint8_t { fontGrassetto = 1, fontCorsivo = 2, fontSottolineato = 4 };

// Windows' "no colour of its own" (-1 as the configuration stores it).
constexpr uint32_t senzaColore = 0xFFFFFFFF;

struct OpzioniRelazione {
    // Index 0 normal text, 1 titles, 2 table text, 3 table headings. These defaults are the
    // fixed look of the validation document, not the configuration's.
    std::array<std::string, 5> fontRelazione{"Times New Roman", "Arial", "Arial", "Arial", "Times New Roman"};
    std::array<int, 5> dimFontRelazione{10, 11, 9, 9, 10};
    std::array<uint8_t, 4> stileFontRelazione{0, fontGrassetto, 0, fontGrassetto};
    // [4] heading and boxed-message background, [5] table background, [6] borders.
    std::array<uint32_t, 7> coloriRelazione{0, 0x800000, 0, 0, 0xE0E0E0, 0xFFFFFF, 0x808080};
    bool centraTabelle = true;
    int numeroPrimaPagina = 1;
    int righePerPaginaRelazione = 64;  // 1000: no paging
    bool inserisciNumeroPagina = false;
    int distanzaNumeroPagina = 47;
    int margineSinistroRelazione = 3;
};

// The options in force: those of the configuration ("Personalizza relazione" and the
// page-number settings), read afresh for every document.
OpzioniRelazione opzioniRelazione();
// Puts options in force, as the configuration would.
void impostaOpzioniRelazione(const OpzioniRelazione& o);
// The host of the publisher's web site, printed in report headers.
const std::string& sitoDitta();
// A Windows colour value as 0xRRGGBB.
uint32_t rgbDaColoreWindows(uint32_t colore);
