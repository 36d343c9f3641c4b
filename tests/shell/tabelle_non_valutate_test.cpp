// Every load table a code asks for is checked or said: a table counts as held only when the
// run evaluated at least one of its combinations. The seismic table on a seismic site, the
// two tables of Approach 1: one left empty, or holding only rows without actions (the run
// skips every combination whose five actions are all below 0.1), has the checks it governs
// said not made and counted apart, in every code and method. The jobs of the fault report
// (tests/shell/sismica_vuota/): NTC 2008, Approach 1, a seismic site with kh 0.25 whose
// seismic table is empty (vuota), and the same with one seismic combination typed
// (tipizzata).
#include "footing/gruppi_vuoti.h"
#include "footing/risul_aggiunti.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <regex>
#include <string>
#include <vector>

namespace {

const std::string tuttePositive = "VERIFICHE TUTTE POSITIVE";
const std::string nonTutteEseguite = "********* VERIFICHE NON TUTTE ESEGUITE **********";

// The description with one item's line replaced ("normativa 2" by "normativa 0").
std::string conVoce(std::string lavoro, const std::string& voce, const std::string& nuova)
{
    const size_t p = lavoro.find("\n" + voce + " ");
    EXPECT_NE(p, std::string::npos) << voce;
    const size_t fine = lavoro.find('\n', p + 1);
    return lavoro.replace(p + 1, fine - p - 1, nuova);
}

struct TabelleNonValutate : ::testing::Test {
    CartellaTemporanea t;
    EsitoLavoro esegui(const std::string& descrizione, const std::string& nome)
    {
        return eseguiLavoro(descrizione, t / (nome + "/"));
    }
};

}  // namespace

// NTC 2008, Approach 1, kh 0.25: the seismic table is evaluated twice (M1+R1 and M2+R2), and
// empty it leaves both groups' bearing capacity, sliding and overturning not made, and the
// structural checks of the first (the sections take the seismic combinations with M1).
// Before, the summary closed VERIFICHE TUTTE POSITIVE with the seismic factors printed and
// no word of the seismic checks.
TEST_F(TabelleNonValutate, AnEmptySeismicTableOnASeismicSiteLeavesItsChecksNotMade)
{
    const EsitoLavoro e = esegui(lavoroDiProva("sismica_vuota", "vuota"), "vuota");
    ASSERT_TRUE(e.risultati);
    const std::optional<GruppiVuoti> g = gruppiVuotiDi(e.risul);
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->size(), 2u);
    for (int k = 0; k < 2; ++k) {
        const GruppoVuoto& v = (*g)[static_cast<size_t>(k)];
        EXPECT_EQ(v.id.famiglia, FamigliaCarichi::slv);
        EXPECT_EQ(v.id.gruppo, k + 1);
        EXPECT_TRUE(v.caricoLimite);
        EXPECT_EQ(v.strutturali, k == 0);
    }
    for (const char* riga :
         {"- Verifica carico limite verticale con le combinazioni SLV sismica+M1+R1 non eseguita: il lavoro non ha "
          "combinazioni SLV sismica+M1+R1 (sito sismico)",
          "- Verifica carico limite verticale con le combinazioni SLV sismica+M2+R2 non eseguita",
          "- Verifica allo scorrimento con le combinazioni SLV sismica+M2+R2 non eseguita",
          "- Verifiche strutturali (flessione, taglio, punzonamento) con le combinazioni SLV sismica+M1+R1 non eseguite"})
        EXPECT_TRUE(e.nelRiepilogo(riga)) << riga << "\n" << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo("(flessione, taglio, punzonamento) con le combinazioni SLV sismica+M2+R2"));
    EXPECT_TRUE(e.nelRiepilogo(nonTutteEseguite)) << e.riepilogo;
    EXPECT_FALSE(e.nelRiepilogo(tuttePositive));
}

