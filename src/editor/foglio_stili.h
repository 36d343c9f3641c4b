#pragma once
// The editor's numbered text styles: every character format the document uses gets a
// number, and a change of format reuses an equal style before it adds one.
#include "editor/documento_rtf.h"

#include <string>
#include <vector>

// What a text conversion changes, by its code: 1 bold, 2 italic, 3 underline, 4 font
// name, 6 size (whole points).
struct ValoriConversione {
    bool grassetto = false, corsivo = false, sottolineato = false;
    std::string font;
    int punti = 12;
};

class FoglioStili {
public:
    FoglioStili() { azzera(); }
    // Back to the one style "Normal text": Times New Roman, 12.
    void azzera();
    int numeroStili() const { return static_cast<int>(stili_.size()); }
    const FormatoCarattere& stile(int numero) const { return stili_.at(static_cast<size_t>(numero)); }
    // The number of the style equal to the format, added when missing.
    int trovaOAggiungi(const FormatoCarattere& formato);
    // The style that differs from style "numero" by the conversion "codice".
    int converti(int numero, int codice, const ValoriConversione& valori);

private:
    std::vector<FormatoCarattere> stili_;
};
