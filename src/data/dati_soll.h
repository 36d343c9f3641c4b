#pragma once
// One table of load combinations at the column base: N (kg, compression positive), Mx and
// My (kg·m; Mx with the sign opposite to the one the user types), and optionally the
// shears Tx, Ty (kg) and the torsion Mt (kg·m). The arrays hold `maxComb` entries from
// construction on and are never reallocated.
#include "foundation/base_file.h"

#include <vector>

// The most combinations a job's load table holds.
constexpr int combinazioniPerTabella = 5000;

class DatiSoll : public BaseFile {
public:
    DatiSoll(Proprietario* proprietario, int conTaglio, int conTorsione, int maxComb);

    // The body carries neither flag: it reads back only into a table with the same flags.
    int scriviDati(FileBin& f) override;
    // A count below 0 or above the capacity, or a file ending inside the body, is refused
    // with 0 and the table is left as it was.
    int leggiDati(FileBin& f) override;
    // A count that does not fit the table. A load that is not a number is not refused: the
    // job lists it (under the page that shows it) until it is corrected.
    void valoriRifiutati(ElencoFuoriIntervallo& elenco) const override;

    void azzera();
    // This table becomes an image of the source, flags included; at most `maxComb`
    // entries are taken.
    void copia(const DatiSoll& sorgente);
    // 1 when both hold the same combinations (the flags of this table decide which
    // arrays take part), else 0.
    int confronta(const DatiSoll& altra) const;

    int conTaglio;
    int conTorsione;
    int numComb = 0;
    int maxComb;
    std::vector<double> N, Mx, My, aux1, aux2, Tx, Ty, Mt;

private:
    std::vector<std::vector<double>*> arrayScritti();
};
