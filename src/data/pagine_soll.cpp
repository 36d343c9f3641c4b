/*
 * Fills the page list from the front, so unused entries stay at its end with the -1 that the count
 * skips.
 */
#include "data/pagine_soll.h"

#include "foundation/normativa.h"

int PagineSoll::conteggio() const
{
    int n = 0;
    for (int t : tabella)
        n += t >= 0;
    return n;
}

PagineSoll pagineSollecitazioni(MetodoCalcolo metodo, Normativa codiceNormativa, ApproccioGeotecnico approccio,
                                bool verificheSLE, bool inZonaSismica)
{
    PagineSoll p;
    int n = 0;
    auto aggiungi = [&](int tabella, int titolo) {
        p.tabella[n] = tabella;
        p.titolo[n] = titolo;
        ++n;
    };
    // These two cases share tables 2 and 4 under different titles and return early, whatever the
    // approach, zone or service checks.
    if (metodo == MetodoCalcolo::tensioniAmmissibili || codiceNormativa == normativa::dm1996) {
        bool ta = metodo == MetodoCalcolo::tensioniAmmissibili;
        aggiungi(2, ta ? 20320 : 20329);
        aggiungi(4, ta ? 20321 : 20333);
        p.nascondiImportaComb = true;
        return p;
    }
    aggiungi(2, 20336);
    if (approccio == ApproccioGeotecnico::approccio1)
        aggiungi(3, 20337);
    if (inZonaSismica)
        aggiungi(4, 20338);
    // With approach 1 and a seismic zone, these three bring n to 6, filling the arrays exactly.
    if (verificheSLE) {
        aggiungi(5, 20339);
        aggiungi(6, 20340);
        aggiungi(7, 20341);
    }
    return p;
}
