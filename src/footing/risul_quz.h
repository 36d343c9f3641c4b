#pragma once
// Everything one footing calculation finds: the two cantilever directions, punching, soil
// stresses, sliding, bearing capacity and the combinations that govern each check. Its
// 7,056-byte image is the results file "risult.ris" and the unit of the per-combination
// files; the report, the soil-stress dialog and the reinforcement copy read that image by
// offset. The first word of the image carries nothing and is written as 0.
//
// A governing combination is identified by its 1-based index in its load table, the
// approach (0 Approach 1, 1 Approach 2), the group of Approach 1 (1 A1+M1+R1, 2 A2+M2+R2,
// 1 otherwise) and the family of its table (IdCombinazione).
#include "footing/risul_aggiunti.h"
#include "footing/risul_dir.h"
#include "footing/risul_punz.h"

#include <string>
#include <vector>

class FileBin;

class RisulQuz {
public:
    static constexpr size_t dimensione = 7056;

    RisulQuz();
    RisulQuz(const RisulQuz&) = default;
    RisulQuz& operator=(const RisulQuz&) = default;
    // A run's record carries lists of every combination beside the image (megabytes in a
    // large job): handed on from pass to pass and to the driver, it is moved, not copied.
    RisulQuz(RisulQuz&&) = default;
    RisulQuz& operator=(RisulQuz&&) = default;
    virtual ~RisulQuz() = default;

    // Resets the values a calculation run builds up; metodo is kept.
    void azzera();
    // A record as it stands new, for the record of each combination to start from.
    static const RisulQuz& nuovo();

    std::vector<uint8_t> immagine() const;
    // Takes the first n bytes of an image (at most a whole one); the fields beyond keep
    // their values, as when a file ends early.
    void caricaImmagine(const uint8_t* byte, size_t n);

    // The results file of the work folder, written whole or not at all.
    static std::string nomeFile(const std::string& dirLavoro);
    // The work folder holds the results of a whole run: a shorter file is what a run that
    // failed half-way leaves.
    static bool presenti(const std::string& dirLavoro);
    // The results file and, beside it, the lists beyond the image (risul_aggiunti) with the
    // readings of beta of punzU and punzU0 (letture_registrate), written together: a reader
    // finds both of one run or the old ones.
    bool scriviFile(const std::string& percorso) const;
    // false when the file is missing or unreadable; a short file fills what it holds. The
    // lists beside it are taken when they are this image's, else there are none.
    bool leggiFile(const std::string& percorso);
    // The lists beside the results file percorso that go with the image as loaded, and the
    // readings of beta among them.
    void leggiAggiunti(const std::string& percorso);

    void scriviIn(uint8_t* p) const;
    void leggiDa(const uint8_t* p);
    // Every field by name and value, in the order of the image.
    CampiNominati campiNominati() const;

    // What the run found beyond the image, by name (kept in "risultAggiunti.ris"); empty
    // after a reset.
    RisulAggiunti aggiunti;

    int32_t metodo = 0;             // 1 limit states, 0 allowable stresses
    uint8_t progetto = 0;           // 1 design run, 0 verification of entered bars
    RisulDir risulDirX;             // section at the face orthogonal to x
    RisulDir risulDirY;             // section at the face orthogonal to y
    double nMax = 0;
    IdCombinazioneNMax idNMax;
    int32_t combPunzTA = 0;
    double tauPunzMax = 0;
    double forzaPunzRes = 0;        // FRes = 0.5 u h fctd
    double forzaPunz = 0;           // FSu
    double superficiePunz = 0;      // u h (cm²)
    uint8_t spessoreInsuffPunz = 0; // stress at u0 above vRd,max
    double dPunz = 0;               // mean effective depth (mm)
    double areaBasePunz = 0;        // mm²
    double vEdPunz = 0;             // N
    std::array<double, 2> mEdPunz = {}; // N mm
    double vRdMaxPunz = 0;          // MPa
    double rhoLPunz = 0;
    std::array<double, 2> rhoPunz = {};
    RisulPunz punzU;                // critical perimeter u
    RisulPunz punzU0;               // column perimeter
    RisulPunz punzUout;             // perimeter beyond which no punching bars are needed
    RisulPunz punzUAsw;             // perimeter needing the largest punching-bar area
    double aswTrovata = 0;          // area of one row as found (mm²)
    double aswFila = 0;             // area of one row
    double aswMin = 0;              // minimum area of one bar (mm²)
    int32_t nFilePunz = 0;          // rows of punching bars
    double angoloPunz = 0;          // degrees
    double aswTotale = 0;
    double fywdEff = 0;             // MPa
    std::array<double, 2> latiPilastroPunz = {}; // mm
    double srPunz = 0;              // radial spacing (mm)
    double stPunz = 0;              // tangential spacing (mm)
    int32_t combTensMax = 0;
    int32_t nIntersezioniAsse = 0;  // 0: the whole base reacts
    double areaTensTerr = 0;        // -1 when a pass failed
    std::array<double, 4> tensVertici = {};
    std::array<double, 2> xAsseNeutro = {};
    std::array<double, 2> yAsseNeutro = {};
    // Uplift of the governing combination that lifts the footing (combSollevamento, 0 when
    // nothing lifts it): the column's N, the unfactored weights of the footing (concrete and
    // socket walls) and of the soil on it, and the favourable factor they are taken with;
    // the water's pressure on the base is spintaAcqua. The footing lifts when the factored
    // weights do not exceed -N and the water's factored pressure.
    std::array<double, 2> pesiSollevamento = {};  // footing, soil (kg)
    double volumeQuzeto = 0;        // cm³
    uint8_t troppiPiegatiTaglio = 0;
    uint8_t troppiPiegatiPunz = 0;
    int32_t combScorr = 0;
    double ksScorr = 0;             // 1000 without horizontal force
    double ksScorrRichiesto = 0;    // 0: not asked
    // The water's pressure on the base (kg), written by a pass where the water table lies
    // above the base; -1000 after a reset, none.
    double spintaAcqua = 0;
    double rapportoScorrMin = 0;
    double aEffScorr = 0;
    double nTotScorr = 0;
    double nSollevamento = 0;       // kg
    double fattoreSollevamento = 0;
    int32_t combCarLim = 0;
    int32_t esitoCarLim = 0;
    uint8_t dimEffNegative = 0;
    double bCarLim = 0;
    double lCarLim = 0;
    double bEff = 0;
    double lEff = 0;
    double dPiano = 0;
    double eccB = 0;
    double eccL = 0;
    std::array<double, 5> carichiCarLim = {}; // N, MB, ML, HB, HL
    double phiCarLim = 0;
    double coesioneCarLim = 0;
    double coesioneNDreCarLim = 0;
    double gammaCarLim = 0;
    double gammaSatCarLim = 0;
    double gammaNgamma = 0;
    double qwCarLim = 0;
    double deltaScorr = 0;
    double caScorr = 0;
    double kpGamma = 0;
    double qDrenato = 0;
    double qNonDrenato = 0;
    double hCarLim = 0;
    double vCarLim = 0;
    double inclCarico = 0;
    std::array<double, 4> esponentiM = {}; // mB, mL, m, k
    double thetaH = 0;
    double rGamma = 0;
    std::array<double, 6> fattoriC = {};     // N, s, d, i, g, b
    std::array<double, 6> fattoriQ = {};
    std::array<double, 6> fattoriGamma = {};
    double qlim = 0;
    double qamm = 0;
    double caricoLimite = 0;
    uint8_t deformazionePiana = 0;
    double betaCarLim = 0;
    double tensTerrAdottata = 0;
    double rapportoCarLim = 0;
    double fattoreSicurezza = 0;
    double qlimQamm = 0;
    int32_t combQamm = 0;
    IdCombinazione idCombCarLim;
    IdCombinazione idCombQamm;
    double hScorr = 0;
    IdCombinazione idCombTensMax;
    IdCombinazione idCombSollevamento;
    IdCombinazione idCombScorr;
    IdCombinazione idCombPunzTA;
    std::array<double, 3> fattoriSismici = {}; // zc, zq, zgamma
    int32_t combSollevamento = 0;   // 1-based index; 0 no combination pulls
    int32_t quzetoAlto = 0;         // 1 for a tall footing

