#pragma once
// The control perimeters of one footing calculation kept by distance from the column.
// Their geometry depends on the column, the base and the depth only, not on the loads:
// the searches of every combination after the first find most of the perimeters they
// visit already built. The perimeters of one column, base and depth are kept at a time;
// any change of them starts afresh.
#include "footing/geometria_perimetro.h"

#include <map>
#include <utility>

class MemoriaPerimetri {
public:
    // The perimeter at a (0 in u0 mode) for the column, base and depth of b.
    GeometriaPerimetro& perimetro(double a, const DatiPerimPunz& b);
    int nPerimetri() const { return static_cast<int>(perimetri.size()); }

private:
    // What the geometry of a perimeter depends on besides its distance.
    struct Forma {
        TipoSezione tipoPilastro = sezNessuna;
        double raggioPilastro = 0, cx = 0, cy = 0, d = 0;
        int32_t posizione = 0;
        std::vector<uint8_t> bordiToccati;
        Punti pilastro, base;

        static Forma di(const DatiPerimPunz& b);
        bool uguale(const DatiPerimPunz& b) const;
    };

    Forma forma;
    std::map<std::pair<double, bool>, GeometriaPerimetro> perimetri;
    GeometriaPerimetro nonTenuto;   // a distance that is no number is never kept
};
