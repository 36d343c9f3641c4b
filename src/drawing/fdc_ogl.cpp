/*
 * Turns text, circles, arcs and quadrilaterals into vertex strips and single faces, and passes
 * them to the emetti hooks, which a derived panel overrides to paint. Curves become chains of
 * short segments, and text becomes outlines that are scaled, aligned and rotated here. Colour and
 * line style are remembered and also emitted at once, so they affect whatever is drawn next.
 */
#include "drawing/fdc_ogl.h"

#include "drawing/metriche_font.h"

#include <cmath>
#include <numbers>

// Each bit is one step of the 16-step OpenGL stipple, lowest bit first. 0x00FF is 8 on and 8 off,
// 0x0101 one on in every 8, and 0x1C47 runs 3 on, 3 off, 1 on, 3 off, 3 on, 3 off.
uint16_t FDCOGL::motivoTratteggio(uint8_t tipo)
{
    switch (tipo) {
    case 1: return 0x00FF;
    case 2: return 0x0101;
    case 3: return 0x1C47;
    default: return 0;
    }
}

FDCOGL::FDCOGL(TFormOGL* proprietario) : proprietario(proprietario)
{
    valoriIniziali();
    vistaPredefinita(1);
}

void FDCOGL::setColore(TColor colore)
{
    colore_ = colore;
    emettiColore(colore);
}

// Emits the colour just as setColore does, so the last of the two to be called decides what is
// drawn next.
void FDCOGL::setColoreTesto(TColor colore)
{
    coloreTesto_ = colore;
    emettiColore(colore);
}

void FDCOGL::metricheTesto(const std::string& font, double cella, double& em, double& media) const
{
    const MetricheFont& m = metricheFont(font);
    em = cella / m.cella();
    media = m.larghezzaMedia * em;
}

void FDCOGL::scriviTesto(double x, double y, double angolo, double em, int allineamento, const std::string& testo,
                         const std::string& font)
{
    std::vector<std::vector<VerticeOGL>> contorno;
    double larghezza = 0, ascendente = 0;
    if (!contornoTesto(testo, contorno, larghezza, ascendente))
        return;
    // The outline comes at a font of 100 units with its baseline on y = 0.
    const double k = em / 100;
    const MetricheFont& m = metricheFont(font);
    // TA_CENTER contains the bit of TA_RIGHT, so centring must be tested first and against its
    // full mask.
    const double a = (allineamento & TA_CENTER) == TA_CENTER ? -larghezza * k / 2
                     : (allineamento & TA_RIGHT)              ? -larghezza * k
                                                              : 0;
    const int verticale = allineamento & TA_BASELINE;
    const double b = verticale == TA_BASELINE ? 0 : verticale == TA_BOTTOM ? m.discendente * em : -m.ascendente * em;
    const double c = std::cos(angolo), s = std::sin(angolo);
    for (const std::vector<VerticeOGL>& tratto : contorno) {
        std::vector<VerticeOGL> v;
        for (const VerticeOGL& p : tratto) {
            const double u = a + k * p.x, w = b + k * p.y;
            v.push_back({x + u * c - w * s, y + u * s + w * c, 0});
        }
        emettiStriscia(v);
    }
}

// Without a panel there is no outline, and the false makes scriviTesto draw nothing.
bool FDCOGL::contornoTesto(const std::string&, std::vector<std::vector<VerticeOGL>>& contorno, double& larghezza,
                           double& altezza) const
{
    contorno.clear();
    larghezza = altezza = 0;
    return false;
}

// The normal comes from a, b and c alone, so d should lie in their plane, and the corner order
// decides which way it points: (0,0), (1,0), (1,1) gives +z. Coinciding or aligned corners leave a
// zero normal.
void FDCOGL::quadrilatero(const VerticeOGL& a, const VerticeOGL& b, const VerticeOGL& c, const VerticeOGL& d)
{
    double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    double vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    VerticeOGL n{uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
    double l = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (l > 0)
        n = {n.x / l, n.y / l, n.z / l};
    emettiQuadrilatero({a, b, c, d}, n);
}

void FDCOGL::lineaPixel(int x1, int y1, int x2, int y2)
{
    double ax, ay, az, bx, by, bz;
    schermoMondo(x1, y1, 0, ax, ay, az);
    schermoMondo(x2, y2, 0, bx, by, bz);
    emettiStriscia({{ax, ay, az}, {bx, by, bz}});
}

void FDCOGL::setStileLinea(uint8_t tipo, int larghezza)
{
    tipoLinea_ = tipo;
    larghezza_ = larghezza;
    // Types past dash-dot keep the stipple as it was.
    if (tipo <= 3)
        motivo_ = motivoTratteggio(tipo);
    emettiStile(larghezza, motivo_);
}

void FDCOGL::linea(double x1, double y1, double z1, double x2, double y2, double z2)
{
    emettiStriscia({{x1, y1, z1}, {x2, y2, z2}});
}

void FDCOGL::cerchio(double cx, double cy, double cz, double raggio)
{
    std::vector<VerticeOGL> v;
    // Both 0 and 360 are included, so the 37 points close the ring.
    for (int gradi = 0; gradi <= 360; gradi += 10) {
        double a = gradi * std::numbers::pi / 180.0;
        v.push_back({cx + raggio * std::cos(a), cy + raggio * std::sin(a), cz});
    }
    emettiStriscia(v);
}

void FDCOGL::arco(double cx, double cy, double inizio, double fine, double raggio)
{
    const double giro = 2 * std::numbers::pi;
    // The small tolerance keeps a rounding error just below 0 from becoming almost a full turn.
    if (inizio < -0.0001)
        inizio += giro;
    if (fine < -0.0001)
        fine += giro;
    if (inizio <= fine) {
        pezzoArco(cx, cy, inizio, fine, raggio);
        return;
    }
    // The arc passes through angle 0 and is split there: 330 to 30 degrees becomes 330 to 360 and
    // 0 to 30.
    pezzoArco(cx, cy, inizio, giro, raggio);
    pezzoArco(cx, cy, 0, fine, raggio);
}

void FDCOGL::pezzoArco(double cx, double cy, double da, double a, double raggio)
{
    // About one segment every 2 degrees, so 91 degrees gives 45. Below 2 degrees the count is 0,
    // and the fallback avoids dividing by it.
    int n = static_cast<int>(std::fabs(a - da) * 180.0 / std::numbers::pi / 2.0);
    if (n == 0)
        n = 2;
    std::vector<VerticeOGL> v;
    for (int i = 0; i <= n; ++i) {
        double t = da + (a - da) * i / n;
        v.push_back({cx + raggio * std::cos(t), cy + raggio * std::sin(t), 0});
    }
    emettiStriscia(v);
}
