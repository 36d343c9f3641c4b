#pragma once
// The code's combinations a job holds none of: Approach 1 checks the soil in two groups
// (A1+M1+R1 and A2+M2+R2, NTC 2008 and NTC 2018 6.4.2.1), each on its own load table. A
// group whose table the job leaves empty has the soil checks it governs not made, and the
// run keeps which, in the list "GRUPPI_VUOTI" of RisulQuz::aggiunti, for the report to say.
#include "footing/id_combinazione.h"
#include "footing/lista_registrata.h"

#include <optional>
#include <vector>

class RisulQuz;

// A group without combinations and the checks it would have governed: the bearing capacity
// always, the sliding and the overturning where the code asks a factor of them.
struct GruppoVuoto {
    IdCombinazione id;
    bool caricoLimite = true;
    bool scorrimento = false;
    bool ribaltamento = false;
};

using GruppiVuoti = std::vector<GruppoVuoto>;

// "GRUPPI_VUOTI", led by its version: each group in turn, its combination's numbers
// (approach, group, family), then the flags of the bearing capacity, the sliding and the
// overturning.
struct ListaGruppiVuoti {
    static constexpr const char* nome = "GRUPPI_VUOTI";
    static constexpr std::optional<double> versione = 1;
    static constexpr bool ripetuta = true;
    using Valore = GruppiVuoti;
    template <class V, class C>
    static void campi(V& g, C& c)
    {
        c(CAMPO(g.id)), c(CAMPO(g.caricoLimite)), c(CAMPO(g.scorrimento)), c(CAMPO(g.ribaltamento));
    }
};

// Into the results' lists, and back: none where the results hold none (results of an
// earlier version, or damaged).
void scriviGruppiVuoti(const GruppiVuoti& g, RisulQuz& r);
std::optional<GruppiVuoti> gruppiVuotiDi(const RisulQuz& r);
