/*
 * Looks up the column section and turns its vertices about the centroid, converting the job's
 * rotation to radians.
 */
#include "data/contorno_pilastro.h"

#include "data/dati_form.h"
#include "sections/forma_sez.h"
#include "sections/gest_forma_sez.h"

#include <cmath>

bool contornoPilastroDisegno(const GestFormaSez* sezioni, const DatiForm& forma, std::vector<double>& x,
                             std::vector<double>& y)
{
    // Emptied before the lookup, so a failure leaves nothing of an earlier outline.
    x.clear();
    y.clear();
    const FormaSez* s = sezioni ? sezioni->cercaSezione(forma.nomeSezione) : nullptr;
    if (!s)
        return false;
    double dx = 0, dy = 0;
    s->calcScostBaricentro(dx, dy);
    // Sized beforehand because calcVerticiRuotati gets bare pointers.
    x.assign(s->nVertici, 0);
    y.assign(s->nVertici, 0);
    s->calcVerticiRuotati(-dx, -dy, forma.rotazione * M_PI / 180, x.data(), y.data());
    return true;
}
