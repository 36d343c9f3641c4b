// Footings whose punching perimeters the base cuts, run through the design driver as they
// stand, mirrored in x and in y and with their axes swapped: the same perimeters, the same
// beta and the same bars, to the digits the report prints.
#include "plinti_casuali.h"
#include "plinti_casuali_metamorfici.h"

#include "common/fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

PlintoCasuale plinto(double pilX, double pilY, std::array<double, 5> dimensioni, double rck,
                     std::vector<PlintoCasuale::Comb> comb)
{
    PlintoCasuale p;
    p.pilX = pilX, p.pilY = pilY;
    p.As = dimensioni[0], p.Ad = dimensioni[1], p.Bs = dimensioni[2], p.Bg = dimensioni[3];
    p.Htot = dimensioni[4];
    p.rck = rck;
    p.comb = std::move(comb);
    return p;
}

// A 60 x 40 column on one edge of a 170 x 240 x 50 base (a random footing whose critical
// perimeter measured 3187.8 mm, and 3209.53 in its mirror image).
PlintoCasuale vicinoAUnBordo()
{
    PlintoCasuale p = plinto(60, 40, {140, 30, 120, 120, 50}, 40,
                             {{2, 46852, 0, -1018, 4441, -3775},
                              {2, 39972, 13350, 0, -2821, -2808},
                              {2, 53524, 11391, 20928, -5480, 694},
                              {4, 33731, 0, 12129, -1711, -1160}});
    p.phi = 27, p.delta = 19, p.gammaTerra = 2000, p.tensAmm = 2;
    p.riduciEcc = false;
    p.quota = 10;
    p.copriferro = 3.5;
    return p;
}

// A verification with entered bars: a 30 x 50 column on one edge of a 340 x 210 x 90 base
// and 5 cm from another (32 punching bars, and 30 in its mirror images).
PlintoCasuale vicinoAUnAngolo()
{
    PlintoCasuale p = plinto(30, 50, {20, 320, 25, 185, 90}, 25,
                             {{2, 65227, 0, -12589, -3941, 2987},
                              {3, 49907, 0, 0, 0, 0},
                              {3, 67024, 6067, -45239, 0, 0}});
    p.normativa = 2, p.approccio = 0, p.progetto = 0;
    p.phi = 25, p.delta = 16, p.gammaTerra = 1850, p.tensAmm = 1.75;
    p.quota = 100;
    p.copriferro = 3;
    p.barreX = 23, p.diamX = 16, p.barreY = 13, p.diamY = 20;
    p.staffoni = 2, p.diamStaffoni = 12;
    p.chiusi = true;
    return p;
}

// A 30 x 40 column amid a 150 x 170 x 50 base whose edges cut the perimeters the check
// searches.
PlintoCasuale nelMezzo()
{
    PlintoCasuale p = plinto(30, 40, {75, 75, 85, 85, 50}, 35,
                             {{2, 45321, 0, 14751, 0, 0}, {2, 63346, 0, 0, 0, 0}});
    p.normativa = 2, p.progetto = 0;
    p.phi = 36, p.delta = 34, p.gammaTerra = 1950, p.tensAmm = 3.75;
    p.tensAmmManuale = false, p.tensAmmMinima = false;
    p.quota = 50;
    p.copriferro = 6;
    p.barreX = 13, p.diamX = 14, p.barreY = 6, p.diamY = 12;
    return p;
}

// A verification on a socket: a 35 x 40 column 98 cm from one edge of a 290 x 330 x 125
// base, whose critical perimeter lies at the far edge itself. No perimeter beyond it can
// end the rows (a random footing found u_out 3423.01 mm in its mirror image, none as it
// stood).
PlintoCasuale criticoAlBordo()
{
    PlintoCasuale p = plinto(35, 40, {192, 98, 165, 165, 125}, 30,
                             {{2, 188815, 0, 121969, 10676, -3102},
                              {2, 212940, -160219, 0, -18071, -19702}});
    p.progetto = 0;
    p.phi = 35, p.delta = 29, p.gammaTerra = 1900, p.tensAmm = 3.75;
    p.quota = 60;
    p.bicchiere = true;
    p.copriferro = 3;
    p.barreX = 35, p.diamX = 12, p.barreY = 17, p.diamY = 14;
    p.staffoni = 3, p.diamStaffoni = 10;
    p.chiusi = true;
    return p;
}

