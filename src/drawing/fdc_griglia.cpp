// Grid, snap, axes and the view files of the 2D context.
#include "drawing/colori_grafici.h"
#include "drawing/fdc.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <cmath>
#include <numbers>

namespace {
// Last value of both files written here. leggiGriglia accepts a file only if it meets this number
// right after the fields, which catches a file cut short or laid out differently.
constexpr int32_t marcaFine = 12;

// Adds the slash only when it is missing: "dati" and "dati/" with the name "p1" both give
// "dati/p1.vst". The empty test must come first, since back() on an empty string is undefined.
// scriviGriglia and scriviVista share this path, so they need different names or folders to keep
// both files.
std::string percorsoVista(std::string cartella, const std::string& nome)
{
    if (cartella.empty() || cartella.back() != '/')
        cartella += '/';
    return cartella + nome + ".vst";
}
}

std::string FDC::fileVista(const std::string& cartella, const std::string& nome)
{
    return percorsoVista(cartella, nome);
}

// Sets one of two presets: 10 selects the coarse grid, and every other value of u selects the fine
// one. Both turn grid and snap on and return to the XY plane at depth 0.
void FDC::vistaPredefinita(int u)
{
    if (u == 10) {
        passoGriglia = 10;
        passoSnap = 1;
        // The order is left, top, right, bottom, the same as in finestraMondo. With step 10 these
        // limits give 13 nodes along each axis.
        limitiGriglia[0] = -60, limitiGriglia[1] = 60, limitiGriglia[2] = 60, limitiGriglia[3] = -60;
    } else {
        passoGriglia = 1;
        passoSnap = 0.1;
        limitiGriglia[0] = -5, limitiGriglia[1] = 20, limitiGriglia[2] = 20, limitiGriglia[3] = -5;
    }
    snapAttivo = 1;
    grigliaAttiva = 1;
    pianoPredefinito = 0;
    piano = 0;
    terzaCoordinata = 0;
}

// Draws the nodes in four sweeps that start from the origin: upper right, upper left, lower right,
// lower left. The limits are expected to enclose 0; with a left limit of 5, the columns from 0
// would still be drawn.
void FDC::disegnaGriglia(TColor colore)
{
    // A step of 0 or less would never leave the first sweep.
    if (!grigliaAttiva || !passoValido(passoGriglia))
        return;
    const double g = passoGriglia;
    const double xMin = limitiGriglia[0], yMax = limitiGriglia[1];
    const double xMax = limitiGriglia[2], yMin = limitiGriglia[3];
    // Nodes are k·g, so the sweeps gather no rounding.
    auto colonna = [&](double x) {
        for (int j = 0; j * g <= yMax; ++j)
            puntoColore(x, j * g, colore);
    };
    // Starts at 1 because colonna has already drawn the node at y = 0.
    auto colonnaSotto = [&](double x) {
        for (int j = 1; -j * g >= yMin; ++j)
            puntoColore(x, -j * g, colore);
    };
    for (int i = 0; i * g <= xMax; ++i)
        colonna(i * g);
    for (int i = 0; -i * g >= xMin; ++i)
        colonna(-i * g);
    for (int i = 0; i * g <= xMax; ++i)
        colonnaSotto(i * g);
    for (int i = 0; -i * g >= xMin; ++i)
        colonnaSotto(-i * g);
}

// The tip is at (x, y) and the two strokes run back from it at 150 degrees either side of the
// direction. With angle 0 and length 1 they end at about (x - 0.87, y + 0.5) and (x - 0.87, y -
// 0.5). The length is in world units, while the text offset of 2 is in pixels.
void FDC::freccia(double x, double y, double angolo, double lunghezza, const std::string& testo)
{
    setAllineamentoTesto(TA_BOTTOM | TA_LEFT);
    const double pi = std::numbers::pi;
    linea(x, y, x + lunghezza * std::cos(angolo + 5 * pi / 6), y + lunghezza * std::sin(angolo + 5 * pi / 6));
    linea(x, y, x + lunghezza * std::cos(angolo + 7 * pi / 6), y + lunghezza * std::sin(angolo + 7 * pi / 6));
    tela->setColoreTesto(coloreTesto);
    const PixelPunto p = pianoSchermo(x, y);
    tela->scriviTesto(p.x + 2, p.y, testo);
}

