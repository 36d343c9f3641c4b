// The soil stresses under the base come from the no-tension solver of the footing code;
// the allowable-stress section engine, run on the base as a section without bars, must
// find the same stresses, reacting part and lack of equilibrium.
#include "data/dati_soll.h"
#include "footing/contatto_base.h"
#include "foundation/punto2d.h"
#include "section_engine/verifica_sezione_ta.h"
#include "section_engine/materiale_sezione.h"
#include "sections/forma_sez.h"
#include "sections/risul_sez2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Esito {
    bool equilibrio = false;
    double vertici[5] = {};
    int nPunti = 0;
    double x[50] = {}, y[50] = {};
};

// The base (-a, -b), (-a, b), (a, b), (a, -b) as a bare section of the soil-contact kind,
// with the loads as the soil-stress routine hands them: N negated, Mx negated.
Esito motore(double a, double b, double N, double Mx, double My)
{
    FormaSez forma;
    forma.tipoSezione = sezRettangolare;
    forma.nVertici = 0;
    const double xs[5] = {-a, -a, a, a, -a}, ys[5] = {-b, b, b, -b, -b};
    for (int i = 0; i < 5; ++i)
        forma.aggiungiVertice(xs[i], ys[i]);
    forma.nLati = 4;
    DatiSoll soll(nullptr, 0, 0, 2);
    soll.numComb = 1;
    soll.N[0] = -N;
    soll.Mx[0] = -Mx;
    soll.My[0] = My;
    MaterialeSezione mat;
    OpzioniCalcComm opz;
    opz.tipoElemento = TipoElemento::baseTerreno;
    const EsitoSezione v = verificaSezioneTa(forma, Barre{}, mat, soll, opz);
    const RisulSez2& risul = v.risultati;
    Esito e;
    e.equilibrio = v.esito == 1;
    if (!e.equilibrio)
        return e;
    for (int i = 0; i < 5; ++i)
        e.vertici[i] = risul.valVertici[i];
    e.nPunti = risul.nVertPoligono;
    for (int i = 0; i < e.nPunti && i < 50; ++i) {
        e.x[i] = risul.xPoligono[i];
        e.y[i] = risul.yPoligono[i];
    }
    return e;
}

}  // namespace

TEST(ContattoBase, SameOutcomeAsTheSectionEngine)
{
    // a, b half sides; N kg; Mx = integral sigma y, My = integral sigma x (kg·cm).
    struct Caso { const char* nome; double a, b, N, Mx, My; };
    const double N = 40000;
    const Caso casi[] = {
        {"centred", 100, 75, N, 0, 0},
        {"inside the core", 100, 100, N, 0, N * 20},
        {"beyond the core along x", 100, 100, N, 0, N * 50},
        {"beyond the core along y", 100, 100, N, N * 50, 0},
        {"negative moments", 120, 80, N, -N * 30, -N * 45},
        {"biaxial, lifted corner", 100, 100, N, N * 30, N * 30},
        {"corner load", 100, 100, N, N * 70, N * 70},
        {"near the edge", 100, 100, N, 0, N * 99},
        {"resultant on the edge", 100, 100, N, 0, N * 100},
        {"resultant off the base", 100, 100, N, N * 120, 0},
        {"no load", 100, 100, 0, 0, 0},
        {"pull", 100, 100, -N, 0, 0},
        {"moment alone", 100, 100, 0, 0, N * 10},
        {"pull with moment", 100, 100, -N, N * 10, 0},
    };
    for (const Caso& k : casi) {
        ContattoBase c = risolviContattoBase(k.a, k.b, k.N, k.Mx, k.My);
        Esito e = motore(k.a, k.b, k.N, k.Mx, k.My);
        ASSERT_EQ(c.equilibrio, e.equilibrio) << k.nome;
        if (!c.equilibrio)
            continue;
        double scala = k.N / (4 * k.a * k.b);
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(c.vertici[i], e.vertici[i], 1e-4 * scala + 1e-3 * std::fabs(c.vertici[i]))
                << k.nome << " vertex " << i;
        ASSERT_EQ(c.nPunti, e.nPunti) << k.nome;
        for (int i = 0; i < c.nPunti; ++i) {
            EXPECT_NEAR(c.xPunti[i], e.x[i], 0.05) << k.nome << " point " << i;
            EXPECT_NEAR(c.yPunti[i], e.y[i], 0.05) << k.nome << " point " << i;
        }
    }
}
