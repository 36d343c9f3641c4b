#include "data/dati_dime.h"
#include "data/schizzo_plinto.h"
#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "drawing/ui/tela_qt.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/proprietario.h"

#include <QDir>
#include <QFontMetricsF>
#include <QTransform>
#include <gtest/gtest.h>

#include <cmath>

namespace {
const DisegnoSezione quadrato30{{-15, 15, 15, -15, -15}, {-15, -15, 15, 15, -15}};

// The footing sketch of the main window with the socket drawn over it.
struct Immagine {
    TelaQt tela{600, 800, coloreSfondoGrafico};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
    Proprietario p;
    BicchiereElemQuze bic{&p, &p.disegnoAbilitato};
    double yTesta = 0;
    Immagine()
    {
        p.fdc = &fdc;
        bic.presente = 1;
        fdc.impostaFinestra(93, -85, 250, -106);
        fdc.disegnaAssi("X", "Y", 3);
        MisurePlinto misure;
        yTesta = SchizzoPlinto(fdc, misure, 1, 0)
                     .disegnaSchema({"30x30", &quadrato30},
                                    ValoriBicchiere{bic.He, bic.Hi, bic.SpazioSotto, bic.Aei});
        fdc.setColorePenna(0x00FFFF);
        bic.disegnaSchizzo(fdc, yTesta);
    }
    TColor pixel(double x, double y) const
    {
        const PixelPunto q = fdc.pianoSchermo(x, y);
        return tela.pixel(q.x, q.y);
    }
};
}

TEST(SchizzoBicchiereImmagine, WallsStandOnTheFootingAndThePlanIsCentred)
{
    Immagine im;
    // Section: the outer wall rises from (-Aei/2, yTesta) to (-Aes/2, yTesta + He); its
    // midpoint, and the pocket floor at yTesta + He - Hi (= yTesta with the defaults).
    EXPECT_EQ(im.pixel(-37.5, im.yTesta + 25), 0x00FFFFu);
    EXPECT_EQ(im.pixel(10, im.yTesta + im.bic.He), im.tela.pixel(0, 0)) << "the pocket is open on top";
    // Plan: the outer base rectangle 80 x 70 about the column centre, and a corner link.
    EXPECT_EQ(im.pixel(-40, 0), 0x00FFFFu);
    EXPECT_EQ(im.pixel(0, 35), 0x00FFFFu);
    EXPECT_EQ(im.pixel(-37.5, 32.5), 0x00FFFFu);
    // For a person to look at: the default socket over the default footing.
    EXPECT_TRUE(im.tela.immagine().save(QDir::temp().filePath("schizzo_bicchiere.png")));
}

// A canvas that keeps, of every text it writes, the rectangle its letters cover, measured
// with the font as the canvas draws it.
struct TelaTesti : TelaQt {
    using TelaQt::TelaQt;
    int allineamento = 0;
    std::vector<RettangoloTesto> scritti;
    void setAllineamento(int a) override
    {
        allineamento = a;
        TelaQt::setAllineamento(a);
    }
    void scriviTesto(int x, int y, const std::string& testo) override
    {
        TelaQt::scriviTesto(x, y, testo);
        const FontTela f = font();
        QFont q(QString::fromStdString(f.nome));
        q.setPointSize(f.dimensione);
        q.setBold(f.stile & fsBold);
        const QFontMetricsF m(q, &immagine());
        const QString t = QString::fromStdString(testo);
        const double w = m.horizontalAdvance(t);
        const double dx = (allineamento & TA_CENTER) == TA_CENTER ? -w / 2 : (allineamento & TA_RIGHT) ? -w : 0;
        const int v = allineamento & TA_BASELINE;
        const double dy = v == TA_BOTTOM ? -m.descent() : v == TA_BASELINE ? 0 : m.ascent();
        const QRectF r = m.tightBoundingRect(t).translated(dx, dy);
        QTransform tr;
        tr.translate(x, y);
        tr.rotate(-f.escapement / 10.0);
        const QPointF c = tr.map(r.center());
        const double a = -f.escapement / 10.0 * M_PI / 180;
        // The column's name is no dimension's label.
        if (testo != "30x30")
            scritti.push_back({c.x(), c.y(), std::cos(a), std::sin(a), r.width() / 2, r.height() / 2});
    }
};

