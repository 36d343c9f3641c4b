#pragma once
// Where the editor's file dialogs start and what a save dialog adds to a bare name.
#include <string>

// The document's folder, else the folder last chosen in a dialog, else the user's documents.
std::string cartellaIniziale(const std::string& documento, const std::string& ultima,
                             const std::string& documentiUtente);
// The extension of a filter's first pattern, without the dot: "HTML - CSS (*.htm;*.html)"
// gives "htm"; empty when the filter has none ("All (*)").
std::string estensioneDelFiltro(const std::string& filtro);
