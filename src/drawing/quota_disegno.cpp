// The section editor's dimensions on the canvas and on a print page.
#include "drawing/carta_stampa.h"
#include "drawing/colore_figura.h"
#include "drawing/fdc.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota.h"
#include "foundation/globali.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

// The colour goes into the list first, because both the stroked and the font rendering read it
// from there. Without options the font rendering is used.
void Quota::disegna(const OpzioniCad* opzioni, uint8_t anteprima)
{
    auto* lista = static_cast<GestQuote*>(listaProprietaria);
    FDC* fdc = dispositivo();
    if (!fdc || !layer)
        return;
    lista->coloreCorrente = coloreFiguraSchermo(layer->colore, anteprima, opzioni);
    if (!opzioni || opzioni->fontWindows != 0) {
        disegnaFontTela(opzioni);
        return;
    }
    tracciaTratti(*this, stile(), lunghezza(), segmentoTela());
}

// Everything is captured by value, so the returned function keeps the colour and pen style of this
// moment. The device and layer must exist, which disegna checks beforehand.
Segmento Quota::segmentoTela() const
{
    FDC* fdc = dispositivo();
    const TColor colore = static_cast<const GestQuote*>(listaProprietaria)->coloreCorrente;
    const int stileLayer = layer->stile;
    return [fdc, colore, stileLayer](double xa, double ya, double xb, double yb) {
        fdc->lineaConEstremo(xa, ya, xb, yb, colore, stileLayer);
    };
}

void Quota::disegnaFontTela(const OpzioniCad* opzioni)
{
    FDC* fdc = dispositivo();
    if (puntiCoincidenti())
        return;
    auto* lista = static_cast<GestQuote*>(listaProprietaria);
    Tela* tela = fdc->getTela();
    // The text height is measured in pixels along both axes and averaged, then enlarged by 1.7: a
    // height that spans 20 pixels each way asks for a font of 34.
    const PixelPunto o = fdc->mondoSchermo(0, 0), p = fdc->mondoSchermo(altezzaTesto, altezzaTesto);
    const double fi = std::atan2(double(y2) - y1, double(x2) - x1);
    FontTela font;
    font.nome = opzioni ? opzioni->fontCad : "Arial";
    font.stile = 0;
    font.setCaratteri = 0;
    // Tenths of a degree: a segment pointing straight up, fi = pi/2, gives 900.
    font.altezzaPixel = static_cast<int>(1.7 * ((std::abs(p.x - o.x) + std::abs(p.y - o.y)) / 2));
    // World y grows upward as the escapement turns: the angle is kept as it is.
    font.escapement = static_cast<int>(fi * 1800 / std::numbers::pi);
    // The canvas is shared with other drawing, so its font is put back at the end.
    const FontTela precedente = tela->font();
    tela->setFont(font);
    int cella = 0, media = 0;
    tela->metricheTesto(cella, media);
    double u0, v0, u1, v1;
    fdc->schermoMondo(0, 0, u0, v0);
    // Turns the cell height from pixels into world units, the units of the dimension's points. The
    // average width follows in proportion: media 8, cella 20 and H 2 give e = 0.8. A cell of 0
    // gives 0 instead of a division by zero.
    fdc->schermoMondo(cella, 0, u1, v1);
    const double H = std::fabs(u1 - u0), e = cella != 0 ? media * H / cella : 0;
    PostoTesto posto = posaTestoFont(*this, stile(), lunghezza(), H, e, segmentoTela());
    tela->setSfondoTrasparente(true);
    tela->setColoreTesto(lista->coloreCorrente);
    tela->setAllineamento(posto.allineamento);
    const PixelPunto a = fdc->mondoSchermo(posto.x, posto.y);
    tela->scriviTesto(a.x, a.y, testoFont(testo));
    tela->setFont(precedente);
}

void Quota::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    // Outside a print page the scale is 0 and everything would fall on the origin.
    if (!layer || !opzioni || scalaStampa == 0)
        return;
    const TColor colore = coloreFiguraCarta(layer->colore, opzioni);
    // The pen stays selected for whichever rendering follows and is restored once after both, so
    // an early return in between would leave it selected. Coincident points skip the font
    // rendering but still reach the restore.
    carta->selezionaPenna(layer->stile, layer->larghezza, colore);
    if (opzioni->fontWindows == 0)
        tracciaTratti(*this, stile(), lunghezza(), segmentoSuCarta(carta, colore));
    else if (!puntiCoincidenti())
        disegnaFontSuCarta(*this, stile(), lunghezza(), carta, colore, opzioni);
    carta->ripristinaPenna();
}
