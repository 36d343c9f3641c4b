// Offset outlines of the column.
#include "footing/perimetro_punzonamento.h"

#include "foundation/geometria_piana.h"
#include "foundation/diagnostica.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double pi = std::numbers::pi;

double angoloPositivo(double a)
{
    return a < -0.0001 ? a + 2 * pi : a;
}

// Drops vertex i of a closed list and closes it again on its (new) first point.
void eliminaVertice(Punti& p, int i)
{
    p.x.pop_back();
    p.y.pop_back();
    p.x.erase(p.x.begin() + i);
    p.y.erase(p.y.begin() + i);
    p.chiudi();
}

// First re-entrant vertex (turning the wrong way round a clockwise outline), or -1.
int verticeRientrante(const std::vector<double>& phi, int n)
{
    for (int i = 0; i + 1 < n; ++i)
        if (phi[i] >= pi || phi[i] < -0.0001)
            return i;
    return -1;
}

// Corner of the offset outline belonging to vertex j.
void spigoloSpostato(const Punti& p, int j, double a, double theta, double psi, double& px,
                     double& py)
{
    double g = theta + psi / 2;
    g = g > pi ? g - pi : g + pi;
    double l = a / std::sin(psi / 2);
    px = p.x[j] - l * std::cos(g);
    py = p.y[j] - l * std::sin(g);
}
} // namespace

int contornoPilastro(const FormaSez& sezione, Punti& p)
{
    // Only the outer ring, which ends where the outline first comes back to its start: a
    // hollow section goes on round its hole, which the punching perimeter never follows.
    p.svuota();
    int n = std::min<int>(sezione.nVertici, maxVerticiSezione);
    for (int i = 0; i < n; ++i) {
        p.aggiungi(sezione.vertici[i].x * 10, sezione.vertici[i].y * 10);
        if (i > 0 && sezione.vertici[i] == sezione.vertici[0])
            break;
    }
    // The offset outline needs clockwise vertices; an outline entered the other way round
    // would have every vertex taken for a re-entrant one.
    orientaPoligono(p.n(), p.x.data(), p.y.data());
    return p.n();
}

void dimensioniContorno(const Punti& p, double& larghezzaX, double& larghezzaY)
{
    double xMax, xMin, yMax, yMin;
    estensioneContorno(p, xMax, xMin, yMax, yMin);
    larghezzaX = xMax - xMin;
    larghezzaY = yMax - yMin;
}

void estensioneContorno(const Punti& p, double& xMax, double& xMin, double& yMax, double& yMin)
{
    xMax = yMax = -1e9;
    xMin = yMin = 1e9;
    for (int i = 0; i < p.n(); ++i) {
        xMax = std::max(xMax, p.x[i]);
        xMin = std::min(xMin, p.x[i]);
        yMax = std::max(yMax, p.y[i]);
        yMin = std::min(yMin, p.y[i]);
    }
}

int angoliContorno(const Punti& p, std::vector<double>& theta, std::vector<double>& psi,
                   std::vector<double>& phi, Diagnostiche* diagnostiche)
{
    int n = p.n();
    if (n < 2)
        return 0;
    theta.assign(n, 0.0);
    psi.assign(n, 0.0);
    phi.assign(n, 0.0);
    for (int i = 1; i < n; ++i) {
        double dx = p.x[i] - p.x[i - 1], dy = p.y[i] - p.y[i - 1];
        if (dx == 0 && dy == 0) {
            if (diagnostiche)
                diagnostiche->erroreInterno("atan2: dissez");
            return 0;
        }
        theta[i] = angoloPositivo(std::atan2(dy, dx));
    }
    theta[0] = theta[n - 1];
    for (int i = 0; i + 1 < n; ++i) {
        double delta = theta[i + 1] - theta[i];
        psi[i] = delta > pi ? delta - pi : angoloPositivo(delta + pi);
        phi[i] = pi - psi[i];
    }
    psi[n - 1] = psi[0];
    phi[0] = pi - psi[0];
    phi[n - 1] = phi[0];
    return 1;
}

ContornoRaccordato contornoControllo(bool modoU0, const Punti& pilastro, double a,
                                     Diagnostiche* diagnostiche)
{
    ContornoRaccordato c;
    if (modoU0)
        a = 0;
    Punti p = pilastro;
    std::vector<double> theta, psi, phi;
    for (;;) {
        if (!angoliContorno(p, theta, psi, phi, diagnostiche))
            return c;
        int i = a == 0 ? -1 : verticeRientrante(phi, p.n());
        if (i < 0 || p.n() <= 4)
            break;
        eliminaVertice(p, i);
    }
    int n = p.n();
    // Sized at once: the outline is offset for every perimeter a run builds.
    Punti spigoli;
    spigoli.x.reserve(static_cast<size_t>(n));
    spigoli.y.reserve(static_cast<size_t>(n));
    c.segmenti.reserve(static_cast<size_t>(n));
    c.archi.reserve(static_cast<size_t>(n));
    for (int j = 0; j + 1 < n; ++j) {
        double px, py;
        spigoloSpostato(p, j, a, theta[j], psi[j], px, py);
        spigoli.aggiungi(px, py);
    }
    spigoli.chiudi();

    // Where the straight parts end and start round each vertex: a / tan(psi/2) short of
    // the offset corner, so that the arc of radius a joins them tangentially.
    std::vector<SegmentoContorno> s(n - 1);
    for (int i = 1; i < n; ++i) {
        double t = psi[i] / 2 == pi ? 0.0 : a / std::tan(psi[i] / 2);
        double tUscita = i == n - 1 ? theta[1] : theta[i + 1];
        int k = i == n - 1 ? 0 : i;
        if (psi[i] <= pi) {
            s[i - 1].x2 = spigoli.x[i] - t * std::cos(theta[i]);
            s[i - 1].y2 = spigoli.y[i] - t * std::sin(theta[i]);
            s[k].x1 = spigoli.x[i] + t * std::cos(tUscita);
            s[k].y1 = spigoli.y[i] + t * std::sin(tUscita);
        } else {
            s[i - 1].x2 = s[k].x1 = spigoli.x[i];
            s[i - 1].y2 = s[k].y1 = spigoli.y[i];
        }
    }
    for (int k = 0; k + 1 < n; ++k) {
        ArcoContorno arco{p.x[k + 1], p.y[k + 1], s[k].x2, s[k].y2, a, phi[k + 1]};
        c.segmenti.push_back(s[k]);
        c.archi.push_back(arco);
        c.lunghezza += std::hypot(s[k].x2 - s[k].x1, s[k].y2 - s[k].y1) + phi[k + 1] * a;
    }
    return c;
}

ContornoRaccordato contornoCircolare(double a, double xc, double yc, double raggioPilastro)
{
    ContornoRaccordato c;
    double R = raggioPilastro + a;
    const double dx[4] = {0, R, 0, -R}, dy[4] = {R, 0, -R, 0};
    for (int i = 0; i < 4; ++i) {
        double x = xc + dx[i], y = yc + dy[i];
        c.segmenti.push_back({x, y, x, y});
        c.archi.push_back({xc, yc, x, y, R, pi / 2});
    }
    c.lunghezza = 2 * pi * R;
    return c;
}
