// The report's lines of a tall footing's tie where a strut's foot leaves its half of the
// base: the foot, and the tie on the safe side that recomputes from what they print.
#include "lavoro_relazione.h"

#include "footing/modello_puntoni.h"
#include "output/file_rtf.h"
#include "output/righe_tirante.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

TEST(RigheTirante, PiedeFuoriStampaIlPiedeEIlTiranteDalLatoDellaSicurezza)
{
    LavoroRelazione lavoro;
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    DatiTirante d;
    d.latoMeno = 25.5;
    d.latoPiu = 50.5;
    d.larghezzaBase = 220;
    d.lunghezzaPilastro = 50;
    d.luce = 26;
    d.k = 12;
    d.b = 50;
    d.d = 84.2;
    d.altezza = 90;
    d.sigma = 129.507074;
    CaricoTirante c;
    c.N = 150000;
    c.M = {150000 * 23.0, 0};
    const ModelloPuntoni m = modelloPuntoni(c, 1, d);
    ASSERT_EQ(m.mancante, ModelloMancante::piedeFuori);
    righe_tirante::ripartizione(&doc, m, d, 1, lavoro.materiale(), normativa::ntc2018, MetodoCalcolo::statiLimite,
                                verifica::Forze{1, "kg"}, "comb. 1");
    // The struts' run by 8/k (s - p): x- = 8/12 (10.118424 + 20.552875) = 20.447532, the foot
    // at -0.105343; x+ = 8/12 (28.877176 - 23.434265) = 3.628607, R+ x+ = 462,258.86 above
    // N l / k = 325,000. a (2 d - a) = 2 A / (b sigma) = 142.775: a = 0.852, z = 83.774, T =
    // 462,258.86 / 83.774 = 5517.93 kg.
    const std::string t = testoParagrafi(vista);
    for (const char* riga :
         {"x-=8/k•(s--p-)=8/12•(10.12--20.55)=20.45 cm; piede a p-+x-=-20.55+20.45=-0.11 cm dall'asse, fuori della metà x- "
          "da 0 a 25.50 cm",
          "Tirante dal lato della sicurezza: T=max(R+•x+; N•l/k; M')/z=max(127392.93 kg•3.63 cm; 150000.00 kg•26.00 cm/12; "
          "0.00 kg•cm)/83.77 cm=5517.93 kg (x+=8/k•(s+-p+)=8/12•(28.88-23.43))",
          "Modello dei puntoni non costruito: il piede di un puntone cade fuori della sua metà di base"})
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    EXPECT_EQ(t.find("modello centrato"), std::string::npos);
}
