#pragma once
// The struts and the nodes of a tall footing's strut-and-tie model, each combination's as
// footing/modello_puntoni.h builds it in equilibrium with the column's N and M, checked on
// each side where the tie and the node depth under the column leave them. A side's strut
// carries its load R down from the node under its part of the column (c long, b wide) to
// its foot x out and z down: theta = atan(z / x), C = T / cos(theta), C sin(theta) = R.
// Under the column (a node of struts alone, a the node's depth) the strut leaves a face
//   w = c sin(theta) + a cos(theta),
// b wide, the mean width of the column's part that carries R (its area over c, of the
// column's real section: footing/pilastro_lungo_tirante.h),
// over the tie (a node where the tie is anchored: lb the base centred under the strut's
// foot within its half base, u = 2 (h - d) the tie's height, B the base's width across the
// tie)
//   w' = lb sin(theta) + u cos(theta).
// Checked: the strut at both ends, C / (w b) and C / (w' B), and the node faces that bear,
// R / (c b) under the column and R / (lb B) on the soil, each against:
//   - the Italian codes by limit states, EN 1992-1-1 6.5 as NTC 2018 4.1.2.3.7 takes it
//     (D.M. 1996, NTC 2005 and 2008 alike): the strut with transverse tension 0.6 nu' fcd
//     (6.5.2(2), eq. 6.56), the nodes k1 nu' fcd (k1 = 1.0, 6.5.4(4)a, eq. 6.60) and
//     k2 nu' fcd (k2 = 0.85, 6.5.4(4)b, eq. 6.61), nu' = 1 - fck/250 (eq. 6.57N, MPa);
//   - the foreign codes, ACI 318M-08 and -05 Appendix A (CIRSOC 201-05 and NCh 430 with the
//     same numbers): phi 0.85 beta f'c, phi = 0.75 (9.3.2.6); the bottle-shaped strut
//     without the reinforcement of A.3.3 beta_s = 0.60 lambda (A.3.2.2(b), eq. A-3), the
//     nodes beta_n = 1.0 (A.5.2.1) and 0.80 (A.5.2.2, eq. A-8); a strut's end takes the
//     smaller of its own and its node's (A.3.2), here the strut's;
//   - allowable stresses: the allowable concrete stress for the node of struts alone, as the
//     node's depth takes it, and the same ratios of EN 1992-1-1 below it: 0.6 for the strut,
//     0.85 for the node of the tie.
// Every combination whose column presses is checked on its own, on both sides, and keeps the
// side that comes nearest to failing (the heavier side, but for a lighter strut that leans
// far out); a combination whose model is not made says so, and no check of its struts
// passes, while every other combination's stand as checked. No bar cures them: a failing
// one asks a larger column or a thicker base.
// Lengths cm, forces kg, stresses kg/cm².
#include "data/dati_soll.h"
#include "footing/lista_registrata.h"
#include "footing/modello_puntoni.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class RisulQuz;

enum class RegolaPuntoni { eurocodice, aci, ammissibili };

// The stresses a code's struts and nodes take, and what they come from.
struct LimitiPuntoni {
    RegolaPuntoni regola = RegolaPuntoni::eurocodice;
    double fc = 0;        // fcd (eurocodice), f'c (aci), the allowable stress (ammissibili)
    double nu = 1;        // nu' (eurocodice), lambda (aci), 1
    double puntone = 0;   // the strut's
    double nodoPuntoni = 0;   // the node under the column, of struts alone
    double nodoTirante = 0;   // the node where the tie is anchored
};

LimitiPuntoni limitiPuntoni(const Materiale& m, Normativa codice, MetodoCalcolo metodo);

// One side's struts and nodes of one combination's model, as checked.
struct PuntoniNodi {
    bool fatto = false;       // the side has a strut to check
    int lato = 1;             // 0 towards -x or -y, 1 towards +x or +y
    LimitiPuntoni limiti;
    double T = 0, z = 0, a = 0;                      // from the tie
    double R = 0, x = 0, theta = 0, C = 0;           // the strut
    double c = 0, b = 0, w = 0;                      // under the column
    double h = 0, d = 0, u = 0, piede = 0, meta = 0, lb = 0, B = 0, w2 = 0;   // over the tie
    // The strut's stress under the column and over the tie, the bearing faces' stresses
    // under the column and on the soil.
    double sPuntone = 0, sPuntone2 = 0, sNodo = 0, sNodo2 = 0;

