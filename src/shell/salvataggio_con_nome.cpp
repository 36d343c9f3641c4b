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

}  // namespace

void scriviNotaSalvataggio(const std::string& nota, const std::string& fileLavoro)
{
    const std::string testo = fileLavoro + "\n";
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

void avvisaCartellaNonCreata(const std::string& dirLavoro, int errore)
{
    if (!spiegaErroreCartella(dirLavoro, errore))
        erroreId(10317, dirLavoro);
}

void recuperaSalvataggio(const std::string& nota, const std::string& estLavoro)
{
    std::string fileLavoro;
    {
        std::ifstream f(nota);
        if (!std::getline(f, fileLavoro))
            return;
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
    }
    fs::remove(nota, ec);
}
