// The results of every combination read back from their files after the run: a file
// deleted since (or never written, on a full disk) or cut short leaves the report, the
// results summary and the soil-stress list short by what it held, and each says so: the
// document where those combinations go, a box naming the file.
//
// Units of the descriptions: kg, cm, kg·m.
#include "data/dati_vari.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// NTC 2018, Approach 1: three combinations in each group, SLU1 and SLU2, each on file.
const char* const lavoro = "metodo 1\nnormativa 3\napproccio 0\ndimensioni 100 100 100 100 60\n"
                           "terreno 30 20 1800 4\n"
                           "comb 2 40000 0 0 0 0\ncomb 2 45000 1000 0 0 0\ncomb 2 50000 0 1000 0 0\n"
                           "comb 3 30000 0 0 0 0\ncomb 3 35000 800 0 0 0\ncomb 3 38000 0 800 0 0\n";

size_t conta(const std::string& testo, const std::string& cosa)
{
    size_t n = 0;
    for (size_t p = testo.find(cosa); p != std::string::npos; p = testo.find(cosa, p + 1))
        ++n;
    return n;
}

std::string file(const std::string& cartella, const char* base, int gruppo)
{
    return nomeFileRisulComb(cartella, base, FamigliaCarichi::slu, gruppo);
}

// What the report and the box say after the files were changed as given.
struct Dopo {
    std::string relazione;                       // the text of the report written again
    std::vector<FileCombinazioniMancante> mancanti;
    std::string avviso;                          // the box of the Results command
    std::string cartella;
};

Dopo relazioneDopo(const fs::path& cartella, const std::function<void(const std::string&)>& cambia)
{
    Dopo d;
    const EsitoLavoro e = eseguiLavoro(lavoro, cartella.string(), [](FormaProva& f) {
        f.datiVari->visualizzaRisTutteComb = true;
    }, [&](FormaProva& f) {
        d.cartella = f.dirDatiLavoro;
        cambia(f.dirDatiLavoro);
        // The Results command, as the results sequence runs it: the report written and opened.
        f.calcoli.apriRelazione();
        d.mancanti = f.relazione()->fileMancanti;
        d.relazione = testoRtf(f.dirDatiLavoro + caricaTesto(10102));
    });
    EXPECT_TRUE(e.risultati);
    for (const EventoUtente& u : e.eventi)
        if (u.genere == EventoUtente::Box && u.testo.find("Eseguire di nuovo i calcoli") != std::string::npos)
            d.avviso = u.testo;
    return d;
}

