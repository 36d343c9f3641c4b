// Longitudinal bar design and placing, and the bar spacing along the perimeter.
#include "common/diagnostiche_prova.h"
#include "section_engine/calc_comm.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

double areaBarra(double d) { return d * d * std::numbers::pi / 400; }

CalcComm crea(SezioneProva& s)
{
    return CalcComm(&s.mat, &s.forma, &s.nFerri, s.pFerri.data(), s.aree.data(), &s.soll,
                    &s.risul, s.opz);
}

TEST(ProgettoFerri, LunghezzaOccupata)
{
    const double dia[4] = {1.6, 1.6, 1.2, 1.2};
    // 0.8 + (2.0 + 1.6) + (2.0 + 1.2) + (2.0 + 1.2)
    EXPECT_NEAR(CalcComm::lunghezzaOccupata(dia, 1, 4, 2.0), 10.8, 1e-12);
    EXPECT_DOUBLE_EQ(CalcComm::lunghezzaOccupata(dia, 3, 3, 2.0), 1.2);
}

// A side asking 7.1 cm² with 16 mm corner bars and 12 mm bars between them:
// w = (7.1 - 2 x 2.0106) / 1.131 = 2.72, so 3 bars of 12 mm, equally spaced between the
// corner bars.
TEST(ProgettoFerri, AreaDiUnLatoInBarre)
{
    SezioneProva s;
    double diametri[2] = {12, 16};
    s.opz.diametri = diametri;
    s.opz.nDiametri = 2;
    s.poligono({{0, 0}, {0, 60}, {100, 60}, {100, 0}});
    s.opz.tipoElemento = TipoElemento::plinto;
    CalcComm c = crea(s);
    c.impostaFerroSpigolo(3, areaBarra(16));
    c.impostaFerroSpigolo(0, areaBarra(16));
    c.chiediAreaLato(3, 7.1);
    ASSERT_EQ(c.posizionaFerriLato(4), 1);
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(c.layoutLati().areeFerriLato[3][k], areaBarra(12), 1e-12);
    EXPECT_EQ(c.layoutLati().posFerriLato[3][5].x, CalcComm::fineLista);
    // corners of the 16 mm bars at 4.8 cm from the faces; the 12 mm bars at 4.6 cm up
    EXPECT_NEAR(c.layoutLati().posFerriLato[3][0].x, 95.2, 1e-9);
    EXPECT_NEAR(c.layoutLati().posFerriLato[3][1].x, 4.8, 1e-9);
    EXPECT_NEAR(c.layoutLati().posFerriLato[3][3].y, 4.6, 1e-9);
    EXPECT_NEAR(c.layoutLati().posFerriLato[3][3].x, 50, 1e-9);
    EXPECT_EQ(c.layoutLati().areaFerroLato[0], areaBarra(16));
}

TEST(ProgettoFerri, AnelloDiUnCerchio)
{
    // with 12 mm: n = 11 and 11 (2.0 + 1.2) = 35.2 <= (20 - 0.6 - 4) 2 pi = 96.8
    SezioneProva s;
    double diametri[2] = {12, 16};
    s.opz.diametri = diametri;
    s.opz.nDiametri = 2;
    s.cerchio(20);
    CalcComm c = crea(s);
    c.chiediAreaLato(0, 12);
    ASSERT_EQ(c.progettaFerriCerchio(), 1);
    EXPECT_EQ(s.nFerri, 11);
    EXPECT_NEAR(s.aree[10], areaBarra(12), 1e-12);
    EXPECT_NEAR(std::hypot(s.ferri[3].x, s.ferri[3].y), 20 - 4 - 0.6, 1e-9);
}

