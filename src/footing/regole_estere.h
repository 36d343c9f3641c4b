#pragma once
// What the foreign codes ask of a footing's bars beyond the section's own checks, worked
// alike by the calculation and by the report that prints it: the tie of a tall footing
// (its design stress and its anchorage beyond the node) and the smallest flexural bars.
// Lengths cm, areas cm², stresses kg/cm².
#include "footing/aree_richieste.h"
#include "footing/dati_calcolo.h"
#include "foundation/normativa.h"

#include <algorithm>
#include <array>
#include <vector>

class Materiale;
struct ArmaturaDirezione;
struct DisposizioneBanda;

// The design strength of the concrete the punching check by control perimeters takes under
// a foreign code, with the gammaC its vRd,c takes (CRd,c = 0.18 / gammaC, EN 1992-1-1 6.4.4):
// fcd = 0.85 f'c / gammaC, the block's 0.85 f'c (ACI 318M-08 10.2.7.1) by the same factor, so
// that both limits of the check stand on one strength (kg/cm²).
double fcdPunzonamentoEstero(const Materiale& m);

// The steel stress a tall footing's tie is designed and checked with: phi fy under the
// foreign codes (a strut-and-tie model, ACI 318M-08 9.3.2.6, A.4.1: phi Ast fy >= Fu), the
// design yield stress fyd under the Italian ones.
double tensioneTirante(const Materiale& m, Normativa codice);

// The anchorage of a tall footing's tie beyond its node, the point where the strut from
// the column meets the bottom bars: at the resultant of the soil under a half base, a
// quarter of the base from the edge (k = 8 of T = l N / (k H)), and nearer the column for
// a loaded area narrowing to it (k = 12): the node lies 2 l / k beyond a quarter of the
// column, l = base length less the column's. The bars run from it to the edge, less the
// cover, on the shorter side. They must develop fy there (ACI 318M-08 A.4.3.2): straight
// over ld (12.2.2), or, ending in a standard hook (a leg of at least 12 diameters, 7.1.2;
// closed stirrup-bars rise along the sides), over ldh (12.5.2). The bars of the layer that
// need the longest length govern.
struct AncoraggioTirante {
    double disponibile = 0;   // from the node to the bar's end
    double richiesto = 0;     // ld or ldh of the governing bars
    double diametro = 0;      // their diameter (mm)
    bool uncino = false;      // they end in a standard hook
    bool esiste = false;      // the direction has bars along its base
    bool ok() const { return disponibile >= richiesto; }
};
// The development length of a direction's bars along the base, straight and uncoated, in
// tension at the bottom (ACI 318M-08 12.2.2, aci::lunghezzaSviluppo; CIRSOC 201 and NCh 430
// alike): the first row of its table where the clear spacing of the layer is at least 2 db and
// the clear cover at least db, the second otherwise. The layer is every bar along the base of
// the direction (barreLungoBase) over the width between the cover lines; the spacing that
// decides is the narrowest the direction lays: its mean, and in a short direction with a
// central band (15.4.4.2) the band's, closer than the mean, or its sides' where those are
// closer still. The tie's anchorage takes it, and the construction drawing the length the
// check recorded, for the straight bars and for the bent ones (both ends of each bar).
struct SviluppoGruppo {
    double diametro = 0;     // mm; 0: the direction has no diameter for the group
    bool spaziati = false;   // clear spacing >= 2 db and clear cover >= db
    double ld = 0;           // cm
};
struct SviluppoBarre {
    double passo = 0;        // the narrowest centre spacing of the layer (cm; 1e9: one bar)
    double copriferro = 0;   // the bars' cover (cm)
    SviluppoGruppo dritti, taglio, punzonamento;
    // ld of the direction's bars of diametro mm; 0 where none of its groups has that diameter.
    double ld(double diametro) const;
};
// The narrowest centre spacing of the bars along the base of direction dir (1e9: one bar or
// none), its straight bars laid by banda (the direction's, as the check lays them).
double passoBarreBase(const Dimensioni& d, int dir, const DatiArmaQuz& arma, const DisposizioneBanda& banda);
SviluppoBarre sviluppoBarre(const Dimensioni& d, int dir, const DatiArmaQuz& arma, const Materiale& m,
                            Normativa codice, const DisposizioneBanda& banda);

