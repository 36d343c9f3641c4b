#include "calc_prova.h"
#include "data/dati_arma_quz.h"
#include "footing/predim.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include "common/diagnostiche_prova.h"
#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

namespace {

// A footing on a 40 x 40 column under D.M. 1996 allowable stresses (concrete 97.5,
// steel 2600, tau_c0 6, tau_c1 18 kg/cm², n 15), on sand (phi 30) with an allowable soil
// stress of 2 kg/cm² given by hand. The job's dimensions are ten doubles the sizing
// writes through their addresses.
struct LavoroPredim {
    ProprietarioProva owner;
    Materiale mat;
    TabellaProva sta;
    DatiCalcolo d;
    PrezziPredim prezzi;
    std::unique_ptr<Predim> p;

    LavoroPredim()
    {
        mat.tensAmmCls = 97.5;
        mat.tensAmmAcc = 2600;
        mat.tauC0 = 6;
        mat.tauC1 = 18;
        mat.coeffOmog = 15;
        d.ingPilX = d.ingPilY = 40;
        d.cartellaLavoro = owner.dirDatiLavoro;
        d.materiale = &mat;
        d.metodo = MetodoCalcolo::tensioniAmmissibili;
        d.normativa = normativa::dm1996;
        d.profBaseSup = 50;
        d.gammaTerr = 1800;
        d.gammaTerrSat = 2000;
        d.phi = 30;
        d.delta = 20;
        d.metodoCarLim = MetodoCarLim::brinchHansen;
        d.tensTerrManuale = 1;
        d.tensAmmTerr = 2;
        d.tensAmmAcciaio = 2600;
        d.dimensioni = {100, 100, 100, 100, 100, 100, 100, 100, 50, 50};
    }
    Predim& crea(const DimensioniFisse& fisse = {})
    {
        d.tabSlu = sta.t();
        p = std::make_unique<Predim>(d, prezzi, 40, fisse);
        return *p;
    }
};

bool multiplo(double v, double passo)
{
    return std::fabs(v / passo - std::round(v / passo)) < 1e-9;
}

}  // namespace

