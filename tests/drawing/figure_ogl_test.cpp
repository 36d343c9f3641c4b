/*
 * Checks the lists of lines, arcs and circles and the layers they draw with, on two outputs: a
 * device that records colours, stipples and vertex strips, and a paper whose text log is compared
 * whole. The fixture creates three layers; figures are inserted on one of them by name or through
 * the list's current layer, and take colour, line type and pen from it when drawn. Paper
 * coordinates are multiplied by the global scalaStampa, which must be set before the drawing call.
 */
#include "carta_prova.h"

#include "drawing/colore_figura.h"
#include "drawing/dati_cad.h"
#include "drawing/fdc_ogl.h"
#include "drawing/gest_figure_ogl.h"
#include "drawing/opzioni_cad.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <vector>

namespace {
// A device that keeps what it was asked to draw.
struct DispositivoProva : FDCOGL {
    // Colours are 0xBBGGRR, with red in the low byte, so 0x0000FF is red and 0xFF0000 blue.
    std::vector<TColor> colori;
    std::vector<uint16_t> motivi;
    // One entry per strip, so a figure drawn in two pieces shows up as two entries.
    std::vector<std::vector<VerticeOGL>> strisce;
    void emettiColore(TColor c) override { colori.push_back(c); }
    void emettiStile(int, uint16_t motivo) override { motivi.push_back(motivo); }
    void emettiStriscia(const std::vector<VerticeOGL>& v) override { strisce.push_back(v); }
};

struct Disegno3Layer : ::testing::Test {
    DispositivoProva dispositivo;
    GestLayersOGL layers{nullptr, &dispositivo};
    OpzioniCad opzioni;
    void SetUp() override
    {
        // After the screen colour come the DXF colour, the line type and the pen width. Type and
        // width show up again in the paper log: "penna 0 2" for CLS, "penna 1 3" for BARRE.
        layers.nuovoLayer("CLS", 0xFFFFFF, 1, 0, 2, 0);
        layers.nuovoLayer("BARRE", 0x0000FF, 5, 1, 3, 0);
        layers.nuovoLayer("QUOTECLS", 0x00FF00, 4, 3, 1, 0);
    }
};
}

TEST_F(Disegno3Layer, LayerInOrdineENomeTagliatoA31Caratteri)
{
    std::vector<std::string> nomi;
    for (LayerOGL* l = layers.primoLayer(); l; l = prossimoLayer(l))
        nomi.push_back(l->nome);
    EXPECT_EQ(nomi, (std::vector<std::string>{"CLS", "BARRE", "QUOTECLS"}));
    EXPECT_EQ(layers.nuovoLayer(std::string(40, 'L'), 0, 7, 0, 0, 0)->nome.size(), 31u);
}

TEST_F(Disegno3Layer, SceltaLayerSenzaMaiuscoleEPrimoDiDueUguali)
{
    RegistratoreUtente ui;
    // A repeated name is neither refused nor merged. The DXF colour, 6 here against 5, tells which
    // of the two a search by name returns.
    LayerOGL* secondo = layers.nuovoLayer("BARRE", 0, 6, 0, 0, 0);
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    linee.setLayerCorrente("barre");
    ASSERT_NE(linee.layerCorrente, nullptr);
    EXPECT_NE(linee.layerCorrente, secondo);
    EXPECT_EQ(linee.layerCorrente->coloreDxf, 5);
    EXPECT_EQ(ui.contaBox(), 0);

    // A failed selection clears the current layer instead of keeping the previous one, so later
    // figures cannot land on it by mistake.
    linee.setLayerCorrente("TESTO9");
    EXPECT_EQ(linee.layerCorrente, nullptr);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Layer inesistente TESTO9 - Sub setLayerCorrente");
}

