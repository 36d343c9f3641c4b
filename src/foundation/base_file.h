#pragma once
// Base of every persistent record. A record writes and reads its own body as raw
// little-endian fields on a file that is already open; this base saves and loads one
// record as a whole file: a float header (the data version), the body, an int16 trailer 1.
#include "foundation/fuori_intervallo.h"

#include <string>

class FileBin;
class Proprietario;

class BaseFile {
public:
    explicit BaseFile(Proprietario* proprietario) : proprietario(proprietario) {}
    virtual ~BaseFile() = default;

    virtual int scriviDati(FileBin& f) = 0;
    virtual int leggiDati(FileBin& f) = 0;
    // 1 when every value can be held (valoriRifiutati lists none). A job file that fails it
    // is refused.
    int controllaDati() const;
    // Adds the values the record cannot hold even until they are corrected, each with the
    // dialog and the field that show it: not a number, infinite, of a size no footing
    // exceeds, a kind or a count the program does not know, where the drawing of the job
    // or a field no dialog corrects would take it. Elsewhere such a value is only listed
    // by fuoriIntervallo.
    virtual void valoriRifiutati(ElencoFuoriIntervallo&) const {}
    // Adds the values its dialog would not let through (older programs allowed them).
    virtual void fuoriIntervallo(ElencoFuoriIntervallo&) const {}
    virtual int scriviDatiNew(FileBin&) { return 0; }
    virtual int leggiDatiNew(FileBin&) { return 0; }
    virtual void impostaDefault() {}

    // Saves the record as a whole file; on failure shows why (a full disk, a folder that
    // cannot be written, else text 10317) with the path, leaves any old file whole and
    // returns 0. 1 when written.
    int scriviFile(const std::string& cartella, const std::string& nome,
                   const std::string& estensione, int alternativo = 0);
    // 1 when the file was whole and the record accepted its body; a file that ends
    // before its trailer is deleted, 0.
    int leggiFile(const std::string& cartella, const std::string& nome,
                  const std::string& estensione, int alternativo = 0);
    // Saves into the given folder for the scope "loc", into the library for any other.
    int salvaDati(const std::string& ambito, const std::string& cartella);

    // folder + separator when missing + name, then the extension: appended as it is when
    // it begins with '.', otherwise after a dot.
    static std::string percorsoFile(const std::string& cartella, const std::string& nome,
                                    const std::string& estensione);

    std::string estensione;        // the record's own extension for salvaDati, without dot
    Proprietario* proprietario;
};
