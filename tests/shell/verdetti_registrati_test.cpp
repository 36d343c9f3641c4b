// Four verdicts the report once chose from the job as it stands, now printed as the run
// recorded them: a foreign code's one-way shear against phi Vc, a tall footing's tie stress
// against fyd or phi fy, the bearing capacity's safety factor of allowable stresses, and the
// typed allowable soil pressure. Changing the material or the data after the run leaves each
// line and its verdict as the run made it; results of an earlier version, without the
// record, say the check is not recorded and count it not made.
//
// Units of the descriptions: kg, cm, kg·m; the documents in technical units (kg).
#include "data/dati_vari.h"
#include "footing/confronti_sl.h"
#include "footing/pressione_adottata.h"
#include "footing/risul_quz.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "output/out_quzet_rtf.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

Materiale& materialeFondazione(FormaProva& f)
{
    auto* m = dynamic_cast<Materiale*>(f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeFondazione));
    EXPECT_NE(m, nullptr);
    return *m;
}

// ACI 318-08, 200 x 200 x 50 base on a 40 x 40 column, Pu = 80 t, f'c = 28 MPa, Grade 60.
const char* const aci = "unita 1\nmetodo 1\nnormativa 108\napproccio 1\npilastro 40 40\nestero 28 21\n"
                        "dimensioni 100 100 100 100 50\nterreno 30 20 1800 3\ntensamm 1 0\nsigtsl 1\nridecc 0\n"
                        "sismico 0\ncomb 2 80000 0 0 0 0\nprogetto 0\nbarre x 10 16\nbarre y 10 16\n";
// NTC 2018, 200 x 200 x 90 on a 30 x 30 column: tall (90/85 >= 1), a tie each way.
const char* const alto = "unita 1\nmetodo 1\nnormativa 3\ndimensioni 100 100 100 100 90\nterreno 30 20 1800 2.5\n"
                         "chiusi 0\ncomb 2 60000 2000 1000 0 0\n";
// ACI 318-08, 130 x 130 x 60 on a 40 x 40 column under 400 t: tall, ties at phi fy.
const char* const altoAci = "unita 1\nmetodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\n"
                            "dimensioni 65 65 65 65 60\nterreno 30 20 1800 30\ncoesione 3 0 0\ntensamm 1 0\n"
                            "ancoraggio 12\ncomb 2 400000 0 0 0 0\n";
// D.M. 1996 by allowable stresses, 200 x 200 x 60, the allowable soil stress 2.5 kg/cm² typed
// and taken as the smaller of it and the bearing capacity's (the job's defaults), FS = 3.
const char* const ta = "unita 1\nmetodo 0\nnormativa 0\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\n"
                       "comb 2 45000 1500 800 0 0\n";

struct Caso {
    const char* nome;
    const char* lavoro;
    std::function<void(FormaProva&)> cambia;  // the material or the data after the run
    std::vector<std::string> righe;           // lines of the summary the run printed
    std::vector<std::string> assenti;         // what a report comparing anew would print
};

