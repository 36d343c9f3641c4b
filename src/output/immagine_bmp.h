#pragma once
// A Windows bitmap turned into JPEG bytes, the kind of picture rich text carries.
#include <cstdint>
#include <vector>

// Uncompressed bitmaps of 24 or 32 bits per pixel, bottom-up or top-down; empty for any
// other kind.
std::vector<uint8_t> jpegDaBmp(const std::vector<uint8_t>& bmp, int& larghezza, int& altezza);
