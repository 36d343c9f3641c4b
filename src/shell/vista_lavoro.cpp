/*
 * Copies the owner's folders and records member by member into a new view; a member added to
 * VistaLavoro must be assigned here too.
 */
#include "shell/vista_lavoro.h"

#include "foundation/proprietario.h"

VistaLavoro vistaLavoro(const Proprietario& p)
{
    VistaLavoro v;
    v.dirProgramma = p.dirProgramma;
    v.dirDatiLavoro = p.dirDatiLavoro;
    v.datiForm = p.datiForm;
    v.datiDime = p.datiDime;
    v.datiVari = p.datiVari;
    v.datiPrez = p.datiPrez;
    // Load table i keeps its index in the view.
    for (int i = 0; i < 8; ++i)
        v.datiSoll[i] = p.datiSoll[i];
    v.datiArma = p.datiArma;
    v.datiMate = p.datiMate;
    v.datiSismici = p.datiSismici;
    v.bicchiere = p.bicchiere;
    v.gestFormaSez = p.gestFormaSez;
    v.gestMateriali = p.gestMateriali;
    return v;
}
