#pragma once
// A tall footing's tie as a value: from what it carries, its bars and its code, the tie and
// its node (footing/tirante_alto.h), the steel stress and the cracks of the service
// combinations (footing/fessure_tirante.h), and under a foreign code the anchorage of the ties
// beyond their nodes (footing/regole_estere.h). The calculation writes what they give into
// its results.
// Lengths cm, areas cm², forces kg, moments kg·cm, stresses kg/cm² (tension negative).
#include "footing/fessure_tirante.h"
#include "footing/modello_puntoni.h"
#include "footing/regole_estere.h"
#include "footing/tirante_alto.h"

#include <array>
#include <vector>

class RisulDir;

// The combinations of one service set: the column's loads N and its moments Mc about the
// base along the tie, and the direction's face moments M.
struct CombinazioniServizio {
    std::vector<double> N, M, Mc;
};

// What the tie of a direction carries: the ultimate combinations (their models in the
// direction dir, 1 the x bars, 2 the y ones), and the service sets (0 rare, 1 frequent, 2
// quasi-permanent).
struct DomandaTirante {
    int dir = 1;
    std::vector<CaricoTirante> ultimi;
    std::array<CombinazioniServizio, 3> servizio;
};

// The tie's bars: the model they give (their depth, the node) and, for the service checks,
// their area As and the face section they lie in (its node depth is the tie's).
struct ArmaturaTirante {
    DatiTirante modello;
    double area = 0;
    SezioneTirante sezione;
};

// What the code asks of the service checks.
struct RegoleTirante {
    bool primaNtc = false;   // the D.M. 1996 and the NTC 2005
    int ambiente = 0, sensibArma = 0;
    double fyk = 0, fctk = 0, fctm = 0;
};
RegoleTirante regoleTirante(const DatiCalcolo& d);

// The steel stress under the rare combinations: sigma_s = T / As within 0.7 fyk (D.M. 1996
// 4.3.1) or 0.8 fyk (NTC 2018 4.1.2.2.5, EN 1992-1-1 7.2(5)).
struct TensioneServizioTirante {
    bool fatta = false;   // there were rare combinations
    int comb = 0;         // the governing one (from 1) and its face moment
    double M = 0;
    double T = 0, sigma = 0;
    bool ok = true;
};

// The cracks of one service set: its governing combination, the tie's opening there and the
// least uncracked stress of the set.
struct FessureTirante {
    bool giudicato = false;
    int comb = 0;
    double M = 0;
    double tensMin = 0;
    FessuraTirante fessura;
    bool ok = true;
};

struct ServizioTirante {
    bool fatto = false;   // the service checks were asked for
    TensioneServizioTirante tensione;
    std::array<FessureTirante, 3> fessure;   // frequent, quasi-permanent, rare
    // Into the direction's service results, in place of the section's.
    void scriviIn(RisulDir& r) const;
};

struct EsitoTirante {
    DatiTirante modello;
    std::vector<ModelloPuntoni> modelli;   // each ultimate combination's
    ModelloPuntoni governante;             // the one of the largest tie (none: no tie)
    Tirante tirante;                       // its force, lever arm and node
    ServizioTirante servizio;
};

// The tie of a direction; its service checks where servizio.
EsitoTirante verificaTirante(const DomandaTirante& domanda, const ArmaturaTirante& barre, const RegoleTirante& regole,
                             bool servizio);

// A tie sized for the steel stress f: its force and the bottom area it asks, no top one.
void dimensionaTirante(const Tirante& t, double f, RisulDir& r);
// f As / T: 1 or more where the bars As carry the tie within f.
double rapportoTirante(const Tirante& t, double f, double area);
// A service check of a tall footing's direction failed that more bottom bars cure: a
// stress of the section or of the tie, or a crack width past its limit; the tie's
// decompression and the formation of its cracks no bar cures.
bool servizioTiranteDaCurare(const RisulDir& r, const RegoleTirante& regole);

// The anchorage of both directions' ties on the bars arma, the straight ones ending in a
// standard hook where they do not develop straight (ACI 318M-08 7.1.2(b), a leg of 12
// diameters, developed over ldh, 12.5.2): the anchorage that follows and the hook the
// straight bars take (arma's where none is needed); bande lays the straight bars.
struct AncoraggiTiranti {
    std::array<AncoraggioTirante, 2> direzioni;
    int ancorDritti = 0;
};
AncoraggiTiranti ancoraggiTiranti(const Dimensioni& d, double ingPilX, double ingPilY, DatiArmaQuz arma,
                                  const Materiale& m, Normativa codice, const BandeDritti& bande);
