/*
 * Decodes an uncompressed Windows bitmap into RGB rows from the top, then compresses them to JPEG
 * in memory with libjpeg. An unsupported or truncated bitmap gives an empty pixel buffer, which
 * jpegDaBmp passes on as an empty result before libjpeg is set up.
 */
#include "output/immagine_bmp.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace {

// Little-endian read; the caller guarantees that o + 3 is inside b. The top byte is made unsigned
// first, since shifting 0x80 or more by 24 would overflow an int.
uint32_t u32(const std::vector<uint8_t>& b, size_t o)
{
    return b[o] | b[o + 1] << 8 | b[o + 2] << 16 | static_cast<uint32_t>(b[o + 3]) << 24;
}
uint16_t u16(const std::vector<uint8_t>& b, size_t o) { return static_cast<uint16_t>(b[o] | b[o + 1] << 8); }

// The pixels as RGB rows from the top; empty when the header is not one we read.
std::vector<uint8_t> pixelRgb(const std::vector<uint8_t>& b, int& w, int& h)
{
    // 54 bytes cover the file header and the basic info header, so the fixed offsets read below
    // need no further checks.
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return {};
    const uint32_t inizio = u32(b, 10);
    const int32_t larghezza = static_cast<int32_t>(u32(b, 18));
    // The sign gives the row order: positive is stored bottom-up, negative top-down.
    const int32_t altezzaFirmata = static_cast<int32_t>(u32(b, 22));
    const int bit = u16(b, 28);
    const uint32_t compressione = u32(b, 30);
    const bool bitfieldsSemplici = compressione == 3 && bit == 32;
    if ((compressione != 0 && !bitfieldsSemplici) || (bit != 24 && bit != 32) || larghezza <= 0 ||
        altezzaFirmata == 0 || larghezza > 20000 || std::abs(altezzaFirmata) > 20000)
        return {};
    w = larghezza;
    h = std::abs(altezzaFirmata);
    // Rows are padded to a multiple of 4 bytes: 5 pixels of 24 bits take 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    const size_t passo = (static_cast<size_t>(w) * static_cast<size_t>(bit / 8) + 3) & ~size_t{3};
    if (inizio + passo * static_cast<size_t>(h) > b.size())
        return {};
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
    for (int y = 0; y < h; ++y) {
        const int riga = altezzaFirmata > 0 ? h - 1 - y : y;
        const uint8_t* s = b.data() + inizio + passo * static_cast<size_t>(riga);
        uint8_t* d = rgb.data() + static_cast<size_t>(y) * static_cast<size_t>(w) * 3;
        for (int x = 0; x < w; ++x, s += bit / 8, d += 3) {
            // Pixels are stored blue, green, red; a fourth byte, if present, is skipped.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
        }
    }
    return rgb;
}

}  // namespace

std::vector<uint8_t> jpegDaBmp(const std::vector<uint8_t>& bmp, int& larghezza, int& altezza)
{
    std::vector<uint8_t> rgb = pixelRgb(bmp, larghezza, altezza);
    if (rgb.empty())
        return {};
    jpeg_compress_struct c{};
    jpeg_error_mgr errore{};
    c.err = jpeg_std_error(&errore);
    jpeg_create_compress(&c);
    unsigned char* uscita = nullptr;
    unsigned long dimensione = 0;
    jpeg_mem_dest(&c, &uscita, &dimensione);
    c.image_width = static_cast<JDIMENSION>(larghezza);
    c.image_height = static_cast<JDIMENSION>(altezza);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    // Line drawings: a high quality keeps thin lines and small texts sharp.
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
        JSAMPROW riga = rgb.data() + static_cast<size_t>(c.next_scanline) * static_cast<size_t>(larghezza) * 3;
        jpeg_write_scanlines(&c, &riga, 1);
    }
    jpeg_finish_compress(&c);
    // The buffer was allocated by libjpeg, and its address and size are final only after
    // jpeg_finish_compress: copy first, then free.
    std::vector<uint8_t> jpeg(uscita, uscita + dimensione);
    jpeg_destroy_compress(&c);
    std::free(uscita);
    return jpeg;
}
