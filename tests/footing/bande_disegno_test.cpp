// The drawing lays a foreign code's straight bars where the check recorded them, when the
// record is of these very bars; any other bars where the check would lay them, on the need
// the results keep.
#include "data/dati_arma_quz.h"
#include "footing/aree_richieste.h"
#include "footing/bande_disegno.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Base 180 x 120 x 20 cm on the column at its centre, 10 Ø12 each way at cover 4 cm,
// f'c 28 MPa, fy 420 MPa (ACI 318M-08). The y bars, across the 180 cm, are the short
// direction's: beta = 1.5, gammaS = 2 / 2.5 = 0.8 (15.4.4.2, eq. 15-1); their smallest
// area 0.0018 x 180 x 20 = 6.48 cm² (7.12.2.1(b)), their largest spacing min(3 x 20; 45) = 45 cm.
struct Plinto {
    Dimensioni d{90, 90, 60, 60, 0, 0, 0, 0, 20, 20};
    DatiArmaQuz arma{nullptr};
    Materiale m;
    Plinto()
    {
        arma.copriferro = 4;
        for (ArmaturaDirezione* a : {&arma.armaturaX, &arma.armaturaY}) {
            a->numDritti = 10;
            a->diamDritti = 12;
        }
        m.fck = 285.52;
        m.fyk = 4282.81;
        m.beta1 = 0.85;
    }
    BandeDritti bande(const RisulQuz* r) const { return bandeDritti(r, d, FormaPlinto::parallelepipedo, arma, m); }
};

// The y bars' band the check recorded on a required area of 6 cm², so on the need
// max(6; 6.48) = 6.48 cm²: gammaS x 6.48 = 5.184 cm², ceil(5.184 / 1.1310) = 5 Ø12 at least
// in the band from 30 to 150 cm; the sides need (1 - gammaS) x 6.48 = 1.296 cm², 2 Ø12, one
// each, both 25.4 cm wide from the cover lines 4.6 and 175.4 cm, where one bar would lie 2 x
// 25.4 = 50.8 cm from the next (half a spacing from the band) and two lie 2 x 25.4 / 3 =
// 16.93 cm apart, within the largest 45 cm: two each. The bar left goes where the layout
// stays least dense, the band's 6th (20 cm apart against a side's third at 2 x 25.4 / 5 =
// 10.16 cm). So 2 before the band, 6 at the middles of its 20 cm cells, 2 after it.
const std::vector<double> registrate = {4.6, 4.6 + 2 * 25.4 / 3, 40, 60, 80, 100, 120, 140, 175.4 - 2 * 25.4 / 3, 175.4};

RisulQuz risultati(const Plinto& p)
{
    RisulQuz r;
    registraRegoleEstere(r, p.d, FormaPlinto::parallelepipedo, p.arma, p.m, {-1, 6});
    return r;
}

void posizioniAttese(const DisposizioneBanda& b, const std::vector<double>& attese)
{
    const std::vector<double> v = b.posizioni();
    ASSERT_EQ(v.size(), attese.size());
    for (size_t i = 0; i < v.size(); ++i)
        EXPECT_NEAR(v[i], attese[i], 1e-9) << i;
}

}  // namespace

// The results keep no need of their own here: worked again, the band would take the 10 bars
// laid for the need, ceil(0.8 x 10) = 8 of them.
TEST(BandeDisegno, LeBarreRegistrateSonoPosateComeLaVerificaLeHaTrovate)
{
    const Plinto p;
    const RisulQuz r = risultati(p);
    const BandeDritti b = p.bande(&r);
    EXPECT_EQ(b[1].nBanda, 6);
    posizioniAttese(b[1], registrate);
    // The x bars, parallel to the long side, evenly from cover line to cover line: (120 - 9.2) / 9.
    EXPECT_FALSE(b[0].banda);
    EXPECT_NEAR(b[0].posizioni()[1] - b[0].posizioni()[0], 110.8 / 9, 1e-9);
}

// Bars that are not the ones recorded (changed after the run) are laid as the check would
// lay them, on the need the results keep (here none: the bars laid stand for it, 8 in the
// band, ceil(0.8 x 11) = 9 of 11); so are the bars of results with no record (an earlier
// version), and of no results.
TEST(BandeDisegno, AltreBarreSonoPosateComeLaVerificaLePorrebbe)
{
    const struct {
        const char* caso;
        std::function<void(Plinto&)> cambia;
        int nBanda;
    } casi[] = {
        {"as checked", [](Plinto&) {}, 6},
        {"one bar more", [](Plinto& p) { ++p.arma.armaturaY.numDritti; }, 9},
        {"another diameter", [](Plinto& p) { p.arma.armaturaY.diamDritti = 14; }, 8},
        {"another cover", [](Plinto& p) { p.arma.copriferro = 5; }, 8},
        {"closed stirrup-bars", [](Plinto& p) { p.arma.staffoniChiusi = 1, p.arma.armaturaY.numStaffoni = 2, p.arma.armaturaY.diamStaffoni = 12; }, 8},
        {"the column moved", [](Plinto& p) { p.d.As = 80, p.d.Ad = 100; }, 8},
        {"a wider base", [](Plinto& p) { p.d.Ad = 100; }, 8},
    };
    for (const auto& c : casi) {
        Plinto p;
        const RisulQuz r = risultati(p);
        c.cambia(p);
        EXPECT_EQ(p.bande(&r)[1].nBanda, c.nBanda) << c.caso;
    }
    // The required area the results keep, 6 cm², lays the changed bars' band as the recorded
    // one, with one bar more in the band: 7 in it (17.14 cm apart), 2 and 2 beside it.
    Plinto p;
    RisulQuz r = risultati(p);
    scriviAreeRichieste({-1, 6}, r);
    ++p.arma.armaturaY.numDritti;
    const DisposizioneBanda b = p.bande(&r)[1];
    EXPECT_EQ(b.nBanda, 7);
    EXPECT_EQ(b.nPrima, 2);
    EXPECT_EQ(b.nDopo, 2);
    // Results of an earlier version keep the need but no record: the bars checked are laid
    // as the record would have them. No results: the bars laid stand for the need.
    Plinto vecchio;
    RisulQuz senza;
    scriviAreeRichieste({-1, 6}, senza);
    posizioniAttese(vecchio.bande(&senza)[1], registrate);
    EXPECT_EQ(vecchio.bande(nullptr)[1].nBanda, 8);
}
