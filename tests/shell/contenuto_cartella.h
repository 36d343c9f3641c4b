#pragma once
// A folder's files and subfolders with their bytes, to compare a folder before and after a
// step, and to put it back as it was.
#include "common/fixtures.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

using Contenuto = std::map<std::string, std::vector<uint8_t>>;

// Every file under the folder with its bytes (a folder as "/").
inline Contenuto contenuto(const std::filesystem::path& cartella)
{
    Contenuto r;
    for (const auto& e : std::filesystem::recursive_directory_iterator(cartella))
        r[std::filesystem::relative(e.path(), cartella).string()] =
            e.is_regular_file() ? leggiByteFile(e.path()) : std::vector<uint8_t>{'/'};
    return r;
}

// The folder emptied and filled again with what stato holds.
inline void ripristina(const std::filesystem::path& cartella, const Contenuto& stato)
{
    std::filesystem::remove_all(cartella);
    std::filesystem::create_directories(cartella);
    for (const auto& [nome, byte] : stato)
        if (byte == std::vector<uint8_t>{'/'})
            std::filesystem::create_directories(cartella / nome);
    for (const auto& [nome, byte] : stato)
        if (byte != std::vector<uint8_t>{'/'})
            scriviByteFile(cartella / nome, byte);
}
