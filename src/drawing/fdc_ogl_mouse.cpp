// Navigation of the OpenGL device with the wheel and the mouse, the rubber band and the
// window zoom.
#include "drawing/fdc_ogl.h"

#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Turns mouse and wheel events into changes of the view, and runs the rubber band that picks a
// line or a window. Navigation changes the window bounds, rotation or translation, then rebuilds
// the projection and redraws. During input a plain left press sets the anchor, moves update the
// band through segueBanda, and the release raises flags. acquisisciElastico waits on those flags
// in a loop, and zoomFinestra turns the resulting rectangle into a centring followed by a fit. The
// button and move handlers flip y first, so the pixels they store count up from the bottom edge.
void FDCOGL::zoomRotella(int x, int y, double segno)
{
    if (!pannelloVisibile || !navigazione)
        return;
    double s = segno * 0.04 * std::max(std::fabs(destra - sinistra), std::fabs(alto - basso));
    // Here y still counts down from the top, so t is 0 at the top edge. With a window of -20 to 20
    // both ways, aspetto 1, segno 1 and t 0.25, s is 1.6: basso becomes -18.8 and alto 19.6, and
    // height 10 is still a quarter of the way down.
    double t = double(y) / altezzaPannello, v = double(x) / larghezzaPannello;
    // The world point under the mouse stays where it is.
    basso = float(basso + (1 - t) * s);
    alto = float(alto - t * s);
    sinistra = float(sinistra + aspetto * v * s);
    destra = float(destra - aspetto * (1 - v) * s);
    impostaProiezione();
    leggiMatrici();
    ridisegnaSubito();
    if (inputAttivo && ancoraImpostata)
        ridisegnaElastico(true);
    ultimoPixel = correntePixel;
    ultimoMondo = correnteMondo;
}

void FDCOGL::zoomRotellaSu(int x, int y) { zoomRotella(x, y, 1); }
void FDCOGL::zoomRotellaGiu(int x, int y) { zoomRotella(x, y, -1); }

// Works from the window bounds alone, without rotation or translation, and expects y counted from
// the bottom. The result serves to measure drags; it is not a point of the model.
void FDCOGL::puntoMouse(int x, int y, double& wx, double& wy) const
{
    double w = larghezzaPannello < 1e-6 ? 0.001 : larghezzaPannello;
    double h = altezzaPannello < 1e-6 ? 0.001 : altezzaPannello;
    wx = sinistra + x / w * (destra - sinistra);
    wy = basso + y / h * (alto - basso);
}

int FDCOGL::mouseGiu(int tasto, int tasti, int x, int y)
{
    if (occupato_)
        return 1;
    y = altezzaPannello - y;
    if (pannelloVisibile && navigazione) {
        double wx, wy;
        puntoMouse(x, y, wx, wy);
        ultimoX_ = float(wx);
        ultimoY_ = float(wy);
        premuto_ = true;
        tastiPremuti = tasto;
        if (tasto != tastoSinistro || !inputAttivo) {
            // The view is saved once, at the press, so vistaPrecedente undoes the whole drag and
            // not just its last step. A left press during input is left out.
            salvaVistaCorrente();
            if (tasto == tastoCentrale)
                cursore(cursorePan1);
            else if (tasto == tastoSinistro && rotazioneMouse)
                cursore(cursoreRuota);
        }
    }
    if (tasto != tastoSinistro || !inputAttivo || (tasti & (ctrl | maiuscolo | alt))) {
        ancoraImpostata = 0;
        return 0;
    }
    ancoraImpostata = 1;
    if (tipoElastico == 1 || tipoElastico == 2)
        ancoraPixel = {x, y};
    return 1;
}

