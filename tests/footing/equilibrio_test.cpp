#include "footing/equilibrio.h"

#include "footing/base_calc.h"

#include "sections/forma_sez.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A 150 x 150 x 50 cm parallelepiped, its top 100 cm below the ground, under a 30 x 30 column;
// soil 1800 kg/m³, saturated 2000 kg/m³.
struct Plinto {
    FormaSez pilastro;
    DatiCalcolo d;
    Plinto()
    {
        pilastro.tipoSezione = sezRettangolare;
        pilastro.base = pilastro.altezza = 30;
        pilastro.costruisciRettangolo();
        d.sezPilastro = &pilastro;
        d.dimensioni = {75, 75, 75, 75, 0, 0, 0, 0, 50, 50};
        d.profBaseSup = 100;
        d.gammaTerr = 1800;
        d.gammaTerrSat = 2000;
    }
};

}  // namespace

// The water table 40 cm below the ground: the soil on the base weighs 1800 kg/m³ over its top
// 40 cm and 2000 kg/m³ over the 60 cm below, 22,500 cm² x (40 x 1.8e-3 + 60 x 2.0e-3) = 4,320
// kg; the 30 x 30 column takes 900 cm² of it, 900 x 0.192 = 172.8 kg. The water presses on the
// base, 150 cm down, with γw hw A = 0.001 x 110 x 22,500 = 2,475 kg (Archimedes: the weight of
// the water the footing, its soil and the column's stub put out of place under the table).
TEST(PesiEquilibrio, SoilUnderTheWaterTableIsSaturatedAndTheColumnsFootprintIsNoSoil)
{
    Plinto p;
    p.d.presFalda = 1;
    p.d.profFalda = 40;
    p.d.sovrQuzeto = 100;   // kg/m² over 2.25 m²
    PesiEquilibrio e = pesiEquilibrio(p.d, p.d.dimensioni);
    EXPECT_NEAR(e.terraBase, 4320, 1e-9);
    EXPECT_NEAR(e.terraImpronta, 172.8, 1e-9);
    EXPECT_NEAR(e.terra(), 4147.2, 1e-9);
    EXPECT_NEAR(e.acqua, 2475, 1e-9);
    EXPECT_NEAR(e.sovraccarico, 225, 1e-9);
    EXPECT_NEAR(spintaAcqua(p.d, p.d.dimensioni), 2475, 1e-9);

    // The water table at the base or below it, or none: dry, 22,500 x 100 x 1.8e-3 = 4,050 kg,
    // the footprint 900 x 100 x 1.8e-3 = 162 kg, no water on the base.
    for (auto [presente, profondita] : {std::pair{1, 150.0}, {1, 300.0}, {0, 0.0}}) {
        p.d.presFalda = static_cast<uint8_t>(presente);
        p.d.profFalda = profondita;
        e = pesiEquilibrio(p.d, p.d.dimensioni);
        EXPECT_NEAR(e.terraBase, 4050, 1e-9);
        EXPECT_NEAR(e.terraImpronta, 162, 1e-9);
        EXPECT_EQ(e.acqua, 0);
    }
    // The soil left out of the job: none rests on the footing, the water still presses,
    // at the ground: 0.001 x 150 x 22,500 = 3,375 kg.
    p.d.presFalda = 1;
    p.d.profFalda = 0;
    p.d.nonConsTerraSopra = 1;
    e = pesiEquilibrio(p.d, p.d.dimensioni);
    EXPECT_EQ(e.terra(), 0);
    EXPECT_NEAR(e.acqua, 3375, 1e-9);
}

