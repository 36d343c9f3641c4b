/*
 * Tells what became of a file by comparing its present device, inode, size and modification time
 * with those noted earlier. The path itself is looked at first; its folder is searched only when
 * another file, or none, stands there.
 */
#include "editor/file_seguito.h"

#include <filesystem>

#include <sys/stat.h>

namespace fs = std::filesystem;

std::optional<StatoFile> statoFile(const std::string& percorso)
{
    struct stat s{};
    if (percorso.empty() || stat(percorso.c_str(), &s) != 0 || !S_ISREG(s.st_mode))
        return std::nullopt;
    return StatoFile{static_cast<uint64_t>(s.st_dev), static_cast<uint64_t>(s.st_ino), static_cast<int64_t>(s.st_size),
                     static_cast<int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
}

FileSeguito seguiFile(const std::string& percorso, const StatoFile& noto)
{
    const std::optional<StatoFile> ora = statoFile(percorso);
    if (ora == noto)
        return {FileSeguito::invariato, percorso};
    // Written over in place: the same file, other bytes.
    if (ora && ora->dispositivo == noto.dispositivo && ora->inode == noto.inode)
        return {FileSeguito::riscritto, percorso};
    // A folder that cannot be read ends the search through ec instead of an exception, and the
    // file then counts as rewritten or removed.
    std::error_code ec;
    const fs::path cartella = fs::path(percorso).parent_path();
    for (fs::directory_iterator i(cartella.empty() ? fs::path(".") : cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
        const std::string altro = i->path().string();
        if (i->path().filename() != fs::path(percorso).filename() && statoFile(altro) == noto)
            return {FileSeguito::rinominato, altro};
    }
    return {ora ? FileSeguito::riscritto : FileSeguito::rimosso, percorso};
}
