// The central band of a foreign code's short direction through the whole run: designed,
// reported, drawn and billed on what the direction needs.
//
// ACI 318M-08 15.4.4.2: in the short direction of a rectangular footing gammaS As, gammaS =
// 2 / (beta + 1), lies in a band as wide as the short side centred on the column (eq.
// 15-1), the rest, (1 - gammaS) As, evenly outside it; As is the steel the direction needs,
// the larger of its required area and its smallest one (10.5.4, 7.12.2.1). CIRSOC 201-05
// and NCh 430 adopt ACI 318 and take the same rule.
//
// The footing: base 480 x 300 x 30 (beta = 480 / 300 = 1.6, gammaS = 2 / 2.6 = 0.769231) on
// a 40 x 40 column at its centre, f'c 28 MPa, fy 420 MPa, Ø14 bars only (1.539380 cm²),
// cover 4 cm, no closed stirrup-bars, Pu = 30 t. The y bars are the short direction's, laid
// across the 480 cm width: As,min = 0.0018 b h = 0.0018 x 480 x 30 = 25.92 cm² (7.12.2.1(b))
// above the area the light load asks for. The band, 300 cm wide from 90 to 390 cm, holds
// ceil(0.769231 x 25.92 / 1.539380) = ceil(12.95) = 13 bars (20.01 >= 19.94 cm²); the sides,
// 90 - 4.7 = 85.3 cm each from the cover line, hold at least ceil(0.230769 x 25.92 /
// 1.539380) = ceil(3.89) = 4 bars, and as many as keep 2 w / (2 k - 1) <= smax = min(3 h;
// 45 cm) = 45 cm: k = 3 a side (34.12 cm; 2 bars would be 56.87 cm apart). 13 + 6 = 19 Ø14.
// A band worked on the bars laid instead grows with every bar the sides ask for: 26 Ø14,
// ceil(0.769231 x 26) = 20 of them in the band to leave the sides their 6.
#include "data/armatura_direzione.h"
#include "data/dati_dime.h"
#include "drawing/disegno.h"
#include "drawing/esec_base.h"
#include "drawing/figura_ogl.h"
#include "drawing/gest_figure_ogl.h"
#include "footing/aree_richieste.h"
#include "footing/risul_quz.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;
const double a14 = pi * 1.96 / 4;

std::string lavoroBanda(int codice, int acciaio)
{
    return "unita 0\nmetodo 1\nnormativa " + std::to_string(codice) + "\npilastro 40 40\nestero 28 " +
           std::to_string(acciaio) +
           "\ndimensioni 240 240 150 150 30\nterreno 30 20 1800 30\ntensamm 1 0\ndiametri 14\nchiusi 0\n"
           "comb 2 30000 0 0 0 0\n";
}

// The x of the y bars in the plan, in order: lines on BARRE along y of the length most of
// them share (the L bars of the perimeter are drawn otherwise), and of those the plan's.
std::vector<double> barreYInPianta(const Disegno& disegno)
{
    std::map<long, std::vector<double>> perLunghezza;
    for (ElemBase* e = disegno.linee->primo(); e; e = e->prossimo) {
        const auto* l = static_cast<LineaOGL*>(e);
        if (l->layer && l->layer->nome == "BARRE" && l->x1 == l->x2 && std::fabs(l->y2 - l->y1) > 250)
            perLunghezza[std::lround(100 * std::fabs(l->y2 - l->y1))].push_back(l->x1);
    }
    std::vector<double> xs;
    for (const auto& [lunghezza, x] : perLunghezza)
        if (x.size() > xs.size())
            xs = x;
    std::sort(xs.begin(), xs.end());
    // The plan's: the longest run of them no more than 45 cm apart.
    std::vector<double> fila, pianta;
    for (double x : xs) {
        if (!fila.empty() && x - fila.back() > 45)
            fila.clear();
        fila.push_back(x);
        if (fila.size() > pianta.size())
            pianta = fila;
    }
    return pianta;
}

