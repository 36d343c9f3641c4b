#include "shell/documenti_superati.h"

#include "foundation/errore_scrittura.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "platform/scrittura_sicura.h"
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
        if (documenti_scritti::nomeDocumento(nome) && !registro.count(nome) &&
            fs::is_regular_file(lavoro.dirDatiLavoro + nome, ec))
            registro[nome] = {{}, risultati, {}};
    }
}

// The renames of one alignment, each with its record. The record names a document under its
// new name before it is renamed, and drops the old name only once it is: a run killed at any
// point leaves every document recorded under the name it has, with the results it holds.
class Spostamenti {
public:
    Spostamenti(const std::string& dir, Registro& registro) : dir_(dir), registro_(registro) {}

    // false when the record could not be written first: nothing is renamed then.
    bool sposta(const std::string& da, const std::string& a, const Voce& nuova)
    {
        if (!scritto_)
            return false;
        tentati_ = true;
        Registro durante = registro_;
        durante[a] = nuova;
        if (!documenti_scritti::scriviRegistro(dir_, durante)) {
            scritto_ = false;
            errore_ = erroreUltimaScrittura();
            return false;
        }
        if (!rinominaFile(dir_ + da, dir_ + a))
            return false;
        registro_.erase(da);
        registro_[a] = nuova;
        fatti_.push_back({da, a});
        return true;
    }
    bool registroScritto() const { return scritto_; }
    // Whether a record naming a document under a new name went to disk.
    bool tentati() const { return tentati_; }
    int errore() const { return errore_; }
    std::vector<Rinomina>& fatti() { return fatti_; }

private:
    const std::string& dir_;
    Registro& registro_;
    bool scritto_ = true;
    bool tentati_ = false;
    int errore_ = 0;
    std::vector<Rinomina> fatti_;
};

// The name a document of results the data have left aside takes: the marked name; notes of
// the engineer, in it or in the one that name holds, go under a dated name of their own.
std::string nomeMessoDaParte(const std::string& dir, const std::string& nome, const Voce& v,
                             const Registro& registro, std::time_t quando)
{
    const std::string percorso = dir + nome;
    std::string destinazione = nomeSuperato(percorso);
    const std::string occupato = fs::path(destinazione).filename().string();
    std::error_code ec;
    const auto occupante = registro.find(occupato);
    const bool notePrima = fs::is_regular_file(destinazione, ec) &&
                           (occupante == registro.end() || !documenti_scritti::comeNellaVoce(destinazione, occupante->second));
    if (notePrima || !documenti_scritti::comeNellaVoce(percorso, v))
        destinazione = documenti_scritti::nomeDatato(destinazione, quando);
    return fs::path(destinazione).filename().string();
}

// The name a document takes in a pass: in the first, aside when the data have left its results
// behind; in the second, its own again when they are those of its results and that name is
// free. Empty: it stays as it is.
std::string nomeDovuto(const std::string& dir, const std::string& nome, const Voce& v, bool superati, bool corrente,
                       const Registro& registro, std::time_t quando)
{
    std::error_code ec;
    if (superati && v.origine.empty() && !corrente)
        return nomeMessoDaParte(dir, nome, v, registro, quando);
    if (!superati && !v.origine.empty() && corrente && !fs::exists(dir + v.origine, ec))
        return v.origine;
    return {};
}

// The reason a file could not be written, as a phrase of the box.
std::string causa(int errore)
{
    const int testo = causaErroreScrittura(errore);
    return testo ? caricaTesto(testo) : caricaTesto(21457);
}

// The last box of documents left unnamed: an alignment runs at every data change, and the
// same documents left so by the same cause are told once, until a record is written again.
std::string avvisoDato;

void avvisaNonRinominati(const std::string& dir, const std::vector<std::string>& nomi, int errore)
{
    const std::string testo = caricaTesto(21452, dir + documenti_scritti::nomeFile, causa(errore), elencoFrase(nomi));
    if (testo == avvisoDato)
        return;
    avvisoDato = testo;
    avvisoTesto(testo);
}

}  // namespace

std::string nomeSuperato(const std::string& percorso)
{
    const fs::path p(percorso);
    return (p.parent_path() / (p.stem().string() + " - non aggiornato" + p.extension().string())).string();
}

std::vector<Rinomina> allinea(Proprietario& lavoro, std::time_t quando)
{
    const std::string& dir = lavoro.dirDatiLavoro;
    const std::string risultati = impronta_risultati::registrata(lavoro);
    if (dir.empty() || risultati.empty())
        return {};
    const std::string dati = impronta_risultati::calcola(lavoro);
    Registro registro = documenti_scritti::leggiRegistro(dir);
    const Registro prima = registro;
    aggiungiNonRegistrati(lavoro, risultati, registro);
    auto corrente = [&](const Voce& v) {
        // A record of an earlier program names no results: those beside the document.
        return risultati == dati && (v.risultati.empty() ? risultati : v.risultati) == dati;
    };
    Spostamenti spostamenti(dir, registro);
    std::vector<std::string> nonRinominati;
    // First the documents the data have left behind, then those to name back, so that a name
    // freed by the first is there for the second.
    for (const bool superati : {true, false})
        for (const auto& [nome, v] : Registro(registro)) {
            const auto voce = registro.find(nome);
            std::error_code ec;
            if (voce == registro.end() || !(voce->second == v))
                continue;  // moved or replaced in this pass
            if (!fs::is_regular_file(dir + nome, ec)) {
                registro.erase(nome);
                continue;
            }
            const std::string a = nomeDovuto(dir, nome, v, superati, corrente(v), registro, quando);
            if (a.empty())
                continue;
            const Voce nuova = superati ? Voce{v.impronta, v.risultati, nome} : Voce{v.impronta, v.risultati, {}};
            if (!spostamenti.sposta(nome, a, nuova) && !spostamenti.registroScritto())
                nonRinominati.push_back(nome);
        }
    if (!spostamenti.registroScritto()) {
        avvisaNonRinominati(dir, nonRinominati, spostamenti.errore());
        return {};
    }
    avvisoDato.clear();
    if (spostamenti.tentati() || registro.size() != prima.size())
        // Should this write fail, the record written before the last rename names each
        // document as it lies: the next alignment drops the names that are gone.
        documenti_scritti::scriviRegistro(dir, registro);
    return std::move(spostamenti.fatti());
}

}  // namespace documenti_superati