// The flipped y goes back to the caller through the reference, except when occupato_ ends the call
// first.
void FDCOGL::mouseMuove(int tasti, int x, int& y)
{
    if (occupato_)
        return;
    y = altezzaPannello - y;
    bool vistaCambiata = false;
    if (pannelloVisibile && navigazione && premuto_ && tastiPremuti) {
        trascinato_ = true;
        double wx, wy;
        puntoMouse(x, y, wx, wy);
        bool sinistro = tastiPremuti == tastoSinistro;
        bool ruota = sinistro && ((!(tasti & (ctrl | maiuscolo)) && !ancoraImpostata) ||
                                  (ancoraImpostata && (tasti & alt)));
        if (ruota && rotazioneMouse) {
            cursore(cursoreRuota);
            // Both sides of the window are divisors here. A drag across the full width is a whole
            // turn: in a window 40 wide, a move of 10 adds 90 degrees to rotZ. rotX is held
            // between -180 and 0.
            if (std::fabs(destra - sinistra) >= 1e-6 && std::fabs(alto - basso) >= 1e-6) {
                rotZ = float(rotZ + (wx - ultimoX_) * 360 / (destra - sinistra));
                if (rotZ > 360)
                    rotZ -= 360;
                rotX = std::clamp(float(rotX - (wy - ultimoY_) * 360 / (alto - basso)), -180.0f, 0.0f);
            }
            vistaCambiata = true;
        } else if (sinistro && (tasti & maiuscolo)) {
            cursore(cursoreZoomDinamico);
            // Opposite bounds move by equal amounts, so this zoom keeps the window's centre, not
            // the point under the mouse. Dragging up by 1 turns a basso and alto of -20 and 20
            // into -19 and 19.
            double d = wy - ultimoY_;
            basso = float(basso + d);
            alto = float(alto - d);
            sinistra = float(sinistra + aspetto * d);
            destra = float(destra - aspetto * d);
            vistaCambiata = true;
        } else if ((!sinistro && !inputAttivo) || (sinistro && (tasti & ctrl))) {
            cursore(cursorePan2);
            // The projection applies the translation after the rotation, so the scene follows the
            // mouse one for one at any angle.
            traslX = float(traslX + wx - ultimoX_);
            traslY = float(traslY + wy - ultimoY_);
            vistaCambiata = true;
        }
        if (vistaCambiata) {
            // The pan and the zoom change the window under the mouse: the next step
            // starts from the point now under it.
            puntoMouse(x, y, wx, wy);
            ultimoX_ = float(wx);
            ultimoY_ = float(wy);
            impostaProiezione();
            leggiMatrici();
            ridisegnaSubito();
        }
    }
    if (inputAttivo && !(tasti & (ctrl | maiuscolo | alt)))
        segueBanda(x, y, vistaCambiata);
}

void FDCOGL::segueBanda(int x, int y, bool vistaCambiata)
{
    correntePixel = {x, y};
    double wx, wy, wz;
    if (!schermoPiano(x, y, wx, wy, wz))
        return;
    correnteMondo = {wx, wy, wz};
    // After a change of view the same world point can fall on another pixel, so the band is then
    // redrawn even if the point is equal.
    if (!vistaCambiata && correnteMondo == ultimoMondo)
        return;
    if (ancoraImpostata)
        ridisegnaElastico(vistaCambiata);
    ultimoPixel = correntePixel;
    ultimoMondo = correnteMondo;
}

int FDCOGL::mouseSu(int tasto, int tasti, int x, int y)
{
    cursore(inputAttivo ? cursoreCroce : cursoreNormale);
    premuto_ = false;
    tastiPremuti = 0;
    int risultato = 1;
    y = altezzaPannello - y;
    if (tasto == tastoDestro) {
        fine = 1;
    } else if (inputAttivo && ancoraImpostata) {
        risultato = 0;
        if (tasto == tastoCentrale || (tasti & (ctrl | maiuscolo | alt))) {
            cancellaElastico();
        } else {
            ancoraImpostata = 0;
            rettangoloFatto = lineaFatta = 0;
            correntePixel = {x, y};
            // A click without movement reports only puntoDato. Neither done flag is raised, so
            // acquisisciElastico goes on waiting.
            if (correntePixel != ancoraPixel) {
                if (tipoElastico == 2)
                    rettangoloFatto = 1;
                else if (tipoElastico == 1)
                    lineaFatta = 1;
                cancellaElastico();
            }
            puntoDato = 1;
        }
    }
    invalida();
    trascinato_ = false;
    return risultato;
}

