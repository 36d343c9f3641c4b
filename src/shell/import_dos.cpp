#include "shell/import_dos.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "foundation/parti_percorso.h"
#include "foundation/testi.h"
#include "foundation/proprietario.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/campi_materiale.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"
#include "shell/common_sez_quz.h"
#include "shell/prog_gen.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <filesystem>
#include <memory>
#include <numbers>
#include <strings.h>

namespace {

// The job's parts the file's records go into, in the file's order, by the name of their
// dialog; a file that ends early says which of them it lacks.
enum ParteDos { parteMateriali, parteTerreno, parteDimensioni, parteForma, parteArmature, parteCarichi, partePrezzi, partiDos };
constexpr int nomiPartiDos[partiDos] = {10946, 20511, 20436, 20418, 20718, 20305, 20178};

// Reads fields in order; after the file's end every later field keeps the value it had,
// and counts as missing for the part it belongs to.
struct LettoreDos {
    FileBin& f;
    ParteDos parte = parteMateriali;
    std::array<int, partiDos> letti{}, mancanti{};
    template <class T, class Letto>
    void leggi(T& v, Letto letto)
    {
        if (letto(v))
            ++letti[parte];
        else
            ++mancanti[parte];
    }
    void operator()(double& v)
    {
        leggi(v, [this](double& d) {
            double x = 0;
            return f.leggiDouble(x) && ((d = x), true);
        });
    }
    void operator()(int& v)
    {
        leggi(v, [this](int& n) {
            int16_t x = 0;
            return f.leggiInt16(x) && ((n = x), true);
        });
    }
    void salta(size_t n) { f.salta(n); }
    // The blocks between the records: four int16 and four doubles.
    void saltaBlocco() { f.salta(4 * 2 + 4 * 8); }
};

// The name of a part as its dialog's title gives it (a menu text: before its hint).
std::string nomeParte(ParteDos parte)
{
    const std::string t = caricaTesto(nomiPartiDos[parte]);
    return t.substr(0, t.find('|'));
}

// The load table cut inside its values: the actions that lack some, from the first missing
// combination on (the file holds all N, then all Mx, and so on).
std::string carichiMancanti(const std::array<int, 5>& lettiColonna, int combinazioni)
{
    const char* azioni[] = {"N", "Mx", "My", "Tx", "Ty"};
    std::vector<std::string> voci;
    for (size_t k = 0; k < lettiColonna.size(); ++k) {
        if (lettiColonna[k] >= combinazioni)
            continue;
        voci.push_back(lettiColonna[k] == 0 ? std::string(azioni[k]) : caricaTesto(21479, azioni[k], lettiColonna[k] + 1));
    }
    return elencoFrase(voci, ", ");
}

// Each part the file ended before, in the file's order: whole, or in part (the load table
// with the actions it lacks).
std::vector<std::string> partiMancanti(const LettoreDos& l, const std::array<int, 5>& lettiColonna, int combinazioni)
{
    std::vector<std::string> voci;
    for (int p = 0; p < partiDos; ++p) {
        if (l.mancanti[size_t(p)] == 0)
            continue;
        const std::string nome = nomeParte(ParteDos(p));
        if (l.letti[size_t(p)] == 0)
            voci.push_back(nome);
        else if (p == parteCarichi)
            voci.push_back(caricaTesto(21478, nome, carichiMancanti(lettiColonna, combinazioni)));
        else
            voci.push_back(caricaTesto(21477, nome));
    }
    return voci;
}

struct MaterialeDos {
    double grado = 0;
    ValoriMateriale v;
    bool letto = false;
};

void leggiMateriale(LettoreDos& l, MaterialeDos& m)
{
    l(m.v.rck);
    l(m.v.poisson);
    l(m.grado);
    for (double* d : {&m.v.coeffOmog, &m.v.tensAmmCls, &m.v.tensAmmAcc, &m.v.tensAmmAccPiegati, &m.v.gammaC,
                      &m.v.epsCu, &m.v.epsC2, &m.v.fyk, &m.v.es, &m.v.gammaS, &m.v.epsSu, &m.v.fyks})
        l(*d);
    int g = m.v.gAssegnato;
    l(g);
    m.v.gAssegnato = g;
    l.salta(3 * 2);
    l(m.v.moduloG);
    l.salta(3 * 8);
    m.letto = !l.f.fallito();
    // A block cut short is not taken at all: its part is missing whole.
    if (!m.letto) {
        l.letti[parteMateriali] = 0;
        l.mancanti[parteMateriali] = 1;
    }
}

// The DOS grades 22, 32, 38 and 44 are the steel types 0 to 3; -1 for any other, which no
// type stands for (taking it for B450C would design with a steel the file never named).
int tipoAcciaio(double grado)
{
    const double gradi[] = {22, 32, 38, 44};
    for (int i = 0; i < 4; ++i)
        if (grado == gradi[i])
            return i;
    return -1;
}

// A name the archive does not hold yet: "DOS <file>", then "DOS <file> 2", ...
std::string nomeLibero(const GestMateriali& archivio, const std::string& base)
{
    std::string nome = base;
    for (int n = 2; archivio.cercaNome(nome); ++n)
        nome = base + " " + std::to_string(n);
    return nome;
}

void applicaMateriale(Proprietario& p, const MaterialeDos& m, const std::string& percorso)
{
    if (!p.gestMateriali || !p.datiMate)
        return;
    auto* origine = dynamic_cast<Materiale*>(p.gestMateriali->cercaNome(p.datiMate->nomeMaterialeFondazione));
    if (!origine || !m.letto)
        return;
    auto nuovo = std::make_unique<Materiale>(p.gestMateriali);
    nuovo->inputPropElemento(*origine);
    nuovo->impostaNome(nomeLibero(*p.gestMateriali, "DOS " + nomeDiFile(percorso)));
    ValoriMateriale& v = *nuovo;
    const auto copiaDalFile = [&] {
        for (auto campo : {&ValoriMateriale::rck, &ValoriMateriale::poisson, &ValoriMateriale::coeffOmog,
                           &ValoriMateriale::tensAmmCls, &ValoriMateriale::tensAmmAcc,
                           &ValoriMateriale::tensAmmAccPiegati, &ValoriMateriale::gammaC, &ValoriMateriale::epsCu,
                           &ValoriMateriale::epsC2, &ValoriMateriale::fyk, &ValoriMateriale::es,
                           &ValoriMateriale::gammaS, &ValoriMateriale::epsSu, &ValoriMateriale::fyks,
                           &ValoriMateriale::moduloG})
            v.*campo = m.v.*campo;
    };
    copiaDalFile();
    v.gAssegnato = m.v.gAssegnato;
    v.tipoAcciaioBarre = v.tipoAcciaioStaffe = tipoAcciaio(m.grado);
    // What the file does not give follows from its Rck, as "Calcola da Normativa" gives it
    // (fck, fcd, fcm, fctm, E, ...), never from the material the copy started from; the class
    // is the one of that Rck, or none. What the file gives stays as it gives it.
    v.rcm = v.rck;
    v.codiceClasseCls = classeClsDaRck(v.rck, p.getNormativa());
    nuovo->calcDerivatiCls();
    copiaDalFile();
    // A factor of 0 would divide by zero: the design strength stays as it was.
    if (v.gammaS > 0)
        v.fyd = v.fyk / v.gammaS;
    std::string nome = nuovo->nome;
    if (p.gestMateriali->inserisci(std::move(nuovo)))
        p.datiMate->nomeMaterialeFondazione = nome;
}

// Never past the table: the smaller of the file format's limit and the table's own.
int massimoCombinazioni(const DatiSoll& tabella)
{
    size_t n = std::min<size_t>(size_t(std::max(tabella.maxComb, 0)), massimoCombinazioniDos);
    for (const std::vector<double>* a : {&tabella.N, &tabella.Mx, &tabella.My, &tabella.Tx, &tabella.Ty})
        n = std::min(n, a->size());
    return int(n);
}

// The values the records cannot hold, by dialog and field (a value outside a dialog's range
// is listed once the job is open, as for a job file): the records' own refusals, the DOS flags,
// which take 0 or 1, the material values beyond any material's and the loads of the table
// that are not finite numbers.
ElencoFuoriIntervallo valoriRifiutati(const DatiVari& vari, const DatiDime& dime, const DatiForm& forma,
                                      const DatiArmaQuz& arma, const DatiPrez& prez)
{
    ElencoFuoriIntervallo elenco;
    for (const BaseFile* r : std::initializer_list<const BaseFile*>{&vari, &forma, &dime, &arma, &prez})
        r->valoriRifiutati(elenco);
    const std::pair<int, int> flag[] = {{20730, arma.staffoniChiusi}, {20732, arma.ferriL}, {20740, arma.ferriU}};
    for (const auto& [testo, valore] : flag)
        controllaCodice(elenco, caricaTesto(20718), caricaTesto(testo), valore, valore == 0 || valore == 1);
    return elenco;
}

void materialeRifiutato(const MaterialeDos& m, ElencoFuoriIntervallo& elenco)
{
    if (!m.letto)
        return;
    const std::string dialogo = caricaTesto(10946);
    controllaLimite(elenco, dialogo, caricaTesto(21636), m.grado, valoreLimite);
    if (std::isfinite(m.grado) && std::fabs(m.grado) <= valoreLimite && tipoAcciaio(m.grado) < 0)
        elenco.push_back({dialogo, caricaTesto(21636), m.grado, 0, 0, 0, 21468});
    for (double ValoriMateriale::*campo :
         {&ValoriMateriale::rck, &ValoriMateriale::poisson, &ValoriMateriale::coeffOmog, &ValoriMateriale::tensAmmCls,
          &ValoriMateriale::tensAmmAcc, &ValoriMateriale::tensAmmAccPiegati, &ValoriMateriale::gammaC,
          &ValoriMateriale::epsCu, &ValoriMateriale::epsC2, &ValoriMateriale::fyk, &ValoriMateriale::es,
          &ValoriMateriale::gammaS, &ValoriMateriale::epsSu, &ValoriMateriale::fyks, &ValoriMateriale::moduloG})
        controllaLimite(elenco, dialogo, etichettaCampoMateriale(campo), m.v.*campo, valoreLimite);
}

void caricoRifiutato(const std::vector<std::vector<double>>& colonne, int combinazioni, ElencoFuoriIntervallo& elenco)
{
    const char* azioni[] = {"N", "Mx", "My", "Tx", "Ty"};
    for (size_t k = 0; k < colonne.size(); ++k)
        for (int i = 0; i < combinazioni && i < int(colonne[k].size()); ++i)
            controllaNumero(elenco, caricaTesto(20305), caricaTesto(20308) + formatta(" %d, ", i + 1) + azioni[k],
                            colonne[k][size_t(i)]);
}

bool fileDiServizio(const std::string& percorso)
{
    std::string nome = percorso.substr(cartellaDiFile(percorso).size());
    for (const char* s : {"Dati_cfg.quz", "Prec_nom.quz", "Stru_cfg.quz"})
        if (strcasecmp(nome.c_str(), s) == 0)
            return true;
    return false;
}

}  // namespace

