// The view of the OpenGL device: window, projection, conversions, steps and saved views.
#include "drawing/fdc_ogl.h"
#include "drawing/matrice4.h"

#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>
#include <cmath>

namespace {
// Keeps the view as window bounds, three angles and a translation, and builds from them the matrix
// that the conversions between world and screen use. The zoom, pan and rotation steps change only
// those fields, so impostaProiezione has to run before a conversion or a drawing sees them. The
// same call corrects a window out of limits and picks the work plane that schermoPiano intersects.
// Views are piled up before a change, so vistaPrecedente can bring back the last one, and
// scriviVista writes the current one to disk.
float aspettoValido(double a)
{
    // A panel 600 wide and 50 high has a ratio of 12, outside 0.1 to 10, and is treated as 2.
    return (a < 0.1 || a > 10) ? 2.0f : float(a);
}
}  // namespace

void FDCOGL::valoriIniziali()
{
    sinistraDefault = -20;
    destraDefault = 20;
    altoDefault = 20;
    bassoDefault = -20;
    vicino = -500;
    lontano = 1000;
    rotX = -40;
    rotY = 0;
    rotZ = -30;
    traslX = traslY = traslZ = 0;
    prospettiva = 0;
    navigazione = 1;
    premuto_ = trascinato_ = occupato_ = zoomFinestraInCorso_ = false;
}

void FDCOGL::vistaPredefinita(int)
{
    piano = pianoDefault = 0;
    terzaCoordinata = 0;
}

// Needs aspetto already up to date: with aspetto 2 the default window is -40 to 40 across and -20
// to 20 up, which keeps one scale on both axes. The rotation is left alone.
void FDCOGL::reimpostaFinestra()
{
    basso = bassoDefault;
    alto = altoDefault;
    sinistra = sinistraDefault * aspetto;
    destra = destraDefault * aspetto;
    traslX = traslY = traslZ = 0;
}

void FDCOGL::ridimensiona(int larghezza, int altezza)
{
    larghezzaPannello = std::max(larghezza, 1);
    altezzaPannello = std::max(altezza, 1);
    aspetto = aspettoValido(double(larghezzaPannello) / altezzaPannello);
    auto grande = [](float v) { return std::fabs(v) > 1e12f; };
    // A view is kept only if its window has zero inside it on both axes and measures at least 0.1
    // each way.
    if (!mantieniVista || grande(basso) || grande(alto) || grande(sinistra) || grande(destra) ||
        grande(traslX) || grande(traslY) || grande(traslZ) || basso > -0.002f || alto < 0.002f ||
        sinistra > -0.002f || destra < 0.002f || std::fabs(destra - sinistra) < 0.1f ||
        std::fabs(alto - basso) < 0.1f)
        reimpostaFinestra();
    double h = alto - basso;
    double proprio = aspettoValido((destra - sinistra) / (std::fabs(h) < 1e-6 ? 0.001 : h));
    if (std::fabs(proprio - aspetto) > 0.01) {
        // The height stays and the width is corrected equally on both sides: a 40 by 40 window at
        // aspetto 1.5 gets 10 more on each, so -20 to 20 becomes -30 to 30.
        double mezzo = ((alto - basso) * aspetto - (destra - sinistra)) / 2;
        sinistra = float(sinistra - mezzo);
        destra = float(destra + mezzo);
    }
    viewport = {0, 0, larghezzaPannello, altezzaPannello};
    impostaProiezione();
    leggiMatrici();
}

bool FDCOGL::finestraFuoriLimiti() const
{
    for (float v : {basso, alto, sinistra, destra, traslX, traslY, traslZ})
        if (std::fabs(v) > limiteValori)
            return true;
    return basso > limiteEstensione || alto < -limiteEstensione || sinistra > limiteEstensione ||
           destra < -limiteEstensione || std::fabs(destra - sinistra) < 0.1f || std::fabs(alto - basso) < 0.1f;
}

void FDCOGL::impostaProiezione()
{
    if (finestraFuoriLimiti())
        reimpostaFinestra();
    // The factor multiplied last acts on a point first: the rotation centre goes to the origin,
    // the turns about z, y and x follow, the centre goes back, and then comes the pan. Putting the
    // pan after the turns keeps it along the screen's axes. Changing the order of these products
    // changes what the mouse drags do.
    Matrice4 p = ortogonale4(sinistra, destra, basso, alto, vicino, lontano);
    p = prodotto4(p, traslazione4(traslX, traslY, traslZ));
    p = prodotto4(p, traslazione4(centroRotX, centroRotY, centroRotZ));
    p = prodotto4(p, rotazione4(rotX, 0));
    p = prodotto4(p, rotazione4(rotY, 1));
    p = prodotto4(p, rotazione4(rotZ, 2));
    p = prodotto4(p, traslazione4(-centroRotX, -centroRotY, -centroRotZ));
    proiezione = p;
    modelView = identita4();
    viewport = {0, 0, larghezzaPannello, altezzaPannello};
    emettiProiezione();
    aggiornaPiano();
}

