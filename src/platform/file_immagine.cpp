/*
 * Writes a byte image through the safe file writer and reads one back into a buffer whose size the
 * caller sets beforehand.
 */
#include "platform/file_immagine.h"

#include "platform/file_bin.h"
#include "platform/scrittura_sicura.h"

#include <algorithm>

bool scriviFileImmagine(const std::string& percorso, const std::vector<uint8_t>& immagine)
{
    return scriviFileSicuro(percorso, [&](FileBin& f) {
        f.scriviByte(immagine.data(), immagine.size());
        return true;
    });
}

long leggiFileImmagine(const std::string& percorso, std::vector<uint8_t>& immagine)
{
    FileBin f;
    if (!f.apri(percorso, "rb"))
        return -1;
    std::fill(immagine.begin(), immagine.end(), 0);
    f.leggiByte(immagine.data(), immagine.size());
    // The position after the read is the number of bytes obtained, at most immagine.size().
    return std::max(0L, f.posizione());
}
