/*
 * Turns points of the world into canvas pixels and back, through a parallel projection and one
 * scale for both axes. calcMatrice derives the view direction, the screen axes and the work plane
 * from the two angles; impostaFinestra derives the scale and the pixel origin from the client
 * rectangle. Going out, pianoSchermo places a plane point in space, proietta reduces it to u, v
 * and mondoSchermo gives the pixel; schermoPiano runs the reverse path. After the angles change
 * calcMatrice must run again, and after a resize aggiornaDimensioni and then impostaFinestra.
 */
#include "drawing/fdc.h"

#include "drawing/gest_p_vista.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

FDC::FDC(void* proprietario, Tela* tela, double x1, double y1, double x2, double y2)
    : proprietario(proprietario), tela(tela)
{
    stileFont = 0;
    abilitato = 0;
    inputAttivo = 0;
    modo2D = 0;
    // Must be read before impostaFinestra, which takes the scale from its size.
    rettangoloClient = tela->rettangoloClient();
    // Until a paint box with an area comes, the window asked for stands.
    finestraMondo[0] = std::min(x1, x2);
    finestraMondo[1] = std::max(y1, y2);
    finestraMondo[2] = std::max(x1, x2);
    finestraMondo[3] = std::min(y1, y2);
    impostaFinestra(x2, x1, y1, y2);
    bersaglio[0] = bersaglio[1] = bersaglio[2] = 0;
    angoloElevazione = std::numbers::pi / 2;
    angoloAzimut = -std::numbers::pi / 2;
    elasticoAncorato = 0;
    calcMatrice();
    vistaPredefinita(1);
    gestViste = new GestPVista(nullptr);
    stileFont = fsBold;
    setCaratteri = 1;
    dimensioneFont = 10;
    coloreTesto = 0xFFFFFF;
    colorePenna = 0xFFFFFF;
    nomeFont = "Courier New";
    testoTrasparente = 1;
    allineamentoTesto = TA_BOTTOM;
}

FDC::~FDC()
{
    delete gestViste;
    gestViste = nullptr;
}

// Leaves in piano the index of the work plane: 0 holds z fixed, 1 holds y, 2 holds x.
void FDC::calcMatrice()
{
    const double a1 = angoloElevazione, a2 = angoloAzimut;
    double* D = direzioneVista;
    D[0] = std::cos(a1) * std::cos(a2);
    D[1] = std::cos(a1) * std::sin(a2);
    D[2] = std::sin(a1);
    for (int i = 0; i < 3; ++i)
        occhio[i] = bersaglio[i] + D[i];
    auto imposta = [this](int colonna, double x, double y, double z) {
        matriceProiezione[0][colonna] = x;
        matriceProiezione[1][colonna] = y;
        matriceProiezione[2][colonna] = z;
    };
    // Within about 8 degrees of the vertical the view is squared to an exact plan and the azimuth
    // alone orients the axes: at -90 degrees U is (1,0,0) and V is (0,1,0).
    if (1 - std::fabs(D[2]) < 0.01) {
        D[0] = 0, D[1] = 0, D[2] = 1;
        imposta(0, -std::sin(a2), std::cos(a2), 0);
        imposta(1, -std::cos(a2), -std::sin(a2), 0);
        piano = 0;
        return;
    }
    if (std::fabs(D[2]) < 0.01) {
        imposta(1, 0, 0, 1);
        imposta(0, -std::sin(a2), std::cos(a2), 0);
        if (1 - std::fabs(D[0]) < 0.01)
            piano = 2;
        else if (1 - std::fabs(D[1]) < 0.01)
            piano = 1;
        else
            piano = 2;
        return;
    }
    const double oriz = D[0] * D[0] + D[1] * D[1];
    // The z axis less its part along D, scaled by D[2], hence perpendicular to D. For D = (0.6, 0,
    // 0.8) it is (-0.384, 0, 0.288), of length 0.48, and V becomes (-0.8, 0, 0.6).
    const double v[3] = {-D[2] * D[2] * D[0], -D[2] * D[2] * D[1], D[2] * oriz};
    const double mv = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (mv >= 0.01)
        imposta(1, v[0] / mv, v[1] / mv, v[2] / mv);
    const double mu = std::sqrt(D[0] * D[0] + D[1] * D[1]);
    if (mu >= 0.01)
        imposta(0, -D[1] / mu, D[0] / mu, 0);
    piano = pianoPredefinito;
    // A plane seen edge-on cannot be mapped back from the screen, so the horizontal one replaces
    // it.
    if ((std::fabs(D[1]) < 0.01 && piano == 1) || (std::fabs(D[0]) < 0.01 && piano == 2))
        piano = 0;
}

// Scale, origin and world window keep their old values until impostaFinestra is called.
void FDC::aggiornaDimensioni()
{
    rettangoloClient = tela->rettangoloClient();
    calcMatrice();
}

