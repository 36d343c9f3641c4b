#include "lavoro_descritto.h"

#include "output/testo_documento.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "footing/bicchiere_elem_quze.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "footing/driver_calcolo.h"
#include "foundation/globali.h"
#include "output/esec_quzet.h"
#include "output/out_quzet_rtf.h"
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
        {"kh", [](FormaProva& f, auto& s, int&) {
             DatiSismici2& d = *f.datiSismici;
             d.kh[2] = leggi(s);
             d.zc = d.zq = d.zg = leggi(s);
         }},
        {"bicchiere", [](FormaProva& f, auto& s, int&) { f.bicchiere->presente = leggi(s) != 0; }},
        {"barre", [](FormaProva& f, auto& s, int&) { barre(f, s); }},
        {"dxf", [](FormaProva& f, auto& s, int&) { f.datiCad->creaSempreDxf = leggi(s) != 0; }},
        {"sle", [](FormaProva& f, auto& s, int&) { f.datiVari->verificheSLE = leggi(s) != 0; }},
        {"cnr", [](FormaProva& f, auto& s, int&) { f.datiVari->normaBicchiere = static_cast<int>(leggi(s)); }},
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

// The main form's side of the construction drawing, on the job's folder and name.
class PrincipaleProva : public PrincipaleEsecutivo {
public:
    explicit PrincipaleProva(FormaProva& f) : f_(f) {}
    std::string dirDatiLavoro() const override { return f_.dirDatiLavoro; }
    std::string nomeLavoro() const override { return f_.nomeLavoro; }
    void scriviConfigurazione() override {}
    void mostraSchizzo() override {}
    void invalida() override {}

private:
    FormaProva& f_;
};

// The report writer and the construction drawing of the form, as the window makes them.
struct UscitaProva {
    FormaProva& f_;
    explicit UscitaProva(FormaProva& f)
        : f_(f), principale(f), esec(&principale, &cad, &disegno, nullptr,
                              RecordEsecQuzet{f.datiForm, f.datiDime, f.bicchiere, f.datiMate, f.datiArma,
                                              f.datiVari, f.gestMateriali, f.gestFormaSez}),
          relazione(&f)
    {
        cad.creaSempreDxf = 0;
        f.datiCad = &cad;
        relazione.esec = &esec;
        f.relazioneProva = &relazione;
        f.esecutivoProva = &esec;
    }
    ~UscitaProva()
    {
        f_.datiCad = nullptr;
        f_.relazioneProva = nullptr;
        f_.esecutivoProva = nullptr;
    }
    UscitaProva(const UscitaProva&) = delete;
    UscitaProva& operator=(const UscitaProva&) = delete;
    DatiCad cad{nullptr, 0};
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    PrincipaleProva principale;
    EsecQuzet esec;
    OutQuzetRtf relazione;
};

}  // namespace

bool EsitoLavoro::mostrato(const std::string& testo) const
{
    for (const EventoUtente& e : eventi)
        if (e.genere == EventoUtente::Box && e.testo == testo)
            return true;
    return false;
}

EsitoLavoro eseguiLavoro(const std::string& descrizione, const std::string& cartella,
                         const std::function<void(FormaProva&)>& prima,
                         const std::function<void(FormaProva&)>& dopo)
{
    CartellaTemporanea inst;
    RegistratoreUtente ui;
    ui.rispostaDomanda = IDYES;
    const int metodo = metodoCalcolo;
    FormaProva f(inst);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    creaLavoro(f, cartella, "Lavoro");
    UscitaProva uscita(f);
    const int progetto = descrivi(f, descrizione);
    // The described job is the one on disk, so that the program can open it afterwards.
    f.salvaDatiLavoro();
    if (prima)
        prima(f);
    progettaVerifica(f.calcoli, progetto);
    if (dopo)
        dopo(f);
    EsitoLavoro e;
    e.cartella = f.dirDatiLavoro;
    e.risultati = e.risul.leggiFile(RisulQuz::nomeFile(f.dirDatiLavoro));
    e.risultatiBicc = e.risulBicc.leggiFile(RisulBicc::nomeFile(f.dirDatiLavoro));
    e.eventi = ui.eventi;
    const DatiArmaQuz& a = *f.datiArma;
    e.armatura[0] = a.armaturaX;
    e.armatura[1] = a.armaturaY;
    e.barreBicc[0] = a.barreBicc1;
    e.barreBicc[1] = a.barreBicc2;
    e.datiBicc = a.datiBicc;
    const std::string ris = f.dirDatiLavoro + "Ris.rtf";
    if (std::filesystem::exists(ris))
        e.riepilogo = testoRtf(ris);
    metodoCalcolo = metodo;
    return e;
}