// A verification under ACI 318-08 of a base 50 cm deep of half-sides dimensioni (As Ad Bs
// Bg) on the column at its centre, 40 Ø10 along x and barreY Ø10 along y, under the light
// load, with the x of its drawing's y bars.
EsitoLavoro verificaConPianta(const std::string& dimensioni, int barreY, const std::string& cartella,
                              std::vector<double>& xs)
{
    const std::string lavoro = "unita 0\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\ndimensioni " + dimensioni +
                               " 50\nterreno 30 20 1800 30\ntensamm 1 0\nchiusi 0\ncomb 2 30000 0 0 0 0\nprogetto 0\n"
                               "barre x 40 10\nbarre y " + std::to_string(barreY) + " 10\n";
    return eseguiLavoro(lavoro, cartella, {}, [&xs](FormaProva& f) {
        ASSERT_EQ(f.esecutivoProva->costruisciDisegno(0), 1);
        xs = barreYInPianta(*f.esecutivoProva->disegno);
    });
}

}  // namespace

TEST(BandaCentraleLavori, LaBandaPrendeLaSuaQuotaDellArmaturaNecessariaInOgniCodiceEstero)
{
    struct Caso {
        int codice, acciaio;
    };
    // ACI 318-05 and 318-08 on Grade 60, CIRSOC 201 on ADN 420, NCh 430 on A63-42H: fy 420.
    for (const Caso k : {Caso{108, 21}, Caso{105, 21}, Caso{200, 42}, Caso{300, 62}}) {
        SCOPED_TRACE(k.codice);
        CartellaTemporanea t;
        std::vector<double> xs;
        const EsitoLavoro e = eseguiLavoro(lavoroBanda(k.codice, k.acciaio) + "progetto 1\n", t / "p/", {},
                                           [&xs](FormaProva& f) {
                                               ASSERT_EQ(f.esecutivoProva->costruisciDisegno(0), 1);
                                               xs = barreYInPianta(*f.esecutivoProva->disegno);
                                           });
        ASSERT_TRUE(e.risultati);
        const ArmaturaDirezione& y = e.armatura[1];
        EXPECT_EQ(y.numDritti, 19);
        EXPECT_EQ(y.diamDritti, 14);
        // The need as the results keep it: the light load's area, below As,min.
        const double richiesta = areeRichiesteDi(e.risul)[1];
        ASSERT_GE(richiesta, 0);
        EXPECT_LT(richiesta, 25.92);
        for (const std::string& riga :
             {formatta("Armatura necessaria: As=max(As,req; As,min)=max(%.2f; 25.92)=25.92 cm²", richiesta),
              formatta("Nella banda 13Ø14=%.2f cm² >= γs•As=0.7692•25.92 cm²=%.2f cm² (15.4.4.2, eq. 15-1)   => VERIFICA "
                       "POSITIVA",
                       13 * a14, 0.769231 * 25.92),
              formatta("Ai lati 6Ø14=%.2f cm² >= (1-γs)•As=0.2308•25.92 cm²=%.2f cm² (15.4.4.2)   => VERIFICA POSITIVA",
                       6 * a14, 25.92 - 0.769231 * 25.92),
              std::string("ai lati 3 e 3 ferri"), std::string("VERIFICHE TUTTE POSITIVE")})
            EXPECT_TRUE(e.nelRiepilogo(riga)) << riga << "\n" << e.riepilogo;
        // The drawing lays the band's 13 in the 300 cm under the column, 300 / 13 = 23.08 cm
        // apart, and 3 on each side: the layout is symmetric about the column's axis.
        ASSERT_EQ(xs.size(), 19u) << testing::PrintToString(xs);
        const double asse = (xs.front() + xs.back()) / 2;
        EXPECT_EQ(std::count_if(xs.begin(), xs.end(), [asse](double x) { return std::fabs(x - asse) < 150; }), 13);
        for (size_t i = 4; i < 15; ++i)
            EXPECT_NEAR(xs[i] - xs[i - 1], 300.0 / 13, 1e-3) << i;
        // The bill lists the bars the drawing laid.
        const std::string distinta = testoRtf(e.cartella + "Distinta.rtf");
        EXPECT_NE(distinta.find("Inferiori dir. B-B | 19Ø14 |"), std::string::npos) << distinta;
    }
}

