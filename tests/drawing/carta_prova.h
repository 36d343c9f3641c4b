/*
 * Lets a test read the calls made on a printer page as text: each pen, move, line, pixel, ellipse
 * and arc call adds a line to one stream, in call order, so a whole sequence can be compared as a
 * string.
 */
#pragma once
#include "drawing/carta_stampa.h"

#include <sstream>

// A printer page that writes each call as a line.
struct CartaProva : CartaStampa {
    std::ostringstream log;
    void selezionaPenna(int s, int l, TColor c) override { log << "penna " << s << ' ' << l << ' ' << c << '\n'; }
    void ripristinaPenna() override { log << "ripristina\n"; }
    void spostaA(int x, int y) override { log << "sposta " << x << ' ' << y << '\n'; }
    void lineaA(int x, int y) override { log << "linea " << x << ' ' << y << '\n'; }
    void pixel(int x, int y, TColor c) override { log << "pixel " << x << ' ' << y << ' ' << c << '\n'; }
    void ellisse(int a, int b, int c, int d) override { log << "ellisse " << a << ' ' << b << ' ' << c << ' ' << d << '\n'; }
    void arco(int a, int b, int c, int d, int e, int f, int g, int h) override
    {
        log << "arco " << a << ' ' << b << ' ' << c << ' ' << d << ' ' << e << ' ' << f << ' ' << g << ' ' << h << '\n';
    }
    // Texts leave no line, so nothing about them can be read from the log.
    void testo(int, int, const std::string&, const std::string&, int, int, int, TColor) override {}
};