// The faces of a direction's section, with the largest moment each takes over the
// combinations the section is designed for (kg·cm, sagging; 0 where none sags it): direction
// 1's towards -x and +x, direction 2's towards -y and +y.
using MomentiFacce = std::array<std::array<double, 2>, 2>;
// Where a direction's bars are developed (ACI 318M-08 15.6.3 with 15.4.2; 318M-05 by the same
// numbers): the critical section is the column face where the moment is largest. A face with
// no overhang (the column on the base's edge) has no bar beyond it to develop and takes no
// part; faces with the same largest moment (to the rounding of their sums) are both critical,
// and the shorter overhang governs. Where none of them takes a moment (sezioneSenzaMomento),
// none is critical: the bars carry no tension there.
struct FacciaCritica {
    std::array<double, 2> sbalzi = {};       // the two faces' overhangs (cm), in MomentiFacce's order
    std::array<bool, 2> critiche = {};       // the faces with bars beyond them that take the largest moment
    double copriferro = 0;                   // the bars' cover from the base's edge (cm)
    // The face checked (0 or 1): the critical one, or the shorter of two; -1 where no bar
    // runs beyond either face, or none of those it runs beyond takes a moment.
    int faccia() const;
    double sbalzo() const { return faccia() >= 0 ? sbalzi[static_cast<size_t>(faccia())] : 0; }
    // An overhang within 0.01 mm of none (the column's box as its section rounds it) is none.
    static bool senzaSbalzo(double sbalzo) { return !(sbalzo > 1e-3); }
    // No bar runs beyond face k: its overhang is none, or no longer than the cover at which
    // the bars end, so that the face holds nothing to develop.
    bool senzaFerri(size_t k) const { return senzaSbalzo(sbalzi[k] - copriferro); }
    // Bars run beyond a face, but none is critical: no face they run beyond takes a moment.
    bool senzaMomento() const { return faccia() < 0 && (!senzaFerri(0) || !senzaFerri(1)); }
};
FacciaCritica facciaCritica(const Dimensioni& d, double ingPilX, double ingPilY, int dir,
                            const std::array<double, 2>& momenti, double copriferro);