TEST(Predim, SquareBaseEndsOnMultiplesOfFiveAndParallelepipedTop)
{
    LavoroPredim l;
    l.sta.aggiungi(90000, 0, 0);
    Predim& p = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(p.vai(), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(p.diagnostiche.vuota());
    const Dimensioni& d = p.dimensioni;
    EXPECT_EQ(d.As, d.Ad);
    EXPECT_EQ(d.Bs, d.Bg);
    EXPECT_EQ(d.As, d.Bs);
    for (double v : {d.As, d.Ad, d.Bs, d.Bg})
        EXPECT_TRUE(multiplo(v, 5)) << v;
    // 90 t on 2 kg/cm² needs 45,000 cm² of base at least.
    EXPECT_GE((d.As + d.Ad) * (d.Bs + d.Bg), 45000);
    EXPECT_EQ(d.as, d.As);
    EXPECT_EQ(d.Htot, d.Hmin);
    EXPECT_GE(d.Htot, 40);
    // The sizes go back for the job.
    ASSERT_TRUE(p.dimensionato);
    EXPECT_EQ(p.dimensioniCalcolate.As, d.As);
    EXPECT_EQ(p.dimensioniCalcolate.Htot, d.Htot);
}

TEST(Predim, AllFixedAndTooSmallGrowsTheHeightUntilItFails)
{
    LavoroPredim l;
    l.sta.aggiungi(90000, 0, 0);
    const DimensioniFisse fisse{.As = 25, .Ad = 25, .Bs = 25, .Bg = 25};
    Predim& p = l.crea(fisse);
    RegistratoreUtente ui;
    EXPECT_EQ(p.vai(), -2);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(p.diagnostiche.size(), 1u);
    EXPECT_EQ(p.diagnostiche[0].gravita, Gravita::avvisoErrore);
    EXPECT_EQ(p.diagnostiche[0].testo, 20973);
    EXPECT_EQ(p.diagnostiche[0].verifica, "predimensionamento");
    EXPECT_EQ(testiMostrati(p.diagnostiche)[0], "Quzeto non predimensionabile, modificare i dati");
    // Each pass adds 10 cm to a height that starts on a multiple of 5, until past 200.
    EXPECT_GT(p.dimensioni.Htot, 200);
    EXPECT_LE(p.dimensioni.Htot, 210);
    EXPECT_FALSE(p.dimensionato);   // no sizes go back for the job
}

TEST(Predim, SizingLeavesTheWorkFolderUntouched)
{
    // The fixed dimensions come in as a value and only the sizes go back: the stored fixed
    // dimensions (here a file cut short, which a reader would remove) are the command's to
    // read and write.
    LavoroPredim l;
    l.sta.aggiungi(90000, 0, 0);
    l.d.tabSlu = l.sta.t();
    const std::string cartella = l.owner.dirDatiLavoro;
    scriviByteFile(cartella + "dati.vin", {0, 0, 0xa0, 0x40, 0, 0, 0});
    const auto contenuto = [&cartella] {
        std::map<std::string, std::vector<uint8_t>> c;
        for (const auto& f : std::filesystem::recursive_directory_iterator(cartella))
            c[f.path().string()] = f.is_regular_file() ? leggiByteFile(f.path().string()) : std::vector<uint8_t>();
        return c;
    };
    const auto prima = contenuto();
    Diagnostiche diagnostiche;
    const EsitoPredimensionamento e = predimensionaQuzeto(l.d, DimensioniFisse{.Htot = 60}, diagnostiche);
    ASSERT_EQ(e.esito, 0);
    EXPECT_EQ(e.dimensioni.Htot, 60);
    EXPECT_EQ(contenuto(), prima);
}

TEST(Predim, TruncatedPyramidWithEqualHeightsBecomesAParallelepiped)
{
    LavoroPredim l;
    l.d.formaQuzeto = FormaPlinto::troncoPiramide;
    l.sta.aggiungi(90000, 0, 0);
    Predim& p = l.crea({.Htot = 70, .Hmin = 70});
    ASSERT_EQ(p.vai(), 0);
    const Dimensioni& d = p.dimensioni;
    EXPECT_EQ(d.Htot, 70);
    EXPECT_EQ(d.Hmin, 70);
    EXPECT_EQ(d.as, d.As);
    EXPECT_EQ(d.bg, d.Bg);
    EXPECT_TRUE(p.modificato);
}

TEST(Predim, SingleReinforcedRectangleByAllowableStresses)
{
    // b 100, d 50, M 10 t·m, n 15, sigma_s 2600: r = 50/sqrt(10000) = 0.5, xi solves
    // xi³ - 3 xi² - 0.13846 xi + 0.13846 = 0 at 0.1990; sigma_c = 0.199·2600/(0.801·15)
    // = 43.1 < 97.5, so As = M / (sigma_s d (1 - xi/3)) = 1e6 / (2600·50·0.93367) = 8.239.
    LavoroPredim l;
    Predim& p = l.crea();
    double as = 0, as1 = 0;
    ASSERT_TRUE(p.progettaSezRettTA(100, 50, 1e6, as, as1));
    EXPECT_NEAR(as, 8.239, 0.01);
    EXPECT_EQ(as1, 0);
    // Above the concrete's allowable stress the compression bars take the rest.
    ASSERT_TRUE(p.progettaSezRettTA(30, 30, 3e6, as, as1));
    EXPECT_GT(as1, 0);
}


TEST(Predim, FinalRoundingOfTheBase)
{
    // Multiples of 2.5 first; a rectangle whose worst soil stress is more than 5 % below
    // the allowable 2 kg/cm² keeps them, anything else goes up to multiples of 5.
    const struct { double A, B, sigma, A1, B1; } casi[] = {
        {51, 40, 1.8, 52.5, 40}, {51, 40, 1.95, 55, 40}, {51, 51, 1.5, 55, 55},
        {50, 41.2, 1.0, 50, 42.5},
    };
    for (const auto& c : casi) {
        LavoroPredim l;
        Predim& p = l.crea();
        p.tensAmmTerr = 2;
        p.dimensioni.As = p.dimensioni.Ad = c.A;
        p.dimensioni.Bs = p.dimensioni.Bg = c.B;
        p.arrotondaBase(c.sigma);
        EXPECT_EQ(p.dimensioni.As, c.A1) << c.A << " " << c.sigma;
        EXPECT_EQ(p.dimensioni.Bg, c.B1) << c.B << " " << c.sigma;
    }
}

TEST(Predim, PricesChooseTheHeightAndTheSearchEnds)
{
    // Every passing height up to the largest base extent is priced; the loop ends once
    // the heights run past it instead of spinning to the pass limit.
    LavoroPredim l;
    l.prezzi = {1.2, 100, 25, 15, 80};
    l.sta.aggiungi(90000, 0, 0);
    l.sta.aggiungi(0.05, 0.05, 0, 0, 0);   // below 0.1 in every component: not evaluated
    Predim& p = l.crea();
    RegistratoreUtente ui;
    ASSERT_EQ(p.vai(), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(p.diagnostiche.vuota());
    EXPECT_EQ(p.ottimizzaAltezza, 1);
    const Dimensioni& d = p.dimensioni;
    EXPECT_GE(d.Htot, 40);
    EXPECT_LE(d.Htot, std::max({d.As, d.Ad, d.Bs, d.Bg}));
    EXPECT_TRUE(multiplo(d.Htot, 5));
    EXPECT_EQ(p.dimensioniCalcolate.Htot, d.Htot);
}

TEST(Predim, CommandEntryTakesThePricesAndMinimumHeightOfItsInput)
{
    LavoroPredim l;
    l.d.prezziPredim.acciaio = 1.2;
    l.d.altezzaMinima = 60;
    l.sta.aggiungi(90000, 0, 0);
    l.d.tabSlu = l.sta.t();
    Diagnostiche diagnostiche;
    const EsitoPredimensionamento e = predimensionaQuzeto(l.d, {}, diagnostiche);
    EXPECT_TRUE(diagnostiche.vuota());
    EXPECT_EQ(e.esito, 0);
    ASSERT_TRUE(e.dimensionato);
    EXPECT_GE(e.dimensioni.Htot, 60);
    EXPECT_EQ(l.owner.modifiche, 0);   // the entry leaves the job to the command
}

// A combination whose soil stress is over the limit tells which sides to enlarge; with one
// extent fixed, once the free extent opposite it is the longer, the base widens across
// instead (a footing by a boundary grows along it, not away from it). Mirrored in y.
TEST(Predim, AFixedExtentMakesTheBaseGrowAcrossOnceTheFreeOneIsLonger)
{
    for (int y = 0; y < 2; ++y) {
        LavoroPredim l;
        l.sta.aggiungi(90000, y ? 5000 : 0, y ? 0 : 5000);
        DimensioniFisse fisse{};
        (y ? fisse.Bs : fisse.As) = 60;
        Predim& p = l.crea(fisse);
        RegistratoreUtente ui;
        ASSERT_EQ(p.vai(), 0) << y;
        const Dimensioni& d = p.dimensioni;
        const double fissa = y ? d.Bs : d.As, libera = y ? d.Bg : d.Ad;
        const double attraverso[2] = {y ? d.As : d.Bs, y ? d.Ad : d.Bg};
        EXPECT_EQ(fissa, 60) << y;
        EXPECT_GT(libera, 60) << y;
        EXPECT_LE(libera, 80) << y;   // 75; growing away from the fixed side it reaches 345
        EXPECT_GE(attraverso[0], 200) << y;
        EXPECT_EQ(attraverso[0], attraverso[1]) << y;
    }
}
