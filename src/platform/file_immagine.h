#pragma once
// A file that holds one fixed-size byte image of a record (the results files).
#include <cstdint>
#include <string>
#include <vector>

// Writes the image whole or not at all (temporary file and rename).
bool scriviFileImmagine(const std::string& percorso, const std::vector<uint8_t>& immagine);
// Reads up to immagine.size() bytes into the image (the rest left zero); returns how many
// bytes the file held, or -1 when it cannot be opened.
long leggiFileImmagine(const std::string& percorso, std::vector<uint8_t>& immagine);
