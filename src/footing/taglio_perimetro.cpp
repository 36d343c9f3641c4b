// The column against the footing base: where it touches the base edges, how far it
// stands from them, and the base cut short along them.
#include "footing/perimetro_punzonamento.h"

#include "footing/ruota_punti.h"
#include "foundation/geometria_piana.h"
#include "foundation/segmenti.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
double distanzaDaRetta(double px, double py, double x1, double y1, double x2, double y2)
{
    double A = y1 - y2, B = x2 - x1, C = y2 * x1 - y1 * x2;
    double m = std::sqrt(A * A + B * B);
    return m == 0 ? -1.0 : std::fabs(A * px + B * py + C) / m;
}

bool bordoToccato(const Punti& pil, const Punti& base, int j)
{
    for (int k = 0; k + 1 < pil.n(); ++k) {
        if (distanzaDaRetta(pil.x[k], pil.y[k], base.x[j], base.y[j], base.x[j + 1],
                            base.y[j + 1]) < 1.0)
            return true;
        double xi, yi;
        uint8_t parallele;
        if (intersezioneSegmenti(pil.x[k], pil.y[k], pil.x[k + 1], pil.y[k + 1], base.x[j],
                                 base.y[j], base.x[j + 1], base.y[j + 1], &xi, &yi, &parallele))
            return true;
    }
    return false;
}

// The frame of base edge j: the turn whose cosine and sine measure a point's distance from
// its line, positive inside the base. Worked once per edge, not per column vertex: the
// gaps are asked for at every reading of beta.
struct RiferimentoBordo {
    double x0, y0, c, s;

    RiferimentoBordo(const Punti& base, int j)
        : x0(base.x[j]), y0(base.y[j])
    {
        const double t = std::atan2(base.y[j + 1] - base.y[j], base.x[j + 1] - base.x[j]) - std::numbers::pi;
        c = std::cos(t), s = std::sin(t);
    }

    // Distance of column vertex k from the edge's line, positive inside the base.
    double dalBordo(const Punti& pil, int k) const
    {
        return (pil.y[k] - y0) * c - (pil.x[k] - x0) * s;
    }
};

// Depth of the column from base edge j, measured inwards.
double profonditaDalBordo(const Punti& pil, const Punti& base, int j)
{
    const RiferimentoBordo bordo(base, j);
    double sMax = 0, sMin = 0;
    for (int k = 0; k + 1 < pil.n(); ++k) {
        double s = bordo.dalBordo(pil, k);
        sMax = std::max(sMax, s);
        sMin = std::min(sMin, s);
    }
    return sMax - sMin;
}

// To a micrometre: a footing and its mirror image give the same gaps, though the turns
// into each edge's frame round them differently in the last digits.
double alMicron(double x)
{
    return std::round(x * 1e3) / 1e3;
}
} // namespace

void ruotaContorno(Punti& p, double theta)
{
    ruotaPuntiInversa(p.n(), p.x.data(), p.y.data(), 0, 0, theta, p.x.data(), p.y.data());
}

double luceDalBordo(const Punti& pil, const Punti& base, int j)
{
    const RiferimentoBordo bordo(base, j);
    double e = 1e30;
    for (int k = 0; k + 1 < pil.n(); ++k)
        e = std::min(e, bordo.dalBordo(pil, k));
    return e;
}

double limiteBordoVicino(double d, double luceOpposta)
{
    // 2d while the opposite edge lies beyond the basic control perimeter at 2d: an edge no
    // perimeter at 2d reaches moves no class. Where both edges lie within 2d the limit falls
    // with the opposite gap, so that two opposite edges are never both near (gaps g, g'
    // below 2d with g < 2g' - 2d and g' < 2g - 2d would need g + g' > 4d) and the
    // weights run on with no step as either edge moves.
    return std::min(2 * d, std::max(0.1 * d, 2 * luceOpposta - 2 * d));
}

bool bordoVicino(double luce, double luceOpposta, double d)
{
    return alMicron(luce) > 0 && !oltreIlLimiteVicino(luce, luceOpposta, d);
}