    // The water's pressure on the base (kg), 0 without water above the base.
    double acquaSullaBase() const { return spintaAcqua > 0 ? spintaAcqua : 0; }
    // The footing lifts under the governing uplift combination: its favourable weights do not
    // exceed the pull and the water's pressure, taken with fattoreAcqua, the destabilising
    // factor of its code and family (fattoriSollevamento).
    bool sollevato(double fattoreAcqua) const
    {
        return combSollevamento != 0 && !(fattoreSollevamento * (pesiSollevamento[0] + pesiSollevamento[1]) >
                                          -nSollevamento + fattoreAcqua * acquaSullaBase());
    }

private:
    struct Azzerato {};
    // The record as a reset leaves it, which nuovo holds.
    explicit RisulQuz(Azzerato);
};

// Per-combination files: one image per combination of a load table, at i x 7056.
extern const char* const nomeRisultCarLim;   // bearing capacity
extern const char* const nomeRisultSigPunz;  // soil stresses, sliding, overturning, punching

// work folder + base + "_" + family ("SLU", "SLV", "TA") + "_" + group ("1", or "2" for
// any other group) + ".ris".
std::string nomeFileRisulComb(const std::string& dirLavoro, const std::string& base,
                              FamigliaCarichi famiglia, int gruppo);
// The soil pressures of a service table of a limit-state run, one image per combination:
// work folder + "risultatiSigPunzNCmb_SLE_" + table (1 rare, 2 frequent, 3 quasi-permanent)
// + ".ris".
std::string nomeFileTensioniServizio(const std::string& dirLavoro, int tabella);
// Every per-combination file a run may make in the work folder, of either method.
std::vector<std::string> nomiFileCombinazioni(const std::string& dirLavoro);

// A per-combination file gathered in memory, with room for the records of a table of n
// combinations from the start, in room an earlier run's files held: grown record by record
// in fresh memory, its buffer was copied and faulted in time after time. The room is not
// zeroed first: every byte of the file is written, each record's image whole (zeros where its
// layout reserves) and the slots skipped before it as zeros, so nothing of an earlier file is
// left in it.
class FileRisulComb {
public:
    explicit FileRisulComb(int combinazioni);
    // Written into the given room, whatever its bytes.
    FileRisulComb(int combinazioni, std::vector<uint8_t> spazio);
    // The room of a file not taken is kept for the next run.
    ~FileRisulComb();
    FileRisulComb(const FileRisulComb&) = delete;
    FileRisulComb& operator=(const FileRisulComb&) = delete;

    // The record at slot i; the slots skipped before it read as zeros.
    void scrivi(int32_t i, const RisulQuz& r);
    // The file: its slots up to the last one written. The file holds none after.
    std::vector<uint8_t> prendiByte();

private:
    std::vector<uint8_t> byte_;
    size_t fine_ = 0;   // the file is byte_[0, fine_)
};

// Writes the record at slot i of an open per-combination file on disk; the slots skipped
// before it read as zeros.
void scriviRisulComb(FileBin& f, int32_t i, const RisulQuz& r);
