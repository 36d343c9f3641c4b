#include "calc_prova.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr MetodoCalcolo ta = MetodoCalcolo::tensioniAmmissibili;

// A load table given column by column.
struct Tabella {
    std::vector<double> N, Mx, My, Tx, Ty;
    TabellaCarichi t() const { return {static_cast<int32_t>(N.size()), N, Mx, My, Tx, Ty}; }
};

DatiCalcolo plinto(double X, double Y, MetodoCalcolo metodo = MetodoCalcolo::statiLimite)
{
    DatiCalcolo d;
    d.metodo = metodo;
    d.dimensioni = {X / 2, X / 2, Y / 2, Y / 2, 0, 0, 0, 0, 50, 25};
    d.profBaseSup = 50;
    d.gammaTerr = 1800;
    d.gammaTerrSat = 2000;
    d.gammaCls = 2500e-6;
    d.phi = 30;
    d.delta = 20;
    d.metodoCarLim = MetodoCarLim::brinchHansen;
    d.fsTensTerr = 3;
    return d;
}

// Centroid moments (x and y) of a truncated-pyramid footing by Simpson's rule over the
// height: exact, the slice area being a quadratic in the height and its moment a cubic.
void momentiTronco(const Dimensioni& d, double& mx, double& my)
{
    auto fetta = [&](double z, double& momX, double& momY) {
        double t = z <= d.Hmin ? 0 : (z - d.Hmin) / (d.Htot - d.Hmin);
        double xs = d.As + (d.as - d.As) * t, xd = d.Ad + (d.ad - d.Ad) * t;
        double ys = d.Bs + (d.bs - d.Bs) * t, yg = d.Bg + (d.bg - d.Bg) * t;
        double area = (xs + xd) * (ys + yg);
        momX = area * (xd - xs) / 2;
        momY = area * (ys - yg) / 2;
    };
    double h = d.Htot - d.Hmin, x0, y0, x1, y1, x2, y2, xp, yp;
    fetta(0, xp, yp);
    fetta(d.Hmin, x0, y0);
    fetta(d.Hmin + h / 2, x1, y1);
    fetta(d.Htot, x2, y2);
    mx = xp * d.Hmin + h / 6 * (x0 + 4 * x1 + x2);
    my = yp * d.Hmin + h / 6 * (y0 + 4 * y1 + y2);
}

}  // namespace

TEST(VolumeQuzeto, TruncatedPyramid)
{
    DatiCalcolo d;
    d.formaQuzeto = FormaPlinto::troncoPiramide;
    d.dimensioni = {100, 100, 100, 100, 25, 25, 25, 25, 60, 20};
    d.profBaseSup = 30;
    CalcProva c(d);
    // Prism 200 x 200 x 20 plus the frustum h/3 (A1 + A2 + sqrt(A1 A2)) over 40 cm.
    VolumiQuzeto v = c.volumeQuzeto();
    EXPECT_NEAR(v.quzeto, 800000 + 40.0 / 3 * (40000 + 2500 + 10000), 1e-6);
    EXPECT_NEAR(v.eccX, 0, 1e-12);
    EXPECT_NEAR(v.terra, 40000 * 90 - 1500000, 1e-6);

    // Off-centre top face and base: the centroid against a slice-by-slice integration.
    c.dimensioni = {80, 120, 70, 130, 10, 40, 30, 20, 60, 20};
    v = c.volumeQuzeto();
    double mx, my;
    momentiTronco(c.dimensioni, mx, my);
    EXPECT_NEAR(v.eccX * v.quzeto, mx, 1e-9 * v.quzeto);
    EXPECT_NEAR(v.eccY * v.quzeto, my, 1e-9 * v.quzeto);
    d.nonConsTerraSopra = 1;
    EXPECT_EQ(CalcProva(d).volumeQuzeto().terra, 0);
}

