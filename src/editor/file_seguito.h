#pragma once
// The file an editor window shows, as the window last loaded or saved it, and what became of
// it since: another program may write a new file in its place (the main program writing the
// report again) or rename it within its folder (the main program setting a report of older
// results aside under a marked or dated name, whose text is then the one the window shows).
#include <cstdint>
#include <optional>
#include <string>

struct StatoFile {
    uint64_t dispositivo = 0, inode = 0;
    int64_t dimensione = 0, modificaNs = 0;
    bool operator==(const StatoFile&) const = default;
};

// The state of the regular file at the path; none when there is none.
std::optional<StatoFile> statoFile(const std::string& percorso);

struct FileSeguito {
    enum Esito {
        invariato,   // the file is the one known
        rinominato,  // the file known is in the same folder under another name
        riscritto,   // another file, or other bytes, under the name
        rimosso,     // nothing under the name, and the file known is nowhere in its folder
    } esito = invariato;
    std::string percorso;  // where the file is now: the new name when renamed
};

// What became of the file known under that path. A renamed file keeps its inode, size and
// time of change: the four together, never a reused inode alone, tell it.
FileSeguito seguiFile(const std::string& percorso, const StatoFile& noto);
