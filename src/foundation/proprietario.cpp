#include "foundation/proprietario.h"

#include <cstdio>
#include <filesystem>

int Proprietario::esisteFileSegnale(const std::string& nome) const
{
    std::error_code ec;
    return std::filesystem::exists(dirProgramma + nome, ec) ? 0 : 1;
}

int Proprietario::creaFileSegnale(const std::string& nome) const
{
    if (std::FILE* f = std::fopen((dirProgramma + nome).c_str(), "wb"))
        std::fclose(f);
    return 1;
}