// The development of a low footing's bottom bars beyond the column face, the section of the
// largest moment (ACI 318M-08 15.6.3 with 15.4.2; 318M-05 by the same numbers). A straight
// bar develops over ld (12.2.2), which 12.2.5 lets shrink by As,req / As,prov where the bars
// laid pass what the analysis asks, to no less than 30 cm (12.2.1); a bar ending in a standard
// hook (a 90° bend and a leg of 12 db, 7.1.2(b)) over ldh (12.5.2), shrunk by the same ratio
// (12.5.3(d)) to no less than 8 db and 15 cm (12.5.1), the hook's other factors (12.5.3(a) to
// (c)) left at 1. The straight length runs from the face to the bar's end, or to the axis of
// the leg a bar ends in; ldh to the hook's outer edge, at the cover from the base's edge; both
// on the critical face's overhang (FacciaCritica). The straight bars end in a hook where their
// leg is 12 db or more and the standard hook (aci::GancioNormale: its bend, then the leg)
// rises straight within the edge's height; the bottom leg of a closed stirrup-bar turns up the
// side and on over the top, its bend a hook. As,prov is every bar along the base of the
// direction (barreLungoBase); As,req what its section needs for the bars laid (unknown: no
// reduction).
struct SviluppoOltreFilo {
    bool esiste = false;         // the group lies along the base of the direction
    double diametro = 0;         // mm
    // What both lengths follow from: fy and f'c (kg/cm²), √(f'c/M) (M one MPa; at most 8.3,
    // 12.1.2), lambda, and k of 12.2.2's line: ld = (fy/M) db / (k lambda √(f'c/M)), ldh =
    // 0.24 (fy/M) db / (lambda √(f'c/M)).
    double fy = 0, fc = 0, radice = 0, lambda = 1, k = 0;
    double ld = 0;               // 12.2.2, at least 30 cm (cm)
    double ldh = 0;              // 12.5.2, at least 8 db and 15 cm (cm)
    double areaRichiesta = -1;   // As,req (cm²; negative: not known)
    double areaFornita = 0;      // As,prov (cm²)
    double dritto = 0;           // the straight bar beyond the face (cm)
    double finoAlGancio = 0;     // from the face to the hook's outer edge (cm)
    double gamba = 0;            // the straight bars' end leg, in diameters (0: a stirrup's bend)
    bool uncino = false;         // the group ends in a standard hook
    // As,req / As,prov where As,req is known and below As,prov, else 1: no reduction.
    bool ridotto() const { return areaRichiesta >= 0 && areaRichiesta < areaFornita; }
    double rapporto() const { return ridotto() ? areaRichiesta / areaFornita : 1; }
    double ldRichiesto() const { return std::max(ld * rapporto(), 30.0); }
    double ldhRichiesto() const { return std::max({ldh * rapporto(), 0.8 * diametro, 15.0}); }
    bool drittoOk() const { return dritto >= ldRichiesto(); }
    bool uncinoOk() const { return uncino && finoAlGancio >= ldhRichiesto(); }
    bool ok() const { return !esiste || drittoOk() || uncinoOk(); }
};
// A direction's straight bars and the bottom legs of its closed stirrup-bars, developed beyond
// the face faccia (none, the groups not there, where no face has an overhang).
struct SviluppiOltreFilo {
    FacciaCritica faccia;
    SviluppoOltreFilo dritti, staffoni;
    bool ok() const { return dritti.ok() && staffoni.ok(); }
};
// Those of direction dir (1 the x bars, 2 the y ones) of the bars arma in the footing d of form
// forma on a column of box ingPilX by ingPilY, laid by banda, on the area the direction needs
// (negative: not known), its faces taking the moments momenti.
SviluppiOltreFilo sviluppoOltreFilo(const Dimensioni& d, FormaPlinto forma, double ingPilX, double ingPilY, int dir,
                                    const DatiArmaQuz& arma, const Materiale& m, Normativa codice,
                                    const DisposizioneBanda& banda, double areaRichiesta,
                                    const std::array<double, 2>& momenti);

// dir 1: the x bars, along the base's x extent; 2: the y bars; banda the direction's.
AncoraggioTirante ancoraggioTirante(const Dimensioni& d, double ingPilX, double ingPilY, const DatiArmaQuz& arma,
                                    int dir, const Materiale& m, Normativa codice, const DisposizioneBanda& banda);

// The smallest flexural bars of a footing section under the foreign codes (ACI 318M-08
// 10.5.4 with 7.12.2.1): As >= rho (b h), b h the gross area of the section at the column
// face (a truncated pyramid's, its thickness not uniform), the bars along its base no
// farther apart on average than three times the thickness, 45 cm at most (a truncated
// pyramid's edge height).
struct ArmaturaMinima {
    double rapporto = 0;      // rho of 7.12.2.1
    double fy = 0;            // the grade's fy it follows from
    double areaLorda = 0;     // b h
    double area = 0;          // the bars along the base
    double passo = 0;         // their mean spacing (one bar: the whole width)
    bool passoBanda = false;  // passo is the largest of a short direction's band and sides
    double passoMassimo = 0;
    double areaMinima() const { return rapporto * areaLorda; }
    bool areaOk() const { return area >= areaMinima(); }
    bool passoOk() const { return passo <= passoMassimo; }
};
// The rule of the section of direction dir on its bottom area and bar count.
ArmaturaMinima armaturaMinima(const Dimensioni& d, FormaPlinto forma, int dir, double fy, double area, int barre,
                              double copriferro);
