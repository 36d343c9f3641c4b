#include "shell/salvataggio_con_nome.h"

#include "foundation/errore_scrittura.h"
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

fs::path senzaBarra(const std::string& cartella)
{
    fs::path p(cartella);
    return p.filename().empty() ? p.parent_path() : p;
}

bool creaFileLavoro(const std::string& fileLavoro)
{
    std::error_code ec;
    if (fs::is_regular_file(fileLavoro, ec))
        return true;
    if (passoScrittura())
        passoScrittura()();
    std::FILE* f = std::fopen(fileLavoro.c_str(), "wb");
    return f && std::fclose(f) == 0;
}

// Whether the name is one of the hidden folders of a save of that job: the prefix and six
// characters of mkdtemp.
bool cartellaDelSalvataggio(const std::string& nome, const std::string& nomeLavoro)
{
    const std::string prefisso = "." + nomeLavoro + suffissoSalvataggio;
    return nome.size() == prefisso.size() + 6 && nome.compare(0, prefisso.size(), prefisso) == 0;
}

// Whether the folder is the one given or lies inside it.
bool dentro(const fs::path& cartella, const fs::path& finoA)
{
    const std::string c = senzaBarra(cartella.lexically_normal().string()).string();
    const std::string f = senzaBarra(finoA.lexically_normal().string()).string();
    return c == f || (c.size() > f.size() && c.compare(0, f.size(), f) == 0 && c[f.size()] == '/');
}

}  // namespace

std::string primaCartellaMancante(const std::string& cartella)
{
    std::error_code ec;
    fs::path prima;
    for (fs::path p = senzaBarra(cartella); !p.empty() && !fs::exists(fs::symlink_status(p, ec)); p = p.parent_path()) {
        prima = p;
        if (p == p.parent_path())
            break;
    }
    return prima.string();
}

namespace {

void passo()
{
    if (passoScrittura())
        passoScrittura()();
}

// Makes the folder and the missing ones above it, outermost first, with the permissions of
// any folder the user makes. 0, or the system's error number with the folder to name in dove
// (the one that cannot be written into, or the one that cannot be made): what it made is
// then removed again. A folder marked read-only refuses them for every user, as on the
// desktop.
int creaCartelleMancanti(const std::string& cartella, std::string& dove)
{
    const std::string prima = primaCartellaMancante(cartella);
    if (prima.empty())
        return 0;
    std::vector<fs::path> mancanti;
    for (fs::path p = senzaBarra(cartella); p.string().size() >= prima.size(); p = p.parent_path())
        mancanti.insert(mancanti.begin(), p);
    const std::string sopra = fs::path(prima).parent_path().string();
    if (eSolaLettura(sopra.empty() ? "." : sopra)) {
        dove = sopra;
        return EACCES;
    }
    for (const fs::path& p : mancanti) {
        passo();
        if (::mkdir(p.c_str(), 0777) != 0 && errno != EEXIST) {
            const int errore = errno;
            // A folder that takes nothing more is named; otherwise the one not made.
            const int causa = causaErroreScrittura(errore);
            dove = causa == 21455 || causa == 21456 ? p.parent_path().string() : p.string();
            togliCartelleVuote(p.parent_path().string(), prima);
            return errore;
        }
    }
    return 0;
}

}  // namespace

void togliCartelleVuote(const std::string& cartella, const std::string& finoA)
{
    if (finoA.empty())
        return;
    std::error_code ec;
    for (fs::path p = senzaBarra(cartella); dentro(p, finoA); p = p.parent_path())
        if (!fs::is_directory(fs::symlink_status(p, ec)) || !fs::is_empty(p, ec) || !fs::remove(p, ec))
            return;
}

void scriviNotaSalvataggio(const std::string& nota, const std::string& fileLavoro, const std::string& cartellaNuova)
{
    const std::string testo = fileLavoro + "\n" + cartellaNuova + "\n";
    scriviFileSicuro(nota, [&testo](FileBin& f) {
        f.scriviByte(reinterpret_cast<const uint8_t*>(testo.data()), testo.size());
        return true;
    });
}

bool mettiAlPosto(const std::string& provvisoria, const std::string& cartella, const std::string& fileLavoro)
{
    if (!rinominaFile(senzaBarra(provvisoria).string(), senzaBarra(cartella).string())) {
        if (!spiegaErroreCartella(cartella, erroreUltimaScrittura()))
            erroreId(10317, cartella);
        return false;
    }
    // The work folder stands whole: without its job file the dialogs would not show it.
    if (!creaFileLavoro(fileLavoro)) {
        const int errore = errno ? errno : EIO;
        if (!spiegaErroreScrittura(fileLavoro, errore))
            erroreId(10317, fileLavoro);
    }
    return true;
}

std::string preparaCartellaProvvisoria(const std::string& dirLavoro, const std::string& nomeLavoro)
{
    std::string dove;
    int errore = creaCartelleMancanti(dirLavoro, dove);
    std::string provvisoria;
    if (errore == 0) {
        passo();
        // A folder marked read-only refuses the job for every user, as on the desktop.
        dove = dirLavoro;
        errore = eSolaLettura(dirLavoro) ? EACCES : 0;
        if (errore == 0) {
            provvisoria = cartellaProvvisoria(dirLavoro, "." + nomeLavoro + suffissoSalvataggio);
            errore = provvisoria.empty() ? (errno ? errno : EIO) : 0;
        }
    }
    if (errore && !spiegaErroreCartella(dove, errore))
        erroreId(10317, dove);
    return provvisoria;
}

void recuperaSalvataggio(const std::string& nota, const std::string& estLavoro)
{
    std::string fileLavoro, cartellaNuova;
    {
        std::ifstream f(nota);
        if (!std::getline(f, fileLavoro))
            return;
        std::getline(f, cartellaNuova);
    }
    const fs::path file(fileLavoro);
    const std::string nome = file.stem().string();
    std::error_code ec;
    if (file.is_absolute() && !nome.empty() && file.extension() == estLavoro) {
        const fs::path cartella = file.parent_path();
        std::vector<std::string> avanzi;
        for (const auto& e : fs::directory_iterator(cartella, ec))
            if (cartellaDelSalvataggio(e.path().filename().string(), nome))
                avanzi.push_back(e.path().string());
        for (const std::string& a : avanzi)
            rimuoviCartella(a);
        const fs::path lavoro = cartella / (nome + ".lav");
        if (fs::is_regular_file(lavoro / "dati.qz2", ec))
            creaFileLavoro(fileLavoro);
        // Only a folder above the job's own, which the note named before the save made it.
        else if (fs::path(cartellaNuova).is_absolute() && dentro(cartella, cartellaNuova))
            togliCartelleVuote(cartella.string(), cartellaNuova);
    }
    fs::remove(nota, ec);
}
