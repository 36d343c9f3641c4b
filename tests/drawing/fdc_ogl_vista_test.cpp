#include "drawing/fdc_ogl.h"

#include <gtest/gtest.h>

namespace {
// A device whose band input is answered by a scripted drag.
struct DispositivoTrascinato : FDCOGL {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    void attendiElastico() override
    {
        mouseGiu(tastoSinistro, 0, x1, y1);
        int y = y2;
        mouseMuove(0, x2, y);
        mouseSu(tastoSinistro, 0, x2, y2);
    }
};
}  // namespace

TEST(ZoomFinestra, RettangoloSenzaLarghezzaLasciaLaVistaEValidoLaStringe)
{
    DispositivoTrascinato d;
    d.sinistraDefault = d.bassoDefault = -1000;
    d.destraDefault = d.altoDefault = 1000;
    d.ridimensiona(800, 400);
    // 800 x 400 gives aspect 2: the reset window is -2000..2000 by -1000..1000.
    EXPECT_EQ(d.sinistra, -2000);
    EXPECT_EQ(d.alto, 1000);
    PVistaOGL prima = d.vistaCorrente();
    d.x1 = 100, d.y1 = 100, d.x2 = 100, d.y2 = 300;  // no width
    d.comandoVista(1782);
    EXPECT_EQ(d.vistaCorrente().sinistra, prima.sinistra);
    EXPECT_EQ(d.vistaCorrente().traslX, prima.traslX);
    d.x2 = 300;  // a 200 x 200 pixel window: about half the panel's height
    d.comandoVista(1782);
    EXPECT_LT(d.destra - d.sinistra, prima.destra - prima.sinistra);
    EXPECT_EQ(d.inputAttivo, 0);
}

TEST(VisteSalvate, NeTieneVentunoEPoiSiFerma)
{
    FDCOGL d;
    for (int i = 0; i < 25; ++i) {
        d.sinistra = float(i);
        d.salvaVistaCorrente();
    }
    ASSERT_EQ(d.visteSalvate().size(), 21u);
    for (int i = 0; i < 22; ++i)
        d.vistaPrecedente();
    EXPECT_EQ(d.sinistra, 4);  // the oldest kept
    EXPECT_TRUE(d.visteSalvate().empty());
}

TEST(TrascinaMouse, DestroOCtrlSpostanoMaiuscoloZoomaSinistroSoloNulla)
{
    struct Caso {
        int tasto, tasti;
        bool sposta, zooma;
    };
    for (const Caso& c : {Caso{tastoDestro, 0, true, false}, Caso{tastoSinistro, ctrl, true, false},
                          Caso{tastoSinistro, maiuscolo, false, true}, Caso{tastoSinistro, 0, false, false}}) {
        FDCOGL d;
        d.sinistraDefault = d.bassoDefault = -1000;
        d.destraDefault = d.altoDefault = 1000;
        d.mantieniVista = 1;
        d.ridimensiona(800, 400);
        PVistaOGL prima = d.vistaCorrente();
        d.mouseGiu(c.tasto, c.tasti, 400, 200);
        int y = 100;  // 100 pixels right and up: 500 world units at 5 per pixel
        d.mouseMuove(c.tasti, 500, y);
        EXPECT_EQ(d.mouseSu(c.tasto, c.tasti, 500, 100), 1);
        PVistaOGL dopo = d.vistaCorrente();
        EXPECT_EQ(dopo.traslX != prima.traslX, c.sposta) << c.tasto << " " << c.tasti;
        EXPECT_EQ(dopo.sinistra != prima.sinistra, c.zooma) << c.tasto << " " << c.tasti;
        if (c.sposta) {
            EXPECT_FLOAT_EQ(dopo.traslX - prima.traslX, 500);
            EXPECT_FLOAT_EQ(dopo.traslY - prima.traslY, 500);
        }
        // Every press outside point input saves the view for the previous-view command.
        EXPECT_EQ(d.visteSalvate().size(), 1u);
    }
}
