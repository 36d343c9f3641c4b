#include "carta_prova.h"

#include "common/fixtures.h"
#include "drawing/fdc.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/layer_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota.h"
#include "drawing/tela_registro.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
constexpr TColor verde = 0x00FF00;
// Lime on white paper is too light to read: 0, 133, 0 gives the contrast of 4.5 to 1.
constexpr TColor verdeSuCarta = 0x008500;

// A 400-pixel canvas on a 40-unit window: 10 pixels a unit.
struct QuoteSullaTela : ::testing::Test {
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    GestLayers layers{nullptr, &fdc};
    GestQuote quote{nullptr, &layers};
    Layer* layer = nullptr;
    void SetUp() override
    {
        layer = layers.nuovoLayer("QUOLATI", verde, verde, psDot, 0);
        quote.setStileQuota("QUOLATI", 0, 1.2f, 1.2f, TA_CENTER, TA_BOTTOM);
        ASSERT_DOUBLE_EQ(fdc.getScala(), 10);
    }
    Quota* figura(int i) const
    {
        ElemBase* e = quote.primo();
        while (i-- > 0)
            e = e->prossimo;
        return static_cast<Quota*>(e);
    }
};

// The 30 x 30 square run clockwise, its sides dimensioned as the section editor does.
void quadrato(GestQuote& quote)
{
    const float x[] = {0, 0, 30, 30, 0}, y[] = {0, 30, 30, 0, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(quote.inserisciQuota(x[i], y[i], x[i + 1], y[i + 1], 6, ""), 30);
}
}  // namespace

TEST_F(QuoteSullaTela, QuadratoDiLato30TestiASinistraDiOgniLato)
{
    quadrato(quote);
    ASSERT_EQ(quote.conta(), 4);
    // Type 6 keeps the text on the left of the side as given: a rightward or upward side
    // gives 4 (above), the others are turned round and give 5 (below).
    struct Atteso {
        int tipo;
        float x1, y1, x2, y2;
        double angolo;
    };
    const double su = std::numbers::pi / 2;
    const Atteso attesi[] = {{4, 0, 0, 0, 30, su}, {4, 0, 30, 30, 30, 0}, {5, 30, 0, 30, 30, su}, {5, 0, 0, 30, 0, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const Quota* q = figura(i);
        EXPECT_EQ(q->tipoQuota, attesi[i].tipo);
        EXPECT_EQ(q->x1, attesi[i].x1);
        EXPECT_EQ(q->y1, attesi[i].y1);
        EXPECT_EQ(q->x2, attesi[i].x2);
        EXPECT_EQ(q->y2, attesi[i].y2);
        EXPECT_DOUBLE_EQ(q->angolo, attesi[i].angolo);
        EXPECT_EQ(q->testo, "30");
        EXPECT_EQ(q->layer, layer);
        EXPECT_EQ(q->larghezzaCarattere, 1.2f);
    }

    const FontTela prima = tela.font();
    quote.disegnaTutti(nullptr, 0);
    EXPECT_TRUE(tela.linee.empty()) << "text only";
    ASSERT_EQ(tela.soloTesti(), (std::vector<std::string>(4, "30")));
    // Font cell trunc(1.7 * 12) = 20 pixels for h = 1.2 at 10 pixels a unit; the recording
    // canvas gives that cell, so H = 2 units. At the middle of each side, 0.2 H above
    // (type 4) or 0.8 H below (type 5) in the side's frame, outside the square.
    const double testi[4][2] = {{-0.4, 15}, {15, 30.4}, {31.6, 15}, {15, -1.6}};
    const int escapement[] = {900, 0, 900, 0};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const TelaRegistro::Testo& t = tela.testi[i];
        EXPECT_EQ(t.a, fdc.mondoSchermo(testi[i][0], testi[i][1]));
        EXPECT_EQ(t.font.escapement, escapement[i]);
        EXPECT_EQ(t.font.nome, "Arial");
        EXPECT_EQ(t.font.altezzaPixel, 20);
        EXPECT_EQ(t.colore, verde);
        EXPECT_EQ(t.allineamento, TA_CENTER | TA_BASELINE);
        EXPECT_TRUE(t.trasparente);
        EXPECT_EQ(figura(i)->allineamentoVert, 6);
    }
    EXPECT_EQ(tela.font().nome, prima.nome);
    EXPECT_EQ(tela.font().altezzaPixel, prima.altezzaPixel);
}

