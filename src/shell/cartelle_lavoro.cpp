#include "shell/cartelle_lavoro.h"

#include "output/documenti_scritti.h"
#include "platform/scrittura_sicura.h"
#include "shell/nomi_lavoro.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Removes a folder's contents without following links: a link is unlinked, a real
// folder is emptied and removed.
void svuotaSenzaLink(const fs::path& cartella)
{
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        fs::file_status st = it->symlink_status(ec);
        if (fs::is_directory(st)) {
            svuotaSenzaLink(it->path());
            fs::remove(it->path(), ec);
        } else {
            fs::remove(it->path(), ec);
        }
    }
}

// The folder's path without its trailing '/', so that a link is seen as one.
fs::path senzaBarra(const std::string& cartella)
{
    fs::path p(cartella);
    return p.has_filename() ? p : p.parent_path();
}

}  // namespace

bool cancellaCartellaLavoro(const std::string& fileDelLavoro, const std::string& estLavoro)
{
    std::string nome = nomeDiFile(fileDelLavoro);
    fs::path file(fileDelLavoro);
    // Only a job file proper names a work folder: never a bare folder or another file.
    if (nome.empty() || !uguali(file.extension().string(), estLavoro))
        return false;
    std::error_code ec;
    fs::path cartella = cartellaLavoroDi(cartellaDiFile(fileDelLavoro), nome);
    cartella = cartella.parent_path();  // without the trailing '/', so a link is seen as one
    fs::file_status st = fs::symlink_status(cartella, ec);
    if (fs::is_symlink(st))
        fs::remove(cartella, ec);
    else if (fs::is_directory(st)) {
        svuotaSenzaLink(cartella);
        fs::remove(cartella, ec);
    }
    fs::file_status stFile = fs::symlink_status(file, ec);
    if (fs::is_directory(stFile))
        return false;
    return fs::remove(file, ec);
}

void copiaFileCartella(const std::string& vecchiaCartella, const std::string& vecchioNome,
                       const std::string& nuovaCartella, const std::string& nuovoNome)
{
    std::error_code ec;
    std::vector<fs::path> file;
    for (fs::directory_iterator it(vecchiaCartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        std::error_code ecFile;
        if (it->is_regular_file(ecFile))
            file.push_back(it->path());
    }
    // The record of the results comes last, once every file it owns is there: a copy stopped
    // half-way leaves results no record calls current.
    std::stable_partition(file.begin(), file.end(),
                          [](const fs::path& p) { return p.filename() != documenti_scritti::fileImprontaRisultati; });
    for (const fs::path& p : file) {
        std::string destinazione = uguali(p.stem().string(), vecchioNome)
                                       ? nuovaCartella + nuovoNome + p.extension().string()
                                       : nuovaCartella + p.filename().string();
        if (passoScrittura())
            passoScrittura()();
        std::error_code ecFile;
        fs::copy_file(p, destinazione, fs::copy_options::overwrite_existing, ecFile);
    }
}

namespace {

std::string conBarra(std::string c)
{
    if (!c.empty() && c.back() != '/')
        c += '/';
    return c;
}

}  // namespace

bool cartellaDellUtente(const std::string& cartella, const std::string& dirProgramma)
{
    std::error_code ec;
    if (cartella.empty() || !fs::is_directory(cartella, ec))
        return false;
    // Without a trailing separator, so that the folder and its parents compare as paths.
    auto normale = [&ec](const std::string& x) {
        fs::path p = fs::weakly_canonical(x, ec);
        return p.has_filename() ? p : p.parent_path();
    };
    const fs::path c = normale(cartella);
    const fs::path inst = normale(dirProgramma);
    for (fs::path p = c; !p.empty(); p = p.parent_path()) {
        if (!dirProgramma.empty() && p == inst)
            return false;
        if (p.extension() == ".lav")
            return false;
        if (p == p.parent_path())
            break;
    }
    return true;
}

std::string cartellaInizialeDialogo(const std::string& richiesta, const std::string& dirProgramma,
                                    const std::string& ultima, const std::string& casa)
{
    for (const std::string* c : {&richiesta, &ultima})
        if (cartellaDellUtente(*c, dirProgramma))
            return conBarra(*c);
    return conBarra(casa);
}

std::string cartellaProvvisoria(const std::string& dentro, const std::string& prefisso)
{
    // mkdtemp makes the folder for its owner alone (0700): this one becomes a job's work
    // folder, which takes the permissions of any folder the user makes (the umask's), as
    // the work folder an ordinary save makes does.
    static const char lettere[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 caso{std::random_device{}()};
    std::uniform_int_distribution<size_t> scelta(0, sizeof lettere - 2);
    for (int prova = 0; prova < 100; ++prova) {
        std::string nome = prefisso;
        for (int i = 0; i < 6; ++i)
            nome += lettere[scelta(caso)];
        const std::string percorso = (senzaBarra(dentro) / nome).string();
        if (::mkdir(percorso.c_str(), 0777) == 0)
            return percorso + "/";
        if (errno != EEXIST)
            return {};
    }
    errno = EEXIST;
    return {};
}

void rimuoviCartella(const std::string& cartella)
{
    std::error_code ec;
    fs::path p = senzaBarra(cartella);
    fs::file_status st = fs::symlink_status(p, ec);
    if (fs::is_directory(st))
        svuotaSenzaLink(p);
    if (fs::exists(st))
        fs::remove(p, ec);
}

std::vector<std::string> nomiFileCartella(const std::string& cartella)
{
    std::vector<std::string> r;
    std::error_code ec;
    for (fs::directory_iterator it(senzaBarra(cartella), ec), fine; !ec && it != fine; it.increment(ec)) {
        std::error_code e;
        if (it->symlink_status(e).type() == fs::file_type::regular)
            r.push_back(it->path().filename().string());
    }
    std::sort(r.begin(), r.end());
    return r;
}

bool nomeProvvisorio(const std::string& nome)
{
    const std::string fine = suffissoEstrazione;
    return nomeDiScrittura(nome) ||
           (nome.size() > fine.size() && nome.compare(nome.size() - fine.size(), fine.size(), fine) == 0);
}

bool zipBackupInterrotto(const std::string& nome, const std::string& nomeLavoro)
{
    // libzip writes "<zip>.XXXXXX" and renames it into place only when whole.
    const std::string zip = ".zip.", prefisso = nomeLavoro + "_";
    const size_t punto = nome.size() >= zip.size() + 6 ? nome.size() - 6 - zip.size() : std::string::npos;
    if (punto == std::string::npos || nome.compare(punto, zip.size(), zip) != 0 ||
        !std::all_of(nome.begin() + long(punto + zip.size()), nome.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; }))
        return false;
    // "<job>_NNNN": the job's name, an underscore, then the number.
    return punto > prefisso.size() && nome.rfind(prefisso, 0) == 0 &&
           std::all_of(nome.begin() + long(prefisso.size()), nome.begin() + long(punto),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

void rimuoviTemporaneiLavoro(const std::string& cartella)
{
    // A save stopped once its files were whole goes into place; the rest are leftovers.
    completaScrittureInsieme(cartella);
    std::error_code ec;
    for (const std::string& nome : nomiFileCartella(cartella))
        if (nomeProvvisorio(nome))
            fs::remove(senzaBarra(cartella) / nome, ec);
    // The work folder is "<job>.lav".
    const fs::path backup = senzaBarra(cartella) / "Backup";
    const std::string lavoro = senzaBarra(cartella).stem().string();
    for (const std::string& nome : nomiFileCartella(backup.string()))
        if (zipBackupInterrotto(nome, lavoro))
            fs::remove(backup / nome, ec);
}
