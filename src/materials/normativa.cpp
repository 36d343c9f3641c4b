/*
 * Gives the four Italian codes and the Eurocodes their display titles as fixed text, not through
 * the loadable texts.
 */
#include "materials/normativa.h"

std::string nomeNormativa(int codice)
{
    switch (codice) {
    case normativa::dm1996: return "D.M. 9/1/1996";
    case normativa::nt2005: return "Norme tecniche 2005";
    case normativa::ntc2008: return "Norme tecniche 2008";
    case normativa::ntc2018: return "Norme tecniche 2018";
    case normativa::eurocodici: return "Eurocodici";
    default: return "!!!Errore";
    }
}
