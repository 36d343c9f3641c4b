#include "lavoro_descritto.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "footing/bicchiere_elem_quze.h"
#include "footing/driver_calcolo.h"
#include "foundation/globali.h"
#include "seismic/dati_sismici2.h"

#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

namespace {

using Voce = std::function<void(FormaProva&, std::istringstream&, int& progetto)>;

double leggi(std::istringstream& s)
{
    double v = 0;
    if (!(s >> v))
        throw std::runtime_error("numero mancante");
    return v;
}

void combinazione(FormaProva& f, std::istringstream& s)
{
    DatiSoll& t = *f.datiSoll[static_cast<int>(leggi(s))];
    const auto i = static_cast<size_t>(t.numComb++);
    for (std::vector<double>* a : {&t.N, &t.Mx, &t.My, &t.Tx, &t.Ty})
        (*a)[i] = leggi(s);
}

void barre(FormaProva& f, std::istringstream& s)
{
    std::string dir;
    s >> dir;
    ArmaturaDirezione& a = dir == "x" ? f.datiArma->armaturaX : f.datiArma->armaturaY;
    a.numDritti = static_cast<int>(leggi(s));
    a.diamDritti = leggi(s);
}

const std::map<std::string, Voce>& voci()
{
    static const std::map<std::string, Voce> v = {
        {"metodo", [](FormaProva&, auto& s, int&) { metodoCalcolo = static_cast<int>(leggi(s)); }},
        {"progetto", [](FormaProva&, auto& s, int& p) { p = static_cast<int>(leggi(s)); }},
        {"normativa", [](FormaProva& f, auto& s, int&) { f.datiVari->codiceNormativa = static_cast<int>(leggi(s)); }},
        {"approccio", [](FormaProva& f, auto& s, int&) { f.datiVari->approccioGeotecnico = static_cast<int>(leggi(s)); }},
        {"dimensioni", [](FormaProva& f, auto& s, int&) {
             DatiDime& d = *f.datiDime;
             for (double* x : {&d.As, &d.Ad, &d.Bs, &d.Bg, &d.Htot})
                 *x = leggi(s);
         }},
        {"tronco", [](FormaProva& f, auto& s, int&) {
             DatiDime& d = *f.datiDime;
             for (double* x : {&d.as, &d.ad, &d.bs, &d.bg, &d.Hmin})
                 *x = leggi(s);
             f.datiForm->tipoForma = 1;
         }},
        {"magrone", [](FormaProva& f, auto& s, int&) { f.datiDime->sp = leggi(s); f.datiDime->st = leggi(s); }},
        {"terreno", [](FormaProva& f, auto& s, int&) {
             DatiVari& v = *f.datiVari;
             for (double* x : {&v.angAttrTer, &v.angAttrTerFond, &v.psTerreno, &v.tensAmmTerr})
                 *x = leggi(s);
         }},
        {"quota", [](FormaProva& f, auto& s, int&) { f.datiVari->quotaRelTerr = leggi(s); }},
        {"comb", [](FormaProva& f, auto& s, int&) { combinazione(f, s); }},
        {"sismico", [](FormaProva& f, auto& s, int&) { f.datiSismici->inZonaSismica = leggi(s) != 0; }},
        {"bicchiere", [](FormaProva& f, auto& s, int&) { f.bicchiere->presente = leggi(s) != 0; }},
        {"barre", [](FormaProva& f, auto& s, int&) { barre(f, s); }},
    };
    return v;
}

// The job of the description; the design flag it asks for.
int descrivi(FormaProva& f, const std::string& descrizione)
{
    for (int i = 2; i < 8; ++i)
        f.datiSoll[i]->numComb = 0;
    int progetto = 1;
    std::istringstream righe(descrizione);
    std::string riga;
    while (std::getline(righe, riga)) {
        riga = riga.substr(0, riga.find('#'));
        std::istringstream s(riga);
        std::string nome;
        if (!(s >> nome))
            continue;
        auto v = voci().find(nome);
        if (v == voci().end())
            throw std::runtime_error("voce sconosciuta: " + nome);
        v->second(f, s, progetto);
    }
    return progetto;
}

}  // namespace

EsitoLavoro eseguiLavoro(const std::string& descrizione, const std::string& cartella)
{
    CartellaTemporanea inst;
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    const int metodo = metodoCalcolo;
    FormaProva f(inst);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    creaLavoro(f, cartella, "Lavoro");
    const int progetto = descrivi(f, descrizione);
    progettaVerifica(f.calcoli, progetto);
    EsitoLavoro e;
    e.cartella = f.dirDatiLavoro;
    e.risultati = e.risul.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro));
    e.eventi = ui.eventi;
    metodoCalcolo = metodo;
    return e;
}
