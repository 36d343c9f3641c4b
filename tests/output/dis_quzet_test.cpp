#include "cantiere.h"

#include "drawing/quota_ogl.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "output/dis_quzet.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {
const QuotaOGL* testo(const GestQuoteOGL& q, const std::string& t)
{
    for (ElemBase* e = q.primo(); e; e = e->prossimo)
        if (static_cast<QuotaOGL*>(e)->testo == t)
            return static_cast<QuotaOGL*>(e);
    return nullptr;
}

int conta(const std::vector<std::string>& righe, const std::string& riga)
{
    return int(std::count(righe.begin(), righe.end(), riga));
}

std::string etichetta(const char* formato, int n, double diam, int pos, double l)
{
    return formatta(formato, n, diam, pos, l);
}
}

TEST_F(Cantiere, SevenLayersInOrderWithTheColoursOfTheCadSettingsAndTextHeightOfTheScale)
{
    parallelepipedo();
    ASSERT_EQ(costruisci(), 1);
    std::vector<std::string> nomi;
    std::vector<int> colori;
    for (LayerOGL* l = disegno.layers->primoLayer(); l; l = prossimoLayer(l))
        nomi.push_back(l->nome), colori.push_back(l->coloreDxf);
    EXPECT_EQ(nomi, (std::vector<std::string>{"CLS", "QUOTECLS", "SOTTOQUZETO", "BARRE", "QUOTEFERRI", "TESTO1",
                                              "TESTO2"}));
    const auto& c = cad.colDxf;
    EXPECT_EQ(colori, (std::vector<int>{c[0], c[3], c[2], c[1], c[4], c[5], c[5]}));
    // txtQuote 2 at 1:50: 2 x 50 x 0.1 = 10 cm.
    EXPECT_FLOAT_EQ(disegno.quote->altezzaTesto, 10);

    // A second build empties the first: no layer and no figure doubled.
    const int linee = disegno.linee->conta(), quote = disegno.quote->conta(), archi = disegno.archi->conta();
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(disegno.layers->conta(), 7);
    EXPECT_EQ(disegno.linee->conta(), linee);
    EXPECT_EQ(disegno.quote->conta(), quote);
    EXPECT_EQ(disegno.archi->conta(), archi);

    disegno.svuota();
    double xMax, yMax, xMin, yMin;
    EXPECT_EQ(esec.calcEstensione(&xMax, &yMax, &xMin, &yMin), 0);
    EXPECT_EQ(xMin, 1e16);
    EXPECT_EQ(yMax, -1e16);
}

TEST_F(Cantiere, ParallelepipedMarksLengthsAndSheetLayout)
{
    parallelepipedo();
    ASSERT_EQ(costruisci(), 1);
    const ArmaturaDirezione &x = arma.armaturaX, &y = arma.armaturaY;
    EXPECT_EQ(x.posStaffoni, 1);
    EXPECT_EQ(y.posStaffoni, 2);
    EXPECT_EQ(x.posDritti, 3);
    EXPECT_EQ(y.posDritti, 4);
    EXPECT_EQ(arma.posFerriL, 5);
    // Straight 12 mm bar: r = 4 + 0.6, leg 5 x 1.2 = 6, 2 la = 2 x 48 = 96 from the axis.
    // Right (90 cm side): 85.4 + 6 < 96 but the longer side keeps its leg of 6. Left (50):
    // lengthened up the face to the top inset, 40 - 4.6 = 35.4: leg 30.8.
    // Runs 6 + 130.8 + 30.8 truncated: 6 + 130 + 30 = 166. Along y, 70 each side: 6 + 130 + 6.
    EXPECT_EQ(x.lungDritti, 166);
    EXPECT_EQ(y.lungDritti, 142);
    // Closed 10 mm stirrup round 140 x 40 at 4 + 0.5: sides 131 and 31 twice = 324, two
    // 135-degree hooks trunc(0.5 (3 pi / 4) 3 + 10) = 13 each.
    EXPECT_EQ(x.lungStaffoni, 350);
    EXPECT_EQ(y.lungStaffoni, 350);
    // Starter bars: legs 5, rise from 4.6 to 40 + 50: 5 + 85 + 5.
    EXPECT_EQ(arma.lungFerriRipresa, 95);

    // h = 10: section B-B at 140 + sp + 14 h = 295, its title 2 h beyond the column face;
    // bar plan at 140 + sp + 18 h = 335, the L-bar mark over its upper right corner.
    const QuotaOGL* titolo = testo(*disegno.quote, "Sezione B-B");
    ASSERT_NE(titolo, nullptr);
    EXPECT_FLOAT_EQ(titolo->x1, 295 + 70 + 15 + 20);
    bool segnoL = false;
    for (ElemBase* e = disegno.quote->primo(); e; e = e->prossimo) {
        auto* q = static_cast<QuotaOGL*>(e);
        segnoL |= q->testo == "pos. 5" && q->x1 == 335 + 140 && q->y1 == 140 + 30;
    }
    EXPECT_TRUE(segnoL);
}

