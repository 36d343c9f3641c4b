#pragma once
// What the fuzz targets share: the string table and the "C" numbers loaded once, a user
// interface that answers every box and keeps nothing (a recorder would grow without end),
// and files in a folder of this process for the readers that take a path.
#include <cstdint>
#include <string>

void preparaFuzz();
// The folder, ending with '/'.
const std::string& cartellaFuzz();
// The bytes as the file nome of that folder; its path.
std::string fileFuzz(const uint8_t* dati, size_t n, const std::string& nome = "ingresso");
// Ends the run as a failure when a property of the reader does not hold.
void verificaFuzz(bool condizione, const char* che);
