#pragma once
// The control perimeters of one footing calculation kept by distance from the column.
// Their geometry depends on the column, the base and the depth only, not on the loads:
// the searches of every combination after the first find most of the perimeters they
// visit already built. The perimeters of two column, base and depth sets are kept at a
// time (the check's base, and the one whose far edges the basic perimeter of beta at the
// column ignores); a third starts afresh in place of the one used least lately.
#include "footing/geometria_perimetro.h"

#include <array>
#include <map>
#include <utility>

class MemoriaPerimetri {
public:
    // The perimeter at a (0 in u0 mode) for the column, base and depth of b.
    GeometriaPerimetro& perimetro(double a, const DatiPerimPunz& b);
    int nPerimetri() const
    {
        return static_cast<int>(insiemi[0].perimetri.size() + insiemi[1].perimetri.size());
    }

private:
    // What the geometry of a perimeter depends on besides its distance.
    struct Forma {
        TipoSezione tipoPilastro = sezNessuna;
        double raggioPilastro = 0, cx = 0, cy = 0, d = 0;
        int32_t posizione = 0;
        std::vector<uint8_t> bordiToccati;
        std::vector<double> pesiStaccato;
        Punti pilastro, base, baseAlFilo;
        std::vector<uint8_t> bordiAlFilo;

        static Forma di(const DatiPerimPunz& b);
        bool uguale(const DatiPerimPunz& b) const;
    };

    struct Insieme {
        Forma forma;
        std::map<std::pair<double, bool>, GeometriaPerimetro> perimetri;
    };
    Insieme& insieme(const DatiPerimPunz& b);

    std::array<Insieme, 2> insiemi;
    int ultimo = 0;                 // the set used last
    GeometriaPerimetro nonTenuto;   // a distance that is no number is never kept
};
