// Outlines of the concrete families, built from the family dimensions. Every outline is
// closed, its outer ring runs clockwise with y up, and a hollow shape is one list: outer
// ring, inner ring (counterclockwise, closed on itself), then back to the first vertex.
#include "sections/forma_sez.h"

#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <cmath>
#include <numbers>

using std::numbers::pi;

void FormaSez::aggiungiVertice(double x, double y)
{
    // The builders stay far below the limit; a full outline takes no more vertices.
    if (nVertici >= maxVerticiSezione)
        return;
    vertici[nVertici++] = {x, y};
}

void FormaSez::costruisciRettangolo()
{
    double b = base / 2, h = altezza / 2;
    nVertici = 0;
    aggiungiVertice(-b, -h);
    aggiungiVertice(-b, h);
    aggiungiVertice(b, h);
    aggiungiVertice(b, -h);
    aggiungiVertice(-b, -h);
    nLati = 4;
}

// Outer rectangle b x h, then the inner one with walls sOrizz (top and bottom) and
// sVert (the sides), then back to the start: 11 vertices.
void FormaSez::anelloRettangolare(double b, double h, double sOrizz, double sVert)
{
    double x = b / 2, y = h / 2;
    nVertici = 0;
    aggiungiVertice(-x, -y);
    aggiungiVertice(-x, y);
    aggiungiVertice(x, y);
    aggiungiVertice(x, -y);
    aggiungiVertice(-x, -y);
    aggiungiVertice(-x + sVert, -y + sOrizz);
    aggiungiVertice(x - sVert, -y + sOrizz);
    aggiungiVertice(x - sVert, y - sOrizz);
    aggiungiVertice(-x + sVert, y - sOrizz);
    aggiungiVertice(-x + sVert, -y + sOrizz);
    aggiungiVertice(-x, -y);
    nLati = 4;
}

void FormaSez::costruisciRettangoloCavo()
{
    anelloRettangolare(base, altezza, spessoreSup, spessoreInf);
}

// Ring maker of the circles, regular polygons and the circular tube, for nLati sides
// (the caller sets it). With no wall (t <= 0) it builds the solid polygon, so that no
// vertex is ever counted without being written. A count that does not fit the 120
// vertices leaves the outline as it was (the editor's limits keep it within).
void FormaSez::costruisciPoligonoRegolare(double raggio, double passo, double spessore)
{
    int n = nLati;
    bool cavo = spessore > 0;
    if (n < 3 || (cavo ? 2 * n + 3 : n + 1) > maxVerticiSezione)
        return;
    double angolo = -passo / 2;
    for (int i = 0; i <= n; ++i) {
        angolo += passo;
        vertici[i] = {-raggio * std::sin(angolo), -raggio * std::cos(angolo)};
    }
    vertici[n] = vertici[0];
    nVertici = n + 1;
    if (!cavo)
        return;
    // Inner circumradius for a wall of t measured square to the sides.
    double r2 = raggio - spessore / std::cos(passo / 2);
    angolo = -passo / 2;
    for (int j = n + 1; j <= 2 * n + 1; ++j) {
        vertici[j] = {r2 * std::sin(angolo), -r2 * std::cos(angolo)};
        angolo += passo;
    }
    vertici[2 * n + 1] = vertici[n + 1];
    vertici[2 * n + 2] = vertici[0];
    nVertici = 2 * n + 3;
}

void FormaSez::costruisciCerchio()
{
    nLati = 35;
    costruisciPoligonoRegolare(base, 2 * pi / 35, 0);
}

void FormaSez::costruisciCerchioCavo()
{
    nLati = 35;
    costruisciPoligonoRegolare(base, 2 * pi / 35, spessoreSup);
}

void FormaSez::costruisciPoligono()
{
    if (nLati < 3)
        return;
    double passo = 2 * pi / nLati;
    double r;
    if (base > 0) {
        r = base / 2 / std::sin(passo / 2);
    } else {
        // A circumradius typed as a negative side: the field shows the side afterwards.
        r = std::fabs(base);
        base = 2 * r * std::sin(passo / 2);
    }
    costruisciPoligonoRegolare(r, passo, 0);
}

