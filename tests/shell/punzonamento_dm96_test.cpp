// The D.M. 1996 punching check (a 45-degree cone with its perimeter at h/2 from the column
// faces) through the whole run, by limit states and by allowable stresses: a cone that
// leaves the base and a column that presses nothing need no check, said with no figure; a
// footing with no thickness is refused before the calculation. Jobs of the fault reports
// (tests/shell/punzonamento/).
//
// Units of the descriptions: kg, cm, kg·m.
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct PunzonamentoDm96 : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione)
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"));
    }
};

std::string riproduzione(const std::string& nome)
{
    const std::filesystem::path f =
        std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell/punzonamento" / (nome + ".job");
    std::ifstream in(f);
    std::ostringstream s;
    s << in.rdbuf();
    EXPECT_FALSE(s.str().empty()) << f;
    return s.str();
}

// The figures of a check no combination made, as the summary printed them before.
const char* const cifreVuote[] = {"u•h=0.00", "FSu =     0.00", "FRes= 0.5•u•h•fctd=0.00", "AfpIns (0) = 0.00",
                                  "superficie laterale u•h = 0.00", "Verifica al punzonamento non eseguita"};

}  // namespace

// A 30 x 30 column on a 200 x 200 x 90 base: the perimeter lies h/2 + c/2 = 45 + 15 = 60
// cm from the axis, and the 45-degree cone from it reaches h/2 = 45 cm farther, 105 cm >
// 100 cm on every side (D.M. 9/1/1996): no side of it stays within the base (u = 0) and the
// column's load reaches the soil with no surface of the base to punch through. Before:
// "Superficie laterale u•h=0.00 cm²", "FSu = 0.00 N > FRes=0.00 N" and "AfpIns (0) = 0.00 >
// Afpx", "> Afpy" as two passes by limit states; "Verifica al punzonamento non eseguita"
// under "VERIFICHE TUTTE POSITIVE" by allowable stresses.
TEST_F(PunzonamentoDm96, ConoFuoriDallaBaseVerificaNonNecessaria)
{
    for (const char* nome : {"alto_dm96_sl", "alto_dm96_ta"}) {
        SCOPED_TRACE(nome);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.combPunzTA, 0);
        EXPECT_EQ(e.risul.superficiePunz, 0);
        // The reason checked: the cone's foot at h from the faces (105 cm) leaves the base, not
        // the perimeter at h/2 (60 cm), which lies 40 cm inside it.
        EXPECT_TRUE(e.nelRiepilogo("Il cono a 45° dal pilastro esce dalla base su ogni lato (il suo piede, a h dalle "
                                   "facce del pilastro, cade oltre i bordi): nessuna superficie di punzonamento nella "
                                   "base, verifica non necessaria."))
            << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo("il perimetro a h/2 dalle facce del pilastro cade oltre i bordi")) << e.riepilogo;
        for (const char* cifra : cifreVuote)
            EXPECT_FALSE(e.nelRiepilogo(cifra)) << cifra << "\n" << e.riepilogo;
        // The column's stress reaches the soil through the tall footing's struts, nearly
        // vertical under a base this narrow, and only their lines may fail.
        std::istringstream righe(e.riepilogo);
        for (std::string riga; std::getline(righe, riga);)
            if (riga.find("VERIFICA NEGATIVA") != std::string::npos) {
                EXPECT_NE(riga.find("Puntone"), std::string::npos) << riga;
            }
    }
}

// A column that only pulls (N = -2000 kg), held down by the footing and the soil over it:
// no cone is pressed. Before: "Impossibile eseguire la verifica a punzonamento" in red and
// "VERIFICHE NON TUTTE POSITIVE" with no negative verdict anywhere.
TEST_F(PunzonamentoDm96, PilastroCheTiraVerificaNonNecessaria)
{
    const EsitoLavoro e = esegui(riproduzione("tiro_dm96_sl"));
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.combPunzTA, 0);
    EXPECT_TRUE(e.nelRiepilogo("Il pilastro non comprime la base in alcuna combinazione S.L.U. (nessuna N di "
                               "compressione): nessun cono di punzonamento, verifica non necessaria."))
        << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("Impossibile eseguire")) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("FSu")) << e.riepilogo;
    EXPECT_TRUE(e.nelRiepilogo("VERIFICHE TUTTE POSITIVE")) << e.riepilogo;
}