void FDCOGL::azzeraInput()
{
    tipoElastico = 0;
    ancoraImpostata = 0;
    ultimoMondo = {-1e9, -1e9, -1e9};
    ultimoPixel = {-10000, -10000};
    puntoDato = rettangoloFatto = lineaFatta = fine = 0;
}

void FDCOGL::riproiettaAncora()
{
    if (tipoElastico != 2)
        return;
    mondoSchermo(ancoraMondo[0], ancoraMondo[1], ancoraMondo[2], ancoraPixel[0], ancoraPixel[1]);
    ultimoPixel = ancoraPixel;
}

void FDCOGL::disegnaRettangoloElastico()
{
    if (ancoraPixel[0] == -2000 && ancoraPixel[1] == -2000)
        return;
    // Nothing is painted here: the two ends are kept in banda_ and a repaint is requested. A line
    // needs the same four numbers, so it shares this method.
    banda_ = {ancoraPixel[0], ancoraPixel[1], correntePixel[0], correntePixel[1]};
    bandaDisegnata_ = true;
    invalida();
}

void FDCOGL::cancellaRettangoloElastico()
{
    if (!bandaDisegnata_)
        return;
    bandaDisegnata_ = false;
    invalida();
}

void FDCOGL::disegnaLineaElastica() { disegnaRettangoloElastico(); }
void FDCOGL::cancellaLineaElastica() { cancellaRettangoloElastico(); }

void FDCOGL::cancellaElastico()
{
    // Does nothing once inputAttivo is 0, so acquisisciElastico must call it before clearing that
    // flag, or the band would stay marked as drawn.
    if (inputAttivo)
        cancellaRettangoloElastico();
}

void FDCOGL::ridisegnaElastico(bool riproietta)
{
    cancellaElastico();
    if (riproietta)
        riproiettaAncora();
    if (tipoElastico == 2)
        disegnaRettangoloElastico();
    else if (tipoElastico == 1)
        disegnaLineaElastica();
}

// Returns 1 when a band was finished and 2 when the wait ended without one. A tipo of 0 asks for a
// rectangle, any other value for a line.
int FDCOGL::acquisisciElastico(int& xa, int& xb, int& ya, int& yb, int tipo, const std::string& titolo,
                               const std::string& messaggio)
{
    inputAttivo = 1;
    azzeraInput();
    cursore(cursoreCroce);
    ancoraPixel = {-2000, -2000};
    bool rettangolo = tipo == 0;
    mostraFormElastico(titolo.empty() ? caricaTesto(rettangolo ? 11470 : 11472) : titolo,
                       messaggio.empty() ? caricaTesto(rettangolo ? 11471 : 11473) : messaggio,
                       caricaTesto(10292));
    tipoElastico = rettangolo ? 2 : 1;
    fatto_ = false;
    int risultato = 2;
    while (risultato == 2) {
        attendiElastico();
        if (fine)
            fatto_ = true;
        if (rettangoloFatto || lineaFatta) {
            int cx = correntePixel[0], ax = ancoraPixel[0], cy = correntePixel[1], ay = ancoraPixel[1];
            if (rettangolo) {
                // The rectangle comes back ordered whichever way it was dragged: from anchor 300
                // to 100 gives xa 300 and xb 100.
                if (cx < ax)
                    std::swap(cx, ax);
                if (cy < ay)
                    std::swap(cy, ay);
            }
            // A rectangle without width or height gives back the caller's own values.
            if (cx != ax && cy != ay) {
                xa = cx;
                xb = ax;
                ya = cy;
                yb = ay;
            }
            risultato = 1;
        } else if (fatto_) {
            break;
        }
    }
    cancellaElastico();
    inputAttivo = 0;
    ancoraPixel = {-2000, -2000};
    cursore(cursoreNormale);
    nascondiFormElastico();
    tipoElastico = 0;
    return risultato;
}

