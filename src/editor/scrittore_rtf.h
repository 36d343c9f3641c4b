#pragma once
// Writes a document as rich text (Windows-1252 with \u escapes beyond it), the form the
// editor's reader and the word processors read back.
#include "editor/documento_rtf.h"

#include <string>

std::string scriviRtf(const DocumentoRtf& documento);
