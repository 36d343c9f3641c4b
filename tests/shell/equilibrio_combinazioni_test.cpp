// The equilibrium lines of each single combination (uplift, overturning, sliding) print the
// factors and terms the run took, kept beside its results: changing the job's code, its
// soil or its partial factors after the run leaves them as the check made them. Results of
// an earlier version, which keep none, say so, and no verdict stands for them.
//
// Units of the descriptions: kg, cm, kg·m; the documents in technical units (kg).
#include "data/dati_vari.h"
#include "footing/equilibrio_combinazioni.h"
#include "footing/risul_quz.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "output/out_quzet_rtf.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// NTC 2018, Approach 1, a 150 x 150 x 50 base with a water table at the ground: the water
// presses the base with U = 0.05 kg/cm² x 22500 cm² = 1125 kg. The base's friction angle
// is 25°, its adhesion 0.1 kg/cm². A1+M1+R1: 30 t with 2 t along x, then a 2 t pull that
// lifts the footing (0.9 x 2812.5 = 2531 kg hold it down against 2000 + 1.1 x 1125 =
// 3237.5 kg). A2+M2+R2: 25 t with 2 t along x, tan δ and ca divided by 1.25.
const std::string lavoro = "unita 1\nmetodo 1\nprogetto 0\nnormativa 3\napproccio 0\npilastro 30 30\n"
                           "dimensioni 75 75 75 75 50\ncls 30\nterreno 32 25 1800 2.5\ncoesione 0 0 0.1\n"
                           "falda 0 2000\ncomb 2 30000 0 0 2000 0\ncomb 2 -2000 0 0 0 0\ncomb 3 25000 0 0 2000 0\n"
                           "barre x 10 12\nbarre y 10 12\nstaffoni x 6 12\nstaffoni y 6 12\nchiusi 1\n";

// The lines of the single combinations' section that print the equilibrium checks.
std::vector<std::string> righeEquilibrio(const std::string& riepilogo)
{
    const size_t inizio = riepilogo.find("Verifiche geotecniche delle singole combinazioni");
    const size_t fine = riepilogo.find("Fine verifiche geotecniche delle singole combinazioni");
    std::vector<std::string> righe;
    if (inizio == std::string::npos || fine == std::string::npos)
        return righe;
    std::istringstream s(riepilogo.substr(inizio, fine - inizio));
    const std::string chiavi[] = {"Verifica al sollevamento", "Kr =", "Ks =", "tang(", "Ntot=", "Momento ribaltante",
                                  caricaTesto(21929).substr(3)};
    for (std::string r; std::getline(s, r);)
        for (const std::string& chiave : chiavi)
            if (r.find(chiave) != std::string::npos) {
                righe.push_back(r);
                break;
            }
    return righe;
}

// Whether some line holds every piece.
bool unaRigaCon(const std::vector<std::string>& righe, std::initializer_list<const char*> pezzi)
{
    for (const std::string& r : righe) {
        bool tutti = true;
        for (const char* p : pezzi)
            tutti = tutti && r.find(p) != std::string::npos;
        if (tutti)
            return true;
    }
    return false;
}

void tutteLeCombinazioni(FormaProva& f)
{
    f.datiVari->visualizzaRisTutteComb = true;
}

}  // namespace

