#pragma once
// The socket bars of one direction as the socket design leaves them (counts, diameters in
// mm, areas in cm², lengths in cm, bar marks), kept with the reinforcement data.
#include <cstdint>
#include <vector>

class FileBin;

struct ArmaturaBicchiere {
    static constexpr int dimensioneFile = 136;

    int nVertPilastrini = 0, nVertPareti = 0;
    double lungVertPareti = 0, lungVertPilastrini = 0, diamVertPareti = 0;
    int posVertPilastrini = 0, posVertPareti = 0;
    int nOrizz1 = 0, nOrizz2 = 0;
    double areaOrizz1 = 0, areaOrizz2 = 0;
    int nOrizz3 = 0, nOrizz4 = 0;
    double areaOrizz3 = 0, areaOrizz4 = 0;
    double lungOrizz1 = 0, lungOrizz3 = 0, lungOrizz2 = 0, lungOrizz4 = 0;
    int posOrizz1 = 0, posOrizz2 = 0, posOrizz3 = 0, posOrizz4 = 0;

    void scrivi(FileBin& f) const;
    void leggi(FileBin& f);
    // Takes the fields from a socket results image whose block starts `scarto` bytes
    // after the first direction's.
    void copiaDaImmagine(const uint8_t* immagine, int scarto);
};

// The socket bars common to both directions.
struct DatiBicc {
    static constexpr int dimensioneFile = 60;

    double diamVertPilastrini = 0;
    int nOrizzInf = 0;
    double lungOrizzInfB = 0, lungOrizzInfA = 0, diamOrizzInf = 0;
    int posOrizzInfB = 0, posOrizzInfA = 0;
    double diamOrizzSup1 = 0, diamOrizzSup2 = 0;

    // On file the two last doubles come before the two marks.
    void scrivi(FileBin& f) const;
    void leggi(FileBin& f);
    void copiaDaImmagine(const uint8_t* immagine);
};