bool oltreIlLimiteVicino(double luce, double luceOpposta, double d)
{
    return !(alMicron(luce) < alMicron(limiteBordoVicino(d, luceOpposta)));
}

int baseSulPilastro(const Punti& pilastro, const Punti& base, double d, Punti& tagliata, unsigned bordi)
{
    tagliata = base;
    if (base.n() != 5 || pilastro.n() < 2)
        return 0;
    double e[4];
    for (int j = 0; j < 4; ++j)
        e[j] = luceDalBordo(pilastro, base, j);
    int tagli = 0;
    for (int j = 0; j < 4; ++j) {
        // The edges the column's class stands it near, of those asked for.
        if (!(bordi & (1u << j)) || !bordoVicino(e[j], e[(j + 2) % 4], d))
            continue;
        Punti parte;
        parte.x.resize(2 * tagliata.n() + 2);
        parte.y.resize(2 * tagliata.n() + 2);
        int n = 0;
        tagliaPoligono(tagliata.n(), tagliata.x.data(), tagliata.y.data(), base.x[j], base.y[j],
                       base.x[j + 1], base.y[j + 1], e[j], &n, parte.x.data(), parte.y.data());
        if (n == 0)
            continue;
        parte.x.resize(n);
        parte.y.resize(n);
        tagliata = parte;
        ++tagli;
    }
    return tagli;
}

namespace {
// The position code of a column whose outline has nPilastro points (closed) from the flags
// of the edges it stands on, with the index of the edge its frame is turned to.
int posizioneDaiBordi(const std::vector<uint8_t>& bordi, int nPilastro, int& indiceBordo)
{
    const int nLati = static_cast<int>(bordi.size());
    indiceBordo = 0;
    int codice = pilastroInterno, toccati = 0;
    for (int j = 0; j < nLati; ++j) {
        if (!bordi[j])
            continue;
        if (++toccati == 1)
            codice = pilastroBordo, indiceBordo = j;
        if (j > 0 && bordi[j - 1])
            codice = pilastroAngolo, indiceBordo = j - 1;
        if (j == nLati - 1 && bordi[0])
            codice = pilastroAngolo, indiceBordo = j;
        if (j > 1 && bordi[j - 2] && !bordi[j - 1])
            codice = pilastroDueBordiOpposti, indiceBordo = j - 1;
    }
    auto libero = std::find(bordi.begin(), bordi.end(), 0);
    if (nPilastro == toccati + 2 && libero != bordi.end()) {
        codice = pilastroTreBordi;
        indiceBordo = static_cast<int>(libero - bordi.begin());
    }
    if (toccati > 0 && toccati >= nPilastro)
        codice = pilastroTuttiBordi;
    return codice;
}
} // namespace

int posizionePilastro(const Punti& pilastro, const Punti& base, std::vector<uint8_t>& bordi,
                      int& indiceBordo)
{
    const int nLati = std::max(base.n() - 1, 0);
    bordi.assign(nLati, 0);
    for (int j = 0; j < nLati; ++j)
        bordi[j] = bordoToccato(pilastro, base, j) ? 1 : 0;
    return posizioneDaiBordi(bordi, pilastro.n(), indiceBordo);
}

int classePilastro(const Punti& pilastro, const Punti& base, double d, std::vector<uint8_t>& bordi,
                   int& indiceBordo)
{
    const int nLati = std::max(base.n() - 1, 0);
    bordi.assign(nLati, 0);
    for (int j = 0; j < nLati; ++j) {
        bordi[j] = bordoToccato(pilastro, base, j) ? 1 : 0;
        // Nearer than 2d: the edge cuts the basic control perimeter at 2d (EN 1992-1-1
        // 6.4.2(4), Fig. 6.15, 6.20); where the opposite edge lies within 2d as well, only
        // within limiteBordoVicino's limit, so that a column midway in a small base stays
        // an inner column. A gap below 0.1 d, which every perimeter the check looks at
        // crosses, always counts. At the limit the weight of the gap is 1, the inner
        // column's reading: whether the limit itself counts moves nothing.
        if (nLati == 4 && pilastro.n() >= 2 &&
            bordoVicino(luceDalBordo(pilastro, base, j), luceDalBordo(pilastro, base, (j + 2) % 4), d))
            bordi[j] = 1;
    }
    return posizioneDaiBordi(bordi, pilastro.n(), indiceBordo);
}

