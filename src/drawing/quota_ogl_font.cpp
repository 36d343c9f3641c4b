// Dimensions and texts with a real font: the Windows font on paper and the panel's text
// in the window. The lines follow the text's size as the font gives it.
#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"

#include <cmath>

void QuotaOGL::disegnaFontDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    const double lunghezza = lunghezzaDisegno();
    disegnaFontSuCarta(*this, stileEstremi(opzioni), lunghezza, carta, layer ? coloreCarta(opzioni) : 0, opzioni);
}

void QuotaOGL::disegnaFontGL(const OpzioniCad* opzioni)
{
    FDCOGL* d = dispositivo();
    if (!d)
        return;
    auto* lista = static_cast<GestQuoteOGL*>(listaProprietaria);
    d->setColore(lista->coloreCorrente);
    d->setColoreTesto(lista->coloreCorrente);
    // The lines and the text where the paper has them, in the font the paper prints with
    // and at its size, so that the window shows the sheet as it prints.
    const double lunghezza = lunghezzaDisegno();
    const std::string font = opzioni ? opzioni->fontCad : "Arial";
    const double cella = cellaTestoFont(altezzaTesto);
    double em = 0, media = 0;
    d->metricheTesto(font, cella, em, media);
    const PostoTesto p = posaTestoFont(*this, stileEstremi(opzioni), lunghezza, cella, media, tracciatore(nullptr, opzioni));
    d->scriviTesto(p.x, p.y, std::atan2(double(y2) - y1, double(x2) - x1), em, p.allineamento, testoFont(testo), font);
}
