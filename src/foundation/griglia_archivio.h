#pragma once
// The grid of the archive browser as an archive manager fills it: the browser gives a
// grid of its own behind this interface, so the managers stay free of any toolkit.
// Columns and rows count from 0; row 0 is the header.
#include <cstdint>
#include <string>

class GrigliaArchivio {
public:
    virtual ~GrigliaArchivio() = default;
    virtual void pulisci() = 0;
    virtual void impostaDimensioni(int colonne, int righe, int colonneFisse, int righeFisse) = 0;
    // |font size x pixels per inch / 72|, the unit of the managers' sizes.
    virtual int unitaCarattere() const = 0;
    virtual void impostaAltezzaRigheDefault(int pixel) = 0;
    virtual void impostaAltezzaRiga(int riga, int pixel) = 0;
    virtual void impostaLarghezzaColonneDefault(int pixel) = 0;
    virtual void impostaLarghezzaColonna(int colonna, int pixel) = 0;
    // A header cell may hold a small HTML text (<P>, <FONT>, <Br>, <sub>).
    virtual void impostaCella(int colonna, int riga, const std::string& testo) = 0;
    virtual std::string cella(int colonna, int riga) const = 0;
    // Paints a cell's background in a colour 0x00BBGGRR.
    virtual void impostaColoreCella(int, int, int32_t) {}
    // The column as wide as its widest text from the given row on, plus 12 pixels.
    virtual void adattaLarghezzaColonna(int colonna, int primaRiga) = 0;
};