// The net tensile strain at nominal strength of a section no moment bends (ACI 318M-08
// 10.3.5 with 10.2.7). Where a moment bends the section, the section check's own plane at
// failure gives it; without one there is no plane, and the strain is that of the section as
// reinforced: its bars along the base yield at fy against the block 0.85 f'c over the depth
// a of its top that balances them (a truncated pyramid's top face widening down its slopes),
// c = a / beta1, eps_t = eps_cu (dt - c) / c, dt the depth of those bars. Bars near the top
// are left out: they would lower c and raise eps_t.
struct DeformazioneNetta {
    bool barre = false;   // the section has bars along its base
    double area = 0;      // their area (cm²)
    double a = 0, c = 0;  // the block's depth and the neutral axis' (cm)
    double dt = 0;        // the bars' depth from the top (cm)
    double epsCu = 0, epsT = 0;
    bool ok() const { return barre && epsT >= 0.004; }
};
DeformazioneNetta deformazioneNettaSezione(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                                           const Materiale& m);
// Whether a section's moments leave it without a plane at failure: none bends it, or none by
// as much as the least moment the section check searches a plane for (momentoMinimoPiano,
// 200 kg·cm): a face with an overhang of a few millimetres takes a moment of some tens of
// kg·cm, for which the check finds no plane and so no strain.
bool sezioneSenzaMomento(double momentoMassimo);

// What a direction's bottom bars must carry and how far apart they may lie, as the band
// takes them: the required area (cm², negative where it is not known), the smallest one
// and the largest spacing of 10.5.4 (cm, 0: none).
struct NecessitaBanda {
    double areaRichiesta = -1;
    double areaMinima = 0;
    double passoMassimo = 0;
    bool nota() const { return areaRichiesta >= 0; }
    double area() const { return std::max(areaRichiesta, areaMinima); }
};
// How a foreign code lays the straight bars along the base of a direction across the base
// (ACI 318M-08 15.4.4): evenly over the whole width in a square footing and in the long
// direction of a rectangular one (15.4.4.1, 15.4.4.2(a)); in the short direction (the bars
// parallel to the short side) gammaS = 2 / (beta + 1) of the steel the direction needs, beta =
// long side / short side, in a band as wide as the short side centred on the column (moved
// inside the base where it would leave it), the rest, (1 - gammaS) of it, evenly outside it
// (15.4.4.2(b), eq. 15-1). What the direction needs is its required area As,req or its
// smallest As,min (10.5.4), the larger: a share of the bars laid would grow with every bar
// the sides' spacing asks for. The straight bars carry it, less the bottom legs of closed
// stirrup-bars, which lie about the column, as the bent bars lie where their own rules lay
// them; where the need is not known (results without it), the straight bars laid stand for
// it. The band holds ceil(gammaS As,need / one bar) straight bars, more where its spacing
// would pass the largest one given (none: no limit), and never more than there are. Each
// side takes its share by width of ceil((1 - gammaS) As,need / one bar) and as many as keep
// its bars within the largest spacing; every bar beyond those goes where the layout stays
// least dense, so that a direction laying more than it needs, or a base all but square with
// sides a few centimetres wide, does not cram its sides. Bars short of what the sides ask go
// to the sides by their widths (so that gammaS, which tends to 1 as the base tends to a
// square, asks no more than the straight bars there are); sides with no room between the
// band and the cover lines take none. Positions are
// measured across the base from its edge at -y (direction 1, the x bars) or at -x (direction
// 2), cm: the band's bars at the middles of equal cells, or from a cover line it reaches (a
// band as wide as the base is the even layout from cover line to cover line), each side's
// from the cover line with the spacing 2 w / (2 n - 1) that puts its last bar half a spacing
// from the band.
struct DisposizioneBanda {
    bool banda = false;              // the short direction of a rectangular footing
    double lungo = 0, corto = 0;     // the base's sides
    double beta = 1, gammaS = 1;
    double larghezza = 0;            // the base's width across the bars
    double bordo = 0;                // the cover line of the bars, from each edge
    double inizio = 0, fine = 0;     // the band (the whole width between the cover lines
                                     // when there is none, all the bars in it)
    double areaTotale = 0;           // the direction's straight bars (cm²)
    double areaBarra = 0;            // one straight bar
    bool necessariaNota = false;     // the need below is the direction's, not the bars laid
    NecessitaBanda necessita;        // the direction's, as given
    double areaAltre = 0;            // the bottom legs of closed stirrup-bars (cm²)
    double areaNecessaria = 0;       // what the straight bars must carry (cm²)
    int nBanda = 0, nPrima = 0, nDopo = 0;   // the straight bars in the band and beside it
    double passoMassimo = 0;         // the largest distance between neighbouring bars
    double areaBanda() const { return nBanda * areaBarra; }
    double areaLati() const { return (nPrima + nDopo) * areaBarra; }
    double areaRichiesta() const { return gammaS * areaNecessaria; }
    double areaLatiRichiesta() const { return (1 - gammaS) * areaNecessaria; }
    bool bandaOk() const { return !banda || areaBanda() >= areaRichiesta() - 1e-9; }
    // Where the bars laid stand for the need, the sides hold what the band leaves; sides
    // with no room between the band and the cover lines hold nothing.
    bool latiOk() const
    {
        return !banda || !necessariaNota || latiSenzaSpazio() || areaLati() >= areaLatiRichiesta() - 1e-9;
    }
    // The widths beside the band, from each cover line to the band (none without a band).
    double latoPrima() const;
    double latoDopo() const;
    // A band that reaches both cover lines (a base whose long side passes the short one by
    // less than twice the cover) with every straight bar in it, as it is laid now (a layout
    // recorded by an earlier version may hold bars beside it: those are checked).
    bool latiSenzaSpazio() const { return banda && !(latoPrima() + latoDopo() > 0) && nPrima + nDopo == 0; }
    // Where each straight bar lies across the base; with bars along the edges (the L bars
    // of the perimeter, ferriL) the outermost ones move in by a spacing, never farther apart.
    std::vector<double> posizioni(bool bordiOccupati = false) const;
    // The least distance between neighbouring bars of those positions (1e9: fewer than two).
    double passoMinimo(bool bordiOccupati = false) const;
};
// Of the x bars (direction 1) and of the y bars (direction 2).
using BandeDritti = std::array<DisposizioneBanda, 2>;
// Whether the bars of direction dir lie parallel to the short side of a rectangular base.
bool direzioneConBanda(const Dimensioni& d, int dir);
// What direction dir's band takes of its section: the required area given (negative: not
// known), the smallest area and the largest spacing of 10.5.4 (fy kg/cm²).
NecessitaBanda necessitaBanda(const Dimensioni& d, FormaPlinto forma, int dir, double fy, double copriferro,
                              double areaRichiesta);
