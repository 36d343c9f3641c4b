#include "shell/documenti_superati.h"

#include "foundation/errore_scrittura.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "output/documenti_scritti.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/impronta_risultati.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <regex>
#include <vector>

namespace documenti_superati {

namespace fs = std::filesystem;
using documenti_scritti::Registro;
using documenti_scritti::Voce;

namespace {

// The documents the program writes for the job: the report, the results summary, the bill of
// bars, the drawing's DXF and the drawing printed to a file.
std::vector<std::string> documentiPropri(const std::string& nomeLavoro)
{
    return {caricaTesto(10102), caricaTesto(10101), caricaTesto(10103), nomeLavoro + ".dxf", nomeLavoro + ".pdf"};
}

// Whether the name is one the program sets the document aside under: "Relaz - non
// aggiornato.rtf", or that with the time and number of a dated name.
bool nomeMessoDaParteDi(const std::string& nome, const std::string& documento)
{
    const fs::path p(documento);
    const std::string inizio = p.stem().string() + " - non aggiornato", fine = p.extension().string();
    if (nome.size() < inizio.size() + fine.size() || nome.compare(0, inizio.size(), inizio) != 0 ||
        nome.compare(nome.size() - fine.size(), fine.size(), fine) != 0)
        return false;
    static const std::regex data(R"(( \d{4}-\d{2}-\d{2} \d{2}\.\d{2}( \(\d+\))?)?)");
    return std::regex_match(nome.substr(inizio.size(), nome.size() - inizio.size() - fine.size()), data);
}

// Whether a line of the record is one of the job's documents as the program records them: a
// document under its own name, or set aside under a name made from the one it goes back to.
// A record received with a job (a zip, a folder copied) may name anything: the engineer's own
// files, or a copy of one document to be named back as another.
bool vocePropria(const std::vector<std::string>& propri, const std::string& nome, const Voce& v)
{
    auto proprio = [&propri](const std::string& n) { return std::find(propri.begin(), propri.end(), n) != propri.end(); };
    return v.origine.empty() ? proprio(nome) : proprio(v.origine) && nomeMessoDaParteDi(nome, v.origine);
}

// The documents of an earlier program, which kept no record of them, under the names the
// program writes: taken as of the results beside them, and as changed by the engineer.
void aggiungiNonRegistrati(const std::string& dir, const std::vector<std::string>& propri, const std::string& risultati,
                           Registro& registro)
{
    for (const std::string& nome : propri) {
        std::error_code ec;
        if (documenti_scritti::nomeDocumento(nome) && !registro.count(nome) && fs::is_regular_file(dir + nome, ec))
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
        if (!rinominaFile(dir_ + da, dir_ + a)) {
            falliti_.push_back({da, a, erroreUltimaScrittura()});
            return false;
        }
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
    struct Fallito {
        std::string da, a;
        int errore;
    };
    const std::vector<Fallito>& falliti() const { return falliti_; }

private:
    const std::string& dir_;
    Registro& registro_;
    bool scritto_ = true;
    bool tentati_ = false;
    int errore_ = 0;
    std::vector<Rinomina> fatti_;
    std::vector<Fallito> falliti_;
};

// The name a document of results the data have left aside takes: the marked name; a
// document with notes of the engineer, or one whose marked name is taken (by an older
// document set aside, which stays as it is, or by anything else), goes under a dated name of
// its own.
std::string nomeMessoDaParte(const std::string& dir, const std::string& nome, const Voce& v, std::time_t quando)
{
    const std::string percorso = dir + nome;
    std::string destinazione = nomeSuperato(percorso);
    std::error_code ec;
    if (fs::exists(fs::symlink_status(destinazione, ec)) || !documenti_scritti::comeNellaVoce(percorso, v))
        destinazione = documenti_scritti::nomeDatato(destinazione, quando);
    return fs::path(destinazione).filename().string();
}

// The name a document takes in a pass: in the first, aside when the data have left its results
// behind; in the second, its own again when they are those of its results and that name is
// free. Empty: it stays as it is.
std::string nomeDovuto(const std::string& dir, const std::string& nome, const Voce& v, bool superati, bool corrente,
                       std::time_t quando)
{
    std::error_code ec;
    if (superati && v.origine.empty() && !corrente)
        return nomeMessoDaParte(dir, nome, v, quando);
    if (!superati && !v.origine.empty() && corrente && !fs::exists(dir + v.origine, ec))
        return v.origine;
    return {};
}

// The reason a file could not be written, as a phrase of the box.
std::string causa(int errore)
{
    if (errore == ENAMETOOLONG)
        return caricaTesto(21471);
    const int testo = causaErroreScrittura(errore);
    return testo ? caricaTesto(testo) : caricaTesto(21457);
}

// Renames that failed once the record was written (a name too long for the system with the
// words added, a file in use): each document keeps a name that no longer says what it is,
// which is said, once for the same documents and causes.
std::string avvisoRinomine;

template <class Falliti>
void avvisaRinomineFallite(const std::string& dir, const Falliti& falliti)
{
    if (falliti.empty())
        return;
    std::string righe;
    for (const auto& f : falliti)
        righe += "\n" + caricaTesto(21472, dir + f.da, f.a, causa(f.errore));
    const std::string testo = caricaTesto(21470, righe);
    if (testo == avvisoRinomine)
        return;
    avvisoRinomine = testo;
    avvisoTesto(testo);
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

// The lines of the record that name no document of the job (and those it could not read)
// leave the record, and their files stay as they are: said once, with their names.
std::string avvisoEstranei;

void togliEstranei(const std::string& dir, const std::vector<std::string>& propri, std::vector<std::string> estranei,
                  Registro& registro)
{
    for (const auto& [nome, v] : Registro(registro))
        if (!vocePropria(propri, nome, v)) {
            estranei.push_back(nome);
            registro.erase(nome);
        }
    if (estranei.empty())
        return;
    // A received record may hold anything: the box shows a few names, each short and printable.
    std::vector<std::string> citati;
    for (const std::string& e : estranei) {
        if (citati.size() == 10) {
            citati.push_back(caricaTesto(21467, static_cast<int>(estranei.size() - 10)));
            break;
        }
        std::string n = e.substr(0, 120);
        for (char& c : n)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
                c = '?';
        citati.push_back("\"" + n + (e.size() > 120 ? "…" : "") + "\"");
    }
    const std::string testo = caricaTesto(21466, dir + documenti_scritti::nomeFile, elencoFrase(citati));
    if (testo == avvisoEstranei)
        return;
    avvisoEstranei = testo;
    avvisoTesto(testo);
}

}  // namespace

std::string nomeSuperato(const std::string& percorso)
{
    const fs::path p(percorso);
    return (p.parent_path() / (p.stem().string() + " - non aggiornato" + p.extension().string())).string();
}

namespace {

// The alignment of the documents of a folder: risultati, the fingerprint of the results beside
// them; dati, that of the data the job holds, or none when they are not known (every document
// is then set aside, none named back).
std::vector<Rinomina> allineaCartella(const std::string& dir, const std::vector<std::string>& propri,
                                      const std::string& risultati, const std::string* dati, std::time_t quando)
{
    std::vector<std::string> illeggibili;
    Registro registro = documenti_scritti::leggiRegistro(dir, &illeggibili);
    const Registro prima = registro;
    togliEstranei(dir, propri, illeggibili, registro);
    aggiungiNonRegistrati(dir, propri, risultati, registro);
    auto corrente = [&](const Voce& v) {
        // A record of an earlier program names no results: those beside the document.
        return dati && risultati == *dati && (v.risultati.empty() ? risultati : v.risultati) == *dati;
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
            const std::string a = nomeDovuto(dir, nome, v, superati, corrente(v), quando);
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
    avvisaRinomineFallite(dir, spostamenti.falliti());
    if (spostamenti.tentati() || registro.size() != prima.size() || !illeggibili.empty())
        // Should this write fail, the record written before the last rename names each
        // document as it lies: the next alignment drops the names that are gone.
        documenti_scritti::scriviRegistro(dir, registro);
    return std::move(spostamenti.fatti());
}

}  // namespace

std::vector<Rinomina> allinea(Proprietario& lavoro, std::time_t quando)
{
    const std::string& dir = lavoro.dirDatiLavoro;
    const std::string risultati = impronta_risultati::registrata(lavoro);
    if (dir.empty() || risultati.empty())
        return {};
    const std::string dati = impronta_risultati::calcola(lavoro);
    return allineaCartella(dir, documentiPropri(lavoro.nomeLavoro), risultati, &dati, quando);
}

std::vector<Rinomina> mettiDaParte(const std::string& dir, const std::string& nomeLavoro, std::time_t quando)
{
    return allineaCartella(dir, documentiPropri(nomeLavoro), documenti_scritti::risultatiDellaCartella(dir), nullptr,
                           quando);
}

std::string nomeNelLavoro(const std::string& nome, const std::string& vecchio, const std::string& nuovo)
{
    for (const char* estensione : {".dxf", ".pdf"}) {
        const std::string proprio = vecchio + estensione;
        if (nome == proprio || nomeMessoDaParteDi(nome, proprio))
            return nuovo + nome.substr(vecchio.size());
    }
    return nome;
}

Registro lasciaCartella(const std::string& dir, const std::string& nomeLavoro, const std::vector<std::string>& inArrivo,
                        std::time_t quando)
{
    mettiDaParte(dir, nomeLavoro, quando);
    Registro registro = documenti_scritti::leggiRegistro(dir);
    // A document whose name a file to come takes goes under a dated name of its own first.
    std::error_code ec;
    bool spostati = false;
    for (const std::string& nome : inArrivo) {
        if (!documenti_scritti::nomeDocumento(nome) || !fs::is_regular_file(dir + nome, ec))
            continue;
        const std::string a = fs::path(documenti_scritti::nomeDatato(dir + nome, quando)).filename().string();
        const auto voce = registro.find(nome);
        Registro durante = registro;
        if (voce != registro.end()) {
            Voce nuova = voce->second;
            if (nuova.origine.empty())
                nuova.origine = nome;
            durante[a] = nuova;
            if (!documenti_scritti::scriviRegistro(dir, durante))
                continue;
        }
        if (!rinominaFile(dir + nome, dir + a))
            continue;
        durante.erase(nome);
        registro = durante;
        spostati = true;
    }
    if (spostati)
        documenti_scritti::scriviRegistro(dir, registro);
    return registro;
}

namespace {

// A dated name for the document nome that neither folder holds.
std::string nomeDatatoLibero(const std::string& dir, const std::string& altra, const std::string& nome, std::time_t quando)
{
    std::error_code ec;
    for (std::time_t t = quando;; t += 60) {
        const std::string a = fs::path(documenti_scritti::nomeDatato(dir + nome, t)).filename().string();
        if (!fs::exists(altra + a, ec))
            return a;
    }
}

}  // namespace

std::vector<std::string> conservaModificati(const std::string& dir, const std::string& estratta, std::time_t quando)
{
    std::vector<std::string> presi;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return presi;
    const Registro vecchio = documenti_scritti::leggiRegistro(dir);
    Registro arrivo = documenti_scritti::leggiRegistro(estratta);
    for (const std::string& nome : nomiFileCartella(estratta)) {
        if (!documenti_scritti::nomeDocumento(nome) || !documenti_scritti::modificato(dir + nome))
            continue;
        const std::string a = nomeDatatoLibero(dir, estratta, nome, quando);
        std::error_code ecCopia;
        if (!fs::copy_file(dir + nome, estratta + a, ecCopia))
            continue;
        const auto voce = vecchio.find(nome);
        Voce v = voce != vecchio.end() ? voce->second : Voce{};
        if (v.origine.empty())
            v.origine = nome;
        arrivo[a] = v;
        presi.push_back(a);
    }
    if (!presi.empty())
        documenti_scritti::scriviRegistro(estratta, arrivo);
    return presi;
}

void unisciRegistro(const std::string& dir, const Registro& rimasti)
{
    Registro registro = documenti_scritti::leggiRegistro(dir);
    const Registro prima = registro;
    std::error_code ec;
    for (const auto& [nome, v] : rimasti)
        if (!registro.count(nome) && fs::is_regular_file(dir + nome, ec))
            registro[nome] = v;
    if (registro != prima)
        documenti_scritti::scriviRegistro(dir, registro);
}

void seguiNomeLavoro(const std::string& dir, const std::string& vecchio, const std::string& nuovo)
{
    if (vecchio == nuovo || vecchio.empty() || nuovo.empty())
        return;
    const Registro registro = documenti_scritti::leggiRegistro(dir);
    // The record names each document under both names while the files move, so that a stop
    // half-way leaves every one recorded under the name it has; the names left go afterwards.
    auto tradotta = [&](const Voce& v) {
        Voce t = v;
        if (!t.origine.empty())
            t.origine = nomeNelLavoro(v.origine, vecchio, nuovo);
        return t;
    };
    Registro durante = registro;
    for (const auto& [nome, v] : registro)
        durante[nomeNelLavoro(nome, vecchio, nuovo)] = tradotta(v);
    if (durante != registro && !documenti_scritti::scriviRegistro(dir, durante))
        return;
    std::error_code ec;
    for (const std::string& nome : nomiFileCartella(dir)) {
        const std::string a = nomeNelLavoro(nome, vecchio, nuovo);
        if (a != nome && !fs::exists(fs::symlink_status(dir + a, ec)))
            rinominaFile(dir + nome, dir + a);
    }
    // Each document under the name it has now: the new one, unless its file could not move.
    Registro dopo;
    for (const auto& [nome, v] : registro) {
        const std::string a = nomeNelLavoro(nome, vecchio, nuovo);
        if (a != nome && fs::exists(fs::symlink_status(dir + nome, ec)))
            dopo[nome] = v;
        else
            dopo[a] = tradotta(v);
    }
    if (dopo != registro)
        documenti_scritti::scriviRegistro(dir, dopo);
}

}  // namespace documenti_superati
