// The net tensile strain of a foreign footing's section (ACI 318M-08 10.3.5; CIRSOC 201-05
// 10.3.5 alike: eps_t >= 0.004 in a flexural member) where the moment at its face is too small
// for the section check to find a plane at failure: the jobs of tests/shell/deformazione_netta/.
#include "common/fixtures.h"
#include "data/armatura_direzione.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>

// The CIRSOC 201 design of filo_mezzo_cm: a 35 x 60 column 0.5 cm from the +x edge of a
// 160 x 150 x 55 base. The x section's largest sagging moment is the soil's under that
// 0.5 cm overhang, some tens of kg·cm, below the 200 kg·cm the section check searches a plane
// for; the long -x overhang does not bend it by as much. Without a plane the strain is the
// section's as reinforced (10.2.7), never the 0 of a plane not found, which refused the design
// as too thin. The design lays As,min = 0.0018 b h = 0.0018 x 150 x 55 = 14.85 cm² (7.12.2.1,
// fy 420 MPa): 17 Ø10 and the bottom legs of 2 closed Ø10 stirrup-bars, 19 x 0.785398 =
// 14.92 cm². a = As fy / (0.85 f'c b) = 14.9226 x 420 / (0.85 x 28 x 150) = 1.7556 cm, c = a /
// beta1 = 1.7556 / 0.85 = 2.0654 cm (10.2.7.3), dt = 55 - 5 - 1.0 / 2 = 49.50 cm: eps_t =
// 0.003 (49.50 - 2.0654) / 2.0654 = 0.0689 >= 0.004.
TEST(DeformazioneNettaLavori, MomentoSenzaPianoProgettatoSullaSezioneArmata)
{
    CartellaTemporanea t;
    const EsitoLavoro p = eseguiLavoro(lavoroDiProva("deformazione_netta", "filo_mezzo_cm"), t / "p/");
    ASSERT_TRUE(p.risultati);
    EXPECT_TRUE(std::none_of(p.eventi.begin(), p.eventi.end(), [](const EventoUtente& e) {
        return e.testo.find("(10.3.5)") != std::string::npos;
    }));
    EXPECT_EQ(p.risul.risulDirX.momentoFilo, 0);
    const ArmaturaDirezione& x = p.armatura[0];
    EXPECT_EQ(x.numDritti, 17);
    EXPECT_EQ(x.diamDritti, 10);
    EXPECT_EQ(x.numStaffoni, 2);
    EXPECT_EQ(x.diamStaffoni, 10);
    const double As = 19 * std::numbers::pi / 4, a = As * 420 / (0.85 * 28 * 150), c = a / 0.85;
    const double epsT = 0.003 * (49.5 - c) / c;
    EXPECT_NEAR(epsT, 0.0689, 5e-5);
    EXPECT_TRUE(p.nelRiepilogo(formatta("Sezione senza momento flettente: εt della sezione armata (10.2.7): As=14.92 cm², "
                                        "a=%.2f cm (0.85•f'c sull'area compressa = As•fy), c=a/β1=%.2f cm, dt=49.50 cm",
                                        a, c)))
        << p.riepilogo;
    EXPECT_TRUE(p.nelRiepilogo(formatta("εt = εcu•(dt-c)/c = 0.0030•(49.50-%.2f)/%.2f = %.4f >= 0.004 (10.3.5)   => "
                                        "VERIFICA POSITIVA",
                                        c, c, epsT)))
        << p.riepilogo;
    EXPECT_FALSE(p.nelRiepilogo("εt = 0.0000")) << p.riepilogo;
}
