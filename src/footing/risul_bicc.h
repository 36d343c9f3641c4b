#pragma once
// The results of one socket design: both directions and a common tail. Its 2,040-byte
// image is the file "risultBicc.ris"; a reader uses it only when the marker holds 1234
// and the file is whole, so a file cut anywhere counts as no results. The first word is
// written as 0.
#include "footing/risul_bicc_dir.h"

#include <string>
#include <vector>

class RisulBicc {
public:
    static constexpr size_t dimensione = 2040;
    static constexpr int32_t marcatoreRisultati = 1234;

    RisulBicc() = default;
    virtual ~RisulBicc() = default;

    // Clears the combination numbers of both directions.
    void azzera();

    std::vector<uint8_t> immagine() const;
    void caricaImmagine(const uint8_t* byte, size_t n);
    // Every field by name and value, in the order of the image.
    CampiNominati campiNominati() const;

    static std::string nomeFile(const std::string& dirLavoro);
    bool scriviFile(const std::string& percorso) const;
    // true when the file holds results (the marker was read and is 1234); a missing or
    // short file gives false.
    bool leggiFile(const std::string& percorso);

    RisulBiccDir direzioneA;     // actions N, Mx, Ty; frontal walls across A
    RisulBiccDir direzioneB;     // actions N, My, Tx; frontal walls across B
    int32_t marcatore = 0;       // 1234 when the record holds the results of a run
    // Where the bars checked come from; a file of an older run holds 0 there.
    enum OrigineBarre : int32_t {
        Progettate = 0,          // designed by a design run, and stored in the job
        Verificate = 1,          // the job's stored bars, verified as they are
        ProgettateInVerifica = 2,  // a verification of a job without socket bars: designed
        NonProgettabile = 3,     // the design gave up: not stored, the job keeps its bars
        NonProgettabileDimensioni = 4,  // a dimensional check failed: no bars designed
    };
    int32_t origineBarre = Progettate;
    double lp = 0;               // embedded length of the column, Hi - SpazioSotto (cm)
    double diamFrontA = 0;       // direction A's frontal bars (B's lateral ones), mm
    double diamFrontB = 0;       // direction B's frontal bars (A's lateral ones), mm
    double diamPilastrini = 0;   // corner-pillar bars, mm
    double diamPrimo = 0;        // first diameter of the socket list, mm
    int32_t nStaffeOrizz = 0;    // max(trunc(lp / (2 x horizontal spacing)), 2)
    double volumeCls = 0;        // concrete of the socket walls, cm³
};