void FormaSez::costruisciPoligonoCavo()
{
    if (nLati < 3)
        return;
    double passo = 2 * pi / nLati;
    double r = base > 0 ? base / 2 / std::sin(passo / 2) : std::fabs(base);
    costruisciPoligonoRegolare(r, passo, spessoreSup);
}

void FormaSez::costruisciTrapezio()
{
    double h = altezza / 2, bs = baseSup / 2, bi = baseInf / 2;
    nVertici = 0;
    aggiungiVertice(-bi, -h);
    aggiungiVertice(-bs, h);
    aggiungiVertice(bs, h);
    aggiungiVertice(bi, -h);
    aggiungiVertice(-bi, -h);
    nLati = 4;
}

void FormaSez::costruisciT()
{
    double b = base / 2, h = altezza / 2, s = spessoreSup, la = baseSup / 2;
    nVertici = 0;
    aggiungiVertice(-b, -h);
    aggiungiVertice(-b, h - s);
    aggiungiVertice(-la, h - s);
    aggiungiVertice(-la, h);
    aggiungiVertice(la, h);
    aggiungiVertice(la, h - s);
    aggiungiVertice(b, h - s);
    aggiungiVertice(b, -h);
    aggiungiVertice(-b, -h);
    nLati = 8;
}

void FormaSez::costruisciI()
{
    double b = base / 2, h = altezza / 2;
    double ls = baseSup / 2, ss = spessoreSup, li = baseInf / 2, si = spessoreInf;
    nVertici = 0;
    aggiungiVertice(-li, -h);
    aggiungiVertice(-li, -h + si);
    aggiungiVertice(-b, -h + si);
    aggiungiVertice(-b, h - ss);
    aggiungiVertice(-ls, h - ss);
    aggiungiVertice(-ls, h);
    aggiungiVertice(ls, h);
    aggiungiVertice(ls, h - ss);
    aggiungiVertice(b, h - ss);
    aggiungiVertice(b, -h + si);
    aggiungiVertice(li, -h + si);
    aggiungiVertice(li, -h);
    aggiungiVertice(-li, -h);
    nLati = 12;
}

void FormaSez::costruisciC()
{
    double b = base, h = altezza, la = baseInf, sa = spessoreInf;
    nVertici = 0;
    aggiungiVertice(0, 0);
    aggiungiVertice(0, h);
    aggiungiVertice(la, h);
    aggiungiVertice(la, h - sa);
    aggiungiVertice(b, h - sa);
    aggiungiVertice(b, sa);
    aggiungiVertice(la, sa);
    aggiungiVertice(la, 0);
    aggiungiVertice(0, 0);
    nLati = 8;
}

void FormaSez::costruisciL()
{
    double b = base, h = altezza, la = baseInf, sa = spessoreInf;
    nVertici = 0;
    aggiungiVertice(0, 0);
    aggiungiVertice(0, h);
    aggiungiVertice(b, h);
    aggiungiVertice(b, sa);
    aggiungiVertice(la, sa);
    aggiungiVertice(la, 0);
    aggiungiVertice(0, 0);
    nLati = 6;
}

void FormaSez::costruisciV()
{
    double a = angoloV * pi / 180, c = std::cos(a), s = std::sin(a);
    double ls = altezza, ss = base, ld = baseInf, sd = spessoreInf;
    Vertice p1{-ls * c, ls * s};
    Vertice p2{p1.x + ss * s, p1.y + ss * c};
    Vertice p5{ld * c, ld * s};
    Vertice p4{p5.x - sd * s, p5.y + sd * c};
    // Inner corner: where the inner sides of the two legs meet. With parallel legs
    // there is no corner; the slot keeps its value, as the outline is then meaningless.
    Vertice q2{p2.x + ls * c, p2.y - ls * s};
    Vertice q4{p4.x - ld * c, p4.y - ld * s};
    double a1 = p2.y - q2.y, b1 = q2.x - p2.x, c1 = p2.x * q2.y - q2.x * p2.y;
    double a2 = p4.y - q4.y, b2 = q4.x - p4.x, c2 = p4.x * q4.y - q4.x * p4.y;
    double d = a2 * b1 - a1 * b2;
    vertici[0] = {0, 0};
    vertici[1] = p1;
    vertici[2] = p2;
    if (std::fabs(d) >= 0.0001)
        vertici[3] = {-(c2 * b1 - c1 * b2) / d, -(a2 * c1 - a1 * c2) / d};
    vertici[4] = p4;
    vertici[5] = p5;
    vertici[6] = {0, 0};
    nVertici = 7;
    nLati = 6;
}

