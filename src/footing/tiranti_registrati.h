#pragma once
// A tall footing's ties as the calculation worked them, among the lists beyond the results
// image (footing/risul_aggiunti.h), for the report to print: "TIRANTE", each direction's
// data (footing/tirante_alto.h) and the model of the combination of its largest tie
// (footing/modello_puntoni.h), and under a foreign code "ANCORAGGIO_TIRANTE", each
// direction's anchorage beyond its node (footing/regole_estere.h). Each list is led by its
// version; a flag is a whole number 0 or 1. Results without them (written by an earlier
// version), or holding them damaged, keep none.
#include "footing/lista_registrata.h"
#include "footing/modello_puntoni.h"
#include "footing/regole_estere.h"

#include <array>
#include <optional>

class RisulQuz;

// What a direction's tie takes, and the model of the combination that gives the largest.
struct TiranteRegistrato {
    DatiTirante dati;
    ModelloPuntoni modello;
};

void scriviTiranti(const std::array<TiranteRegistrato, 2>& t, RisulQuz& r);
std::optional<std::array<TiranteRegistrato, 2>> tirantiDi(const RisulQuz& r);

void scriviAncoraggi(const std::array<AncoraggioTirante, 2>& a, RisulQuz& r);
std::optional<std::array<AncoraggioTirante, 2>> ancoraggiDi(const RisulQuz& r);

// "TIRANTE": each direction's tie and the model of the combination of its largest.
struct ListaTiranti : Descrizione<"TIRANTE", std::array<TiranteRegistrato, 2>, 3> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& t : v) {
            auto& d = t.dati;
            c(CAMPO(d.luce)), c(CAMPO(d.d)), c(CAMPO(d.b)), c(CAMPO(d.sigma));
            // The column's section along the tie as the report names it: its ends and its area
            // (its widths stay with the calculation).
            c(CAMPO(d.pilastro.meno)), c(CAMPO(d.pilastro.piu)), c(CAMPO(d.pilastro.area));
            c(CAMPO(d.larghezzaBase)), c(CAMPO(d.altezza)), c(CAMPO(d.latoMeno)), c(CAMPO(d.latoPiu));
            campiModello(t.modello, c);
        }
    }
};

// "ANCORAGGIO_TIRANTE": a foreign code's anchorage of each direction's tie beyond its node.
struct ListaAncoraggi : Descrizione<"ANCORAGGIO_TIRANTE", std::array<AncoraggioTirante, 2>, 1> {
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        for (auto& a : v)
            c(CAMPO(a.esiste)), c(CAMPO(a.uncino)), c(CAMPO(a.disponibile)), c(CAMPO(a.richiesto)), c(CAMPO(a.diametro));
    }
};