// A pressing column whose cone stays within the base is checked as before: 30 x 30 column,
// 150 x 150 x 40 base, N = 60 t by allowable stresses: h/2 + c/2 = 35 cm, 35 + 20 = 55 <
// 75 on every side, u = 4 x 70 = 280 cm, u h = 11,200 cm²; the soil inside the perimeter
// takes 70² / 150² of N: FSu = 60,000 (1 - 4,900 / 22,500) = 46,933.33 kg and tau = 1.5
// FSu / (u h) = 6.2857 kg/cm².
TEST_F(PunzonamentoDm96, ConoNellaBaseVerificato)
{
    const EsitoLavoro e = esegui("metodo 0\nnormativa 0\ndimensioni 75 75 75 75 40\nterreno 30 20 1800 4\n"
                                 "comb 2 60000 0 0 0 0\n");
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(e.risul.combPunzTA, 1);
    EXPECT_NEAR(e.risul.superficiePunz, 11200, 1e-9);
    EXPECT_NEAR(e.risul.forzaPunz, 60000 * (1 - 4900.0 / 22500), 1e-6);
    EXPECT_NEAR(e.risul.tauPunzMax, 1.5 * 60000 * (1 - 4900.0 / 22500) / 11200, 1e-9);
    EXPECT_FALSE(e.nelRiepilogo("verifica non necessaria")) << e.riepilogo;
}

// The soil under the cone's foot is the combination's pressure plane's, as every control
// perimeter takes it: a 40 x 40 column 30 cm off the centre of a 300 x 300 x 50 base
// (As = 120, Ad = 180 cm), N = 60 t, My = 36 and 54 t·m. The cone's foot, (h/2 + c/2) =
// 45 cm round the axis every side, 90 x 90 cm = 0.81 m², lies within the base (u = 360 cm,
// u h = 18,000 cm²). The moment about the base's centre, My - N (Ad - As)/2 = My - 18 t·m,
// with I = 3^4/12 = 6.75 m^4: the plane less the weights spread over the base (which the
// plane carries besides N) at the column's axis, x = -0.30 m, is N/A - (My - 18) 0.30 / I =
// 6.6667 - 0.8000 = 5.8667 t/m² at 36 t·m and 6.6667 - 1.6000 = 5.0667 t/m² at 54 t·m,
// below the mean: R = 0.81 x 5.8667 = 4,752 kg and 0.81 x 5.0667 = 4,104 kg, FSu = N - R =
// 55,248 and 55,896 kg (D.M. 9/1/1996). By allowable stresses, the weights unfactored
// (11,250 kg), the base stays in contact at 36 t·m (e = 18 / 71.25 m < 3/6) and tau = 1.5
// FSu / (u h) with the same FSu. Before, the mean for every moment: R = 0.81 x 6.6667 =
// 5,400 kg, FSu = 54,600 kg.
TEST_F(PunzonamentoDm96, ConoDetraeIlPianoDelleTensioniSottoIlPiede)
{
    for (auto [nome, atteso] : {std::pair{"cono_dm96_36", 55248.0}, std::pair{"cono_dm96_54", 55896.0}}) {
        SCOPED_TRACE(nome);
        const double My = std::string(nome) == "cono_dm96_36" ? 36 : 54;
        EXPECT_NEAR(60000 - 0.81 * (60.0 / 9 - (My - 18) * 0.3 / 6.75) * 1000, atteso, 1e-6);
        const EsitoLavoro e = esegui(riproduzione(nome));
        ASSERT_TRUE(e.risultati);
        EXPECT_EQ(e.risul.combPunzTA, 1);
        // The column the shape form makes is 40 cm to 1e-7.
        EXPECT_NEAR(e.risul.superficiePunz, 18000, 1e-3);
        EXPECT_NEAR(e.risul.forzaPunz, atteso, 1e-3);
        // Printed in N: 9.81 N a kg.
        char riga[80];
        std::snprintf(riga, sizeof riga, "FSu = %8.2f N", atteso * 9.81);
        EXPECT_TRUE(e.nelRiepilogo(riga)) << e.riepilogo;
        if (My != 36)
            continue;
        std::string ammissibili = riproduzione(nome);
        ammissibili.replace(ammissibili.find("metodo 1"), 8, "metodo 0");
        const EsitoLavoro ta = esegui(ammissibili);
        ASSERT_TRUE(ta.risultati);
        EXPECT_NEAR(ta.risul.tauPunzMax, 1.5 * atteso / 18000, 1e-6);
    }
}

// A footing 0 cm thick has no section to check: the calculation is refused with the field
// named, and writes no results (before: four boxes of math errors and no verdict).
TEST_F(PunzonamentoDm96, PlintoSenzaSpessoreRifiutato)
{
    const EsitoLavoro e = esegui("metodo 1\nnormativa 0\ndimensioni 100 100 100 100 0\nterreno 30 20 1800 4\n"
                                 "comb 2 60000 2000 1000 0 0\n");
    EXPECT_FALSE(e.risultati);
    EXPECT_TRUE(e.mostrato(caricaTesto(21810, std::string("0")))) << (e.eventi.empty() ? "" : e.eventi[0].testo);
    int box = 0;
    for (const EventoUtente& u : e.eventi)
        box += u.genere == EventoUtente::Box;
    EXPECT_EQ(box, 1);
}
