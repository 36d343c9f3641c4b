// Dimensions and texts drawn with the stroke font, on the window's device or on paper.
#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"

#include <cmath>

// May change the figure itself, so call it before reading x2 for a direction; coinciding points
// would otherwise give no length to draw along.
double QuotaOGL::lunghezzaDisegno()
{
    if (x2 - x1 == 0 && y2 - y1 == 0)
        x2 += 0.01f;
    double dx = double(x2) - x1, dy = double(y2) - y1;
    return std::sqrt(dx * dx + dy * dy);
}

Segmento QuotaOGL::tracciatore(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (carta)
        return segmentoSuCarta(carta, layer ? coloreCarta(opzioni) : 0);
    FDCOGL* d = dispositivo();
    // The device pointer is captured by value, and with no device the segments are dropped.
    return [d](double xa, double ya, double xb, double yb) {
        if (d)
            d->linea(xa, ya, 0, xb, yb, 0);
    };
}

void QuotaOGL::disegna(uint8_t anteprima, const OpzioniCad* opzioni)
{
    auto* lista = static_cast<GestQuoteOGL*>(listaProprietaria);
    FDCOGL* d = dispositivo();
    if (!d || !layer)
        return;
    // Must be set before disegnaFontGL, which reads its line and text colour from the list.
    lista->coloreCorrente = coloreSchermo(anteprima, opzioni);
    d->setStileLinea(layer->tipoLinea, 1);
    // Without options the real font is used; strokes need options with fontWindows at 0.
    if (!opzioni || opzioni->fontWindows != 0) {
        disegnaFontGL(opzioni);
        return;
    }
    d->setColore(lista->coloreCorrente);
    disegnaTratti(nullptr, opzioni);
}

void QuotaOGL::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (!layer)
        return;
    // The pen selected here is restored at the end, so a return added in between would leave it
    // selected on the paper.
    carta->selezionaPenna(layer->tipoLinea, layer->larghezza, coloreCarta(opzioni));
    if (!opzioni || opzioni->fontWindows != 0)
        disegnaFontDC(carta, opzioni);
    else
        disegnaTratti(carta, opzioni);
    carta->ripristinaPenna();
}

void QuotaOGL::disegnaTratti(CartaStampa* carta, const OpzioniCad* opzioni)
{
    const double lunghezza = lunghezzaDisegno();
    tracciaTratti(*this, stileEstremi(opzioni), lunghezza, tracciatore(carta, opzioni));
}
