/*
 * Turns a text file of coordinates into the outline of a free polygon in two steps.
 * leggiFileVertici parses into a local list, converts it to centimetres, checks the limit and only
 * then hands the points over, so a failure leaves the caller's list empty. impostaVerticiImportati
 * then drops near repeats and looks for crossing sides before it touches the shape. The chosen
 * unit is kept as a four-byte integer, and an absent, short or out-of-range one counts as
 * centimetres.
 */
#include "sections/import_vertici.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"
#include "foundation/geometria_piana.h"
#include "foundation/segmenti.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace {
constexpr size_t lunghezzaRiga = 255;   // line end included
constexpr size_t lunghezzaNumero = 19;
const char* const caratteriCoordinata = "-+1234567890.";

// The first two runs of number characters of a line; the rest is ignored.
void dividiRiga(const std::string& riga, std::string& x, std::string& y)
{
    std::string* run[2] = {&x, &y};
    int k = -1;
    bool inRun = false;
    for (char c : riga) {
        bool cifra = c != 0 && std::strchr(caratteriCoordinata, c);
        // k moves on only where a run starts, and a third start ends the scan: "10.5;20 7" gives
        // "10.5" and "20".
        if (cifra && !inRun && ++k >= 2)
            return;
        inRun = cifra;
        if (cifra)
            *run[k] += c;
    }
}

bool numeroRun(const std::string& run, double& v)
{
    if (run.size() <= lunghezzaNumero && testoNumero(run, v))
        return true;
    erroreId(10387, run);
    return false;
}

double fattoreUnita(int unita)
{
    return unita == unitaMetri ? 100.0 : unita == unitaMillimetri ? 0.1 : 1.0;
}
}  // namespace

int leggiUnitaVertici(const std::string& dirProgramma)
{
    // The folder is joined to the file name as it stands, so it must end with its separator.
    std::ifstream f(dirProgramma + nomeFileUnitaVertici, std::ios::binary);
    unsigned char b[4] = {};
    if (!f.read(reinterpret_cast<char*>(b), 4))
        return unitaCentimetri;
    int u = b[0] | b[1] << 8 | b[2] << 16 | b[3] << 24;
    return u >= unitaCentimetri && u <= unitaMetri ? u : unitaCentimetri;
}

void scriviUnitaVertici(const std::string& dirProgramma, int unita)
{
    scriviFileSicuro(dirProgramma + nomeFileUnitaVertici, [unita](FileBin& f) {
        f.scriviInt32(unita);
        return true;
    });
}

int leggiFileVertici(const std::string& percorso, int unita, std::vector<Vertice>& punti)
{
    punti.clear();
    std::ifstream f(percorso, std::ios::binary);
    if (!f) {
        erroreFmt(caricaTesto(10318), percorso);
        return 0;
    }
    std::vector<Vertice> letti;
    std::string riga;
    while (std::getline(f, riga)) {
        // getline drops the line feed, which is counted back unless the file ended first. An empty
        // line ending in CR LF then counts 1 + 1 = 2 and is skipped.
        size_t lunghezza = riga.size() + (f.eof() ? 0 : 1);
        if (lunghezza <= 2)
            continue;
        if (lunghezza > lunghezzaRiga) {
            erroreId(10387, riga.substr(0, 40) + "...");
            return 0;
        }
        std::string sx, sy;
        dividiRiga(riga, sx, sy);
        Vertice v;
        if (!numeroRun(sx, v.x) || !numeroRun(sy, v.y))
            return 0;
        // The copy in impostaVerticiImportati does not check the count again, so it relies on this
        // bound.
        if (letti.size() >= maxVerticiSezione) {
            erroreId(10387, riga);
            return 0;
        }
        letti.push_back(v);
    }
    double k = fattoreUnita(unita);
    for (auto& v : letti)
        v = {v.x * k, v.y * k};
    // The limit applies after the conversion: 20000 read as metres becomes 2000000 cm and is
    // refused, while as millimetres it becomes 2000 cm and is accepted.
    if (const Vertice* fuori = verticeFuoriLimite(letti.data(), static_cast<int>(letti.size()))) {
        segnalaCoordinataFuoriLimite(*fuori);
        return 0;
    }
    punti = std::move(letti);
    return 1;
}

void segnalaCoordinataFuoriLimite(const Vertice& v)
{
    double c = coordinataSezioneValida(v.x) ? v.y : v.x;
    erroreId(testoCoordinataFuoriLimite, formatta("%.10g", c));
}

// Only sides crossing inside both count: touching at a vertex, and the overlapping
// bridge sides of a hollow outline, are allowed.
int contornoSiInterseca(const Vertice* v, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        for (int j = i + 2; j + 1 < n; ++j) {
            // In a closed outline the first and last sides meet at the shared vertex, as sides 0
            // and 3 of a square with n = 5 do.
            if (i == 0 && j + 1 == n - 1 && v[0] == v[n - 1])
                continue;
            double x, y;
            uint8_t parallele = 0;
            int r = intersezioneSegmenti(v[i].x, v[i].y, v[i + 1].x, v[i + 1].y, v[j].x, v[j].y,
                                         v[j + 1].x, v[j + 1].y, &x, &y, &parallele);
            if (r == 1 && !parallele)
                return 1;
        }
    return 0;
}

int impostaVerticiImportati(FormaSez& s, const std::vector<Vertice>& punti)
{
    std::vector<Vertice> v;
    // Each point is measured from the one read just before it, kept or not: 0, 0.006 and 0.012
    // along x leave only 0.
    for (size_t i = 0; i < punti.size(); ++i)
        if (i == 0 || distanza2D(punti[i].x, punti[i].y, punti[i - 1].x, punti[i - 1].y) >= 0.01)
            v.push_back(punti[i]);
    if (contornoSiInterseca(v.data(), static_cast<int>(v.size()))) {
        erroreId(testoContornoIntersecato);
        return 0;
    }
    s.vertici.fill(Vertice{});
    std::copy(v.begin(), v.end(), s.vertici.begin());
    s.nVertici = static_cast<int32_t>(v.size());
    s.nLati = s.calcNumLati();
    return 1;
}
