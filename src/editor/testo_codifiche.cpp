/*
 * Converts text between UTF-8, Windows-1252 and little-endian UTF-16. sequenzaUtf8 is the one
 * strict decoder: codiciDaUtf8 builds on it and replaces what it rejects, while rilevaCodifica
 * uses the same rejection to tell UTF-8 from ANSI. For raw bytes, rilevaCodifica guesses the
 * encoding, testoDaByte decodes accordingly and byteDaTesto goes the opposite way.
 */
#include "editor/testo_codifiche.h"

#include "platform/cp1252.h"

std::string utf8DaAnsi(std::string_view ansi)
{
    return utf8DaCp1252(ansi);
}

std::string utf8DaCodice(char32_t c)
{
    std::string s;
    // Surrogates and values beyond Unicode become U+FFFD, so the result is valid UTF-8 for any
    // input.
    if (c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        c = 0xFFFD;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        // Six bits go into the last byte, the rest into the first: U+00E9 gives C3 A9.
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

namespace {
// The length of the valid UTF-8 sequence at i and its character; 0 when invalid.
size_t sequenzaUtf8(std::string_view s, size_t i, char32_t& c)
{
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length; a continuation byte in first place gives 0.
    // The size check that follows keeps the loop from reading past a cut sequence.
    size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size())
        return 0;
    c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (t & 0x3F);
    }
    // The smallest value each length may carry: C0 AF would decode to 0x2F, which fits in one
    // byte, and is refused as overlong.
    static const char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimo[n] || c > 0x10FFFF || (c >= 0xD800 && c < 0xE000))
        return 0;
    return n;
}
}

std::vector<char32_t> codiciDaUtf8(std::string_view s)
{
    std::vector<char32_t> codici;
    for (size_t i = 0; i < s.size();) {
        char32_t c = 0;
        size_t n = sequenzaUtf8(s, i, c);
        codici.push_back(n ? c : 0xFFFD);
        // After an error only one byte is skipped, so good text behind it survives: C3 41 gives
        // U+FFFD and then A.
        i += n ? n : 1;
    }
    return codici;
}

int byteAnsi(char32_t c)
{
    if (c < 0x80)
        return static_cast<int>(c);
    std::string a = cp1252DaUtf8(utf8DaCodice(c));
    // A question mark here means no equivalent in Windows-1252; a real one is below 0x80 and has
    // already returned.
    if (a.size() != 1 || a[0] == '?')
        return -1;
    return static_cast<unsigned char>(a[0]);
}

Codifica rilevaCodifica(const std::vector<uint8_t>& b)
{
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE)
        return Codifica::Utf16;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF)
        return Codifica::Utf8;
    if (b.size() >= 2 && b.size() % 2 == 0) {
        // Without a mark, UTF-16 is recognised by up to 100 leading pairs that all have a zero
        // high byte and a nonzero low one, as in 41 00 42 00.
        bool zeriDispari = true;
        for (size_t i = 1; i < b.size() && i < 200 && zeriDispari; i += 2)
            zeriDispari = b[i] == 0 && b[i - 1] != 0;
        if (zeriDispari)
            return Codifica::Utf16;
    }
    std::string_view s(reinterpret_cast<const char*>(b.data()), b.size());
    bool nonAscii = false;
    for (size_t i = 0; i < s.size();) {
        char32_t c = 0;
        size_t n = sequenzaUtf8(s, i, c);
        if (n == 0)
            return Codifica::Ansi;
        nonAscii = nonAscii || n > 1;
        i += n;
    }
    // Pure ASCII, and empty input too, counts as ANSI; the bytes read the same either way.
    return nonAscii ? Codifica::Utf8 : Codifica::Ansi;
}

std::string testoDaByte(const std::vector<uint8_t>& b, Codifica codifica)
{
    std::string_view s(reinterpret_cast<const char*>(b.data()), b.size());
    if (codifica == Codifica::Ansi)
        return utf8DaAnsi(s);
    if (codifica == Codifica::Utf8) {
        if (s.substr(0, 3) == "\xEF\xBB\xBF")
            s.remove_prefix(3);
        std::string t;
        // Decoding and encoding again turns invalid bytes into U+FFFD.
        for (char32_t c : codiciDaUtf8(s))
            t += utf8DaCodice(c);
        return t;
    }
    std::string t;
    size_t i = (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) ? 2 : 0;
    for (; i + 1 < b.size(); i += 2) {
        char32_t c = b[i] | (b[i + 1] << 8);
        // D83D followed by DE00 joins into U+1F600, and the extra step skips the second unit. A
        // surrogate without its partner falls through and becomes U+FFFD; an odd last byte is
        // dropped.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < b.size()) {
            char32_t basso = b[i + 2] | (b[i + 3] << 8);
            if (basso >= 0xDC00 && basso < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (basso - 0xDC00);
                i += 2;
            }
        }
        t += utf8DaCodice(c);
    }
    return t;
}

std::vector<uint8_t> byteDaTesto(std::string_view utf8, Codifica codifica)
{
    std::vector<uint8_t> b;
    if (codifica == Codifica::Utf8)
        return {utf8.begin(), utf8.end()};
    if (codifica == Codifica::Ansi) {
        std::string a = cp1252DaUtf8(utf8);
        return {a.begin(), a.end()};
    }
    // The mark comes first so that rilevaCodifica recognises the bytes as UTF-16 when they are
    // read back.
    b = {0xFF, 0xFE};
    auto unita = [&](char32_t u) {
        b.push_back(static_cast<uint8_t>(u & 0xFF));
        b.push_back(static_cast<uint8_t>(u >> 8));
    };
    for (char32_t c : codiciDaUtf8(utf8)) {
        if (c >= 0x10000) {
            unita(0xD800 + ((c - 0x10000) >> 10));
            unita(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            unita(c);
        }
    }
    return b;
}