// A 60 x 30 column 15 cm from one edge of a 120 x 120 x 45 base: the edge cuts every
// perimeter the check searches (a random footing found u 2913.4 mm as it stood, and
// 1413.72 in its mirror image).
PlintoCasuale aFiloDiUnBordo()
{
    PlintoCasuale p = plinto(60, 30, {45, 75, 60, 60, 45}, 25,
                             {{2, 13145, -2183, -2816, 0, 0},
                              {2, 14018, 0, 0, 0, 0},
                              {2, 12675, 2271, 834, -379, 770}});
    p.phi = 26, p.delta = 17, p.gammaTerra = 1900, p.tensAmm = 2.5;
    p.tensAmmMinima = false;
    p.riduciEcc = false;
    p.quota = 30;
    p.copriferro = 6;
    return p;
}

// The punching figures the report prints, each rounded as it prints it; with the axes
// swapped the bars of x are those of y.
std::vector<std::pair<std::string, std::string>> punzonamento(const RisulQuz& r, bool scambio)
{
    auto fmt = [](const char* f, double x) {
        char t[40];
        std::snprintf(t, sizeof t, f, x);
        return std::string(t);
    };
    std::vector<std::pair<std::string, std::string>> v;
    for (auto [nome, p] : {std::pair{"u0", &r.punzU0}, std::pair{"u", &r.punzU},
                           std::pair{"u_out", &r.punzUout}, std::pair{"u Asw", &r.punzUAsw}}) {
        const std::string n = nome;
        v.push_back({n + " u", fmt("%.2f", p->u)});
        v.push_back({n + " u*", fmt("%.2f", p->uRidotto)});
        v.push_back({n + " a/d", fmt("%.4f", p->aSuD)});
        v.push_back({n + " beta", fmt("%.4f", p->beta)});
        v.push_back({n + " VEd,rid", fmt("%.1f", p->vEdRid)});
        v.push_back({n + " vEd", fmt("%.4f", p->vEdTens)});
        v.push_back({n + " vRd,c", fmt("%.4f", p->resistenza)});
    }
    v.push_back({"file", fmt("%.0f", r.nFilePunz)});
    v.push_back({"sr", fmt("%.1f", r.srPunz)});
    v.push_back({"Asw", fmt("%.2f", r.aswTotale)});
    const RisulDir& x = scambio ? r.risulDirY : r.risulDirX;
    const RisulDir& y = scambio ? r.risulDirX : r.risulDirY;
    v.push_back({"barre x", fmt("%.0f", x.numPunzonamento)});
    v.push_back({"barre y", fmt("%.0f", y.numPunzonamento)});
    return v;
}
} // namespace

TEST(PunzonamentoOrientamento, MirrorsAndSwapGiveTheSamePunchingRows)
{
    struct Vista {
        const char* nome;
        std::function<PlintoCasuale(const PlintoCasuale&)> vista;
        bool scambio;
    };
    const std::vector<Vista> viste = {{"specchio in x", specchioX, false},
                                      {"specchio in y", specchioY, false},
                                      {"scambio degli assi", scambioAssi, true}};
    for (const auto& [caso, p] : {std::pair{"vicino a un bordo", vicinoAUnBordo()},
                                  std::pair{"vicino a un angolo", vicinoAUnAngolo()},
                                  std::pair{"nel mezzo", nelMezzo()},
                                  std::pair{"critico al bordo", criticoAlBordo()},
                                  std::pair{"a filo di un bordo", aFiloDiUnBordo()}}) {
        SCOPED_TRACE(caso);
        CartellaTemporanea t;
        const EsitoCasuale e = eseguiPlinto(p, t / "plinto/");
        ASSERT_TRUE(e.lavoro.risultati);
        ASSERT_GT(e.lavoro.risul.punzU.u, 0);
        const auto attese = punzonamento(e.lavoro.risul, false);
        for (const Vista& v : viste) {
            SCOPED_TRACE(v.nome);
            const EsitoCasuale m = eseguiPlinto(v.vista(p), t / (std::string(v.nome) + "/"));
            ASSERT_TRUE(m.lavoro.risultati);
            const auto trovate = punzonamento(m.lavoro.risul, v.scambio);
            for (size_t i = 0; i < attese.size(); ++i)
                EXPECT_EQ(trovate[i].second, attese[i].second) << attese[i].first;
        }
    }
}