// A truncated pyramid 200 x 200 at the base, its top face 60 x 60, 60 cm high with a 30 cm
// edge, its top 50 cm below the ground, the water table 70 cm below it: 40 cm of water over the
// base, U = 0.001 x 40 x 40,000 = 1,600 kg. Concrete: 40,000 x 30 + 30/3 (40,000 + 3,600 +
// 12,000) = 1,756,000 cm³; soil over the base 40,000 x 110 - 1,756,000 = 2,644,000 cm³. Under
// the water, the 10 cm of slope above the edge: its plan narrows by 14/3 cm per cm, concrete
// ∫₀¹⁰ (200 - 14u/3)² du = 400,000 - 93,333.33 + 7,259.26 = 313,925.93 cm³, soil 400,000 -
// 313,925.93 = 86,074.07 cm³. A socket 40 cm high, 80 x 80 at its base and 70 x 70 at its top,
// then the 30 x 30 column for the 10 cm up to the ground: 40/3 (6,400 + 4,900 + 5,600) + 900 x
// 10 = 234,333.33 cm³ of soil that is not there, all above the water.
TEST(PesiEquilibrio, TruncatedPyramidUnderWaterAndTheSocketsFootprint)
{
    Plinto p;
    p.d.formaQuzeto = FormaPlinto::troncoPiramide;
    p.d.dimensioni = {100, 100, 100, 100, 30, 30, 30, 30, 60, 30};
    p.d.profBaseSup = 50;
    p.d.presFalda = 1;
    p.d.profFalda = 70;
    p.d.heBicchiere = 40;
    p.d.aeiBicchiere = p.d.beiBicchiere = 80;
    p.d.aesBicchiere = p.d.besBicchiere = 70;
    const PesiEquilibrio e = pesiEquilibrio(p.d, p.d.dimensioni);
    EXPECT_NEAR(e.terraBase, 2644000 * 1.8e-3 + 86074.074 * 0.2e-3, 1e-6);
    EXPECT_NEAR(e.terraImpronta, 234333.333 * 1.8e-3, 1e-6);
    EXPECT_NEAR(e.acqua, 1600, 1e-9);
}

// The uplift factors (weights favourable, water destabilising): NTC 2008 and 2018 Tab. 6.2.III
// (UPL) 0.9 and 1.1, and the same from EN 1990 Tab. A1.2(A) for the D.M. 1996 and the NT 2005;
// ACI 318-08 9.2.1 eq. (9-6) 0.9 D + 1.6 H for the foreign codes; 1 and 1 by allowable stresses
// and in a seismic combination (NTC 2018 2.5.3 eq. (2.5.5), 7.11.1).
TEST(PesiEquilibrio, UpliftFactorsByCodeMethodAndFamily)
{
    constexpr auto sl = MetodoCalcolo::statiLimite, ta = MetodoCalcolo::tensioniAmmissibili;
    constexpr auto slu = FamigliaCarichi::slu, slv = FamigliaCarichi::slv;
    struct Caso {
        MetodoCalcolo metodo;
        Normativa codice;
        FamigliaCarichi famiglia;
        double pesi, acqua;
    };
    const Caso casi[] = {
        {sl, normativa::ntc2018, slu, 0.9, 1.1},       {sl, normativa::ntc2008, slu, 0.9, 1.1},
        {sl, normativa::dm1996, slu, 0.9, 1.1},        {sl, normativa::nt2005, slu, 0.9, 1.1},
        {sl, normativa::aci318_08, slu, 0.9, 1.6},     {sl, normativa::nch430, slu, 0.9, 1.6},
        {sl, normativa::ntc2018, slv, 1.0, 1.0},       {sl, normativa::dm1996, slv, 1.0, 1.0},
        {ta, normativa::dm1996, FamigliaCarichi::ta, 1.0, 1.0}, {ta, normativa::dm1996, slv, 1.0, 1.0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.codice.numero());
        const FattoriSollevamento f = fattoriSollevamento(c.metodo, c.codice, c.famiglia);
        EXPECT_EQ(f.pesi, c.pesi);
        EXPECT_EQ(f.acqua, c.acqua);
    }
}