void FDCOGL::leggiMatrici()
{
    // The matrices are built here and given to OpenGL as they are: nothing to read back.
}

// Seen from above or below the work plane is XY; from the side, with rotX at -90, it is XZ when
// rotZ is near 0 or 180 and YZ otherwise. An oblique view such as rotX -40 falls back to
// pianoDefault.
void FDCOGL::aggiornaPiano()
{
    if (std::fabs(rotX) < 1 || std::fabs(rotX + 180) < 1)
        piano = 0;
    else if (std::fabs(rotX + 90) < 0.01)
        piano = (std::fabs(rotZ) < 1 || std::fabs(rotZ - 180) < 1) ? 1 : 2;
    else
        piano = pianoDefault;
}

bool FDCOGL::mondoSchermoPreciso(double x, double y, double z, double& sx, double& sy, double& sz) const
{
    auto v = applica4(prodotto4(proiezione, modelView), x, y, z, 1);
    if (v[3] == 0) {
        sx = sy = sz = 0;
        return false;
    }
    // Clip coordinates from -1 to 1 become pixels counted from the bottom left, and depth becomes
    // 0 to 1: an x of 0 on a viewport 800 wide gives 400.
    sx = viewport[0] + viewport[2] * (v[0] / v[3] + 1) / 2;
    sy = viewport[1] + viewport[3] * (v[1] / v[3] + 1) / 2;
    sz = (v[2] / v[3] + 1) / 2;
    return true;
}

void FDCOGL::mondoSchermo(double x, double y, double z, int& sx, int& sy) const
{
    double fx, fy, fz;
    mondoSchermoPreciso(x, y, z, fx, fy, fz);
    sx = static_cast<int>(fx);
    sy = static_cast<int>(fy);
}

// The inverse of mondoSchermoPreciso, with sz 0 on the near plane and 1 on the far one. On failure
// the outputs are zero.
bool FDCOGL::schermoMondo(double sx, double sy, double sz, double& x, double& y, double& z) const
{
    Matrice4 inv;
    x = y = z = 0;
    if (viewport[2] == 0 || viewport[3] == 0 || !inversa4(prodotto4(proiezione, modelView), inv))
        return false;
    auto v = applica4(inv, (sx - viewport[0]) * 2 / viewport[2] - 1, (sy - viewport[1]) * 2 / viewport[3] - 1,
                      2 * sz - 1, 1);
    if (v[3] == 0)
        return false;
    x = v[0] / v[3];
    y = v[1] / v[3];
    z = v[2] / v[3];
    return true;
}

bool FDCOGL::schermoPiano(double sx, double sy, double& x, double& y, double& z) const
{
    double a[3], b[3];
    if (!schermoMondo(sx, sy, 0, a[0], a[1], a[2]) || !schermoMondo(sx, sy, 1, b[0], b[1], b[2])) {
        x = y = z = 0;
        return false;
    }
    x = y = z = 0;
    // The work plane fixes one coordinate: z on XY, y on XZ, x on YZ.
    int asse = piano == 0 ? 2 : piano == 1 ? 1 : piano == 2 ? 0 : -1;
    if (asse < 0) {
        erroreTesto("Third coord not defined");
        return false;
    }
    // The line of sight runs from the near point a to the far point b. If z goes from 10 to -30
    // and terzaCoordinata is 0, d is -40 and t is 0.25. A line parallel to the plane has no
    // crossing and returns false.
    double d = b[asse] - a[asse];
    if (std::fabs(d) < 1e-12)
        return false;
    double t = (terzaCoordinata - a[asse]) / d;
    x = a[0] + t * (b[0] - a[0]);
    y = a[1] + t * (b[1] - a[1]);
    z = a[2] + t * (b[2] - a[2]);
    return true;
}

double FDCOGL::passo() const
{
    return passoZoom * std::max(std::fabs(destra - sinistra), std::fabs(alto - basso));
}

// Each bound moves by s, so the height shrinks by 2s. With passoZoom 0.1 and aspetto 1, -20 to 20
// becomes -16 to 16; zoomMeno then takes its step from the smaller window and gives -19.2 to 19.2,
// not the starting view.
void FDCOGL::zoomPiu()
{
    double s = passo();
    basso = float(basso + s);
    alto = float(alto - s);
    sinistra = float(sinistra + aspetto * s);
    destra = float(destra - aspetto * s);
}

void FDCOGL::zoomMeno()
{
    double s = passo();
    basso = float(basso - s);
    alto = float(alto + s);
    sinistra = float(sinistra - aspetto * s);
    destra = float(destra + aspetto * s);
}

