#pragma once
// The encodings the editor meets: Windows-1252 ("ANSI") text as the Windows program wrote
// it, UTF-16 little-endian ("Unicode", with its byte-order mark) and UTF-8.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

std::string utf8DaAnsi(std::string_view ansi);
std::string utf8DaCodice(char32_t codice);
// The characters of a UTF-8 text; an invalid byte becomes U+FFFD.
std::vector<char32_t> codiciDaUtf8(std::string_view utf8);
// The Windows-1252 byte of a character, -1 when it has none.
int byteAnsi(char32_t codice);

enum class Codifica { Ansi, Utf16, Utf8 };
// How a text file is encoded: a byte-order mark decides; without one, text with every
// second byte zero is UTF-16, valid UTF-8 holding non-ASCII characters is UTF-8, the rest ANSI.
Codifica rilevaCodifica(const std::vector<uint8_t>& byte);
// The file's text in UTF-8, read in the given encoding (a byte-order mark is dropped).
std::string testoDaByte(const std::vector<uint8_t>& byte, Codifica codifica);
// A UTF-8 text as file bytes: ANSI (characters it lacks become '?'), or UTF-16 with its mark.
std::vector<uint8_t> byteDaTesto(std::string_view utf8, Codifica codifica);
