#pragma once
// The two data tables of the install that place a site: the reference grid of NTC 2008
// ("TabCoordGeo.dat", 248-byte records) and the municipalities ("TabComuni.dat", 80-byte
// records). Both are plain sequences of little-endian records without a header.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

extern const char* const nomeTabellaReticolo; // "TabCoordGeo.dat"
extern const char* const nomeTabellaComuni;   // "TabComuni.dat"

constexpr int numeroPeriodiReticolo = 9;
extern const double periodiRitornoReticolo[numeroPeriodiReticolo];
// The grid is read into a buffer of this many records; the rest of a longer file is left.
constexpr size_t massimoNodiReticolo = 20000;

struct NodoReticolo {
    int32_t id = 0;
    double longitudine = 0.0;
    double latitudine = 0.0;
    // At each return period of periodiRitornoReticolo: ag (g/10), F0, TC* (s).
    std::array<double, numeroPeriodiReticolo> ag{}, F0{}, TCstar{};
};

struct RecordComune {
    std::string nome; // UTF-8
    double longitudine = 0.0;
    double latitudine = 0.0;
};

// The whole grid in file order; false when the file cannot be opened.
bool leggiReticolo(const std::string& percorso, std::vector<NodoReticolo>& nodi);
// The first record with the identifier; false when the file cannot be opened. trovato
// tells whether one was met before the end of the file.
bool cercaNodoId(const std::string& percorso, int32_t id, NodoReticolo& nodo, bool& trovato);
// Every whole record in file order; false when the file cannot be opened.
bool leggiComuni(const std::string& percorso, std::vector<RecordComune>& comuni);

