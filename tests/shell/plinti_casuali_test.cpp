// Random footings through the design driver, each run held to the invariants of
// plinti_casuali.h. A fixed seed: the same footings on every run. A longer run with
// another seed: scripts/plinti-casuali (QUZ_PLINTI_SEME, QUZ_PLINTI_NUMERO).
#include "plinti_casuali.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

uint32_t seme()
{
    const char* s = std::getenv("QUZ_PLINTI_SEME");
    return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 20260437u;
}

int numero()
{
    const char* s = std::getenv("QUZ_PLINTI_NUMERO");
    return s ? std::atoi(s) : 200;
}

TEST(PlintiCasuali, InvariantiDiOgniCalcolo)
{
    std::map<std::string, int> conteggio, falliti, nonRiusciti;
    int positivi = 0, riusciti = 0;
    for (const PlintoCasuale& p : plintiCasuali(seme(), numero())) {
        const std::string cartella = "plinti_casuali/" + std::to_string(p.indice) + "/";
        std::filesystem::remove_all(cartella);
        const EsitoCasuale e = eseguiPlinto(p, cartella);
        positivi += e.positivo;
        riusciti += e.lavoro.risultati;
        if (e.lavoro.risultati)
            for (const std::string& c : controlliFalliti(p, e))
                ++falliti[c.substr(0, c.find_first_of(" (:"))];
        else
            for (const EventoUtente& u : e.lavoro.eventi)
                if (u.genere == EventoUtente::Box) {
                    ++nonRiusciti[u.testo.substr(0, 40)];
                    break;
                }
        std::vector<std::string> v = invariantiViolati(p, e);
        // The same footing in technical units: the same results record.
        if (p.indice % 3 == 0 && e.lavoro.risultati) {
            const EsitoCasuale t = eseguiPlinto(p, cartella + "tecniche/", true);
            if (!t.lavoro.risultati)
                v.push_back("unità tecniche: calcolo fallito");
            else if (!differenzeRecord(e.lavoro.risul, t.lavoro.risul).empty())
                v.push_back("unità tecniche: record diverso");
        }
        std::set<std::string> invarianti;
        for (const std::string& x : v)
            invarianti.insert(x.substr(0, x.find(':')));
        for (const std::string& x : invarianti)
            ++conteggio[x];
        EXPECT_TRUE(v.empty()) << p.descrizione() << [&] {
            std::string s;
            for (const std::string& x : v)
                s += "  " + x + "\n";
            return s;
        }();
        if (v.empty())
            std::filesystem::remove_all(cartella);
    }
    std::string riepilogo = " invarianti violati (plinti):\n";
    for (const auto& [k, n] : conteggio)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    riepilogo += " calcoli non riusciti, dal primo messaggio:\n";
    for (const auto& [k, n] : nonRiusciti)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    riepilogo += " verifiche non superate nei record (volte):\n";
    for (const auto& [k, n] : falliti)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    std::printf("plinti casuali (seme %u): %d calcoli, %d riusciti, %d positivi\n%s", seme(), numero(), riusciti,
                positivi, riepilogo.c_str());
}

}  // namespace