// The labels of the footing's and the socket's dimensions, placed together as the main
// window does: none covers another, whatever the footing's size (a small footing brings the
// socket's plan dimensions among its own), with lengths or with the fields' names.
TEST(SchizzoBicchiereImmagine, NessunaEtichettaSopraUnAltra)
{
    struct Caso {
        const char* cosa;
        MisurePlinto misure;
        int modo;  // 1 lengths, 0 the fields' names (a dialog open)
    };
    MisurePlinto piccolo;
    piccolo.As = piccolo.Ad = piccolo.Bs = piccolo.Bg = 45;
    piccolo.sp = 10, piccolo.st = 5, piccolo.Htot = 30;
    MisurePlinto tronco;
    tronco.tipoForma = FormaPlinto::troncoPiramide;
    tronco.As = 40, tronco.Ad = 120, tronco.Hmin = 25, tronco.Htot = 60;
    for (const Caso& c : {Caso{"default", MisurePlinto{}, 1}, Caso{"default names", MisurePlinto{}, 0},
                          Caso{"small", piccolo, 1}, Caso{"small names", piccolo, 0}, Caso{"truncated", tronco, 1}}) {
        SCOPED_TRACE(c.cosa);
        TelaTesti tela{600, 800, coloreSfondoGrafico};
        FDC fdc{nullptr, &tela, -20, 20, 20, -20};
        Proprietario p;
        p.fdc = &fdc;
        p.disegnoAbilitato = c.modo;
        BicchiereElemQuze bic{&p, &p.disegnoAbilitato};
        bic.presente = 1;
        fdc.impostaFinestra(93, -85, 250, -106);
        fdc.iniziaEtichette();
        const double yTesta = SchizzoPlinto(fdc, c.misure, c.modo, 0)
                                  .disegnaSchema({"30x30", &quadrato30},
                                                 ValoriBicchiere{bic.He, bic.Hi, bic.SpazioSotto, bic.Aei});
        bic.disegnaSchizzo(fdc, yTesta);
        fdc.posaEtichette();
        const std::vector<RettangoloTesto>& e = tela.scritti;
        ASSERT_GE(e.size(), 14u);
        for (std::size_t i = 0; i < e.size(); ++i)
            for (std::size_t j = i + 1; j < e.size(); ++j)
                EXPECT_FALSE(sovrapposti(e[i], e[j])) << i << " " << j;
        tela.immagine().save(QDir::temp().filePath(QString("schizzo_etichette_%1.png").arg(c.cosa).replace(' ', '_')));
    }
}

// A socket almost as wide as the footing (a 60 x 60 column fitted: 86 cm outside at the
// base, in a 140 x 140 footing) puts its plan dimensions outside the footing, beyond the
// footing's own: no label lies on the As/Ad dimension line or on the footing's outline, and
// the window the main form sets takes every label in. Before, its "86.0" sat on the As/Ad
// line and the report's picture of the sketch was cut at its bottom edge.
TEST(SchizzoBicchiereImmagine, QuoteDelBicchiereLontaneDaQuelleDelPlinto)
{
    for (int modo : {1, 0}) {
        SCOPED_TRACE(modo);
        TelaTesti tela{600, 800, coloreSfondoGrafico};
        FDC fdc{nullptr, &tela, -20, 20, 20, -20};
        Proprietario p;
        p.fdc = &fdc;
        p.disegnoAbilitato = modo;
        BicchiereElemQuze bic{&p, &p.disegnoAbilitato};
        bic.presente = 1;
        bic.Aei = bic.Bei = 86, bic.Aes = bic.Bes = 90, bic.Aii = bic.Bii = 66, bic.Ais = bic.Bis = 70;
        MisurePlinto misure;
        DatiDime dime(&p, nullptr, &p.disegnoAbilitato, nullptr);
        dime.As = misure.As, dime.Ad = misure.Ad, dime.Bs = misure.Bs, dime.Bg = misure.Bg;
        dime.Htot = misure.Htot, dime.sp = misure.sp, dime.st = misure.st;
        dime.fdc = &fdc;
        const IngombroPianta pianta = ingombroPianta(misure);
        dime.adattaFinestra(bic.He);
        const BicchiereElemQuze::EstensioneQuote e = bic.estensioneQuote(fdc, &pianta);
        dime.allargaFinestra(bic.He, e.sotto, e.sinistra, e.destra);
        fdc.iniziaEtichette();
        const double yTesta = SchizzoPlinto(fdc, misure, modo, 0)
                                  .disegnaSchema({"60x60", &quadrato30},
                                                 ValoriBicchiere{bic.He, bic.Hi, bic.SpazioSotto, bic.Aei});
        bic.disegnaSchizzo(fdc, yTesta, &pianta);
        fdc.posaEtichette();
        const PixelPunto asAd = fdc.pianoSchermo(0, pianta.esternoSotto);
        const PixelPunto fondo = fdc.pianoSchermo(-misure.As, -misure.Bg);
        const PixelPunto sinistra = fdc.pianoSchermo(-misure.As - misure.st, 0);
        for (const RettangoloTesto& r : tela.scritti) {
            double x[4], y[4];
            r.angoli(x, y);
            const double alto = *std::min_element(y, y + 4), basso = *std::max_element(y, y + 4);
            const double primo = *std::min_element(x, x + 4), ultimo = *std::max_element(x, x + 4);
            EXPECT_FALSE(alto < asAd.y && basso > asAd.y) << "a label on the As/Ad line at " << r.cx << "," << r.cy;
            EXPECT_FALSE(alto < fondo.y && basso > fondo.y && ultimo > fondo.x) << "a label on the plan's bottom at "
                                                                             << r.cx << "," << r.cy;
            EXPECT_FALSE(primo < sinistra.x && ultimo > sinistra.x && basso > fondo.y - 400)
                << "a label on the plan's left outline at " << r.cx << "," << r.cy;
            EXPECT_TRUE(alto >= 0 && basso <= 800 && primo >= 0 && ultimo <= 600)
                << "a label out of the window at " << r.cx << "," << r.cy;
        }
        tela.immagine().save(QDir::temp().filePath(QString("schizzo_bicchiere_largo_%1.png").arg(modo)));
    }
}
