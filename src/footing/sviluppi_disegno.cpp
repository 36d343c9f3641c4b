// How long a foreign code's bars run along the base in the drawing: see sviluppi_disegno.h.
#include "footing/sviluppi_disegno.h"

#include "data/dati_arma_quz.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"

namespace {
// Whether s was worked on the bars of direction dir as they stand, laid by banda: the same
// layer spacing and cover, the same diameters (the same expressions as the check's, so the
// same numbers to the last bit).
bool sviluppoDelleBarre(const SviluppoBarre& s, const Dimensioni& d, int dir, const DatiArmaQuz& arma,
                        const DisposizioneBanda& banda)
{
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    auto stesso = [](const SviluppoGruppo& g, double diam) { return g.diametro == (diam > 0 ? diam : 0); };
    return s.passo == passoBarreBase(d, dir, arma, banda) && s.copriferro == arma.copriferro &&
           stesso(s.dritti, a.diamDritti) && stesso(s.taglio, a.diamTaglio) &&
           stesso(s.punzonamento, a.diamPunzonamento);
}
}  // namespace

SviluppiBarre sviluppiDisegno(const RisulQuz* r, const Dimensioni& d, const DatiArmaQuz& arma, const Materiale& m,
                              Normativa codice, const BandeDritti& bande)
{
    const auto registrati = r ? sviluppiDi(*r) : std::nullopt;
    SviluppiBarre s;
    for (int dir = 1; dir <= 2; ++dir) {
        const size_t i = static_cast<size_t>(dir - 1);
        s[i] = registrati && sviluppoDelleBarre((*registrati)[i], d, dir, arma, bande[i])
                   ? (*registrati)[i]
                   : sviluppoBarre(d, dir, arma, m, codice, bande[i]);
    }
    return s;
}
