// Random footings through the design driver, each run held to the invariants of
// plinti_casuali.h and, on a sample, to those of plinti_casuali_metamorfici.h. A fixed
// seed: the same footings on every run. A longer run with another seed and a larger sample:
// scripts/plinti-casuali (QUZ_PLINTI_SEME, QUZ_PLINTI_NUMERO, QUZ_PLINTI_PASSO), which may
// share the footings among processes (QUZ_PLINTI_PARTI, QUZ_PLINTI_PARTE).
#include "plinti_casuali.h"
#include "plinti_casuali_metamorfici.h"

#include <algorithm>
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

// Each metamorphic invariant runs on one footing in passo.
int passo()
{
    const char* s = std::getenv("QUZ_PLINTI_PASSO");
    return s ? std::max(1, std::atoi(s)) : 10;
}

// The share of the footings this process runs when several share them: footing i goes to
// part i modulo parti. Every part makes the same footings (the generator runs through all
// of them), so footing i is the same footing whatever the number of parts.
int parti()
{
    const char* s = std::getenv("QUZ_PLINTI_PARTI");
    return s ? std::max(1, std::atoi(s)) : 1;
}

int parte()
{
    const char* s = std::getenv("QUZ_PLINTI_PARTE");
    return s ? std::clamp(std::atoi(s), 0, parti() - 1) : 0;
}

// What stopped a run that did not compute: the first box that is not a question (the
// concrete partial factor's question goes before the refusal behind it).
std::string primoRifiuto(const EsitoLavoro& l)
{
    for (const EventoUtente& u : l.eventi)
        if (u.genere == EventoUtente::Box && u.tipoBox != TipoBox::Domanda)
            return u.testo.substr(0, 60);
    for (const EventoUtente& u : l.eventi)
        if (u.genere == EventoUtente::Box)
            return "domanda: " + u.testo.substr(0, 50);
    return "nessun messaggio";
}

// A run refused by a rule that had nothing to apply to is counted as the invariant it
// breaks, not as a calculation that could not be made.
bool rifiutoDaInvariante(const std::vector<std::string>& v)
{
    return std::any_of(v.begin(), v.end(), [](const std::string& x) { return x.rfind("regola senza oggetto", 0) == 0; });
}

TEST(PlintiCasuali, InvariantiDiOgniCalcolo)
{
    std::map<std::string, int> conteggio, noti, perInvariante, falliti, nonRiusciti;
    int positivi = 0, riusciti = 0, calcoli = 0;
    for (const PlintoCasuale& p : plintiCasuali(seme(), numero())) {
        if (p.indice % parti() != parte())
            continue;
        ++calcoli;
        const std::string cartella = "plinti_casuali/" + std::to_string(p.indice) + "/";
        std::filesystem::remove_all(cartella);
        const EsitoCasuale e = eseguiPlinto(p, cartella);
        positivi += e.positivo;
        riusciti += e.lavoro.risultati;
        std::vector<std::string> v = invariantiViolati(p, e);
        if (e.lavoro.risultati)
            for (const std::string& c : controlliFalliti(p, e))
                ++falliti[c.substr(0, c.find_first_of(" (:"))];
        else if (!rifiutoDaInvariante(v))
            ++nonRiusciti[primoRifiuto(e.lavoro)];
        // The same footing in technical units, one in three.
        if (p.indice % 3 == 0 && e.lavoro.risultati)
            unitaTecniche(p, e, cartella + "tecniche/", v);
        for (const std::string& x : invariantiMetamorfici(p, e, cartella, passo()))
            v.push_back(x);
        // The faults known and still open are counted apart and fail nothing.
        std::set<std::string> invarianti, invariantiNoti, nomi;
        std::vector<std::string> nuovi;
        for (const std::string& x : v) {
            nomi.insert(x.substr(0, x.find_first_of(",:")));
            if (guastoNoto(x))
                invariantiNoti.insert(x.substr(0, x.find(':')));
            else {
                invarianti.insert(x.substr(0, x.find(':')));
                nuovi.push_back(x);
            }
        }
        for (const std::string& x : invarianti)
            ++conteggio[x];
        for (const std::string& x : invariantiNoti)
            ++noti[x];
        for (const std::string& x : nomi)
            ++perInvariante[x];
        EXPECT_TRUE(nuovi.empty()) << p.descrizione() << [&] {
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
    riepilogo += " guasti noti ancora aperti (plinti, non fanno fallire):\n";
    for (const auto& [k, n] : noti)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    riepilogo += " per invariante, guasti noti compresi (plinti):\n";
    for (const auto& [k, n] : perInvariante)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    riepilogo += " calcoli non riusciti, dal messaggio che li ferma:\n";
    for (const auto& [k, n] : nonRiusciti)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    riepilogo += " verifiche non superate nei record (volte):\n";
    for (const auto& [k, n] : falliti)
        riepilogo += "  " + k + ": " + std::to_string(n) + "\n";
    std::printf("plinti casuali (seme %u, invarianti metamorfici su un plinto ogni %d): %d calcoli, %d riusciti, "
                "%d positivi\n%s",
                seme(), passo(), calcoli, riusciti, positivi, riepilogo.c_str());
}

}  // namespace
