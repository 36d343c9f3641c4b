#pragma once
// Random but realistic footings run through the design driver, and the invariants every
// run must keep, whatever the footing:
//   - a positive verdict: every check the results record holds passes;
//   - a check asked for is made, or the report says it was not;
//   - no value that is not a number in the results record nor in a printed line;
//   - a run that fails changes no bar;
//   - a design ends with bars that pass the checks it makes on them, or says it could not;
//   - the soil pressures carry N and the two moments of their combination, each with its sign;
//   - no positive verdict where an ultimate combination pulls the footing up: the column's N
//     upwards larger than the weights of the footing, its socket and the soil over it, taken
//     with the code's favourable factor;
//   - the socket's printed verdict is that of its checks: each dimensional check of its
//     numbers, each ratio of its capacity and demand, as its method makes them;
//   - a tall footing's tie, its stress, its service force and its crack widths as worked by
//     hand, its T z at least the statics at the column's axis, and every combination's struts
//     checked on its own model (plinti_casuali_tirante.h);
//   - uplift, overturning and sliding as worked by hand with the weights that are there (the
//     column's footprint left out, the soil under the water table saturated) and the water's
//     pressure on the base (plinti_casuali_equilibrio.h); no combination that lifts the
//     footing without its uplift line, and no such line where none lifts it;
//   - no design ends with a punching control perimeter that asks for bars and none laid,
//     unless its report says the slab is too thin;
//   - a foreign footing's own two-way shear at d/2 made beside its punching, as worked by hand
//     (plinti_casuali_taglio_bidirezionale.h), and passed where the verdict is positive;
//   - a foreign footing's central band on what its short direction needs, as worked by hand
//     (plinti_casuali_banda.h), and held where the verdict is positive;
//   - a foreign low footing's straight bottom bars developed beyond the column face, as worked
//     by hand (plinti_casuali_sviluppo.h), where the verdict is positive;
//   - no punching control perimeter made of pieces the base cuts off, nor shorter than the
//     column's own outline less its widths along the edges it ends on or stands near
//     (plinti_casuali_perimetri.h);
//   - the closing question, the summary's closing verdict and its counts are those of the
//     verdicts the documents recorded, one for each check, and each recorded verdict is
//     printed; each check a combination asks for recorded exactly once under its name
//     (plinti_casuali_verdetti.h);
//   - no figure printed for a check not made: no zero beside a punching check said not made
//     or not needed, no safety factor or strains of a section that no moment bends;
//   - an Approach 1 job whose A2+M2+R2 table is empty says that group's soil checks not made,
//     and is never positive; no overturning "Kr ... = 0.00" beside a footing that lifts;
//   - the report with the results of every combination finds every per-combination file the
//     run has just written whole: none said missing or cut short, those that leave out the
//     combinations that lift the footing among them;
//   - no results where the column or its socket stands past an edge of the base (or of a
//     truncated pyramid's top face), nor where a
//     verification's bottom bars do not fit under its covers; no design lays bars that do not
//     (plinti_casuali_dati.h).
//
// Units as the job runner's: kg, cm, kg·m.
#include "lavoro_descritto.h"

#include "foundation/normativa.h"
#include "output/out_quzet_rtf.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct PlintoCasuale {
    int indice = 0;
    int metodo = 1, normativa = 3, approccio = 1, progetto = 1;
    double As = 100, Ad = 100, Bs = 100, Bg = 100, Htot = 60;
    bool tronco = false;
    double as = 0, ad = 0, bs = 0, bg = 0, Hmin = 0;
    double pilX = 30, pilY = 30;
    double rotazione = 0;      // the column turned in plan, degrees counter-clockwise
    bool impronta = false;     // the overhangs' load read on the trapezoidal cantilever footprint
    double rck = 30;   // MPa
    // A foreign code's concrete instead: f'c (MPa) and the bar steel's type.
    double fcEstero = 0;
    int acciaioEstero = 0;
    double gammaC = 1.5;   // the code's: 1.6 for the 1996 code, 1.5 for the NTC
    double phi = 30, delta = 20, gammaTerra = 1800, tensAmm = 2.5, quota = 0;
    bool tensAmmManuale = true, tensAmmMinima = true, riduciEcc = true;
    double copriferro = 4;
    struct Comb {
        int tabella;
        double N, Mx, My, Tx, Ty;
    };
    std::vector<Comb> comb;
    bool sismico = false;
    double kh = 0;
    bool bicchiere = false;
    int cnr = 0;                               // the socket by CNR 10025/84 (0) or /98 (1)
    double pareti[4] = {3, 5, 10, 10};         // its gaps and walls, at the base and at the top
    double profonditaBicchiere = 50;           // its height and its hole's depth
    bool sle = false;
    int ambiente = 0, sensibile = 0;
    // A water table profFalda cm below the ground, the soil under it gammaSat kg/m³.
    bool falda = false;
    double profFalda = 0, gammaSat = 2000;
    // The entered bars of a verification: straight bars of x and y, closed stirrup-bars.
    int barreX = 0, barreY = 0;
    double diamX = 16, diamY = 16;
    int staffoni = 0;
    double diamStaffoni = 10;
    bool chiusi = false;
    // The construction drawing's DXF written after the run (a foreign code's footings: their
    // hooks are read back from it).
    bool dxf = false;

    // The job's description for the job runner.
    std::string descrizione() const;
    // Whether the base is a parallelepiped without socket, surcharge nor water: the soil
    // pressures can then be checked against a hand sum of the loads and weights.
    bool equilibrioVerificabile() const { return !tronco && !bicchiere; }
    bool estera() const { return normativa::estera(Normativa(normativa)); }
};