// tipo chooses what appears: 0 axes and grid, 2 grid alone, 3 axes without ticks, other values
// axes with ticks but no grid. The pen mode is put back at the end; the pen and text colours stay
// at coloreAssi.
void FDC::disegnaAssi(const std::string& nomeX, const std::string& nomeY, int tipo)
{
    applicaFont();
    setColoreTesto(coloreAssi);
    setColorePenna(coloreAssi);
    setStileLinea(psDot, 1);
    tela->setSfondoTrasparente(true);
    const ModoPenna modo = tela->modoPenna();
    tela->setModoPenna(ModoPenna::copia);

    const double w = finestraMondo[2] - finestraMondo[0];
    // A negative step asks for an automatic one: a tenth of the window width, rounded with the
    // given size as unit. The result replaces passoGriglia, so once it is positive later calls
    // keep it even if the window changes.
    if (passoGriglia < 0) {
        const double g = std::fabs(passoGriglia);
        passoGriglia = arrotonda(std::fabs(0.1 * w), g);
        // In a narrow window the tenth can round to 0, for example 0.2 with unit 1. The unit
        // itself is then used, so that ticks and grid have a step that advances.
        if (passoGriglia == 0)
            passoGriglia = g;
    }
    assi(nomeX, nomeY, tipo);
    if (tipo == 0 || tipo == 2)
        disegnaGriglia(coloreAssi);

    setAllineamentoTesto(TA_BOTTOM | TA_LEFT);
    setStileLinea(psSolid, 1);
    tela->setModoPenna(modo);
}

// Draws each axis only if it crosses the inner part of the window, with its arrow, name and ticks.
// Axis lines are in world units; ticks and numbers are placed in pixels from the projected point,
// so their size follows the font and not the zoom.
void FDC::assi(const std::string& nomeX, const std::string& nomeY, int tipo)
{
    if (tipo == 2)
        return;
    const int fs = dimensioneFont;
    const double s = scalaPixel;
    const double w = finestraMondo[2] - finestraMondo[0];
    const double h = finestraMondo[1] - finestraMondo[3];
    // The margins leave room for arrows, names and numbers. A window from -5 to 20 is 25 wide, so
    // the horizontal axis runs from -3.5 to 17.75.
    const double xl = finestraMondo[0] + 0.06 * w, xr = finestraMondo[2] - 0.09 * w;
    const double yt = finestraMondo[1] - 0.06 * h, yb = finestraMondo[3] + 0.03 * h;
    const double passo = passoGriglia;
    const bool piccolo = std::fabs(passo) < 1;
    // Turns the font size from pixels into world units: 12 pixels at scale 40 give 0.3. Without a
    // positive scale it falls back to a fifth of the size, as an integer division.
    const double lunghezzaFreccia = s <= 0 ? fs / 5 : fs / s;
    // Ticks need a step that advances.
    const bool tacche = tipo != 3 && passoValido(passo);

    if (xl < 0 && 0 < xr) {
        linea(0, yb, 0, yt);
        setStileLinea(psSolid, 1);
        freccia(0, yt, std::numbers::pi / 2, lunghezzaFreccia, nomeY);
        setAllineamentoTesto(TA_BASELINE | TA_LEFT);
        // Stops a step short of the end to keep the arrow and name clear: with yt = 18.5 and step
        // 1 the last tick is 17. The test inside skips values below a window that starts above 0.
        for (int k = 1; tacche && k * passo < yt - passo; ++k) {
            const double y = k * passo;
            if (!(yb < y && y < yt))
                continue;
            spostaA(0, y);
            const PixelPunto p = pianoSchermo(0, y);
            if (piccolo) {
                tela->lineaA(p.x - fs, p.y);
                tela->scriviTesto(p.x - 5 * fs, static_cast<int>(p.y + 0.5 * fs), formatta("%.2f", y));
            } else {
                tela->lineaA(p.x - fs / 3, p.y);
                tela->scriviTesto(p.x - fs / 3 - fs / 2, p.y, formatta("%.0f", y));
            }
        }
        for (int k = 1; tacche && -k * passo > yb + passo; ++k) {
            const double y = -k * passo;
            if (!(yb < y && y < yt))
                continue;
            spostaA(0, y);
            const PixelPunto p = pianoSchermo(0, y);
            tela->lineaA(p.x - fs / 3, p.y);
            tela->scriviTesto(p.x - fs / 3 - fs, p.y, formatta(piccolo ? "%.2f" : "%.0f", y));
        }
    }
    if (yb < 0 && 0 < yt) {
        // Set again because the vertical axis, if drawn, has left the pen solid for its arrow and
        // ticks.
        setStileLinea(psDot, 1);
        linea(xl, 0, xr, 0);
        setStileLinea(psSolid, 1);
        freccia(xr, 0, 0, lunghezzaFreccia, nomeX);
        setAllineamentoTesto(TA_BOTTOM | TA_CENTER);
        // Shared by the positive and negative sweeps. Pixel y grows downward, so adding to p.y
        // puts tick and number under the axis.
        auto tacca = [&](double x) {
            if (!(xl < x && x < xr))
                return;
            spostaA(x, 0);
            const PixelPunto p = pianoSchermo(x, 0);
            tela->lineaA(p.x, p.y + fs / 3);
            tela->scriviTesto(p.x, static_cast<int>(p.y + fs / 3 + 1.5 * fs),
                              formatta(piccolo ? "%.1f" : "%.0f", x));
        };
        for (int k = 1; tacche && k * passo < xr - passo; ++k)
            tacca(k * passo);
        for (int k = 1; tacche && -k * passo > xl + passo; ++k)
            tacca(-k * passo);
    }
}

