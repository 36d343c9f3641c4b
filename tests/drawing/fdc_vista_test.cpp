/*
 * Checks how FDC maps world coordinates to pixels and back. Each test builds a recording canvas of
 * some client size and an FDC on it that asks for -20..20 on both axes, then reads the scale,
 * origin and window obtained. The canvas comes first because FDC takes the client size from it.
 */
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
struct Caso {
    int larghezza, altezza;
    // The window is in the order of finestraMondo: left, top, right, bottom.
    double scala, xMin, yMax, xMax, yMin;
    int ox, oy;
};
}

TEST(FDCVista, LaFinestraRiempieIlClientConUnaScala)
{
    // The smaller ratio sets the scale: 400/40 = 10 and 300/40 = 7.5 give 7.5, so the wider axis
    // shows 400/7.5 = 53.333 units, 26.667 on either side of the centre.
    const Caso casi[] = {
        {400, 300, 7.5, -26.667, 20, 26.667, -20, 200, 150},
        {400, 400, 10, -20, 20, 20, -20, 200, 200},
        {300, 400, 7.5, -20, 26.667, 20, -26.667, 150, 200},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.larghezza * 1000 + c.altezza);
        TelaRegistro tela({0, 0, c.larghezza, c.altezza});
        FDC fdc(nullptr, &tela, -20, 20, 20, -20);
        EXPECT_DOUBLE_EQ(fdc.scalaPixel, c.scala);
        EXPECT_NEAR(fdc.finestraMondo[0], c.xMin, 1e-3);
        EXPECT_NEAR(fdc.finestraMondo[1], c.yMax, 1e-3);
        EXPECT_NEAR(fdc.finestraMondo[2], c.xMax, 1e-3);
        EXPECT_NEAR(fdc.finestraMondo[3], c.yMin, 1e-3);
        EXPECT_EQ(fdc.origineSchermoX, c.ox);
        EXPECT_EQ(fdc.origineSchermoY, c.oy);
        EXPECT_EQ(fdc.mondoSchermo3D(0, 0, 0), (PixelPunto{c.ox, c.oy}));
    }
}

TEST(FDCVista, ArrotondaIMezziVersoZero)
{
    TelaRegistro tela({0, 0, 400, 400});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);  // scale 10, origin (200, 200)
    // At scale 10 these are distances in pixels from the origin. An exact half goes towards zero,
    // but 2.50000002 already gives 3, so a tolerance around the half must stay below 2e-8.
    const struct { double us; int dx; } casi[] = {
        {2.5, 2}, {-2.5, -2}, {2.50000002, 3}, {5e-7, 0}, {2.6, 3}, {-2.6, -3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.us);
        EXPECT_EQ(fdc.mondoSchermo(c.us / 10, 0).x, 200 + c.dx);
        EXPECT_EQ(fdc.mondoSchermo(0, c.us / 10).y, 200 - c.dx);
    }
}

// A damaged coordinate (from an archive or a job) never gives a pixel beyond a million.
TEST(FDCVista, CoordinateAssurdeRestanoEntroUnMilioneDiPixel)
{
    TelaRegistro tela({0, 0, 400, 400});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);  // scale 10, origin (200, 200)
    // The limit applies after the origin is added: 1e5 gives 10 * 1e5 + 200 = 1000200, cut to
    // 1000000, while -99980 gives -999600 and passes unchanged.
    const struct { double u; int x; } casi[] = {
        {1e300, 1000000}, {-1e300, -1000000}, {double(INFINITY), 1000000}, {std::nan(""), 0}, {1e5, 1000000}, {-99980, -999600},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.u);
        EXPECT_EQ(fdc.mondoSchermo(c.u, 0).x, c.x);
        EXPECT_EQ(fdc.mondoSchermo(0, -c.u).y, c.x);
    }
    EXPECT_LE(FDC::raggioPixel(1e300, 10), 1000001);
    EXPECT_EQ(FDC::raggioPixel(std::nan(""), 10), 1);
    // A window fitted to damaged extents is not taken.
    fdc.impostaFinestra(std::nan(""), 20, -20, 20);
    // Both ends are finite here, but their distance, 2e308, overflows a double to infinity, so
    // testing the ends alone would not refuse this window.
    fdc.impostaFinestra(-1e308, 1e308, -20, 20);
    EXPECT_DOUBLE_EQ(fdc.scalaPixel, 10);
    EXPECT_EQ(fdc.mondoSchermo(0, 0), (PixelPunto{200, 200}));
}

TEST(FDCVista, ImpostaFinestraIgnoraLOrdineEUnaFinestraPiatta)
{
    TelaRegistro tela({0, 0, 400, 300});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    fdc.impostaFinestra(-20, 20, -20, 20);
    const double prima[4] = {fdc.finestraMondo[0], fdc.finestraMondo[1], fdc.finestraMondo[2], fdc.finestraMondo[3]};
    fdc.impostaFinestra(20, -20, 20, -20);
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(fdc.finestraMondo[i], prima[i]);

    // One flat axis is enough to refuse the whole window, even though the other has a usable
    // range.
    fdc.impostaFinestra(5, 5, 100, -100);
    EXPECT_DOUBLE_EQ(fdc.scalaPixel, 7.5);
    EXPECT_DOUBLE_EQ(fdc.finestraMondo[0], prima[0]);
    EXPECT_EQ(fdc.origineSchermoX, 200);
}

TEST(FDCVista, DopoIlRidimensionamentoLOrigineNonSiSposta)
{
    TelaRegistro tela({0, 0, 400, 300});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    const PixelPunto prima = fdc.pianoSchermo(0, 0);
    // The canvas changes before aggiornaDimensioni reads it. The origin keeps its pixel instead of
    // moving to the new centre, (400, 350).
    tela.cambiaClient({0, 0, 800, 700});
    fdc.aggiornaDimensioni();
    EXPECT_EQ(fdc.pianoSchermo(0, 0), prima);
    EXPECT_EQ(fdc.rettangoloClient.right, 800);
}

TEST(FDCVista, DalPixelAlPianoEIndietro)
{
    TelaRegistro tela({0, 0, 400, 300});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    for (const PixelPunto p : {PixelPunto{0, 0}, PixelPunto{123, 77}, PixelPunto{399, 299}}) {
        double x, y, z;
        fdc.schermoPiano(p.x, p.y, x, y, z);
        EXPECT_EQ(z, 0);
        const PixelPunto q = fdc.pianoSchermo(x, y);
        EXPECT_LE(std::abs(q.x - p.x), 1);
        EXPECT_LE(std::abs(q.y - p.y), 1);
    }
}

TEST(FDCVista, UnPianoSconosciutoLoDice)
{
    RegistratoreUtente ui;
    TelaRegistro tela({0, 0, 400, 300});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    // No case exists for plane 7: the outputs keep the values set beforehand and a message box
    // reports it.
    fdc.piano = 7;
    double x = 1, y = 2, z = 3;
    fdc.vistaPiano(0, 0, x, y, z);
    EXPECT_EQ(x, 1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Third coord not defined");
}

TEST(FDCVista, UnaTelaVuotaTieneLaFinestraChiesta)
{
    // With no pixels there is no ratio to widen the window by, so the requested bounds stay as
    // they are.
    TelaRegistro tela({0, 0, 0, 0});
    FDC fdc(nullptr, &tela, -20, 20, 20, -20);
    EXPECT_DOUBLE_EQ(fdc.finestraMondo[0], -20);
    EXPECT_DOUBLE_EQ(fdc.finestraMondo[1], 20);
}
