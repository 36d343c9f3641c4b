#pragma once
// A DXF group writer that keeps the file in memory, in the library's own text layout, so
// that blocks found while writing the entities can still be placed in the sections that
// precede them. The library's entity writers take its file writer, hence the base class;
// its file stays the null device and every group goes to the chosen text.
#include <string>

#include <dxflib/dl_writer_ascii.h>

class ScrittoreDxfMemoria : public DL_WriterA {
public:
    explicit ScrittoreDxfMemoria(DL_Codes::version versione);

    // The text that the following groups are appended to.
    void scriviIn(std::string& testo) { destinazione_ = &testo; }

    void dxfReal(int codice, double valore) const override;
    void dxfInt(int codice, int valore) const override;
    void dxfHex(int codice, int valore) const override;
    void dxfString(int codice, const char* valore) const override;
    void dxfString(int codice, const std::string& valore) const override;

private:
    void codice(int codice) const;

    std::string* destinazione_ = nullptr;
};