void FormaSez::calcSottotipoTRovescia()
{
    double hp = spessoreSup, hi = spessoreInf, h = altezza, ls = baseSup, ld = baseInf;
    sottotipo = sottotipoTRovescia(hp + hi == h, ls != 0, ld != 0, hi == 0);
}

void FormaSez::costruisciTRovescia()
{
    calcSottotipoTRovescia();
    double b = base, hi = spessoreInf;
    double x1 = -b / 2 - baseSup, x2 = -b / 2, x3 = b / 2, x4 = b / 2 + baseInf;
    double y0 = -altezza / 2, y1 = y0 + spessoreSup, y2 = y0 + spessoreSup + hi;
    double y3 = altezza / 2;
    nVertici = 0;
    auto v = [this](double x, double y) { aggiungiVertice(x, y); };
    using enum SottotipoTRovescia;
    switch (sottotipo) {
    case aliBasseEntrambeInclinate: case aliBasseEntrambePiane:
        v(x1, y0); v(x1, y1); v(x2, y2); v(x2, y3); v(x3, y3); v(x3, y2); v(x4, y1);
        v(x4, y0); v(x1, y0);
        break;
    case aliBasseSoloDestraInclinata: case aliBasseSoloDestraPiana:
        v(x2, y0); v(x2, y3); v(x3, y3); v(x3, y2); v(x4, y1); v(x4, y0); v(x2, y0);
        break;
    case aliBasseSoloSinistraInclinata: case aliBasseSoloSinistraPiana:
        v(x1, y0); v(x1, y1); v(x2, y2); v(x2, y3); v(x3, y3); v(x3, y0); v(x1, y0);
        break;
    case aliAlteEntrambeInclinate:
        v(x1, y0); v(x1, y1); v(x2, y2); v(x3, y2); v(x4, y1); v(x4, y0); v(x1, y0);
        break;
    case aliAlteSoloDestraInclinata:
        v(x2, y0); v(x2, y3); v(x3, y3); v(x4, y3 - hi); v(x4, y0); v(x2, y0);
        break;
    case aliAlteSoloSinistraInclinata:
        v(x1, y0); v(x1, y1); v(x2, y2); v(x3, y2); v(x3, y0); v(x1, y0);
        break;
    case aliAlteSoloDestraPiana:
        v(x2, y0); v(x2, y3); v(x4, y3); v(x4, y0); v(x2, y0);
        break;
    case aliAlteSoloSinistraPiana:
        v(x1, y0); v(x1, y3); v(x3, y3); v(x3, y0); v(x1, y0);
        break;
    default:  // both wings flat and as tall as the rib, or no wing: the whole rectangle
        v(x1, y0); v(x1, y3); v(x4, y3); v(x4, y0); v(x1, y0);
        break;
    }
    nLati = nVertici - 1;
}

bool FormaSez::costruisciContorno()
{
    switch (tipoSezione) {
    case sezRettangolare: costruisciRettangolo(); break;
    case sezRettangolareCava: costruisciRettangoloCavo(); break;
    case sezCircolare: costruisciCerchio(); break;
    case sezCircolareCava: costruisciCerchioCavo(); break;
    case sezPoligonale: costruisciPoligono(); break;
    case sezPoligonaleCava: costruisciPoligonoCavo(); break;
    case sezTrapezoidale: costruisciTrapezio(); break;
    case sezT: costruisciT(); break;
    case sezI: costruisciI(); break;
    case sezC: costruisciC(); break;
    case sezL: costruisciL(); break;
    case sezV: costruisciV(); break;
    case sezTRovescia: costruisciTRovescia(); break;
    case profTubo: costruisciTubo(); break;
    case profCavoQuadrato: costruisciCavoQuadrato(); break;
    case profCavoRettangolare: costruisciCavoRettangolare(); break;
    case profCassone: costruisciCassone(); break;
    case profCassoneConAnima: costruisciCassoneConAnima(); break;
    case profPiatto: costruisciPiatto(); break;
    case profT: costruisciProfiloT(); break;
    case profI: costruisciProfiloI(); break;
    case profIRinforzatoSopra: costruisciProfiloIRinforzatoSopra(); break;
    case profIRinforzato: costruisciProfiloIRinforzato(); break;
    case profC: costruisciProfiloC(); break;
    case profDueCInterne: costruisciDueCInterne(); break;
    case profDueCEsterne: costruisciDueCEsterne(); break;
    case profL: costruisciProfiloL(); break;
    case profDueLInterne: costruisciDueLInterne(); break;
    case profDueLEsterne: costruisciDueLEsterne(); break;
    case profDueLFarfalla: costruisciDueLFarfalla(); break;
    case profQuattroLCroce: costruisciQuattroLCroce(); break;
    default: return false;
    }
    return true;
}

