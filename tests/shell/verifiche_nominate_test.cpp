// Each check a report writes is recorded once under its own name, the face section it is of
// and the combinations it stands for: a job for each code and kind of footing, run through the
// driver, and the checks its summary records for the governing combinations.
//
// Units of the descriptions: kg, cm, kg·m.
#include "output/out_quzet_rtf.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The summary's checks of the governing combinations, and of each combination's own model (a
// tall footing's struts), not its load tables'.
bool governante(const VerdettoVerifica& x)
{
    return !x.dettaglio && x.combinazione.ambito != CombinazioneVerdetto::tabella;
}

// A check's name with its section, "flessione x", as the summary records it.
std::set<std::string> nomiRegistrati(const OutQuzetRtf::Verdetto& v)
{
    std::set<std::string> nomi;
    for (const VerdettoVerifica& x : v.verifiche)
        if (governante(x))
            nomi.insert(std::string(nomeVerifica(x.verifica)) + (x.sezione == 0 ? " x" : x.sezione == 1 ? " y" : ""));
    return nomi;
}

// The outcomes the summary records for a check of a section, in order.
std::vector<EsitoVerifica> esiti(const OutQuzetRtf::Verdetto& v, NomeVerifica nome, int sezione)
{
    std::vector<EsitoVerifica> e;
    for (const VerdettoVerifica& x : v.verifiche)
        if (x.verifica == nome && x.sezione == sezione && governante(x))
            e.push_back(x.esito);
    return e;
}

struct Caso {
    const char* nome;
    const char* lavoro;
    std::set<std::string> verifiche;
};

// A job run through the driver, and the verdict of the report it writes.
struct ConRelazione {
    EsitoLavoro e;
    OutQuzetRtf::Verdetto v;
};

ConRelazione eseguiConRelazione(const std::string& lavoro, const std::string& cartella)
{
    ConRelazione r;
    r.e = eseguiLavoro(lavoro, cartella, {}, [&](FormaProva& f) {
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        r.v = f.relazioneProva->verdetto(1);
    });
    return r;
}

}  // namespace

