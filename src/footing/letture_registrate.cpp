/*
 * Carries the beta readings of two perimeters to and from separately named lists, both through one
 * field layout, so writing and reading must pair the same name with the same perimeter.
 */
#include "footing/letture_registrate.h"

#include "footing/risul_punz.h"

namespace letture_registrate {

RisulAggiunti conLetture(RisulAggiunti a, const RisulPunz& u, const RisulPunz& u0)
{
    // Either flag suffices, so a class recorded without readings is still written.
    for (auto [nome, p] : {std::pair{nomeU, &u}, std::pair{nomeU1, &u0}})
        if (p->letture.registrate || p->letture.classe.registrata)
            lista_registrata::scrivi<ListaLettureBeta>(a, p->letture, nome);
    return a;
}

void leggi(const RisulAggiunti& a, RisulPunz& u, RisulPunz& u0)
{
    // A list that yields nothing resets the readings to defaults, so stale ones never survive.
    for (auto [nome, p] : {std::pair{nomeU, &u}, std::pair{nomeU1, &u0}})
        p->letture = lista_registrata::leggi<ListaLettureBeta>(a, nome).value_or(LettureBeta{});
}

}  // namespace letture_registrate