// The run writes all six sections; removed or cut, the files' combinations are said missing
// under their family's heading.
TEST(CombinazioniMancanti, LaRelazioneDiceQualiCombinazioniMancanoEIlBoxNominaIFile)
{
    CartellaTemporanea t;
    const Dopo intera = relazioneDopo(t / "intera/", [](const std::string&) {});
    EXPECT_EQ(conta(intera.relazione, "----------- Comb. nro"), 6u) << intera.relazione;
    EXPECT_EQ(conta(intera.relazione, "Eseguire di nuovo i calcoli"), 0u);
    EXPECT_TRUE(intera.mancanti.empty());
    EXPECT_EQ(intera.avviso, "");

    // The soil-stress file of the second group deleted after the run.
    const Dopo senza = relazioneDopo(t / "senza/", [](const std::string& dir) {
        ASSERT_TRUE(fs::remove(file(dir, nomeRisultSigPunz, 2)));
    });
    EXPECT_EQ(conta(senza.relazione, "----------- Comb. nro"), 3u) << senza.relazione;
    const std::string detto = "Risultati di queste combinazioni mancanti: il file risultatiSigPunzNCmb_SLU_2.ris "
                              "non c'è. Eseguire di nuovo i calcoli.";
    const size_t titolo = senza.relazione.find("Combinazioni SLU Approccio 1 - Combinazioni 2: A2+M2+R2");
    ASSERT_NE(titolo, std::string::npos) << senza.relazione;
    // Under its heading, before the end of the single combinations.
    const size_t p = senza.relazione.find(detto);
    EXPECT_GT(p, titolo);
    EXPECT_LT(p, senza.relazione.find("----------Fine verifiche geotecniche delle singole combinazioni"));
    ASSERT_EQ(senza.mancanti.size(), 1u);
    EXPECT_EQ(senza.mancanti[0].percorso, file(senza.cartella, nomeRisultSigPunz, 2));
    EXPECT_EQ(senza.avviso, caricaTesto(21480, "Relaz.rtf",
                                        "\n" + file(senza.cartella, nomeRisultSigPunz, 2) + " manca."));

    // The first group's soil-stress file cut inside its second record: the first
    // combination printed, the other two said missing.
    const Dopo tagliata = relazioneDopo(t / "tagliata/", [](const std::string& dir) {
        fs::resize_file(file(dir, nomeRisultSigPunz, 1), RisulQuz::dimensione + 100);
    });
    EXPECT_EQ(conta(tagliata.relazione, "----------- Comb. nro"), 4u) << tagliata.relazione;
    const size_t fine1 = tagliata.relazione.find("-------Fine comb. nro 1\n");
    const size_t detto2 = tagliata.relazione.find("Risultati delle combinazioni da 2 a 3 mancanti: il file "
                                                  "risultatiSigPunzNCmb_SLU_1.ris è incompleto. Eseguire di nuovo i "
                                                  "calcoli.");
    ASSERT_NE(detto2, std::string::npos) << tagliata.relazione;
    EXPECT_GT(detto2, fine1);
    EXPECT_LT(detto2, tagliata.relazione.find("Combinazioni SLU Approccio 1 - Combinazioni 2"));
    EXPECT_NE(tagliata.avviso.find("\n" + file(tagliata.cartella, nomeRisultSigPunz, 1) +
                                   " è incompleto: mancano le combinazioni da 2 a 3."),
              std::string::npos)
        << tagliata.avviso;

    // The bearing-capacity file of the first group gone: its three sections with it.
    const Dopo carLim = relazioneDopo(t / "carlim/", [](const std::string& dir) {
        ASSERT_TRUE(fs::remove(file(dir, nomeRisultCarLim, 1)));
    });
    EXPECT_EQ(conta(carLim.relazione, "----------- Comb. nro"), 3u);
    EXPECT_NE(carLim.relazione.find("il file risultCarLimNCmb_SLU_1.ris non c'è"), std::string::npos)
        << carLim.relazione;
    ASSERT_EQ(carLim.mancanti.size(), 1u);
    EXPECT_FALSE(carLim.mancanti[0].presente);
}

// The bearing-capacity file cut after a whole record: its length alone looks like a file
// that leaves out the last combination because it lifts the footing. The results say how
// many records the run wrote, and the report says the combination missing.
TEST(CombinazioniMancanti, IlFileDelCaricoLimiteTagliatoAllaFineDiUnRecordEIncompleto)
{
    CartellaTemporanea t;
    const Dopo d = relazioneDopo(t / "carlim/", [](const std::string& dir) {
        ASSERT_EQ(fs::file_size(file(dir, nomeRisultCarLim, 1)), 3 * RisulQuz::dimensione);
        fs::resize_file(file(dir, nomeRisultCarLim, 1), 2 * RisulQuz::dimensione);
    });
    EXPECT_EQ(conta(d.relazione, "----------- Comb. nro"), 5u) << d.relazione;
    const size_t detto = d.relazione.find("Risultati delle combinazioni da 3 a 3 mancanti: il file "
                                          "risultCarLimNCmb_SLU_1.ris è incompleto. Eseguire di nuovo i calcoli.");
    ASSERT_NE(detto, std::string::npos) << d.relazione;
    EXPECT_GT(detto, d.relazione.find("-------Fine comb. nro 2\n"));
    EXPECT_LT(detto, d.relazione.find("Combinazioni SLU Approccio 1 - Combinazioni 2"));
    ASSERT_EQ(d.mancanti.size(), 1u);
    EXPECT_EQ(d.avviso, caricaTesto(21480, "Relaz.rtf", caricaTesto(21483, file(d.cartella, nomeRisultCarLim, 1), 3, 3)));
}

