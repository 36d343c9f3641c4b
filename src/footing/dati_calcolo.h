#pragma once
// The snapshot of the job that one footing calculation works on: method, dimensions, soil
// data, options, partial factors, the six load tables, seismic factors, socket values and
// the job's bar record. The drivers fill it from the job records at the command; the
// calculator copies it once and reads the copy, so editing a record during a run changes
// nothing. It carries nothing a calculator writes: the records a calculation makes (its
// results, its bars, the sizes of a sizing) come back as values, and the command writes
// them into the job.
#include "data/approccio_geotecnico.h"
#include "data/dati_arma_quz.h"
#include "data/forma_plinto.h"
#include "data/metodo_car_lim.h"
#include "footing/file_combinazioni.h"
#include "foundation/metodo_calcolo.h"
#include "foundation/normativa.h"

#include <cstdint>
#include <string>
#include <vector>

class Materiale;
class FormaSez;

// The ten footing dimensions (cm) in the order of the job record.
struct Dimensioni {
    double As = 0, Ad = 0;   // base extents to -x and +x of the column axis
    double Bs = 0, Bg = 0;   // base extents to +y and -y
    double as = 0, ad = 0, bs = 0, bg = 0;   // top face of a truncated pyramid
    double Htot = 0;
    double Hmin = 0;         // edge height of a truncated pyramid
};

// One load table of the calculation: N (kg), Mx, My (kg·m), Tx, Ty (kg), numComb entries
// each. A copy of the job's table taken at the command: the calculation owns it.
// The unit prices a pre-dimensioning with a free height weighs its footings by.
struct PrezziPredim {
    double acciaio = 0, cls = 0, casseri = 0, scavo = 0, magrone = 0;
};

// The dimensions a pre-dimensioning must keep (cm), named as the footing's (Dimensioni);
// 0 leaves one to the sizing.
struct DimensioniFisse {
    double As = 0, Ad = 0, Bs = 0, Bg = 0;
    double as = 0, ad = 0, bs = 0, bg = 0;   // top face of a truncated pyramid
    double Htot = 0, Hmin = 0;
    bool operator==(const DimensioniFisse&) const = default;
};

// What a pre-dimensioning gives back: 0 done (also after a failure the user was told of),
// < 0 not sizeable; the sizes once a sizing completed, and whether it also changed the job
// beyond them (a truncated pyramid become a parallelepiped).
struct EsitoPredimensionamento {
    int esito = 0;
    bool dimensionato = false;
    bool modificato = false;
    Dimensioni dimensioni;
};

// The fixed dimensions the pre-dimensioning asks the user to confirm: the shape (1 a
// truncated pyramid, whose top face and edge height may be fixed), the column's sizes
// shown beside them, and the values, edited in place.
struct DomandaDimensioniFisse {
    FormaPlinto formaQuzeto = FormaPlinto::parallelepipedo;
    double ingPilX = 0, ingPilY = 0;
    DimensioniFisse valori{};
};

struct TabellaCarichi {
    int32_t numComb = 0;
    std::vector<double> N, Mx, My, Tx, Ty;
};

struct DatiCalcolo {
    // The footing material and the column section, in the archives the command looked
    // them up in; read only.
    const Materiale* materiale = nullptr;
    // The job's bar record at the command: the bars a verification checks, and the
    // diameters, cover and spacing a design chooses from.
    DatiArmaQuz barre{nullptr};

    uint8_t progetta = 1;
    MetodoCalcolo metodo = MetodoCalcolo::statiLimite;
    // The job's folder, which takes the files of the combinations' results; none (the
    // current folder, or no file where a calculation can do without) when empty.
    std::string cartellaLavoro;
    // The service checks of a limit-state design, with the environment class and the
    // sensitivity of the bars they take.
    bool verificheSLE = false;
    int32_t ambiente = 0, sensibArma = 0;
    // The section engine names its internal faults: the program folder holds the marker of
    // a calculation under way, looked for at the command.
    bool avvisiInterni = false;
    Normativa normativa = normativa::dm1996;
    double tensAmmAcciaio = 0, tensAmmStaffe = 0;

    Dimensioni dimensioni;
    double riservato1 = 0, riservato2 = 0;
    double ingPilX = 0, ingPilY = 0;
    double formaArea = 0;
    const FormaSez* sezPilastro = nullptr;
    double rotPilastro = 0;
    double riservato3 = 0;
    FormaPlinto formaQuzeto = FormaPlinto::parallelepipedo;

    double tensAmmTerr = 0, maxRappLati = 4, spSottoQuz = 0, stSottoQuz = 0;
    double profBaseSup = 0, delta = 0, gammaTerr = 0;
    double gammaCls = 2500e-6;   // kg/cm³
    double phi = 0;
    MetodoCarLim metodoCarLim = MetodoCarLim::terzaghi;
    double sovrTerr = 0, sovrQuzeto = 0, coesione = 0, coesioneNDre = 0;
    double inclPendB = 0, inclPendL = 0, inclPianoB = 0, inclPianoL = 0;
    double fsTensTerr = 3.0, fsRibalt = 1.5, fsScorr = 1.3;
    uint8_t nonConsTerraSopra = 0, tensTerrManuale = 0, tensTerrLimInf = 0;
    uint8_t verifTensTerrSL = 0, coeffSIncl = 0;
    double gPhiM1 = 1, gCoesM1 = 1, gCuM1 = 1, gGammaM1 = 1;
    double gPhiM2 = 1, gCoesM2 = 1, gCuM2 = 1, gGammaM2 = 1;
    double gRCapR1 = 1, gRScorR1 = 1, gRRibR1 = 1;
    double gRCapR2 = 1, gRScorR2 = 1, gRRibR2 = 1;
    double gRCapR3 = 1, gRScorR3 = 1, gRRibR3 = 1;
    double gGSfavDM96 = 1, gGFavDM96 = 1, gGSfavA1 = 1, gGFavA1 = 1, gGSfavA2 = 1, gGFavA2 = 1;
    uint8_t riduciEcc = 0;
    int32_t riservatoCarLim = 0;
    uint8_t riservatiCarLim[3] = {};
    double gammaTerrSat = 0, profFalda = 0, aderenza = 0;
    uint8_t presFalda = 0;
    double rappNastro = 2;

    TabellaCarichi tabSlu, tabSlu2, tabSlv;      // ultimate: static (two for Approach 1), seismic
    TabellaCarichi tabRara, tabFreq, tabQP;      // service: rare, frequent, quasi-permanent

    uint8_t inZonaSismica = 0;
    ApproccioGeotecnico tipoApproccio = ApproccioGeotecnico::approccio1;
    double zc = 1, zq = 1, zg = 1;

    double lavoro = 0;
    // The pre-dimensioning's prices and the least height it may give.
    PrezziPredim prezziPredim;
    double altezzaMinima = 0;

    uint8_t conPesoProprio = 1;
    double hBicchiere = 0, pesoBicchiere = 0, hiBicchiere = 0, heBicchiere = 0;
    // The socket's outer sides at its base and at its top (cm), 0 without a socket: the soil
    // it takes the place of over the footing.
    double aeiBicchiere = 0, beiBicchiere = 0, aesBicchiere = 0, besBicchiere = 0;
};
