/*
 * Compares job names without regard to letter case and builds the path of a job's work folder.
 */
#include "shell/nomi_lavoro.h"

#include "foundation/testi.h"

#include <cctype>
#include <filesystem>

bool uguali(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    // The casts matter: tolower is undefined for negative values, which accented bytes can give as
    // plain char.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string nomeSenzanome()
{
    return caricaTesto(10578);
}

bool eSenzanome(const std::string& nomeLavoro)
{
    return uguali(nomeLavoro, nomeSenzanome());
}

// dirLavoro must already end with a slash, since none is added between it and the name.
std::string cartellaLavoroDi(const std::string& dirLavoro, const std::string& nomeLavoro)
{
    return dirLavoro + nomeLavoro + ".lav/";
}
