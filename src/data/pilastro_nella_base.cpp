#include "data/pilastro_nella_base.h"

#include "data/bicchiere_elem_quze.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/forma_plinto.h"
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
    static const char* const nomi[] = {"As", "Ad", "Bs", "Bg", "as", "ad", "bs", "bg"};
    return nomi[std::clamp(campo, 0, 7)];
}

PilastroNellaBase pilastroNellaBase(const DatiDime& dime, const DatiForm& forma, const BicchiereElemQuze* bicchiere)
{
    PilastroNellaBase p;
    double xCentro = 0, yCentro = 0;
    forma.calcIngombroPilastro(p.larghezzaX, p.larghezzaY, xCentro, yCentro);
    const double pilastroX = p.larghezzaX, pilastroY = p.larghezzaY;
    // The socket's walls, their foot (Aei x Bei) and their top (Aes x Bes), about the column's
    // centre as the sketch and the construction drawing lay them: A along x, B along y.
    if (bicchiere && bicchiere->presente) {
        p.bicchiere = true;
        p.larghezzaX = std::max({p.larghezzaX, bicchiere->Aei, bicchiere->Aes});
        p.larghezzaY = std::max({p.larghezzaY, bicchiere->Bei, bicchiere->Bes});
    }
    // A truncated pyramid's column stands on its top face (as, ad, bs, bg), not on a slope.
    // The column alone: a socket's walls wider than the top face are a job the program has
    // always run, and are left as they were.
    const bool tronco = forma.tipoForma != FormaPlinto::parallelepipedo;
    p.pilastroX = pilastroX, p.pilastroY = pilastroY;
    const double valori[8] = {dime.As, dime.Ad, dime.Bs, dime.Bg, dime.as, dime.ad, dime.bs, dime.bg};
    for (int i = 0; i < (tronco ? 8 : 4); ++i) {
        const bool x = i % 4 < 2;
        const double meta = (i < 4 ? (x ? p.larghezzaX : p.larghezzaY) : (x ? pilastroX : pilastroY)) / 2;
        if (!(valori[i] + tolleranza >= meta))
            p.lati.push_back({i, valori[i], minimoDigitabile(meta)});
    }
    return p;
}

std::string testoPilastroFuoriBase(const PilastroNellaBase& p, int testoCoda)
{
    // The base's edges, then the top face's, each with its own rows.
    std::string testo;
    for (const bool faccia : {false, true}) {
        std::string righe;
        for (const LatoFuoriBase& l : p.lati)
            if (l.facciaSuperiore() == faccia)
                righe += "\n" + caricaTesto(21873, std::string(nomeLatoBase(l.campo)), cm(l.valore), cm(l.minimo));
        if (!righe.empty() && faccia)
            testo += caricaTesto(21882, caricaTesto(21871), cm(p.pilastroX), cm(p.pilastroY), righe) + "\n";
        else if (!righe.empty())
            testo += caricaTesto(21870, caricaTesto(p.bicchiere ? 21872 : 21871), cm(p.larghezzaX), cm(p.larghezzaY),
                                 righe) +
                     "\n";
    }
    return testo + caricaTesto(testoCoda);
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
        f.motivo = l.facciaSuperiore() ? motivoPilastroFuoriFaccia
                                       : (p.bicchiere ? motivoBicchiereFuoriBase : motivoPilastroFuoriBase);
        elenco.push_back(f);
    }
}
