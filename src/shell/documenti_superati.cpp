#include "shell/documenti_superati.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "shell/impronta_risultati.h"

#include <filesystem>
#include <vector>

namespace documenti_superati {

namespace fs = std::filesystem;
using documenti_scritti::Registro;
using documenti_scritti::Voce;

namespace {

// The documents of an earlier program, which kept no record of them, under the names the
// program writes: taken as of the results beside them, and as changed by the engineer.
void aggiungiNonRegistrati(const Proprietario& lavoro, const std::string& risultati, Registro& registro)
{
    for (const std::string& nome : {caricaTesto(10102), caricaTesto(10101), caricaTesto(10103),
                                    lavoro.nomeLavoro + ".dxf", lavoro.nomeLavoro + ".pdf"}) {
        std::error_code ec;
        if (!registro.count(nome) && fs::is_regular_file(lavoro.dirDatiLavoro + nome, ec))
            registro[nome] = {{}, risultati, {}};
    }
}

bool rinomina(const std::string& da, const std::string& a)
{
    std::error_code ec;
    fs::rename(da, a, ec);
    return !ec;
}

// Sets a document of results the data have left aside under the marked name. Notes of the
// engineer, in it or in the one that name holds, go under a dated name of their own.
bool mettiDaParte(const std::string& dir, const std::string& nome, const Voce& v, Registro& registro,
                  std::time_t quando)
{
    const std::string percorso = dir + nome;
    std::string destinazione = nomeSuperato(percorso);
    const std::string occupato = fs::path(destinazione).filename().string();
    std::error_code ec;
    const bool notePrima = fs::is_regular_file(destinazione, ec) &&
                           (!registro.count(occupato) || !documenti_scritti::comeNellaVoce(destinazione, registro[occupato]));
    if (notePrima || !documenti_scritti::comeNellaVoce(percorso, v))
        destinazione = documenti_scritti::nomeDatato(destinazione, quando);
    if (!rinomina(percorso, destinazione))
        return false;
    registro.erase(nome);
    registro[fs::path(destinazione).filename().string()] = {v.impronta, v.risultati, nome};
    return true;
}

// Gives a document of the results of the data now its own name back, when that is free.
bool rimettiAlSuoNome(const std::string& dir, const std::string& nome, const Voce& v, Registro& registro)
{
    std::error_code ec;
    if (fs::exists(dir + v.origine, ec) || !rinomina(dir + nome, dir + v.origine))
        return false;
    registro.erase(nome);
    registro[v.origine] = {v.impronta, v.risultati, {}};
    return true;
}

}  // namespace

std::string nomeSuperato(const std::string& percorso)
{
    const fs::path p(percorso);
    return (p.parent_path() / (p.stem().string() + " - non aggiornato" + p.extension().string())).string();
}

int allinea(Proprietario& lavoro, std::time_t quando)
{
    const std::string& dir = lavoro.dirDatiLavoro;
    const std::string risultati = impronta_risultati::registrata(lavoro);
    if (dir.empty() || risultati.empty())
        return 0;
    const std::string dati = impronta_risultati::calcola(lavoro);
    Registro registro = documenti_scritti::leggiRegistro(dir);
    const Registro prima = registro;
    aggiungiNonRegistrati(lavoro, risultati, registro);
    auto corrente = [&](const Voce& v) {
        // A record of an earlier program names no results: those beside the document.
        return risultati == dati && (v.risultati.empty() ? risultati : v.risultati) == dati;
    };
    int rinominati = 0;
    // First the documents the data have left behind, then those to name back, so that a name
    // freed by the first is there for the second.
    for (const bool superati : {true, false})
        for (const auto& [nome, v] : Registro(registro)) {
            const auto voce = registro.find(nome);
            std::error_code ec;
            if (voce == registro.end() || !(voce->second == v))
                continue;  // moved or replaced in this pass
            if (!fs::is_regular_file(dir + nome, ec))
                registro.erase(nome);
            else if (superati ? v.origine.empty() && !corrente(v) && mettiDaParte(dir, nome, v, registro, quando)
                              : !v.origine.empty() && corrente(v) && rimettiAlSuoNome(dir, nome, v, registro))
                ++rinominati;
        }
    if (rinominati > 0 || registro.size() != prima.size())
        documenti_scritti::scriviRegistro(dir, registro);
    return rinominati;
}

}  // namespace documenti_superati
