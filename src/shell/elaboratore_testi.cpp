/*
 * Finds an installed word processor by looking for an executable file in each folder of PATH. The
 * search by folder runs to its end for one program name before the next name is tried, so the
 * order of the names outranks the order of the folders.
 */
#include "shell/elaboratore_testi.h"

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

std::string trovaProgramma(const std::string& nome, const std::string& percorsoRicerca)
{
    size_t inizio = 0;
    // With "a:b" the entries start at 0 and 2; the last one sets inizio to 4, past the size 3,
    // which ends the loop.
    while (inizio <= percorsoRicerca.size()) {
        size_t fine = percorsoRicerca.find(':', inizio);
        if (fine == std::string::npos)
            fine = percorsoRicerca.size();
        std::string cartella = percorsoRicerca.substr(inizio, fine - inizio);
        // An empty entry would mean the current folder: never taken for a program.
        if (!cartella.empty()) {
            std::string candidato = cartella + (cartella.back() == '/' ? "" : "/") + nome;
            std::error_code ec;
            // X_OK also succeeds on a folder that can be entered, hence the regular-file test; the
            // error code keeps an unreadable entry from throwing.
            if (std::filesystem::is_regular_file(candidato, ec) && ::access(candidato.c_str(), X_OK) == 0)
                return candidato;
        }
        inizio = fine + 1;
    }
    return {};
}

std::string elaboratoreTestiPredefinito()
{
    const char* path = std::getenv("PATH");
    std::string ricerca = path ? path : "";
    for (const char* nome : {"lowriter", "libreoffice"}) {
        std::string trovato = trovaProgramma(nome, ricerca);
        if (!trovato.empty())
            return trovato;
    }
    return {};
}
