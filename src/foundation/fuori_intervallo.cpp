#include "foundation/fuori_intervallo.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"

void controllaIntervallo(ElencoFuoriIntervallo& elenco, const std::string& dialogo,
                         const std::string& campo, double valore, double minimo, double massimo,
                         int decimali)
{
    if (!(valore >= minimo && valore <= massimo))
        elenco.push_back({dialogo, campo, valore, minimo, massimo, decimali});
}

std::string conColonna(const std::string& campo, const std::string& colonna)
{
    return nomeCampoPulito(campo) + " (" + nomeCampoPulito(colonna) + ")";
}

std::string rigaFuoriIntervallo(const FuoriIntervallo& f)
{
    return formatta("%s, %s: %.10g%s", nomeCampoPulito(f.dialogo), nomeCampoPulito(f.campo),
                    f.valore, suggerimentoIntervallo(f.minimo, f.massimo, f.decimali));
}

std::string testoFuoriIntervallo(const ElencoFuoriIntervallo& elenco)
{
    std::string testo;
    for (size_t i = 0; i < elenco.size() && i < massimoRigheFuoriIntervallo; ++i)
        testo += "\n" + rigaFuoriIntervallo(elenco[i]);
    if (elenco.size() > massimoRigheFuoriIntervallo)
        testo += "\n" + caricaTesto(21602, int(elenco.size() - massimoRigheFuoriIntervallo));
    return testo;
}