// Typed, the seismic combination (N 45 t, My 25 t·m, Tx 12 t) is checked: its bearing
// capacity fails, N over Qlim/γR = 1.477 as the line prints them, and no table is said empty.
TEST_F(TabelleNonValutate, TheSeismicCombinationTypedIsChecked)
{
    const EsitoLavoro e = esegui(lavoroDiProva("sismica_vuota", "tipizzata"), "tipizzata");
    ASSERT_TRUE(e.risultati);
    ASSERT_TRUE(gruppiVuotiDi(e.risul).has_value());
    EXPECT_TRUE(gruppiVuotiDi(e.risul)->empty());
    const std::string testo = e.riepilogo;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(testo, m, std::regex(R"(Qlim/γR=([0-9.]+)/([0-9.]+)=([0-9.]+)  < N=([0-9.]+))"))) << testo;
    const double ridotto = std::stod(m[3]), N = std::stod(m[4]);
    EXPECT_NEAR(std::stod(m[1]) / std::stod(m[2]), ridotto, 0.01);
    EXPECT_NEAR(N / ridotto, 1.477, 0.0005);
    EXPECT_FALSE(e.nelRiepilogo("non ha combinazioni")) << testo;
    EXPECT_FALSE(e.nelRiepilogo(tuttePositive));
}

// The same empty seismic table in every code and method that asks for it: D.M. 1996 by limit
// states and by allowable stresses, NTC 2005, 2008 (Approach 2) and 2018. Each names the
// seismic checks not made and never closes TUTTE POSITIVE; where the job's static checks all
// pass, it closes "not all made".
TEST_F(TabelleNonValutate, EveryCodeAndMethodSaysItsEmptySeismicTable)
{
    struct Caso {
        const char* nome;
        const char* normativa;
        const char* metodo;
        const char* approccio;
        const char* riga;
    };
    const Caso casi[] = {
        {"dm96_sl", "normativa 0", "metodo 1", "approccio 0",
         "- Verifica carico limite verticale con le combinazioni sismiche non eseguita: il lavoro non ha combinazioni "
         "sismiche (sito sismico)"},
        {"dm96_ta", "normativa 0", "metodo 0", "approccio 0",
         "- Verifiche strutturali (flessione, taglio, punzonamento) con le combinazioni sismiche non eseguite"},
        {"nt2005", "normativa 1", "metodo 1", "approccio 1",
         "- Verifica carico limite verticale con le combinazioni SLV sismica+M1+R3 non eseguita"},
        {"ntc2008_a2", "normativa 2", "metodo 1", "approccio 1",
         "- Verifica allo scorrimento con le combinazioni SLV sismica+M1+R3 non eseguita"},
        {"ntc2018_a1", "normativa 3", "metodo 1", "approccio 0",
         "- Verifica carico limite verticale con le combinazioni SLV sismica+M2+R2 non eseguita"},
    };
    const std::string vuota = lavoroDiProva("sismica_vuota", "vuota");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string d = conVoce(conVoce(conVoce(vuota, "normativa", c.normativa), "metodo", c.metodo),
                                      "approccio", c.approccio);
        const EsitoLavoro e = esegui(d, c.nome);
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.nelRiepilogo(c.riga)) << e.riepilogo;
        EXPECT_FALSE(e.nelRiepilogo(tuttePositive)) << e.riepilogo;
    }
}

// An A2+M2+R2 table holding only a row without actions (all zeros, or N 0.05 kg: every value
// below 0.1, which the run skips) was counted as present: the soil checks of that group
// vanished and the summary closed TUTTE POSITIVE. It is an empty table.
TEST_F(TabelleNonValutate, ATableOfBlankRowsIsEmpty)
{
    for (const char* riga : {"comb 3 0 0 0 0 0", "comb 3 0.05 0 0 0 0"}) {
        SCOPED_TRACE(riga);
        const EsitoLavoro e = esegui(lavoroDiProva("approccio1", "solo_a1") + riga + "\n",
                                     std::string(riga).substr(7, 4) == "0.05" ? "n005" : "zeri");
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(e.nelRiepilogo("- Verifica carico limite verticale con le combinazioni SLU A2+M2+R2 non eseguita"))
            << e.riepilogo;
        EXPECT_TRUE(e.nelRiepilogo(nonTutteEseguite));
        EXPECT_FALSE(e.nelRiepilogo(tuttePositive));
    }
}