// The geotechnical checks every code makes: bearing capacity, overturning where the code asks
// a factor for it, sliding; the uplift where a combination pulls the column up; the soil
// pressure where the method or the job asks for it. The structural ones by method, code and kind: a low footing's sections bend and
// shear, a tall one's carry a tie on its model; punching everywhere, a foreign code's two-way
// shear beside it; the socket's checks as one.
TEST(VerificheNominate, OgniVerificaRichiestaUnaVoltaColSuoNome)
{
    const std::set<std::string> geotecniche = {"caricoLimite", "ribaltamento", "scorrimento"};
    auto con = [&](std::set<std::string> altre) {
        altre.insert(geotecniche.begin(), geotecniche.end());
        return altre;
    };
    const Caso casi[] = {
        // D.M. 1996 by allowable stresses: the soil pressure, the stresses and shear of each
        // section, the simplified punching cone.
        {"tensioni ammissibili, basso",
         "metodo 0\nnormativa 0\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\ncomb 2 45000 1500 800 0 0\n",
         con({"pressioni", "flessione x", "flessione y", "taglio x", "taglio y", "punzonamento"})},
        // D.M. 1996 by limit states: bending and shear of each section and the punching cone.
        {"D.M. 1996 stati limite, basso",
         "metodo 1\nnormativa 0\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\ncomb 2 60000 1500 800 0 0\n",
         con({"flessione x", "flessione y", "taglio x", "taglio y", "punzonamento"})},
        // NTC 2018 with the service checks: each section's service stresses and cracks.
        {"NTC 2018, basso, S.L.E.",
         "metodo 1\nnormativa 3\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\ncomb 2 60000 1500 800 0 0\n"
         "comb 5 45000 1000 600 0 0\ncomb 6 42000 900 500 0 0\ncomb 7 40000 800 400 0 0\nsle 1\n",
         con({"flessione x", "flessione y", "taglio x", "taglio y", "tensioniSle x", "tensioniSle y", "fessure x",
              "fessure y", "punzonamento"})},
        // NTC 2018, 200 x 200 x 90 on a 30 x 30 column: tall (90/85 >= 1), a tie each way.
        {"NTC 2018, alto",
         "metodo 1\nnormativa 3\ndimensioni 100 100 100 100 90\nterreno 30 20 1800 2.5\nchiusi 0\n"
         "comb 2 60000 2000 1000 0 0\n",
         con({"tirante x", "tirante y", "puntoni x", "puntoni y", "tensioneTirante x", "tensioneTirante y",
              "punzonamento"})},
        // ACI 318-08, low: the net strain, the central band and least bars, the development
        // past the column face, and the two-way shear.
        {"ACI 318-08, basso",
         "metodo 1\nnormativa 108\napproccio 1\npilastro 40 40\nestero 28 21\ndimensioni 100 100 100 100 50\n"
         "terreno 30 20 1800 3\ntensamm 1 0\nsigtsl 1\nridecc 0\nsismico 0\ncomb 2 80000 0 0 0 0\nprogetto 0\n"
         "barre x 10 16\nbarre y 10 16\n",
         con({"pressioni", "flessione x", "flessione y", "taglio x", "taglio y", "deformazioneNetta x",
              "deformazioneNetta y", "regoleEstere x", "regoleEstere y", "sviluppo x", "sviluppo y", "punzonamento",
              "taglioBidirezionale"})},
        // ACI 318-08, tall: the tie's stress at phi fy and its anchorage past the node.
        {"ACI 318-08, alto",
         "metodo 1\nnormativa 108\npilastro 40 40\nestero 28 21\ndimensioni 65 65 65 65 60\nterreno 30 20 1800 30\n"
         "coesione 3 0 0\ntensamm 1 0\nancoraggio 12\ncomb 2 400000 0 0 0 0\n",
         con({"tirante x", "tirante y", "puntoni x", "puntoni y", "tensioneTirante x", "tensioneTirante y",
              "ancoraggio x", "ancoraggio y", "regoleEstere x", "regoleEstere y", "punzonamento", "taglioBidirezionale"})},
        // NTC 2018 with a socket, and a second combination that pulls the column up: its
        // uplift, and the overhangs it bends upwards.
        {"NTC 2018, bicchiere",
         "metodo 1\nnormativa 3\npilastro 30 30\ndimensioni 100 100 100 100 60\nterreno 30 20 1800 2.5\n"
         "bicchiere 1\npareti 3 5 10 10\naltezze 50 50\ncomb 2 60000 1500 800 0 0\ncomb 2 -3000 0 0 0 0\n",
         con({"flessione x", "flessione y", "taglio x", "taglio y", "punzonamento", "bicchiere", "sollevamento",
              "sbalzo x", "sbalzo y"})},
    };
    CartellaTemporanea t;
    int k = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto [e, v] = eseguiConRelazione(std::string("unita 1\n") + c.lavoro, t / ("lavoro" + std::to_string(++k) + "/"));
        ASSERT_TRUE(e.risultati);
        const std::set<std::string> nomi = nomiRegistrati(v);
        EXPECT_EQ(nomi, c.verifiche) << e.riepilogo;
        // Once each (the struts on the one combination's model): as many records as names.
        size_t governanti = 0;
        for (const VerdettoVerifica& x : v.verifiche)
            governanti += governante(x) ? 1 : 0;
        EXPECT_EQ(governanti, nomi.size()) << e.riepilogo;
    }
}

// A foreign low footing whose only combination pulls the column up and lifts it: no
// combination loads the sections in shear, whose check is said not made with no figure (it
// printed a Vu against a phi Vc of 0 and asked for shear bars, with no verdict at all); the
// two-way shear of a column that presses nothing holds, as its punching does.
TEST(VerificheNominate, UnTaglioCheNessunaCombinazioneSollecitaNonEEseguito)
{
    const char* const lavoro = "unita 1\nmetodo 1\nprogetto 0\nnormativa 200\napproccio 1\npilastro 30 60\n"
                               "dimensioni 190 190 45 405 120\nestero 25 42\nterreno 36 31 1950 3\ntensamm 1 1\nridecc 0\n"
                               "quota 30\nfalda -60 2250\ncomb 2 -51361 402 49 3794 -3695\nsismico 0\nbicchiere 0\n"
                               "copriferro 6\nbarre x 19 12\nbarre y 20 12\nchiusi 0\n";
    CartellaTemporanea t;
    const auto [e, v] = eseguiConRelazione(lavoro, t / "lavoro/");
    ASSERT_TRUE(e.risultati);
    const std::string detto = "Verifiche taglio S.L.U. non eseguite: nessuna combinazione ha sollecitato la sezione a taglio";
    size_t volte = 0;
    for (size_t p = e.riepilogo.find(detto); p != std::string::npos; p = e.riepilogo.find(detto, p + 1))
        ++volte;
    EXPECT_EQ(volte, 2u) << e.riepilogo;
    EXPECT_EQ(e.riepilogo.find("e' necessaria armatura al taglio"), std::string::npos) << e.riepilogo;
    int taglio = 0, bidirezionale = 0;
    for (const VerdettoVerifica& x : v.verifiche) {
        if (x.verifica == NomeVerifica::taglio) {
            ++taglio;
            EXPECT_EQ(x.esito, EsitoVerifica::nonEseguita);
            EXPECT_EQ(x.motivo, "  " + detto);
        }
        if (x.verifica == NomeVerifica::taglioBidirezionale) {
            ++bidirezionale;
            EXPECT_EQ(x.esito, EsitoVerifica::positiva);
        }
    }
    EXPECT_EQ(taglio, 2);
    EXPECT_EQ(bidirezionale, 1);
}

