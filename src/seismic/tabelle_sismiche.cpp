/*
 * Reads the two binary tables record by record, decoding each field from its byte offset instead
 * of copying whole structures. leggiReticolo loads the grid into memory, while cercaNodoId scans
 * the file and stops at the first match. Both go through leggiNodo, which fixes the layout of a
 * node.
 */
#include "seismic/tabelle_sismiche.h"

#include "platform/file_bin.h"

const char* const nomeTabellaReticolo = "TabCoordGeo.dat";
const char* const nomeTabellaComuni = "TabComuni.dat";
// Must stay in ascending order and in step with the triples of each record, since position k
// selects both.
const double periodiRitornoReticolo[numeroPeriodiReticolo] = {30, 50, 72, 101, 140,
                                                              201, 475, 975, 2475};

namespace {

constexpr size_t lunghezzaNodo = 248;
constexpr size_t lunghezzaComune = 80;
constexpr size_t campoNomeComune = 53;

// One record from the file's current position; false at the end or after a short read.
bool leggiNodo(FileBin& f, NodoReticolo& nodo)
{
    // The record is read whole before nodo is touched, so a short read leaves the caller's node as
    // it was.
    uint8_t byte[lunghezzaNodo];
    if (!f.leggiByte(byte, lunghezzaNodo))
        return false;
    nodo.id = le::i32(byte);
    nodo.longitudine = le::f64(byte + 16);
    nodo.latitudine = le::f64(byte + 24);
    for (int k = 0; k < numeroPeriodiReticolo; ++k) {
        // Triples of 24 bytes start at 32; the last, k = 8, ends at byte 248, the record length.
        nodo.ag[k] = le::f64(byte + 32 + 24 * k);
        nodo.F0[k] = le::f64(byte + 40 + 24 * k);
        nodo.TCstar[k] = le::f64(byte + 48 + 24 * k);
    }
    return true;
}

} // namespace

bool leggiReticolo(const std::string& percorso, std::vector<NodoReticolo>& nodi)
{
    nodi.clear();
    FileBin f;
    if (!f.apri(percorso, "rb"))
        return false;
    NodoReticolo nodo;
    // The size is tested first, so no record is read once the limit is reached.
    while (nodi.size() < massimoNodiReticolo && leggiNodo(f, nodo))
        nodi.push_back(nodo);
    return true;
}

bool cercaNodoId(const std::string& percorso, int32_t id, NodoReticolo& nodo, bool& trovato)
{
    trovato = false;
    FileBin f;
    if (!f.apri(percorso, "rb"))
        return false;
    // Reads straight into the caller's node: without a match it holds the last record read, so
    // trovato must be checked before using it.
    while (leggiNodo(f, nodo)) {
        if (nodo.id == id) {
            trovato = true;
            break;
        }
    }
    return true;
}

bool leggiComuni(const std::string& percorso, std::vector<RecordComune>& comuni)
{
    comuni.clear();
    FileBin f;
    if (!f.apri(percorso, "rb"))
        return false;
    uint8_t byte[lunghezzaComune];
    while (f.leggiByte(byte, lunghezzaComune)) {
        // The name fills bytes 11 to 63, right up to the longitude at 64.
        FileBin nome = FileBin::daByte({byte + 11, byte + 11 + campoNomeComune});
        RecordComune c;
        nome.leggiTesto(c.nome, campoNomeComune);
        c.longitudine = le::f64(byte + 64);
        c.latitudine = le::f64(byte + 72);
        comuni.push_back(c);
    }
    return true;
}
