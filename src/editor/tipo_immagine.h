#pragma once
// Which kind of picture a file holds, judged by its extension as the insert command does.
#include <string>

enum class TipoImmagine { NonSupportato, Jpeg, Bitmap, Png, Icona, Metafile };

// The extension of a path with its dot, in capitals (".JPEG"); empty when it has none.
std::string estensioneMaiuscola(const std::string& percorso);
TipoImmagine tipoImmagine(const std::string& estensioneMaiuscola);
