#pragma once
// A foreign footing's two-way shear (taglio_bidirezionale.h) from what its punching check
// takes, and its governing combination kept beside the results: the list
// "TAGLIO_BIDIREZIONALE" of RisulQuz::aggiunti (risul_aggiunti.h), which the fixed results
// image has no room for.
#include "footing/id_combinazione.h"
#include "footing/reazione_terreno.h"
#include "footing/taglio_bidirezionale.h"

#include <optional>

class RisulQuz;
struct DatiPunzonamento;

// The check of the column's N (kg), Mx, My (kg·m) on the slab of mean effective depth d at
// the column (mm, the punching check's), the base and the column as that check stands them,
// with the combination's soil pressures where they are known.
TaglioBidirezionale taglioBidirezionaleDelPlinto(const DatiPunzonamento& dati, double d, double N, double Mx,
                                                 double My, const PianoTerreno* piano = nullptr);

// The combination of the largest vu / (phi vc) over a pass, and whether any could not be
// checked.
struct InviluppoTaglioBidirezionale {
    TaglioBidirezionale taglio;
    int32_t comb = 0;               // 0: none checked
    IdCombinazione id;
    bool nonEseguita = false;
};
InviluppoTaglioBidirezionale piegaTaglioBidirezionale(InviluppoTaglioBidirezionale inv, const TaglioBidirezionale& t,
                                                      int indice, const IdCombinazione& id);

// Into the results' lists where a combination was checked or could not be, and back: none
// where the results hold none (another code, or results of an earlier version).
void scriviTaglioBidirezionale(const InviluppoTaglioBidirezionale& inv, RisulQuz& r);
std::optional<InviluppoTaglioBidirezionale> taglioBidirezionaleDi(const RisulQuz& r);