    bool puntoneOk() const { return sPuntone <= limiti.puntone && sPuntone2 <= limiti.puntone; }
    bool nodiOk() const { return sNodo <= limiti.nodoPuntoni && sNodo2 <= limiti.nodoTirante; }
    bool ok() const { return !fatto || (puntoneOk() && nodiOk()); }
    // The largest of the four stresses over its limit.
    double rapporto() const;
};

PuntoniNodi puntoniNodi(const ModelloPuntoni& m, int lato, const DatiTirante& d, const LimitiPuntoni& l);

// One combination's struts and nodes: its model and the side kept (see above).
struct PuntoniCombinazione {
    ModelloPuntoni modello;
    PuntoniNodi puntoni;
    // Its struts were checked: its model made, with a strut to check.
    bool verificati() const { return modello.fatto() && puntoni.fatto; }
    bool ok() const { return verificati() && puntoni.ok(); }
    bool falliti() const { return verificati() && !puntoni.ok(); }
};

// A direction's struts: every combination's whose column presses, in the order of its tables.
struct PuntoniDirezione {
    std::vector<PuntoniCombinazione> combinazioni;
    // There are struts: a combination's column presses.
    bool fatto() const { return !combinazioni.empty(); }
    // A combination's struts fail; a combination's were not checked.
    bool falliti() const;
    bool nonVerificati() const;
    bool ok() const { return !falliti() && !nonVerificati(); }
    // The combination checked that comes nearest to failing (the first of equal ones); none
    // where none was checked.
    const PuntoniCombinazione* governante() const;
};

PuntoniCombinazione puntoniCombinazione(const ModelloPuntoni& m, const DatiTirante& d, const LimitiPuntoni& l);
PuntoniDirezione puntoniDirezione(const std::vector<ModelloPuntoni>& m, const DatiTirante& d, const LimitiPuntoni& l);

// Into the results' lists (the list "PUNTONI_NODI"), and back: none where the results hold
// none (results of an earlier version) or hold them damaged.
void scriviPuntoniNodi(const std::array<PuntoniDirezione, 2>& p, RisulQuz& r);
std::optional<std::array<PuntoniDirezione, 2>> puntoniNodiDi(const RisulQuz& r);

// Both directions' struts and nodes of the models m, recorded into the results.
std::array<PuntoniDirezione, 2> registraPuntoniNodi(RisulQuz& r, const std::array<std::vector<ModelloPuntoni>, 2>& m,
                                                    const std::array<DatiTirante, 2>& d, const LimitiPuntoni& l);

// One combination's struts and nodes in one direction, as the list holds it.
struct PuntoniRegistrati {
    int32_t direzione = 1;   // 1 the x bars, 2 the y ones
    PuntoniCombinazione puntoni;
};

// "PUNTONI_NODI": a tall footing's struts and nodes, every combination's of each direction
// on its own model, one after another.
struct ListaPuntoniNodi : Descrizione<"PUNTONI_NODI", std::vector<PuntoniRegistrati>, 3> {
    static constexpr bool ripetuta = true;
    // One record a direction for each combination of the eight load tables.
    static constexpr size_t massimoElementi = 2 * 8 * static_cast<size_t>(combinazioniPerTabella);
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.direzione), Intervallo{1, 2});
        auto& p = v.puntoni.puntoni;
        c(CAMPO(p.limiti.regola), Intervallo{0, static_cast<int32_t>(RegolaPuntoni::ammissibili)});
        campiModello(v.puntoni.modello, c);
        // The side: 0 towards -x or -y, 1 towards +x or +y.
        c(CAMPO(p.fatto)), c(CAMPO(p.lato), Intervallo{0, 1});
        c(CAMPO(p.T)), c(CAMPO(p.z)), c(CAMPO(p.a)), c(CAMPO(p.R)), c(CAMPO(p.x)), c(CAMPO(p.theta));
        c(CAMPO(p.C)), c(CAMPO(p.c)), c(CAMPO(p.b)), c(CAMPO(p.w));
        c(CAMPO(p.h)), c(CAMPO(p.d)), c(CAMPO(p.u)), c(CAMPO(p.piede)), c(CAMPO(p.meta)), c(CAMPO(p.lb));
        c(CAMPO(p.B)), c(CAMPO(p.w2));
        c(CAMPO(p.sPuntone)), c(CAMPO(p.sPuntone2)), c(CAMPO(p.sNodo)), c(CAMPO(p.sNodo2));
        auto& l = p.limiti;
        c(CAMPO(l.fc)), c(CAMPO(l.nu)), c(CAMPO(l.puntone)), c(CAMPO(l.nodoPuntoni)), c(CAMPO(l.nodoTirante));
    }
};