int importaDatiDos(const std::string& percorso, Proprietario& p, ElencoFuoriIntervallo* rifiutati, bool applica,
                   std::vector<std::string>* mancanti)
{
    if (fileDiServizio(percorso) || !p.datiVari || !p.datiDime || !p.datiForm || !p.datiArma || !p.datiPrez ||
        !p.datiSoll[2])
        return 0;
    FileBin f;
    float intestazione = 1;
    if (!f.apri(percorso, "rb") || !f.leggiFloat(intestazione) || intestazione != 0.0f)
        return 0;
    LettoreDos l{f};
    l.salta(2 * 2);
    MaterialeDos materiale;
    leggiMateriale(l, materiale);

    DatiVari vari(*p.datiVari);
    double attrito = std::nan("");
    l.parte = parteTerreno;
    l(vari.tensAmmTerr);
    l(attrito);
    l(vari.maxRappLati);
    l(vari.hMinima);
    DatiDime dime(*p.datiDime);
    l.parte = parteDimensioni;
    l(dime.sp);
    l.parte = parteTerreno;
    for (double* d : {&vari.composMagrone, &vari.quotaRelTerr, &vari.psTerreno, &vari.coefSicRibalt, &vari.coefSicSlitt})
        l(*d);
    if (!std::isnan(attrito))
        vari.angAttrTerFond = std::atan(attrito) * 180 / std::numbers::pi;
    l.saltaBlocco();

    DatiForm forma(*p.datiForm);
    l.parte = parteForma;
    l(forma.larghezzaPilastro);
    l(forma.altezzaPilastro);
    l.salta(8);
    int tipoForma = numeroFormaPlinto(forma.tipoForma);
    l(tipoForma);
    forma.tipoForma = formaPlintoDaNumero(tipoForma);
    l(forma.improntaMensola);
    l.saltaBlocco();

    l.parte = parteDimensioni;
    for (double* d : {&dime.as, &dime.ad, &dime.bg, &dime.bs, &dime.As, &dime.Ad, &dime.Bg, &dime.Bs, &dime.Htot,
                      &dime.Hmin})
        l(*d);
    l.saltaBlocco();

    DatiArmaQuz arma(*p.datiArma);
    l.parte = parteArmature;
    l(arma.copriferro);
    for (int i = 0; i < 5; ++i)
        l(arma.diamBarre[i]);
    for (double* d : {&arma.ancorPiegati, &arma.ancorAltro, &arma.ancorFerriL, &arma.ancorFerriRipresa,
                      &arma.ancorDritti, &arma.diamFerriRipresa, &arma.distMinBarre, &arma.distMaxBarre,
                      &arma.sporgenzaFerriRipresa})
        l(*d);
    for (int* n : {&arma.staffoniChiusi, &arma.numMinStaffoni, &arma.ferriL, &arma.numFerriRipresa, &arma.ferriU})
        l(*n);
    l.saltaBlocco();

    DatiSoll& tabella = *p.datiSoll[2];
    int combinazioni = -1;
    l.parte = parteCarichi;
    l(combinazioni);
    bool tabellaLetta = !f.fallito();
    if (tabellaLetta && (combinazioni < 0 || combinazioni > massimoCombinazioni(tabella))) {
        if (rifiutati)
            controllaIntervallo(*rifiutati, caricaTesto(20305), caricaTesto(21629), combinazioni, 0,
                                massimoCombinazioni(tabella), 0);
        return 0;
    }
    std::vector<std::vector<double>> colonne;
    std::array<int, 5> lettiColonna{};
    for (std::vector<double>* a : {&tabella.N, &tabella.Mx, &tabella.My, &tabella.Tx, &tabella.Ty}) {
        colonne.push_back(*a);
        const int prima = l.letti[parteCarichi];
        for (int i = 0; i < std::max(combinazioni, 0); ++i)
            l(colonne.back()[size_t(i)]);
        lettiColonna[colonne.size() - 1] = l.letti[parteCarichi] - prima;
    }

    DatiPrez prez(*p.datiPrez);
    l.parte = partePrezzi;
    for (double* d : {&prez.prezzoCls, &prez.prezzoCasseratura, &prez.prezzoMagrone, &prez.prezzoScavo,
                      &prez.prezzoAcciaio})
        l(*d);

    ElencoFuoriIntervallo elenco = valoriRifiutati(vari, dime, forma, arma, prez);
    materialeRifiutato(materiale, elenco);
    caricoRifiutato(colonne, combinazioni, elenco);
    if (!elenco.empty()) {
        if (rifiutati)
            *rifiutati = std::move(elenco);
        return 0;
    }
    if (mancanti)
        *mancanti = partiMancanti(l, lettiColonna, combinazioni);
    if (!applica)
        return 1;
    applicaMateriale(p, materiale, percorso);
    *p.datiVari = vari;
    *p.datiDime = dime;
    *p.datiForm = forma;
    *p.datiArma = arma;
    *p.datiPrez = prez;
    if (tabellaLetta) {
        tabella.numComb = combinazioni;
        int k = 0;
        for (std::vector<double>* a : {&tabella.N, &tabella.Mx, &tabella.My, &tabella.Tx, &tabella.Ty})
            *a = colonne[size_t(k++)];
    }
    return 1;
}

