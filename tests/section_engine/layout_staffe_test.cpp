// Stirrup and tie layouts the engine fixes when it is built.
#include "section_engine/calc_comm.h"
#include "section_engine/staffe_multiple.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

namespace {

CalcComm crea(SezioneProva& s)
{
    return CalcComm(&s.mat, &s.forma, &s.nFerri, s.pFerri.data(), s.aree.data(), &s.soll,
                    &s.risul, s.opz);
}

void vicino(const Punto2D& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

// 40 x 60 with 2 stirrups across x and 3 across y; the bar line lies at 4 + 0.5 cm (cover
// and half the smallest bar): corners (+-15.5, +-25.5).
TEST(LayoutStaffe, StaffeMultipleInUnRettangolo)
{
    struct Caso {
        int affiancate;
        double dimMin;
        int suY, suX;   // points on sides 0, 2 and on sides 1, 3
    };
    for (Caso k : {Caso{0, 30, 3, 2}, Caso{1, 30, 2, 1}, Caso{0, 50, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "affiancate " << k.affiancate << " dimMin " << k.dimMin);
        SezioneProva s;
        s.rettangolo(40, 60);
        s.opz.nBracciX = 2;
        s.opz.nBracciY = 3;
        s.opz.staffeAffiancate = k.affiancate;
        s.opz.dimMinBracci = k.dimMin;
        CalcComm c = crea(s);
        const LayoutLati& l = c.layoutLati();
        EXPECT_EQ(l.bracciLato[0], k.suY);
        EXPECT_EQ(l.bracciLato[2], k.suY);
        EXPECT_EQ(l.bracciLato[1], k.suX);
        EXPECT_EQ(l.bracciLato[3], k.suX);
        for (int i = 0; i < k.suY; ++i)   // side 0 runs up the left face
            vicino(l.ferriStaffeLato[0][i], -15.5, -25.5 + 51.0 * (i + 1) / (k.suY + 1));
        for (int i = 0; i < k.suX; ++i)   // side 1 along the top
            vicino(l.ferriStaffeLato[1][i], -15.5 + 31.0 * (i + 1) / (k.suX + 1), 25.5);
    }
}

TEST(LayoutStaffe, PoligonoLiberoSoloSpigoli)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 60}, {100, 80}, {180, 60}, {180, 0}});
    s.opz.nBracciX = s.opz.nBracciY = 3;
    s.opz.nSpilliX = s.opz.nSpilliY = 2;
    s.opz.modoSpilli = 0;
    s.opz.dimMinBracci = 10;
    CalcComm c = crea(s);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(c.layoutLati().ferroSpigolo[j], 1);
        EXPECT_EQ(c.layoutLati().bracciLato[j], 0);
        EXPECT_TRUE(c.layoutLati().ferriStaffeLato[j].empty());
        EXPECT_EQ(c.layoutLati().spilliLato[j], 0);
    }
    EXPECT_EQ(c.posizionaReggiSpilloni(), 0);
}

TEST(LayoutStaffe, SezioneATSenzaFerriAgliSpigoliRientranti)
{
    SezioneProva s;
    s.forma.tipoSezione = sezT;
    s.forma.base = 30;
    s.forma.altezza = 60;
    s.forma.spessoreSup = 12;
    s.forma.baseSup = 80;
    s.forma.costruisciT();
    s.opz.nBracciX = 1;
    s.opz.dimMinBracci = 20;
    CalcComm c = crea(s);
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(c.layoutLati().ferroSpigolo[j], j == 1 || j == 6 ? 0 : 1) << j;
    // the left web face: its even points (none here), then the bottom bar corner and the
    // point Hr = 60 - 8 - 1 above it
    ASSERT_EQ(c.layoutLati().bracciLato[0], 2);
    vicino(c.layoutLati().ferriStaffeLato[0][0], -10.5, -25.5);
    vicino(c.layoutLati().ferriStaffeLato[0][1], -10.5, -25.5 + 51);
}

