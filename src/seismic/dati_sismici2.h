#pragma once
// The job's seismic data after NTC 2008: site, hazard, spectrum parameters and the
// pseudo-static coefficients the footing calculation uses. The record computes nothing:
// its dialogs compute and store every derived value.
#include "foundation/base_file.h"
#include "seismic/membri_sismici.h"

class DatiSismici2 : public BaseFile, public MembriSismici {
public:
    static constexpr int32_t versioneCorpo = 166;
    static constexpr long lunghezzaCorpo = 34387;

    explicit DatiSismici2(Proprietario* proprietario);

    // Writes the body of the current version; 1 when every field was written.
    int scriviDati(FileBin& f) override;
    // Reads a body of version 128 or later (a later one like the current version). 0, with
    // the record unchanged, for an older version or a body cut short.
    int leggiDati(FileBin& f) override;
    void impostaDefault() override;
    // A value the seismic dialogs show that is not a number or lies beyond ±valoreLimite,
    // wherever the site is (a value no dialog shows nothing reads); in a seismic zone, the coefficients the calculation takes outside the
    // ranges of the seismic dialog (limiti_sismici.h).
    void fuoriIntervallo(ElencoFuoriIntervallo& elenco) const override;

    // The built-in values of one group, as an older body lacks it.
    void impostaDefaultSito();
    void impostaDefaultSpettri();
    void impostaDefaultSpettriY();
    void impostaDefaultCoefficienti();

    // New-job values: "sism.def" of the install folder, or the built-ins, then written there.
    void leggiDefault();
    // The current values as the library's defaults ("dati.ssm").
    int salvaDefault();
    // The seismic coefficients dialog on this record (its result is not used).
    int inputDati();

    // Equal when every value the body carries is equal.
    bool operator==(const DatiSismici2& altro) const
    {
        return static_cast<const MembriSismici&>(*this) == altro;
    }

    float accGravita = 980.665f;  // cm/s²; never saved
    int32_t ricalcolaSpettri = 0; // the spectrum dialog recomputes on opening; never saved
};