TEST(PesiPropri, FactorsByCodeApproachAndFamily)
{
    DatiCalcolo d = plinto(200, 200);
    d.pesoBicchiere = 1000;
    d.sovrQuzeto = 500;   // kg/m² over 4 m²
    d.gGSfavDM96 = 1.4; d.gGFavDM96 = 0.9;
    d.gGSfavA1 = 1.3;   d.gGFavA1 = 0.8;
    d.gGSfavA2 = 1.1;   d.gGFavA2 = 0.7;
    // Concrete 200 x 200 x 50 x 0.0025 = 5000 kg plus the socket; soil 200 x 200 x 50 x
    // 0.0018 = 3600 kg plus the surcharge 40000 x 0.05 = 2000 kg.
    const double cls = 6000, terra = 5600;
    const FamigliaCarichi slu = FamigliaCarichi::slu;
    struct { int normativa; FamigliaCarichi famiglia; int approccio, gruppo; double sfav, fav; } casi[] = {
        {0, slu, 0, 2, 1.4, 0.9}, {2, slu, 1, 2, 1.3, 0.8}, {2, slu, 0, 1, 1.3, 0.8},
        {2, slu, 0, 2, 1.1, 0.7}, {2, FamigliaCarichi::slv, 1, 1, 1.0, 1.0}};
    for (auto k : casi) {
        d.normativa = Normativa(k.normativa);
        CalcProva c(d);
        const PesiPropri pesi = c.usaPesi(k.famiglia, approccioDaNumero(k.approccio), k.gruppo);
        EXPECT_NEAR(pesi.pesoQuzetoSfav, cls * k.sfav, 1e-9);
        EXPECT_NEAR(pesi.pesoTerraSfav, terra * k.sfav, 1e-9);
        EXPECT_NEAR(pesi.pesoQuzetoFav, cls * k.fav, 1e-9);
        EXPECT_NEAR(pesi.pesoTerraFav, terra * k.fav, 1e-9);
        EXPECT_DOUBLE_EQ(c.risul.volumeQuzeto, 2000000);
    }
    d.metodo = MetodoCalcolo::tensioniAmmissibili;
    CalcProva tensAmm(d);
    EXPECT_NEAR(tensAmm.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio2, 1).pesoQuzetoSfav, cls, 1e-9);
}

// The socket's walls stand round the column: 1,000 kg on the column axis beside 200 x 200 x 50
// x 0.0025 = 5,000 kg of concrete whose centroid lies 50 cm from it (the base reaching 50 cm
// to -x and 150 to +x): the weights' centroid at 50 x 5,000 / 6,000 = 41.667 cm, where the
// concrete's 50 cm carried the socket along.
TEST(PesiPropri, TheSocketsWallsWeighOnTheColumnAxis)
{
    DatiCalcolo d = plinto(200, 200);
    d.dimensioni.As = 50;
    d.dimensioni.Ad = 150;
    d.pesoBicchiere = 1000;
    CalcProva c(d);
    const PesiPropri pesi = c.usaPesi(FamigliaCarichi::slu, ApproccioGeotecnico::approccio2, 1);
    EXPECT_NEAR(pesi.pesoQuzetoCar, 6000, 1e-9);
    EXPECT_NEAR(pesi.eccPesoX, 50.0 * 5000 / 6000, 1e-9);
    EXPECT_EQ(pesi.eccPesoY, 0);
}

TEST(VerificaCaricoLimite, OneFamilyWritesOneRecordPerEvaluatedCombination)
{
    ProprietarioProva owner;
    DatiCalcolo d = plinto(200, 200, ta);
    d.cartellaLavoro = owner.dirDatiLavoro;
    CalcProva c(d);
    RisulQuz& r = c.risul;
    Tabella t{{40000, 0, 50000}, {0, 0, 0}, {0, 0, 20}, {0, 0, 0}, {0, 0, 0}};
    r.rapportoCarLim = 0;
    r.qamm = 1e10;
    EXPECT_EQ(c.verificaCaricoLimiteComb(t.t(), {ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::ta}, {1, 1, 1, 1, 3, 0}), 1);
    std::vector<uint8_t> file = byteFatti(c, owner.dirDatiLavoro + "risultCarLimNCmb_TA_1.ris");
    ASSERT_EQ(file.size(), 3 * RisulQuz::dimensione);
    RisulQuz primo, vuoto, terzo;
    primo.caricaImmagine(file.data(), RisulQuz::dimensione);
    vuoto.caricaImmagine(file.data() + RisulQuz::dimensione, RisulQuz::dimensione);
    terzo.caricaImmagine(file.data() + 2 * RisulQuz::dimensione, RisulQuz::dimensione);
    EXPECT_EQ(primo.combCarLim, 1);
    EXPECT_EQ(vuoto.combCarLim, 0);      // all loads zero: the slot stays empty
    EXPECT_EQ(terzo.combCarLim, 3);
    // Weight 200 x 200 x 50 x 0.0025 + soil 200 x 200 x 50 x 0.0018 = 8600 kg.
    EXPECT_DOUBLE_EQ(primo.vCarLim, 48600);
    // The third governs the envelope: the larger load on the same base.
    EXPECT_EQ(r.combCarLim, 3);
    EXPECT_DOUBLE_EQ(r.carichiCarLim[0], 58600);
}

