#pragma once
// A rich-text document as the editor reads and writes it: paragraphs of formatted runs,
// tables of such paragraphs, and pictures kept as their JPEG or PNG bytes. Text is UTF-8.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct FormatoCarattere {
    std::string font = "Times New Roman";
    int mezziPunti = 24;  // size in half points, as rich text counts it
    bool grassetto = false;
    bool corsivo = false;
    bool sottolineato = false;
    uint32_t colore = 0;  // 0xRRGGBB
    bool operator==(const FormatoCarattere&) const = default;
};

struct Immagine {
    std::string formato;  // "png" or "jpeg"
    std::vector<uint8_t> dati;
    int larghezzaTwip = 0;  // shown size; 0 when unknown
    int altezzaTwip = 0;
    bool operator==(const Immagine&) const = default;
};

// A run of text in one format ('\n' a line break inside the paragraph, '\t' a tab),
// or one picture.
struct Segmento {
    std::string testo;
    FormatoCarattere formato;
    std::optional<Immagine> immagine;
    // The number of the page the run is laid out on, which the word processor fills in
    // ("\chpgn"); its text is empty.
    bool numeroPagina = false;
    bool operator==(const Segmento&) const = default;
};

// Paragraph alignments, numbered as the editor's alignment buttons.
enum Allineamento { allSinistra = 0, allDestra = 1, allCentro = 2, allGiustificato = 3 };

struct Paragrafo {
    int allineamento = allSinistra;
    std::vector<Segmento> segmenti;
    bool operator==(const Paragrafo&) const = default;
};

// Cells merged into one: the first cell of the merge is marked Prima, each cell it covers
// Seguente. A table keeps every cell of its grid, covered ones too, which hold no text.
enum class Unione : uint8_t { Nessuna, Prima, Seguente };

// The widest cell kept: 22 in, the widest page a word processor lays out. A wider one
// read from a file is cut to it, so that a row's right edges add up in an int.
constexpr int larghezzaMassimaCellaTwip = 31680;

struct Cella {
    std::vector<Paragrafo> paragrafi;
    int larghezzaTwip = 0;
    std::optional<uint32_t> sfondo;
    std::optional<uint32_t> bordo;   // 0xRRGGBB of the four borders; none: automatic
    Unione unioneOrizzontale = Unione::Nessuna;  // with the cells at its right
    Unione unioneVerticale = Unione::Nessuna;    // with the cells below
    bool operator==(const Cella&) const = default;
};

struct Tabella {
    std::vector<std::vector<Cella>> righe;
    int allineamento = allSinistra;
    bool operator==(const Tabella&) const = default;
};

using Blocco = std::variant<Paragrafo, Tabella>;

// The footer of every page ("\footer"), as the word processor lays the pages out.
struct PiePagina {
    std::vector<Paragrafo> paragrafi;
    int primoNumero = 1;        // the number of the first page ("\pgnstarts")
    bool primaSenza = false;    // the first page has none ("\titlepg")
    bool operator==(const PiePagina&) const = default;
};

struct DocumentoRtf {
    std::vector<Blocco> blocchi;
    std::optional<PiePagina> piePagina;
    bool operator==(const DocumentoRtf&) const = default;
};
