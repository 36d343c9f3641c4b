/*
 * Checks the routines that draw bent bars as lines, fillet arcs and dimensions and return the
 * bar's length. The fixture owns a Disegno with a prepared layer; the routines append figures to
 * its lists, and the tests read those lists back in insertion order. Lengths come from runs
 * truncated one by one, while dimension texts are rounded, so the two can disagree. Passing false
 * for drawing leaves the lists untouched and still returns the length.
 */
#include "drawing/disegno.h"
#include "drawing/ferri_sagomati.h"
#include "drawing/opzioni_cad.h"
#include "drawing/polilinea_raccordata.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The cast is unchecked, so T must be the class the list really holds. The result points at the
// list's own elements, not at copies.
template <typename T>
std::vector<T*> figure(const GestElemBase& lista)
{
    std::vector<T*> v;
    for (ElemBase* e = lista.primo(); e; e = e->prossimo)
        v.push_back(static_cast<T*>(e));
    return v;
}

std::vector<std::string> testi(const GestQuoteOGL& q)
{
    std::vector<std::string> v;
    for (QuotaOGL* f : figure<QuotaOGL>(q))
        v.push_back(f->testo);
    return v;
}

struct Ferri : ::testing::Test {
    OpzioniCad opzioni;
    Disegno d{nullptr, nullptr, nullptr, &opzioni};
    // Takes its pointers out of d, so it has to be declared after it.
    ListeFerro liste{d.linee.get(), d.archi.get(), d.quote.get()};
    void SetUp() override
    {
        // The layer must exist before the lists select it by name, because selecting an unknown
        // name leaves them without a current layer.
        d.nuovoLayer("BARRE", 0xFF, 1, 0, 1);
        d.linee->setLayerCorrente("BARRE");
        d.archi->setLayerCorrente("BARRE");
        d.quote->setStileQuota("BARRE", 0, 10, 10, 6, 6);
    }
    // The point count comes from x alone, so y must have at least as many values.
    double polilinea(std::vector<double> x, std::vector<double> y, double diametro, bool disegna = true)
    {
        return disegnaPolilineaRaccordata(0, 0, int(x.size()), x.data(), y.data(), diametro, true, disegna,
                                          nullptr, d.linee.get(), d.archi.get(), d.quote.get());
    }
};

// Rectangle 100 x 60 given clockwise from its lower-left corner.
const double rettX[] = {0, 0, 100, 100, 0};
// The fifth point repeats the first to close the outline, while the calls pass 4, the number of
// sides.
const double rettY[] = {0, 60, 60, 0, 0};
}

TEST(EliminaPuntiDoppi, KeepsTheFirstOfEachRunAndLowersTheCount)
{
    // Only neighbours count as doubles: the last point equals the first and is still kept. The
    // arrays are compacted in place.
    double x[] = {0, 0, 0, 0, 100, 100, 0};
    double y[] = {0, 50, 50, 50, 50, 50, 0};
    int n = 7;
    eliminaPuntiDoppi(x, y, n);
    ASSERT_EQ(n, 4);
    EXPECT_EQ(std::vector<double>(x, x + n), (std::vector<double>{0, 0, 100, 0}));
    EXPECT_EQ(std::vector<double>(y, y + n), (std::vector<double>{0, 50, 50, 0}));
}

TEST_F(Ferri, LBarBendsItsCornerAtThreeDiametersAndAddsTruncatedRuns)
{
    // R = 3 x 0.1 x 10 mm = 3 cm; a right angle trims R from both runs.
    EXPECT_EQ(polilinea({0, 0, 0, 100}, {0, 50, 50, 50}, 10), 150);
    auto l = figure<LineaOGL>(*d.linee);
    // The corner was passed twice, yet two lines and one arc come out: the double is dropped
    // before the bend is worked out. The length, 50 + 100, is measured to the sharp corner, not
    // along the arc.
    ASSERT_EQ(l.size(), 2u);
    EXPECT_FLOAT_EQ(l[0]->y2, 47);
    EXPECT_FLOAT_EQ(l[1]->x1, 3);
    EXPECT_FLOAT_EQ(l[1]->y1, 50);
    auto a = figure<ArcoOGL>(*d.archi);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_FLOAT_EQ(a[0]->raggio, 3);
    EXPECT_NEAR(a[0]->cx, 3, 1e-4);
    EXPECT_NEAR(a[0]->cy, 47, 1e-4);
    EXPECT_EQ(testi(*d.quote), (std::vector<std::string>{"50", "100"}));
}

TEST_F(Ferri, UBarOf16mmRoundsBothCornersAndDimensionsRoundedWhileTheLengthTruncates)
{
    // Runs 20.4 + 100.6 + 20.4: texts rounded, length 20 + 100 + 20.
    EXPECT_EQ(polilinea({0, 0, 100.6, 100.6}, {20.4, 0, 0, 20.4}, 16), 140);
    EXPECT_EQ(testi(*d.quote), (std::vector<std::string>{"20", "101", "20"}));
    auto a = figure<ArcoOGL>(*d.archi);
    ASSERT_EQ(a.size(), 2u);
    for (ArcoOGL* arco : a)
        EXPECT_FLOAT_EQ(arco->raggio, 4.8f);
    EXPECT_EQ(figure<LineaOGL>(*d.linee).size(), 3u);
}