// A foreign code's material has no fbd: the straight bars take the development length of
// ACI 318M-08 12.2.2, ld = fy db / (2.1 lambda sqrt(f'c)) = 420 x 12 / (2.1 x sqrt(28)) =
// 453.6 mm for the 12 mm bar (f'c = 28 MPa, Grade 60), so 2 la = 90.7 from the axis: the
// left end (50 cm side, 45.4 + 6 < 90.7) climbs the face as with the 48 cm above, 166 cm.
// Without it the 15 cm floor let every bar end in its 6 cm leg (142 cm).
TEST_F(Cantiere, ForeignCodeBarsTakeTheAciDevelopmentLength)
{
    parallelepipedo();
    vari.codiceNormativa = normativa::aci318_08;
    materiale->fck = convMpaKgcm2Esatta(28);
    materiale->fyk = materiale->fyd = convMpaKgcm2Esatta(420);
    materiale->fbd = 0;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(arma.armaturaX.lungDritti, 166);
    // Along y (70 cm each side) as with the 48 cm: 6 + 130 + 6.
    EXPECT_EQ(arma.armaturaY.lungDritti, 142);
}

// A lightweight concrete whose fct is typed takes lambda from it (ACI 318M-08 12.2.4(d),
// 8.6.1): fct = 2.1 MPa, lambda = 2.1 / (0.56 sqrt(28)) = 0.708683, ld = 420 x 12 /
// (2.1 lambda sqrt(28)) = 420 x 12 x 0.56 / (2.1 x 2.1) = 640 mm, 2 la = 128 from the axis.
// On a 120 cm footing the left end climbs 128 - 45.4 = 82.6, below the top inset (120 -
// 4.6 - 4.6 = 110.8): 6 + 130 + 82 = 218 (lambda 1 gave 90.7 - 45.4 = 45.3 and 181).
TEST_F(Cantiere, ForeignLightweightConcreteBarsTakeLambdaFromTheTypedFct)
{
    parallelepipedo();
    dime.Htot = 120;
    vari.codiceNormativa = normativa::aci318_08;
    materiale->fck = convMpaKgcm2Esatta(28);
    materiale->fyk = materiale->fyd = convMpaKgcm2Esatta(420);
    materiale->fbd = 0;
    materiale->fctd = convMpaKgcm2Esatta(2.1);
    materiale->fctSpecificato = 1;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(arma.armaturaX.lungDritti, 218);
    EXPECT_EQ(arma.armaturaY.lungDritti, 142);
}