// The scene moves opposite to the named direction, as if the viewer moved; the step shrinks as the
// view is zoomed in.
void FDCOGL::traslaSu() { traslY = float(traslY - passo()); }
void FDCOGL::traslaGiu() { traslY = float(traslY + passo()); }
void FDCOGL::traslaSinistra() { traslX = float(traslX + passo()); }
void FDCOGL::traslaDestra() { traslX = float(traslX - passo()); }
void FDCOGL::ruotaXPiu() { rotX = std::min(rotX + 9.0f, 0.0f); }
void FDCOGL::ruotaXMeno() { rotX = std::max(rotX - 9.0f, -180.0f); }

void FDCOGL::ruotaZPiu()
{
    rotZ += 20;
    if (rotZ > 360)
        rotZ -= 360;
}

void FDCOGL::ruotaZMeno() { rotZ -= 20; }

void FDCOGL::rotazioneIniziale()
{
    rotX = -40;
    rotY = 0;
    rotZ = -30;
}

void FDCOGL::vistaStandard(float x, float y, float z)
{
    rotX = x;
    rotY = y;
    rotZ = z;
    applicaVista();
}

void FDCOGL::applicaVista()
{
    impostaProiezione();
    if (adattaAuto)
        zoomTutto();
}

void FDCOGL::zoomTutto()
{
    if (!proprietario)
        return;
    // The centring goes before the fit, as in zoomFinestra.
    proprietario->centraVista();
    proprietario->adattaVista();
}

void FDCOGL::comandoVista(int comando)
{
    // Saved before the command is examined, so even a number that matches nothing below adds an
    // entry to the pile.
    salvaVistaCorrente();
    struct Preset {
        int comando;
        float x, z;
    };
    static constexpr Preset preset[] = {{1786, -45, -25}, {1787, -45, -330}, {1788, -45, 155},
                                        {1789, -45, 205},  {1790, 0, 0},     {1791, -180, 0},
                                        {1792, -90, 0},    {1793, -90, 180}, {1794, -90, 90},
                                        {1795, -90, -90}};
    switch (comando) {
    case 1770: ruotaZPiu(); break;
    case 1771: ruotaZMeno(); break;
    case 1772: ruotaXPiu(); break;
    case 1773: ruotaXMeno(); break;
    case 1774: traslaSinistra(); break;
    case 1775: traslaDestra(); break;
    case 1776: traslaSu(); break;
    case 1777: traslaGiu(); break;
    case 1780: zoomMeno(); break;
    case 1781: zoomPiu(); break;
    case 1782: zoomFinestra(); break;
    case 1783: zoomTutto(); break;
    default:
        for (const Preset& p : preset)
            if (p.comando == comando) {
                traslX = traslY = traslZ = 0;
                vistaStandard(p.x, 0, p.z);
            }
    }
    riproiettaAncora();
    if (pannelloVisibile) {
        impostaProiezione();
        leggiMatrici();
    }
}

PVistaOGL FDCOGL::vistaCorrente() const
{
    return {sinistra, destra, basso, alto, vicino, lontano, rotX, rotY, rotZ, traslX, traslY, traslZ};
}

// Sets the fields only: the matrices still describe the old view until impostaProiezione runs.
void FDCOGL::impostaVista(const PVistaOGL& v)
{
    sinistra = v.sinistra;
    destra = v.destra;
    basso = v.basso;
    alto = v.alto;
    vicino = v.vicino;
    lontano = v.lontano;
    rotX = v.rotX;
    rotY = v.rotY;
    rotZ = v.rotZ;
    traslX = v.traslX;
    traslY = v.traslY;
    traslZ = v.traslZ;
}

void FDCOGL::salvaVistaCorrente()
{
    // The test comes before the push, so the pile settles at massimoViste + 1 entries, the oldest
    // dropped first.
    if (int(viste_.size()) > massimoViste)
        viste_.pop_front();
    viste_.push_back(vistaCorrente());
}

void FDCOGL::vistaPrecedente()
{
    if (viste_.empty())
        return;
    impostaVista(viste_.back());
    viste_.pop_back();
}

void FDCOGL::scriviVista(const std::string& cartella, const std::string& nome) const
{
    std::string percorso = cartella;
    if (!percorso.empty() && percorso.back() != '/')
        percorso += '/';
    percorso += nome + "OGL.vst";
    PVistaOGL v = vistaCorrente();
    scriviFileSicuro(percorso, [&](FileBin& f) {
        // The order of these values is the file's layout, so a reader must take them in the same
        // sequence.
        for (float x : {v.sinistra, v.destra, v.basso, v.alto, v.vicino, v.lontano, v.rotX, v.rotY, v.rotZ,
                        v.traslX, v.traslY, v.traslZ})
            f.scriviFloat(x);
        f.scriviUint8(prospettiva);
        f.scriviInt32(12);
        return true;
    });
}
