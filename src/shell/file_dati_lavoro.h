#pragma once
// The body of a job's data file "dati.qz2", after its float header: every input record of
// the job in a fixed order. Older programs stopped after the price record; a marker and a
// layout number then announce the records added later, each from a given layout on.
//
// Reading is all or nothing: a file cut inside a record it promises, or that is not what
// its layout promises (a marker, a known layout number, the end where that layout ends), is
// refused and the job keeps every value it had; records that an older layout lacks take their new-job values,
// never the values of the job open before.
#include "foundation/fuori_intervallo.h"
#include "shell/voci_lavoro.h"

class FileDatiLavoro {
public:
    static constexpr double marcatore = 1234.0;
    static constexpr int32_t layoutCorrente = 127;
    // The first layout with the marker held only the four load tables after it.
    static constexpr int32_t primoLayout = 123;

    explicit FileDatiLavoro(VociLavoro voci) : voci_(std::move(voci)) {}
    // The file of the owner's job records; every record pointer of the owner must be set.
    // The main form writes and reads its data file through this:
    //     FileDatiLavoro::di(*this).scrivi(f);  FileDatiLavoro::di(*this).leggi(f);
    // and sets the new-job values with FileDatiLavoro::di(*this).datiDefault().
    static FileDatiLavoro di(Proprietario& p);

    // Writes every record; 1 when every field was written.
    int scrivi(FileBin& f);
    // 1 when the file was read (whole, or an older layout to its end); 0 when it was cut
    // short, holds a record that cannot be read or a value no record can hold (where the
    // drawing of the job reads it, or no dialog corrects it: not a number, infinite, beyond
    // any footing, a kind the program does not know: the records' valoriRifiutati, kept in
    // valoriRifiutati()): then nothing changed. A value merely outside its dialog's range
    // is read, and so is any other value that is not a number or a code the program does
    // not know (soil, design code, seismic data, prices, loads, available diameters); the
    // job lists them once open (StatoLavoro).
    int leggi(FileBin& f);
    // leggi that always leaves the job as it was: 1 when the file would be read.
    int prova(FileBin& f);
    // New-job values of every record but the materials, which keep their names.
    void datiDefault();
    // What made the last leggi or prova refuse a file whose records were whole, each with
    // its dialog and field; empty otherwise.
    const ElencoFuoriIntervallo& valoriRifiutati() const { return rifiutati_; }

private:
    // The records after the layout number, in file order, each with the first layout
    // that holds it.
    struct VoceDopoMarcatore {
        VoceLavoro* voce;
        int32_t daLayout;
    };
    std::array<VoceDopoMarcatore, 10> vociDopoMarcatore();
    std::array<VoceLavoro*, 6> vociIniziali();
    void scriviRecord(FileBin& f);
    int leggiRecord(FileBin& f);
    int leggiERipristina(FileBin& f, bool sempre);
    bool leggiVoce(VoceLavoro& v, FileBin& f);
    bool valoriAmmessi();
    static bool leggiMarcatore(FileBin& f, int32_t& layout);

    VociLavoro voci_;
    ElencoFuoriIntervallo rifiutati_;
};