void FormaSez::iniziaContorno(double x, double y)
{
    nVertici = 1;
    nLati = 0;
    vertici[0] = {x, y};
}

void FormaSez::lineaRelativa(double dx, double dy)
{
    if (nVertici <= 0)
        return;
    const Vertice& u = vertici[nVertici - 1];
    aggiungiVertice(u.x + dx, u.y + dy);
}

// A quarter circle of four 22.5-degree steps, swept counterclockwise from the last
// vertex, which the caller has placed on the circle.
void FormaSez::quartoDiCerchio(double dx, double dy, double r, int32_t quadrante)
{
    if (nVertici <= 0 || quadrante < 1 || quadrante > 4)
        return;
    double cx = vertici[nVertici - 1].x + dx, cy = vertici[nVertici - 1].y + dy;
    for (int k = 1; k <= 4; ++k) {
        double t = k * pi / 8, c = std::cos(t), s = std::sin(t);
        switch (quadrante) {
        case 1: aggiungiVertice(cx - r * c, cy - r * s); break;
        case 2: aggiungiVertice(cx - r * s, cy + r * c); break;
        case 3: aggiungiVertice(cx + r * c, cy + r * s); break;
        default: aggiungiVertice(cx + r * s, cy - r * c); break;
        }
    }
}

int32_t FormaSez::calcNumLati() const
{
    int32_t k = 1;
    while (k < nVertici && !(vertici[k] == vertici[0]))
        ++k;
    return k;
}

// A full outline cannot take its closing vertex: the user is told and no drawn vertex
// is lost.
void FormaSez::chiudiContorno()
{
    if (nVertici == 0 || vertici[nVertici - 1] == vertici[0])
        return;
    if (nVertici >= maxVerticiSezione) {
        erroreId(testoVerticiPieni);
        return;
    }
    vertici[nVertici++] = vertici[0];
    nLati = calcNumLati();
    ridisegna();
}

void FormaSez::eliminaTuttiVertici()
{
    if (nVertici == 0)
        return;
    if (domandaId(10375) == IDYES) {
        vertici.fill(Vertice{});
        nVertici = 0;
        nLati = 0;
    }
    ridisegna();
}

void FormaSez::calcIngombro()
{
    xMin = yMin = 1000000.0;
    xMax = yMax = -1000000.0;
    for (int i = 0; i < nVertici; ++i) {
        const Vertice& v = vertici[i];
        if (v.x < xMin) xMin = v.x;
        if (v.x > xMax) xMax = v.x;
        if (v.y < yMin) yMin = v.y;
        if (v.y > yMax) yMax = v.y;
    }
}

void FormaSez::estremiRuotati(double a, double& xMinimo, double& xMassimo, double& yMinimo,
                              double& yMassimo) const
{
    xMinimo = yMinimo = 1000000.0;
    xMassimo = yMassimo = -1000000.0;
    double c = std::cos(a), s = std::sin(a);
    for (int i = 0; i < nVertici; ++i) {
        double x = vertici[i].x * c - vertici[i].y * s;
        double y = vertici[i].x * s + vertici[i].y * c;
        if (x < xMinimo) xMinimo = x;
        if (x > xMassimo) xMassimo = x;
        if (y < yMinimo) yMinimo = y;
        if (y > yMassimo) yMassimo = y;
    }
}

void FormaSez::calcIngombroRuotato(double a, double& larghezza, double& alt,
                                   double& xCentro, double& yCentro)
{
    estremiRuotati(a, xMin, xMax, yMin, yMax);
    larghezza = xMax - xMin;
    alt = yMax - yMin;
    xCentro = xMin + larghezza / 2;
    yCentro = yMin + alt / 2;
}
