#include "platform/scrittura_sicura.h"

#include "platform/file_bin.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

bool eSolaLettura(const std::string& percorso)
{
    struct stat st {};
    if (::stat(percorso.c_str(), &st) != 0)
        return false;
    return (st.st_mode & S_IWUSR) == 0 || ::access(percorso.c_str(), W_OK) != 0;
}

bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore)
{
    fs::path destinazione(percorso);
    fs::path cartella = destinazione.parent_path();
    if (cartella.empty())
        cartella = ".";
    if (eSolaLettura(cartella.string()) || eSolaLettura(percorso))
        return false;
    std::string temporaneo = percorso + ".tmp~";
    FileBin f;
    if (!f.apri(temporaneo, "wb"))
        return false;
    bool ok = scrittore(f);
    f.chiudi();
    ok = ok && !f.fallito();
    if (ok) {
        std::error_code ec;
        fs::rename(temporaneo, destinazione, ec);
        ok = !ec;
    }
    if (!ok)
        std::remove(temporaneo.c_str());
    return ok;
}
