// The construction drawings of reference footings at 1:100, where the texts crowd most:
// a truncated pyramid with bent bars, the footing with a socket and a narrower footing with
// bent bars, each designed or verified by the program. No text covers another on paper (as
// painted, and as printed into a PDF read back) nor in the window at "Adatta", and none is
// printed in a colour too light for white paper.
#include "common/attesa.h"
#include "common/carta_testi.h"
#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "drawing/esec_base.h"
#include "drawing/metriche_font.h"
#include "drawing/stampa_pdf_prova.h"
#include "drawing/ui/pannello_ogl.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "shell/lavori_riferimento.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QThread>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <sstream>
#include <string>

namespace {
std::string lavoro(const char* nome)
{
    for (const Riferimento& r : lavoriRiferimento())
        if (std::strcmp(r.nome, nome) == 0)
            return r.lavoro;
    ADD_FAILURE() << nome;
    return {};
}

// The truncated pyramid verified with its straight bars and two rows of bent shear bars a
// direction, as an engineer types them; the footing with a socket designed; a 160 cm footing
// whose bent bars are designed.
struct Disegnato {
    const char* nome;
    std::string descrizione;
    std::function<void(FormaProva&)> prima;
};
std::vector<Disegnato> disegnati()
{
    return {
        {"tronco di piramide", lavoro("tronco di piramide") + "progetto 0\nbarre x 8 12\nbarre y 8 12\n",
         [](FormaProva& f) {
             for (ArmaturaDirezione* d : {&f.datiArma->armaturaX, &f.datiArma->armaturaY}) {
                 d->numTaglio = 4, d->diamTaglio = 14;
                 d->tabTaglio1[1] = d->tabTaglio2[1] = 20;
                 d->tabTaglio1[2] = d->tabTaglio2[2] = 40;
             }
         }},
        {"bicchiere", lavoro("bicchiere"), {}},
        // 160 cm wide, its two bent bars a direction designed by limit states: eight shapes
        // whose slopes and legs are short beside their lengths written at 1:100.
        {"160 con piegati",
         "metodo 1\nnormativa 3\ndimensioni 80 80 80 80 60\nterreno 30 20 1800 2.5\n"
         "comb 2 90000 2000 1000 0 0\npiegati x 2 10 2\npiegati y 2 10 2\n",
         {}},
    };
}

// Runs the job and hands its drawing, built at 1:100 (or the scale given), to the check.
void aCentoDi(const Disegnato& d, const CartellaTemporanea& cartella, const std::function<void(EsecBase&)>& verifica,
              float scala = 100)
{
    // The run's results in sequence open no drawing window of their own (another test of
    // this program may have registered it): the drawing is looked at here.
    EsecBase::impostaCreaFinestra({});
    bool visto = false;
    eseguiLavoro(d.descrizione, cartella / ("lavori/" + std::string(d.nome) + "/"), d.prima, [&](FormaProva& f) {
        EsecBase* e = f.esecutivo();
        ASSERT_NE(e, nullptr);
        f.datiCad->scala[0] = scala;
        ASSERT_TRUE(e->costruisciDisegno(0));
        visto = true;
        verifica(*e);
    });
    EXPECT_TRUE(visto);
}

// No two texts share a place; the same text twice in one place (two bars of one shape drawn
// one over the other) reads as one and counts once.
void nessunaSovrapposta(const std::vector<RettangoloTesto>& r, const std::vector<std::string>& testi)
{
    auto gemelli = [&](std::size_t i, std::size_t j) {
        const double d = 0.01 * r[i].mezzaAltezza;
        return testi[i] == testi[j] && std::fabs(r[i].cx - r[j].cx) < d && std::fabs(r[i].cy - r[j].cy) < d;
    };
    int coppie = 0;
    for (std::size_t i = 0; i < r.size(); ++i)
        for (std::size_t j = i + 1; j < r.size(); ++j)
            if (!gemelli(i, j) && sovrapposti(r[i], r[j]) && ++coppie <= 20)
                ADD_FAILURE() << "\"" << testi[i] << "\" at " << r[i].cx << ", " << r[i].cy << " over \"" << testi[j]
                              << "\" at " << r[j].cx << ", " << r[j].cy;
    EXPECT_EQ(coppie, 0);
}

// A word of the text layer of a PDF page, its box in points (pdftotext -bbox).
struct Parola {
    std::string testo;
    double x1, y1, x2, y2;
};
std::vector<Parola> parole(const std::string& pdf)
{
    const std::string html = esegui({"/usr/bin/pdftotext", "-bbox", pdf, "-"});
    static const QRegularExpression voce(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Parola> p;
    auto it = voce.globalMatch(QString::fromStdString(html));
    while (it.hasNext()) {
        auto m = it.next();
        p.push_back({m.captured(5).toStdString(), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return p;
}
}  // namespace

TEST(TestiDelDisegno, SullaCartaNessunTestoNeCopreUnAltroENessunoEChiaro)
{
    CartellaTemporanea cartella;
    for (const Disegnato& d : disegnati()) {
        SCOPED_TRACE(d.nome);
        aCentoDi(d, cartella, [](EsecBase& e) {
            CartaTesti carta;
            scalaStampa = 10;
            e.disegno->disegnaSuDC(&carta);
            ASSERT_GT(carta.testi.size(), 30u);
            std::vector<RettangoloTesto> r;
            std::vector<std::string> t;
            for (const CartaTesti::Testo& x : carta.testi) {
                r.push_back(x.lettere);
                t.push_back(x.testo);
                EXPECT_GE(contrastoSuBianco(x.colore), 4.5) << x.testo << " " << std::hex << x.colore;
            }
            nessunaSovrapposta(r, t);
        });
    }
}

// Printed on an A3 sheet into a PDF, read back: the words of two texts never share a
// place, and the darkest pixel of every word has the contrast of a dark colour.
TEST(TestiDelDisegno, LaPaginaStampataLoConferma)
{
    CartellaTemporanea cartella;
    for (const Disegnato& d : disegnati()) {
        SCOPED_TRACE(d.nome);
        const std::string pdf = cartella / (std::string(d.nome) + ".pdf");
        aCentoDi(d, cartella, [&](EsecBase& e) {
            StampanteQt stampante(nullptr);
            stampaInPdf(pdf, QPageSize::A3, QPageLayout::Landscape);
            e.stampante = &stampante;
            RegistratoreUtente ui;
            EXPECT_TRUE(e.stampaPagine());
            EXPECT_EQ(ui.contaBox(), 0) << "it fits an A3 sheet at 1:100";
            StampanteQt::gancioDialogo() = nullptr;
            e.stampante = nullptr;
        });
        ASSERT_TRUE(esisteFile(pdf));
        const std::vector<Parola> p = parole(pdf);
        ASSERT_GT(p.size(), 30u);
        // The boxes of pdftotext are the font's cells, square to the page however the word
        // turns: the words written across the page (their box as wide as their letters at
        // the box's height, which a turned word of three characters or more is not) are
        // compared, each from the top of its letters (15 % of the cell under its top) to its
        // descenders. The turned texts and the shorter words are the paper's test above.
        const MetricheFont& arial = metricheFont("Arial");
        std::vector<RettangoloTesto> r;
        std::vector<std::string> t;
        for (const Parola& w : p) {
            const double lx = w.x2 - w.x1, ly = w.y2 - w.y1;
            if (QString::fromStdString(w.testo).size() < 3 ||
                std::fabs(arial.larghezza(w.testo) * ly / arial.cella() - lx) > 0.1 * lx)
                continue;
            r.push_back({(w.x1 + w.x2) / 2, w.y2 - 0.425 * ly, 1, 0, lx / 2, 0.425 * ly});
            t.push_back(w.testo);
        }
        EXPECT_GT(r.size(), 20u);
        nessunaSovrapposta(r, t);
        // 300 dots an inch: a letter's stroke is some pixels wide, its core the pen's colour.
        const std::string png = cartella / d.nome;
        esegui({"/usr/bin/pdftoppm", "-r", "300", "-png", "-singlefile", pdf, png});
        QImage pagina(QString::fromStdString(png + ".png"));
        ASSERT_FALSE(pagina.isNull());
        pagina.save(QDir::temp().filePath(QString("disegno_1_100_%1.png").arg(d.nome).replace(' ', '_')));
        const double k = 300.0 / 72;
        for (const Parola& w : p) {
            QColor scuro = Qt::white;
            for (int y = int(w.y1 * k); y <= int(w.y2 * k) && y < pagina.height(); ++y)
                for (int x = int(w.x1 * k); x <= int(w.x2 * k) && x < pagina.width(); ++x)
                    if (QColor c = pagina.pixelColor(x, y); c.lightness() < scuro.lightness())
                        scuro = c;
            const TColor c = TColor(scuro.red()) | TColor(scuro.green()) << 8 | TColor(scuro.blue()) << 16;
            EXPECT_GE(contrastoSuBianco(c), 4.5) << w.testo << " " << scuro.name().toStdString();
        }
    }
}

// In the window the texts are the paper's, at any zoom: at "Adatta" none covers another,
// and they are written filled, in a size that reads. The window is left as a picture.
TEST(TestiDelDisegno, NellaFinestraAdAdattaNessunTestoNeCopreUnAltro)
{
    if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
        GTEST_SKIP() << "no display";
    CartellaTemporanea cartella;
    ::setenv("XDG_CONFIG_HOME", cartella.percorso().c_str(), 1);
    for (const Disegnato& d : disegnati()) {
        SCOPED_TRACE(d.nome);
        aCentoDi(d, cartella, [&](EsecBase& e) {
            TDlgCadEsecOGL finestra(e, 0);
            PannelloOGL* pannello = finestra.OpenGLAPPanelEsec;
            e.finestra = &finestra;
            e.disegno->collegaDispositivo(pannello);
            finestra.resize(1366, 768);
            finestra.show();
            QElapsedTimer t;
            t.start();
            while (t.elapsed() < 5000 && !(finestra.windowHandle() && finestra.windowHandle()->isExposed()))
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            attendi(200);
            finestra.vistaDallAlto();
            finestra.comando(1783);  // Adatta
            pannello->repaint();
            attendi(200);
            QImage schermo = pannello->grabFramebuffer();
            schermo.save(QDir::temp().filePath(QString("disegno_adatta_%1.png").arg(d.nome).replace(' ', '_')));
            const auto& scritti = pannello->testiScritti();
            EXPECT_GT(scritti.size(), 30u);
            std::vector<RettangoloTesto> r;
            std::vector<std::string> testi;
            double altezzaMinima = 1e9;
            for (const PannelloOGL::TestoScritto& s : scritti) {
                const double lx = std::hypot(s.x[1] - s.x[0], s.y[1] - s.y[0]);
                const double ly = std::hypot(s.x[3] - s.x[0], s.y[3] - s.y[0]);
                // The letters' box is whole pixels, rounded outward: half a pixel a side is
                // the rounding's, not the letters'.
                r.push_back({(s.x[0] + s.x[2]) / 2, (s.y[0] + s.y[2]) / 2, (s.x[1] - s.x[0]) / std::max(lx, 1e-9),
                             (s.y[1] - s.y[0]) / std::max(lx, 1e-9), lx / 2 - 0.5, ly / 2 - 0.5});
                testi.push_back(s.testo);
                altezzaMinima = std::min(altezzaMinima, ly);
            }
            nessunaSovrapposta(r, testi);
            // A dimension's digits at "Adatta" stand some pixels high on a 1366 x 768 window.
            EXPECT_GE(altezzaMinima, 4);
            e.disegno->collegaDispositivo(nullptr);
            e.finestra = nullptr;
        });
    }
}

// Every word of a PDF page lies inside the page's printable area; how many words there are.
size_t paroleNellArea(const std::string& pdf, const QRectF& area)
{
    const std::vector<Parola> p = parole(pdf);
    for (const Parola& w : p)
        EXPECT_TRUE(w.x1 >= area.left() && w.y1 >= area.top() && w.x2 <= area.right() && w.y2 <= area.bottom())
            << "\"" << w.testo << "\" at " << w.x1 << ", " << w.y1 << " - " << w.x2 << ", " << w.y2 << " outside "
            << area.left() << ", " << area.top() << " - " << area.right() << ", " << area.bottom();
    return p.size();
}

// At 1:100 on the smallest sheet, an A4 upright, the drawing is placed and checked by what
// the paper shows, its texts' letters included. The narrower footing fits; the footing with a
// socket fits the sheet turned, which is offered (Sì here); printed into a PDF and read back,
// every word of either lies inside the page's printable area. The truncated pyramid fits
// neither way once its labels count: the user is asked before anything is printed (No here),
// where a label past the geometry used to be printed cut at the sheet's edge.
TEST(TestiDelDisegno, SuUnA4OgniParolaStaNellAreaStampabileOSiChiedePrima)
{
    CartellaTemporanea cartella;
    enum class SuA4 { entra, girato, no };
    const std::map<std::string, SuA4> a4 = {
        {"tronco di piramide", SuA4::girato}, {"bicchiere", SuA4::girato}, {"160 con piegati", SuA4::entra}};
    for (const Disegnato& d : disegnati()) {
        SCOPED_TRACE(d.nome);
        const SuA4 atteso = a4.at(d.nome);
        const std::string pdf = cartella / (std::string(d.nome) + " A4.pdf");
        QRectF area;
        aCentoDi(d, cartella, [&](EsecBase& e) {
            StampanteQt stampante(nullptr);
            stampaInPdf(pdf, QPageSize::A4, QPageLayout::Portrait, &area);
            e.stampante = &stampante;
            RegistratoreUtente ui;
            if (atteso != SuA4::entra)
                ui.risposte = {atteso == SuA4::girato ? IDYES : IDNO};
            EXPECT_TRUE(e.stampaPagine());
            if (atteso == SuA4::entra) {
                EXPECT_EQ(ui.contaBox(), 0) << ui.ultimo()->testo;
            } else {
                ASSERT_EQ(ui.contaBox(), 1);
                EXPECT_EQ(ui.ultimo()->testo, atteso == SuA4::girato ? caricaTesto(11942, 100, 100) : caricaTesto(11935, 100));
            }
            StampanteQt::gancioDialogo() = nullptr;
            e.stampante = nullptr;
        });
        if (atteso == SuA4::no) {
            EXPECT_FALSE(esisteFile(pdf));
            continue;
        }
        ASSERT_TRUE(esisteFile(pdf));
        EXPECT_GT(paroleNellArea(pdf, area), 30u);
    }
}

// The socket job at the settings' 1:50 on an A4 upright: the socket's three views and the
// note that its bars were not designed reach past the sheet at every scale up to 1:100;
// turned, the sheet holds the whole drawing at 1:75 (at 1:50 it is 292 mm long, the turned
// sheet's printable length 287 mm). The print offers that, No the default, which prints
// nothing; Sì prints it whole, the note among its words, and the settings keep 1:50.
TEST(TestiDelDisegno, IlBicchiereSuUnA4SiStampaIntero)
{
    CartellaTemporanea cartella;
    const Disegnato bicchiere = disegnati()[1];
    ASSERT_STREQ(bicchiere.nome, "bicchiere");
    const std::string pdf = cartella / "bicchiere A4.pdf";
    QRectF area;
    aCentoDi(
        bicchiere, cartella,
        [&](EsecBase& e) {
            StampanteQt stampante(nullptr);
            stampaInPdf(pdf, QPageSize::A4, QPageLayout::Portrait, &area);
            e.stampante = &stampante;
            RegistratoreUtente ui;
            for (int risposta : {IDNO, IDYES}) {
                SCOPED_TRACE(risposta);
                ui.pulisci();
                ui.risposte = {risposta};
                EXPECT_TRUE(e.stampaPagine());
                ASSERT_EQ(ui.contaBox(), 1);
                EXPECT_EQ(ui.ultimo()->testo, caricaTesto(11942, 50, 75));
                EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);
                EXPECT_EQ(esisteFile(pdf), risposta == IDYES);
            }
            EXPECT_EQ(e.datiCad->scala[0], 50);
            EXPECT_EQ(e.datiCad->rotazione, 0);
            EXPECT_FLOAT_EQ(e.opzioni().scala, 50);
            StampanteQt::gancioDialogo() = nullptr;
            e.stampante = nullptr;
        },
        50);
    ASSERT_TRUE(esisteFile(pdf));
    EXPECT_GT(paroleNellArea(pdf, area), 30u);
    bool nota = false;
    for (const Parola& w : parole(pdf))
        nota = nota || w.testo == "progettate:";
    EXPECT_TRUE(nota);
}
