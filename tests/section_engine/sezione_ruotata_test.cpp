#include "section_engine/sezione_ruotata.h"

#include "section_engine/larghezze_strisce.h"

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

// A section turned again in its own room keeps its points where they were, under a new
// number: the strip widths kept for its number are those of its old points, and the turned
// section's are worked from the new ones. The 30 x 50 rectangle, strips 5 high from its
// bottom: 30 wide upright, 50 wide turned a quarter.
TEST(SezioneRuotata, UnNumeroNuovoAOgniGiro)
{
    const Contorno rettangolo({{-15, -25}, {-15, 25}, {15, 25}, {15, -25}, {-15, -25}}, {});
    SezioneRuotata s = rettangolo.ruotata(0);
    const uint64_t primo = s.forma;
    EXPECT_NE(primo, 0u);
    LarghezzeStrisce l;
    double b = 0, xc = 0;
    auto primaStriscia = [&] {
        const int n = static_cast<int>(s.pVertici.size());
        l.prepara(n, s.pVertici.data(), s.yMin, s.altezza, static_cast<int>(s.altezza / 5), nullptr, s.forma);
        l.striscia(0, s.yMin + 2.5, b, xc);
    };
    primaStriscia();
    EXPECT_EQ(b, 30);
    rettangolo.ruotaIn(std::numbers::pi / 2, s);
    EXPECT_NE(s.forma, primo);
    primaStriscia();
    EXPECT_NEAR(b, 50, 1e-9);
    // Turned back: a third number, and the widths of the upright points again.
    rettangolo.ruotaIn(0, s);
    EXPECT_NE(s.forma, primo);
    primaStriscia();
    EXPECT_EQ(b, 30);
}

} // namespace
