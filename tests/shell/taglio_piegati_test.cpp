// The one-way shear of a footing's overhang and its bent bars, one rule for the design that
// lays them and the check that reads them: the NT 2005 check counts the bent shear bars
// alone ("AfpIns"), so its design lays them for the whole demand, the punching rows beside
// them.
#include "common/fixtures.h"
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

// Two NT 2005 designs that failed their own shear check on the bars they laid: the first
// counted its punching rows towards the shear (19 Ø16 laid for 40.68 cm²), the second laid
// no bent bar at all for 102.88 cm². The second's socket (the record's, 80 x 70) stood 20 cm
// past the base's -y edge, which no calculation takes now: it is left out.
const char* const fz71_5 = R"(metodo 1
normativa 1
approccio 1
pilastro 40 40
dimensioni 175 175 65 65 45
tronco 30 30 30 30 35
terreno 27.0 17.3 1900 3.15
quota 0
cls 30
copriferro 4
comb 2 75090.6 2336.8 -62630.3 0.0 4265.2
)";

const char* const fz71_341 = R"(metodo 1
normativa 1
approccio 1
dimensioni 95 95 335 15 40
terreno 31.6 19.1 2000 3.85
quota 30
cls 45
copriferro 3
comb 2 114643.5 -75834.3 29233.5 5560.0 2585.0
sle 1
ambiente 1
sensibile 0
comb 5 46632.1 -24835.4 0.0 1213.9 -813.0
comb 7 116988.7 -83618.4 0.0 10077.8 0.0
)";

double area(int n, double d) { return n * std::numbers::pi * d * d / 400; }

}  // namespace

// D.M. 1996 4.2.2.3.2, which the NT 2005 check takes: Vcd = 0.60 fctd bw d (delta = 1
// without axial force), Vwd = VSdu - Vcd (at least VSdu / 2), bent bars at 45 degrees
// Apg = Vwd / (0.9 d 0.8 fyd (sin 45 + cos 45)) + 0.01 cm²/m over the overhang L. The first
// footing along x: VSdu = 598,885 N, d = 40.5 cm, bw = 60 cm, fctd of the material, fyd =
// 450 / 1.15 = 391.30 MPa, L = 175 - 20 = 155 cm: Vwd = 598,885 - 0.6 x 1.1941 x 600 x 405 =
// 424,780 N, Apg = 424,780 / (0.9 x 405 x 313.04 x 1.41421) = 2.6325 mm²/mm = 26.33 cm²/m,
// 26.34 x 1.55 = 40.82 cm². Each design lays its bent shear bars for the whole of it.
TEST(TaglioPiegati, ProgettoNt2005PosaIPiegatiPerTuttoIlTaglio)
{
    struct Caso {
        const char* lavoro;
        double lx, ly;       // the longer overhang across each section (cm)
        double richiestaX;   // the demand along x worked above (cm²), 0 where not worked
    };
    for (const Caso& c : {Caso{fz71_5, 155, 45, 40.82}, Caso{fz71_341, 80, 320, 0}}) {
        CartellaTemporanea t;
        double fctd = 0, fyd = 0;
        const EsitoLavoro e = eseguiLavoro(std::string("unita 0\n") + c.lavoro + "progetto 1\n", t / "l/", {},
                                           [&](FormaProva& f) {
                                               const auto* m = dynamic_cast<const Materiale*>(
                                                   f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeFondazione));
                                               ASSERT_NE(m, nullptr);
                                               fctd = m->fctd, fyd = m->fyd;
                                           });
        ASSERT_TRUE(e.risultati);
        if (c.richiestaX > 0) {
            EXPECT_NEAR(e.risul.risulDirX.armTaglioRich, c.richiestaX, 0.005);
        }
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(k);
            const RisulDir& d = k == 0 ? e.risul.risulDirX : e.risul.risulDirY;
            const ArmaturaDirezione& a = e.armatura[k];
            if (!(d.armTaglioRich > 0.1))
                continue;
            const double vsdu = d.vEd, vcd = 0.6 * fctd * d.bwTaglio * d.altezzaUtileTaglio;
            const double vwd = std::max(vsdu - vcd, 0.5 * vsdu);
            const double apg = 100 * vwd / (0.9 * d.altezzaUtileTaglio * 0.8 * fyd * std::sqrt(2.0)) + 0.01;
            EXPECT_NEAR(d.armTaglioRich, apg * (k == 0 ? c.lx : c.ly) / 100, 1e-6 * d.armTaglioRich);
            EXPECT_GE(area(a.numTaglio, a.diamTaglio), d.armTaglioRich);
        }
        EXPECT_FALSE(e.nelRiepilogo("inserita è insufficiente")) << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo("AfpNec")) << e.riepilogo;
    }
}