void FDCOGL::zoomFinestra()
{
    // One zoom at a time: a second would nest its loop and its floating form in the first.
    if (zoomFinestraInCorso_)
        return;
    zoomFinestraInCorso_ = true;
    // Corners that stay at -1 mark a rectangle without width or height: the view stays.
    int xa = -1, xb = -1, ya = -1, yb = -1;
    if (acquisisciElastico(xa, xb, ya, yb, 0) == 1 && xa != -1) {
        // Centring must come first: adattaAFinestra uses only the size of the rectangle and takes
        // it as lying around the panel's centre.
        centraSuPunto((xa + xb) / 2, (ya + yb) / 2);
        adattaAFinestra(xa, xb, ya, yb);
    }
    zoomFinestraInCorso_ = false;
}

void FDCOGL::centraSuPunto(int px, int py)
{
    double wx, wy, wz;
    schermoMondo(px, py, 0, wx, wy, wz);
    int cx = larghezzaPannello / 2, cy = altezzaPannello / 2;
    double fx = 0.1, fy = 0.1;
    int dirX = 0, dirY = 0;
    // One step along an axis toward the centre, a fraction f of the window's width; the
    // fraction halves each time the point overshoots and the step turns back.
    auto passo = [](double s, int centro, int& dir, double& f, float& trasl, double ampiezza) {
        int verso = s > centro + 10 ? -1 : s < centro - 10 ? 1 : 0;
        if (verso == 0)
            return false;
        if (dir == -verso)
            f /= 2;
        dir = verso;
        trasl = float(trasl + verso * ampiezza * f);
        return true;
    };
    // With a panel 800 wide and the point at pixel 600, steps of 0.1 bring it to 520, 440 and 360.
    // Now it is past the centre, so the step halves to 0.05 and lands on 400. An axis rests within
    // 10 pixels of the centre, and 100 passes bound the search.
    for (int passata = 0; passata < 100; ++passata) {
        leggiMatrici();
        double sx, sy, sz;
        mondoSchermoPreciso(wx, wy, wz, sx, sy, sz);
        bool mossoX = passo(sx, cx, dirX, fx, traslX, std::fabs(destra - sinistra));
        bool mossoY = passo(sy, cy, dirY, fy, traslY, std::fabs(alto - basso));
        impostaProiezione();
        if (!mossoX && !mossoY)
            break;
    }
}

void FDCOGL::adattaAFinestra(int xa, int xb, int ya, int yb)
{
    int a = std::abs(xa - xb) / 2, c = std::abs(ya - yb) / 2;
    int cx = larghezzaPannello / 2, cy = altezzaPannello / 2;
    double ax, ay, az, bx, by, bz;
    schermoMondo(cx - a, cy + c, 0, ax, ay, az);
    schermoMondo(cx + a, cy - c, 0, bx, by, bz);
    float passoSalvato = passoZoom;
    double w = larghezzaPannello, h = altezzaPannello;
    int ultimo = 0;  // 1 zoom in, -1 zoom out
    for (int passata = 0; passata < 20; ++passata) {
        impostaProiezione();
        leggiMatrici();
        double sax, say, saz, sbx, sby, sbz;
        mondoSchermoPreciso(ax, ay, az, sax, say, saz);
        mondoSchermoPreciso(bx, by, bz, sbx, sby, sbz);
        // The corners are driven toward a margin of a twentieth of the panel, 40 and 760 on a
        // width of 800. One corner beyond its margin is enough to zoom out, and each reversal
        // halves the step. Only an exact match on all four sides breaks out, so the pass count
        // normally ends the loop.
        if (sax < w / 20 || say > 19 * h / 20 || sbx > 19 * w / 20 || sby < h / 20) {
            if (ultimo == 1)
                passoZoom /= 2;
            zoomMeno();
            ultimo = -1;
        } else if (sax > w / 20 || say < 19 * h / 20 || sbx < 19 * w / 20 || sby > h / 20) {
            if (ultimo == -1)
                passoZoom /= 2;
            zoomPiu();
            ultimo = 1;
        } else {
            break;
        }
    }
    // The zoom and pan commands use passoZoom too, so the halved value must not remain.
    passoZoom = passoSalvato;
    impostaProiezione();
    leggiMatrici();
}
