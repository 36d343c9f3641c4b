/*
 * Cuts a path at two positions, the start of the name and the dot of the extension, so that the
 * three parts joined again give the path unchanged.
 */
#include "foundation/parti_percorso.h"

namespace {
size_t inizioNome(const std::string& percorso)
{
    size_t barra = percorso.rfind('/');
    return barra == std::string::npos ? 0 : barra + 1;
}

size_t puntoEstensione(const std::string& percorso)
{
    size_t punto = percorso.rfind('.');
    // A dot before the name belongs to a folder: "a.b/c" has no extension, while ".ini" is all
    // extension.
    return punto == std::string::npos || punto < inizioNome(percorso) ? percorso.size() : punto;
}
}

std::string cartellaDiFile(const std::string& percorso)
{
    return percorso.substr(0, inizioNome(percorso));
}

std::string nomeDiFile(const std::string& percorso)
{
    size_t inizio = inizioNome(percorso);
    return percorso.substr(inizio, puntoEstensione(percorso) - inizio);
}

std::string estensioneDiFile(const std::string& percorso)
{
    return percorso.substr(puntoEstensione(percorso));
}
