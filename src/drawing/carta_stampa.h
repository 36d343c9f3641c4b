#pragma once
// The printer page as the figures paint on it: a pen made from a layer, lines, ellipses
// and arcs in device units with y growing downward, and texts. The printing forms give
// a painter over the printer; tests record the calls.
#include "drawing/tela.h"

#include <string>

class CartaStampa {
public:
    virtual ~CartaStampa() = default;
    // Selects a new pen (style 0-3 as the line types) and remembers the previous one.
    virtual void selezionaPenna(int stile, int larghezza, TColor colore) = 0;
    // Selects back the previous pen.
    virtual void ripristinaPenna() = 0;
    virtual void spostaA(int x, int y) = 0;
    virtual void lineaA(int x, int y) = 0;
    virtual void pixel(int x, int y, TColor colore) = 0;
    virtual void ellisse(int x1, int y1, int x2, int y2) = 0;
    // Counterclockwise arc of the ellipse in the box, from the ray through (xa, ya) to
    // the ray through (xb, yb).
    virtual void arco(int x1, int y1, int x2, int y2, int xa, int ya, int xb, int yb) = 0;
    // A text at (x, y) with the font, height in device units (the font's cell, ascent and
    // descent, as the Windows font takes a positive height), escapement in tenths of a
    // degree and the GDI alignment flags.
    virtual void testo(int x, int y, const std::string& testo, const std::string& font,
                       int altezza, int escapement, int allineamento, TColor colore) = 0;
    // The cell height and the average character width of the font at that height (the
    // cell asked for), in device units.
    virtual void metricheTesto(const std::string& /*font*/, int altezza, int& altezzaCella,
                               int& larghezzaMedia)
    {
        altezzaCella = altezza;
        larghezzaMedia = altezza / 2;
    }
};
