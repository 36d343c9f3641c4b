#pragma once
// Common base of the footing calculators (pre-dimensioning and reinforcement). It holds
// the snapshot of the job taken at construction and the routines that every calculator
// runs combination by combination: soil stresses, overturning, sliding.
#include "data/famiglia_carichi.h"
#include "footing/caso_carico_limite.h"
#include "footing/contatto_base.h"
#include "footing/dati_calcolo.h"
#include "footing/equilibrio.h"
// punching
#include "footing/esito_punzonamento.h"
#include "footing/file_combinazioni.h"
#include "footing/pesi_propri.h"
#include "footing/id_combinazione.h"
#include "footing/memoria_perimetri.h"
#include "footing/risul_quz.h"
#include "footing/valori_carico_limite.h"
#include "footing/verifica_punzonamento.h"
#include "foundation/diagnostica.h"

#include <array>
#include <vector>

// One load combination moved to the centre of the base, weights included.
struct AzioniBase {
    double Mx = 0, My = 0, N = 0;   // kg·cm, kg·cm, kg
    // The water's pressure on the base (kg/cm²) the soil pressures carry besides N, where N
    // has it taken off as an action (riduciAlCentro); 0 without water on the base.
    double pressioneAcqua = 0;
    // The factor the weights took (riduciAlCentro): a hogging overhang takes its own weight
    // and the soil on it with it, as the soil pressure does (EN 1990 A1.3.1(4): one source,
    // one factor).
    double gammaPesi = 1;
};

// The partial factors a family's bearing capacity takes: on tan φ', c', cu and the soil's
// unit weight, and on the resistance; the seismic zone of a seismic family (0 static).
struct FattoriCaricoLimite {
    double gPhi = 1, gCoes = 1, gCu = 1, gGamma = 1;
    double gR = 1;
    int sismico = 0;
};

// The terms of the overturning about one edge as the check took them (kg, kg·cm, cm): what
// the report prints, and recomputes to Kr = max(0, stab()) / rib().
struct TerminiRibaltamento {
    double Mpesi = 0;    // the weights' moment about the edge, unfactored: the concrete and the
                         // soil on the base, the soil the column's footprint takes the place of off
    double gPesi = 1;    // their favourable factor
    double N = 0;        // the column's N, downward positive
    double e = 0;        // the column axis's distance from the edge
    double U = 0;        // the water's pressure on the base
    double gAcqua = 1;   // its destabilising factor
    double b = 0;        // the base centre's distance from the edge
    double Mazioni = 0;  // the column's moment and shear (M + T h) towards the edge
    // EN 1990 6.4.2 eq. (6.7), EQU: the stabilising and the destabilising moment.
    double stab() const { return gPesi * Mpesi + (N > 0 ? N * e : 0.0) - gAcqua * U * b; }
    double rib() const { return Mazioni + (N < 0 ? -N * e : 0.0); }
};

// The overturning of a combination in each direction: the safety factor about the edge of
// the direction where it is smallest, and the overturning moment about that edge, signed
// towards it (positive the edge at +x or +y). fs 1000 where nothing turns the footing over
// an edge of the direction; the moment then is that of the column's actions.
struct EsitoRibaltamento {
    double fsX = 1000, fsY = 1000;
    double MyRib = 0, MxRib = 0;
    // About each edge, at -x, +x, -y, +y: the safety factor (1000 where nothing turns the
    // footing about it) and the overturning moment, signed towards the edge.
    std::array<double, 4> fsBordi = {1000, 1000, 1000, 1000};
    std::array<double, 4> ribBordi = {};
    // About each edge the terms of its factor, where something turns the footing about it.
    std::array<TerminiRibaltamento, 4> termini = {};
};

// Whether a combination lifts the footing out of the ground: what lifts it (the column's
// pull, N kg upward negative, and the water's pressure on the base with its factor) against
// the weights that hold it down, with theirs. Kept where something lifts (tira).
struct EsitoSollevamento {
    bool tira = false;              // -N + fattoreAcqua acqua > 0
    double N = 0;
    double pesoQuzeto = 0;          // the footing's concrete and the socket's walls (kg)
    double pesoTerra = 0;           // the soil resting on the footing (kg)
    double fattore = 1;             // favourable factor of the weights against uplift
    double acqua = 0;               // the water's pressure on the base (kg)
    double fattoreAcqua = 1;        // its destabilising factor
    // The weights that hold the footing down: fattore (pesoQuzeto + pesoTerra).
    double trattenuta() const { return fattore * (pesoQuzeto + pesoTerra); }
    // What lifts it: -N + fattoreAcqua acqua.
    double spinta() const { return -N + fattoreAcqua * acqua; }
    // The footing lifts when the weights do not exceed it.
    bool solleva() const { return tira && !(trattenuta() > spinta()); }
    // What lifts over what holds down, the larger the nearer to uplift.
    double rapporto() const;
};

