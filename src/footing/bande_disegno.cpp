// Where a foreign code's straight bottom bars lie: see bande_disegno.h.
#include "footing/bande_disegno.h"

#include "footing/aree_richieste.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"

BandeDritti bandeDritti(const RisulQuz* r, const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma,
                        const Materiale& m)
{
    const auto registrate = r ? regoleEstereDi(*r) : std::nullopt;
    const AreeRichieste aree = r ? areeRichiesteDi(*r) : areeRichiesteIgnote;
    const double fy = aci::fy(m);
    BandeDritti b;
    for (int dir = 1; dir <= 2; ++dir) {
        const size_t i = static_cast<size_t>(dir - 1);
        if (registrate && disposizioneDelleBarre((*registrate)[i].banda, d, dir, arma)) {
            b[i] = (*registrate)[i].banda;
            continue;
        }
        // Without a strength the need is not known: the bars laid stand for it.
        b[i] = bandaDelleBarre(d, forma, dir, arma, m, fy > 0 ? aree[i] : -1);
    }
    return b;
}