double pesoStaccato(const Punti& pilastro, const Punti& base, int j, double d)
{
    if (base.n() != 5)
        return 0;
    const double luce = std::max(luceDalBordo(pilastro, base, j), 0.0);
    const double limite = limiteBordoVicino(d, luceDalBordo(pilastro, base, (j + 2) % 4));
    return limite > 0 ? std::clamp(luce / limite, 0.0, 1.0) : 0;
}

std::vector<double> pesiStaccato(const Punti& pilastro, const Punti& base, double d)
{
    std::vector<double> pesi;
    for (int j = 0; j + 1 < base.n(); ++j)
        pesi.push_back(pesoStaccato(pilastro, base, j, d));
    return pesi;
}

double pesoStaccatoDato(const std::vector<double>& pesi, const Punti& pilastro, const Punti& base, int j, double d)
{
    return j < static_cast<int>(pesi.size()) ? pesi[j] : pesoStaccato(pilastro, base, j, d);
}

int tagliaBaseBordi(int modo, double d, const Punti& pilastro, const Punti& base,
                    const std::vector<uint8_t>& bordi, Punti& tagliata, const std::vector<double>& pesi)
{
    tagliata = base;
    int taglio = 0;
    for (int j = 0; j + 1 < base.n() && j < static_cast<int>(bordi.size()); ++j) {
        if (!bordi[j])
            continue;
        double e = profonditaDalBordo(pilastro, base, j);
        const double peso = pesoStaccatoDato(pesi, pilastro, base, j, d);
        double distanza = modo == 0 ? e - 1.5 * d : (e - std::min(e / 2, 1.5 * d)) * (1 - peso);
        // The cut adds at most one point per side crossed, twice the points is room enough.
        Punti parte;
        parte.x.resize(2 * tagliata.n() + 2);
        parte.y.resize(2 * tagliata.n() + 2);
        int n = 0;
        tagliaPoligono(tagliata.n(), tagliata.x.data(), tagliata.y.data(), base.x[j], base.y[j],
                       base.x[j + 1], base.y[j + 1], distanza, &n, parte.x.data(),
                       parte.y.data());
        parte.x.resize(n);
        parte.y.resize(n);
        tagliata = parte;
        taglio = 1;
    }
    return taglio;
}

// The basic perimeter of eq. 6.39 is the column's whole one, cut only by the edges that
// make it an edge or corner column (EN 1992-1-1 6.4.3(3) to (5), Fig. 6.20), and u1 and W1 are
// measured on that one line; the far edges of a small footing would leave pieces of it.
// A base that is no rectangle stays as it is.
Punti baseDeiBordiToccati(const Punti& base, const std::vector<uint8_t>& bordi, double d, double cx,
                          double cy)
{
    const double lontano = 10 * (2 * d + cx + cy);
    Punti p = base;
    if (p.n() != 5)
        return p;
    double xG, yG, area;
    baricentroPoligono(p, xG, yG, area);
    const double verso = area < 0 ? -1 : 1;
    for (int j = 0; j < 4; ++j) {
        if (j < static_cast<int>(bordi.size()) && bordi[j])
            continue;
        // Outwards of a clockwise outline: to the left of the edge's direction.
        const int k = (j + 1) % 4;
        double dx = p.x[k] - p.x[j], dy = p.y[k] - p.y[j], l = std::hypot(dx, dy);
        if (!(l > 0))
            return base;
        for (int i : {j, k}) {
            p.x[i] += -dy / l * lontano * verso;
            p.y[i] += dx / l * lontano * verso;
        }
    }
    p.x[4] = p.x[0];
    p.y[4] = p.y[0];
    return p;
}
