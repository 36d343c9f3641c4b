/*
 * Checks what a CalcComm works out for a small test section: bar and stirrup diameters, seismic
 * size rules, shortest and longest side, reinforced faces and spilli. A SezioneProva is filled
 * before the engine is built on it, because construction already writes results into the section's
 * risul and lays out the sides. Some answers are then read from that shared risul, others from the
 * engine's own options, messages and layout.
 */
#include "common/diagnostiche_prova.h"
#include "section_engine/calc_comm.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

namespace {

// The engine receives addresses inside s, so s comes by reference and has to outlive it: the tests
// read the results from their own section after this returns.
CalcComm crea(SezioneProva& s)
{
    return CalcComm(&s.mat, &s.forma, &s.nFerri, s.pFerri.data(), s.aree.data(), &s.soll,
                    &s.risul, s.opz);
}

TEST(CalcComm, DiametriDelPilastro)
{
    RegistratoreUtente ui;
    SezioneProva s;
    s.rettangolo(30, 30);
    s.opz.tipoElemento = TipoElemento::pilastro;
    CalcComm c = crea(s);
    EXPECT_EQ(c.diametroMinimoLong(), 12);
    EXPECT_EQ(c.opzioni().diamLongRichiesto, 12);
    EXPECT_TRUE(c.messaggi().vuota());

    // Both listed diameters lie under the 12 mm of a column, so the list cannot supply one: the
    // minimum still comes out as 12, now with a message.
    double piccoli[2] = {8, 10};
    SezioneProva t;
    t.rettangolo(30, 30);
    t.opz.tipoElemento = TipoElemento::pilastro;
    t.opz.nDiametri = 2;
    t.opz.diametri = piccoli;
    CalcComm d = crea(t);
    EXPECT_EQ(d.diametroMinimoLong(), 12);
    EXPECT_EQ(d.opzioni().diamLongRichiesto, 12);
    // The notice is left in the engine's messages for the caller; no box is shown.
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(d.messaggi().size(), 1u);
    EXPECT_EQ(d.messaggi()[0].testo, 20073);
    EXPECT_EQ(d.messaggi()[0].verifica, "diametri");
    EXPECT_EQ(d.messaggi()[0].testoMostrato(), "Nei pilastri si devono usare diametri >= 12 mm");
}

TEST(CalcComm, DiametriDiTraveEPlinto)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.diamLongRichiesto = 8;   // below the first listed: kept
    CalcComm c = crea(s);
    EXPECT_EQ(c.opzioni().diamLongRichiesto, 8);
    EXPECT_EQ(c.diametroLongSismico(), 12);   // the faces of a beam: at least 12 mm
    s.opz.zonaSismica = 1;              // 14 mm in a seismic zone
    // A second engine is needed because c was given its options before the zone changed.
    CalcComm z = crea(s);
    EXPECT_EQ(z.diametroLongSismico(), 16);

    SezioneProva p;
    p.rettangolo(100, 60);
    p.opz.codiceNormativa = normativa::dm1996;
    CalcComm f = crea(p);
    EXPECT_EQ(f.diametroMinimoStaffe(), 6.0);
    EXPECT_EQ(f.diametroMinimoLong(), 10);
    EXPECT_EQ(f.opzioni().diamLongRichiesto, 10);
}

