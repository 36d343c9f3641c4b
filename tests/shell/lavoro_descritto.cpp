#include "lavoro_descritto.h"

#include "output/documenti_scritti.h"

#include "output/testo_documento.h"
#include "materials/unita_prova.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "materials/dati_mate2.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "drawing/dati_cad.h"
#include "drawing/disegno.h"
#include "data/contorno_pilastro.h"
#include "shell/driver_calcolo.h"
#include "foundation/globali.h"
#include "output/esec_quzet.h"
#include "output/out_quzet_rtf.h"
#include "materials/formule_materiali.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/campi_sezione.h"
#include "sections/gest_forma_sez.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "seismic/pericolosita_sito.h"
#include "seismic/spettro_risposta.h"
#include "seismic/tabelle_sismiche.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>

namespace {

// What the description asks beyond the records it sets as it goes.
struct Richieste {
    int progetto = 1;   // design then verify
    double rck = 0;     // the footing's concrete class by its Rck (MPa); 0 the built-in material
    double fcEstero = 0;      // a foreign code's concrete by its f'c (MPa), with this bar steel
    int acciaioEstero = 0;
    double fctEstero = 0;     // its typed splitting strength fct (MPa), lambda following from it
    double gammaC = 0;  // that concrete's partial factor; 0 the materials form's
};

using Voce = std::function<void(FormaProva&, std::istringstream&, Richieste&)>;

double leggi(std::istringstream& s)
{
    double v = 0;
    if (!(s >> v))
        throw std::runtime_error("numero mancante");
    return v;
}

bool leggiSiNo(std::istringstream& s) { return leggi(s) != 0; }

ArmaturaDirezione& direzione(FormaProva& f, std::istringstream& s)
{
    std::string dir;
    s >> dir;
    if (dir != "x" && dir != "y")
        throw std::runtime_error("direzione x o y: " + dir);
    return dir == "x" ? f.datiArma->armaturaX : f.datiArma->armaturaY;
}

// The footing diameters a design may use, in the order given (mm), as the bars dialog
// lists them.
void diametri(FormaProva& f, std::istringstream& s)
{
    DatiArmaQuz& a = *f.datiArma;
    int n = 0;
    for (double d; n < 5 && s >> d; ++n)
        a.diamBarre[n] = d;
    if (n == 0)
        throw std::runtime_error("numero mancante");
    for (int i = n; i < 6; ++i)
        a.diamBarre[i] = 0;
    a.numDiamBarre = n;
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
    ArmaturaDirezione& a = direzione(f, s);
    a.numDritti = static_cast<int>(leggi(s));
    a.diamDritti = leggi(s);
}

void staffoni(FormaProva& f, std::istringstream& s)
{
    ArmaturaDirezione& a = direzione(f, s);
    a.numStaffoni = static_cast<int>(leggi(s));
    a.diamStaffoni = leggi(s);
}

// Bent bars of a direction: count, diameter (mm) and how many of them count in bending.
void piegati(FormaProva& f, std::istringstream& s)
{
    ArmaturaDirezione& a = direzione(f, s);
    a.numTaglio = static_cast<int>(leggi(s));
    a.diamTaglio = leggi(s);
    a.numTaglioFlex = static_cast<int>(leggi(s));
}

// The socket's heights and plan sides, as the socket form takes them; the sides no longer
// follow the column.
void bicch(FormaProva& f, std::istringstream& s)
{
    BicchiereElemQuze& b = *f.bicchiere;
    for (double* x : {&b.He, &b.Hi, &b.Aes, &b.Ais, &b.Bes, &b.Bis, &b.Aei, &b.Aii, &b.Bei, &b.Bii})
        *x = leggi(s);
    b.adattaPilastro = 0;
}

// A column of the family and sizes given (cm) as the section editor makes it in the
// archive, under the name given, then chosen as the job's column in the shape form, which
// fits a socket that follows the column to it.
void sezionePilastro(FormaProva& f, TipoSezione tipo, const std::vector<double>& misure, const std::string& nome)
{
    auto sezione = std::make_unique<FormaSez>(f.gestFormaSez);
    sezione->tipoSezione = tipo;
    sezione->nome = nome;
    applicaCampiFamiglia(*sezione, misure);
    if (!chiudiEOrienta(*sezione) || !controllaSezione(*sezione))
        throw std::runtime_error("pilastro rifiutato: " + sezione->nome);
    sezione->calcProprieta();
    sezione->calcIngombro();
    if (!f.gestFormaSez->cercaNome(sezione->nome))
        f.gestFormaSez->inserisciOrdinato(std::move(sezione));
    f.datiForm->nomeSezione = nome;
    f.adattaBicchiere();
}

// A rectangular column B x H, named "BxH".
void pilastro(FormaProva& f, std::istringstream& s)
{
    const double b = leggi(s), h = leggi(s);
    std::ostringstream nome;
    nome << b << "x" << h;
    sezionePilastro(f, sezRettangolare, {b, h, 0}, nome.str());
}

// A circular column of radius R, named "ØR".
void cerchio(FormaProva& f, std::istringstream& s)
{
    const double r = leggi(s);
    std::ostringstream nome;
    nome << "Ø" << r;
    sezionePilastro(f, sezCircolare, {r}, nome.str());
}

// The footing's concrete of the class with this Rck, as the materials form makes it from
// the built-in material when the class is picked from its list: a new archive material,
// then chosen for the footing. Made once the whole description is read, on its design code.
void materialeCls(FormaProva& f, double rck, double gammaC)
{
    // The classes of the materials form, fck·100 + Rck (MPa).
    static constexpr int classi[] = {1215, 1620, 2025, 2530, 2835, 3037, 3240, 3545, 4050, 4555, 5060, 5567};
    const int* c = std::find_if(std::begin(classi), std::end(classi),
                                [&](int k) { return k % 100 == static_cast<int>(rck); });
    if (c == std::end(classi) || rck != static_cast<int>(rck))
        throw std::runtime_error("nessuna classe di calcestruzzo con questo Rck");
    auto m = std::make_unique<Materiale>(f.gestMateriali);
    m->impostaDefault();
    m->nome = creaNomeClasseCls(*c) + "_B450C";
    m->codiceClasseCls = *c;
    m->rck = m->rcm = calcRckDaClasse(*c);
    if (gammaC > 0)
        m->gammaC = gammaC;
    m->calcDerivatiCls();
    f.datiMate->nomeMaterialeFondazione = m->nome;
    if (!f.gestMateriali->cercaNome(m->nome))
        f.gestMateriali->inserisciOrdinato(std::move(m));
}

// A value as a grid cell or a field of the seismic dialogs shows it with this many decimals
// and the dialog stores it back on OK.
double mostrato(double v, int decimali)
{
    const double s = std::pow(10.0, decimali);
    return std::round(v * s) / s;
}

// The seismic site as the seismic dialogs compute it from its coordinates: the hazard
// (ag, F0, TC* by the four corners of the grid cell, eight decimals), the spectrum
// parameters (Cc, Ss and S, TB, TC, TD, Fv with three decimals, St 1) and the pseudo-static
// coefficients with the soil's friction angle (six decimals).
void sito(FormaProva& f, std::istringstream& s)
{
    DatiSismici2& d = *f.datiSismici;
    d.longitudine = leggi(s);
    d.latitudine = leggi(s);
    d.catSottosuolo = static_cast<int>(leggi(s));
    d.catTopogr = 0;
    d.coefAmplTopogSt = 1;
    d.sitoDaCoordinate = 1;
    d.inZonaSismica = 1;
    std::vector<NodoReticolo> nodi;
    PericolositaSito p;
    if (!leggiReticolo(QUZ_SOURCE_DATA_DIR "/TabCoordGeo.dat", nodi) ||
        !pericolositaDaCoordinate(nodi, d.longitudine, d.latitudine, d.TR, p))
        throw std::runtime_error("sito fuori dal reticolo");
    for (size_t i = 0; i < 4; ++i) {
        d.ag[i] = mostrato(p.ag[i], 8);
        d.F0[i] = mostrato(p.F0[i], 8);
        d.TCstar[i] = mostrato(p.TCstar[i], 8);
        const CcSs c = calcolaCcSs(d.catSottosuolo, d.ag[i], d.F0[i], d.TCstar[i]);
        const CcSs mostrati{mostrato(c.Cc, 3), mostrato(c.Ss, 3)};
        const ParametriSpettro ps = calcolaParametriSpettro(mostrati, 1.0, d.ag[i], d.F0[i], d.TCstar[i]);
        d.S[i] = mostrato(d.coefAmplTopogSt * mostrati.Ss, 3);
        d.TB[i] = mostrato(ps.TB, 3);
        d.TC[i] = mostrato(ps.TC, 3);
        d.TD[i] = mostrato(ps.TD, 3);
        d.Fv[i] = mostrato(ps.Fv, 3);
    }
    calcolaCoefficienti(d, f.datiVari->angAttrTer);
    for (std::array<double, 4>* v : {&d.amax, &d.betaS, &d.kh, &d.kv})
        for (double& x : *v)
            x = mostrato(x, 6);
}

// The footing's concrete of a foreign code, as a user of that edition makes it: a new
// archive material with the defaults of the job's code, f'c typed in MPa and the bar steel
// picked from its list. Made once the whole description is read, on its design code.
void materialeEstero(FormaProva& f, double fc, int acciaio, double fct)
{
    auto m = std::make_unique<Materiale>(f.gestMateriali);
    m->impostaDefault();
    char nome[40];
    std::snprintf(nome, sizeof nome, "fc%g_%d", fc, acciaio);
    m->nome = nome;
    m->fck = convMpaKgcm2Esatta(fc);
    m->beta1 = calcBeta1ACI(m->fck, f.datiVari->codiceNormativa);
    m->tipoAcciaioBarre = acciaio;
    m->fyk = m->fyd = calcFykDaTipoAcc(acciaio);
    m->calcDerivati();
    if (fct != 0) {   // typed over the computed fctd, as the materials form takes it
        m->fctd = convMpaKgcm2Esatta(fct);
        m->fctSpecificato = 1;
        std::snprintf(nome, sizeof nome, "fc%g_%d_fct%g", fc, acciaio, fct);
        m->nome = nome;
    }
    f.datiMate->nomeMaterialeFondazione = m->nome;
    if (!f.gestMateriali->cercaNome(m->nome))
        f.gestMateriali->inserisciOrdinato(std::move(m));
}

const std::map<std::string, Voce>& voci()
{
    static const std::map<std::string, Voce> v = {
        {"metodo", [](FormaProva&, auto& s, Richieste&) { metodoCalcolo = metodoCalcoloDaNumero(static_cast<int>(leggi(s))); }},
        {"progetto", [](FormaProva&, auto& s, Richieste& r) { r.progetto = static_cast<int>(leggi(s)); }},
        {"unita", [](FormaProva&, auto& s, Richieste&) { leggi(s); }},   // taken before the job is made
        {"normativa", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->codiceNormativa = Normativa(static_cast<int>(leggi(s))); }},
        {"approccio", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->approccioGeotecnico = approccioDaNumero(static_cast<int>(leggi(s))); }},
        {"pilastro", [](FormaProva& f, auto& s, Richieste&) { pilastro(f, s); }},
        {"cerchio", [](FormaProva& f, auto& s, Richieste&) { cerchio(f, s); }},
        {"rotazione", [](FormaProva& f, auto& s, Richieste&) { f.datiForm->rotazione = leggi(s); }},
        {"impronta",
         [](FormaProva& f, auto& s, Richieste&) { f.datiForm->improntaMensola = static_cast<int>(leggi(s)); }},
        {"dimensioni", [](FormaProva& f, auto& s, Richieste&) {
             DatiDime& d = *f.datiDime;
             for (double* x : {&d.As, &d.Ad, &d.Bs, &d.Bg, &d.Htot})
                 *x = leggi(s);
         }},
        {"tronco", [](FormaProva& f, auto& s, Richieste&) {
             DatiDime& d = *f.datiDime;
             for (double* x : {&d.as, &d.ad, &d.bs, &d.bg, &d.Hmin})
                 *x = leggi(s);
             f.datiForm->tipoForma = FormaPlinto::troncoPiramide;
         }},
        {"magrone", [](FormaProva& f, auto& s, Richieste&) { f.datiDime->sp = leggi(s); f.datiDime->st = leggi(s); }},
        {"cls", [](FormaProva&, auto& s, Richieste& r) { r.rck = leggi(s); }},
        {"estero", [](FormaProva&, auto& s, Richieste& r) {
             r.fcEstero = leggi(s);
             r.acciaioEstero = static_cast<int>(leggi(s));
         }},
        {"fct", [](FormaProva&, auto& s, Richieste& r) { r.fctEstero = leggi(s); }},
        {"gammac", [](FormaProva&, auto& s, Richieste& r) { r.gammaC = leggi(s); }},
        {"terreno", [](FormaProva& f, auto& s, Richieste&) {
             DatiVari& v = *f.datiVari;
             for (double* x : {&v.angAttrTer, &v.angAttrTerFond, &v.psTerreno, &v.tensAmmTerr})
                 *x = leggi(s);
         }},
        {"tensamm", [](FormaProva& f, auto& s, Richieste&) {
             f.datiVari->insSigTAMano = leggiSiNo(s);
             f.datiVari->sigTLimMin = leggiSiNo(s);
         }},
        {"coesione", [](FormaProva& f, auto& s, Richieste&) {
             DatiVari& v = *f.datiVari;
             v.coesione = leggi(s);
             // The undrained cohesion and the adhesion may be left out: 0.
             v.coesioneNDre = v.aderenzaTerrFond = 0;
             for (double* x : {&v.coesioneNDre, &v.aderenzaTerrFond})
                 if (!(s >> *x))
                     *x = 0;
         }},
        {"falda", [](FormaProva& f, auto& s, Richieste&) {
             DatiVari& v = *f.datiVari;
             v.presFalda = true;
             v.profFalda = leggi(s);
             v.psTerrenoSaturo = leggi(s);
         }},
        {"ridecc", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->ridEcc = leggiSiNo(s); }},
        {"sigtsl", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->verifSempreSigT = leggiSiNo(s); }},
        {"quota", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->quotaRelTerr = leggi(s); }},
        {"comb", [](FormaProva& f, auto& s, Richieste&) { combinazione(f, s); }},
        {"sismico", [](FormaProva& f, auto& s, Richieste&) { f.datiSismici->inZonaSismica = leggiSiNo(s); }},
        {"kh", [](FormaProva& f, auto& s, Richieste&) {
             DatiSismici2& d = *f.datiSismici;
             d.kh[2] = leggi(s);
             d.zc = d.zq = d.zg = leggi(s);
         }},
        {"sito", [](FormaProva& f, auto& s, Richieste&) { sito(f, s); }},
        {"bicchiere", [](FormaProva& f, auto& s, Richieste&) { f.bicchiere->presente = leggiSiNo(s); }},
        {"pareti", [](FormaProva& f, auto& s, Richieste&) {
             BicchiereElemQuze& b = *f.bicchiere;
             for (double* x : {&b.SpazioInf, &b.SpazioSup, &b.SpessInf, &b.SpessSup})
                 *x = leggi(s);
             b.adattaPilastro = 1;
             f.adattaBicchiere();
         }},
        {"altezze", [](FormaProva& f, auto& s, Richieste&) {
             f.bicchiere->He = leggi(s);
             f.bicchiere->Hi = leggi(s);
         }},
        {"copriferro", [](FormaProva& f, auto& s, Richieste&) { f.datiArma->copriferro = leggi(s); }},
        {"diametri", [](FormaProva& f, auto& s, Richieste&) { diametri(f, s); }},
        // The leg that ends the straight bottom bars, in diameters.
        {"ancoraggio", [](FormaProva& f, auto& s, Richieste&) { f.datiArma->ancorDritti = leggi(s); }},
        {"barre", [](FormaProva& f, auto& s, Richieste&) { barre(f, s); }},
        {"staffoni", [](FormaProva& f, auto& s, Richieste&) { staffoni(f, s); }},
        {"piegati", [](FormaProva& f, auto& s, Richieste&) { piegati(f, s); }},
        {"bicch", [](FormaProva& f, auto& s, Richieste&) { bicch(f, s); }},
        {"chiusi", [](FormaProva& f, auto& s, Richieste&) { f.datiArma->staffoniChiusi = leggiSiNo(s) ? 1 : 0; }},
        {"dxf", [](FormaProva& f, auto& s, Richieste&) { f.datiCad->creaSempreDxf = leggiSiNo(s) ? 1 : 0; }},
        {"sle", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->verificheSLE = leggiSiNo(s); }},
        {"ambiente", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->ambiente = static_cast<int>(leggi(s)); }},
        {"sensibile", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->sensibArma = leggiSiNo(s) ? 1 : 0; }},
        {"cnr", [](FormaProva& f, auto& s, Richieste&) { f.datiVari->normaBicchiere = metodoBicchiereDaNumero(static_cast<int>(leggi(s))); }},
        {"kn", [](FormaProva&, auto& s, Richieste&) { sollecitazioniK = leggiSiNo(s) ? 1 : 0; }},
    };
    return v;
}