// A job whose last combination lifts the footing: its bearing-capacity file legitimately
// holds one record fewer than the table, and nothing is said missing; the same file cut by
// one more record is.
TEST(CombinazioniMancanti, UnaCombinazioneCheSollevaInFondoNonManca)
{
    // 2 m x 2 m x 0.6 m of concrete, 6,000 kg: a pull of 40,000 kg lifts it.
    const char* const sollevato = "metodo 1\nnormativa 3\napproccio 1\ndimensioni 100 100 100 100 60\n"
                                  "terreno 30 20 1800 4\ncomb 2 40000 0 0 0 0\ncomb 2 45000 1000 0 0 0\n"
                                  "comb 2 -40000 0 0 0 0\n";
    CartellaTemporanea t;
    for (const bool taglia : {false, true}) {
        std::vector<FileCombinazioniMancante> mancanti;
        const EsitoLavoro e = eseguiLavoro(
            sollevato, t / (taglia ? "tagliato/" : "intero/"),
            [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; },
            [&](FormaProva& f) {
                const std::string carLim = file(f.dirDatiLavoro, nomeRisultCarLim, 1);
                ASSERT_EQ(fs::file_size(carLim), 2 * RisulQuz::dimensione);
                if (taglia)
                    fs::resize_file(carLim, RisulQuz::dimensione);
                f.calcoli.apriRelazione();
                mancanti = f.relazione()->fileMancanti;
            });
        ASSERT_TRUE(e.risultati);
        if (!taglia) {
            EXPECT_TRUE(mancanti.empty()) << mancanti.front().percorso;
            continue;
        }
        ASSERT_EQ(mancanti.size(), 1u);
        EXPECT_TRUE(mancanti[0].presente);
        EXPECT_EQ(mancanti[0].primaMancante, 2);
        EXPECT_EQ(mancanti[0].ultima, 3);
    }
}

// A trailing combination left empty is neither evaluated nor written: its file is shorter
// and whole, and nothing is said.
TEST(CombinazioniMancanti, UnaCombinazioneVuotaInFondoNonManca)
{
    CartellaTemporanea t;
    Dopo d;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 3\napproccio 1\ndimensioni 100 100 100 100 60\n"
                                       "terreno 30 20 1800 4\ncomb 2 40000 0 0 0 0\ncomb 2 45000 1000 0 0 0\n"
                                       "comb 2 0 0 0 0 0\n",
                                       t / "vuota/", [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; },
                                       [&](FormaProva& f) {
                                           EXPECT_EQ(fs::file_size(file(f.dirDatiLavoro, nomeRisultSigPunz, 1)),
                                                     2 * RisulQuz::dimensione);
                                           f.calcoli.apriRelazione();
                                           d.mancanti = f.relazione()->fileMancanti;
                                       });
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(d.mancanti.empty());
}

// Approach 1 with no combination in the second group's table: that family has nothing to
// read, and nothing is missing, in the report as in the soil-stress list.
TEST(CombinazioniMancanti, UnGruppoSenzaCombinazioniNonManca)
{
    CartellaTemporanea t;
    std::vector<FileCombinazioniMancante> relazione, lista;
    const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 3\napproccio 0\ndimensioni 100 100 100 100 60\n"
                                       "terreno 30 20 1800 4\ncomb 2 40000 0 0 0 0\ncomb 2 45000 1000 0 0 0\n",
                                       t / "gruppo/", [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; },
                                       [&](FormaProva& f) {
                                           f.calcoli.apriRelazione();
                                           relazione = f.relazione()->fileMancanti;
                                           f.relazione()->mostraTensioniTerreno();
                                           lista = f.relazione()->fileMancanti;
                                       });
    ASSERT_TRUE(e.risultati);
    EXPECT_TRUE(relazione.empty()) << relazione.front().percorso;
    EXPECT_TRUE(lista.empty()) << lista.front().percorso;
}

// The soil-stress list of the same job: the group whose file is gone is not listed, and the
// box before the dialog names its file.
class ListaDelComando : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    std::vector<CombinazioneTensioni> lista;
    std::string avviso;

protected:
    void dialogoTensioni(std::vector<CombinazioneTensioni>& l) override
    {
        lista = l;
        avviso = avvisoFileMancanti();
    }
};

TEST(CombinazioniMancanti, LaListaDelleTensioniDiceIlFileCheManca)
{
    CartellaTemporanea t;
    std::vector<std::string> etichette;
    std::string avviso, mancante;
    const EsitoLavoro e = eseguiLavoro(lavoro, t / "lista/", {}, [&](FormaProva& f) {
        mancante = file(f.dirDatiLavoro, nomeRisultSigPunz, 2);
        fs::resize_file(mancante, 2 * RisulQuz::dimensione);
        ListaDelComando w(&f);
        w.mostraTensioniTerreno();
        for (const CombinazioneTensioni& c : w.lista)
            etichette.push_back(c.etichetta);
        avviso = w.avviso;
    });
    ASSERT_TRUE(e.risultati);
    EXPECT_EQ(etichette, (std::vector<std::string>{"Più gravosa", "SLU1 1", "SLU1 2", "SLU1 3", "SLU2 1", "SLU2 2"}));
    EXPECT_EQ(avviso, caricaTesto(21481, caricaTesto(21483, mancante, 3, 3)));
}

}  // namespace