// ACI 318M-08 15.4.4.2: a base 400 x 200 (beta = 2) lays gammaS = 2 / (beta + 1) = 2/3 of
// its short direction's steel (the y bars, parallel to the 200 cm side) in a band 200 cm
// wide centred on the column, the rest evenly beside it; its long direction's bars evenly
// across the whole width (15.4.4.2(a)). 30 Ø12 along y, no closed stirrup-bars: the band
// holds ceil(30 x 2/3) = 20 bars at the middles of 10 cm cells (x = 105 ... 295 from the left
// edge), each side the other 5 from the cover line 4.6 cm at 2 x 95.4 / 9 = 21.2 cm. Laid
// evenly from cover line to cover line the band would hold 14 of them.
TEST_F(Cantiere, ForeignShortDirectionBarsInTheirCentralBand)
{
    parallelepipedo();
    vari.codiceNormativa = normativa::aci318_08;
    dime.As = dime.Ad = 200, dime.Bs = dime.Bg = 100, dime.Htot = 60;
    arma.staffoniChiusi = 0;
    arma.ferriL = 0;
    arma.armaturaY.numDritti = 30;
    arma.armaturaX.numDritti = 20;
    arma.armaturaX.numStaffoni = arma.armaturaY.numStaffoni = 0;
    ASSERT_EQ(costruisci(), 1);
    // The bars in plan: lines on BARRE along y, longer than the column, and along x within
    // the plan's y extent they span (the sections' bars lie elsewhere on the sheet).
    std::vector<double> xs, ys;
    double yMin = 1e9, yMax = -1e9;
    for (ElemBase* e = disegno.linee->primo(); e; e = e->prossimo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer && l->layer->nome == "BARRE" && l->x1 == l->x2 && std::fabs(l->y2 - l->y1) > 150) {
            xs.push_back(l->x1);
            yMin = std::min({yMin, double(l->y1), double(l->y2)});
            yMax = std::max({yMax, double(l->y1), double(l->y2)});
        }
    }
    for (ElemBase* e = disegno.linee->primo(); e; e = e->prossimo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer && l->layer->nome == "BARRE" && l->y1 == l->y2 && std::fabs(l->x2 - l->x1) > 350 && l->y1 >= yMin &&
            l->y1 <= yMax)
            ys.push_back(l->y1);
    }
    ASSERT_EQ(xs.size(), 30u);
    ASSERT_EQ(ys.size(), 20u);
    std::sort(xs.begin(), xs.end());
    const double sinistra = xs.front() - 4.6;   // the base's left edge
    const int inBanda = int(std::count_if(xs.begin(), xs.end(), [&](double x) { return x > sinistra + 100 && x < sinistra + 300; }));
    EXPECT_EQ(inBanda, 20);
    EXPECT_NEAR(xs[5] - sinistra, 105, 1e-3);
    EXPECT_NEAR(xs[6] - xs[5], 10, 1e-3);
    EXPECT_NEAR(xs[1] - xs[0], 2 * 95.4 / 9, 1e-3);
    EXPECT_NEAR(xs.back() - sinistra, 400 - 4.6, 1e-3);
    // The long direction's bars evenly from cover line to cover line: (200 - 9.2) / 19.
    std::sort(ys.begin(), ys.end());
    for (size_t i = 1; i < ys.size(); ++i)
        EXPECT_NEAR(ys[i] - ys[i - 1], 190.8 / 19, 1e-3);
}

TEST_F(Cantiere, ParallelepipedDxfReadsCleanWithOutlineDimensionsAndTheRecordsBarLabels)
{
    parallelepipedo();
    ASSERT_EQ(costruisci(), 1);
    const auto righe = letturaDxf();
    ASSERT_FALSE(righe.empty());
    EXPECT_EQ(righe[0], "errori 0");
    for (const char* l : {"CLS", "QUOTECLS", "SOTTOQUZETO", "BARRE", "QUOTEFERRI", "TESTO1", "TESTO2"})
        EXPECT_TRUE(contiene(righe, std::string("layer ") + l)) << l;
    // Both plans: L and B of 140 and the lean concrete 140 + 2 x 8.
    EXPECT_EQ(conta(righe, "QUOTECLS|140"), 4);
    EXPECT_EQ(conta(righe, "QUOTECLS|156"), 4);
    for (const char* q : {"QUOTECLS|50", "QUOTECLS|90", "QUOTECLS|40", "QUOTECLS|15", "QUOTECLS|30"})
        EXPECT_TRUE(contiene(righe, q)) << q;
    EXPECT_EQ(conta(righe, "QUOTECLS|70"), 2);
    const ArmaturaDirezione &x = arma.armaturaX, &y = arma.armaturaY;
    const char* f = "QUOTEFERRI|%d@%.0f pos. %d  L=%.0f";
    EXPECT_TRUE(contiene(righe, etichetta(f, x.numDritti, x.diamDritti, x.posDritti, x.lungDritti)));
    EXPECT_TRUE(contiene(righe, etichetta(f, y.numDritti, y.diamDritti, y.posDritti, y.lungDritti)));
    EXPECT_TRUE(contiene(righe, etichetta(f, x.numStaffoni, x.diamStaffoni, x.posStaffoni, x.lungStaffoni)));
    EXPECT_TRUE(contiene(righe, etichetta(f, y.numStaffoni, y.diamStaffoni, y.posStaffoni, y.lungStaffoni)));
    EXPECT_TRUE(contiene(righe, etichetta(f, 2, arma.diamFerriL, arma.posFerriL, arma.lungFerriL)));
    EXPECT_TRUE(contiene(righe, etichetta(f, 4, 12.0, arma.posFerriRipresa, arma.lungFerriRipresa)));
    EXPECT_EQ(arma.posFerriRipresa, 6);   // the next mark after the L bars
    // The older text format reads clean too, with the same marks.
    const auto vecchio = letturaDxf(12);
    ASSERT_FALSE(vecchio.empty());
    EXPECT_EQ(vecchio[0], "errori 0");
    EXPECT_TRUE(contiene(vecchio, etichetta(f, x.numDritti, x.diamDritti, x.posDritti, x.lungDritti)));
    for (const char* t : {"TESTO1|pos. 1", "TESTO1|pos. 2", "TESTO1|pos. 3", "TESTO1|pos. 4", "TESTO1|pos. 5",
                          "TESTO1|Sezione A-A", "TESTO1|Sezione B-B", "TESTO1|Scala 1:50", "TESTO1|Plinto",
                          "TESTO1|Magrone cem. 150 kg/mc"})
        EXPECT_TRUE(contiene(righe, t)) << t;
}

