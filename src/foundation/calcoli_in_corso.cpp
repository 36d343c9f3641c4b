#include "foundation/calcoli_in_corso.h"

#include <filesystem>

bool calcoliInCorso()
{
    std::error_code ec;
    return std::filesystem::exists("calcoliInProgress.txt", ec);
}