// 30 x 60 with the shortest side taking bars at 50 cm: the 30 cm sides 2 and 4 keep their
// corner bars only, and more area asked there goes half to each long side.
TEST(ProgettoFerri, LatiCortiSoloSpigoli)
{
    SezioneProva s;
    s.rettangolo(30, 60);
    s.opz.dimLatoMinFerri = 50;
    s.opz.tipoElemento = TipoElemento::trave;
    CalcComm c = crea(s);
    c.calcAreeMinime();
    ASSERT_EQ(c.layoutIniziale(), 1);
    for (int k = 0; k < 12; ++k)
        ASSERT_EQ(c.aumentaAreaLato(2, 1, true, 1.0f), 1);
    EXPECT_EQ(c.layoutLati().areaFerriIntLato[1], 0);
    EXPECT_EQ(c.layoutLati().areaFerriIntLato[3], 0);
    EXPECT_NEAR(c.layoutLati().areaMinLato[0], 2 * areaBarra(10) + 6 * areaBarra(10), 1e-6);
    EXPECT_NEAR(c.layoutLati().areaMinLato[2], c.layoutLati().areaMinLato[0], 1e-12);
    EXPECT_NEAR(c.layoutLati().areaFerriIntLato[0], 6 * areaBarra(10), 1e-6);
    EXPECT_EQ(s.nFerri, 4 + 12);
}

TEST(ProgettoFerri, BarreCheNonStannoInQuattroStrati)
{
    RegistratoreUtente ui;
    SezioneProva s;
    s.poligono({{0, 0}, {0, 30}, {20, 30}, {20, 0}});
    s.opz.tipoElemento = TipoElemento::plinto;
    CalcComm c = crea(s);
    c.calcAreeMinime();
    ASSERT_EQ(c.layoutIniziale(), 1);
    c.chiediAreaLato(3, 120);
    EXPECT_EQ(c.posizionaFerriLato(4), 0);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.messaggi().size(), 1u);
    EXPECT_EQ(c.messaggi()[0].testo, 20070);
    const std::string t = c.messaggi()[0].testoMostrato();
    EXPECT_NE(t.find("Troppe barre"), std::string::npos);
    EXPECT_NE(t.find("Aumentare i diametri"), std::string::npos);
}

// Stirrup legs and ties ask for bars in a beam, never in a footing section.
TEST(ProgettoFerri, BarreAgliAngoliDiStaffeESpilli)
{
    for (TipoElemento tipo : {TipoElemento::trave, TipoElemento::plinto}) {
        SezioneProva s;
        s.rettangolo(40, 60);
        s.opz.tipoElemento = tipo;
        s.opz.nBracciX = 2;
        s.opz.dimMinBracci = 30;
        s.opz.modoSpilli = 0;
        s.opz.nSpilliY = 1;
        CalcComm c = crea(s);
        c.calcAreeMinime();
        ASSERT_EQ(c.layoutIniziale(), 1);
        // beam: 4 corners, 2 stirrup points on top and bottom, 1 tie on each long side
        EXPECT_EQ(s.nFerri, tipo == TipoElemento::trave ? 4 + 2 * 2 + 2 : 4) << static_cast<int>(tipo);
    }
}

TEST(ProgettoFerri, LeggiArmature)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 60}, {100, 60}, {100, 0}});
    s.opz.tipoElemento = TipoElemento::plinto;
    CalcComm c = crea(s);
    c.calcAreeMinime();
    ASSERT_EQ(c.layoutIniziale(), 1);
    ASSERT_EQ(c.aumentaAreaLato(4, 1, true, 3.0f), 1);
    double intermedi[4], angoli[4], totale = 0;
    EXPECT_EQ(c.leggiArmature(intermedi, angoli, &totale), 7);
    EXPECT_NEAR(intermedi[3], 3 * areaBarra(10), 1e-9);
    for (int j = 0; j < 4; ++j)
        EXPECT_NEAR(angoli[j], areaBarra(10), 1e-9);
    EXPECT_NEAR(totale, 7 * areaBarra(10), 1e-9);
}