TEST(EquilibrioCombinazioni, LeRigheDelleSingoleCombinazioniStampanoCiòCheIlCalcoloHaPreso)
{
    CartellaTemporanea t;
    const EsitoLavoro prima = eseguiLavoro(lavoro, t / "prima/", tutteLeCombinazioni);
    ASSERT_TRUE(prima.risultati);
    const std::vector<std::string> righe = righeEquilibrio(prima.riepilogo);
    ASSERT_FALSE(righe.empty()) << prima.riepilogo;
    // The pull: 2000 + 1.10 x 1125 = 3237.50 kg against 0.90 x 2812.50 = 2531.25 kg.
    EXPECT_TRUE(unaRigaCon(righe, {"Verifica al sollevamento", "=2000.00+1.10•1125.00=3237.50 Kg"})) << prima.riepilogo;
    // A2+M2+R2: tan 25° / 1.25 = 0.46631 / 1.25 = 0.3730, ca = 0.1 / 1.25 = 0.0800 kg/cm².
    EXPECT_TRUE(unaRigaCon(righe, {"tang(δ)/1.25 = 0.3730; ca/1.25 = 0.0800"})) << prima.riepilogo;
    // The water's pressure in the sliding takes γG,sfav of its group: 1.3 for A1, 1.0 for A2.
    EXPECT_TRUE(unaRigaCon(righe, {"U=1125.00 Kg e γG=1.30"})) << prima.riepilogo;
    EXPECT_TRUE(unaRigaCon(righe, {"U=1125.00 Kg e γG=1.00"})) << prima.riepilogo;
    // The overturning of the first A1+M1+R1 combination about x = +75 under water, T•h =
    // 2000 x 50 = 1000 kg·m: Mpesi = 2812.5 x 0.75 = 2109.38 kg·m, Kr = (0.90 x 2109.38 +
    // 30000 x 0.75 - 1.10 x 1125 x 0.75) / 1000 = (1898.44 + 22500 - 928.13) / 1000 = 23.47.
    EXPECT_TRUE(unaRigaCon(righe, {"attorno al bordo x=+75.00 cm (comb. 1 SLU A1+M1+R1)",
                                   "(0.90•2109.38 Kgm + 30000.00 Kg•0.7500 m - 1.10•1125.00 Kg•0.7500 m)/1000.00 Kgm = "
                                   "23.47 > 1.00"}))
        << prima.riepilogo;

    // The same run, then a foreign code (the water 1.6 in its uplift and its overturning,
    // ACI 318 9.2.1), a base friction angle of 35° and an adhesion of 0.3 kg/cm², and the
    // unfavourable factors on the weights 2.0: the report written again prints the lines the
    // run printed (before, tan δ / 1.88, ca / 3.75, U with 1.6 and 2.0, and Mpesi back-solved
    // with them).
    const EsitoLavoro dopo = eseguiLavoro(lavoro, t / "dopo/", tutteLeCombinazioni, [](FormaProva& f) {
        DatiVari& v = *f.datiVari;
        v.codiceNormativa = normativa::aci318_08;
        v.angAttrTerFond = 35;
        v.aderenzaTerrFond = 0.3;
        v.gammaPPNTCSfavA1 = v.gammaPPNTCSfavA2 = 2.0;
        f.relazioneProva->scriviRelazione(1);
    });
    ASSERT_TRUE(dopo.risultati);
    EXPECT_EQ(righeEquilibrio(dopo.riepilogo), righe) << dopo.riepilogo;
}

TEST(EquilibrioCombinazioni, RisultatiDiUnaVersionePrecedenteDiconoLeRigheNonRiportate)
{
    CartellaTemporanea t;
    // The results written again without the list, as an earlier version wrote them.
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "lavoro/", tutteLeCombinazioni, [](FormaProva& f) {
        RisulQuz r;
        ASSERT_TRUE(r.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
        ASSERT_EQ(r.aggiunti.erase(ListaEquilibrioCombinazioni::nome), 1u);
        ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
        f.relazioneProva->scriviRelazione(1);
    });
    ASSERT_TRUE(e.risultati);
    const std::vector<std::string> righe = righeEquilibrio(e.riepilogo);
    // Each of the three combinations says it once, and prints no verdict of its own.
    const std::string nonRiportate = caricaTesto(21929).substr(3);
    int dette = 0;
    for (const std::string& r : righe) {
        EXPECT_NE(r.find(nonRiportate), std::string::npos) << r;
        dette += r.find(nonRiportate) != std::string::npos;
    }
    EXPECT_EQ(dette, 3) << e.riepilogo;
    // The envelope's checks, recorded, still print theirs.
    EXPECT_TRUE(e.nelRiepilogo("- Verifiche al ribaltamento S.L.U.:")) << e.riepilogo;
}

// Allowable stresses (D.M. 1996), a 200 x 200 x 60 base (6000 kg) under 40 t with 2 t along
// x: each combination of the table prints its overturning from the terms it recorded, the
// weights unfactored: Mstab = 6000 x 1.00 + 40000 x 1.00 = 46000 kg·m against T•h = 2000 x
// 0.60 = 1200 kg·m, Kr = 38.33; the second combination, 20 t, Mstab = 26000, Kr = 21.67.
TEST(EquilibrioCombinazioni, TensioniAmmissibiliStampanoLeSingoleCombinazioniRegistrate)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro("unita 1\nmetodo 0\nnormativa 0\ndimensioni 100 100 100 100 60\n"
                                       "terreno 30 20 1800 4\ncomb 2 40000 0 0 2000 0\ncomb 2 20000 0 0 2000 0\n",
                                       t / "lavoro/", tutteLeCombinazioni);
    ASSERT_TRUE(e.risultati);
    const std::vector<std::string> righe = righeEquilibrio(e.riepilogo);
    EXPECT_TRUE(unaRigaCon(righe, {"(comb. 1): Kr = Mstab/(M + T•Hquz) = 46000.00/1200.00 Kgm = 38.33"})) << e.riepilogo;
    EXPECT_TRUE(unaRigaCon(righe, {"(comb. 2): Kr = Mstab/(M + T•Hquz) = 26000.00/1200.00 Kgm = 21.67"})) << e.riepilogo;
    EXPECT_FALSE(unaRigaCon(righe, {"non riportate"})) << e.riepilogo;
}
