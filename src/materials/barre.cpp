/*
 * Converts between bar numbers, metric sizes and diameters by searching one constant table, and
 * adds a few independent calculations on bars and rectangular sections. The exact lookups report
 * an error text and return 0 when nothing matches, while the nearest-diameter search stays silent.
 * Nothing is kept between calls.
 */
#include "materials/barre.h"

#include "foundation/testi.h"

#include <cmath>

namespace {
struct Barra { int numero; int metrica; double diametro; };
constexpr Barra tabella[] = {
    {3, 10, 9.525},    {4, 13, 12.7},     {5, 16, 15.875},   {6, 19, 19.05},
    {7, 22, 22.225},   {8, 25, 25.4},     {9, 29, 28.6512},  {10, 32, 32.258},
    {11, 36, 35.814},  {14, 43, 43.0022}, {18, 57, 57.3278},
};

const Barra* perDiametro(double diametro)
{
    // Neighbouring diameters are more than 3 mm apart, so at most one row can match: 28.65 finds
    // 28.6512, but 16 does not find 15.875.
    for (const Barra& b : tabella)
        if (std::fabs(diametro - b.diametro) < 0.01)
            return &b;
    return nullptr;
}
}

double diamDaNumeroBarra(int numero)
{
    for (const Barra& b : tabella)
        if (b.numero == numero)
            return b.diametro;
    erroreId(10346);
    return 0;
}

double diamDaMisuraMetrica(int misura)
{
    for (const Barra& b : tabella)
        if (b.metrica == misura)
            return b.diametro;
    erroreId(10347);
    return 0;
}

int numeroBarraDaDiam(double diametro)
{
    if (const Barra* b = perDiametro(diametro))
        return b->numero;
    erroreId(10348);
    return 0;
}

int misuraMetricaDaDiam(double diametro)
{
    if (const Barra* b = perDiametro(diametro))
        return b->metrica;
    erroreId(10349);
    return 0;
}

double diamBarraPiuVicino(double diametro)
{
    if (diametro == 0)
        return 0;
    // Starting from 100 is what makes a farther value return 0. A diameter of 20 is 0.95 from
    // 19.05 and 2.225 from 22.225, so 19.05 wins.
    double migliore = 0, distanza = 100;
    for (const Barra& b : tabella)
        if (std::fabs(diametro - b.diametro) < distanza) {
            migliore = b.diametro;
            distanza = std::fabs(diametro - b.diametro);
        }
    return migliore;
}

double calcPesoBarre(int numero, double diametro, double lunghezza)
{
    // Half the diameter, taken from mm to cm, is the radius. One 20 mm bar 100 cm long has 3.1416
    // cm² and 314.16 cm³, which at 7850 kg/m³ weighs 2.466 kg.
    double area = (0.05 * diametro) * (0.05 * diametro) * M_PI;
    return area * lunghezza * numero * 1e-6 * 7850;
}

void sommaBarreDistinta(int segni[righeDistinta], int diametri[righeDistinta],
                        double lunghezze[righeDistinta], int segno, int diametro, int numero,
                        double lunghezza)
{
    if (numero <= 0)
        return;
    // The first free row ends the search, so the rows must be filled from the top without gaps; a
    // matching row below a free one would not be reached.
    for (int i = 0; i < righeDistinta; ++i) {
        if (diametri[i] == 0 || segni[i] == -1) {
            segni[i] = segno;
            diametri[i] = diametro;
            lunghezze[i] = numero * lunghezza;
            return;
        }
        if (diametri[i] == diametro && segni[i] == segno) {
            lunghezze[i] += numero * lunghezza;
            return;
        }
    }
}

void calcTensSezRettFess(double b, double h, double c, double as, double as1, double n,
                         double m, double& sigmaC, double& sigmaS, double& sigmaS1)
{
    double d = h - c;
    double t = n * (as + as1) / b;
    // Neutral axis depth, the positive root of b x²/2 + n (as + as1) x = n (as d + as1 c). With b
    // 30, d 45, as 10, as1 0 and n 15, t is 5 and x is 16.79.
    double x = t * (std::sqrt(1 + 2 * (as * d + as1 * c) / (t * (as + as1))) - 1);
    double inerzia = b * x * x * x / 3 + n * as * (d - x) * (d - x) + n * as1 * (x - c) * (x - c);
    sigmaC = m * x / inerzia;
    sigmaS = n * m * (d - x) / inerzia;
    // Negative, that is compression, when the bars lie above the neutral axis (c < x), although
    // sigmaC is positive in compression.
    sigmaS1 = -n * sigmaC * (x - c) / x;
}

void creaPoligonoRett(double b, double h, double vertici[5][2])
{
    const double punti[5][2] = {{-b / 2, -h / 2}, {-b / 2, h / 2}, {b / 2, h / 2}, {b / 2, -h / 2},
                                {-b / 2, -h / 2}};
    for (int i = 0; i < 5; ++i) {
        vertici[i][0] = punti[i][0];
        vertici[i][1] = punti[i][1];
    }
}