// The stored bars of a direction.
DisposizioneBanda disposizioneBanda(const Dimensioni& d, int dir, const DatiArmaQuz& arma,
                                    const NecessitaBanda& necessita = {});
// The stored bars of direction dir as the check lays them, on the area the direction needs
// (negative: not known) in a footing of form forma: the one layout the check's rules, the
// development length of the bars and the drawing take. Both directions' on their areas.
DisposizioneBanda bandaDelleBarre(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                                  const Materiale& m, double areaRichiesta);
BandeDritti bandeDelleBarre(const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma, const Materiale& m,
                            const AreeRichieste& aree);
// The same for n straight bars of a diameter, beside areaAltre cm² of bottom legs of closed
// stirrup-bars.
DisposizioneBanda disposizioneBanda(const Dimensioni& d, int dir, int n, double diametro, double copriferro,
                                    const NecessitaBanda& necessita = {}, double areaAltre = 0);
// Whether r lays the stored straight bars of direction dir in the footing d: as many bars
// of the same diameter at the same cover, beside the same bottom legs of closed
// stirrup-bars, across the same base, with their band about the same column where they have
// one.
bool disposizioneDelleBarre(const DisposizioneBanda& r, const Dimensioni& d, int dir, const DatiArmaQuz& arma);

// The area and the count of the stored bars along the base of a direction: straight bars,
// the bent bars counted in bending, the bottom legs of closed stirrup-bars.
void barreLungoBase(const ArmaturaDirezione& a, bool staffoniChiusi, double& area, int& barre);

// The leg (in diameters) the straight bars of a design end in: arma's, or 12 where a
// direction's straight bars do not develop straight beyond the critical face.
double ancoraggioDrittiProgetto(const Dimensioni& d, FormaPlinto forma, double ingPilX, double ingPilY,
                                const DatiArmaQuz& arma, const Materiale& m, Normativa codice, const BandeDritti& bande,
                                const AreeRichieste& aree, const MomentiFacce& momenti);