// A verification of typed bars checks them on the same need, worked from their section as
// its design would work it: 17 Ø14 keep the band's 13 and leave the sides 2 each, which hold
// their share (4 x 1.539380 = 6.16 >= 5.98 cm²) but lie 2 x 85.3 / 3 = 56.87 cm apart, more
// than smax = 45 cm (10.5.4).
TEST(BandaCentraleLavori, LaVerificaControllaLeBarreSullaStessaArmaturaNecessaria)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(lavoroBanda(108, 21) + "progetto 0\nbarre x 11 14\nbarre y 17 14\n", t / "v/");
    ASSERT_TRUE(e.risultati);
    const double richiesta = areeRichiesteDi(e.risul)[1];
    ASSERT_GE(richiesta, 0);
    EXPECT_LT(richiesta, 25.92);
    for (const std::string& riga :
         {formatta("Armatura necessaria: As=max(As,req; As,min)=max(%.2f; 25.92)=25.92 cm²", richiesta),
          std::string("ai lati 2 e 2 ferri"),
          formatta("Nella banda 13Ø14=%.2f cm² >= γs•As=0.7692•25.92 cm²=%.2f cm²", 13 * a14, 0.769231 * 25.92),
          formatta("Ai lati 4Ø14=%.2f cm² >= (1-γs)•As=0.2308•25.92 cm²=%.2f cm²", 4 * a14, 25.92 - 0.769231 * 25.92),
          std::string("Interasse massimo dei ferri inferiori, nella banda e ai lati, s=56.87 cm > smax=min(3•h; 45 cm)=45.00 cm")})
        EXPECT_TRUE(e.nelRiepilogo(riga)) << riga << "\n" << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// Bars changed after the run are not those the check recorded: the drawing, whose window
// then says it shows bars no calculation checked, lays them as the check would, on the need
// the results keep. The design's 19 Ø14 made 21: the band keeps its 13, 300 / 13 = 23.08 cm
// apart, the sides take 4 each. Laid as recorded, the drawing would show the 19 checked.
TEST(BandaCentraleLavori, LeBarreCambiateDopoIlCalcoloSonoPosateSullArmaturaNecessaria)
{
    CartellaTemporanea t;
    std::vector<double> xs;
    const EsitoLavoro e = eseguiLavoro(lavoroBanda(108, 21) + "progetto 1\n", t / "c/", {}, [&xs](FormaProva& f) {
        ASSERT_EQ(f.datiArma->armaturaY.numDritti, 19);
        f.datiArma->armaturaY.numDritti = 21;
        ASSERT_EQ(f.esecutivoProva->costruisciDisegno(0), 1);
        xs = barreYInPianta(*f.esecutivoProva->disegno);
    });
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(xs.size(), 21u) << testing::PrintToString(xs);
    const double asse = (xs.front() + xs.back()) / 2;
    EXPECT_EQ(std::count_if(xs.begin(), xs.end(), [asse](double x) { return std::fabs(x - asse) < 150; }), 13);
    for (size_t i = 5; i < 17; ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 300.0 / 13, 1e-3) << i;
    // Each side's four a spacing in from the perimeter's L bars, 2 x 85.3 / 9 = 18.96 cm apart.
    EXPECT_NEAR(xs[1] - xs[0], 2 * 85.3 / 9, 1e-3);
}

// The same bars in a footing made 60 cm deep after the run: the drawing lays the band the
// check recorded for them, 13 in the band and 3 a side, under the window's note that the data
// changed. Worked again on the new depth, As,min = 0.0018 x 480 x 60 = 51.84 cm² would ask
// ceil(0.769231 x 51.84 / 1.539380) = 26 bars of the band, and all 19 would lie in it.
TEST(BandaCentraleLavori, LeStesseBarreInUnPlintoCambiatoSonoPosateComeRegistrate)
{
    CartellaTemporanea t;
    std::vector<double> xs;
    const EsitoLavoro e = eseguiLavoro(lavoroBanda(108, 21) + "progetto 1\n", t / "h/", {}, [&xs](FormaProva& f) {
        f.datiDime->Htot = 60;
        ASSERT_EQ(f.esecutivoProva->costruisciDisegno(0), 1);
        xs = barreYInPianta(*f.esecutivoProva->disegno);
    });
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(xs.size(), 19u) << testing::PrintToString(xs);
    const double asse = (xs.front() + xs.back()) / 2;
    EXPECT_EQ(std::count_if(xs.begin(), xs.end(), [asse](double x) { return std::fabs(x - asse) < 150; }), 13);
}

