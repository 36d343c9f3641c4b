// The socket drawn over the footing sketch of the main window: its section above the
// footing's section view and its plan about the column centre.
#include "data/schizzo_plinto.h"
#include "drawing/fdc.h"
#include "data/bicchiere_elem_quze.h"

#include <algorithm>

namespace {
// The spacing unit of the dimension lines, at least a twentieth of the socket: lines
// stacked 1.5 u apart leave a label's height between them, and a fifth more.
double unitaQuote(FDC& fdc, double aei, double bei)
{
    const double scala = fdc.getScala();
    const double u = scala != 0 ? 0.8 * fdc.altezzaEtichetta() : fdc.getDimensioneFont() / 10.0;
    return std::max({u, aei * 0.05, bei * 0.05});
}

// The lines the plan's dimensions are stacked from, below, left and right: the socket's
// own outer sides, or, where the stack with its labels would reach the footing's outline
// or dimensions, the footing's outside lines, beyond its own dimensions.
struct BasiQuote {
    double sotto, sinistra, destra;
};
BasiQuote basiQuote(double aei, double bei, double u, const IngombroPianta* p)
{
    BasiQuote b{-bei / 2, -aei / 2, aei / 2};
    if (!p)
        return b;
    // A label is 1.25 u high (u is 0.8 of it) and stands on its line's outer side for the
    // vertical ones; half a unit of clearance.
    const double etichetta = 1.25 * u, gioco = 0.5 * u;
    if (b.sotto - 7 * u - gioco < p->internoSotto)
        b.sotto = p->esternoSotto;
    if (b.sinistra - 6 * u - etichetta - gioco < p->internoSinistra)
        b.sinistra = p->esternoSinistra;
    if (b.destra + 6 * u + gioco > p->internoDestra)
        b.destra = p->esternoDestra;
    return b;
}
}  // namespace

void BicchiereElemQuze::disegnaSchizzo(FDC& fdc, double y0, const IngombroPianta* pianta) const
{
    const int modo = disegnoAbilitato && *disegnoAbilitato != 0 ? 1 : 0;
    const double u = unitaQuote(fdc, Aei, Bei);
    disegnaSezione(fdc, y0, u, modo);
    disegnaPianta(fdc, u, modo, pianta);
}

BicchiereElemQuze::EstensioneQuote BicchiereElemQuze::estensioneQuote(FDC& fdc, const IngombroPianta* pianta) const
{
    const double u = unitaQuote(fdc, Aei, Bei);
    const BasiQuote b = basiQuote(Aei, Bei, u, pianta);
    // The farthest rows, a label and a margin beyond.
    return {b.sotto - 7 * u - u, b.sinistra - 6 * u - 1.25 * u - u, b.destra + 6 * u + u};
}

void BicchiereElemQuze::disegnaSezione(FDC& fdc, double y0, double u, int modo) const
{
    const double yTesta = y0 + He, yFondo = y0 + He - Hi;
    for (double s : {-1.0, 1.0}) {
        fdc.linea(s * Aei / 2, y0, s * Aes / 2, yTesta);
        fdc.linea(s * Aes / 2, yTesta, s * Ais / 2, yTesta);
        fdc.linea(s * Ais / 2, yTesta, s * Aii / 2, yFondo);
    }
    fdc.linea(-Aii / 2, yFondo, Aii / 2, yFondo);
    fdc.disegnaQuota(-Aei / 2, yFondo - 3.5 * u, Aei / 2, yFondo - 3.5 * u, "Aei", 1, modo);
    fdc.disegnaQuota(-Aei / 2 - 2 * u, y0, -Aei / 2 - 2 * u, yTesta, "He", 1, modo);
    fdc.disegnaQuota(-Aii / 2, yFondo - 2 * u, Aii / 2, yFondo - 2 * u, "Aii", 1, modo);
    fdc.disegnaQuota(Aii / 2 - u, yFondo, Aii / 2 - u, yTesta, "Hi", 1, modo);
}

void BicchiereElemQuze::disegnaPianta(FDC& fdc, double u, int modo, const IngombroPianta* pianta) const
{
    const auto rettangolo = [&fdc](double a, double b) {
        fdc.spostaA(-a / 2, -b / 2);
        fdc.lineaA(a / 2, -b / 2);
        fdc.lineaA(a / 2, b / 2);
        fdc.lineaA(-a / 2, b / 2);
        fdc.lineaA(-a / 2, -b / 2);
    };
    // Each base rectangle joined corner to corner to its top rectangle.
    const auto spigoli = [&fdc](double a1, double b1, double a2, double b2) {
        for (double sx : {-1.0, 1.0})
            for (double sy : {-1.0, 1.0})
                fdc.linea(sx * a1 / 2, sy * b1 / 2, sx * a2 / 2, sy * b2 / 2);
    };
    rettangolo(Aei, Bei);
    rettangolo(Aes, Bes);
    rettangolo(Aii, Bii);
    rettangolo(Ais, Bis);
    spigoli(Aei, Bei, Aes, Bes);
    spigoli(Aii, Bii, Ais, Bis);

    const BasiQuote b = basiQuote(Aei, Bei, u, pianta);
    const double sotto = b.sotto, sinistra = b.sinistra, destra = b.destra;
    const auto orizzontale = [&](double a, double dy, const char* nome) {
        fdc.disegnaQuota(-a / 2, sotto - dy * u, a / 2, sotto - dy * u, nome, 1, modo);
    };
    const auto verticale = [&](double b, double x, const char* nome) {
        fdc.disegnaQuota(x, -b / 2, x, b / 2, nome, 1, modo);
    };
    // With measures written, a top side equal to its base side is not repeated.
    const bool tutte = modo == 0;
    orizzontale(Aei, 7, "Aei");
    verticale(Bei, sinistra - 6 * u, "Bei");
    orizzontale(Aii, 2, "Aii");
    verticale(Bii, sinistra - 2 * u, "Bii");
    if (tutte || Aes != Aei)
        orizzontale(Aes, 5.5, "Aes");
    if (tutte || Bes != Bei)
        verticale(Bes, destra + 6 * u, "Bes");
    if (tutte || Ais != Aii)
        orizzontale(Ais, 3.5, "Ais");
    if (tutte || Bis != Bii)
        verticale(Bis, destra + 2 * u, "Bis");
}