// Rounds only the two coordinates of the working plane; the one across it passes through
// untouched, so snapping never moves a point off its plane.
void FDC::agganciaSnap(double& x, double& y, double& z) const
{
    if (piano == 0) {
        x = arrotonda(x, passoSnap);
        y = arrotonda(y, passoSnap);
    } else if (piano == 1) {
        x = arrotonda(x, passoSnap);
        z = arrotonda(z, passoSnap);
    } else {
        y = arrotonda(y, passoSnap);
        z = arrotonda(z, passoSnap);
    }
}

// The order and width of these fields are the file format: leggiGriglia reads them back in the
// same sequence, so a change here needs the same change there.
void FDC::scriviGriglia(const std::string& cartella, const std::string& nome) const
{
    scriviFileSicuro(percorsoVista(cartella, nome), [this](FileBin& f) {
        f.scriviDouble(passoGriglia);
        f.scriviDouble(passoSnap);
        f.scriviUint8(grigliaAttiva);
        f.scriviUint8(snapAttivo);
        f.scriviInt32(piano);
        for (double l : limitiGriglia)
            f.scriviDouble(l);
        f.scriviDouble(terzaCoordinata);
        f.scriviInt32(marcaFine);
        return true;
    });
}

// Returns 1 only for a complete file with usable steps. The values go straight into the members
// before the marker is checked, so a 0 may leave them already replaced; only a file that can't be
// opened leaves the grid as it was.
int FDC::leggiGriglia(const std::string& cartella, const std::string& nome)
{
    FileBin f;
    if (!f.apri(percorsoVista(cartella, nome), "rb"))
        return 0;
    f.leggiDouble(passoGriglia);
    f.leggiDouble(passoSnap);
    f.leggiUint8(grigliaAttiva);
    f.leggiUint8(snapAttivo);
    int32_t p = piano;
    f.leggiInt32(p);
    piano = p;
    for (double& l : limitiGriglia)
        f.leggiDouble(l);
    f.leggiDouble(terzaCoordinata);
    int32_t marca = 0;
    if (!f.leggiInt32(marca) || marca != marcaFine)
        return 0;
    // Steps that cannot advance make the file as unusable as a bad marker.
    if (!passoValido(passoGriglia) || !passoValido(passoSnap))
        return 0;
    return 1;
}

void FDC::scriviVista(const std::string& cartella, const std::string& nome) const
{
    scriviFileSicuro(percorsoVista(cartella, nome), [this](FileBin& f) {
        f.scriviDouble(angoloElevazione);
        f.scriviDouble(angoloAzimut);
        // The window goes out as left, right, top, bottom, which is not the order of the array.
        f.scriviDouble(finestraMondo[0]);
        f.scriviDouble(finestraMondo[2]);
        f.scriviDouble(finestraMondo[1]);
        f.scriviDouble(finestraMondo[3]);
        for (double v : bersaglio)
            f.scriviDouble(v);
        for (double v : occhio)
            f.scriviDouble(v);
        f.scriviDouble(scalaPixel);
        f.scriviInt32(origineSchermoX);
        f.scriviInt32(origineSchermoY);
        f.scriviInt32(origineSchermoY);
        f.scriviInt32(0);
        // 56 zero bytes that keep the end marker at its offset; their number is part of the
        // layout.
        f.scriviZeri(4 * 8 + 6 * 4);
        f.scriviInt32(marcaFine);
        return true;
    });
}