std::vector<Caso> casi()
{
    return {
        // Vc = 0.17 λ (f'c)^0.5 bw d, 0.5 φ Vc = 0.375 Vc with φ 0.75 of the material the
        // run read (ACI 318M-08 9.3.2.3, 11.4.6.1): Vu below it, no shear bars. φ 0.1 after
        // the run: 0.05 Vc, below Vu, a report comparing anew would ask for bars.
        {"taglio estero",
         aci,
         [](FormaProva& f) { materialeFondazione(f).phiTaglio = 0.1; },
         {"φ=0.75;", "    Vu <= 0.5•φ•Vc=31085.56 Kg   => VERIFICA POSITIVA",
          "    Vu <= 0.5•φ•Vc=29985.18 Kg   => VERIFICA POSITIVA"},
         {"φ=0.10", "Vu > φ•Vc"}},
        // fyd = 450 MPa / 1.15 = 391.30 MPa = 3988.83 kg/cm² (NTC 2018 4.1.2.1.2); fyd
        // 1000 kg/cm² after the run would fail both ties.
        {"tirante, fyd",
         alto,
         [](FormaProva& f) { materialeFondazione(f).fyd = 1000; },
         {"σf = |-3251.82| Kg/cm² < fyd = 3988.83 Kg/cm²", "σf = |-3325.52| Kg/cm² < fyd = 3988.83 Kg/cm²"},
         {"fyd = 1000.00", "> fyd"}},
        // φ fy = 0.75 x 420 MPa = 0.75 x 4281.35 = 3211.01 kg/cm² (ACI 318M-08 9.3.2.6); fy
        // 2000 kg/cm² after the run would fail both ties.
        {"tirante, φ fy",
         altoAci,
         [](FormaProva& f) { materialeFondazione(f).fyk = 2000; },
         {"σf = |-3146.20| Kg/cm² < φ•fy = 0.75•4281.35 = 3211.01 Kg/cm² (9.3.2.6)",
          "σf = |-3191.30| Kg/cm² < φ•fy = 0.75•4281.35 = 3211.01 Kg/cm² (9.3.2.6)"},
         {"0.75•2000.00", "> φ•fy"}},
        // Qlim/FS = 330139.17/3 = 110046.39 > N = 51000 kg; σt max 1.4475 < min(qamm 2.9697,
        // 2.5) = 2.5 kg/cm². After the run FS 10 (33013.92 < N) and a typed 1.0 kg/cm², no
        // longer typed: a report choosing anew would fail both, or print qamm as the limit.
        {"carico limite e pressione ammissibile",
         ta,
         [](FormaProva& f) {
             DatiVari& v = *f.datiVari;
             v.coeffSicSigT = 10;
             v.tensAmmTerr = 1;
             v.sigTLimMin = false;
         },
         {"Tensione ammissibile del terreno adottata: σt amm=min(qamm., σt amm. man.)=  2.5000  Kg/cm²",
          "Verifica del carico limite: Qlim/FS=330139.17/3.0000=110046.39  > N=51000.00 Kg   => VERIFICA POSITIVA",
          "- Verifica pressioni sul terreno (comb. 1): σt max= 1.4475 < σt amm=2.5000 Kg/cm²  => VERIFICA POSITIVA"},
         {"/10.0000", "σt amm=1.0000", "σt amm=2.9697"}},
    };
}

void tutteLeCombinazioni(FormaProva& f)
{
    f.datiVari->visualizzaRisTutteComb = true;
}

size_t quante(const std::string& testo, const std::string& x)
{
    size_t n = 0;
    for (size_t p = testo.find(x); p != std::string::npos; p = testo.find(x, p + 1))
        ++n;
    return n;
}

}  // namespace

TEST(VerdettiRegistrati, MaterialeODatiCambiatiDopoIlCalcoloLascianoIVerdettiDelCalcolo)
{
    CartellaTemporanea t;
    int k = 0;
    for (const Caso& c : casi()) {
        SCOPED_TRACE(c.nome);
        OutQuzetRtf::Verdetto primo, secondo;
        const EsitoLavoro e = eseguiLavoro(c.lavoro, t / ("lavoro" + std::to_string(++k) + "/"), tutteLeCombinazioni,
                                           [&](FormaProva& f) {
                                               ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
                                               primo = f.relazioneProva->verdetto(1);
                                               c.cambia(f);
                                               ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
                                               secondo = f.relazioneProva->verdetto(1);
                                           });
        ASSERT_TRUE(e.risultati);
        for (const std::string& r : c.righe)
            EXPECT_NE(e.riepilogo.find(r), std::string::npos) << r << "\n" << e.riepilogo;
        for (const std::string& r : c.assenti)
            EXPECT_EQ(e.riepilogo.find(r), std::string::npos) << r << "\n" << e.riepilogo;
        EXPECT_EQ(secondo.positive, primo.positive) << e.riepilogo;
        EXPECT_EQ(secondo.negative, primo.negative) << e.riepilogo;
        EXPECT_EQ(secondo.nonEseguite, primo.nonEseguite) << e.riepilogo;
    }
}