// The water table 100 cm above the ground: the soil on the base is saturated from the ground
// down, 22,500 x 100 x 2.0e-3 = 4,500 kg, and the water stands 100 cm over it, 22,500 x 100 x
// 1e-3 = 2,250 kg; the 30 x 30 column takes 900 x 100 x 2.0e-3 = 180 kg of soil and 900 x 100 x
// 1e-3 = 90 kg of water. The water presses on the base from its surface, 250 cm above it:
// 0.001 x 250 x 22,500 = 5,625 kg (at the ground 3,375). The bearing capacity's plane 165 cm
// down takes 0.001 x 265 = 0.265 kg/cm² of it.
TEST(PesiEquilibrio, AWaterTableAboveTheGroundCountsInEveryWeight)
{
    Plinto p;
    p.d.presFalda = 1;
    p.d.profFalda = -100;
    const PesiEquilibrio e = pesiEquilibrio(p.d, p.d.dimensioni);
    EXPECT_NEAR(e.terraBase, 4500 + 2250, 1e-9);
    EXPECT_NEAR(e.terraImpronta, 180 + 90, 1e-9);
    EXPECT_NEAR(e.acqua, 5625, 1e-9);
    EXPECT_NEAR(spintaAcqua(p.d, p.d.dimensioni), 5625, 1e-9);
    EXPECT_NEAR(pressioneAcqua(p.d, 165), 0.265, 1e-12);
    // Buoyancy: what the water adds to the pressure on the base less what it adds to the
    // weights over it is the water the column's stub puts out of place, 900 x 100 x 1e-3.
    p.d.profFalda = 0;
    const PesiEquilibrio terra = pesiEquilibrio(p.d, p.d.dimensioni);
    EXPECT_NEAR((e.acqua - terra.acqua) - (e.terra() - terra.terra()), 90, 1e-9);
}

// The water's pressure in the sliding check takes the factor of the unfavourable permanent
// actions of the group: NTC 2018 Tab. 6.2.I A1 1.3 (Approach 2, and group 1 of Approach 1),
// A2 1.0; the D.M. 1996 its γG 1.5; the foreign codes ACI 318-08 9.2.1 H 1.6; 1 by allowable
// stresses and in a seismic combination.
TEST(PesiEquilibrio, TheWaterInTheSlidingTakesTheUnfavourableFactorOfItsGroup)
{
    constexpr auto sl = MetodoCalcolo::statiLimite;
    constexpr auto a1 = ApproccioGeotecnico::approccio1, a2 = ApproccioGeotecnico::approccio2;
    auto sfav = [](Normativa c, ApproccioGeotecnico a, int g) { return fattorePesiGruppo(c, a, g, 1.5, 1.3, 1.0); };
    EXPECT_EQ(sfav(normativa::ntc2018, a2, 1), 1.3);
    EXPECT_EQ(sfav(normativa::ntc2018, a1, 1), 1.3);
    EXPECT_EQ(sfav(normativa::ntc2018, a1, 2), 1.0);
    EXPECT_EQ(sfav(normativa::dm1996, a1, 2), 1.5);
    EXPECT_EQ(fattoreAcquaScorrimento(sl, normativa::ntc2018, FamigliaCarichi::slu, 1.3), 1.3);
    EXPECT_EQ(fattoreAcquaScorrimento(sl, normativa::dm1996, FamigliaCarichi::slu, 1.5), 1.5);
    EXPECT_EQ(fattoreAcquaScorrimento(sl, normativa::aci318_08, FamigliaCarichi::slu, 1.0), 1.6);
    EXPECT_EQ(fattoreAcquaScorrimento(sl, normativa::ntc2018, FamigliaCarichi::slv, 1.3), 1.0);
    EXPECT_EQ(fattoreAcquaScorrimento(MetodoCalcolo::tensioniAmmissibili, normativa::dm1996, FamigliaCarichi::ta, 1.5),
              1.0);
}