TEST(CalcComm, RegoleDimensionaliSismiche)
{
    struct Caso {
        TipoElemento tipo;
        Normativa codiceNormativa;
        double b, h;
        int dimMin, rapporto, largTrave, rappTrave;
    };
    // The rows sit around the limits: a column side of 24 fails and 25 passes under NTC 2008; 30 /
    // 100 = 0.30 passes and 28 / 100 = 0.28 fails under DM 1996; a beam of 20 / 80 = 0.25 passes
    // and 18 / 80 = 0.225 fails. Flags of the other element kind stay 1.
    const Caso casi[] = {
        {TipoElemento::pilastro, normativa::ntc2008, 24, 40, 0, 1, 1, 1},
        {TipoElemento::pilastro, normativa::ntc2008, 25, 40, 1, 1, 1, 1},
        {TipoElemento::pilastro, normativa::dm1996, 30, 100, 1, 1, 1, 1},
        {TipoElemento::pilastro, normativa::dm1996, 28, 100, 0, 0, 1, 1},
        {TipoElemento::trave, normativa::ntc2008, 18, 80, 1, 1, 0, 0},
        {TipoElemento::trave, normativa::ntc2008, 20, 80, 1, 1, 1, 1},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << k.b << " x " << k.h << " kind " << static_cast<int>(k.tipo));
        SezioneProva s;
        s.rettangolo(k.b, k.h);
        s.opz.tipoElemento = k.tipo;
        s.opz.codiceNormativa = k.codiceNormativa;
        s.opz.zonaSismica = 1;
        s.opz.sismicaDM96 = 1;
        RegistratoreUtente ui;
        // Construction alone fills the four flags read below.
        CalcComm c = crea(s);
        EXPECT_EQ(s.risul.verDimMinPilastro, k.dimMin);
        EXPECT_EQ(s.risul.verRapportoLatiPilastro, k.rapporto);
        EXPECT_EQ(s.risul.verLarghezzaTrave, k.largTrave);
        EXPECT_EQ(s.risul.verRapportoTrave, k.rappTrave);
    }
}

TEST(CalcComm, DimensioniSenzaFessuraECerchio)
{
    SezioneProva s;
    // A 40 x 40 ring cut by a slit: outer square, slit, inner square 20 x 20, slit back.
    s.poligono({{-20, -20}, {-20, 20}, {20, 20}, {20, -20}, {0, -20}, {0, -10}, {10, -10},
                {10, 10}, {-10, 10}, {-10, -10}, {0, -10}, {0, -20}});
    CalcComm c = crea(s);
    double mn = 0, mx = 0;
    c.calcDimMinMax(&mn, &mx);
    EXPECT_DOUBLE_EQ(mn, 10);   // the 10 cm slit edges are left out ...
    // The left, top and right outer sides; the slit splits the bottom one into two of 20.
    EXPECT_DOUBLE_EQ(mx, 40);
    // ... so the shortest side is a half of the inner square's bottom.

    SezioneProva k;
    k.cerchio(20);
    CalcComm d = crea(k);
    // For a circle of radius 20 both dimensions are the diameter.
    EXPECT_DOUBLE_EQ(k.risul.dimMinSez, 40);
    EXPECT_DOUBLE_EQ(k.risul.dimMaxSez, 40);
    EXPECT_TRUE(d.layoutLati().posFerriLato.empty());
    EXPECT_FALSE(d.layoutLati().areaMinLato.empty());
}

TEST(CalcComm, FacceArmateESpilli)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.opz.passoSpilliX = 10;
    CalcComm c = crea(s);
    EXPECT_EQ(s.risul.latoArma1, 4);   // bottom face: the edge back to the start
    EXPECT_EQ(s.risul.latoArma2, 2);   // top face
    // Faces are numbered from 1 but spilliLato is indexed from 0, so entries 1 and 3 are faces 2
    // and 4.
    EXPECT_EQ(c.layoutLati().spilliLato[1], 2);
    EXPECT_EQ(c.layoutLati().spilliLato[3], 2);
    EXPECT_EQ(c.layoutLati().spilliLato[0], 0);
    EXPECT_EQ(c.layoutLati().spilliLato[2], 0);

    SezioneProva p;
    p.rettangolo(30, 50);
    p.opz.tipoElemento = TipoElemento::pilastro;
    p.opz.zonaSismica = 1;
    CalcComm d = crea(p);
    EXPECT_EQ(p.risul.legatureSismiche, 1);
    EXPECT_DOUBLE_EQ(p.risul.passoMaxLegature, 25);
    // The 50 cm sides count 42 cm, and 42 / 25 = 1.68 is cut to 1.
    EXPECT_EQ(d.layoutLati().spilliLato[0], 1);   // trunc(42 / 25)
    EXPECT_EQ(d.layoutLati().spilliLato[2], 1);
}

} // namespace
