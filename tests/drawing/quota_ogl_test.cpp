/*
 * Checks dimensions and labels from insertion to drawing and DXF export, using a device that
 * records line strips in place of real output. The fixture links a layer table, the options and
 * the figure manager; a test sets a style on the manager, inserts figures, then reads the figure's
 * fields, the recorded strips or the DXF file read back. Style goes in before the insertion, while
 * the options are consulted at drawing time. Strips and figures pile up until cleared, so tests
 * that draw more than once empty both.
 */
#include "common/fixtures.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/fdc_ogl.h"
#include "drawing/gruppi_dxf.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {
// Keeps a copy of each strip in order of emission, so tests can count strokes and find one by its
// index.
struct DispositivoLinee : FDCOGL {
    std::vector<std::vector<VerticeOGL>> strisce;
    void emettiStriscia(const std::vector<VerticeOGL>& v) override { strisce.push_back(v); }
};

// Declaration order matters: the layers hold the device's address, and the manager holds those of
// the layers and options, so each pointee is built first and destroyed last.
struct Quote : ::testing::Test {
    DispositivoLinee dispositivo;
    GestLayersOGL layers{nullptr, &dispositivo};
    OpzioniCad opzioni;
    GestQuoteOGL quote{nullptr, &layers, &opzioni};
    void SetUp() override
    {
        layers.nuovoLayer("QUOTECLS", 0xFFFFFF, 4, 0, 1, 0);
        // The layer must exist by now: an unknown name leaves the current layer null and raises a
        // message.
        quote.setLayerCorrente("QUOTECLS");
    }
    // The cast is unchecked, so call this after an insertion.
    QuotaOGL* ultima() { return static_cast<QuotaOGL*>(quote.ultimo()); }
};
}

TEST_F(Quote, PuntiOrdinatiTestoMisuratoETipiRisolti)
{
    struct Caso {
        float x1, y1, x2, y2; int tipo; const char* testo; uint8_t misurata;
        float ax1, ay1, ax2, ay2; double angolo; const char* atteso; int esplicito; int tipoAtteso; double distanza;
    };
    const double mezzoPi = std::numbers::pi / 2;
    // Ends are stored left to right, or bottom to top on a vertical: (100,0)-(0,0) becomes
    // (0,0)-(100,0). Type 6 becomes 4 if the ends keep their order and 5 if they are swapped. In
    // the third row the ends nearly coincide, and the stored x2 is moved to 0.01 with angle 0.
    const Caso casi[] = {
        {100, 0, 0, 0, 1, "", 0, 0, 0, 100, 0, 0, "100", 0, 1, 100},
        {0, 50, 0, 0, 1, "", 0, 0, 0, 0, 50, mezzoPi, "50", 0, 1, 50},
        {0, 0, 0.005f, 0.005f, 1, "", 0, 0, 0, 0.01f, 0.005f, 0, "0", 0, 1, std::hypot(0.005, 0.005)},
        {0, 0, 100, 0, 6, "a", 0, 0, 0, 100, 0, 0, "a", 1, 4, 100},
        {100, 0, 0, 0, 6, "a", 0, 0, 0, 100, 0, 0, "a", 1, 5, 100},
        {0, 0, 100, 0, 7, "a", 0, 0, 0, 100, 0, 0, "a", 1, 5, 100},
        {0, 0, 30, 0, 1, "12", 1, 0, 0, 30, 0, 0, "12", 0, 1, 30},
    };
    for (const Caso& c : casi) {
        double d = quote.inserisciQuota(c.x1, c.y1, c.x2, c.y2, c.tipo, c.testo, c.misurata);
        QuotaOGL* q = ultima();
        // The distance comes from the points as given: the third row returns about 0.00707,
        // although its stored ends are 0.01 apart in x.
        EXPECT_NEAR(d, c.distanza, 1e-6);
        EXPECT_EQ((std::vector<float>{q->x1, q->y1, q->x2, q->y2}), (std::vector<float>{c.ax1, c.ay1, c.ax2, c.ay2}));
        EXPECT_NEAR(q->angolo, c.angolo, 1e-9);
        EXPECT_EQ(q->testo, c.atteso);
        // A given text counts as explicit unless it is flagged as measured: "12" with flag 1 is
        // kept but gives 0.
        EXPECT_EQ(q->testoEsplicito, c.esplicito);
        EXPECT_EQ(q->tipoQuota, c.tipoAtteso);
        EXPECT_EQ(q->layer->nome, "QUOTECLS");
    }
}

