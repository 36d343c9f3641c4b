#pragma once
// Geometry of the control perimeters of the detailed punching check: the column outline
// offset outwards by a distance a (straight parts parallel to the sides, arcs of radius a
// round the corners), cut by the footing base, and the lengths,
// integrals W and centroid the check needs. Millimetres, in the check's frame (origin at
// the column axis).
#include "foundation/stessi_bit.h"
#include "sections/forma_sez.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class Diagnostiche;
class FormaSez;

// A point list; closed lists repeat their first point last and count it.
struct Punti {
    std::vector<double> x, y;

    int n() const { return static_cast<int>(x.size()); }
    void aggiungi(double px, double py) { x.push_back(px); y.push_back(py); }
    void chiudi() { if (!x.empty()) aggiungi(x[0], y[0]); }
    void svuota() { x.clear(); y.clear(); }
    bool operator==(const Punti&) const = default;
};
// The same points to the bit: the key of a figure kept for them. Inline: beta asks it at
// every reading of an edge column.
inline bool stessiBit(const Punti& a, const Punti& b)
{
    return stessiBit(a.x, b.x) && stessiBit(a.y, b.y);
}

// Which of the clause's candidates a perimeter is: Fig. 6.15's towards one base edge, or
// towards two that meet (the second starting at their corner); neither, the basic outline.
struct VersoCandidato {
    int primo = -1, secondo = -1;
    bool operator==(const VersoCandidato&) const = default;
};

struct SegmentoContorno {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Swept clockwise from its start point.
struct ArcoContorno {
    double xc = 0, yc = 0, xi = 0, yi = 0, r = 0, ampiezza = 0;
};

// Element i: the straight part ending next to column vertex i + 1 and the arc round it.
struct ContornoRaccordato {
    std::vector<SegmentoContorno> segmenti;
    std::vector<ArcoContorno> archi;
    double lunghezza = 0;

