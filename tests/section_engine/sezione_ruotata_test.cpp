#include "section_engine/sezione_ruotata.h"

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

} // namespace
