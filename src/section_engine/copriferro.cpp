#include "section_engine/geometria_sezione.h"

#include "foundation/geometria_piana.h"
#include "sections/forma_sez.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double nessunLato = -100.0;

int latiPercorsi(TipoSezione tipoSezione, int n, int m)
{
    // The range runs one past sezTRovescia, to a kind no section has, as it always did.
    const auto oltre = static_cast<TipoSezione>(static_cast<int32_t>(sezTRovescia) + 1);
    bool tuttiILati = tipoSezione == sezRettangolare || tipoSezione == sezCircolare ||
                      tipoSezione == sezPoligonale ||
                      (tipoSezione >= sezTrapezoidale && tipoSezione <= oltre);
    return tuttiILati ? n - 1 : m;
}

// Direction of the side from p to q in [0, 2 pi); false for a side of length 0.
bool angoloLato(const Punto2D& p, const Punto2D& q, double& angolo)
{
    double dx = q.x - p.x, dy = q.y - p.y;
    if (dx == 0.0 && dy == 0.0)
        return false;
    angolo = std::atan2(dy, dx);
    if (angolo < 0.0)
        angolo += 2.0 * std::numbers::pi;
    return true;
}

// The corner between a side of direction prec and the next of direction a: its inner
// angle s and the direction e along which the corner point moves inward.
struct Angolo {
    double s, e;
};

Angolo angoloInterno(double prec, double a)
{
    return {std::numbers::pi - prec + a, (a + prec - std::numbers::pi) / 2.0};
}

void sposta(const Punto2D& p, const Angolo& ang, double distanzaDaiLati, Punto2D& out)
{
    double r = distanzaDaiLati / std::sin(ang.s / 2.0);
    out.x = p.x + r * std::cos(ang.e);
    out.y = p.y + r * std::sin(ang.e);
}

// The distance of the offset from the sides at one corner.
struct DistanzaAngolo {
    virtual ~DistanzaAngolo() = default;
    virtual double aAngolo(const Punto2D& p, const Angolo& ang) const = 0;
};

struct DistanzaCostante : DistanzaAngolo {
    double d;
    explicit DistanzaCostante(double d) : d(d) {}
    double aAngolo(const Punto2D&, const Angolo&) const override { return d; }
};

struct DistanzaStaffa : DistanzaAngolo {
    double diametroStaffa, c;
    int nFerri;
    const Punto2D* const* coordFerri;
    const double* areeFerri;

    DistanzaStaffa(double diametroStaffa, double c, int nFerri, const Punto2D* const* coordFerri,
                   const double* areeFerri)
        : diametroStaffa(diametroStaffa), c(c), nFerri(nFerri), coordFerri(coordFerri),
          areeFerri(areeFerri) {}

    double aAngolo(const Punto2D& p, const Angolo& ang) const override
    {
        double migliore = 1000000.0, diametroFerro = 0.0;
        for (int i = 0; i < nFerri; ++i) {
            double t = distanza2D(p.x, p.y, coordFerri[i]->x, coordFerri[i]->y);
            if (t < migliore) {
                migliore = t;
                diametroFerro = std::sqrt(400.0 * areeFerri[i] / std::numbers::pi) * 0.1;
            }
        }
        double g = std::fabs(migliore * std::sin(ang.s / 2.0)) - (0.1 * diametroStaffa + diametroFerro) / 2.0;
        // A bar far from the corner is not a corner bar: the stirrup keeps the cover.
        if (!(3.0 * c >= g))
            g = c - 0.05 * diametroStaffa;
        return g;
    }
};

// The offset outline into out; null when done, else the internal fault that stopped it.
const char* offsetContorno(int k, const Punto2D* const* contorno, const DistanzaAngolo& distanza,
                           const char* messaggioLatoNullo, Punto2D* const* out)
{
    double prec = nessunLato, a = 0.0;
    if (k < 1)  // no side: nothing to offset, and no slot k - 1 to write
        return "atan(0//0) commsezSp3 calcCopriferro() 2";
    for (int i = 0; i < k; ++i) {
        if (!angoloLato(*contorno[i], *contorno[i + 1], a))
            return messaggioLatoNullo;
        if (prec != nessunLato) {
            Angolo ang = angoloInterno(prec, a);
            sposta(*contorno[i], ang, distanza.aAngolo(*contorno[i], ang), *out[i - 1]);
        }
        prec = a;
    }
    if (!angoloLato(*contorno[0], *contorno[1], a))
        return "atan(0//0) commsezSp3 calcCopriferro() 2";
    Angolo ang = angoloInterno(prec, a);
    if (std::fabs(ang.s) < 0.00001)
        return "Atan(0//0) commsezSp3 calcCopriferro() 3";
    sposta(*contorno[0], ang, distanza.aAngolo(*contorno[0], ang), *out[k - 1]);
    *out[k] = *out[0];
    return nullptr;
}

int esito(const char* guasto, Diagnostiche* diagnostiche)
{
    if (!guasto)
        return 1;
    if (diagnostiche)
        diagnostiche->erroreInterno(guasto);
    return 0;
}

} // namespace

int calcCopriferro(TipoSezione tipoSezione, double d, int n, int m, const Punto2D* const* contorno,
                   int* k, Punto2D* const* out, Diagnostiche* diagnostiche)
{
    *k = latiPercorsi(tipoSezione, n, m);
    return esito(offsetContorno(*k, contorno, DistanzaCostante(d), "atan(0//0) commsezSp3 6calcCopriferro()", out),
                 diagnostiche);
}

int calcCopriferro2(TipoSezione tipoSezione, double diametroStaffa, double c, int n, int m,
                    const Punto2D* const* contorno, int nFerri, const Punto2D* const* coordFerri,
                    const double* areeFerri, int* k, Punto2D* const* out, Diagnostiche* diagnostiche)
{
    *k = latiPercorsi(tipoSezione, n, m);
    DistanzaStaffa distanza(diametroStaffa, c, nFerri, coordFerri, areeFerri);
    return esito(offsetContorno(*k, contorno, distanza, "atan(0//0) commsezSp3 calcCopriferro2()", out),
                 diagnostiche);
}