TEST_F(Ferri, WithoutDrawingOnlyTheLengthComes)
{
    EXPECT_EQ(polilinea({0, 0, 100}, {0, 50, 50}, 10, false), 150);
    EXPECT_EQ(d.linee->conta() + d.archi->conta() + d.quote->conta(), 0);
}

TEST_F(Ferri, OpenBarAlongThreeSidesOfARectangle)
{
    // d 16, cover 4: axis from (4.8, 4.8) to (95.2, 55.2); runs 50.4 + 90.4 + 50.4.
    EXPECT_EQ(disegnaFerroXY(0, 0, 4, rettX, rettY, 3, 16, 4, 0, true, true, nullptr, liste), 190);
    auto l = figure<LineaOGL>(*d.linee);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(l[0]->x1, 4.8, 1e-4);
    EXPECT_NEAR(l[0]->y1, 4.8, 1e-4);
    // The two 4.8 differ in meaning: 55.2 is 60 less the axis inset (cover 4 plus half of 1.6),
    // and the 4.8 subtracted here is the bend radius, 3 x 1.6.
    EXPECT_NEAR(l[0]->y2, 55.2 - 4.8, 1e-4);   // trimmed by the bend at corner 1
    EXPECT_NEAR(l[2]->y2, 4.8, 1e-4);          // the open end is not trimmed
    EXPECT_EQ(d.archi->conta(), 2);
    EXPECT_EQ(testi(*d.quote), (std::vector<std::string>{"50", "90", "50"}));
}

TEST_F(Ferri, ClosedBarGetsTwoHooksWhoseAllowanceDependsOnTheirKind)
{
    // Sides 50 + 90 + 50 + 90; a 135-degree hook adds trunc(0.5 (3 pi / 4) 4.8 + 16) = 21,
    // a 180-degree one trunc(0.5 pi 4.8 + 16) = 23.
    EXPECT_EQ(disegnaFerroPunti(0, 0, 4, rettX, rettY, 16, 4, 1, 0, true, true, liste), 280 + 2 * 21);
    // Three corners are bent; at the fourth, where the bar starts and ends, the two hooks take the
    // place of a bend.
    EXPECT_EQ(d.archi->conta(), 3 + 2);
    EXPECT_EQ(figure<LineaOGL>(*d.linee).size(), 4u + 2);
    EXPECT_EQ(disegnaFerroPunti(0, 0, 4, rettX, rettY, 16, 4, 1, 1, false, false, liste), 280 + 2 * 23);
}

TEST_F(Ferri, ReEntrantCornerIsProlongedTwentyDiametersUpToTheFarSide)
{
    // L outline, clockwise, re-entrant corner at (50, 50); d 10, cover 2: axis inset 2.5.
    const double x[] = {0, 0, 50, 50, 100, 100, 0};
    const double y[] = {0, 100, 100, 50, 50, 0, 0};
    // Runs 95 + 45 + 50 + 50; each prolongation 20 d = 20 plus the allowance trunc(0.5 pi 3) = 4.
    EXPECT_EQ(disegnaFerroXY(0, 0, 6, x, y, 4, 10, 2, 1, true, true, nullptr, liste), 240 + 2 * 24);
    // A prolongation has a dimension of its own, 24, separate from the 50 of the run it extends.
    EXPECT_EQ(testi(*d.quote), (std::vector<std::string>{"95", "45", "24", "50", "24", "50"}));

    // A thin foot stops the downward prolongation at the axis of the bottom side: 10 + 4.
    d.quote->svuota();
    const double yb[] = {0, 100, 100, 15, 15, 0, 0};
    // With three sides the bar ends at the re-entrant corner, whose axis is at 15 - 2.5 = 12.5.
    // The last run is 97.5 - 12.5 = 85, and one prolongation follows instead of two.
    EXPECT_EQ(disegnaFerroXY(0, 0, 6, x, yb, 3, 10, 2, 1, true, true, nullptr, liste), 95 + 45 + 85 + 14);

    // Closed round the same outline: no hooks.
    EXPECT_EQ(disegnaFerroPunti(0, 0, 6, x, y, 10, 2, 1, 1, false, false, liste),
              95 + 45 + 50 + 24 + 24 + 50 + 45 + 95);
}

TEST_F(Ferri, ZeroLengthSideIsReportedAndDrawsNothing)
{
    RegistratoreUtente ui;
    // Points 1 and 2 coincide. The polyline routine drops such a double, but here the side is
    // refused, with length 0 and a single message.
    const double x[] = {0, 0, 0, 100, 0};
    const double y[] = {0, 60, 60, 0, 0};
    EXPECT_EQ(disegnaFerroXY(0, 0, 4, x, y, 3, 16, 4, 0, true, true, nullptr, liste), 0);
    EXPECT_EQ(d.linee->conta(), 0);
    EXPECT_EQ(ui.contaBox() + ui.contaSegnalazioni(), 1);
}
