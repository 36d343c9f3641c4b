#include "motore_prova.h"

#include <gtest/gtest.h>

namespace {

// 30 x 50 with bars at y = +-21 and x = +-11: d = 46 across y and 26 across x.
void sezione(SezioneProva& s, int codice)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.opz.codiceNormativa = Normativa(codice);
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, 11.0})
            s.ferro(x, y, 16);
}

// D.M. 1996 4.2.2.3.2 with upright stirrups: a = 0.9 d, so Mx grows by |Ty| 0.9 x 46 and
// My by |Tx| 0.9 x 26, each in its own sign. NTC 2008 4.1.2.1.3.3: a = 0.9 d cot theta / 2.
TEST(CalcSlMomentiAggiunti, TraslazioneDelMomento)
{
    SezioneProva s;
    sezione(s, 0);
    auto c = creaMotore(s);
    double mx = -100000, my = 50000;
    c->traslazioneMomenti(500, 1000, 2.5, &mx, &my);
    EXPECT_NEAR(mx, -100000 - 1000 * 0.9 * 46, 1e-6);
    EXPECT_NEAR(my, 50000 + 500 * 0.9 * 26, 1e-6);

    SezioneProva n;
    sezione(n, 2);
    auto d = creaMotore(n);
    mx = 100000, my = 0;
    d->traslazioneMomenti(0, 1000, 2.5, &mx, &my);
    EXPECT_NEAR(mx, 100000 + 1000 * 0.9 * 46 * 2.5 / 2, 1e-6);
    EXPECT_EQ(my, 0);
}

// The minimum eccentricity e = 2 cm under N = 100 t: a moment smaller than N e is raised
// to it, the other one set to N e with its own sign.
TEST(CalcSlMomentiAggiunti, EccentricitaMinima)
{
    SezioneProva s;
    sezione(s, 2);
    auto c = creaMotore(s);
    s.risul.eccMinima2 = s.risul.eccMinima1 = 2;
    double mx = -50000, my = 0.5;
    c->applicaEccMinima(-100000, 0, 0, &mx, &my);
    EXPECT_EQ(mx, -200000);
    EXPECT_EQ(my, 200000);
    mx = 300000, my = -80000;
    c->applicaEccMinima(-100000, 0, 0, &mx, &my);
    EXPECT_EQ(mx, 300000);
    EXPECT_EQ(my, -200000);
    mx = my = 0;
    c->applicaEccMinima(-100000, 0, -5000, &mx, &my);   // shear along y only
    EXPECT_EQ(mx, -200000);
    EXPECT_EQ(my, 200000);
}

} // namespace