TEST_F(QuoteSullaTela, LunghezzaMisurataAlDecimoCheHa)
{
    // The T's flange overhang of (50 - 25) / 2 = 12.5 cm reads 12.5; whole lengths stay
    // whole, single-precision points (0.1 + 0.2) give back their tenth, 0.04 rounds to 0.
    struct Caso {
        float x2, y2;
        const char* testo;
    };
    const Caso casi[] = {{12.5f, 0, "12.5"}, {0, 30, "30"}, {0.1f + 0.2f, 0, "0.3"}, {3, 4, "5"},
                         {0.04f, 0, "0"}, {99.96f, 0, "100"}};
    for (const Caso& c : casi)
        quote.inserisciQuota(0, 0, c.x2, c.y2, 6, "");
    for (size_t i = 0; i < std::size(casi); ++i)
        EXPECT_EQ(figura(int(i))->testo, casi[i].testo) << i;
    // A text given is kept as given.
    quote.inserisciQuota(0, 0, 12.5f, 0, 6, "12");
    EXPECT_EQ(figura(int(std::size(casi)))->testo, "12");
}

TEST_F(QuoteSullaTela, OpzioniScelgonoFontTrattiEColore)
{
    OpzioniCad opzioni;
    opzioni.fontCad = "Courier New";
    struct Caso {
        const OpzioniCad* opzioni;
        uint8_t fontWindows, stampaColori, anteprima;
        bool tratti;
        TColor colore;
    };
    const Caso casi[] = {
        {nullptr, 1, 1, 1, false, verde},  // no options: the font, whatever the flag
        {&opzioni, 1, 1, 1, false, verdeSuCarta},  // the preview shows the paper's colour
        {&opzioni, 1, 0, 0, false, verde},
        {&opzioni, 1, 0, 1, false, 0},     // a black print's preview
        {&opzioni, 0, 1, 0, true, verde},
    };
    quote.inserisciQuota(0, 0, 10, 0, 4, "AB");
    for (const Caso& c : casi) {
        SCOPED_TRACE(&c - casi);
        opzioni.fontWindows = c.fontWindows;
        opzioni.stampaColori = c.stampaColori;
        tela.azzera();
        quote.disegnaTutti(c.opzioni, c.anteprima);
        EXPECT_EQ(quote.coloreCorrente, c.colore);
        if (!c.tratti) {
            ASSERT_EQ(tela.testi.size(), 1u);
            EXPECT_EQ(tela.testi[0].font.nome, c.opzioni ? "Courier New" : "Arial");
            EXPECT_EQ(tela.testi[0].colore, c.colore);
            continue;
        }
        EXPECT_TRUE(tela.testi.empty());
        // "A" and "B" of the stroke font: 6 and 12 strokes, each followed by its end pixel.
        ASSERT_EQ(tela.linee.size(), 2u * (6 + 12));
        for (std::size_t i = 0; i < tela.linee.size(); i += 2) {
            const TelaRegistro::Linea& l = tela.linee[i];
            EXPECT_EQ(l.colore, verde);
            EXPECT_EQ(l.stile, psDot);
            EXPECT_EQ(tela.linee[i + 1].da, l.a);
            EXPECT_EQ(tela.linee[i + 1].a, (PixelPunto{l.a.x + 1, l.a.y}));
        }
        // "A" starts at its cell's (1, 0): the text begins at (L - n) / 2 = 3.8, h/2 above.
        EXPECT_EQ(tela.linee[0].da, fdc.mondoSchermo(3.8 + 1.2 / 6, 0.6));
    }
}

TEST_F(QuoteSullaTela, LayerSenzaRiguardoAlleMaiuscoleEMancante)
{
    RegistratoreUtente ui;
    quote.setLayerCorrente("quolati");
    EXPECT_EQ(quote.layerCorrente, layer);
    EXPECT_EQ(ui.contaBox(), 0);

    quote.setStileQuota("NESSUNO", 0, 3, 3, 0, 8);
    EXPECT_EQ(quote.layerCorrente, nullptr);
    EXPECT_EQ(quote.altezzaTesto, 3) << "the style is stored all the same";
    // The figure made without a layer is reported, kept, and never drawn.
    quote.inserisciQuota(0, 0, 10, 0, 1, "");
    ASSERT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(ui.eventi[0].testo, "Layer inesistente NESSUNO - Sub setLayerCorrente");
    EXPECT_EQ(ui.eventi[1].testo, "Layer inesistente  - Sub setLayerCorrente");
    EXPECT_EQ(quote.conta(), 1);
    quote.disegnaTutti(nullptr, 0);
    EXPECT_TRUE(tela.testi.empty());
    EXPECT_TRUE(tela.linee.empty());
}

