#pragma once
// Text in the fixed-length fields of binary files is Windows-1252, as the Windows program
// wrote it; in memory and on screen text is UTF-8. These two convert at the file boundary.
#include <string>
#include <string_view>

std::string utf8DaCp1252(std::string_view cp1252);
// Characters Windows-1252 cannot hold become '?'; invalid UTF-8 bytes too.
std::string cp1252DaUtf8(std::string_view utf8);
