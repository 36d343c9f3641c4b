#pragma once
// A document as an HTML page, in one of two forms: styled by a style sheet in the page's head
// (one class per character format and per alignment), or without any style sheet, formats
// given by the older font, bold, italic and underline tags, for readers that know no CSS.
// Pictures are referred to by the file names given, one per picture in document order.
#include "editor/documento_rtf.h"

#include <string>
#include <vector>

enum class StileHtml { FoglioStile, SenzaStile };

std::string scriviHtml(const DocumentoRtf& documento, const std::string& titolo,
                       const std::vector<std::string>& fileImmagini, StileHtml stile);