// An ACI 318-08 design of a truncated pyramid whose y section's Vu passes phi Vc by a little:
// the steel carries Vs = Vu/phi - Vc = 32,204.40/0.75 - 42,657.46 = 281.75 kg (eq. 11-2), bent
// bars at 45 degrees Av/s = 100 Vs/(fy (sin 45 + cos 45) d) + 0.01 = 100 * 281.75/(4282.8 *
// 1.4142 * 73) + 0.01 = 0.074 cm²/m (eq. 11-16), over the 0.82 m the bars serve 0.06 cm². The
// design lays bent bars for it and the check compares them, however small the area: it laid
// none and recorded no shear check for the section, which had printed "e' necessaria armatura
// al taglio".
TEST(VerificheNominate, UnTaglioCheChiedePocoAcciaioConfrontaIPiegati)
{
    const char* const lavoro = "unita 1\nmetodo 1\nprogetto 1\nnormativa 200\napproccio 1\npilastro 50 35\n"
                               "dimensioni 166 84 100 100 80\ntronco 35 30 37.5 32.5 35\nestero 28 42\nterreno 29 23 1700 2.25\n"
                               "tensamm 1 0\nridecc 0\nquota 30\ncomb 2 -5302 392 396 -409 18\ncomb 2 38146 17031 -20866 0 0\n"
                               "comb 2 59141 9567 -32963 0 0\nsismico 0\nbicchiere 0\ncopriferro 5.5\nchiusi 0\nsle 0\n";
    CartellaTemporanea t;
    const auto [e, v] = eseguiConRelazione(lavoro, t / "lavoro/");
    ASSERT_TRUE(e.risultati);
    for (const char* riga : {"Vu > φ•Vc=31993.09 Kg: e' necessaria armatura al taglio, Vs=Vu/φ-Vc=281.75 Kg.",
                             "Armatura a taglio necessaria : AfpNec = Asw/s•L = 0.07 cm²/m • 0.82 m = 0.06 cm²",
                             "AfpIns (2Ø10) = 1.57 cm² >  AfpNec   => VERIFICA POSITIVA",
                             "Ferri piegati a taglio direzione Y : 2Ø10"})
        EXPECT_NE(e.riepilogo.find(riga), std::string::npos) << riga << "\n" << e.riepilogo;
    EXPECT_EQ(esiti(v, NomeVerifica::taglio, 1), std::vector{EsitoVerifica::positiva});
}

// A check with nothing to check still records its one verdict. A tall footing whose only
// combination pulls the column up: the tie carries no force (T = 0) and no combination presses a
// strut, so both hold (they left no record at all). A foreign low footing no combination sags:
// its bars have nothing to develop beyond the column face, which holds (no record either).
TEST(VerificheNominate, UnaVerificaSenzaNullaDaVerificareHaIlSuoVerdetto)
{
    struct Atteso {
        const char* nome;
        std::string lavoro;
        std::vector<std::pair<NomeVerifica, int>> verifiche;
    };
    const Atteso attesi[] = {
        {"tirante senza forza",
         "metodo 1\nprogetto 0\nnormativa 0\npilastro 60 60\ndimensioni 75 75 85 85 65\nterreno 34 23 1700 2\ntensamm 1 0\n"
         "quota 30\ncomb 2 -4045 -461 -380 436 174\ncopriferro 4.5\nbarre x 19 16\nbarre y 9 14\nchiusi 0\n",
         {{NomeVerifica::tirante, 0}, {NomeVerifica::tirante, 1}, {NomeVerifica::puntoni, 0}, {NomeVerifica::puntoni, 1}}},
        {"nessuno sviluppo", lavoroDiProva("sviluppo_oltre_filo", "filo_sollevato"), {{NomeVerifica::sviluppo, 0}}},
    };
    CartellaTemporanea t;
    int k = 0;
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.nome);
        const auto [e, v] = eseguiConRelazione("unita 1\n" + a.lavoro, t / ("lavoro" + std::to_string(++k) + "/"));
        ASSERT_TRUE(e.risultati);
        for (const auto& [verifica, sezione] : a.verifiche) {
            SCOPED_TRACE(std::string(nomeVerifica(verifica)) + (sezione == 0 ? " x" : " y"));
            EXPECT_EQ(esiti(v, verifica, sezione), std::vector{EsitoVerifica::positiva}) << e.riepilogo;
        }
    }
}