// The column is named once, in the bare plan: in the plans of the bottom bars and of the
// bent bars the bars cross the column and covered its name ("40x40 under the bar grid").
TEST_F(Cantiere, TheColumnIsNamedOnlyInThePlanNoBarCrosses)
{
    for (bool tronco : {false, true}) {
        SCOPED_TRACE(tronco);
        tronco ? troncoDiPiramide() : parallelepipedo();
        ASSERT_EQ(costruisci(), 1);
        std::vector<const QuotaOGL*> nomi;
        for (ElemBase* e = disegno.quote->primo(); e; e = e->prossimo)
            if (static_cast<QuotaOGL*>(e)->testo == "30x30")
                nomi.push_back(static_cast<QuotaOGL*>(e));
        ASSERT_EQ(nomi.size(), 1u);
        // The plan at the origin, the footing's As + Ad wide, at the column's corner.
        EXPECT_EQ(nomi[0]->x1, dime.As);
        EXPECT_EQ(nomi[0]->y1, dime.Bg);
    }
}

// The lean concrete's label stands in its strip when the strip holds it with a text
// height to spare at each end (a 240 cm footing, 256 cm of strip); on the 140 cm footing,
// whose 156 cm of strip the label all but fills, it goes under the section's base
// dimensions, 4 text heights below the strip, where no line runs: it ran across the strip's
// ends and touched the bars above.
TEST_F(Cantiere, TheLeanConcreteLabelStaysClearOfTheLines)
{
    const std::string magrone = "Magrone cem. 150 kg/mc";
    for (double lato : {120.0, 0.0}) {
        SCOPED_TRACE(lato);
        parallelepipedo();
        if (lato > 0)
            dime.As = dime.Ad = lato;
        ASSERT_EQ(costruisci(), 1);
        const QuotaOGL* etichetta = testo(*disegno.quote, magrone);
        const QuotaOGL* titolo = testo(*disegno.quote, "Sezione A-A");
        ASSERT_NE(etichetta, nullptr);
        ASSERT_NE(titolo, nullptr);
        // The section's base lies 1.5 Htot under its title.
        const double base = titolo->y1 - 1.5 * dime.Htot, h = etichetta->altezzaTesto;
        EXPECT_NEAR(etichetta->y1, lato > 0 ? base - dime.sp / 2 : base - dime.sp - 4 * h, 1e-3);
        EXPECT_EQ(etichetta->x1, (dime.As + dime.Ad) / 2);   // the footing's middle
    }
}

TEST_F(Cantiere, MissingFootingOrSocketMaterialStopsTheDrawingWithItsName)
{
    troncoDiPiramide();
    for (std::string* nome : {&mate.nomeMaterialeFondazione, &mate.nomeMaterialeBicchiere}) {
        RegistratoreUtente ui;
        const std::string vecchio = *nome;
        *nome = "C99/115";
        EXPECT_EQ(costruisci(), 0);
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, "Il materiale 'C99/115' non è ancora stato definito.");
        EXPECT_EQ(disegno.linee->conta(), 0);
        *nome = vecchio;
    }
}

TEST_F(Cantiere, WithoutSocketNoSocketMarkIsWritten)
{
    parallelepipedo();
    arma.barreBicc1.posVertPilastrini = -7;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(arma.barreBicc1.posVertPilastrini, -7);
    EXPECT_EQ(arma.datiBicc.posOrizzInfB, 0);
}

