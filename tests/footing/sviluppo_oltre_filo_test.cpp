// A low footing's bottom bars developed beyond the column face under a foreign code (ACI
// 318M-08 15.6.3 with 15.4.2), worked by hand.
//
// Base 200 x 200 x H on a 40 x 40 column 80 cm from its left edge (As 80, Ad 120, Bs = Bg =
// 100), cover 4 cm, 20 Ø20 straight bars each way, f'c 28 MPa (sqrt 5.2915026), fy 420 MPa.
// The bars lie 10.1 cm apart and more, 2 db clear and under db of cover: ld = 420 x 20 / (1.7 x
// 5.2915026) = 933.79 mm (12.2.2, No. 22 and larger); ldh = 0.24 x 420 x 20 / 5.2915026 =
// 380.99 mm (12.5.2). As,prov = 20 x 3.141593 = 62.832 cm².
// The critical section is the face of the largest moment (15.6.3, 15.4.2). Where the -x face
// takes it, the x bars run 80 - 20 = 60 cm beyond it: straight 60 - 4 - 1 = 55 cm, to a hook's
// outer edge 60 - 4 = 56 cm.
//   As,req unknown: no reduction, 93.379 > 55: too short.
//   As,req 30: 93.379 x 30 / 62.832 = 44.585 <= 55 (12.2.5).
//   As,req 40: 93.379 x 0.636620 = 59.447 > 55; a standard hook of Ø20 (No. 22 at most: a bend
//     of 6 db inside, 7.2.1, radius 3.5 db = 7 cm at the axis, then 12 db = 24 cm, 7.1.2) rises
//     7 + 24 = 31 cm within 50 - 4 - 4 - 2 = 40 cm: ldh = max(38.099 x 0.636620; 8 x 2; 15) =
//     24.254 <= 56 (12.5.3(d), 12.5.1).
//   As,req 10 and As 50 (overhang 30, 25 cm straight): 93.379 x 0.159155 = 14.862, at least 30
//     cm (12.2.1) > 25.
//   Bs = Bg = 64 (overhang 44) and H 42, As,req 40, leg 12: the x bars' hook rises within 42 -
//     8 - 2 = 32 >= 31 cm and develops; the y bars lie on the x ones, 42 - (4 + 2) - 4 - 2 = 30
//     < 31 cm: no standard hook, and 39 cm of straight bar < 59.447.
//   As 50, 4 closed stirrup-bars Ø12 besides (As,prov 62.832 + 4.524 = 67.356), As,req 40: their
//     bottom legs turn up the side, a hook: ldh = 0.24 x 420 x 12 / 5.2915026 = 22.859 cm x
//     40 / 67.356 = 13.575, at least 15 <= 30 - 4 = 26; the straight bars, 25 cm, with no hook,
//     do not develop: max(93.379 x 0.593860; 30) = 55.454.
#include "data/dati_arma_quz.h"
#include "footing/regole_estere.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <gtest/gtest.h>

namespace {

struct Caso {
    const char* nome;
    double As, BsBg, H, ancoraggio, areaRichiesta;
    int staffoni;
    int dir;
    double dritto, ldRichiesto;
    bool uncino;
    double ldhRichiesto;   // checked where the bars end in a hook
    bool ok;
    // The faces' moments (kg·cm): the -x (or -y) face's the largest.
    std::array<double, 2> momenti = {2e5, 1e5};
    double Ad = 120;
};

SviluppiOltreFilo sviluppo(const Caso& c, int dir)
{
    Dimensioni d{c.As, c.Ad, c.BsBg, c.BsBg, 0, 0, 0, 0, c.H, c.H};
    DatiArmaQuz arma{nullptr};
    arma.copriferro = 4;
    arma.ancorDritti = c.ancoraggio;
    arma.staffoniChiusi = c.staffoni > 0;
    for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
        a->numDritti = 20;
        a->diamDritti = 20;
        a->numStaffoni = c.staffoni;
        a->diamStaffoni = 12;
    }
    Materiale m;
    m.fck = convMpaKgcm2Esatta(28);
    m.fyk = convMpaKgcm2Esatta(420);
    const DisposizioneBanda banda = bandaDelleBarre(d, FormaPlinto::parallelepipedo, dir, arma, m, c.areaRichiesta);
    return sviluppoOltreFilo(d, FormaPlinto::parallelepipedo, 40, 40, dir, arma, m, normativa::aci318_08, banda,
                             c.areaRichiesta, c.momenti);
}

}  // namespace

