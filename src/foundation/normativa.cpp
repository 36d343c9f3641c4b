#include "foundation/normativa.h"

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
