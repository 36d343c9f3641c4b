#pragma once
// The job's choice of materials: the names of the footing's and of the socket's material
// in the material archive. The calculation, report and drawing look them up by name.
#include "foundation/base_file.h"

#include <string>

class DatiMate2 : public BaseFile {
public:
    static constexpr int versione = 120;
    static constexpr size_t lunghezzaNome = 30;   // field bytes: 29 characters and terminator

    // Starts with the built-in material for both. The defaults file is read only by
    // leggiDefault, once the material archive is loaded, so that it can check the names.
    explicit DatiMate2(Proprietario* proprietario);

    int scriviDati(FileBin& f) override;
    // Takes the names as they stand: a job names its materials even where the archive
    // lacks them (the shell takes them from the job's own copy, or says they are missing).
    int leggiDati(FileBin& f) override;
    // A name that is not text a name can be: control characters.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;
    // "materiali.def" in the install folder.
    int salvaDefault();
    // Loads "materiali.def"; when it is missing or damaged, or names a material the archive
    // does not hold, that name becomes the built-in material's.
    void leggiDefault();
    // The materials dialog.
    int inputDati();

    // The 565-byte materials block of old job files, at the head of the data file: the
    // writer fills it with placeholders and its layout markers, the reader discards it.
    static void scriviDatiVecchi(FileBin& f);
    static int leggiDatiVecchi(FileBin& f);

    std::string nomeMaterialeFondazione;
    std::string nomeMaterialeBicchiere;

private:
    void verificaNome(std::string& nome) const;
};