// Inverted T with lower wings (variant 7): rib 40 x 80, wings 30 long, 20 thick at their
// ends and rising 10 toward the rib. Bar line at 4.5 cm inside; Hr = 80 - 8 - 1 = 71.
TEST(LayoutStaffe, TRovesciaConAliBasse)
{
    SezioneProva s;
    s.forma.tipoSezione = sezTRovescia;
    s.forma.base = 40;
    s.forma.altezza = 80;
    s.forma.spessoreSup = 20;
    s.forma.baseSup = s.forma.baseInf = 30;
    s.forma.spessoreInf = 10;
    s.forma.costruisciTRovescia();
    ASSERT_EQ(s.forma.sottotipo, SottotipoTRovescia::aliBasseEntrambeInclinate);
    s.opz.nBracciX = s.opz.nBracciY = 2;
    s.opz.dimMinBracci = 30;
    CalcComm c = crea(s);
    EXPECT_EQ(c.layoutLati().ferroSpigolo[2], 0);
    EXPECT_EQ(c.layoutLati().ferroSpigolo[5], 0);
    // top of the rib: two points between (-15.5, 35.5) and (15.5, 35.5)
    ASSERT_EQ(c.layoutLati().bracciLato[3], 2);
    vicino(c.layoutLati().ferriStaffeLato[3][0], -15.5 + 31.0 / 3, 35.5);
    // left rib face: the wing's level (80 - 20 - 10 below the top bar), then Hr / 3 steps
    ASSERT_EQ(c.layoutLati().bracciLato[2], 3);
    vicino(c.layoutLati().ferriStaffeLato[2][0], -15.5, 35.5 - 50);
    vicino(c.layoutLati().ferriStaffeLato[2][1], -15.5, 35.5 - 71.0 / 3);
    vicino(c.layoutLati().ferriStaffeLato[2][2], -15.5, 35.5 - 142.0 / 3);
    // bottom: two points under the rib, then the rib's two corners on the bottom bar line
    ASSERT_EQ(c.layoutLati().bracciLato[7], 4);
    vicino(c.layoutLati().ferriStaffeLato[7][0], -15.5 + 31.0 / 3, -35.5);
    vicino(c.layoutLati().ferriStaffeLato[7][2], -15.5, -35.5);
    vicino(c.layoutLati().ferriStaffeLato[7][3], 15.5, -35.5);
}

// 30 x 50 with cover 3 and two ties across x: the outline moved in by 4 cm has its top
// side from (-11, 21) to (11, 21), and the ties divide it in three.
TEST(LayoutStaffe, SpilliSulLatoSuperiore)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.opz.copriferro = 3;
    s.opz.modoSpilli = 0;
    s.opz.nSpilliX = 2;
    CalcComm c = crea(s);
    ASSERT_EQ(c.layoutLati().spilliLato[1], 2);
    vicino(c.layoutLati().ferriSpilliLato[1][0], -11 + 22.0 / 3, 21);
    vicino(c.layoutLati().ferriSpilliLato[1][1], -11 + 44.0 / 3, 21);
    ASSERT_EQ(c.layoutLati().spilliLato[3], 2);
    EXPECT_EQ(c.layoutLati().spilliLato[0], 0);
}

TEST(LayoutStaffe, SpilliInUnRettangolo)
{
    const Punto2D R[5] = {{0, 0}, {0, 60}, {40, 60}, {40, 0}, {0, 0}};
    ListeRettangolo l;
    drawSpillMultiple(R, 4, 0, 2, 0, 0, 0, l);
    ASSERT_EQ(l[3].size(), 2u);
    ASSERT_EQ(l[1].size(), 2u);
    vicino(l[3][0], 15, 5);
    vicino(l[3][1], 25, 5);
    vicino(l[1][0], 15, 55);
    vicino(l[1][1], 25, 55);
    EXPECT_TRUE(l[0].empty() && l[2].empty());

    drawSpillMultiple(R, 4, 1, 0, 0, 10, 0, l);   // trunc(32 / 10) = 3 ties
    ASSERT_EQ(l[3].size(), 3u);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(l[3][k].x, 12.5 + 7.5 * k, 1e-9);

    ListeRettangolo vuote;
    drawSpillMultiple(R, 4, 1, 0, 0, 0, 0, vuote);
    drawSpillMultiple(R, 4, 0, 0, 0, 10, 10, vuote);
    for (const auto& v : vuote)
        EXPECT_TRUE(v.empty());
}

TEST(LayoutStaffe, UnaSolaStaffaInUnRettangolo)
{
    const Punto2D R[5] = {{0, 0}, {0, 60}, {40, 60}, {40, 0}, {0, 0}};
    ListeRettangolo l;
    drawStaffeMultiple_(R, 10, 4, 0, 1, 1, l);
    EXPECT_EQ(l[1].size(), 2u);
    EXPECT_EQ(l[3].size(), 2u);
    EXPECT_TRUE(l[0].empty() && l[2].empty());
    // the whole rectangle: its top stretch on the bar line, 4.5 cm inside
    vicino(l[1][0], 4.5, 55.5);
    vicino(l[1][1], 40 - 4.5 - 0, 55.5);

    RegistratoreUtente ui;
    const Punto2D piatto[5] = {{0, 0}, {0, 60}, {0, 60}, {40, 0}, {0, 0}};
    Diagnostiche d;
    drawStaffeMultiple_(piatto, 10, 4, 0, 2, 2, l, &d);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].messaggio, "atan2: drawStaffeMultiple_");
    for (const auto& v : l)
        EXPECT_TRUE(v.empty());
}

} // namespace
