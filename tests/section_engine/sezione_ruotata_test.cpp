#include "section_engine/sezione_ruotata.h"

#include "section_engine/sezioni_ruotate.h"

#include <gtest/gtest.h>

#include <numbers>
#include <utility>
#include <vector>

namespace {

struct Contorno {
    std::vector<Punto2D> punti, ferri;
    std::vector<const Punto2D*> p, f;
    Contorno(std::vector<Punto2D> v, std::vector<Punto2D> b) : punti(std::move(v)), ferri(std::move(b))
    {
        for (const Punto2D& q : punti)
            p.push_back(&q);
        for (const Punto2D& q : ferri)
            f.push_back(&q);
    }
    SezioneRuotata ruotata(double theta) const
    {
        return sezioneRuotata(static_cast<int>(p.size()), p.data(), static_cast<int>(f.size()),
                              f.data(), 0, 0, theta);
    }
    void ruotaIn(double theta, SezioneRuotata& s) const
    {
        ruotaSezioneIn(static_cast<int>(p.size()), p.data(), static_cast<int>(f.size()), f.data(), 0,
                       0, theta, s);
    }
};

void expectStessaSezione(const SezioneRuotata& a, const SezioneRuotata& b)
{
    ASSERT_EQ(a.vertici.size(), b.vertici.size());
    ASSERT_EQ(a.ferri.size(), b.ferri.size());
    for (size_t i = 0; i < a.vertici.size(); ++i) {
        EXPECT_EQ(a.vertici[i].x, b.vertici[i].x);
        EXPECT_EQ(a.vertici[i].y, b.vertici[i].y);
        EXPECT_EQ(a.pVertici[i], &a.vertici[i]);
    }
    for (size_t i = 0; i < a.ferri.size(); ++i) {
        EXPECT_EQ(a.ferri[i].y, b.ferri[i].y);
        EXPECT_EQ(a.pFerri[i], &a.ferri[i]);
    }
    EXPECT_EQ(a.theta, b.theta);
    EXPECT_EQ(a.yMin, b.yMin);
    EXPECT_EQ(a.yMax, b.yMax);
    EXPECT_EQ(a.yMinFerri, b.yMinFerri);
    EXPECT_EQ(a.altezza, b.altezza);
    EXPECT_EQ(a.yTeso(), b.yTeso());
}

// A 30 x 50 rectangle with two bars 4 cm from its bottom turned a quarter lies 30 cm deep,
// the bars at +-11 cm; a triangle without bars has its tension pivot on its bottom fibre.
// A section turned into the room of another, larger or smaller, is the one turned on its
// own, its points where its pointers say.
TEST(SezioneRuotata, ProfonditaEStanzaRiusata)
{
    const Contorno rettangolo({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}},
                              {{-11, -21}, {11, -21}});
    const Contorno triangolo({{0, 0}, {0, 40}, {30, 0}, {0, 0}}, {});

    const SezioneRuotata r = rettangolo.ruotata(std::numbers::pi / 2);
    EXPECT_NEAR(r.altezza, 30, 1e-12);
    EXPECT_NEAR(r.yMinFerri, -11, 1e-12);
    EXPECT_NEAR(r.yMaxFerri, 11, 1e-12);
    EXPECT_EQ(r.yTeso(), r.yMinFerri);

    const SezioneRuotata t = triangolo.ruotata(0);
    EXPECT_EQ(t.altezza, 40);
    EXPECT_EQ(t.yTeso(), 0);

    SezioneRuotata stanza = rettangolo.ruotata(1.0);
    triangolo.ruotaIn(0, stanza);
    expectStessaSezione(stanza, t);
    rettangolo.ruotaIn(std::numbers::pi / 2, stanza);
    expectStessaSezione(stanza, r);
    SezioneRuotata spostata = std::move(stanza);
    expectStessaSezione(spostata, r);
}

// The widths of a turned section's strips are those of its own points: turned again in its
// room, or divided otherwise, it works them out afresh. The L of 30 x 30 with legs 10 thick,
// in six strips of 5 from its bottom: below y = 10 a strip is 30 wide about x = 15, above it
// 10 wide about x = 5; turned half a turn about the origin the leg is on the other side.
TEST(SezioneRuotata, LeLarghezzeSonoDeiSuoiPunti)
{
    const Contorno elle({{0, 0}, {0, 30}, {10, 30}, {10, 10}, {30, 10}, {30, 0}, {0, 0}}, {});
    SezioneRuotata s = elle.ruotata(0);
    double b = 0, xc = 0;
    auto striscia = [&](int strisce, int i) {
        s.dividi(strisce);
        const double dy = s.altezza / strisce;
        s.striscia(i, s.yMin + dy / 2 + i * dy, b, xc, nullptr);
    };
    striscia(6, 0);
    EXPECT_EQ(b, 30);
    EXPECT_EQ(xc, 15);
    striscia(6, 2);
    EXPECT_EQ(b, 10);
    EXPECT_EQ(xc, 5);
    elle.ruotaIn(std::numbers::pi, s);
    striscia(6, 0);   // y from -30: the leg, at x = -5
    EXPECT_NEAR(b, 10, 1e-12);
    EXPECT_NEAR(xc, -5, 1e-12);
    striscia(6, 2);   // y = -17.5: the leg still
    EXPECT_NEAR(b, 10, 1e-12);
    EXPECT_NEAR(xc, -5, 1e-12);
    // The third of three strips of 10, from y = -10 to 0, is the foot.
    striscia(3, 2);
    EXPECT_NEAR(b, 30, 1e-12);
    EXPECT_NEAR(xc, -15, 1e-12);
}

// A turned section is kept for its outline, bars, centre and angle, bit for bit: the same
// asked again is the one kept, with its widths; any of them other, even an angle of -0 for 0,
// is turned afresh, and a section asked for after it is its own.
TEST(SezioniRuotate, TenuteConCioDaCuiSonoRuotate)
{
    const Contorno rettangolo({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}}, {{-11, -21}, {11, -21}});
    const Contorno ferriSpostati({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}}, {{-11, -17}, {11, -17}});
    SezioniRuotate tenute;
    bool nuova = false;
    auto ruota = [&](const Contorno& c, double xc, double theta) {
        return tenute.ruota(static_cast<int>(c.p.size()), c.p.data(), static_cast<int>(c.f.size()), c.f.data(), xc,
                            0, theta, &nuova);
    };
    const int k = ruota(rettangolo, 0, 0);
    EXPECT_TRUE(nuova);
    EXPECT_EQ(tenute[k].yMinFerri, -21);
    struct Caso {
        const char* nome;
        const Contorno& contorno;
        double xc, theta;
        double yMinFerri;
    };
    const Caso casi[] = {{"bars moved", ferriSpostati, 0, 0, -17},
                         {"centre moved", rettangolo, 1, 0, -21},
                         {"angle -0", rettangolo, 0, -0.0, -21},
                         {"a quarter turn", rettangolo, 0, std::numbers::pi / 2, -11}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const int altra = ruota(c.contorno, c.xc, c.theta);
        EXPECT_TRUE(nuova);
        EXPECT_NE(altra, k);
        EXPECT_NEAR(tenute[altra].yMinFerri, c.yMinFerri, 1e-12);
    }
    EXPECT_EQ(ruota(rettangolo, 0, 0), k);
    EXPECT_FALSE(nuova);
    EXPECT_EQ(ruota(ferriSpostati, 0, 0), k + 1);
    EXPECT_FALSE(nuova);
    EXPECT_EQ(tenute[k + 1].yMinFerri, -17);
}

} // namespace
