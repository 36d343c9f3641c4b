#include "plinti_casuali_verdetti.h"

namespace {

bool contiene(const std::string& t, const char* s) { return t.find(s) != std::string::npos; }

}  // namespace

std::vector<std::string> verdettiViolati(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const std::string& riepilogo = e.lavoro.riepilogo;
    for (const std::string* t : {&e.relazione, &riepilogo}) {
        // The cone of the simplified check has a lateral surface wherever a combination
        // checked it; a surface of 0 is a cone that left the base, where no check is made.
        if (p.normativa == 0 || p.metodo == 0)
            for (const char* zero : {"Superficie laterale u•h=0.00", "superficie laterale u•h = 0.00", "AfpIns (0) = 0.00  >"})
                if (contiene(*t, zero))
                    v.push_back(std::string("punzonamento D.M. 1996 stampato senza verifica: ") + zero);
        // A failed verdict names the failed check: a negative verdict, a check that cannot be
        // made and fails, or values that are not numbers.
        if (contiene(*t, "VERIFICHE NON TUTTE POSITIVE") && !contiene(*t, "VERIFICA NEGATIVA") &&
            !contiene(*t, "Impossibile eseguire la Verifica carico limite") && !contiene(*t, "valori non numerici") &&
            !contiene(*t, "Lo spessore della base è insufficiente"))
            v.push_back("verdetto NON TUTTE POSITIVE senza la verifica negativa che lo dà");
    }
    return v;
}
