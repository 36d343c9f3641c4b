#include "section_engine/geometria_sezione.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr int maxAttraversamenti = 50;
constexpr double toll = 0.0001;

bool entro(double v, double a, double b)
{
    return v >= std::min(a, b) - toll && v <= std::max(a, b) + toll;
}

// The abscissa where side p-q meets the level; false for a horizontal side or a crossing
// outside the side.
bool attraversamento(const Punto2D& p, const Punto2D& q, double y0, double& x)
{
    double det = q.y - p.y;
    if (std::fabs(det) < toll)
        return false;
    x = (y0 * (q.x - p.x) + p.x * q.y - q.x * p.y) / det;
    return entro(x, p.x, q.x) && entro(y0, p.y, q.y);
}

// A vertex on the level between two sides that go to opposite sides of it: both sides
// find it, but the outline crosses the level there only once.
bool verticePassante(const Punto2D& prima, const Punto2D& v, const Punto2D& dopo, double y0)
{
    return std::fabs(v.y - y0) <= toll && (prima.y - y0) * (dopo.y - y0) < 0.0;
}

// The crossings of the level with the outline, sorted ascending.
int attraversamenti(int n, const Punto2D* const* contorno, double y0, double* lista, const char* routine,
                    Diagnostiche* diagnostiche)
{
    int trovati = 0;
    bool segnalato = false;
    int primoLato = -1;       // side of the first crossing
    int latoPrecedente = -2;  // side of the last crossing
    for (int i = 0; i + 1 < n; ++i) {
        double x;
        if (!attraversamento(*contorno[i], *contorno[i + 1], y0, x))
            continue;
        bool doppione = latoPrecedente == i - 1 &&
                        verticePassante(*contorno[i - 1], *contorno[i], *contorno[i + 1], y0);
        latoPrecedente = i;
        if (primoLato < 0)
            primoLato = i;
        if (doppione)
            continue;
        if (trovati + 1 >= maxAttraversamenti && !segnalato) {
            if (diagnostiche)
                diagnostiche->erroreInterno(routine);
            segnalato = true;
        }
        if (trovati < maxAttraversamenti)
            lista[trovati++] = x;
    }
    // The closing vertex joins the last side and the first.
    if (trovati > 1 && primoLato == 0 && latoPrecedente == n - 2 && n > 2 &&
        contorno[0]->x == contorno[n - 1]->x && contorno[0]->y == contorno[n - 1]->y &&
        verticePassante(*contorno[n - 2], *contorno[0], *contorno[1], y0)) {
        for (int i = 0; i + 1 < trovati; ++i)
            lista[i] = lista[i + 1];
        --trovati;
    }
    ordinaValori(lista, trovati);
    return trovati;
}

} // namespace

void calcB(int n, const Punto2D* const* contorno, double y0, double* b, double* xc,
           Diagnostiche* diagnostiche)
{
    double lista[maxAttraversamenti];
    int trovati = attraversamenti(n, contorno, y0, lista, "Atan(0//0) commsez calcB()", diagnostiche);
    double larghezza = 0.0, momento = 0.0;
    for (int i = 0; i + 1 < trovati; i += 2) {
        double tratto = lista[i + 1] - lista[i];
        larghezza += tratto;
        momento += (lista[i] + lista[i + 1]) / 2.0 * tratto;
    }
    *b = larghezza;
    *xc = std::fabs(larghezza) >= toll ? momento / larghezza : 0.0;
}

void calcBxMinMax(int n, const Punto2D* const* contorno, double y0, double* xMin, double* xMax,
                  Diagnostiche* diagnostiche)
{
    double lista[maxAttraversamenti];
    int trovati = attraversamenti(n, contorno, y0, lista, "Atan(0//0) commsez calcBxMinMax()",
                                  diagnostiche);
    *xMin = trovati > 0 ? lista[0] : 0.0;
    *xMax = trovati > 0 ? lista[trovati - 1] : 0.0;
}

void calcEstremiY(int n, const Punto2D* const* contorno, const int* nFerri,
                  const Punto2D* const* coordFerri, double* yMin, double* yMax,
                  double* yMinFerri, double* yMaxFerri)
{
    *yMin = *yMax = contorno[0]->y;
    for (int i = 0; i < n; ++i) {
        *yMin = std::min(*yMin, contorno[i]->y);
        *yMax = std::max(*yMax, contorno[i]->y);
    }
    *yMinFerri = 1000000.0;
    *yMaxFerri = -1000000.0;
    if (!nFerri)
        return;
    for (int i = 0; i < *nFerri; ++i) {
        *yMinFerri = std::min(*yMinFerri, coordFerri[i]->y);
        *yMaxFerri = std::max(*yMaxFerri, coordFerri[i]->y);
    }
}
