#pragma once
// A printer page that keeps, of every text painted on it, the rectangle its letters cover
// (Qt's font at the height asked, set on the point by the alignment and turned by the
// escapement as the printer draws it) and the colour of the pen it is painted with.
// Logical units, y upward as the page's; for the tests of forms (it needs Qt's fonts).
#include "drawing/carta_stampa.h"
#include "drawing/disposizione_testi.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

struct CartaTesti : CartaStampa {
    struct Testo {
        std::string testo;
        RettangoloTesto lettere;
        TColor colore;
    };
    std::vector<Testo> testi;
    TColor penna = 0;
    std::vector<TColor> penne;

    void selezionaPenna(int, int, TColor colore) override
    {
        penne.push_back(penna);
        penna = colore;
    }
    void ripristinaPenna() override
    {
        if (!penne.empty()) {
            penna = penne.back();
            penne.pop_back();
        }
    }
    void spostaA(int, int) override {}
    void lineaA(int, int) override {}
    void pixel(int, int, TColor) override {}
    void ellisse(int, int, int, int) override {}
    void arco(int, int, int, int, int, int, int, int) override {}
    // The font whose cell is that high, as the printer takes it.
    static QFont fontDiCella(const std::string& nome, int cella)
    {
        QFont f(QString::fromStdString(nome));
        f.setPixelSize(std::max(1, cella));
        const int misurata = QFontMetrics(f).height();
        if (misurata > 0)
            f.setPixelSize(std::max(1, int(std::lround(double(cella) * cella / misurata))));
        return f;
    }
    void metricheTesto(const std::string& font, int altezza, int& cella, int& media) override
    {
        QFontMetrics m(fontDiCella(font, altezza));
        cella = m.height();
        media = m.averageCharWidth();
    }
    void testo(int x, int y, const std::string& t, const std::string& font, int altezza, int escapement,
               int allineamento, TColor) override
    {
        const QFontMetricsF m(fontDiCella(font, altezza));
        const QString s = QString::fromStdString(t);
        const double w = m.horizontalAdvance(s);
        const double dx = (allineamento & 6) == 6 ? -w / 2 : (allineamento & 2) ? -w : 0;
        const double dy = (allineamento & 24) == 24 ? 0 : (allineamento & 8) ? -m.descent() : m.ascent();
        const QRectF lettere = m.tightBoundingRect(s).translated(dx, dy);
        // On a device whose y grows downward, as the printer's.
        QTransform tr;
        tr.translate(x, -y);
        tr.rotate(escapement / 10.0);
        const QPointF c = tr.map(lettere.center());
        const double a = escapement / 10.0 * std::numbers::pi / 180;
        testi.push_back({t, {c.x(), c.y(), std::cos(a), std::sin(a), lettere.width() / 2, lettere.height() / 2}, penna});
    }
};

// The contrast of a colour (0x00BBGGRR) with white paper, WCAG 2: (1 + 0.05) / (L + 0.05)
// with L the relative luminance of the sRGB colour.
inline double contrastoSuBianco(TColor c)
{
    auto lineare = [](double v) {
        v /= 255;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const double l = 0.2126 * lineare(c & 0xFF) + 0.7152 * lineare((c >> 8) & 0xFF) + 0.0722 * lineare((c >> 16) & 0xFF);
    return 1.05 / (l + 0.05);
}
