/*
 * Looks for a marker file on disk; a lookup that fails counts as absent.
 */
#include "foundation/calcoli_in_corso.h"

#include <filesystem>

bool calcoliInCorso()
{
    return calcoliInCorso(std::string());
}

bool calcoliInCorso(const std::string& cartella)
{
    std::error_code ec;
    return std::filesystem::exists(cartella + "calcoliInProgress.txt", ec);
}
