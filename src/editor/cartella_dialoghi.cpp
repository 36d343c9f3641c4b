/*
 * Cuts a document's path after its last slash, and takes a filter's extension from the first "*."
 * up to the next blank, semicolon or closing bracket.
 */
#include "editor/cartella_dialoghi.h"

std::string cartellaIniziale(const std::string& documento, const std::string& ultima,
                             const std::string& documentiUtente)
{
    size_t barra = documento.find_last_of('/');
    // The slash is kept, so "/a.rtf" gives "/" and not an empty folder.
    if (barra != std::string::npos)
        return documento.substr(0, barra + 1);
    return ultima.empty() ? documentiUtente : ultima;
}

std::string estensioneDelFiltro(const std::string& filtro)
{
    size_t inizio = filtro.find("*.");
    if (inizio == std::string::npos)
        return {};
    inizio += 2;
    size_t fine = filtro.find_first_of(" ;)", inizio);
    return filtro.substr(inizio, fine == std::string::npos ? std::string::npos : fine - inizio);
}