// The description's items, comments and blank lines left out: each its name and the rest
// of its line.
std::vector<std::pair<std::string, std::string>> righe(const std::string& descrizione)
{
    std::vector<std::pair<std::string, std::string>> r;
    std::istringstream testo(descrizione);
    for (std::string riga; std::getline(testo, riga);) {
        std::istringstream s(riga.substr(0, riga.find('#')));
        std::string nome, resto;
        if (!(s >> nome))
            continue;
        std::getline(s, resto);
        r.emplace_back(nome, resto);
    }
    return r;
}

// The unit system the description asks for; the one in force when it names none.
int unitaDescritte(const std::string& descrizione)
{
    int sistema = numeroSistemaUnita(sistemaUnita);
    for (const auto& [nome, resto] : righe(descrizione))
        if (nome == "unita") {
            std::istringstream s(resto);
            sistema = static_cast<int>(leggi(s));
            if (sistema != 0 && sistema != 1)
                throw std::runtime_error("unita 0 o 1");
        }
    return sistema;
}

// The job of the description; what it asks beyond the records.
Richieste descrivi(FormaProva& f, const std::string& descrizione)
{
    for (int i = 2; i < 8; ++i)
        f.datiSoll[i]->numComb = 0;
    Richieste r;
    for (const auto& [nome, resto] : righe(descrizione)) {
        auto v = voci().find(nome);
        if (v == voci().end())
            throw std::runtime_error("voce sconosciuta: " + nome);
        std::istringstream s(resto);
        v->second(f, s, r);
    }
    if (r.rck != 0)
        materialeCls(f, r.rck, r.gammaC);
    if (r.fcEstero != 0)
        materialeEstero(f, r.fcEstero, r.acciaioEstero, r.fctEstero);
    return r;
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
    // The drawings it writes are recorded as the window records them.
    void documentoScritto(const std::string& percorso) override { documenti_scritti::registra(percorso); }
    bool documentoDelProgramma(const std::string& percorso) override { return documenti_scritti::comeScritto(percorso); }

private:
    FormaProva& f_;
};

