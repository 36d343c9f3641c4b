#pragma once
// Reading the editor's number boxes: the whole text must be a decimal integer.
#include <string>

// The text, without surrounding blanks, as an integer; the default when it is not one.
int interoOppure(const std::string& testo, int predefinito);

// The preview's zoom box: one of its two fit modes, or a percentage from 10 to 500.
struct SceltaZoom {
    enum Tipo { LarghezzaPagina, PaginaIntera, Percentuale, FuoriIntervallo } tipo;
    int percentuale = 0;
};
// "250", "250%" and " 250 " are 250 percent; the texts of the fit modes are passed in.
SceltaZoom leggiZoom(const std::string& testo, const std::string& testoLarghezza,
                     const std::string& testoPagina);