TEST_F(Cantiere, StraightBarsOfTheSeventyFivePercentRule)
{
    // 10 straight 16 mm bars, open stirrups, centred column: nc = trunc(7.5) = 7, ns = 3 is
    // odd, so 6 in the centre and 2 in each side band.
    parallelepipedo();
    dime.As = dime.Ad = 70;
    arma.staffoniChiusi = 0;
    arma.ferriL = 0;
    arma.armaturaX.numDritti = 10, arma.armaturaX.diamDritti = 16;
    ASSERT_EQ(costruisci(), 1);
    // The X bars in plan: lines on BARRE starting at the cover inset of the bar plan.
    std::vector<double> ys;
    for (ElemBase* e = disegno.linee->primo(); e; e = e->prossimo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer && l->layer->nome == "BARRE" && l->y1 == l->y2 && l->x1 > 330 && l->x2 - l->x1 > 100)
            ys.push_back(l->y1);
    }
    ASSERT_EQ(ys.size(), 10u);
    std::sort(ys.begin(), ys.end());
    // Central band [70 - 35, 70 + 35]: 6 bars at 70/6 spacing; without L bars a side band
    // starts on the cover line e = 4 + 0.05 x 10.
    const int centrali = int(std::count_if(ys.begin(), ys.end(), [](double v) { return v > 35 && v < 105; }));
    EXPECT_EQ(centrali, 6);
    EXPECT_NEAR(ys.front(), 4.5, 1e-4);
}

TEST_F(Cantiere, LBarDiameterOutOfRangeTakesTheFirstAvailableOne)
{
    parallelepipedo();
    arma.diamFerriL = 0;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(arma.diamFerriL, arma.diamBarre[0]);
    EXPECT_NE(testo(*disegno.quote, formatta("2@%.0f pos. 5  L=%.0f", arma.diamBarre[0], arma.lungFerriL)), nullptr);
}

TEST_F(Cantiere, StarterBarsInUPairsCountHalfTheBarsInTheirLabel)
{
    parallelepipedo();
    arma.ferriU = 1;
    for (int n : {4, 6}) {
        arma.numFerriRipresa = n;
        ASSERT_EQ(costruisci(), 1);
        // One U bar: legs 5 + 85.4 rise, across the column less the covers (30 - 8 = 22),
        // rise and leg again: 5 + 85 + 22 + 85 + 5.
        EXPECT_EQ(arma.lungFerriRipresa, 202);
        EXPECT_NE(testo(*disegno.quote, formatta("%d@12 pos. 6  L=202", n / 2)), nullptr) << n;
        EXPECT_EQ(arma.numFerriRipresa, n);
    }
}

TEST_F(Cantiere, ASectionCutsMoreThanAHundredBarsAndDrawsEveryDot)
{
    parallelepipedo();
    arma.armaturaX.numDritti = 120;
    arma.armaturaX.diamDritti = 8;
    ASSERT_EQ(costruisci(), 1);
    int punti = 0;
    for (ElemBase* e = disegno.cerchi->primo(); e; e = e->prossimo) {
        auto* c = static_cast<CerchioOGL*>(e);
        punti += c->layer && c->layer->nome == "BARRE";
    }
    // Section B-B: 120 straight bars, 3 stirrups with two legs, 2 L bars; section A-A:
    // 9 + 2 x 3 + 2.
    EXPECT_EQ(punti, 120 + 6 + 2 + 9 + 6 + 2);
}

TEST_F(Cantiere, LeanConcreteCaptionUnderTheLongerSideAndNothingWithoutLeanConcrete)
{
    parallelepipedo();
    auto sottoplinto = [&] {
        int n = 0;
        for (ElemBase* e = disegno.linee->primo(); e; e = e->prossimo)
            n += static_cast<LineaOGL*>(e)->layer->nome == "SOTTOQUZETO";
        return n;
    };
    const std::string didascalia = "Magrone cem. 150 kg/mc";
    // B > L: the caption goes under section B-B, centred on it (xB = 140 + 15 + 140).
    dime.Bs = 90;
    ASSERT_EQ(costruisci(), 1);
    const QuotaOGL* q = testo(*disegno.quote, didascalia);
    ASSERT_NE(q, nullptr);
    EXPECT_FLOAT_EQ(q->x1, 295 + 160 / 2.0);
    // Two plans and two sections, four sides each.
    EXPECT_EQ(sottoplinto(), 16);

    dime.sp = 0;
    ASSERT_EQ(costruisci(), 1);
    EXPECT_EQ(testo(*disegno.quote, didascalia), nullptr);
    EXPECT_EQ(sottoplinto(), 0);
}
