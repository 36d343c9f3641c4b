#pragma once
// How the two struts of a tall footing's direction share one combination's load: the model
// in equilibrium with the column's load N and its moment M (EN 1992-1-1 5.6.4; ACI 318M-08
// A.2). M is the column's moment about the base through its axis, the shear's moment taken
// with it (M + V h, h the footing's and the socket's height): the moment the soil's pressures
// balance, given to the node under the column as its eccentricity e = M/N rather than as a
// horizontal force at the node's height.
//   - The soil under the base carries N and M with no tension, a linear law along the tie
//     over the base from -latoMeno to +latoPiu, the column's axis at 0. The base split at the
//     column's axis gives each side its load R and its resultant s out from the axis: each
//     strut stands on one half of the base.
//   - The column's real section (footing/pilastro_lungo_tirante.h: whatever its outline,
//     turned as it stands) carries the same N and M with no tension, plane sections: sigma
//     linear along the tie over the part that presses (the orientation after the elastic
//     stresses, EN 1992-1-1 5.6.4(5)). Where e leaves the section's core it opens and only
//     its compressed part bears on the node; where e is not inside the section, nothing
//     does, and the model is not made. Each side's strut starts under the part of the
//     column that carries its own R, from that side's edge: its length c_i along the tie,
//     its area A_i and mean width b_i = A_i / c_i across, its resultant p_i out from the axis.
//   - The strut runs x = s - p out and z down, its foot under its soil's resultant (a centred
//     column with no moment: x = 2 l / 8, l the base's length less the column's), whatever footprint the
//     job reads the overhangs' load with: that is a reading of a low footing's face
//     sections, and the model must stand in equilibrium at the section through the column's
//     axis. The soil's and the column's moments about the axis are both M, so R x is the
//     same on both sides: the one tie T z = R x holds both feet.
//   - Where the face moment M' is larger, the tie carries it, T z = M', and each strut keeps
//     its load and leans out to x = T z / R: still in equilibrium with its side's R.
// A combination whose column pulls (N <= 0) has no struts: the tie carries its sagging face
// moment alone. A combination whose model is not made (the column's section without an
// outline or open past its edge, the soil's resultant out of the base, a strut that does not
// lean out, or whose foot a face moment leans beyond its half of the base) says so; the tie
// is then sized on max(N l / 8, M') so that the bars go on, and no check of its struts
// passes. A foot beyond its half leaves a model that the struts would still need: its tie is
// the larger of theirs and the centric one, max(R x, N l / 8, M').
// Lengths cm, forces kg, moments kg·cm, stresses kg/cm².
#include "footing/lista_registrata.h"
#include "footing/blocco_lineare.h"
#include "footing/id_combinazione.h"
#include "footing/tirante_alto.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

// One combination's loads as the ties of both directions take them: the column's N, and per
// direction (0 the x bars, 1 the y ones) the column's moment about the base along the tie,
// positive towards +x or +y, and the face moment.
struct CaricoTirante {
    IdCombinazioneIndice id;
    double N = 0;
    std::array<double, 2> M{}, Mfaccia{};
};

// The column's moments about the base through its axis along each direction's tie, from a
// load table's moments (kg·m) and shears (kg), h the height from the base to the column's
// foot: h Tx + 100 My along x, h Ty - 100 Mx along y, as the base's actions take them.
std::array<double, 2> momentiPilastro(double Mx, double My, double Tx, double Ty, double h);

// Why a combination's model is not made.
enum class ModelloMancante { nessuno, pilastroAperto, fuoriBase, unSoloLato, piedeInterno, piedeFuori, sezioneIgnota };

// One side's strut: its load R (the soil's half, the column's part), the soil's resultant s
// and the column part's p out from the axis (p negative past it), the part's length c along
// the tie and mean width b across (its area over c) and its stresses at its inner and outer
// end, the strut's run x from its node to its foot.
struct LatoPuntone {
    double R = 0, s = 0, p = 0, c = 0, b = 0;
    double sigmaInterno = 0, sigmaEsterno = 0;
    double x = 0;
};

struct ModelloPuntoni {
    IdCombinazioneIndice id;
    double N = 0, M = 0, Mfaccia = 0;
    bool compresso = false;   // N > 0 on a base longer than the column: struts carry it
    ModelloMancante mancante = ModelloMancante::nessuno;
    BloccoLineare terreno;   // the soil's load per unit length along the tie (kg/cm)
    BloccoLineare pilastro;  // the column's stress along the tie over its compressed part (kg/cm²)
    std::array<LatoPuntone, 2> lati;   // 0 towards -, 1 towards +
    Tirante tirante;

    bool fatto() const { return compresso && mancante == ModelloMancante::nessuno; }
    // The side of the larger load (towards + where both are alike).
    int pesante() const { return lati[0].R > lati[1].R ? 0 : 1; }
    // Both sides carry the same load, to the rounding of the numbers.
    bool uguali() const { return std::fabs(lati[0].R - lati[1].R) <= 1e-9 * std::max(lati[0].R, lati[1].R); }
    double e() const { return N > 0 ? M / N : 0; }
};

// The model of combination c in the direction dir (1 the x bars, 2 the y ones).
ModelloPuntoni modelloPuntoni(const CaricoTirante& c, int dir, const DatiTirante& d);
// The models of every combination, and the one whose tie is the largest (the first of
// equal ones; none where there is no combination).
std::vector<ModelloPuntoni> modelliPuntoni(const std::vector<CaricoTirante>& c, int dir, const DatiTirante& d);
const ModelloPuntoni* tiranteMassimo(const std::vector<ModelloPuntoni>& m);

// The fields of a strut-and-tie model: the combination's name, what the model lacks, then
// its actions, its blocks, each side's strut and its tie.
template <class M, class C>
void campiModello(M& m, C& c)
{
    c(CAMPO(m.id), std::array<Intervallo, 4>{{{0, 1}, {0, 2}, {0, static_cast<int32_t>(FamigliaCarichi::slv)}, {0, 1 << 30}}});
    c(CAMPO(m.mancante), Intervallo{0, static_cast<int32_t>(ModelloMancante::sezioneIgnota)});
    c(CAMPO(m.N)), c(CAMPO(m.M)), c(CAMPO(m.Mfaccia)), c(CAMPO(m.compresso));
    for (auto* b : {&m.terreno, &m.pilastro})
        c(CAMPO(b->x0)), c(CAMPO(b->x1)), c(CAMPO(b->p0)), c(CAMPO(b->p1));
    for (auto& l : m.lati)
        c(CAMPO(l.R)), c(CAMPO(l.s)), c(CAMPO(l.p)), c(CAMPO(l.c)), c(CAMPO(l.b)), c(CAMPO(l.sigmaInterno)),
            c(CAMPO(l.sigmaEsterno)), c(CAMPO(l.x));
    auto& t = m.tirante;
    c(CAMPO(t.A)), c(CAMPO(t.daMomento)), c(CAMPO(t.a)), c(CAMPO(t.z)), c(CAMPO(t.T)), c(CAMPO(t.nodoOk));
}
