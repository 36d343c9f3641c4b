// The soil pressures of every combination on file, as the soil-stress dialog and the
// report's per-combination sections read them: each combination of an allowable-stress
// run, and the service combinations of a limit-state run.
#include "lavoro_descritto.h"

#include "common/fixtures.h"
#include "output/out_quzet_rtf.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <sstream>

namespace {

// The combinations listed from the files of a job's work folder.
std::vector<CombinazioneTensioni> lista(const std::string& cartella, FamigliaCarichi famiglia, int numero, bool servizio)
{
    ProprietarioProva p;
    p.dirDatiLavoro = cartella;
    OutQuzetRtf w(&p);
    std::vector<CombinazioneTensioni> l;
    if (servizio)
        w.leggiTensioniServizio(0, numero, l);
    else
        w.leggiCombinazioniTensioni(famiglia, 1, numero, l, false);
    return l;
}

double media(const CombinazioneTensioni& c) { return std::accumulate(c.pressioni.begin(), c.pressioni.end(), 0.0) / 4; }
double massima(const CombinazioneTensioni& c) { return *std::max_element(c.pressioni.begin(), c.pressioni.end()); }

// The 200 x 200 base, 60 high, of the reference job "DM 1996 TA": weight 6116.2 kg, unfactored
// by allowable stresses and in service; W = 200·200²/6 = 1.3333e6 cm³ about either axis.
// Wholly compressed, σ = (N + 6116.2)/40000 ± |Mx|·100/W ± |My|·100/W (Navier, kg, cm).
TEST(TensioniCombinazioni, EveryAllowableStressCombinationHasItsOwnRecord)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 45000 1500 800 0 0
comb 2 30000 -2500 500 0 0
comb 2 52000 500 -1800 0 0
)", t / "ta/");
    ASSERT_TRUE(e.risultati);
    const auto l = lista(e.cartella, FamigliaCarichi::ta, 3, false);
    ASSERT_EQ(l.size(), 3u);
    const double W = 200.0 * 200 * 200 / 6;
    struct Atteso { double N, Mx, My; const char* etichetta; };
    const Atteso attesi[] = {{45000, 1500, 800, "TA 1"}, {30000, 2500, 500, "TA 2"}, {52000, 500, 1800, "TA 3"}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i + 1);
        const Atteso& a = attesi[i];
        EXPECT_EQ(l[i].etichetta, a.etichetta);
        EXPECT_NEAR(media(l[i]), (a.N + 6116.2) / 40000, 1e-4);
        EXPECT_NEAR(massima(l[i]), (a.N + 6116.2) / 40000 + (a.Mx + a.My) * 100 / W, 1e-4);
    }
    // The first is the reference job's own combination: its governing corner 1.45041.
    EXPECT_NEAR(massima(l[0]), 1.45041, 1e-5);
}

TEST(TensioniCombinazioni, TheServicePressuresOfALimitStateRunAreKept)
{
    CartellaTemporanea t;
    const EsitoLavoro e = eseguiLavoro(R"(metodo 1
normativa 3
approccio 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
comb 5 40000 1000 0 0 0
comb 5 42000 0 600 0 0
)", t / "sl/");
    ASSERT_TRUE(e.risultati);
    const auto l = lista(e.cartella, FamigliaCarichi::nessuna, 2, true);
    ASSERT_EQ(l.size(), 2u);
    const double W = 200.0 * 200 * 200 / 6;
    EXPECT_EQ(l[0].etichetta, "SLE rara 1");
    EXPECT_EQ(l[1].etichetta, "SLE rara 2");
    // The weight in service is unfactored: 40000 + 6116.2 over 40000 cm², ± 100000/W.
    EXPECT_NEAR(media(l[0]), 46116.2 / 40000, 1e-4);
    EXPECT_NEAR(massima(l[0]), 46116.2 / 40000 + 100000 / W, 1e-4);
    EXPECT_NEAR(massima(l[1]), 48116.2 / 40000 + 60000 / W, 1e-4);
}

// The soil-stress command's whole list, as its dialog gets it.
class ListaDelComando : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    std::vector<CombinazioneTensioni> lista;

protected:
    void dialogoTensioni(std::vector<CombinazioneTensioni>& l) override { lista = l; }
};

// The seismic combination governs the soil of the D.M. 1996 allowable-stress job: the list
// has it beside the static one, named as the report names it ("comb. 1 sism"). Its
// weight is unfactored: (45000 + 6116.2)/40000 = 1.27791, moments at the base Mx − Ty·60
// = 540000 and My + Tx·60 = 420000 kg·cm: max 1.27791 + (540000 + 420000)/W = 1.99791.
TEST(TensioniCombinazioni, TheSeismicCombinationsOfAnAllowableStressRunAreListed)
{
    CartellaTemporanea t;
    std::vector<CombinazioneTensioni> l;
    const EsitoLavoro e = eseguiLavoro(R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sismico 1
comb 2 45000 1500 800 0 0
comb 4 45000 6000 3000 2000 1000
)", t / "ta/", {}, [&](FormaProva& f) {
        ListaDelComando w(&f);
        w.mostraTensioniTerreno();
        l = w.lista;
    });
    ASSERT_TRUE(e.risultati);
    std::vector<std::string> etichette;
    for (const CombinazioneTensioni& c : l)
        etichette.push_back(c.etichetta);
    EXPECT_EQ(etichette, (std::vector<std::string>{"Più gravosa", "TA 1", "sism 1"}));
    ASSERT_EQ(l.size(), 3u);
    EXPECT_NEAR(massima(l[2]), 1.99791, 1e-5);
    EXPECT_EQ(l[0].pressioni, l[2].pressioni);
}

// A column that pulls 3,300 kg on a footing of about 2,870 kg lifts it in its second
// combination: that entry says so and has no pressures; the first presses as usual.
TEST(TensioniCombinazioni, UnaCombinazioneCheSollevaIlPlintoLoDice)
{
    CartellaTemporanea t;
    std::ifstream in(std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() /
                     "tests/shell/viaggio/sollevata/ntc2018_trazione_3300_senza_momenti.job");
    std::ostringstream lavoro;
    lavoro << in.rdbuf();
    ASSERT_FALSE(lavoro.str().empty());
    std::vector<CombinazioneTensioni> l;
    const EsitoLavoro e = eseguiLavoro(lavoro.str(), t / "sollevata/", {}, [&](FormaProva& f) {
        ListaDelComando w(&f);
        w.mostraTensioniTerreno();
        l = w.lista;
    });
    ASSERT_TRUE(e.risultati);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].etichetta, "SLU 1");
    EXPECT_FALSE(l[0].sollevata);
    EXPECT_FALSE(l[1].sollevata);
    EXPECT_GT(massima(l[1]), 0);
    EXPECT_EQ(l[2].etichetta, "SLU 2");
    EXPECT_TRUE(l[2].sollevata);
    EXPECT_EQ(massima(l[2]), 0);
}

}  // namespace