// The report writer and the construction drawing of the form, as the window makes them.
struct UscitaProva {
    FormaProva& f_;
    explicit UscitaProva(FormaProva& f)
        : f_(f), principale(f), esec(&principale, &cad, &disegno, nullptr,
                              RecordEsecQuzet{f.datiForm, f.datiDime, f.bicchiere, f.datiMate, f.datiArma,
                                              f.datiVari, f.gestMateriali,
                                              [&f](std::vector<double>& x, std::vector<double>& y) {
                                                  return f.datiForm &&
                                                         contornoPilastroDisegno(f.gestFormaSez, *f.datiForm, x, y);
                                              }}),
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

// The method and the force unit the job asks for are the configuration's: put back after
// the run however it ends.
struct MetodoRipristinato {
    MetodoCalcolo metodo = metodoCalcolo;
    int forzeK = sollecitazioniK;
    ~MetodoRipristinato()
    {
        metodoCalcolo = metodo;
        sollecitazioniK = forzeK;
    }
};

}  // namespace

std::string lavoroDiProva(const std::string& cartella, const std::string& nome)
{
    std::ifstream in(std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell" / cartella / (nome + ".job"));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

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
    // The unit system is the program's configuration: in force before the job and its
    // archives' built-in elements are made.
    const UnitaProva unita(unitaDescritte(descrizione), edizione, unitaTensioniMPa);
    const MetodoRipristinato metodo;
    FormaProva f(inst);
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    creaLavoro(f, cartella, "Lavoro");
    UscitaProva uscita(f);
    const int progetto = descrivi(f, descrizione).progetto;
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
    e.ancorDritti = a.ancorDritti;
    e.barreBicc[0] = a.barreBicc1;
    e.barreBicc[1] = a.barreBicc2;
    e.datiBicc = a.datiBicc;
    e.sismici = *f.datiSismici;
    const std::string ris = f.dirDatiLavoro + "Ris.rtf";
    if (std::filesystem::exists(ris))
        e.riepilogo = testoRtf(ris);
    return e;
}

std::string lavoroRiprodotto(const std::string& cartella, const std::string& nome)
{
    std::ifstream in(std::filesystem::path(QUZ_SOURCE_DATA_DIR).parent_path() / "tests/shell" / cartella / (nome + ".job"));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}