struct EsitoScorrimento {
    double fs = 1000;               // 1000: no horizontal force
    double areaEfficace = 0;
    // The vertical force of the resistance: N, the favourable weights, less the water's
    // pressure on the base.
    double nTot = 0;
    // The factors taken on tan δ, on the adhesion and on the water's pressure.
    double gPhi = 1, gCoes = 1, gAcqua = 1;
};

// Which sides a sizing enlarges, from the four vertex stresses: codice 1 or 2, 3 when the
// stresses or the two moments are nearly even, 0 on an inconsistent call (with its
// message); lati the sides (1 to 4), 0 when none were told.
struct LatiDaAllargare {
    int codice = 0, lati = 0;
    Diagnostiche messaggi;
};

// The soil stresses under a combination and their check. codice: 0 check satisfied, 3 no
// equilibrium or no base area, otherwise the code of tipomodifica, with the sides it tells
// (lati, 0 none) and its message. The stresses at the four corners (the first again in the
// fifth) and their largest, with the crossings of the neutral axis with the outline, when
// an equilibrium was found (tensMax 0 when it was found on no base area); the base area, -1
// when no equilibrium was found where the stresses are checked, 0 where they are not.
struct TensioniTerreno {
    int codice = 0, lati = 0;
    Diagnostiche messaggi;
    double tensMax = 0, vertici[5] = {};
    int nPunti = 0;
    double xPunti[maxPuntiContatto] = {}, yPunti[maxPuntiContatto] = {};
    double area = 0;
};

// Moment (kg·cm) and shear (kg) at the column face of one overhang: positive when the soil
// bends the overhang upwards (bottom in tension), negative for a hogging overhang; 0 for an
// overhang below 10 cm. taglio[n-1] (edge strip) to taglio[0] (face strip) hold the running
// shear of soil less soil above, for the n = strisce strips the overhang was cut into.
constexpr int strisceSbalzoMassime = 200;
struct AzioniSbalzo {
    double M = 0, V = 0;
    int strisce = 0;
    std::array<double, strisceSbalzoMassime> taglio = {};
};

// The allowable-stress shear check of a face section: esito 0 no bars needed, 1 bars
// needed, 2 section inadequate; the stress tau (kg/cm²) and the effective depth d and width
// b (cm) it is worked on.
struct TaglioTA {
    int esito = 0;
    double tau = 0, d = 0, b = 0;
};

// Concrete volume of the footing (cm³), the offsets of its centroid from the column axis
// (cm) and the volume of the soil above it (cm³).
struct VolumiQuzeto {
    double quzeto = 0, eccX = 0, eccY = 0, terra = 0;
};

// The weight of an overhang's concrete: its moment (kg·cm) and its force (kg).
struct PesoSbalzo {
    double M = 0, V = 0;
};

// What a calculation works out and reads back as it goes, kept apart from its input: the
// dimensions in work (a sizing's, or the input's with the edge height of a parallelepiped),
// the adopted allowable soil stress and the axial-load limit of the bearing capacity. The
// weights of a family reach the checks that take them as an argument (PesiPropri).
struct StatoCalcolo {
    Dimensioni dimensioni;
    double tensAmmTerr = 0;
    // 0 until the bearing capacity gives it: no load is within it.
    double nLimite = 0;
};

// The calculator reads its input (dati, copied at construction and read only) and works on
// its own values (StatoCalcolo): the dimensions and the allowable soil stress start as the
// input's.
class BaseCalc : public StatoCalcolo {
public:
    explicit BaseCalc(const DatiCalcolo& dati);
    // The values the calculation has worked out so far.
    const StatoCalcolo& stato() const { return *this; }

    // The calculation's input: the job as the command took it.
    const DatiCalcolo dati;

    // Column loads N (kg), Mx, My (kg·m), Tx, Ty (kg) at the column axis, moved to the
    // base centre with the weights: unfavourable where they press the soil with the
    // column's load, favourable where they hold down a footing the column pulls (N < 0),
    // as the overturning takes them. Under a water table, as the bearing capacity takes
    // them: the soil over the base at its saturated unit weight under the water, with the
    // water that stands over the ground, less the water's pressure on the base, which the
    // pressures at the vertices carry back (pressioneAcqua), with the factor taken
    // (gammaPesi).
    AzioniBase riduciAlCentro(double N, double Mx, double My, double Tx, double Ty, const PesiPropri& p) const;
    // The same with no water on the base: where the column pulls, the favourable
    // weights, the soil over the whole base at its centre less the soil its footprint
    // takes the place of at the column axis.
    AzioniBase azioniAlCentro(double N, double Mx, double My, double Tx, double Ty, const PesiPropri& p) const;

