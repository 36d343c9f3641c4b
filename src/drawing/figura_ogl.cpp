/*
 * Sends the lines, circles and arcs of the construction drawing to three outputs: the OpenGL
 * window, a DXF file and a printed page. A figure without a layer is skipped in all three. On
 * screen preparaSchermo sets colour and line type before the shape, in DXF the offset is added to
 * the position, and on paper a pen is selected, used and restored. Paper coordinates pass through
 * suCarta, so the global print scale must be set beforehand.
 */
#include "drawing/figura_ogl.h"

#include "drawing/carta_stampa.h"
#include "drawing/colore_figura.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "foundation/globali.h"
#include "foundation/testi.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double gradiRadianti = std::numbers::pi / 180.0;
}

FiguraOGL::FiguraOGL(GestElemBase* lista, LayerOGL* layer) : ElemBase(lista), layer(layer)
{
    if (!layer)
        erroreId(10324, "");
}

int suCarta(double valore)
{
    // At scale 10, 1.29 becomes 12 and -0.07 becomes 0.
    return static_cast<int>(scalaStampa * valore);
}

FDCOGL* FiguraOGL::dispositivo() const
{
    return listaProprietaria ? listaProprietaria->fdcOgl : nullptr;
}

TColor FiguraOGL::coloreSchermo(uint8_t anteprima, const OpzioniCad* opzioni) const
{
    // A forced colour wins on screen, preview included; coloreCarta does not look at it.
    if (coloreForzato != -1)
        return static_cast<TColor>(coloreForzato);
    return coloreFiguraSchermo(layer->colore, anteprima, opzioni);
}

TColor FiguraOGL::coloreCarta(const OpzioniCad* opzioni) const
{
    return coloreFiguraCarta(layer->colore, opzioni);
}

bool FiguraOGL::preparaSchermo(uint8_t anteprima, const OpzioniCad* opzioni)
{
    FDCOGL* d = dispositivo();
    // Checked first because coloreSchermo reads the layer unless a colour is forced.
    if (!d || !layer)
        return false;
    d->setColore(coloreSchermo(anteprima, opzioni));
    d->setStileLinea(layer->tipoLinea, 1);
    return true;
}

void LineaOGL::disegna(uint8_t anteprima, const OpzioniCad* opzioni)
{
    if (preparaSchermo(anteprima, opzioni))
        dispositivo()->linea(x1, y1, 0, x2, y2, 0);
}

void LineaOGL::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
    // Widened before adding, so that the offset is summed in double rather than float.
    if (layer)
        dxf->scriviLinea(double(x1) + dx, double(y1) + dy, double(x2) + dx, double(y2) + dy, nomeLayer());
}

void LineaOGL::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (!layer)
        return;
    carta->selezionaPenna(layer->tipoLinea, layer->larghezza, coloreCarta(opzioni));
    carta->spostaA(suCarta(x1), suCarta(y1));
    carta->lineaA(suCarta(x2), suCarta(y2));
    carta->ripristinaPenna();
}

void CerchioOGL::disegna(uint8_t anteprima, const OpzioniCad* opzioni)
{
    if (preparaSchermo(anteprima, opzioni))
        dispositivo()->cerchio(cx, cy, 0, raggio);
}

void CerchioOGL::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
    if (layer)
        dxf->scriviCerchio(double(cx) + dx, double(cy) + dy, raggio, nomeLayer());
}

void CerchioOGL::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (!layer)
        return;
    carta->selezionaPenna(layer->tipoLinea, 0, coloreCarta(opzioni));
    // Centre and radius are cut separately to keep the box symmetric: at scale 10, centre 1.29 and
    // radius 0.55 give 7 to 17 around 12.
    carta->ellisse(suCarta(cx) - suCarta(raggio), suCarta(cy) - suCarta(raggio),
                   suCarta(cx) + suCarta(raggio), suCarta(cy) + suCarta(raggio));
    carta->ripristinaPenna();
}

void ArcoOGL::disegna(uint8_t anteprima, const OpzioniCad* opzioni)
{
    // The angles are stored in degrees: the screen call gets radians, the DXF call the degrees as
    // they are.
    if (preparaSchermo(anteprima, opzioni))
        dispositivo()->arco(cx, cy, inizio * gradiRadianti, fine * gradiRadianti, raggio);
}

void ArcoOGL::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
    if (layer)
        dxf->scriviArco(double(cx) + dx, double(cy) + dy, inizio, fine, raggio, nomeLayer());
}

void ArcoOGL::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (!layer)
        return;
    double a1 = inizio * gradiRadianti;
    double a2 = fine * gradiRadianti;
    carta->selezionaPenna(layer->tipoLinea, layer->larghezza, coloreCarta(opzioni));
    // The box frames the whole circle; the two points on it mark the start and end angles.
    carta->arco(suCarta(cx) - suCarta(raggio), suCarta(cy) - suCarta(raggio),
                suCarta(cx) + suCarta(raggio), suCarta(cy) + suCarta(raggio),
                suCarta(cx + raggio * std::cos(a1)), suCarta(cy + raggio * std::sin(a1)),
                suCarta(cx + raggio * std::cos(a2)), suCarta(cy + raggio * std::sin(a2)));
    carta->ripristinaPenna();
}
