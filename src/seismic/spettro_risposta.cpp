/*
 * Turns the hazard of one limit state into spectrum parameters. calcolaCcSs gives the soil
 * coefficients and calcolaSt the topographic factor; calcolaParametriSpettro combines them, taking
 * ag in tenths of g throughout.
 */
#include "seismic/spettro_risposta.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"

#include <algorithm>
#include <cmath>

CcSs calcolaCcSs(int categoria, double ag, double F0, double TCstar)
{
    struct Riga { double a, b, minimo, massimo, k, esponente; };
    // Table 3.2.V: Ss = a - b F0 ag/g within its bounds, Cc = k TC*^esponente.
    static const Riga righe[5] = {{1.0, 0.0, 1.0, 1.0, 1.0, 0.0},
                                  {1.40, 0.40, 1.0, 1.2, 1.10, -0.20},
                                  {1.70, 0.60, 1.0, 1.5, 1.05, -0.33},
                                  {2.40, 1.50, 0.9, 1.8, 1.25, -0.50},
                                  {2.00, 1.10, 1.0, 1.6, 1.15, -0.40}};
    if (categoria < 0 || categoria > 4)
        return {};
    const Riga& r = righe[categoria];
    CcSs v;
    // Category 2 with ag 2.5 and F0 2.4 gives 1.70 - 0.60 × 0.6 = 1.34, inside its bounds of 1.0
    // and 1.5.
    v.Ss = std::clamp(r.a - r.b * F0 * ag / 10, r.minimo, r.massimo);
    if (categoria == 0)
        v.Cc = 1.0;
    else if (TCstar > 0)
        v.Cc = r.k * std::pow(TCstar, r.esponente);
    return v;
}

double baseSt(int catTopogr)
{
    static const double basi[4] = {1.0, 1.2, 1.2, 1.4};
    return catTopogr >= 0 && catTopogr <= 3 ? basi[catTopogr] : 0.0;
}

double calcolaSt(int catTopogr, double hH)
{
    // A base of 1.2 at half height gives 0.2 × 0.5 + 1 = 1.1.
    return (baseSt(catTopogr) - 1) * hH + 1;
}

ParametriSpettro calcolaParametriSpettro(const CcSs& mostrati, double St, double ag,
                                         double F0, double TCstar)
{
    ParametriSpettro p;
    p.S = St * mostrati.Ss;
    p.TC = mostrati.Cc * TCstar;
    p.TB = p.TC / 3;
    // ag 2.5 is 0.25 g, so TD is 2.6.
    p.TD = 4.0 * ag / 10 + 1.6;
    p.Fv = 1.35 * F0 * std::pow(ag / 10, 0.5);
    return p;
}

double valoreMostrato3(double valore)
{
    // Rounds through the text, so 1.23456 becomes 1.235 and later results agree with the figure on
    // screen.
    return testoDouble(formatta("%0.3f", valore));
}

double fattoreSmorzamento(double xi)
{
    // xi is a percentage: 5 gives 1, while 30 would give 0.535 and is held at 0.55.
    return std::max(std::sqrt(10 / (5 + xi)), 0.55);
}
