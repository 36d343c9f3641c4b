#pragma once
// Reads rich text into a document. Whatever the text holds, the reader never fails: what
// it does not know (fields, objects, metafile pictures, nested tables, headers) is
// skipped or kept as plain text, and a text cut short gives what came before the cut.
#include "editor/documento_rtf.h"

#include <string_view>

DocumentoRtf leggiRtf(std::string_view testo);
