#pragma once
// The numeric fields of the material dialog: the member each shows and how, its range, its
// length and decimals, its caption and where it sits. The dialog binds them; the job's
// check lists a value of its materials that the dialog would not let through.
#include "foundation/fuori_intervallo.h"
#include "foundation/normativa.h"
#include "materials/valori_materiale.h"

#include <string>
#include <vector>

namespace campoMateriale {
// How a field shows its value: a stress (range in kg/cm² converted too), a stress whose
// range is on the value shown, a unit weight, or as it is.
enum class Unita { Nessuna, Tensione, TensioneSenzaIntervallo, Forza };
// The concrete, bar and stirrup groups of the common page, the limit-states page and the
// allowable-stresses page.
enum Gruppo { Cls, AccBar, AccSta, PaginaSL, PaginaTA, numeroGruppi };
}  // namespace campoMateriale

// One numeric field: its edit, the member it shows and how, its range in kg/cm², length,
// decimals, caption, and where it sits.
struct CampoMateriale {
    const char* nome;
    double ValoriMateriale::*membro;
    campoMateriale::Unita unita;
    double minimo, massimo;
    int lunghezza, decimali, testo;
    campoMateriale::Gruppo gruppo;
    bool nascosto;
};

// The fields in the order the form checks them: the NTC form, or the other codes' form,
// which has no fcm and checks G right after the partial factors.
std::vector<const CampoMateriale*> ordineCampiMateriale(bool ntc);
// The value as the field shows it, and the range it lets through.
double valoreMostrato(const CampoMateriale& c, double v);
void intervalloMostrato(const CampoMateriale& c, double& minimo, double& massimo);
// The caption of the field that shows the member, with its unit; empty when none does.
std::string etichettaCampoMateriale(double ValoriMateriale::*membro);
// The shown fields of the material whose value the form of the code (the NTC form, or the
// other codes' form) would not let through. Under a foreign code, the values its formulas
// leave at 0 and its calculation does not read (fctm, fcfm, fbd, the allowable stress of
// bent bars) are not listed.
void fuoriIntervalloMateriale(const ValoriMateriale& m, Normativa codice, const std::string& dialogo,
                              ElencoFuoriIntervallo& elenco);
