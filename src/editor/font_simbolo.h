#pragma once
// Text in the Symbol font: the reports write Greek letters and a few signs as Latin
// characters in that font, which only the Windows Symbol font shows as intended. Read
// back, they become the Unicode characters they stand for, so any font shows them.
#include <string>

bool eFontSimbolo(const std::string& nomeFont);
// The character a byte in the Symbol font stands for, in UTF-8; empty when the byte
// means the same as in Windows-1252.
std::string carattereSimbolo(unsigned char byte);
