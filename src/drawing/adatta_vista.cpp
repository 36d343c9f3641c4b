/*
 * Centres a drawing in its panel and zooms it to fill the panel up to a margin, by trial and
 * correction. Each pass projects the drawing's extents to screen pixels, compares them with the
 * target, and changes the view's translation or zoom. Steps are halved when the direction turns,
 * so the passes close in on the target. Both functions do nothing when adattaAuto is off, and both
 * depend on matrices read again after each change.
 */
#include "drawing/adatta_vista.h"

#include "drawing/fdc_ogl.h"

#include <algorithm>
#include <cmath>

namespace {
struct Riquadro {
    // The limits start inverted, so the first projected point replaces all four.
    double xMin = 1e10, yMin = 1e10, xMax = -1e10, yMax = -1e10;
};

// The drawing's extents as projected on the panel: the four corners; an empty drawing
// stands for the 20 x 20 square about the origin, a single point for that square about it.
Riquadro riquadroProiettato(const FDCOGL& d, const EstensioneDisegno& e)
{
    Riquadro r;
    auto proietta = [&](double x, double y, double z) {
        int sx, sy;
        d.mondoSchermo(x, y, z, sx, sy);
        r.xMin = std::min<double>(r.xMin, sx);
        r.yMin = std::min<double>(r.yMin, sy);
        r.xMax = std::max<double>(r.xMax, sx);
        r.yMax = std::max<double>(r.yMax, sy);
    };
    if (e.punti >= 2) {
        proietta(e.xMin, e.yMin, 0);
        proietta(e.xMin, e.yMax, 0);
        proietta(e.xMax, e.yMax, 0);
        proietta(e.xMax, e.yMin, 0);
    } else if (e.punti == 0) {
        proietta(-10, -10, 0);
        proietta(-10, 10, 0);
        proietta(10, 10, 0);
        proietta(10, -10, 0);
        // This fifth point stands 10 above the plane, so the height counts too when the view is
        // tilted.
        proietta(10, 10, 10);
    } else {
        proietta(e.xMin - 10, e.yMin - 10, 0);
        proietta(e.xMin - 10, e.yMin + 10, 0);
        proietta(e.xMin + 10, e.yMin + 10, 0);
        proietta(e.xMin + 10, e.yMin - 10, 0);
    }
    return r;
}

// One direction of the centring: moves the translation toward the centre, halving the
// factor when the direction turns.
bool avvicina(double centroRiquadro, double centroPannello, double lato, double& fattore, int& direzione,
              float& traslazione)
{
    // Within 10 pixels of the centre nothing moves, which keeps the search from swinging about the
    // target. With a side of 200 and a factor of 0.1 a step is 20; after a turn it is 10.
    if (centroRiquadro > centroPannello + 10) {
        if (direzione == 1)
            fattore /= 2;
        direzione = -1;
        traslazione = float(traslazione - lato * fattore);
        return true;
    }
    if (centroRiquadro < centroPannello - 10) {
        if (direzione == -1)
            fattore /= 2;
        direzione = 1;
        traslazione = float(traslazione + lato * fattore);
        return true;
    }
    return false;
}
}  // namespace

void centraVistaDisegno(FDCOGL& d, const MisuraEstensione& misura)
{
    if (!d.adattaAuto)
        return;
    int cx = d.larghezzaPannello / 2, cy = d.altezzaPannello / 2;
    double fx = 0.1, fy = 0.1;
    // Starting at 1 means that a first move in the negative direction already halves the factor,
    // to 0.05.
    int dirX = 1, dirY = 1;
    for (int passata = 0; passata < 100; ++passata) {
        d.leggiMatrici();
        Riquadro r = riquadroProiettato(d, misura());
        double ex = (r.xMin + r.xMax) / 2, ey = (r.yMin + r.yMax) / 2;
        bool mossoX = avvicina(ex, cx, std::fabs(d.destra - d.sinistra), fx, dirX, d.traslX);
        bool mossoY = avvicina(ey, cy, std::fabs(d.alto - d.basso), fy, dirY, d.traslY);
        // Both axes are corrected in the same pass, and the loop ends only when neither has moved,
        // or after 100 passes.
        if (!mossoX && !mossoY)
            break;
        d.impostaProiezione();
    }
}

void adattaVistaDisegno(FDCOGL& d, const MisuraEstensione& misura)
{
    if (!d.adattaAuto)
        return;
    // The zoom step is halved during the search, so the user's own step is kept here and put back
    // at the end.
    float passoSalvato = d.passoZoom;
    double w = d.larghezzaPannello, h = d.altezzaPannello;
    // The margin is a fifteenth of each side: a panel 1500 wide gives limits of 100 and 1400.
    double sinistra = w / 15, basso = h / 15, destra = 14 * w / 15, alto = 14 * h / 15;
    int ultimo = 0;  // 1 zoom in, -1 zoom out
    for (int passata = 0; passata < 20; ++passata) {
        d.impostaProiezione();
        d.leggiMatrici();
        Riquadro r = riquadroProiettato(d, misura());
        // One side beyond its limit is enough to zoom out. Otherwise any side short of its limit
        // zooms in, so the loop stops early only on an exact match of all four, and the 20 passes
        // bound it.
        if (r.xMin < sinistra || r.yMin < basso || r.xMax > destra || r.yMax > alto) {
            if (ultimo == 1)
                d.passoZoom /= 2;
            d.zoomMeno();
            ultimo = -1;
        } else if (r.xMin > sinistra || r.yMin > basso || r.xMax < destra || r.yMax < alto) {
            if (ultimo == -1)
                d.passoZoom /= 2;
            d.zoomPiu();
            ultimo = 1;
        } else {
            break;
        }
    }
    d.passoZoom = passoSalvato;
    // The last pass may have zoomed after setting the projection, so projection and matrices are
    // brought up to date once more.
    d.impostaProiezione();
    d.leggiMatrici();
}