// A footing whose top stands above the ground carries soil only round its buried part, and one
// whose base does carries none; a water table above the ground stands on the base less the
// footing's concrete in it. Through the weights of a family (allowable stresses: unfactored):
// the soil that presses, over the whole base at its natural unit weight, and the soil (with the
// water) over the base and on the footing that hold it down, and the water's pressure U.
//
// The 150 x 150 x 50 parallelepiped (22,500 cm²) fills its plan: with its top at or above the
// ground no soil is on it; 20 cm down, 22,500 x 20 x 1.8e-3 = 810 kg, the column's footprint
// 900 x 20 x 1.8e-3 = 32.4 kg. Its top 10 cm above the ground under a water table 100 cm above
// the ground: 22,500 x (100 - 10) x 1e-3 = 2,025 kg of water, the column 900 x 90 x 1e-3 = 81,
// U = 1e-3 x (40 + 100) x 22,500 = 3,150 kg (Archimedes: U less the water over the base is the
// water the concrete, 1,125 kg, and the column, 81, put out of place). Its base 10 cm above
// the ground: water 22,500 x (90 - 50) x 1e-3 = 900 kg, the column 900 x 40 x 1e-3 = 36, U =
// 1e-3 x 90 x 22,500 = 2,025 kg.
//
// The truncated pyramid 200 x 200 (40,000 cm²), top face 60 x 60, 60 cm high with a 30 cm edge:
// its concrete t cm above the base is 40,000 t up to the edge, then 1,200,000 + ∫₀^s (200 -
// 14u/3)² du = 1,200,000 + 40,000 s - 2,800/3 s² + 196/27 s³ (s = t - 30), in all 1,756,000
// cm³. Top 10 cm above the ground (base 50 cm down, s = 20): 1,684,740.74 cm³ buried, soil
// 2,000,000 - 1,684,740.74 = 315,259.26 cm³, 567.467 kg. At the ground 40,000 x 60 - 1,756,000
// = 644,000 cm³, 1,159.2 kg; 20 cm down 1,444,000 cm³, 2,599.2 kg, the footprint 32.4. Top
// 20 cm above the ground under the water 100 cm above it (base 40 cm down, s = 10):
// 1,513,925.93 buried, soil 86,074.07 cm³, saturated 172.148 kg (154.933 at its natural weight);
// water 4,000,000 - (1,756,000 - 1,513,925.93) = 3,757,925.93 cm³, 3,757.926 kg; the column
// 900 x 80 x 1e-3 = 72 kg; U = 1e-3 x 140 x 40,000 = 5,600 kg.
TEST(PesiEquilibrio, AFootingAboveTheGroundCarriesOnlyTheSoilRoundItsBuriedPart)
{
    struct Caso {
        bool tronco;
        double quota, profFalda;   // the water table's depth; none when 1e9
        double premente, terraBase, terra, acqua;
    };
    const double nessuna = 1e9;
    const Caso casi[] = {
        {false, -10, nessuna, 0, 0, 0, 0},
        {false, 0, nessuna, 0, 0, 0, 0},
        {false, 20, nessuna, 810, 810, 777.6, 0},
        {false, -10, -100, 0, 2025, 1944, 3150},
        {false, -60, -100, 0, 900, 864, 2025},
        {false, 20, 0, 810, 900, 864, 1575},   // 22,500 x 20 saturated, U = 1e-3 x 70 x 22,500
        {true, -10, nessuna, 567.466667, 567.466667, 567.466667, 0},
        {true, 0, nessuna, 1159.2, 1159.2, 1159.2, 0},
        {true, 20, nessuna, 2599.2, 2599.2, 2566.8, 0},
        {true, -20, -100, 154.933333, 172.148148 + 3757.925926, 172.148148 + 3757.925926 - 72, 5600},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(std::to_string(k.tronco) + " " + std::to_string(k.quota) + " " + std::to_string(k.profFalda));
        Plinto p;
        p.d.metodo = MetodoCalcolo::tensioniAmmissibili;
        if (k.tronco) {
            p.d.formaQuzeto = FormaPlinto::troncoPiramide;
            p.d.dimensioni = {100, 100, 100, 100, 30, 30, 30, 30, 60, 30};
        }
        p.d.profBaseSup = k.quota;
        p.d.presFalda = k.profFalda != nessuna;
        p.d.profFalda = k.profFalda;
        const PesiPropri pesi = BaseCalc(p.d).pesiPropri(FamigliaCarichi::ta, ApproccioGeotecnico::approccio2, 1);
        EXPECT_NEAR(pesi.pesoTerraSfav, k.premente, 1e-6);
        EXPECT_NEAR(pesi.equilibrio.terraBase, k.terraBase, 1e-6);
        EXPECT_NEAR(pesi.pesoTerraCar, k.terra, 1e-6);
        EXPECT_NEAR(pesi.pesoTerraFav, k.terra, 1e-6);
        EXPECT_NEAR(pesi.equilibrio.acqua, k.acqua, 1e-9);
    }
}
