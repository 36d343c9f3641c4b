#include "platform/scrittura_sicura.h"

#include "platform/file_bin.h"

#include <cstdio>
#include <fcntl.h>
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

std::string percorsoTemporaneo(const std::string& percorso)
{
    return percorso + ".tmp~";
}

void rimuoviTemporaneo(const std::string& percorso)
{
    std::remove(percorsoTemporaneo(percorso).c_str());
}

namespace {
// Best effort: some file systems cannot flush a folder, and a save must not fail for it.
void sincronizzaCartella(const fs::path& cartella)
{
    int d = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}
}

bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore)
{
    fs::path destinazione(percorso);
    fs::path cartella = destinazione.parent_path();
    if (cartella.empty())
        cartella = ".";
    if (eSolaLettura(cartella.string()) || eSolaLettura(percorso))
        return false;
    std::string temporaneo = percorsoTemporaneo(percorso);
    FileBin f;
    if (!f.apri(temporaneo, "wb"))
        return false;
    bool ok = scrittore(f) && f.sincronizza();
    f.chiudi();
    ok = ok && !f.fallito();
    if (ok) {
        sincronizzaCartella(cartella);
        std::error_code ec;
        fs::rename(temporaneo, destinazione, ec);
        ok = !ec;
        sincronizzaCartella(cartella);
    }
    if (!ok)
        std::remove(temporaneo.c_str());
    return ok;
}