// The footings of one seed, in order; the same seed gives the same footings.
std::vector<PlintoCasuale> plintiCasuali(uint32_t seme, int numero);

// What a run leaves to judge besides the runner's record: the report's texts, the
// material's limits, the bars before the run.
struct EsitoCasuale {
    EsitoLavoro lavoro;
    std::string relazione;           // "Relaz.rtf" as text, when written
    std::string distinta;            // "Distinta.rtf" as text, when written
    bool positivo = false;           // the summary closes with "VERIFICHE TUTTE POSITIVE"
    double fck = 0, fyk = 0, fyd = 0, tensAmmCls = 0, tensAmmAcc = 0, tauC0 = 0, tauC1 = 0;
    double fcd = 0, fctm = 0, es = 0, ec = 0;   // a tall footing's tie and its cracks by hand
    double gammaCls = 0;             // kg/cm³
    double coeffSicSigT = 3;         // the bearing capacity's safety factor (1996 code, TA)
    bool verifSempreSigT = false;    // the soil pressure checked under limit states too
    int numFilePunz = 1;
    double gammaG[3] = {1.5, 1.3, 1.0};   // unfavourable weights: 1996 code, A1, A2
    double gammaGFav[3] = {1, 1, 1};      // favourable weights, where the column pulls
    double pesoBicchiere = 0;        // the socket walls' weight (kg)
    // The job's factors of the equilibrium checks, as its dialogs hold them.
    struct FattoriEquilibrio {
        double kr = 1.5, ks = 1.3;             // overturning and sliding: the 1996 code, the foreign ones, TA
        double krR[3] = {1, 1, 1}, ksR[3] = {1, 1.1, 1.1};   // R1, R2, R3
        double tanPhiM[2] = {1, 1.25}, coesM[2] = {1, 1.25};   // M1, M2
        double aderenza = 0;                   // kg/cm²
        double sovraccarico = 0;               // on the footing, kg/m²
    } equilibrio;
    bool verifFsBase = false;        // the socket's base checked (CNR 10025/84)
    ArmaturaDirezione primaX, primaY;
    int segnalazioni = 0;            // internal-error reports
    // The verdicts of the run's report and summary, one record for each check they wrote.
    OutQuzetRtf::Verdetto verdettoRelazione, verdettoRiepilogo;
    // Those of the report with the results of every combination, made after the run.
    OutQuzetRtf::Verdetto verdettoCombinazioni;
    // The per-combination files the report of every combination said missing or cut short.
    std::vector<std::string> fileMancanti;
    // The results files (".ris", the fingerprint "risultati.imp") the run left in the work
    // folder, by name.
    std::vector<std::string> fileRisultati;
};

// Runs one footing; in technical units when asked, chosen once the job is made so that
// both unit systems work on the same material.
EsitoCasuale eseguiPlinto(const PlintoCasuale& p, const std::string& cartella, bool tecniche = false);

// The invariants a run breaks, one line each naming the invariant; empty when it keeps them.
std::vector<std::string> invariantiViolati(const PlintoCasuale& p, const EsitoCasuale& e);
// The checks of the results record that fail (or are not numbers), whatever the verdict;
// those of the socket named "bicchiere A: ..." and "bicchiere B: ...".
std::vector<std::string> controlliFalliti(const PlintoCasuale& p, const EsitoCasuale& e);
// Differences between two results records of the same footing, field by field (by byte
// offset of the real-number fields that differ).
std::vector<std::string> differenzeRecord(const RisulQuz& a, const RisulQuz& b);