TEST_F(Disegno3Layer, ColoreSuSchermoAnteprimaECarta)
{
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    LineaOGL* bianca = linee.inserisciLinea(0, 0, 1, 1, "CLS");
    LineaOGL* rossa = linee.inserisciLinea(0, 0, 1, 1, "BARRE");
    struct Caso { LineaOGL* linea; uint8_t anteprima; uint8_t colori; TColor atteso; };
    // The preview shows the paper: pure red (contrast 4.0 with white) darkened to 231, 0, 0.
    const Caso casi[] = {
        {bianca, 0, 1, 0xFFFFFF}, {bianca, 1, 1, 0}, {rossa, 1, 1, 0x0000E7},
        {rossa, 0, 0, 0x0000FF}, {rossa, 1, 0, 0},
    };
    for (const Caso& c : casi) {
        opzioni.stampaColori = c.colori;
        dispositivo.colori.clear();
        c.linea->disegna(c.anteprima, &opzioni);
        ASSERT_EQ(dispositivo.colori.size(), 1u);
        EXPECT_EQ(dispositivo.colori[0], c.atteso) << int(c.anteprima) << int(c.colori);
    }
    rossa->coloreForzato = 0x123456;
    opzioni.stampaColori = 0;
    dispositivo.colori.clear();
    rossa->disegna(1, &opzioni);
    // The forced colour wins even over the black-and-white preview.
    EXPECT_EQ(dispositivo.colori[0], 0x123456u);
    // On paper the override is not used; white and black-and-white print black.
    CartaProva carta;
    opzioni.stampaColori = 1;
    scalaStampa = 1;
    bianca->disegnaSuDC(&carta, &opzioni);
    rossa->disegnaSuDC(&carta, &opzioni);
    // 231 is 0xE7, the same darkened red as in the preview, so what is previewed matches what is
    // printed.
    EXPECT_EQ(carta.log.str(), "penna 0 2 0\nsposta 0 0\nlinea 1 1\nripristina\n"
                               "penna 1 3 231\nsposta 0 0\nlinea 1 1\nripristina\n");
}

