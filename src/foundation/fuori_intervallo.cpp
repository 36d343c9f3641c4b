/*
 * Gathers values a dialog would not accept and turns them into lines of text. The checks append to
 * the caller's list only when a value is bad, so many checks can share one list and an empty list
 * means nothing was found. An entry's motivo chooses its wording: 0 prints the allowed range,
 * anything else prints a reason.
 */
#include "foundation/fuori_intervallo.h"

#include "foundation/testi.h"
#include "foundation/testo_numeri.h"

#include <cmath>

void controllaIntervallo(ElencoFuoriIntervallo& elenco, const std::string& dialogo,
                         const std::string& campo, double valore, double minimo, double massimo,
                         int decimali)
{
    // Without this test NaN and infinity would also fail the comparison below, and would be listed
    // with a range instead of their reason.
    if (!std::isfinite(valore))
        controllaNumero(elenco, dialogo, campo, valore);
    else if (!(valore >= minimo && valore <= massimo))
        elenco.push_back({dialogo, campo, valore, minimo, massimo, decimali});
}

void controllaNumero(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     double valore)
{
    // The numbers stay 0 because the line for these reasons never prints them.
    if (!std::isfinite(valore))
        elenco.push_back({dialogo, campo, 0, 0, 0, 0, std::isnan(valore) ? testoNonNumero : testoInfinito});
}

void controllaLimite(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     double valore, double limite)
{
    controllaIntervallo(elenco, dialogo, campo, valore, -limite, limite, 0);
}

void controllaCodice(ElencoFuoriIntervallo& elenco, const std::string& dialogo, const std::string& campo,
                     int codice, bool noto)
{
    if (!noto)
        elenco.push_back({dialogo, campo, double(codice), 0, 0, 0, testoCodiceSconosciuto});
}

std::string conColonna(const std::string& campo, const std::string& colonna)
{
    return nomeCampoPulito(campo) + " (" + nomeCampoPulito(colonna) + ")";
}

std::string rigaFuoriIntervallo(const FuoriIntervallo& f)
{
    if (f.motivo == testoNonNumero || f.motivo == testoInfinito || f.motivo == testoNomeNonValido)
        return formatta("%s, %s: %s", nomeCampoPulito(f.dialogo), nomeCampoPulito(f.campo), caricaTesto(f.motivo));
    // These reasons take the least value as an argument, written with f.decimali decimals: minimo
    // 12.5 with 1 decimal gives "12.5". They must be tested before the general case, which passes
    // no argument.
    if (f.motivo == motivoPilastroFuoriBase || f.motivo == motivoBicchiereFuoriBase || f.motivo == motivoPilastroFuoriFaccia)
        return formatta("%s, %s: %.10g (%s)", nomeCampoPulito(f.dialogo), nomeCampoPulito(f.campo), f.valore,
                        caricaTesto(f.motivo, formatta("%.*f", f.decimali, f.minimo)));
    if (f.motivo)
        return formatta("%s, %s: %.10g (%s)", nomeCampoPulito(f.dialogo), nomeCampoPulito(f.campo), f.valore,
                        caricaTesto(f.motivo));
    return formatta("%s, %s: %.10g%s", nomeCampoPulito(f.dialogo), nomeCampoPulito(f.campo),
                    f.valore, suggerimentoIntervallo(f.minimo, f.massimo, f.decimali));
}

std::string testoFuoriIntervallo(const ElencoFuoriIntervallo& elenco)
{
    std::string testo;
    // Every line starts with a line break, so the result can be appended to a heading; an empty
    // list gives an empty text.
    for (size_t i = 0; i < elenco.size() && i < massimoRigheFuoriIntervallo; ++i)
        testo += "\n" + rigaFuoriIntervallo(elenco[i]);
    // With 30 entries, 25 are written and this line counts the other 5.
    if (elenco.size() > massimoRigheFuoriIntervallo)
        testo += "\n" + caricaTesto(21602, int(elenco.size() - massimoRigheFuoriIntervallo));
    return testo;
}
