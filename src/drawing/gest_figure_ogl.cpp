/*
 * Builds the lists of lines, circles and arcs of the construction drawing and passes each list, in
 * order, to the screen, the DXF file or the printer. New figures take the list's current layer,
 * which stays set until changed, so it must be chosen before or while inserting. The line list
 * also keeps a pen position, moved to the end of each inserted line, so that relative lines chain.
 * Arcs are given by two end points and a radius and turned into centre and angles.
 */
#include "drawing/gest_figure_ogl.h"

#include "drawing/layer_per_nome.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

GestFigureOGL::GestFigureOGL(void* proprietario, GestLayersOGL* layers, const OpzioniCad* opzioni)
    : GestElemBase(proprietario, layers ? layers->fdcOgl : nullptr), opzioni(opzioni), layers(layers)
{
}

void GestFigureOGL::setLayerCorrente(const std::string& nome)
{
    // An unknown name leaves the current layer null; figures made after that are kept but not
    // drawn.
    layerCorrente = layerPerNome<LayerOGL>(layers, nome);
    if (!layerCorrente)
        erroreId(10324, nome);
}

void GestFigureOGL::scegliLayer(const std::string& nome)
{
    // No name means keep the current layer; a given one stays current for later figures too.
    if (!nome.empty())
        setLayerCorrente(nome);
}

void GestFigureOGL::disegnaTutti(uint8_t anteprima)
{
    for (ElemBase* e = primo(); e; e = e->prossimo) {
        // One faulty figure must not hide the rest of the drawing.
        try {
            static_cast<FiguraOGL*>(e)->disegna(anteprima, opzioni);
        } catch (const std::exception& errore) {
            erroreTesto(errore.what());
        }
    }
}

void GestFigureOGL::scriviDxfTutti(FDCDxf_dxflib* dxf, float dx, float dy)
{
    // Nothing is caught here, so an exception ends the export.
    for (ElemBase* e = primo(); e; e = e->prossimo)
        static_cast<FiguraOGL*>(e)->scriviDxf(dxf, dx, dy);
}

void GestFigureOGL::disegnaSuDCTutti(CartaStampa* carta)
{
    for (ElemBase* e = primo(); e; e = e->prossimo)
        static_cast<FiguraOGL*>(e)->disegnaSuDC(carta, opzioni);
}

LineaOGL* GestLineeOGL::inserisciLinea(float x1, float y1, float x2, float y2, const std::string& layer)
{
    spostaPenna(x2, y2);
    scegliLayer(layer);
    auto* linea = new LineaOGL(this, layerCorrente, x1, y1, x2, y2);
    aggiungi(linea);
    return linea;
}

void GestLineeOGL::spostaPenna(float x, float y)
{
    pennaX = x;
    pennaY = y;
}

LineaOGL* GestLineeOGL::lineaRelativa(float dx, float dy)
{
    // Starts where the pen was left: from (2, 3), an offset of (1, -1) ends at (3, 2).
    double x2 = pennaX + dx;
    double y2 = pennaY + dy;
    auto* linea = new LineaOGL(this, layerCorrente, float(pennaX), float(pennaY), float(x2), float(y2));
    aggiungi(linea);
    pennaX = x2;
    pennaY = y2;
    return linea;
}

int GestLineeOGL::tratteggia(int pendenzaNegativa, const double* x, const double* y, int n)
{
    constexpr int capacita = 1000;
    std::vector<double> xa(capacita), ya(capacita), xb(capacita), yb(capacita);
    int segmenti = 0;
    tratteggiaPoligono(pendenzaNegativa, x, y, n, xa.data(), ya.data(), xb.data(), yb.data(),
                       &segmenti, capacita);
    // Each stroke goes through inserisciLinea, so hatching takes the current layer and moves the
    // pen.
    for (int i = 0; i < segmenti; ++i)
        inserisciLinea(float(xa[i]), float(ya[i]), float(xb[i]), float(yb[i]));
    return 1;
}

void allargaEstensione(double x, double y, double& xMin, double& yMin, double& xMax, double& yMax)
{
    xMin = std::min(xMin, x);
    yMin = std::min(yMin, y);
    xMax = std::max(xMax, x);
    yMax = std::max(yMax, y);
}

void GestLineeOGL::estensione(double& xMin, double& yMin, double& xMax, double& yMax, int& punti) const
{
    // Only widens the bounds it is given and adds to punti, so the caller must initialise them
    // all.
    for (ElemBase* e = primo(); e; e = e->prossimo) {
        auto* l = static_cast<LineaOGL*>(e);
        allargaEstensione(l->x1, l->y1, xMin, yMin, xMax, yMax);
        allargaEstensione(l->x2, l->y2, xMin, yMin, xMax, yMax);
        punti += 2;
    }
}

CerchioOGL* GestCerchiOGL::inserisciCerchio(float cx, float cy, float raggio, const std::string& layer)
{
    scegliLayer(layer);
    auto* cerchio = new CerchioOGL(this, layerCorrente, cx, cy, raggio);
    aggiungi(cerchio);
    return cerchio;
}

void GestCerchiOGL::estensione(double& xMin, double& yMin, double& xMax, double& yMax, int& punti) const
{
    for (ElemBase* e = primo(); e; e = e->prossimo) {
        auto* c = static_cast<CerchioOGL*>(e);
        allargaEstensione(c->cx, c->cy, xMin, yMin, xMax, yMax);
        ++punti;
    }
}

ArcoOGL* GestArchiOGL::inserisci_(float x1, float y1, float x2, float y2, float raggio)
{
    if (raggio == 0) {
        segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ 1");
        return nullptr;
    }
    double d = distanza2D(x1, y1, x2, y2);
    // Rounding can push the chord of a half circle just over the diameter, where asin would give
    // NaN; the clamp holds the ratio at 1.
    double s = std::clamp(d / (2.0 * raggio), -1.0, 1.0);
    double alfa = std::asin(s);
    // Coinciding points give no arc and no error; the unbent end of an open bar relies on this.
    if (x2 - x1 == 0 && y2 - y1 == 0)
        return nullptr;
    // Puts the centre to the right of the line from the first point to the second: (0, 0) to (1,
    // 1) with radius 1 gives centre (1, 0).
    double t = std::atan2(double(y2) - y1, double(x2) - x1) - (std::numbers::pi / 2 - alfa);
    double cx = x1 + raggio * std::cos(t);
    double cy = y1 + raggio * std::sin(t);
    if (x2 - cx == 0 && y2 - cy == 0) {
        segnalaErrore(0, "Atan2 GestArchiOGL::inserisci_ 2");
        return nullptr;
    }
    // The path from first to second point is clockwise but ArcoOGL runs counterclockwise, so the
    // ends are swapped: the same example starts at 90 and ends at 180 degrees.
    double fine = std::atan2(y1 - cy, x1 - cx) * 180.0 / std::numbers::pi;
    double inizio = std::atan2(y2 - cy, x2 - cx) * 180.0 / std::numbers::pi;
    auto* arco = new ArcoOGL(this, layerCorrente, float(cx), float(cy), float(inizio), float(fine), raggio);
    aggiungi(arco);
    return arco;
}