TEST_F(Quote, StileEdEtichette)
{
    RegistratoreUtente ui;
    quote.setStileQuota("QUOTECLS", 90, 2, 2, 6, 0);
    EXPECT_NEAR(quote.angoloTesto, std::numbers::pi / 2, 1e-9);
    QuotaOGL* q = quote.inserisciTesto(10, 20, "pos. 1");
    EXPECT_EQ(q->tipoQuota, 0);
    // A label gets a second point 0.01 along its text direction; at 90 degrees that is (10,
    // 20.01).
    EXPECT_NEAR(q->x2, 10, 1e-5);
    EXPECT_NEAR(q->y2, 20.01, 1e-5);
    EXPECT_EQ(q->allineamentoOrizz, 6);
    EXPECT_EQ(q->allineamentoVert, 0);
    EXPECT_EQ(quote.inserisciTestoH(0, 0, "", 2)->allineamentoOrizz, 2);
    // An empty label stays empty, whereas an empty dimension text is replaced by the length.
    EXPECT_EQ(ultima()->testo, "");
    EXPECT_EQ(ultima()->larghezzaCarattere, 2);

    quote.setStileQuota("NESSUNO", 0, 3, 3, 0, 8);
    EXPECT_EQ(quote.layerCorrente, nullptr);
    EXPECT_EQ(quote.altezzaTesto, 3);
    EXPECT_EQ(ui.ultimo()->testo, "Layer inesistente NESSUNO - Sub setLayerCorrente");
}

TEST_F(Quote, EstensioneConIlTestoDelleEtichetteVerticali)
{
    double x0 = 1e16, y0 = 1e16, x1 = -1e16, y1 = -1e16;
    quote.inserisciQuota(0, 0, 0, 50, 1, "", 0);
    int punti = calcEstensioneDisegno(&quote, nullptr, nullptr, nullptr, nullptr, nullptr, x0, y0, x1, y1);
    EXPECT_EQ(punti, 2);
    EXPECT_EQ((std::vector<double>{x0, y0, x1, y1}), (std::vector<double>{0, 0, 0, 50}));

    quote.svuota();
    quote.setStileQuota("QUOTECLS", 0, 2, 2, 0, 8);
    quote.inserisciTesto(1000000, 0, "abc");
    // The limits are reset on entry, so the earlier box does not leak in. The right edge is
    // 1000000 plus 3 characters of width 2.
    punti = calcEstensioneDisegno(&quote, nullptr, nullptr, nullptr, nullptr, nullptr, x0, y0, x1, y1);
    EXPECT_EQ(punti, 2);
    EXPECT_EQ(x1, 1000006);
    EXPECT_EQ(x0, 1000000);

    // With nothing to measure the limits stay inverted, so check the returned count before using
    // them.
    EXPECT_EQ(calcEstensioneDisegno(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, x0, y0, x1, y1), 0);
    EXPECT_EQ(x0, 1e16);
    EXPECT_EQ(x1, -1e16);
}

TEST_F(Quote, TrattiDiUnaQuotaCheCiStaEDiUnaCheNonCiSta)
{
    auto conta = [&](float lunghezza, int posizione) {
        dispositivo.strisce.clear();
        quote.svuota();
        quote.setAltezzaTesto(10);
        quote.inserisciQuota(0, 0, lunghezza, 0, 1, "100", 0);
        // Set after the insertion on purpose: the text position is read when drawing.
        opzioni.posTestoQuote = posizione;
        opzioni.fontWindows = 0;
        quote.disegnaTutti(0);
        return dispositivo.strisce;
    };
    // "1" has 4 strokes, "0" 8 each: 20 strokes of text.
    auto s = conta(100, 1);
    // Strip order is the line, two ticks, two extension strokes, then text. Three characters 10
    // wide start at (100 - 30) / 2 = 35, half a height up.
    ASSERT_EQ(s.size(), 1u + 2 + 2 + 20);
    EXPECT_NEAR(s[0][1].x, 100, 1e-9);           // the dimension line
    EXPECT_NEAR(s[1][0].x, -10.0 / 3, 1e-6);     // tick at P1
    EXPECT_NEAR(s[3][0].y, -10, 1e-9);           // extension stroke
    EXPECT_NEAR(s[5][0].x, 35 + 10.0 / 6, 1e-9); // first stroke of "1" at (1,4) of its cell
    EXPECT_NEAR(s[5][0].y, 5 + 40.0 / 6, 1e-9);

    // The text takes 30 of the 40 units. Position 2 then draws three strips fewer, while position
    // 1 still draws everything.
    EXPECT_EQ(conta(40, 2).size(), 2u + 20) << "inside and not fitting: strokes and text only";
    EXPECT_EQ(conta(40, 1).size(), 1u + 2 + 2 + 20);
    conta(20, 1);
    // Text 30 wide exceeds the length of 20, and the reduced size is stored in the figure itself.
    EXPECT_EQ(ultima()->altezzaTesto, 8);
    EXPECT_EQ(ultima()->larghezzaCarattere, 8);
}