// A 30 x 30 column, cover 3, four 12 mm corner bars: each inner segment is
// 30 - 2 x 3.6 = 22.8 cm with two bars, within 30.1 cm.
TEST(ProgettoFerri, InterassePerimetrale)
{
    SezioneProva s;
    double diametri[2] = {12, 16};
    s.opz.diametri = diametri;
    s.opz.nDiametri = 2;
    s.opz.copriferro = 3;
    s.opz.tipoElemento = TipoElemento::pilastro;
    s.rettangolo(30, 30);
    for (auto [x, y] : {std::pair{-11.4, -11.4}, {-11.4, 11.4}, {11.4, 11.4}, {11.4, -11.4}})
        s.ferro(x, y, 12);
    CalcComm c = crea(s);
    int tipo = 0, lato = 0;
    double area = 0;
    EXPECT_EQ(c.progArmLongTor(true, 30.1, &tipo, &lato, &area), 0);
    EXPECT_NEAR(area, 4 * areaBarra(12), 1e-9);
    EXPECT_NEAR(std::hypot(c.contornoInterno()[1].x - c.contornoInterno()[0].x,
                           c.contornoInterno()[1].y - c.contornoInterno()[0].y), 22.8, 1e-9);
    tipo = 0;
    EXPECT_GT(c.progArmLongTorMax35(6.0, &tipo), 0);   // 4.52 cm² against 6
    EXPECT_EQ(tipo, 1);

    SezioneProva h;
    h.opz = s.opz;
    h.rettangolo(30, 60);
    for (auto [x, y] : {std::pair{-11.4, -26.4}, {-11.4, 26.4}, {11.4, 26.4}, {11.4, -26.4}})
        h.ferro(x, y, 12);
    CalcComm d = crea(h);
    tipo = 0;
    // the walk starts along the top (side 2); the right face, side 3, is the first of 52.8 cm
    EXPECT_EQ(d.progArmLongTorMax30(&tipo), 3);
    EXPECT_EQ(tipo, 2);
    EXPECT_NEAR(d.angoloAsseNeutro(1, 0, 1), 0, 1e-12);
    EXPECT_EQ(d.angoloAsseNeutro(0, 1, 1), 0);
}

// An outline of 110 sides (more than the 100 an older layout held) with a bar at every
// corner; asked for twelve bars a side it would need 1320, beyond the caller's 1000
// slots: the assembly refuses with the message and writes nothing past them.
TEST(ProgettoFerri, ContornoDiCentodieciLati)
{
    RegistratoreUtente ui;
    SezioneProva s;
    s.forma.tipoSezione = sezGenerica;
    s.forma.nVertici = 0;
    for (int i = 0; i <= 110; ++i) {
        double a = -2 * std::numbers::pi * (i % 110) / 110;
        s.forma.aggiungiVertice(800 * std::cos(a), 800 * std::sin(a));
    }
    s.forma.nLati = 110;
    s.opz.tipoElemento = TipoElemento::plinto;
    CalcComm c = crea(s);
    ASSERT_EQ(c.sezioneAnalizzata().nLati, 110);
    c.calcAreeMinime();
    ASSERT_EQ(c.layoutIniziale(), 1);
    EXPECT_EQ(s.nFerri, 110);
    for (int l = 1; l <= 110; ++l) {
        c.chiediAreaLato(l - 1, 12 * areaBarra(10));
        ASSERT_EQ(c.posizionaFerriLato(l), 1);
    }
    EXPECT_EQ(c.assFerri(), 0);
    EXPECT_EQ(s.nFerri, 110);
    EXPECT_EQ(ui.contaBox(), 0);
    ASSERT_EQ(c.messaggi().size(), 1u);
    EXPECT_EQ(std::get<int>(c.messaggi()[0].argomenti.at(0)), 1210);
    EXPECT_NE(c.messaggi()[0].testoMostrato().find("1210"), std::string::npos);
}

} // namespace