namespace {
std::string cartellaImportDos;  // the folder of the last DOS file chosen
}

namespace {

// A DOS job whose values no record can hold is named as such, value by value; only a file
// that is no DOS job at all is told so.
void avvisaRifiuto(const std::string& scelto, const ElencoFuoriIntervallo& rifiutati)
{
    std::error_code ec;
    if (!rifiutati.empty())
        erroreId(21622, nomeDiFile(scelto) + estensioneDiFile(scelto), testoFuoriIntervallo(rifiutati));
    // An empty file (one cut to nothing in a copy) is named as such, not as another program's.
    else if (std::filesystem::is_regular_file(scelto, ec) && std::filesystem::file_size(scelto, ec) == 0 && !ec)
        erroreId(21951, scelto);
    else
        erroreId(20068);
}

}  // namespace

void CommonSezQuz::importaLavoroDos()
{
    ProgGen::CambioLavoro cambio(form_);
    if (!form_.chiediSalvataggio())
        return;
    std::string scelto = form_.scegliFile(dialogoLavoro(20636, cartellaImportDos));
    if (scelto.empty())
        return;  // the open job, unnamed or not, stays as it was
    cartellaImportDos = cartellaDiFile(scelto);
    // The file is read once before the job is left: a file refused leaves the job that was
    // open as it was, changes not saved included. (A job open holds no value a record cannot
    // hold, so what refuses the file is the file's own.)
    ElencoFuoriIntervallo rifiutati;
    if (!importaDatiDos(scelto, form_, &rifiutati, false)) {
        avvisaRifiuto(scelto, rifiutati);
        form_.aggiornaComandi();
        return;
    }
    form_.lasciaLavoro();
    form_.avviaSenzanome();
    form_.segnaModificato();
    rifiutati.clear();
    std::vector<std::string> mancanti;
    const bool importato = importaDatiDos(scelto, form_, &rifiutati, true, &mancanti) != 0;
    if (!importato)
        avvisaRifiuto(scelto, rifiutati);
    form_.lavoroAperto = 1;
    // A file that ends early is taken as far as it goes; what it lacks is said, part by part.
    if (importato && !mancanti.empty()) {
        std::string elenco;
        for (const std::string& m : mancanti)
            elenco += "\n" + m;
        avvisoId(21476, nomeDiFile(scelto) + estensioneDiFile(scelto), elenco);
    }
    if (importato)
        form_.avvisiApertura();
    form_.aggiornaComandi();
    form_.ridisegna();
}
