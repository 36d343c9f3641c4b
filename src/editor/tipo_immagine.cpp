/*
 * Sorts picture files by the extension of their path alone, without opening them.
 */
#include "editor/tipo_immagine.h"

std::string estensioneMaiuscola(const std::string& percorso)
{
    size_t barra = percorso.find_last_of('/');
    size_t punto = percorso.find_last_of('.');
    // A dot before the last '/' belongs to a folder: "/a.b/foto" has no extension.
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return {};
    std::string e = percorso.substr(punto);
    for (char& c : e)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return e;
}

// The comparison is exact, so pass what estensioneMaiuscola returns: ".jpg" would give
// NonSupportato.
TipoImmagine tipoImmagine(const std::string& e)
{
    if (e == ".JPG" || e == ".JPEG") return TipoImmagine::Jpeg;
    if (e == ".BMP" || e == ".DIB") return TipoImmagine::Bitmap;
    if (e == ".PNG") return TipoImmagine::Png;
    if (e == ".ICO") return TipoImmagine::Icona;
    if (e == ".WMF" || e == ".EMF") return TipoImmagine::Metafile;
    return TipoImmagine::NonSupportato;
}
