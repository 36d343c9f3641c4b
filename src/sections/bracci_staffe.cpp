/*
 * Counts the stirrup legs and ties that cross a given direction. The direction is first assigned
 * to one of the section's two axes, then the stirrup legs follow from the shape and the ties are
 * added for the rectangular-stirrup shapes and the L. A section without legs gets no ties either.
 */
#include "sections/bracci_staffe.h"

#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
bool conStaffeARettangolo(TipoSezione t)
{
    return t == sezRettangolare || t == sezT || t == sezI || t == sezC || t == sezTRovescia;
}

int bracci(const FormaSez& f, bool primaDirezione, double s, int nb1, int nb2, int nb3, int nb4)
{
    TipoSezione t = f.tipoSezione;
    if (conStaffeARettangolo(t)) {
        // With stirrups in just one direction the other still counts 2 legs; with none in either
        // it counts 0.
        if (f.base < s || f.altezza < s || (nb1 <= 0 && nb2 <= 0))
            return 0;
        if (primaDirezione && nb1 > 0)
            return 2 * nb1;
        if (!primaDirezione && nb2 > 0)
            return 2 * nb2;
        return 2;
    }
    if (t == sezL) {
        // On an L the first direction reads nb1 and nb2, the second nb3 and nb4, each with its own
        // pair of measures.
        if (primaDirezione)
            return f.base >= s && f.altezza >= s ? (nb1 > 0 ? 2 * nb1 : nb2 > 0 ? 2 : 0) : 0;
        return f.spessoreInf >= s && f.baseInf >= s ? (nb3 > 0 ? 2 * nb3 : nb4 > 0 ? 2 : 0) : 0;
    }
    if (t == sezTrapezoidale)
        return f.baseSup >= s && f.baseInf >= s && f.altezza >= s ? 2 : 0;
    if (t == sezV)
        return f.base >= s && f.spessoreInf >= s ? 2 : 0;
    return 2;
}
}

int calcNumBracciStaffe(double angolo, const FormaSez& forma, double dimMinima, int nb1, int nb2,
                        int nb3, int nb4, int modo, double copriferro, uint8_t passoMassimoImposto,
                        double passoMax, int t1, double p1, int t2, double p2, int t3, double p3)
{
    // Folding through the tangent makes opposite directions equal: 100 degrees becomes -80.
    // Against a rotation of 100 the difference is then 180, which the test above 135 still takes
    // as the first direction.
    double a = std::atan(std::tan(angolo)) * 180 / std::numbers::pi;
    double delta = std::fabs(forma.calcAngoloRotazione() - a);
    bool prima = delta < 45 || delta > 135;
    int legs = bracci(forma, prima, dimMinima, nb1, nb2, nb3, nb4);
    if (legs == 0)
        return 0;
    TipoSezione t = forma.tipoSezione;
    if (!conStaffeARettangolo(t) && t != sezL)
        return legs;

    double d = forma.base;
    int conto = t1;
    double passo = p1;
    if (!prima) {
        bool l = t == sezL;
        d = l ? forma.spessoreInf : forma.altezza;
        conto = l ? t3 : t2;
        passo = l ? p3 : p2;
    }
    int legature = 0;
    // The division is cut to whole ties: a width of 50 with cover 3 and spacing 15 gives 44 / 15,
    // so 2. An imposed largest spacing of 10 raises that to 4, and it can only raise the count.
    if (modo == 0 && conto > 0)
        legature = conto;
    else if (modo == 1 && passo > 0)
        legature = static_cast<int>((d - 2 * copriferro) / passo);
    // An imposed largest spacing of 0 imposes nothing: it would divide by zero.
    if (passoMassimoImposto && passoMax > 0)
        legature = std::max(legature, static_cast<int>((d - 2 * copriferro) / passoMax));
    return legs + legature;
}
