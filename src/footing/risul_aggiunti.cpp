/*
 * Packs the named lists of doubles into one byte image and reads them back. The image opens with a
 * marker, a version and the CRC-32 of the results it goes with, so leggi refuses it beside
 * different results. The lists follow, each with its name and values. immagine and leggi must keep
 * the same fields, widths and order.
 */
#include "footing/risul_aggiunti.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

constexpr char marca[4] = {'Q', 'Z', 'A', 'G'};
constexpr int32_t versione = 1;

template <typename T>
void metti(std::vector<uint8_t>& b, const T& v)
{
    // The value's bytes go in as they lie in memory, so the image has the machine's byte order.
    const auto* p = reinterpret_cast<const uint8_t*>(&v);
    b.insert(b.end(), p, p + sizeof v);
}

uint32_t crc(const std::vector<uint8_t>& b)
{
    return static_cast<uint32_t>(::crc32(::crc32(0L, Z_NULL, 0), b.data(), static_cast<uInt>(b.size())));
}

// Reads the file's fields in turn; once a field runs past the end every later read fails.
struct Lettore {
    const std::vector<uint8_t>& b;
    size_t pos = 0;

    bool byte(void* v, size_t n)
    {
        if (n == 0)  // an empty list's data() may be null, and memcpy takes no null pointer
            return true;
        // pos never passes b.size(), so the subtraction cannot wrap round.
        if (n > b.size() - pos)
            return false;
        std::memcpy(v, b.data() + pos, n);
        pos += n;
        return true;
    }
    template <typename T>
    bool campo(T& v) { return byte(&v, sizeof v); }
};

}  // namespace

namespace risul_aggiunti {

std::string nomeFile(const std::string& dirLavoro)
{
    return dirLavoro + nome;
}

std::string accanto(const std::string& percorsoRisultati)
{
    // The slash is kept: "a/b/ris" gives "a/b/" before nome, and a path without one gives nome
    // alone.
    const size_t barra = percorsoRisultati.find_last_of('/');
    return nomeFile(barra == std::string::npos ? std::string() : percorsoRisultati.substr(0, barra + 1));
}

std::vector<uint8_t> immagine(const RisulAggiunti& a, const std::vector<uint8_t>& risultati)
{
    std::vector<uint8_t> b(marca, marca + 4);
    metti(b, versione);
    metti(b, crc(risultati));
    metti(b, static_cast<int32_t>(a.size()));
    for (const auto& [nome, valori] : a) {
        metti(b, static_cast<uint8_t>(nome.size()));
        b.insert(b.end(), nome.begin(), nome.end());
        metti(b, static_cast<int32_t>(valori.size()));
        for (double v : valori)
            metti(b, v);
    }
    return b;
}

bool leggi(const std::vector<uint8_t>& file, const std::vector<uint8_t>& risultati, RisulAggiunti& a)
{
    // Cleared first and filled only at the end, so a failed read leaves a empty.
    a.clear();
    Lettore l{file};
    char m[4];
    int32_t v = 0, liste = 0;
    uint32_t c = 0;
    if (!l.byte(m, 4) || std::memcmp(m, marca, 4) != 0 || !l.campo(v) || v != versione || !l.campo(c) ||
        c != crc(risultati) || !l.campo(liste) || liste < 0)
        return false;
    RisulAggiunti letti;
    for (int32_t i = 0; i < liste; ++i) {
        uint8_t n = 0;
        int32_t quanti = 0;
        std::string nome;
        if (!l.campo(n))
            return false;
        nome.resize(n);
        // The count is checked against the bytes left before memory is taken for it: 20 bytes left
        // allow 2 doubles.
        if (!l.byte(nome.data(), n) || !l.campo(quanti) || quanti < 0 ||
            static_cast<size_t>(quanti) > (file.size() - l.pos) / sizeof(double))
            return false;
        std::vector<double> valori(static_cast<size_t>(quanti));
        if (!l.byte(valori.data(), valori.size() * sizeof(double)))
            return false;
        letti[nome] = std::move(valori);
    }
    // Bytes left over after the last list also make the file invalid.
    if (l.pos != file.size())
        return false;
    a = std::move(letti);
    return true;
}

bool intero(double v, int32_t minimo, int32_t massimo, int32_t& n)
{
    // The negated test also turns away NaN, and the range is settled before the cast; 2.5 fails
    // because it truncates to 2.
    if (!(v >= minimo && v <= massimo) || v != std::trunc(v))
        return false;
    n = static_cast<int32_t>(v);
    return true;
}

}  // namespace risul_aggiunti