// A 200 x 200 x 50 base 50 cm below the ground holds 5,000 kg of concrete and 3,600 of soil
// down, 0.9 x 8,600 = 7,740 kg by NTC 2018 (UPL): a pull of 8,000 kg lifts it, though 600 kg
// are left on the soil with the weights' own factor 1, and a lifted footing has no bearing
// capacity to check: its slot stays empty, wherever the column stands.
// The column 40 cm from the -x edge pulling 7,000 kg is not lifted, but 1,600 kg are left on a
// base whose centre lies 60 cm from it: e = 7,000 x 60 / 1,600 = 262.5 cm > B/2, B' < 0. With
// no moment typed the reason is the column's place, and the message says so; with one, the
// moment.
TEST(VerificaCaricoLimite, ALiftedCombinationHasNoBearingCapacity)
{
    ProprietarioProva owner;
    DatiCalcolo d = plinto(200, 200);
    d.normativa = normativa::ntc2018;
    d.cartellaLavoro = owner.dirDatiLavoro;
    const IdCombinazione id{ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
    const FattoriCaricoLimite f{1, 1, 1, 1, 2.3, 0};
    {
        CalcProva c(d);
        Tabella t{{40000, -8000}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
        EXPECT_EQ(c.verificaCaricoLimiteComb(t.t(), id, f), 1);
        EXPECT_TRUE(c.diagnostiche.vuota());
        std::vector<uint8_t> file = byteFatti(c, owner.dirDatiLavoro + "risultCarLimNCmb_SLU_1.ris");
        ASSERT_EQ(file.size(), RisulQuz::dimensione);
    }
    d.dimensioni.As = 40;
    d.dimensioni.Ad = 160;
    d.riduciEcc = 1;
    for (double My : {0.0, 10.0}) {
        CalcProva c(d);
        Tabella t{{-7000}, {0}, {My}, {0}, {0}};
        EXPECT_EQ(c.verificaCaricoLimiteComb(t.t(), id, f), -1);
        ASSERT_EQ(c.diagnostiche.size(), 1u);
        EXPECT_EQ(c.diagnostiche[0].testo, My == 0 ? 21852 : 20086);
    }
}

TEST(VerificaCaricoLimite, SquareBasesAreSeenInBothOrientations)
{
    ProprietarioProva owner;
    // Ground slope only across y: the orientation with B along y is not applicable.
    struct { double X, Y; bool seconda; } casi[] = {{200, 200, true}, {200, 202, true}, {200, 206, false}};
    for (auto k : casi) {
        DatiCalcolo d = plinto(k.X, k.Y, ta);
        d.inclPendL = 40;   // beta > phi when L plays the role of B
        d.cartellaLavoro = owner.dirDatiLavoro;
        CalcProva c(d);
        RisulQuz& r = c.risul;
        Tabella t{{40000}, {0}, {0}, {0}, {0}};
        RegistratoreUtente ui;
        int stato = c.verificaCaricoLimiteComb(t.t(), {ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::ta}, {1, 1, 1, 1, 3, 0});
        EXPECT_EQ(stato, k.seconda ? -1 : 1) << k.Y;
        EXPECT_EQ(r.esitoCarLim, k.seconda ? -2 : 1) << k.Y;
    }
}

// A 200 x 206 base is seen in one orientation, unless a moment brings L' within 1 % of B':
// Mx = 1,464 kg·m on 40,000 + 5,150 + 3,708 = 48,858 kg takes eL = 3 cm, L' = 200 < 1.01 B'. The ground slope
// across y refuses that second orientation. The family ends refused whichever of its two
// combinations comes last; it went on when the one seen once came last.
TEST(VerificaCaricoLimite, ARefusedSecondOrientationEndsTheFamilyWhateverItsPlace)
{
    ProprietarioProva owner;
    DatiCalcolo d = plinto(200, 206, ta);
    d.inclPendL = 40;
    d.riduciEcc = 1;
    d.cartellaLavoro = owner.dirDatiLavoro;
    const IdCombinazione id{ApproccioGeotecnico::approccio1, 1, FamigliaCarichi::ta};
    for (bool giratoUltimo : {true, false}) {
        SCOPED_TRACE(giratoUltimo);
        CalcProva c(d);
        c.risul.rapportoCarLim = 0;
        c.risul.qamm = 1e10;
        Tabella t{{40000, 40000}, {0, 1464}, {0, 0}, {0, 0}, {0, 0}};
        if (!giratoUltimo)
            std::swap(t.Mx[0], t.Mx[1]);
        RegistratoreUtente ui;
        EXPECT_EQ(c.verificaCaricoLimiteComb(t.t(), id, {1, 1, 1, 1, 3, 0}), -1);
        EXPECT_EQ(c.risul.esitoCarLim, -2);
    }
}

TEST(VerificaCaricoLimite, RunFixesTheAllowableStressAndTheAxialLimit)
{
    ProprietarioProva owner;
    Tabella t{{40000}, {0}, {0}, {0}, {0}};
    for (int manuale = 0; manuale < 3; ++manuale) {
        DatiCalcolo d = plinto(200, 200, ta);
        d.tabSlu = t.t();
        d.tabSlu2 = t.t();
        d.tensAmmTerr = 0.5;
        d.tensTerrManuale = manuale > 0;
        d.tensTerrLimInf = manuale == 2;
        d.cartellaLavoro = owner.dirDatiLavoro;
        CalcProva c(d);
        RisulQuz& r = c.risul;
        EXPECT_EQ(c.verificaCaricoLimite(), 1);
        EXPECT_GT(r.qamm, 0.5);
        EXPECT_EQ(c.tensAmmTerr, manuale == 0 ? r.qamm : 0.5);
        EXPECT_EQ(r.tensTerrAdottata, c.tensAmmTerr);
        EXPECT_DOUBLE_EQ(c.nLimite, r.caricoLimite / 3);
        EXPECT_TRUE(fileFatto(c, owner.dirDatiLavoro + "risultCarLimNCmb_TA_1.ris"));
        EXPECT_FALSE(fileFatto(c, owner.dirDatiLavoro + "risultCarLimNCmb_SLU_1.ris"));
    }
}

TEST(VerificaCaricoLimite, ApproachTwoOnASeismicSiteWritesTwoFiles)
{
    ProprietarioProva owner;
    Tabella t{{40000}, {0}, {0}, {0}, {0}};
    DatiCalcolo d = plinto(200, 200);
    d.normativa = normativa::ntc2018;
    d.tipoApproccio = ApproccioGeotecnico::approccio2;
    d.inZonaSismica = 1;
    d.tabSlu = d.tabSlu2 = d.tabSlv = t.t();
    d.gRCapR3 = 2.3;
    d.cartellaLavoro = owner.dirDatiLavoro;
    CalcProva c(d);
    RisulQuz& r = c.risul;
    EXPECT_EQ(c.verificaCaricoLimite(), 1);
    EXPECT_TRUE(fileFatto(c, owner.dirDatiLavoro + "risultCarLimNCmb_SLU_1.ris"));
    EXPECT_TRUE(fileFatto(c, owner.dirDatiLavoro + "risultCarLimNCmb_SLV_1.ris"));
    EXPECT_FALSE(fileFatto(c, owner.dirDatiLavoro + "risultCarLimNCmb_SLU_2.ris"));
    EXPECT_EQ(r.fattoreSicurezza, 2.3);
}