// Accepts the limits in either order and widens the looser axis, keeping the centre. A window
// 0..10 by 0..5 on 400 x 400 pixels gets scale min(40, 80) = 40, y from -2.5 to 7.5 and origin (0,
// 300).
void FDC::impostaFinestra(double xA, double xB, double yA, double yB)
{
    if (xA < xB)
        std::swap(xA, xB);
    if (yA < yB)
        std::swap(yA, yB);
    const double dx = xA - xB, dy = yA - yB;
    // Written as a negation so that a NaN is refused too; the previous window and scale then stay.
    if (!(std::fabs(dx) >= 1e-6 && std::fabs(dy) >= 1e-6) || !std::isfinite(dx) || !std::isfinite(dy))
        return;
    const double cx = (xA + xB) / 2, cy = (yA + yB) / 2;
    const int w = rettangoloClient.right - rettangoloClient.left;
    const int h = rettangoloClient.bottom - rettangoloClient.top;
    scalaPixel = std::min(w / dx, h / dy);
    const double s = scalaPixel;
    if (std::fabs(s) < 0.001)
        return;
    const int hw = w / 2, hh = h / 2;
    finestraMondo[0] = cx - hw / s;
    finestraMondo[1] = cy + hh / s;
    finestraMondo[2] = cx + hw / s;
    finestraMondo[3] = cy - hh / s;
    origineSchermoX = pixelLimitato(rettangoloClient.left - s * finestraMondo[0]);
    origineSchermoY = pixelLimitato(rettangoloClient.top + s * finestraMondo[1]);
}

void FDC::proietta(double x, double y, double z, double& u, double& v) const
{
    const double d[3] = {x - occhio[0], y - occhio[1], z - occhio[2]};
    u = v = 0;
    for (int i = 0; i < 3; ++i) {
        u += d[i] * matriceProiezione[i][0];
        v += d[i] * matriceProiezione[i][1];
    }
}

double FDC::arrotonda(double valore, double passo)
{
    if (std::fabs(valore) < 1e-6)
        return 0;
    const double p = std::fabs(passo);
    if (p == 0)
        return valore;  // no step to round to
    const double q = std::fabs(valore) / p;
    double k = std::floor(q);
    // The margin above one half sends halves toward zero despite floating-point noise: with step
    // 1, 2.5 gives 2, -2.5 gives -2 and 2.6 gives 3.
    if (q - k >= 0.50000001)
        k += 1;
    // Avoids returning a negative zero for small negative values.
    if (k == 0)
        return 0;
    return (valore < 0 ? -k : k) * p;
}

// A pixel a million away from the window is as good as infinitely far for a drawing.
int FDC::pixelLimitato(double p)
{
    constexpr double limite = 1e6;
    if (std::isnan(p))
        return 0;
    return static_cast<int>(std::clamp(p, -limite, limite));
}

PixelPunto FDC::mondoSchermo(double u, double v) const
{
    // v is subtracted because pixel rows grow downward.
    return {pixelLimitato(origineSchermoX + arrotonda(u * scalaPixel, 1)),
            pixelLimitato(origineSchermoY - arrotonda(v * scalaPixel, 1))};
}

PixelPunto FDC::mondoSchermo3D(double x, double y, double z) const
{
    double u, v;
    proietta(x, y, z, u, v);
    return mondoSchermo(u, v);
}

PixelPunto FDC::pianoSchermo(double a, double b) const
{
    const double t = terzaCoordinata;
    switch (piano) {
    case 0: return mondoSchermo3D(a, b, t);
    case 1: return mondoSchermo3D(a, t, b);
    case 2: return mondoSchermo3D(t, a, b);
    default:
        erroreTesto("Third coord not defined");
        return {origineSchermoX, origineSchermoY};
    }
}

void FDC::schermoMondo(int px, int py, double& u, double& v) const
{
    u = (px - origineSchermoX) / scalaPixel;
    v = (origineSchermoY - py) / scalaPixel;
}

void FDC::schermoPiano(int px, int py, double& x, double& y, double& z)
{
    double u, v;
    schermoMondo(px, py, u, v);
    vistaPiano(u, v, x, y, z);
}

// Finds the point u*U + v*V + lambda*D whose coordinate k equals terzaCoordinata. In plan with
// terzaCoordinata 5, u = 2 and v = 3 give lambda 5 and the point (2, 3, 5). It also moves occhio
// along the view direction.
void FDC::vistaPiano(double u, double v, double& x, double& y, double& z)
{
    static const char* const messaggi[3] = {"n3-W ==0", "m3-W ==0", "l3-W ==0"};
    // The outputs are left untouched here, so the caller's values survive.
    if (piano < 0 || piano > 2) {
        erroreTesto("Third coord not defined");
        return;
    }
    const int k = piano == 0 ? 2 : piano == 1 ? 1 : 0;
    const double c = terzaCoordinata - u * matriceProiezione[k][0] - v * matriceProiezione[k][1];
    if (std::fabs(direzioneVista[k]) < 1e-7) {
        erroreTesto(messaggi[piano]);
        direzioneVista[k] = 0.01;
    }
    const double lambda = c / direzioneVista[k];
    double p[3];
    for (int i = 0; i < 3; ++i) {
        occhio[i] = lambda * direzioneVista[i];
        p[i] = u * matriceProiezione[i][0] + v * matriceProiezione[i][1] + occhio[i];
    }
    // Set exactly, so that rounding cannot lift the point off the plane.
    p[k] = terzaCoordinata;
    x = p[0], y = p[1], z = p[2];
}
