/*
 * Converts text between Windows-1252 and UTF-8, going through one code point at a time. Both
 * directions share the table of bytes 0x80-0x9F, the range where Windows-1252 differs from
 * Latin-1; the other bytes equal their code points. Nothing is reported to the caller: what cannot
 * be converted shows as '?' in the result.
 */
#include "platform/cp1252.h"

#include <cstdint>

namespace {
// Code points of the bytes 0x80-0x9F; 0 where Windows-1252 leaves the byte undefined.
constexpr char32_t alti[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};

// Three bytes are enough, since the largest code point passed in is 0x2122. For example 0x20AC
// becomes E2 82 AC.
void aggiungiUtf8(std::string& s, char32_t c)
{
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char byteDaCodice(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The index in the table gives the byte back: 0x20AC is at 0, so it becomes 0x80.
    for (int i = 0; i < 32; ++i)
        if (alti[i] != 0 && alti[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}
}

std::string utf8DaCp1252(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    for (unsigned char b : in) {
        char32_t c = b;
        if (b >= 0x80 && b < 0xA0)
            c = alti[b - 0x80] ? alti[b - 0x80] : b;
        aggiungiUtf8(out, c);
    }
    return out;
}

std::string cp1252DaUtf8(std::string_view in)
{
    std::string out;
    out.reserve(in.size());
    size_t i = 0;
    while (i < in.size()) {
        auto b = static_cast<unsigned char>(in[i]);
        char32_t c = 0;
        size_t lung = 1;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            lung = 2;
        } else if ((b & 0xF0) == 0xE0) {
            lung = 3;
        } else if ((b & 0xF8) == 0xF0) {
            lung = 4;
        } else {
            out += '?';
            ++i;
            continue;
        }
        if (lung > 1) {
            // Checked before the continuation bytes are read, so that in[i + k] stays inside the
            // text.
            if (i + lung > in.size()) {
                out += '?';
                break;
            }
            // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for 2, 3 or
            // 4 bytes. C3 A9 gives 3, then (3 << 6) | 0x29 = 0xE9.
            c = b & (0x7F >> lung);
            bool valido = true;
            for (size_t k = 1; k < lung; ++k) {
                auto cont = static_cast<unsigned char>(in[i + k]);
                if ((cont & 0xC0) != 0x80)
                    valido = false;
                c = (c << 6) | (cont & 0x3F);
            }
            if (!valido) {
                out += '?';
                // Steps over the lead byte alone, so the bytes after it are decoded afresh: C3 41
                // gives "?A".
                ++i;
                continue;
            }
        }
        out += byteDaCodice(c);
        i += lung;
    }
    return out;
}