TEST(Layer2D, NomeTagliatoA31Caratteri)
{
    GestLayers layers(nullptr, nullptr);
    EXPECT_EQ(layers.nuovoLayer(std::string(31, 'L'), 0, 0, 0, 0)->nome, std::string(31, 'L'));
    EXPECT_EQ(layers.nuovoLayer(std::string(32, 'M'), 0, 0, 0, 0)->nome, std::string(31, 'M'));
    EXPECT_EQ(layers.nuovoLayer(std::string(40, 'N'), 0, 0, 0, 0)->nome, std::string(31, 'N'));
}

TEST_F(QuoteSullaTela, SuCartaSoloDentroUnaPaginaDiStampa)
{
    OpzioniCad opzioni;
    opzioni.fontWindows = 0;
    quote.setStileQuota("QUOLATI", 0, 1.5f, 1.5f, TA_CENTER, TA_BOTTOM);
    quote.inserisciQuota(0, 0, 10, 0, 4, "1");
    const int scala = scalaStampa;
    CartaProva carta;
    scalaStampa = 0;
    figura(0)->disegnaSuDC(&carta, &opzioni);
    EXPECT_EQ(carta.log.str(), "");
    scalaStampa = 10;
    figura(0)->disegnaSuDC(&carta, &opzioni);
    scalaStampa = scala;
    // Pen from the layer (dotted, width 0, green in its dark shade for paper, 0x008500 =
    // 34048). With h = 1.5 the text "1" starts at
    // (10 - 1.5) / 2 = 4.25, h/2 = 0.75 up; its first stroke runs from (1, 4) to (3, 6) of
    // the cell in sixths: (4.5, 1.75)-(5, 2.25), times 10 and truncated.
    const std::string log = carta.log.str();
    EXPECT_EQ(log.rfind("penna 2 0 34048\nsposta 45 17\nlinea 50 22\npixel 50 22 34048\n", 0), 0u) << log;
    EXPECT_EQ(log.substr(log.size() - 11), "ripristina\n");
}

namespace {
// Each entity of the model space: "TYPE x y text" with the text's insertion point.
const char* const entitaEzdxf = R"(
import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
for e in doc.modelspace():
    if e.dxftype() == "TEXT":
        print("TEXT %.3f %.3f %s %s" % (e.dxf.insert.x, e.dxf.insert.y, e.dxf.text, e.dxf.layer))
    else:
        print(e.dxftype())
)";

std::string scriviQuota(const std::string& percorso, int tipo, float altezza)
{
    GestLayersOGL tabella(nullptr);
    tabella.nuovoLayer("QUOLATI", verde, 3, 0, 0, 0);
    GestLayers layers(nullptr, nullptr);
    layers.nuovoLayer("QUOLATI", verde, verde, 0, 0);
    GestQuote quote(nullptr, &layers);
    quote.setStileQuota("QUOLATI", 0, altezza, altezza, TA_CENTER, TA_BOTTOM);
    quote.inserisciQuota(0, 0, 100, 0, tipo, "");
    {
        FDCDxf_dxflib dxf(percorso, 2000.0f, 1, 1, &tabella);
        static_cast<Quota*>(quote.primo())->scriviDxf(&dxf, 0, 0);
    }
    return esegui({"/usr/bin/python3", "-c", entitaEzdxf, percorso + ".dxf"});
}
}  // namespace

TEST(Quota2DInDxf, SempreLineeETestoMaiDimension)
{
    CartellaTemporanea cartella;
    // A dimension with h = 10: the line, two ticks and two strokes, the text h above the
    // middle.
    EXPECT_EQ(scriviQuota(cartella / "quota", 1, 10),
              "LINE\nLINE\nLINE\nLINE\nLINE\nTEXT 50.000 10.000 100 QUOLATI\n");
    // Type 4 above by h at the middle; type 8 is a label here: at P1 for the centre code,
    // half a height up for the bottom code (a text placement would lie 1.2 h below the
    // middle).
    EXPECT_EQ(scriviQuota(cartella / "sopra", 4, 10), "TEXT 50.000 10.000 100 QUOLATI\n");
    EXPECT_EQ(scriviQuota(cartella / "etichetta", 8, 10), "TEXT 0.000 5.000 100 QUOLATI\n");
}