    // Uplift of a combination: the column's N (kg) and the water's pressure on the base
    // against the weights, with the uplift factors of their family.
    static EsitoSollevamento calcSollevamento(double N, const PesiPropri& p);

    // The soil stresses of the loads at the base centre and the check of the allowable
    // soil stress and of the axial-load limit. Ntot is what the soil's grains carry; the
    // water's pressure on the base (kg/cm², AzioniBase::pressioneAcqua) is added at every
    // vertex, so that the pressures are the whole pressure under the base, which the
    // allowable one (qamm = (qlim - q)/γR + q + qw) is too.
    TensioniTerreno calcTensioniTerreno(double MxBase, double MyBase, double Ntot, double pressioneAcqua = 0) const;
    // M1 is the column moment Mx with its sign changed. Each edge of the base is checked
    // where something turns the footing over it: the column's moment and shears where they
    // turn it towards that edge, the column's pull about every edge. The weights stabilise
    // (the soil that rests on the footing), the water's pressure on the base takes its part
    // off them, each with its factor of the uplift check (a loss of equilibrium as a rigid
    // body), the surcharge on the footing left out as the uplift leaves it; a column that
    // presses stabilises too. A net
    // vertical force that does not press the footing down stabilises nothing: the footing
    // lifts, Kr is 0.
    EsitoRibaltamento calcRibaltamento(double N, double M1, double My, double Tx, double Ty,
                                       const PesiPropri& p) const;
    // The friction tan δ and the adhesion of the base enter with the soil's partial factors
    // of the weights' group (gPhiScorr, gCoesScorr); the vertical force is N with the
    // favourable weights (the surcharge on the footing left out) less the water's pressure on
    // the base with its unfavourable factor (fattoreAcquaScorr).
    EsitoScorrimento calcScorrimento(double N, double Tx, double Ty, double MxBase,
                                     double MyBase, double B, double L, const PesiPropri& p) const;
    // The design friction angle of the base (degrees) and the design adhesion (kg/cm²):
    // tan δd = tan δ / γφ', ca,d = ca / γc'.
    double deltaProgetto(const PesiPropri& p) const;
    double aderenzaProgetto(const PesiPropri& p) const;

    // Which sides the sizing should enlarge, from the four vertex stresses, the largest
    // of them and the two moments.
    static LatiDaAllargare tipomodifica(const double* sigma, double sigmaMax, double Ma, double Mb);

    // Bearing capacity of one case, with the job's method and soil and the foundation
    // plane of the dimensions in work.
    CaricoLimiteCaso caricoLimite(const CasoCaricoLimite& caso) const;

    // The footing's concrete and the soil above it.
    VolumiQuzeto volumeQuzeto() const;
    // The four weights, factored for the static limit-state family, what holds the footing
    // down and lifts it with the family's uplift factors, and the soil's partial factors of
    // the group for sliding.
    PesiPropri pesiPropri(FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo) const;
    // The same, with the concrete's volume written into the results: the weights of the
    // family a pass or a table works on.
    PesiPropri usaPesi(FamigliaCarichi famiglia, ApproccioGeotecnico approccio, int gruppo);
    // The vertical load at the base centre a drained base under a water table carries: the
    // column's N, the weights with the soil over the whole base (saturated under the water)
    // and the surcharge, with the factor of the combination's weights, less the water's
    // pressure on the base (that of the equilibrium checks) with the favourable factor.
    double caricoSottoFalda(double N, const PesiPropri& p) const;
    // Bearing capacity of every combination of one family (its approach, group and family in
    // id), with its per-combination file.
    int verificaCaricoLimiteComb(const TabellaCarichi& tab, const IdCombinazione& id,
                                 const FattoriCaricoLimite& fattori);
    // Every family of the design code; then the adopted allowable soil stress and the
    // axial-load limit. > 0 done, 0 a file failed, < 0 a case was not applicable or a
    // file could not be written for a reason told (a full disk, a read-only folder).
    int verificaCaricoLimite();