TEST_F(Quote, CaratteriSenzaGlifoDisegnanoLaScatola)
{
    opzioni.fontWindows = 0;
    quote.inserisciTesto(0, 0, "#");
    quote.disegnaTutti(0);
    EXPECT_EQ(dispositivo.strisce.size(), 4u);
    dispositivo.strisce.clear();
    quote.svuota();
    // This byte is negative where char is signed, so it also covers glyph lookup outside the ASCII
    // range.
    quote.inserisciTesto(0, 0, "\xE8");
    quote.disegnaTutti(0);
    EXPECT_EQ(dispositivo.strisce.size(), 4u);
}

TEST_F(Quote, InDxfQuoteETestiSecondoLaVersione)
{
    CartellaTemporanea cartella;
    EXPECT_EQ(convertiTestoDxf("@16"), "%%c16");
    for (float versione : {2000.0f, 1999.0f}) {
        quote.svuota();
        quote.setAltezzaTesto(10);
        quote.inserisciQuota(0, 0, 100, 0, 1, "", 1);
        quote.setStileQuota("QUOTECLS", 0, 10, 10, 6, 8);
        quote.inserisciQuota(0, 0, 100, 0, 4, "@16", 0);
        {
            FDCDxf_dxflib dxf(cartella / "q", versione, 1, 1, &layers);
            quote.scriviDxfTutti(&dxf, 5, 0);
            // Each pass adds 5 to the stored x, so the second one writes at 10. Two figures in two
            // passes give four records.
            quote.scriviDxfTutti(&dxf, 5, 0);
        }
        EXPECT_EQ(static_cast<QuotaOGL*>(quote.primo())->x1, 10) << "the offset stays in the figure";
        auto g = leggiGruppiDxf(cartella / "q.dxf");
        auto quoteDxf = recordDxf(g, "DIMENSION");
        if (versione >= 2000) {
            ASSERT_EQ(quoteDxf.size(), 4u);
            // The measured dimension leaves its text empty in a DIMENSION, but as plain TEXT it
            // needs the figure 100.
            EXPECT_EQ(valoreDxf(quoteDxf[0], 1), "");
            EXPECT_EQ(valoreDxf(quoteDxf[0], 3), "Standard");
            EXPECT_EQ(valoreDxf(quoteDxf[1], 1), "%%c16");
            EXPECT_EQ(valoreDxf(quoteDxf[1], 3), "Standard2");
            EXPECT_NEAR(std::stod(valoreDxf(quoteDxf[1], 10)), 105, 1e-9);  // (0, 10) of P2
            EXPECT_NEAR(std::stod(valoreDxf(quoteDxf[1], 20)), 10, 1e-9);
            EXPECT_NEAR(std::stod(valoreDxf(quoteDxf[1], 11)), 55, 1e-9);   // (50, 10) of P1
        } else {
            EXPECT_TRUE(quoteDxf.empty());
            auto testi = recordDxf(g, "TEXT");
            ASSERT_EQ(testi.size(), 4u);
            EXPECT_EQ(valoreDxf(testi[0], 1), "100");
            EXPECT_EQ(valoreDxf(testi[1], 1), "%%c16");
            EXPECT_EQ(valoreDxf(testi[1], 10), "55.000000");
            EXPECT_EQ(valoreDxf(testi[1], 20), "10.000000");
            // Just the type 1 figure has lines, five in each pass; type 4 gives text alone.
            EXPECT_EQ(recordDxf(g, "LINE").size(), 2u * 5);
        }
    }
}