// Every screen colour of the drawings' layers reads on white paper: a contrast of at least
// 4.5 to 1 (WCAG 2: (1 + 0.05) / (L + 0.05), L the relative luminance of the sRGB colour),
// in the colour's own hue; a dark colour prints as it is.
TEST(ColoreSuCarta, OgniColoreDeiLayerSiLeggeSullaCartaBianca)
{
    auto lineare = [](double c) {
        c /= 255;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The brighter colour of the ratio is the paper itself, with luminance 1, hence the constant
    // 1.05.
    auto contrasto = [&](TColor c) {
        const double l = 0.2126 * lineare(c & 0xFF) + 0.7152 * lineare((c >> 8) & 0xFF) + 0.0722 * lineare(c >> 16);
        return 1.05 / (l + 0.05);
    };
    for (TColor c : DatiCad::colSchermoDefault) {
        SCOPED_TRACE(c);
        const TColor carta = coloreFiguraCarta(c, nullptr);
        EXPECT_GE(contrasto(carta), 4.5);
        if (c == 0xFFFFFF)
            continue;  // white prints black
        // Darkened, never turned: every channel by the same share.
        auto canale = [](TColor t, int i) { return double((t >> (8 * i)) & 0xFF); };
        const double massimo = std::max({canale(c, 0), canale(c, 1), canale(c, 2)});
        // The share is measured on the largest channel, where rounding to a whole number weighs
        // least; the others may then differ by 1. The table must hold no black, which would make
        // this 0/0.
        const double quota = std::max({canale(carta, 0), canale(carta, 1), canale(carta, 2)}) / massimo;
        EXPECT_LE(quota, 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(canale(carta, i), quota * canale(c, i), 1);
    }
    // Cyan, the concrete dimensions' default, prints teal; blue and black as they are.
    EXPECT_EQ(coloreSuCarta(0xFFFF00), 0x808000u);
    // Blue has a luminance of 0.0722, so its contrast is 1.05 / 0.1222 = 8.6, already above 4.5,
    // and it is left alone.
    EXPECT_EQ(coloreSuCarta(0xFF0000), 0xFF0000u);
    EXPECT_EQ(coloreSuCarta(0), 0u);
}

TEST_F(Disegno3Layer, TipoLineaDelLayerDiventaTratteggioSulloSchermo)
{
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    linee.inserisciLinea(0, 0, 1, 0, "CLS");
    linee.inserisciLinea(0, 0, 1, 0, "BARRE");
    linee.inserisciLinea(0, 0, 1, 0, "QUOTECLS");
    linee.disegnaTutti(0);
    // The layers have line types 0, 1 and 3, and the stipples come in the order of insertion.
    EXPECT_EQ(dispositivo.motivi, (std::vector<uint16_t>{0, 0x00FF, 0x1C47}));
    dispositivo.setStileLinea(4, 1);
    // The last stipple was that of type 3. The check holds whether type 4 sends it again or sends
    // nothing.
    EXPECT_EQ(dispositivo.motivi.back(), 0x1C47) << "type 4 keeps the stipple";
}

TEST_F(Disegno3Layer, PennaELineeRelative)
{
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    linee.setLayerCorrente("BARRE");
    LineaOGL* l = linee.inserisciLinea(1, 2, 3, 4, "");
    EXPECT_EQ(l->layer->nome, "BARRE");
    // An absolute line also moves the pen to its end, so a relative line could carry on from (3,
    // 4).
    EXPECT_EQ(linee.pennaX, 3);
    EXPECT_EQ(linee.pennaY, 4);

    linee.spostaPenna(0, 0);
    // The arguments are offsets from the pen: (0, 0) + (10, 0), then (10, 0) + (0, 5) = (10, 5).
    LineaOGL* a = linee.lineaRelativa(10, 0);
    LineaOGL* b = linee.lineaRelativa(0, 5);
    EXPECT_EQ((std::vector<float>{a->x1, a->y1, a->x2, a->y2}), (std::vector<float>{0, 0, 10, 0}));
    EXPECT_EQ((std::vector<float>{b->x1, b->y1, b->x2, b->y2}), (std::vector<float>{10, 0, 10, 5}));
    EXPECT_EQ(linee.pennaX, 10);
    EXPECT_EQ(linee.pennaY, 5);
}

TEST_F(Disegno3Layer, ArcoDiRaggioDatoPerDuePunti)
{
    RegistratoreUtente ui;
    GestArchiOGL archi(nullptr, &layers, &opzioni);
    archi.setLayerCorrente("CLS");
    struct Caso { float r, cx, cy, inizio, fine; };
    // With radius 1 the chord of 2 is a diameter and the centre is its midpoint. With radius 2 the
    // centre lies sqrt(4 - 1) = 1.732 below the midpoint, and from there (2, 0) is seen at 60
    // degrees and (0, 0) at 120, so the arc runs from the second point to the first.
    const Caso casi[] = {{1, 1, 0, 0, 180}, {2, 1, -1.7320508f, 60, 120}};
    for (const Caso& c : casi) {
        ArcoOGL* a = archi.inserisci_(0, 0, 2, 0, c.r);
        ASSERT_NE(a, nullptr);
        EXPECT_NEAR(a->cx, c.cx, 1e-5);
        EXPECT_NEAR(a->cy, c.cy, 1e-5);
        EXPECT_NEAR(a->inizio, c.inizio, 1e-4);
        EXPECT_NEAR(a->fine, c.fine, 1e-4);
        EXPECT_EQ(a->raggio, c.r);
    }
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
    // The two refusals differ: a zero radius is reported, while coinciding points return null
    // silently. Neither adds an arc, so the count stays at 2.
    EXPECT_EQ(archi.inserisci_(0, 0, 2, 0, 0), nullptr);
    ASSERT_EQ(ui.contaSegnalazioni(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Atan2 GestArchiOGL::inserisci_ 1");
    EXPECT_EQ(archi.inserisci_(3, 3, 3, 3, 1), nullptr);
    EXPECT_EQ(ui.contaSegnalazioni(), 1);
    EXPECT_EQ(archi.conta(), 2);
}

TEST_F(Disegno3Layer, ArcoSulloSchermoPassaPerLoZero)
{
    GestArchiOGL archi(nullptr, &layers, &opzioni);
    archi.setLayerCorrente("CLS");
    // From 270 to 90 degrees: two pieces, 270-360 and 0-90, 45 segments each.
    archi.aggiungi(new ArcoOGL(&archi, archi.layerCorrente, 0, 0, -90, 90, 2));
    archi.disegnaTutti(0);
    // The arc starts at -90, which is 270, and is cut at 360. The first strip therefore begins at
    // the bottom, y = -2, and the second ends at the top, y = 2. 45 segments need 46 vertices.
    ASSERT_EQ(dispositivo.strisce.size(), 2u);
    EXPECT_EQ(dispositivo.strisce[0].size(), 46u);
    EXPECT_EQ(dispositivo.strisce[1].size(), 46u);
    EXPECT_NEAR(dispositivo.strisce[0].front().y, -2, 1e-9);
    EXPECT_NEAR(dispositivo.strisce[1].back().y, 2, 1e-9);
    dispositivo.cerchio(0, 0, 0, 1);
    // 37 vertices make 36 segments for the full circle.
    EXPECT_EQ(dispositivo.strisce.back().size(), 37u);
}

TEST_F(Disegno3Layer, EstensioneContaPuntiEIgnoraIRaggi)
{
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    GestCerchiOGL cerchi(nullptr, &layers, &opzioni);
    // The bounds start inverted, so the first point met replaces all four. Calls accumulate into
    // the same variables, which lets several lists share one extent.
    double x0 = 1e16, y0 = 1e16, x1 = -1e16, y1 = -1e16;
    int punti = 0;
    cerchi.inserisciCerchio(3, 4, 10, "CLS");
    cerchi.estensione(x0, y0, x1, y1, punti);
    // The circle counts as its centre alone; with its radius of 10 the box would run from -7 to 13
    // in x.
    EXPECT_EQ(punti, 1);
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{3, 4, 3, 4}));
    linee.inserisciLinea(-1, 8, 2, 5, "CLS");
    linee.estensione(x0, y0, x1, y1, punti);
    // The line adds its two ends to the one point already counted, and widens the box to x = -1
    // and y = 8.
    EXPECT_EQ(punti, 3);
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{-1, 4, 3, 8}));
}