// A direction that lays more bars than it needs spreads them over the band, not into the
// sides. A base 300 x 290 x 50 (beta = 300 / 290, gammaS = 2 / (beta + 1) = 0.983051) on the
// column at its centre, 73 Ø10 typed along y, As,min = 0.0018 x 300 x 50 = 27 cm² above what
// the light load asks: the band, 290 cm wide from 5 to 295 cm, needs ceil(0.983051 x 27 /
// 0.785398) = 34 bars and its sides, 5 - 4.5 = 0.5 cm wide from the cover lines, ceil(0.016949
// x 27 / 0.785398) = 1, on the first side. The other 38 lie in the band, 290 / 72 = 4.028 cm
// apart: a second bar in a side would lie 2 x 0.5 / 3 = 0.33 cm from the first. The drawing
// moves the side's bar a spacing in from the perimeter's L bars, to 4.5 + 2 x 0.5 / 3 cm,
// 5 + 290 / 144 - 4.833 = 2.181 cm from the band's first. Before, the sides took the 39 bars
// beyond the band's 34, 20 and 19 within half a centimetre.
TEST(BandaCentraleLavori, IFerriOltreIlNecessarioStannoNellaBandaENonAiLati)
{
    CartellaTemporanea t;
    std::vector<double> xs;
    const EsitoLavoro e = verificaConPianta("150 150 145 145", 73, t / "s/", xs);
    ASSERT_TRUE(e.risultati);
    for (const std::string& riga : {std::string("ai lati 1 e 0 ferri"),
                                    formatta("Nella banda 72Ø10=%.2f cm² >= γs•As=0.9831•27.00 cm²", 72 * pi / 4),
                                    formatta("Ai lati 1Ø10=%.2f cm² >= (1-γs)•As=0.0169•27.00 cm²", pi / 4)})
        EXPECT_TRUE(e.nelRiepilogo(riga)) << riga << "\n" << e.riepilogo;
    ASSERT_EQ(xs.size(), 73u) << testing::PrintToString(xs);
    double minimo = 1e9;
    for (size_t i = 1; i < xs.size(); ++i)
        minimo = std::min(minimo, xs[i] - xs[i - 1]);
    EXPECT_NEAR(minimo, 5 + 290.0 / 144 - (4.5 + 1.0 / 3), 1e-3);
    for (size_t i = 2; i < xs.size(); ++i)
        EXPECT_NEAR(xs[i] - xs[i - 1], 290.0 / 72, 1e-3) << i;
}

// A base whose band reaches both cover lines lays every bar in it and says why the sides
// hold none: 302 x 300 x 50 on a centred column, the band from 1 to 301 cm, the y bars from
// 4.5 to 297.5 cm, 40 Ø10 evenly (302 - 9) / 39 = 7.51 cm apart, no bar on a cover line twice.
TEST(BandaCentraleLavori, SenzaSpazioAiLatiLaRelazioneLoDice)
{
    CartellaTemporanea t;
    std::vector<double> xs;
    const EsitoLavoro e = verificaConPianta("151 151 150 150", 40, t / "z/", xs);
    ASSERT_TRUE(e.risultati);
    for (const std::string& riga :
         {std::string("ai lati 0 e 0 ferri"),
          std::string("Ai lati nessun ferro: la banda, da 1.00 a 301.00 cm, copre i ferri posati da 4.50 a 297.50 cm "
                      "(copriferro all'asse dei ferri); non resta spazio ai lati e la banda prende tutti i ferri diritti"),
          formatta("Nella banda 40Ø10=%.2f cm² >= γs•As=", 40 * pi / 4)})
        EXPECT_TRUE(e.nelRiepilogo(riga)) << riga << "\n" << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Ai lati 0Ø10")) << e.riepilogo;
    ASSERT_EQ(xs.size(), 40u) << testing::PrintToString(xs);
    for (size_t i = 1; i < xs.size(); ++i)
        EXPECT_GT(xs[i] - xs[i - 1], 5) << i;
}