TEST(SviluppoOltreFilo, IFerriSiSviluppanoOltreIlFiloDirittiOConIlGancio)
{
    const Caso casi[] = {
        {"As,req ignota", 80, 100, 50, 5, -1, 0, 1, 55, 93.379, false, 0, false},
        {"As,req 30", 80, 100, 50, 5, 30, 0, 1, 55, 44.585, false, 0, true},
        {"As,req 40, gamba 5 db", 80, 100, 50, 5, 40, 0, 1, 55, 59.447, false, 0, false},
        {"As,req 40, gancio", 80, 100, 50, 12, 40, 0, 1, 55, 59.447, true, 24.254, true},
        {"30 cm al meno", 50, 100, 50, 5, 10, 0, 1, 25, 30, false, 0, false},
        {"gancio x nell'altezza", 80, 64, 42, 12, 40, 0, 1, 55, 59.447, true, 24.254, true},
        {"gancio y fuori dall'altezza", 80, 64, 42, 12, 40, 0, 2, 39, 59.447, false, 0, false},
        // The +x face's moment the largest: 120 - 20 - 4 - 1 = 95 cm beyond it.
        {"filo +x", 80, 100, 50, 5, 40, 0, 1, 95, 59.447, false, 0, true, {1e5, 2e5}},
        // Both faces' the same (to the rounding of their sums): the shorter overhang.
        {"stesso momento", 80, 100, 50, 5, 40, 0, 1, 55, 59.447, false, 0, false, {2e5, 2e5 * (1 + 1e-12)}},
        // The column on the -x edge: that face develops nothing, whatever moment it is given.
        {"pilastro sul bordo -x", 20, 100, 50, 5, 40, 0, 1, 95, 59.447, false, 0, true, {2e5, 1e5}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const SviluppoOltreFilo s = sviluppo(c, c.dir).dritti;
        ASSERT_TRUE(s.esiste);
        EXPECT_NEAR(s.ld, 93.379, 5e-4);
        EXPECT_NEAR(s.dritto, c.dritto, 1e-9);
        EXPECT_NEAR(s.ldRichiesto(), c.ldRichiesto, 5e-4);
        EXPECT_EQ(s.uncino, c.uncino);
        if (c.uncino) {
            EXPECT_NEAR(s.ldhRichiesto(), c.ldhRichiesto, 5e-4);
        }
        EXPECT_EQ(s.ok(), c.ok);
    }
}

TEST(SviluppoOltreFilo, IlRamoInferioreDelleStaffeChiuseSiAncoraComeUnGancio)
{
    const SviluppiOltreFilo s = sviluppo({"staffe chiuse", 50, 100, 50, 5, 40, 4, 1, 0, 0, false, 0, false}, 1);
    EXPECT_NEAR(s.staffoni.areaFornita, 67.356, 5e-4);
    EXPECT_TRUE(s.staffoni.uncino);
    EXPECT_NEAR(s.staffoni.dritto, 25.4, 1e-9);
    EXPECT_FALSE(s.staffoni.drittoOk());
    EXPECT_NEAR(s.staffoni.ldhRichiesto(), 15, 1e-9);
    EXPECT_NEAR(s.staffoni.finoAlGancio, 26, 1e-9);
    EXPECT_TRUE(s.staffoni.ok());
    EXPECT_NEAR(s.dritti.ldRichiesto(), 55.454, 5e-4);
    EXPECT_FALSE(s.dritti.ok());
    EXPECT_FALSE(s.ok());
}

// A column as wide as the base's x extent stands on both its edges: no x bar runs beyond
// either face, and nothing is checked.
TEST(SviluppoOltreFilo, SenzaSbalziNonSiSviluppaNulla)
{
    Caso c{"", 20, 100, 50, 5, 40, 0, 1, 0, 0, false, 0, true};
    c.Ad = 20;
    const SviluppiOltreFilo s = sviluppo(c, 1);
    EXPECT_EQ(s.faccia.faccia(), -1);
    EXPECT_EQ(s.faccia.sbalzi, (std::array<double, 2>{0, 0}));
    EXPECT_FALSE(s.dritti.esiste);
    EXPECT_FALSE(s.staffoni.esiste);
    EXPECT_TRUE(s.ok());
}

// The check's record read back as it was written; a damaged flag keeps none.
TEST(SviluppoOltreFilo, IlRegistroSiRileggeComeScritto)
{
    const Caso c{"", 80, 100, 50, 12, 40, 4, 1, 0, 0, false, 0, false};
    const std::array<SviluppiOltreFilo, 2> s = {sviluppo(c, 1), sviluppo(c, 2)};
    RisulQuz r;
    EXPECT_FALSE(sviluppiOltreFiloDi(r));
    registraSviluppiOltreFilo(r, s);
    const auto letti = sviluppiOltreFiloDi(r);
    ASSERT_TRUE(letti);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(s[k].faccia.sbalzi, (*letti)[k].faccia.sbalzi);
        EXPECT_EQ(s[k].faccia.critiche, (*letti)[k].faccia.critiche);
    }
    for (size_t k = 0; k < 2; ++k)
        for (const auto& [a, b] : {std::pair{&s[k].dritti, &(*letti)[k].dritti}, std::pair{&s[k].staffoni, &(*letti)[k].staffoni}}) {
            EXPECT_EQ(a->esiste, b->esiste);
            EXPECT_EQ(a->uncino, b->uncino);
            EXPECT_EQ(a->ldRichiesto(), b->ldRichiesto());
            EXPECT_EQ(a->ldhRichiesto(), b->ldhRichiesto());
            EXPECT_EQ(a->dritto, b->dritto);
            EXPECT_EQ(a->k, b->k);
        }
    r.aggiunti["SVILUPPO_OLTRE_FILO"][3] = 0.5;   // the -x face's flag
    EXPECT_FALSE(sviluppiOltreFiloDi(r));
}

