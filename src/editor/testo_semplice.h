#pragma once
// A document as plain text: one line per paragraph, a table row's cells joined by tabs,
// pictures left out.
#include "editor/documento_rtf.h"

#include <string>

std::string testoSemplice(const DocumentoRtf& documento);