namespace {

// The files a full disk left out in the field (the run then wrote the rest): a seismic
// Approach 1 job with a rare service table, its second group's, both seismic groups' and the
// rare table's soil-stress files gone.
struct CombinazioniDiscoPieno : ::testing::Test {
    CartellaTemporanea t;
    std::string cartella;
    std::vector<std::string> tolti;
    std::string relazione, avvisoRelazione, avvisoLista;
    std::vector<std::string> etichette;

    void SetUp() override
    {
        const EsitoLavoro e = eseguiLavoro("metodo 1\nnormativa 3\napproccio 0\nsismico 1\nkh 0.1 1\n"
                                           "dimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\n"
                                           "comb 2 60000 0 0 0 0\ncomb 2 55000 800 0 0 0\n"
                                           "comb 3 50000 500 0 0 0\ncomb 4 40000 0 300 0 0\n"
                                           "comb 5 40000 0 0 0 0\ncomb 5 42000 300 0 0 0\n",
                                           t / "lavoro/",
                                           [](FormaProva& f) { f.datiVari->visualizzaRisTutteComb = true; },
                                           [&](FormaProva& f) {
                                               cartella = f.dirDatiLavoro;
                                               tolti = {file(cartella, nomeRisultSigPunz, 2),
                                                        nomeFileRisulComb(cartella, nomeRisultSigPunz,
                                                                          FamigliaCarichi::slv, 1),
                                                        nomeFileRisulComb(cartella, nomeRisultSigPunz,
                                                                          FamigliaCarichi::slv, 2),
                                                        nomeFileTensioniServizio(cartella, 1)};
                                               for (const std::string& p : tolti)
                                                   ASSERT_TRUE(fs::remove(p)) << p;
                                               f.calcoli.apriRelazione();
                                               relazione = testoRtf(cartella + "Relaz.rtf");
                                               ListaDelComando w(&f);
                                               w.mostraTensioniTerreno();
                                               for (const CombinazioneTensioni& c : w.lista)
                                                   etichette.push_back(c.etichetta);
                                               avvisoLista = w.avviso;
                                           });
        ASSERT_TRUE(e.risultati);
        for (const EventoUtente& u : e.eventi)
            if (u.genere == EventoUtente::Box && u.testo.rfind("In Relaz.rtf mancano", 0) == 0)
                avvisoRelazione = u.testo;
    }
};

}  // namespace

// Before, the report printed the first group's two sections and three headings with nothing
// under them, and the list left those families out, without a word.
TEST_F(CombinazioniDiscoPieno, OgniFamigliaSenzaFileLoDiceELeAltreCiSono)
{
    EXPECT_EQ(conta(relazione, "----------- Comb. nro"), 2u) << relazione;
    EXPECT_EQ(conta(relazione, "non c'è. Eseguire di nuovo i calcoli."), 3u) << relazione;
    for (const char* nome : {"risultatiSigPunzNCmb_SLU_2.ris", "risultatiSigPunzNCmb_SLV_1.ris",
                             "risultatiSigPunzNCmb_SLV_2.ris"})
        EXPECT_NE(relazione.find(std::string("il file ") + nome + " non c'è"), std::string::npos) << nome;
    EXPECT_EQ(avvisoRelazione,
              caricaTesto(21480, "Relaz.rtf",
                          caricaTesto(21482, tolti[0]) + caricaTesto(21482, tolti[1]) + caricaTesto(21482, tolti[2])));
    // The list: the governing one and the first group; the service file is missing too.
    EXPECT_EQ(etichette, (std::vector<std::string>{"Più gravosa", "SLU1 1", "SLU1 2"}));
    EXPECT_EQ(avvisoLista, caricaTesto(21481, caricaTesto(21482, tolti[0]) + caricaTesto(21482, tolti[1]) +
                                                  caricaTesto(21482, tolti[2]) + caricaTesto(21482, tolti[3])));
}
