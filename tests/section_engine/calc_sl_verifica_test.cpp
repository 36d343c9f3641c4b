#include "section_engine/calc_sl.h"

#include "platform/interfaccia_utente.h"
#include "section_engine/risolvi_eq2.h"
#include "motore_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace {

// The 30 x 50 strip of C25/30 with 4 bars of 16 mm on each long face, as a footing
// section with bent bars for shear.
void striscia30x50(SezioneProva& s)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
}

// Shear without shear reinforcement, worked by hand with d = 46, bw = 30, As = 8.04 cm²:
// k = 1.659, rho_l = 0.00583, VRd,c = 0.18 k (100 rho_l fck)^(1/3) / 1.5 bw d = 6841.5 kg
// (v_min gives 5262.2 kg). Above it the bent bars at 45 degrees with cot theta = 2.5 need
// 100 VEd / (0.9 d fyd sin 45 (1 + 2.5)) = 2.4468 cm²/m for VEd = 10 t.
TEST(CalcSlVerifica, StrisciaDiPlintoFlessioneETaglio)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 5000);
    s.combinazione(0, 1000000, 0, 0, 10000);
    auto c = creaMotore(s);
    ASSERT_EQ(c->_verificheNew(0, 1), 1);
    const RisulSez2& r = s.risul;
    EXPECT_NEAR(r.coefficienteSicurezza, 1.3808, 0.005);
    EXPECT_EQ(r.combGovernante, 1);   // equal factors: the first one stays
    EXPECT_EQ(r.esitoPressoflessione, 1);
    EXPECT_NEAR(r.areaTesaMin, 8.0425, 1e-3);
    EXPECT_NEAR(r.areaBarreTese, 8.0425, 1e-3);
    EXPECT_NEAR(c->taglioRdc1, 6841.5, 0.5);
    EXPECT_NEAR(c->taglioRdc2, 5262.2, 0.5);
    EXPECT_EQ(r.esitoArmaturaTaglio, 3);   // the second one needs shear bars
    EXPECT_EQ(r.esitoTaglio, 1);
    EXPECT_EQ(r.combTaglio, 2);
    EXPECT_DOUBLE_EQ(c->cotTheta, 2.5);
    EXPECT_NEAR(r.taglio28, 2.4468, 1e-3);   // required shear bars, cm²/m
    EXPECT_EQ(r.combStaffe, 2);
    EXPECT_NEAR(r.altezzaUtileTaglio, 46, 1e-9);
    EXPECT_NEAR(r.larghezzaTaglio, 30, 1e-9);
    // d and x/d of the governing plane: x + u = 46.
    EXPECT_NEAR(r.altezzaUtileGovernante, 46, 1e-6);
    EXPECT_GT(r.rapportoAsseNeutro, 0.05);
    EXPECT_LT(r.rapportoAsseNeutro, 0.2);
}

TEST(CalcSlVerifica, TaglioSottoLaResistenzaSenzaArmatura)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 5000);
    auto c = creaMotore(s);
    ASSERT_EQ(c->_verificheNew(0, 1), 1);
    EXPECT_EQ(s.risul.esitoArmaturaTaglio, 2);
    EXPECT_EQ(s.risul.taglio28, 0);
}

TEST(CalcSlVerifica, BielleSchiacciate)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 95000);   // above VRd,max = 89 679 kg at 45 degrees
    auto c = creaMotore(s);
    ASSERT_EQ(c->_verificheNew(0, 1), 1);
    EXPECT_EQ(s.risul.esitoTaglio, -3);
    EXPECT_EQ(c->armTaglioRich, 100);
}

TEST(CalcSlVerifica, CombinazioniScartateEPriveDiAzioni)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 0, 0);               // nothing: factor 60, named as governing
    s.combinazione(-400000, 100000, 0);    // beyond the compressive resistance
    s.combinazione(80000, 0, 0);           // beyond the tensile resistance
    s.combinazione(-20000, 500000, 0);
    auto c = creaMotore(s);
    ASSERT_EQ(c->_verificheNew(0, 1), 1);
    const RisulSez2& r = s.risul;
    EXPECT_EQ(r.esitoCompressione, 0);
    EXPECT_EQ(r.esitoVerifica11, 0);
    EXPECT_EQ(r.combGovernante2, 2);   // largest compression
    EXPECT_EQ(r.combGovernante, 4);    // the only one that reached the domain, below 60
    EXPECT_GT(r.coefficienteSicurezza, 1);
    EXPECT_LT(r.coefficienteSicurezza, 60);

    SezioneProva z;
    striscia30x50(z);
    z.combinazione(0, 0, 0);
    auto d = creaMotore(z);
    ASSERT_EQ(d->_verificheNew(0, 1), 1);
    EXPECT_EQ(z.risul.coefficienteSicurezza, 60);
    EXPECT_EQ(z.risul.combGovernante, 1);
}

TEST(CalcSlVerifica, RegoleDelleBarreDelPilastro)
{
    struct Caso {
        int codice, zona;
        double diametro;
        int nBarre, atteso;
    };
    const Caso casi[] = {
        {2, 0, 16, 4, 1},    // 8.04 cm² between 2.7 and 36
        {2, 1, 16, 4, -1},   // the seismic minimum 1 % = 9 cm²
        {0, 0, 10, 4, -3},   // bars below 12 mm
        {2, 0, 16, 3, -4},   // fewer than 4 bars
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "code " << k.codice << " bars " << k.nBarre);
        RegistratoreUtente ui;
        SezioneProva s;
        s.rettangolo(30, 30);
        s.materialeNtc2008();
        s.opz.tipoElemento = 0;
        s.opz.codiceNormativa = s.opz.codiceCalcolo = k.codice;
        s.opz.zonaSismica = k.zona;
        s.opz.diamStaffe = 8;
        const Vertice angoli[4] = {{-11, -11}, {-11, 11}, {11, 11}, {11, -11}};
        for (int b = 0; b < k.nBarre; ++b)
            s.ferro(angoli[b].x, angoli[b].y, k.diametro);
        s.combinazione(-50000, 0, 0);
        auto c = creaMotore(s);
        c->_verificheNew(0, 1);
        EXPECT_EQ(s.risul.esitoTensioni, k.atteso);
    }
}

TEST(Equazione2Grado, RadiciEMessaggi)
{
    RegistratoreUtente ui;
    double t1 = 0, t2 = 0;
    EXPECT_EQ(risolviEq2Grado(1, -3, 2, &t1, &t2), 1);
    EXPECT_DOUBLE_EQ(t1, 2);
    EXPECT_DOUBLE_EQ(t2, 1);
    EXPECT_EQ(risolviEq2Grado(0, 2, -4, &t1, &t2), 1);
    EXPECT_DOUBLE_EQ(t1, 2);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(risolviEq2Grado(1, 0, 1, &t1, &t2), 0);
    EXPECT_EQ(ui.ultimo()->testo, "L'equazione ha radici complesse");
    EXPECT_EQ(risolviEq2Grado(0, 0, 0, &t1, &t2), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Equazione di 2^ grado con coefficienti nulli");
    EXPECT_EQ(t1, 0);
    EXPECT_EQ(t2, 0);
}

} // namespace
