/*
 * Tests and creates marker files in the install folder, and guards a name in use when the archive
 * renames or deletes an element.
 */
#include "foundation/proprietario.h"

#include <cstdio>
#include <filesystem>
#include <strings.h>

int Proprietario::esisteFileSegnale(const std::string& nome) const
{
    std::error_code ec;
    // With ec the check does not throw; one that fails counts as missing.
    return std::filesystem::exists(dirProgramma + nome, ec) ? 0 : 1;
}

int Proprietario::creaFileSegnale(const std::string& nome) const
{
    // Opening with "wb" also empties a file already there.
    if (std::FILE* f = std::fopen((dirProgramma + nome).c_str(), "wb"))
        std::fclose(f);
    return 1;
}

bool Proprietario::aggiornaNomeUsato(std::string& nomeUsato, const std::string& nomeElemento,
                                     bool rinomina, const std::string& nuovoNome)
{
    if (strcasecmp(nomeUsato.c_str(), nomeElemento.c_str()) != 0)
        return true;
    if (!rinomina)
        return false;
    nomeUsato = nuovoNome;
    segnaModificato();
    return true;
}
