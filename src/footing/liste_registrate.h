#pragma once
// Every list a run records beside the results image, for what walks them all (the check of a
// results file, the random footings). Each list is described once, beside the value it holds
// (footing/lista_registrata.h): its name, its version and its fields in the list's order. A
// list's layout is its file format: results written by earlier versions are read by it, so a
// field is never moved nor dropped; a change of layout is a new version, which the readers of
// the older one refuse as not recorded. A new list joins DescrizioniListe.
#include "footing/aree_richieste.h"
#include "footing/confronti_ammissibili.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_punzonamento.h"
#include "footing/confronti_sl.h"
#include "footing/confronti_taglio.h"
#include "footing/equilibrio_combinazioni.h"
#include "footing/equilibrio_registrato.h"
#include "footing/gruppi_vuoti.h"
#include "footing/letture_registrate.h"
#include "footing/lista_registrata.h"
#include "footing/pressione_adottata.h"
#include "footing/puntoni_nodi.h"
#include "footing/record_combinazioni.h"
#include "footing/regole_registrate.h"
#include "footing/ribaltamento_bordi.h"
#include "footing/taglio_bidirezionale_plinto.h"
#include "footing/tiranti_registrati.h"

#include <string>
#include <tuple>
#include <type_traits>

// Every description, for what walks all the lists.
using DescrizioniListe =
    std::tuple<ListaLettureBeta, ListaAreeRichieste, ListaTiranti, ListaAncoraggi, ListaRegoleEstere, ListaSviluppi,
               ListaOltreFilo, ListaPuntoniNodi, ListaTaglioBidirezionale, ListaRibaltamento, ListaRecord,
               ListaArmaturaPunz, ListaArmaturaCono, ListaArmaturaTaglio, ListaEquilibrio, ListaEquilibrioCombinazioni,
               ListaGruppiVuoti, ListaAmmissibili, ListaSbalziAmmissibili, ListaTaglioEstero, ListaTensioneTirante,
               ListaPressioneAdottata>;

// Whether a list named n is one D describes: D's own name, or one it lends (u1's readings,
// the count of each per-combination file under the file's name).
template <class D>
bool descrive(const std::string& n)
{
    if constexpr (std::is_same_v<D, ListaLettureBeta>)
        return n == D::nome || n == letture_registrate::nomeU1;
    else if constexpr (std::is_same_v<D, ListaRecord>)
        return n.rfind(D::nome, 0) == 0;
    else
        return n == D::nome;
}

// f.template operator()<D>() with the description D of the list named n; false, f not
// called, where no description names it.
template <class F>
bool conDescrizione(const std::string& n, F&& f)
{
    return std::apply([&]<class... D>(D...) { return ((descrive<D>(n) && (f.template operator()<D>(), true)) || ...); },
                      DescrizioniListe{});
}
