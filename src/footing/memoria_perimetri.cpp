#include "footing/memoria_perimetri.h"

#include "footing/dati_perim_punz.h"

#include <cmath>

namespace {
// Bounds the memory when the searches wander; the distances every combination visits
// come back after a clear.
constexpr size_t maxPerimetri = 256;
} // namespace

MemoriaPerimetri::Forma MemoriaPerimetri::Forma::di(const DatiPerimPunz& b)
{
    return {b.tipoPilastro, b.raggioPilastro, b.cx, b.cy, b.d, b.posizione, b.bordiToccati,
            b.pesiStaccato, b.pilastro, b.base, b.baseAlFilo, b.bordiAlFilo};
}

bool MemoriaPerimetri::Forma::uguale(const DatiPerimPunz& b) const
{
    return tipoPilastro == b.tipoPilastro && raggioPilastro == b.raggioPilastro &&
           cx == b.cx && cy == b.cy && d == b.d && posizione == b.posizione &&
           bordiToccati == b.bordiToccati && pesiStaccato == b.pesiStaccato && pilastro == b.pilastro &&
           base == b.base && baseAlFilo == b.baseAlFilo && bordiAlFilo == b.bordiAlFilo;
}

MemoriaPerimetri::Insieme& MemoriaPerimetri::insieme(const DatiPerimPunz& b)
{
    for (int i : {ultimo, 1 - ultimo}) {
        if (insiemi[i].forma.uguale(b)) {
            ultimo = i;
            return insiemi[i];
        }
    }
    ultimo = 1 - ultimo;
    insiemi[ultimo].perimetri.clear();
    insiemi[ultimo].forma = Forma::di(b);
    return insiemi[ultimo];
}

GeometriaPerimetro& MemoriaPerimetri::perimetro(double a, const DatiPerimPunz& b)
{
    if (!std::isfinite(a)) {
        costruisciGeometria(a, b, nonTenuto);
        return nonTenuto;
    }
    Insieme& s = insieme(b);
    if (s.perimetri.size() >= maxPerimetri)
        s.perimetri.clear();
    auto [it, nuovo] = s.perimetri.try_emplace({a, b.modoU0 != 0});
    if (nuovo)
        costruisciGeometria(a, b, it->second);
    return it->second;
}
