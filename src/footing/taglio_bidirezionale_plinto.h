#pragma once
// A foreign footing's two-way shear (taglio_bidirezionale.h) from what its punching check
// takes, and its governing combination kept beside the results: the list
// "TAGLIO_BIDIREZIONALE" of RisulQuz::aggiunti (risul_aggiunti.h), which the fixed results
// image has no room for.
#include "footing/lista_registrata.h"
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

// "TAGLIO_BIDIREZIONALE": the two-way shear of the combination that governs it, or why it
// was not made.
// Version 2 had no figures of a base in contact only in part: its runs took the column's
// mean pressure there, which the report then printed as the reaction taken.
template <int Versione>
struct ListaTaglioBidirezionaleDellaVersione
    : Descrizione<"TAGLIO_BIDIREZIONALE", InviluppoTaglioBidirezionale, Versione> {
    template <class V, class C>
    static void campi(V& inv, C& c)
    {
        auto& t = inv.taglio;
        c(CAMPO(t.eseguita)), c(CAMPO(t.b0)), c(CAMPO(t.area)), c(CAMPO(t.areaBase)), c(CAMPO(t.d));
        c(CAMPO(t.betaC)), c(CAMPO(t.lati)), c(CAMPO(t.alfaS)), c(CAMPO(t.radiceFc)), c(CAMPO(t.lambda));
        c(CAMPO(t.phi)), c(CAMPO(t.limiti));
        // The governing limit indexes the three the report prints.
        c(CAMPO(t.governa), Intervallo{0, 2});
        c(CAMPO(t.vc)), c(CAMPO(t.vu)), c(CAMPO(t.vuRid));
        for (auto& m : t.momenti)
            c(CAMPO(m.m)), c(CAMPO(m.b1)), c(CAMPO(m.b2)), c(CAMPO(m.gammaV)), c(CAMPO(m.jc)), c(CAMPO(m.c));
        c(CAMPO(t.tensione)), c(CAMPO(t.rapporto));
        // The section checked, a sloped footing's, and the soil's reaction inside it.
        c(CAMPO(t.s)), c(CAMPO(t.tronco)), c(CAMPO(t.oltre)), c(CAMPO(t.reazione)), c(CAMPO(t.media));
        c(CAMPO(t.pressione)), c(CAMPO(t.pesi));
        if constexpr (Versione >= 3)
            c(CAMPO(t.parziale)), c(CAMPO(t.pressioneContatto)), c(CAMPO(t.areaContatto)), c(CAMPO(t.acqua));
        c(CAMPO(inv.comb)), c(CAMPO(inv.nonEseguita)), c(CAMPO(inv.id));
    }
};
using ListaTaglioBidirezionale = ListaTaglioBidirezionaleDellaVersione<3>;
