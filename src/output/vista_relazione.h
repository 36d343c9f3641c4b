#pragma once
// The one view every report document is built on, one document at a time, and its
// style sheet: ten text styles that each new document rebuilds from the report options.
#include "editor/documento_rtf.h"

#include <array>

struct VistaRelazione {
    DocumentoRtf documento;
    std::array<FormatoCarattere, 10> stili;
    void Clear() { documento = {}; }
};

VistaRelazione& vistaRelazione();
