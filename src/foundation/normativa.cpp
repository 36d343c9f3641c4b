/*
 * Turns a design code into a display name by searching small tables, nomeCodice falling back on
 * nomeNormativa for the codes that are not foreign.
 */
#include "foundation/normativa.h"

#include <utility>

std::string nomeNormativa(Normativa codice)
{
    using namespace normativa;
    struct Nome {
        Normativa codice;
        const char* nome;
    };
    static constexpr Nome nomi[] = {{dm1996, "D.M. 9/1/1996"},
                                    {nt2005, "Norme tecniche 2005"},
                                    {ntc2008, "Norme tecniche 2008"},
                                    {ntc2018, "Norme tecniche 2018"},
                                    {eurocodici, "Eurocodici"}};
    for (const Nome& n : nomi)
        if (n.codice == codice)
            return n.nome;
    return "!!!Errore";
}

std::string nomeCodice(Normativa codice)
{
    using namespace normativa;
    const std::pair<Normativa, const char*> esteri[] = {{aci318_05, "ACI 318-05"},
                                                        {aci318_08, "ACI 318-08"},
                                                        {cirsoc201, "CIRSOC 201-05"},
                                                        {nch430, "NCh 430"}};
    for (const auto& [c, nome] : esteri)
        if (c == codice)
            return nome;
    // Tested before the call, because nomeNormativa answers an unknown number with its error text,
    // which must not reach a report.
    if (nazionale(codice) || codice == eurocodici)
        return nomeNormativa(codice);
    // A number found in neither table keeps its value in the text: 50 gives "codice 50".
    return "codice " + std::to_string(codice.numero());
}