    // Overhangs, side 1 towards -x, 2 towards +y, 3 towards +x, 4 towards -y: the length
    // from the column face to the base edge (cm).
    double lunghezzaSbalzo(int lato) const;
    // The length from the column face over which the overhang keeps the full height: the
    // whole overhang, of a truncated pyramid the part under the top face.
    double lunghezzaPiana(int lato) const;
    // The actions at the column face of one overhang, from the four vertex stresses of the
    // base integrated over n strips (1 to strisceSbalzoMassime, n taken into that range),
    // less the soil above and the concrete (AzioniSbalzo): all that stands on the overhang
    // as the soil pressures hold it, under a water table the soil under the water at its
    // saturated unit weight and the water over the ground (those pressures hold the water's
    // pressure on the base).
    // The sagging moment takes the weights unfactored (the larger moment); the weights
    // that make an overhang hog take the factor of the weights of the combination whose soil
    // pressures these are (gammaPesi, AzioniBase::gammaPesi), the surcharge on the footing
    // with them, and the water over the overhang where the job leaves its soil out. With da > 0 the same of the section cut da cm out from the face (none
    // beyond the edge); of a truncated pyramid only where the top face still covers the cut.
    // pressioneAcqua (kg/cm², AzioniBase::pressioneAcqua): the water's pressure the corners'
    // values hold; it presses on the whole base, the grains only where the base rests on
    // them, so a lifted part still carries the water's.
    AzioniSbalzo sollecitazioniSezione(int lato, const double* sigma, int n, double da, double gammaPesi,
                                       double pressioneAcqua = 0) const;
    // Weight of the overhang's concrete net of the soil it displaces (the saturated soil
    // under a water table): its moment about the column face and its force; with da > 0, of the part beyond the section da cm out
    // from the face, about that section.
    PesoSbalzo sollecitazioniSezioneRastremata(int lato, double da = 0) const;
    // Allowable-stress shear of a face section with widths b (face) and b2 (edge). eInf is
    // the height (cm) of the centre of the section's bottom bars above the base.
    TaglioTA verificaTaglioTA(double V, double b, double b2, double eInf) const;
    // The diameter (cm) of the bottom x bars, on which the y bars lie: the stored straight
    // bars in a verification, the main diameter in a design.
    double diametroStratoSotto() const;
    // The diameter (cm) of the top x bars, under which the top y bars lie: the stored
    // stirrup-bars in a verification (0 when x has none), the main diameter in a design.
    double diametroStratoSopra() const;
    // Whether the bars of the record are those checked: always in a verification job, and
    // in the verification pass that follows a design.
    bool barreMemorizzate() const { return !dati.progetta || passoVerifica; }
    bool passoVerifica = false;
    // The height (cm) of the centre of the bottom bars of a direction (1 x, 2 y) above the
    // base: the cover, half their diameter (the stored straight bars' in a verification, the
    // main diameter in a design) and for the y bars the x layer under them.
    double baricentroInferiore(int dir) const;

    // punching
    // Punching of one combination: N (kg), Mx, My (kg·m) at the column, bottom bar areas
    // along x and y (cm²). The simplified check under allowable stresses or D.M. 1996,
    // otherwise the detailed one into the combination record comb (0 without bars), its
    // footing's values into the results.
    int punzonamento(double areaX, double areaY, double N, double Mx, double My,
                     EsitoPunzonamentoTA& ta, RisulQuz& comb);
    // Allowable stresses and D.M. 1996 take the simplified check.
    bool punzonamentoSemplificato() const;
    // 45-degree cone at h/2 from the column: 0 no bars, 1 bars needed, 2 section
    // inadequate (allowable stresses). The soil inside the cone's foot is the
    // combination's plane's where it is known, else the column's mean pressure.
    int verificaPunzonamentoTA(double N, EsitoPunzonamentoTA& ta, const PianoTerreno* piano = nullptr);
    // The cone of the simplified check: the same for every combination.
    ConoPunzonamento conoPunzonamento() const;
    // The job's column, base in work, bars, material and code as the detailed check
    // takes them, with the perimeters this calculation has built.
    DatiPunzonamento datiPunzonamento();
    // The detailed check of one combination (verificaPunzonamento); nothing checked
    // (result 0) when either bar area is 0.
    PunzonamentoCombinazione punzonamentoDettagliato(double areaX, double areaY, double N, double Mx,
                                                     double My, const PianoTerreno* piano = nullptr);
    // The rows of the envelope laid out to the farthest perimeter u_out kept in r, with
    // the area of one row that the largest need per unit of radial spacing gives there;
    // 0 when no bars are laid, 2 when no diameter is offered.
    int filePerUoutLontano(RisulQuz& r) const;

    // Lever arm of the column shears: footing plus socket.
    double altezzaLeva() const { return dimensioni.Htot + dati.hBicchiere; }

    // The records the calculation makes, which the driver takes back after each pass: the
    // results, and the bar record the passes work on (at first the input's, then with the
    // bars a design lays out).
    RisulQuz risul;
    DatiArmaQuz datiArma;
    // The per-combination files the calculation made, which the driver takes back and writes.
    FileRisultatiCombinazioni fileCombinazioni;

    // What the calculation has to tell the user, in order; the driver shows it. The
    // checks that change nothing else (const) append to it too.
    mutable Diagnostiche diagnostiche;

protected:
    // The control perimeters the punching checks of this calculation have built, or a pass
    // before it of the same run (CalcArmaQuzeto::Seguito).
    MemoriaPerimetri memoriaPerimetri;
};
