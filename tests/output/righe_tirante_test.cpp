// The report's lines of a tall footing's tie where a strut's foot leaves its half of the
// base: the foot, and the tie on the safe side that recomputes from what they print.
#include "lavoro_relazione.h"

#include "footing/modello_puntoni.h"
#include "output/file_rtf.h"
#include "output/righe_tirante.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

// The base from -110 to 35 on a 50 x 50 column, N 150,000 at e = 20 under a face moment of
// 1e6 (tests/footing/modello_puntoni_test.cpp): the struts run x = s - p, R+ x+ = 142,592.59
// x (21.21 - 20.40) = 115,226; M' leans the lighter one to x- = M' / R- = 1e6 / 7407.41 =
// 135, its foot at -12.22 + 135 = 122.78 beyond its half's 110. The tie on the safe side is
// the centric N l / 8 = 150,000 x 95 / 8 = 1,781,250: a (2 d - a) = 2 A / (b sigma) =
// 550.172, a = 3.333, z = 82.534, T = 21,582.14 kg.
TEST(RigheTirante, PiedeFuoriStampaIlPiedeEIlTiranteDalLatoDellaSicurezza)
{
    LavoroRelazione lavoro;
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    DatiTirante d;
    d.latoMeno = 110;
    d.latoPiu = 35;
    d.larghezzaBase = 220;
    d.pilastro = pilastroRettangolare(50, 50);
    d.luce = 95;
    d.b = 50;
    d.d = 84.2;
    d.altezza = 90;
    d.sigma = 129.507074;
    CaricoTirante c;
    c.N = 150000;
    c.M = {3e6, 0};
    c.Mfaccia = {1e6, 0};
    const ModelloPuntoni m = modelloPuntoni(c, 1, d);
    ASSERT_EQ(m.mancante, ModelloMancante::piedeFuori);
    righe_tirante::ripartizione(&doc, m, d, 1, lavoro.materiale(), normativa::ntc2018, MetodoCalcolo::statiLimite,
                                verifica::Forze{1, "kg"}, "comb. 1");
    const std::string t = testoParagrafi(vista);
    for (const char* riga :
         {"x-=M'/R-=1000000.00 kg•cm/7407.41 kg=135.00 cm; piede a p-+x-=-12.22+135.00=122.78 cm dall'asse, fuori della "
          "metà x- da 0 a 110.00 cm",
          "Tirante dal lato della sicurezza: T=max(R+•x+; N•l/8; M')/z=max(142592.59 kg•0.81 cm; 150000.00 kg•95.00 cm/8; "
          "1000000.00 kg•cm)/82.53 cm=21582.14 kg (x+=s+-p+=21.21-20.40)",
          "Pilastro (sezione reale da x=-25.00 a x=25.00 cm, area 2500.00 cm²; sezioni piane, tensione lineare senza trazioni, "
          "compressa la parte tra i due punti)",
          "Modello dei puntoni non costruito: il piede di un puntone cade fuori della sua metà di base"})
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    EXPECT_EQ(t.find("modello centrato"), std::string::npos);
}
