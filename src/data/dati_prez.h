#pragma once
// Unit prices of the cost estimate, in the currency of `unitaMonetaria`.
#include "foundation/base_file.h"

class DatiPrez : public BaseFile {
public:
    explicit DatiPrez(Proprietario* formPrincipale);

    int scriviDati(FileBin& f) override;
    // 0 only when the file ends inside the body; the record is then unchanged.
    int leggiDati(FileBin& f) override;
    // A price is never refused: whatever it holds (not a number, infinite, beyond the
    // dialog's range, 0 to prezzoMassimo) is what fuoriIntervallo lists.
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;
    static constexpr double prezzoMassimo = 9000000;

    void leggiDefault();
    void salvaDefault();
    bool ugualePrezzi(const DatiPrez& altro) const;

    double prezzoCls = 0;               // per m³, without excavation and formwork
    double prezzoMagrone = 0;           // per m³
    double prezzoAcciaio = 0;           // per kg
    double prezzoCasseratura = 0;       // per m²
    double prezzoScavo = 0;             // per m³
    double prezzoAcciaioBicchiere = 0;  // per kg
    double prezzoClsBicchiere = 0;      // per m³, without formwork
};
