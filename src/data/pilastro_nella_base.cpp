#include "data/pilastro_nella_base.h"

#include "data/bicchiere_elem_quze.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>

namespace {

// Below a micron an outline on the edge is on it: the turned box's rounding.
constexpr double tolleranza = 1e-6;

// The least distance the dialog takes, to its 0.1 cm, that keeps the half extent on the base
// (by the same tolerance).
double minimoDigitabile(double meta)
{
    return std::ceil((meta - tolleranza) * 10) / 10;
}

std::string cm(double v)
{
    return formatta("%.1f", v);
}

}  // namespace

const char* nomeLatoBase(int campo)
{
    static const char* const nomi[] = {"As", "Ad", "Bs", "Bg"};
    return nomi[std::clamp(campo, 0, 3)];
}

PilastroNellaBase pilastroNellaBase(const DatiDime& dime, const DatiForm& forma, const BicchiereElemQuze* bicchiere)
{
    PilastroNellaBase p;
    double xCentro = 0, yCentro = 0;
    forma.calcIngombroPilastro(p.larghezzaX, p.larghezzaY, xCentro, yCentro);
    // The socket's walls, their foot (Aei x Bei) and their top (Aes x Bes), about the column's
    // centre as the sketch and the construction drawing lay them: A along x, B along y.
    if (bicchiere && bicchiere->presente) {
        p.bicchiere = true;
        p.larghezzaX = std::max({p.larghezzaX, bicchiere->Aei, bicchiere->Aes});
        p.larghezzaY = std::max({p.larghezzaY, bicchiere->Bei, bicchiere->Bes});
    }
    const double valori[4] = {dime.As, dime.Ad, dime.Bs, dime.Bg};
    const double meta[4] = {p.larghezzaX / 2, p.larghezzaX / 2, p.larghezzaY / 2, p.larghezzaY / 2};
    for (int i = 0; i < 4; ++i)
        if (!(valori[i] + tolleranza >= meta[i]))
            p.lati.push_back({i, valori[i], minimoDigitabile(meta[i])});
    return p;
}

std::string testoPilastroFuoriBase(const PilastroNellaBase& p, int testoCoda)
{
    std::string righe;
    for (const LatoFuoriBase& l : p.lati)
        righe += "\n" + caricaTesto(21873, std::string(nomeLatoBase(l.campo)), cm(l.valore), cm(l.minimo));
    return caricaTesto(21870, caricaTesto(p.bicchiere ? 21872 : 21871), cm(p.larghezzaX), cm(p.larghezzaY), righe) +
           "\n" + caricaTesto(testoCoda);
}

void elencaPilastroFuoriBase(const PilastroNellaBase& p, ElencoFuoriIntervallo& elenco)
{
    for (const LatoFuoriBase& l : p.lati) {
        FuoriIntervallo f;
        f.dialogo = caricaTesto(20436);
        f.campo = std::string(nomeLatoBase(l.campo)) + " (cm)";
        f.valore = l.valore;
        f.minimo = l.minimo;
        f.massimo = DatiDime::misuraMassima;
        f.decimali = 1;
        f.motivo = p.bicchiere ? motivoBicchiereFuoriBase : motivoPilastroFuoriBase;
        elenco.push_back(f);
    }
}
