#pragma once
// What the punching checks of one footing calculation work out from the column, the base
// and the depth alone, kept from one combination to the next: none of it depends on the
// loads. The searches of every combination after the first find most of the perimeters
// they visit already built.
#include "footing/geometria_perimetro.h"
#include "footing/letture_beta.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>

// The control perimeters of one column, base and depth, by distance from the column, and
// the column's centroid that beta takes whatever the perimeter.
class PerimetriTenuti {
public:
    // The perimeter at a (0 in u0 mode) for b, whose column, base and depth are the ones
    // the set is kept for.
    GeometriaPerimetro& perimetro(double a, const DatiPerimPunz& b);
    int n() const { return static_cast<int>(perimetri.size()); }

    // The column's centroid (baricentroPoligono), once worked.
    std::optional<std::array<double, 2>> baricentroPilastro;
    // How far an edge or corner column stands off the edges beta weighs
    // (pesiStaccatoPilastro), once worked: every perimeter of the set takes the same.
    std::optional<std::array<double, 2>> pesiBeta;
    // Whether k along an edge is eq. 6.44's for a load turning along x (j = 0) or y (j = 1)
    // towards + or - (Beta::metaLungoIlBordo: the gaps to the side edges against the limit of
    // the near edges), once asked for the base, depth and column's centroid it was worked
    // for: the same for every perimeter and combination, and asked at every reading.
    struct LuciBeta {
        Punti base;
        double d = 0, xc = 0, yc = 0;
        std::array<std::array<int8_t, 2>, 2> meta = {{{-1, -1}, {-1, -1}}};    // -1 not yet
    };
    std::optional<LuciBeta> luciBeta;

private:
    struct Tenuto {
        GeometriaPerimetro geometria;
        uint64_t chiesto = 0;       // when last asked for, in asks of this set
    };
    // Past the bound, the half asked for least lately goes.
    void sfoltisci();

    std::map<std::pair<double, bool>, Tenuto> perimetri;
    uint64_t richieste = 0;
    GeometriaPerimetro nonTenuto;   // a distance that is no number is never kept
};

// The check's geometry for one column outline, base and depth: where the column stands,
// the base taken back to it, the frame of its nearest edge, and the perimeters.
struct FormaPunzonamento {
    // What it is worked from: the column's family, radius and outline and the base, both
    // in the column's frame before any turn, and d.
    TipoSezione tipoPilastro = sezNessuna;
    double raggioPilastro = 0, d = 0;
    Punti pilastroDato, baseData;

    // In the check's frame, turned onto the nearest edge (by rotazione) for an edge column.
    Punti pilastro, base, baseAlFilo;
    // The column's family as the perimeters take it: a rectangle whose sides do not run
    // along the frame's axes is measured as any outline (its widths cx, cy are those of
    // the box round it, not its sides).
    TipoSezione tipoNelRiferimento = sezNessuna;
    std::vector<uint8_t> bordiToccati, bordiAlFilo;
    int32_t indiceBordo = 0, posizione = 0;
    bool ruotata = false;
    double rotazione = 0;
    double cx = 0, cy = 0;
    double aMax = 0;                // clear distance from the column to the farthest edge
    // The base perimetroBetaU0 works u1 in, and how far the column stands off each edge of
    // the footing's base.
    Punti baseU1;
    std::vector<double> pesiU1;
    PerimetriTenuti perimetri, perimetriU1;
    // Where the column stands against the base edges and why (classeDelPilastro), once
    // worked: it depends on the column, the base and the depth alone.
    std::optional<ClasseLetta> classe;

    // Worked from the column, base and depth of b (a block in the column's frame).
    static FormaPunzonamento di(const DatiPerimPunz& b);
    // Whether it was worked from b's column, base and depth, compared bit for bit.
    bool valePer(const DatiPerimPunz& b) const;
    // Into b: the geometry, the perimeters kept for it, the moments turned with the frame.
    void applicaA(DatiPerimPunz& b);
};

class MemoriaPerimetri {
public:
    // The geometry for the column, base and depth of b, kept or worked now. Those of two
    // sets are kept at a time (a design's passes change the depth); a third takes the
    // place of the one used least lately.
    FormaPunzonamento& forma(const DatiPerimPunz& b);
    int nPerimetri() const;

private:
    std::array<std::unique_ptr<FormaPunzonamento>, 2> forme;
    int ultima = 0;                 // the set used last
};