// The critical section of the development is the face of the largest moment (ACI 318M-08
// 15.6.3 with 15.4.2). A 40 cm column on a base 255 cm to -x and 5.01 cm to +x, the bars under
// 5 cm of cover: they run beyond both faces. Where no face is sagged by as much as the section
// check takes for a moment (200 kg·cm), the bars carry no tension at the column and no face is
// critical (the random footing 88127 no. 430: both faces at 0, the +x overhang of 5.01 cm
// chosen as the shorter of two "critical" ones, its bars failed by 30 cm); past it, the face
// of the larger moment, or both at the same moment with the shorter overhang.
TEST(SviluppoOltreFilo, LaSezioneCriticaPrendeUnMomento)
{
    const Dimensioni d{275, 25.01, 185, 185, 0, 0, 0, 0, 105, 105};
    struct Caso {
        std::array<double, 2> momenti;
        int faccia;
        bool senzaMomento;
    } casi[] = {
        {{0, 0}, -1, true},
        {{199.9, 150}, -1, true},
        {{200, 0}, 0, false},
        {{0, 200}, 1, false},
        {{5e5, 5e5}, 1, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.momenti[0]);
        const FacciaCritica f = facciaCritica(d, 40, 30, 1, c.momenti, 5);
        EXPECT_EQ(f.faccia(), c.faccia);
        EXPECT_EQ(f.senzaMomento(), c.senzaMomento);
    }
}