    int nElementi() const { return static_cast<int>(segmenti.size()); }
};

// Where the column stands against the base edges.
enum PosizionePilastro : int32_t {
    pilastroInterno = 0, pilastroBordo = 1, pilastroAngolo = 2,
    pilastroDueBordiOpposti = 3, pilastroTreBordi = 4, pilastroTuttiBordi = 5,
};

// The outer ring of the column section, cm to mm, clockwise; its point count.
int contornoPilastro(const FormaSez& sezione, Punti& p);
void dimensioniContorno(const Punti& p, double& larghezzaX, double& larghezzaY);
void estensioneContorno(const Punti& p, double& xMax, double& xMin, double& yMax, double& yMin);
// Every point turned by -theta about the origin (ruotaPuntiInversa).
void ruotaContorno(Punti& p, double theta);

// One flag per base edge, set when a column vertex lies within 1 mm of the edge's line or
// a column side crosses the edge; the position code and the edge index that goes with it.
int posizionePilastro(const Punti& pilastro, const Punti& base, std::vector<uint8_t>& bordi,
                      int& indiceBordo);

// Clear distance between the column and base edge j, negative when the column crosses it.
double luceDalBordo(const Punti& pilastro, const Punti& base, int j);

// A column standing near a base edge, not on it, is an edge or corner column: its class
// (and EN 1992-1-1 6.4.5(3)'s u0 with it) does not jump between a column on the edge and
// one a few millimetres off it. An edge counts as near when it is nearer than 2d, where it
// cuts the basic control perimeter (and within limiteBordoVicino's limit where the
// opposite edge lies within 2d too); any gap above a micrometre counts, and only a column at no gap
// touches an edge of the base as given.
// The flags of the edges the column stands on or near, on the base as given, and the
// position code and edge index that go with them.
int classePilastro(const Punti& pilastro, const Punti& base, double d, std::vector<uint8_t>& bordi,
                   int& indiceBordo);
// The base taken back to the column along every near edge among bordi (bit j edge j): the
// strip between them carries no shear along the column (u0). The number of edges taken
// back.
int baseSulPilastro(const Punti& pilastro, const Punti& base, double d, Punti& tagliata,
                    unsigned bordi = ~0u);
// How near an edge must be to be taken back: 2d, where the basic control perimeter
// crosses it; where the opposite edge lies within 2d too, no more than twice the gap to it
// less 2d (so that a column midway in a small base stays an inner column); no less than
// 0.1 d. An opposite edge at 2d or beyond moves nothing.
double limiteBordoVicino(double d, double luceOpposta);
// Whether an edge at the gap luce (mm) is near: more than nothing (to the micrometre, so
// that no gap falls between touching an edge and standing near it) and below the limit.
bool bordoVicino(double luce, double luceOpposta, double d);
// Whether an edge at the gap luce (mm) lies at or past that limit, to the micrometre.
bool oltreIlLimiteVicino(double luce, double luceOpposta, double d);
// How far a column near base edge j stands off it, from 0 on the edge to 1 at the limit of
// the near edges (the gap over that limit). The cut of u* (EN 1992-1-1 Fig. 6.20) moves by
// it from where it lies for a column on the edge out to the edge itself, beta by it from
// the reading with that edge to the one without (the edge column's to the inner column's;
// at a corner, the corner column's to the edge column's of the other edge), and u0 from the
// length with the strip to that edge left out to the one with it; 0 for a base other than
// a rectangle.
double pesoStaccato(const Punti& pilastro, const Punti& base, int j, double d);
// pesoStaccato of every edge of the base.
std::vector<double> pesiStaccato(const Punti& pilastro, const Punti& base, double d);
// Edge j's weight among those given (pesiStaccato of the footing's base, for a perimeter
// worked in a base of its own), or pesoStaccato on this base when none is given for it.
double pesoStaccatoDato(const std::vector<double>& pesi, const Punti& pilastro, const Punti& base, int j, double d);

// The base perimetroBetaU0 works u1 in: every edge the column (widths cx, cy) does not
// stand on or near (bordi) pushed out beyond the perimeters it looks at.
Punti baseDeiBordiToccati(const Punti& base, const std::vector<uint8_t>& bordi, double d, double cx,
                          double cy);

// Per vertex of a closed clockwise outline: the direction theta of the side arriving at
// it, the interior angle psi and the turn phi = pi - psi. 0 when two consecutive points
// coincide, with an internal error into diagnostiche when given.
int angoliContorno(const Punti& p, std::vector<double>& theta, std::vector<double>& psi,
                   std::vector<double>& phi, Diagnostiche* diagnostiche = nullptr);

// The outline offset by a; re-entrant vertices are dropped first so that the perimeter
// runs straight across a notch. In u0 mode, or with a = 0, the column outline itself.
ContornoRaccordato contornoControllo(bool modoU0, const Punti& pilastro, double a,
                                     Diagnostiche* diagnostiche = nullptr);
ContornoRaccordato contornoCircolare(double a, double xc, double yc, double raggioPilastro);

// The base cut short along every touched edge: modo 1 keeps the legs of u* within
// min(c/2, 1.5 d) of the inner face of the column, the cut moved out to the edge by how
// far the column stands off it (pesi per edge, pesoStaccato on this base when not given);
// modo 0 reaches 1.5 d beyond it. 1 when at least one cut was made.
int tagliaBaseBordi(int modo, double d, const Punti& pilastro, const Punti& base,
                    const std::vector<uint8_t>& bordi, Punti& tagliata,
                    const std::vector<double>& pesi = {});

struct TrattoPerimetro;
// What moduloW1 needs besides the axis: the perimeter's stretches inside the base and the
// column.
struct PerimetroW {
    const std::vector<TrattoPerimetro>* tratti = nullptr;
    TipoSezione tipoSezione = sezNessuna;
    double raggioPilastro = 0;
    double a = 0;
    int posizione = 0;
    bool tuttiInterni = false;
    // W about the axes along x and y through the perimeter's centroid, kept there once
    // computed; null: computed at every use.
    std::array<std::optional<double>, 2>* wAssi = nullptr;
};
// W = integral of |e| dl along the perimeter about the axis through the two points
// (EN 1992-1-1 6.4.3(3)); c1 along the eccentricity, c2 across it.
double moduloW1(double x1, double y1, double x2, double y2, const PerimetroW& p, double c1,
                double c2);

// Centroid and signed area (negative for an anticlockwise polygon); 0 when the area is
// below 1e-5.
int baricentroPoligono(const Punti& p, double& xG, double& yG, double& area);
