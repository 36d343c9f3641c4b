#pragma once
// A document as plain text: one line per paragraph, a table row's cells joined by tabs,
// pictures left out.
#include "editor/documento_rtf.h"

#include <string>

std::string testoSemplice(const DocumentoRtf& documento);
// The same text with every line longer than the width broken at its last space that fits
// (the space dropped); a word longer than a line is cut. Width counts characters, not bytes.
std::string testoACapo(const std::string& utf8, size_t larghezza);
