/*
 * Builds a window title by taking a path apart from its end: file name, job folder, then the
 * folder around it. The one-argument form only supplies the absolute path and the home folder to
 * the other, which reads no environment.
 */
#include "editor/titolo_finestra.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The folder as the title writes it: "~" for the home folder and what lies under it.
std::string cartellaBreve(const fs::path& cartella, const std::string& home)
{
    const std::string c = cartella.string();
    std::string h = fs::path(home).lexically_normal().string();
    while (h.size() > 1 && h.back() == '/')
        h.pop_back();
    // An empty home or "/" shortens nothing.
    if (h.size() <= 1)
        return c;
    if (c == h)
        return "~";
    // The '/' after the prefix is required, or "/home/anna" would pass as lying under "/home/ann".
    if (c.size() > h.size() && c.compare(0, h.size(), h) == 0 && c[h.size()] == '/')
        return "~" + c.substr(h.size());
    return c;
}

}  // namespace

std::string titoloFinestra(const std::string& percorso, const std::string& home)
{
    const fs::path p = fs::path(percorso).lexically_normal();
    const std::string nome = p.filename().string();
    const fs::path lavoro = p.parent_path();
    if (lavoro.extension() != ".lav" || lavoro.stem().empty())
        return nome;
    const std::string titolo = nome + " - " + lavoro.stem().string();
    const fs::path cartella = lavoro.parent_path();
    if (cartella.empty())
        return titolo;
    return titolo + " (" + cartellaBreve(cartella, home) + ")";
}

std::string titoloFinestra(const std::string& percorso)
{
    std::error_code ec;
    const fs::path assoluto = fs::absolute(percorso, ec);
    const char* home = std::getenv("HOME");
    // When no absolute path can be made, the path is used as given.
    return titoloFinestra(ec ? percorso : assoluto.string(), home ? home : "");
}
