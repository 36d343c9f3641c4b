#pragma once
// Shape of the footing and the column standing on it: the column section's name in the
// section archive and its rotation.
#include "data/forma_plinto.h"
#include "data/sezioni_archivio.h"
#include "foundation/base_file.h"

#include <string>

class DatiForm : public BaseFile {
public:
    DatiForm(Proprietario* formPrincipale, int* dialogoFormaAperto, int* disegnoAbilitato);

    int scriviDati(FileBin& f) override;
    // 0 only when the file ends inside the body; the record is then unchanged.
    int leggiDati(FileBin& f) override;
    // A rotation, offset or DOS column size that is not a number within ±misuraLimite, a
    // kind the program does not know; a rotation beyond ±180 degrees is listed by
    // fuoriIntervallo.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;

    void leggiDefault();
    void salvaDefault();
    void impostaPredefiniti();

    // The box of the column section turned by `rotazione`. A section the archive lacks
    // is sized as "30x30" while the record keeps its name, so that the calculation can
    // still refuse it by name. 1 when the job's own section was found, else 0.
    int calcIngombroPilastro(double& larghezzaX, double& larghezzaY, double& xCentro,
                             double& yCentro) const;

    // The archive the column section is looked up in: the one given here, else the
    // owner's section archive; with neither every column is sized as 30 x 30.
    void usaSezioni(const SezioniColonna* archivio) { sezioni = archivio; }
    const SezioniColonna* sezioniUsate() const;

    // Whether a name fits the 30 characters (Windows-1252) of the file's field.
    static bool nomeSezioneAmmesso(const std::string& nome);

    Proprietario* formPrincipale;
    int* dialogoFormaAperto;
    int* disegnoAbilitato;

    std::string nomeSezione = "30x30";
    double rotazione = 0;          // degrees, counter-clockwise
    double dx = 0, dy = 0;         // not in use: 0 after every read
    double larghezzaPilastro = 30, altezzaPilastro = 30;   // from jobs of the DOS version
    FormaPlinto tipoForma = FormaPlinto::parallelepipedo;
    int improntaMensola = 0;       // cantilever footprint: 0 rectangular, 1 trapezoidal

    static constexpr int32_t marcatore = 1256789;
    static constexpr int32_t versione = 121;
    static constexpr size_t campoNome = 31;

private:
    const SezioniColonna* sezioni = nullptr;
    mutable SezioniArchivio archivioProprietario;
};
