#pragma once
// The site hazard of NTC 2008: the reference period and the return periods of the four
// limit states (SLO, SLD, SLV, SLC), and ag, F0, TC* of a site from the reference grid,
// by the logarithmic rule in the return period and the inverse-distance mean of the
// four corners of the grid cell around the site.
#include "seismic/tabelle_sismiche.h"

#include <array>
#include <string>
#include <vector>

// Great-circle distance in km (Earth radius 6350 km) between two points in degrees.
double distanzaGeografica(double lon1, double lat1, double lon2, double lat2);

// VR = max(VN × CU, VrMin); the minimum by nominal life and use class (0-3, -1 none),
// 0 when the limits are removed.
double calcolaPeriodoRiferimento(double vitaNominale, double coeffCU, int classeUso,
                                 bool rimuoviLimiti, double& vrMin);
// TR = -VR / ln(1 - PVR/100) as a whole number of years ("%0.0f"); 30 when PVR is 0 or
// above 100; held within 30-2475 unless the limits are removed.
std::string calcolaTR(const std::string& testoPvr, double vr, bool rimuoviLimiti);

// Neighbours of node C: direction 0 north, 1 south (cercaNodoNordSud), 2 west, 3 east
// (cercaNodoEstOvest). The nearest node that lies that way within 2 km of C's meridian
// or parallel; the later of equal ones. indice -1 when there is none.
bool cercaNodoNordSud(int nodo, int direzione, const std::vector<NodoReticolo>& nodi, int& indice);
bool cercaNodoEstOvest(int nodo, int direzione, const std::vector<NodoReticolo>& nodi, int& indice);

double interpolaLogaritmica(double p1, double p2, double TR1, double TR2, double TR);
// The node's ag, F0, TC* at the return period; false (nothing written) outside 30-2475.
bool interpolaPeriodoRitorno(const NodoReticolo& nodo, double TR, double& ag, double& F0,
                             double& TCstar);
// The value of the first corner at distance 0, otherwise sum(v/d) / sum(1/d).
double mediaInversaDistanza(const double distanze[4], const double valori[4]);

struct AngoloMaglia {
    int32_t id = 0;
    double longitudine = 0.0, latitudine = 0.0, distanza = 0.0; // distance from the site, km
};

// The hazard of the four limit states. calcolato is false for a limit state whose return
// period has no bracketing pair: its values are then 0.
struct PericolositaSito {
    std::array<AngoloMaglia, 4> angoli{};
    std::array<double, 4> ag{}, F0{}, TCstar{};
    std::array<bool, 4> calcolato{};
};

// One grid cell (corners: indices into nodi, the fifth repeating the first). Unless
// saltaTest is set, false when the site is outside the quadrilateral (tolerance 0.001°)
// and nothing is written.
bool interpolaMaglia(bool saltaTest, const int angoli[5], const std::vector<NodoReticolo>& nodi,
                     double lon, double lat, const std::array<double, 4>& TR,
                     PericolositaSito& esito);

// The site by coordinates: its nearest node when within 0.001° of it, otherwise the last
// of the cells NW, NE, SW, SE around the nearest node that contains it. False when no
// cell contains the site (or the grid is empty).
bool pericolositaDaCoordinate(const std::vector<NodoReticolo>& nodi, double lon, double lat,
                              const std::array<double, 4>& TR, PericolositaSito& esito);
// A small island: the fixed record of its group at each return period.
void pericolositaIsola(const NodoReticolo& nodo, const std::array<double, 4>& TR,
                       PericolositaSito& esito);

// The grid identifier of the record that holds island n of the island list (0-19); 0 for
// an index outside the list.
int32_t idIsola(int indice);
extern const char* const nomiIsole[20];