namespace {

std::vector<uint8_t> byteDi(const std::string& percorso)
{
    std::ifstream in(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void scriviByte(const std::string& percorso, const std::vector<uint8_t>& b)
{
    std::ofstream(percorso, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

}  // namespace

// A recorded list that cannot be read is never a pass. An Approach 1 job whose checks all
// pass (its A2+M2+R2 combination typed, 60 t against the 88.5 t that fails), then its lists
// made hostile one at a time and the summary written again from them: GRUPPI_VUOTI missing,
// cut short, of a later version, with a flag of 2 or repeated 400,000 times (past the four
// tables a run asks), and the envelope's equilibrium list holding NaN or infinity. Each says
// its checks not recorded, counts them not made and never closes TUTTE POSITIVE; before, the
// list of empty groups read as "none empty" whenever it could not be read, and a NaN was
// printed beside a verdict. The repeated list took 67 s to print; it is refused unread.
TEST_F(TabelleNonValutate, AListThatCannotBeReadIsNeverAPass)
{
    using Modifica = std::function<void(RisulAggiunti&)>;
    const std::vector<double> gruppoA2 = {0, 2, 1, 1, 1, 1, 0, 1};
    struct Caso {
        const char* nome;
        Modifica modifica;
        const char* riga;
    };
    const char* gruppi = "- Verifiche delle tabelle di combinazioni senza combinazioni valutate non riportate";
    const char* equilibrio = "- Verifiche al ribaltamento, al sollevamento e allo scorrimento non riportate";
    const std::vector<Caso> casi = {
        {"missing", [](RisulAggiunti& l) { l.erase("GRUPPI_VUOTI"); }, gruppi},
        {"cut short", [](RisulAggiunti& l) { l["GRUPPI_VUOTI"].pop_back(); }, gruppi},
        {"later version", [](RisulAggiunti& l) { l["GRUPPI_VUOTI"][0] = 3; }, gruppi},
        {"flag of 2",
         [&](RisulAggiunti& l) {
             l["GRUPPI_VUOTI"] = {2};
             l["GRUPPI_VUOTI"].insert(l["GRUPPI_VUOTI"].end(), gruppoA2.begin(), gruppoA2.end());
             l["GRUPPI_VUOTI"][4] = 2;
         },
         gruppi},
        {"repeated",
         [&](RisulAggiunti& l) {
             std::vector<double>& g = l["GRUPPI_VUOTI"];
             g = {2};
             for (int k = 0; k < 400000; ++k)
                 g.insert(g.end(), gruppoA2.begin(), gruppoA2.end());
         },
         gruppi},
        {"NaN", [](RisulAggiunti& l) { l["EQUILIBRIO"].back() = std::numeric_limits<double>::quiet_NaN(); }, equilibrio},
        {"infinity", [](RisulAggiunti& l) { l["EQUILIBRIO"][3] = std::numeric_limits<double>::infinity(); }, equilibrio},
    };
    std::string intatto;
    OutQuzetRtf::Verdetto verdettoIntatto;
    std::vector<std::pair<std::string, OutQuzetRtf::Verdetto>> ostili;
    const EsitoLavoro e = eseguiLavoro(lavoroDiProva("approccio1", "solo_a1") + "comb 3 60000 0 0 0 0\n", t / "ostili/", {},
                                       [&](FormaProva& f) {
        const std::string ris = f.dirDatiLavoro + "Ris.rtf";
        const std::string aggiunti = risul_aggiunti::nomeFile(f.dirDatiLavoro);
        const std::vector<uint8_t> immagine = byteDi(RisulQuz::nomeFile(f.dirDatiLavoro)), file = byteDi(aggiunti);
        RisulAggiunti liste;
        ASSERT_TRUE(risul_aggiunti::leggi(file, immagine, liste));
        ASSERT_TRUE(liste.count("GRUPPI_VUOTI") && liste.count("EQUILIBRIO"));
        intatto = testoRtf(ris);
        verdettoIntatto = f.relazioneProva->verdetto(1);
        for (const Caso& c : casi) {
            RisulAggiunti l = liste;
            c.modifica(l);
            scriviByte(aggiunti, risul_aggiunti::immagine(l, immagine));
            ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
            ostili.emplace_back(testoRtf(ris), f.relazioneProva->verdetto(1));
        }
        scriviByte(aggiunti, file);
    });
    ASSERT_TRUE(e.risultati);
    EXPECT_NE(intatto.find(tuttePositive), std::string::npos) << intatto;
    EXPECT_EQ(verdettoIntatto.nonEseguite, 0);
    ASSERT_EQ(ostili.size(), casi.size());
    for (size_t i = 0; i < casi.size(); ++i) {
        SCOPED_TRACE(casi[i].nome);
        const auto& [testo, verdetto] = ostili[i];
        EXPECT_NE(testo.find(casi[i].riga), std::string::npos) << testo;
        EXPECT_EQ(testo.find(tuttePositive), std::string::npos);
        EXPECT_FALSE(std::regex_search(testo, std::regex(R"(\bnan\b)"))) << testo;
        EXPECT_FALSE(verdetto.positive);
        EXPECT_GE(verdetto.nonEseguite, 1);
    }
}