TEST_F(Disegno3Layer, SuCartaLeCoordinateScalateETroncate)
{
    scalaStampa = 10;
    CartaProva carta;
    GestCerchiOGL cerchi(nullptr, &layers, &opzioni);
    GestArchiOGL archi(nullptr, &layers, &opzioni);
    // Centre and radius are scaled and truncated separately, before they are combined: 123.7
    // becomes 123 and 12.5 becomes 12, so the box runs from 111 to 135. Truncating the sum 136.2
    // would give 136.
    cerchi.inserisciCerchio(12.37f, 5, 1.25f, "BARRE");
    archi.setLayerCorrente("QUOTECLS");
    archi.aggiungi(new ArcoOGL(&archi, archi.layerCorrente, 0, 0, 0, 90, 2));
    cerchi.disegnaSuDCTutti(&carta);
    archi.disegnaSuDCTutti(&carta);
    // Red and lime in their dark shades for paper (231, 0, 0 and 0, 133, 0).
    EXPECT_EQ(carta.log.str(), "penna 1 0 231\nellisse 111 38 135 62\nripristina\n"
                               "penna 3 1 34048\narco -20 -20 20 20 20 0 0 20\nripristina\n");
    // The scale is a global, so it is put back for the tests that run afterwards.
    scalaStampa = 0;
}

TEST_F(Disegno3Layer, FiguraSenzaLayerSegnalataEMaiDisegnata)
{
    RegistratoreUtente ui;
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    LineaOGL* l = linee.inserisciLinea(0, 0, 1, 1);
    // The line is created and kept even without a layer. Both drawing calls have to skip it, since
    // colour and pen would come from the layer.
    EXPECT_EQ(l->layer, nullptr);
    EXPECT_EQ(ui.ultimo()->testo, "Layer inesistente  - Sub setLayerCorrente");
    CartaProva carta;
    linee.disegnaTutti(0);
    linee.disegnaSuDCTutti(&carta);
    EXPECT_TRUE(dispositivo.strisce.empty());
    EXPECT_TRUE(carta.log.str().empty());
    EXPECT_EQ(linee.conta(), 1);
}

TEST_F(Disegno3Layer, TratteggioSulLayerCorrente)
{
    GestLineeOGL linee(nullptr, &layers, &opzioni);
    linee.setLayerCorrente("BARRE");
    const double x[] = {0, 10, 10, 0};
    // Four corners without a repeated first point; the hatch becomes ordinary lines in the list
    // instead of going straight to a device.
    const double y[] = {0, 0, 10, 10};
    EXPECT_EQ(linee.tratteggia(0, x, y, 4), 1);
    // Without this check an empty list would let the loop below pass without testing anything.
    ASSERT_GT(linee.conta(), 0);
    for (ElemBase* e = linee.primo(); e; e = e->prossimo)
        EXPECT_EQ(static_cast<LineaOGL*>(e)->layer->nome, "BARRE");
}