// The single combinations of the allowable-stress job, a second one of 30 t beside the first,
// print their own bearing capacity and soil pressure with the factor and the allowable
// pressure the run took, the data changed after it: the first combination's Qlim/FS as above,
// both with FS 3 and σt amm 2.5.
TEST(VerdettiRegistrati, LeSingoleCombinazioniStampanoFSEPressioneDelCalcolo)
{
    CartellaTemporanea t;
    const std::string due = std::string(ta) + "comb 2 30000 0 0 0 0\n";
    const EsitoLavoro e = eseguiLavoro(due, t / "lavoro/", tutteLeCombinazioni, [](FormaProva& f) {
        f.datiVari->coeffSicSigT = 10;
        f.datiVari->tensAmmTerr = 1;
        f.datiVari->sigTLimMin = false;
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
    });
    ASSERT_TRUE(e.risultati);
    const size_t singole = e.riepilogo.find("Verifiche geotecniche delle singole combinazioni");
    ASSERT_NE(singole, std::string::npos) << e.riepilogo;
    const std::string s = e.riepilogo.substr(singole);
    EXPECT_NE(s.find("Qlim/FS=330139.17/3.0000=110046.39  > N=51000.00 Kg   => VERIFICA POSITIVA"), std::string::npos) << s;
    EXPECT_EQ(quante(s, "/3.0000="), 2u) << s;
    EXPECT_EQ(quante(s, "σt amm=2.5000 Kg/cm²  => VERIFICA POSITIVA"), 2u) << s;
    EXPECT_EQ(s.find("/10.0000"), std::string::npos) << s;
}

// Results written by an earlier version, without the records: each of the checks says it
// is not recorded, prints no verdict of its own, and counts as not made, once a direction.
TEST(VerdettiRegistrati, RisultatiDiUnaVersionePrecedenteDiconoIConfrontiNonRiportati)
{
    struct Vecchio {
        const char* lavoro;
        const char* lista;
        const char* detto;   // the line's head as the document prints it
        size_t volte;
    };
    CartellaTemporanea t;
    int k = 0;
    for (const Vecchio& v : {Vecchio{aci, ListaTaglioEstero::nome, "Confronto di Vu con φ•Vc non riportato", 2},
                             Vecchio{alto, ListaTensioneTirante::nome,
                                     "Confronto della tensione del tirante con quella di progetto non riportato", 2},
                             Vecchio{ta, ListaPressioneAdottata::nome, "- Verifica pressioni sul terreno non riportata", 1}}) {
        SCOPED_TRACE(v.lista);
        OutQuzetRtf::Verdetto primo, secondo;
        const EsitoLavoro e = eseguiLavoro(v.lavoro, t / ("lavoro" + std::to_string(++k) + "/"), {}, [&](FormaProva& f) {
            ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
            primo = f.relazioneProva->verdetto(1);
            RisulQuz r;
            ASSERT_TRUE(r.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
            ASSERT_EQ(r.aggiunti.erase(v.lista), 1u);
            ASSERT_TRUE(r.scriviFile(RisulQuz::nomeFile(f.dirDatiLavoro)));
            ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
            secondo = f.relazioneProva->verdetto(1);
        });
        ASSERT_TRUE(e.risultati);
        const std::string detto = std::string(v.detto) + ": i risultati sono di una versione precedente";
        EXPECT_EQ(quante(e.riepilogo, detto), v.volte) << e.riepilogo;
        EXPECT_EQ(secondo.nonEseguite, primo.nonEseguite + static_cast<int>(v.volte)) << e.riepilogo;
        EXPECT_FALSE(secondo.positive) << e.riepilogo;
        EXPECT_EQ(e.riepilogo.find("esegue   =>"), std::string::npos) << e.riepilogo;
    }
}
