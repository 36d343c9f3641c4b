#include "platform/scrittura_sicura.h"

#include "platform/file_bin.h"

#include <cerrno>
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
int ultimoErrore = 0;

// Best effort: some file systems cannot flush a folder, and a save must not fail for it.
void sincronizzaCartella(const fs::path& cartella)
{
    int d = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY);
    if (d < 0)
        return;
    ::fsync(d);
    ::close(d);
}

fs::path cartellaDi(const std::string& percorso)
{
    fs::path cartella = fs::path(percorso).parent_path();
    return cartella.empty() ? fs::path(".") : cartella;
}

// The file written whole to its temporary and flushed to the disk.
bool scriviTemporaneo(const FileDaScrivere& d)
{
    if (guastoScrittura())
        if (int e = guastoScrittura()(d.percorso)) {
            ultimoErrore = e;
            return false;
        }
    if (eSolaLettura(cartellaDi(d.percorso).string()) || eSolaLettura(d.percorso)) {
        ultimoErrore = EACCES;
        return false;
    }
    FileBin f;
    if (!f.apri(percorsoTemporaneo(d.percorso), "wb")) {
        ultimoErrore = f.errore();
        return false;
    }
    bool ok = d.scrittore(f) && f.sincronizza();
    f.chiudi();
    ultimoErrore = f.errore();
    return ok && !f.fallito();
}
}

int erroreUltimaScrittura()
{
    return ultimoErrore;
}

std::function<int(const std::string&)>& guastoScrittura()
{
    static std::function<int(const std::string&)> guasto;
    return guasto;
}

bool scriviFileSicuri(const std::vector<FileDaScrivere>& file)
{
    bool ok = true;
    for (const auto& d : file)
        ok = ok && scriviTemporaneo(d);
    for (const auto& d : file) {
        if (ok) {
            sincronizzaCartella(cartellaDi(d.percorso));
            std::error_code ec;
            fs::rename(percorsoTemporaneo(d.percorso), d.percorso, ec);
            ok = !ec;
            if (ec)
                ultimoErrore = ec.value();
            sincronizzaCartella(cartellaDi(d.percorso));
        }
        if (!ok)
            rimuoviTemporaneo(d.percorso);
    }
    return ok;
}

bool scriviFileSicuro(const std::string& percorso, const std::function<bool(FileBin&)>& scrittore)
{
    return scriviFileSicuri({{percorso, scrittore}});
}
