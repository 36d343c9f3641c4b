// The random footings and their invariants: see plinti_casuali.h.
#include "plinti_casuali.h"

#include "output/testo_documento.h"

#include "data/dati_arma_quz.h"
#include "data/dati_vari.h"
#include "footing/risul_quz.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>

namespace {

class Dado {
public:
    explicit Dado(uint32_t seme) : g_(seme) {}
    double tra(double a, double b) { return std::uniform_real_distribution<double>(a, b)(g_); }
    int intero(int a, int b) { return std::uniform_int_distribution<int>(a, b)(g_); }
    bool vero(double p) { return tra(0, 1) < p; }
    // A round value in [a, b], a multiple of passo.
    double passo(double a, double b, double p) { return p * intero(static_cast<int>(a / p), static_cast<int>(b / p)); }
    template <class T> T uno(std::initializer_list<T> v) { return *(v.begin() + intero(0, static_cast<int>(v.size()) - 1)); }

private:
    std::mt19937 g_;
};

// Where the column stands across one side of the base: the extents of the base from the
// column axis towards - and +.
void posizione(Dado& d, double pil, double lato, double& meno, double& piu)
{
    const int k = d.intero(0, 19);
    if (k < 11) {            // centred
        meno = piu = lato / 2;
    } else if (k < 14) {     // eccentric
        meno = std::round(lato * d.tra(0.25, 0.45));
        piu = lato - meno;
    } else if (k < 16) {     // the column face on the base edge
        meno = pil / 2;
        piu = lato - meno;
    } else {                 // near the edge
        meno = pil / 2 + d.uno({0.05, 0.5, 2.0, 5.0, 15.0});
        piu = lato - meno;
    }
    if (d.vero(0.5))
        std::swap(meno, piu);
}

void combinazioni(Dado& d, PlintoCasuale& p, int tabella, int n, double N0, double fattore)
{
    const double Lx = p.As + p.Ad, Ly = p.Bs + p.Bg;
    for (int i = 0; i < n; ++i) {
        PlintoCasuale::Comb c{tabella, 0, 0, 0, 0, 0};
        if (d.vero(0.03)) {
            // The column pulls the footing up.
            c.N = -std::round(d.tra(500, 5000));
            c.Mx = std::round(d.tra(-1, 1) * 500);
            c.My = std::round(d.tra(-1, 1) * 500);
        } else {
            c.N = std::round(N0 * fattore * d.tra(0.6, 1.0));
            // Eccentricities up to a quarter of the side (kg·m from kg and cm).
            c.Mx = std::round(c.N * d.tra(-0.25, 0.25) * Ly / 100 * (d.vero(0.3) ? 0 : 1));
            c.My = std::round(c.N * d.tra(-0.25, 0.25) * Lx / 100 * (d.vero(0.3) ? 0 : 1));
        }
        if (d.vero(0.4)) {
            c.Tx = std::round(d.tra(-0.12, 0.12) * std::fabs(c.N));
            c.Ty = std::round(d.tra(-0.12, 0.12) * std::fabs(c.N));
        }
        p.comb.push_back(c);
    }
}

PlintoCasuale plinto(Dado& d, int indice)
{
    PlintoCasuale p;
    p.indice = indice;
    p.metodo = d.vero(0.6) ? 1 : 0;
    // Allowable stresses are a method of the 1996 code alone.
    p.normativa = p.metodo == 1 ? d.uno({0, 2, 3, 3}) : 0;
    p.approccio = d.intero(0, 1);
    p.progetto = d.vero(0.55) ? 1 : 0;
    p.pilX = d.uno({30.0, 35.0, 40.0, 50.0, 60.0});
    p.pilY = d.uno({30.0, 35.0, 40.0, 50.0, 60.0});
    const double Lx = d.passo(std::max(120.0, 2 * p.pilX), 400, 10);
    const double Ly = std::clamp(d.passo(Lx * 0.6, Lx * 1.5, 10), std::max(120.0, 2 * p.pilY), 450.0);
    posizione(d, p.pilX, Lx, p.As, p.Ad);
    posizione(d, p.pilY, Ly, p.Bg, p.Bs);
    // Heights an engineer would try for such a base: a fifth to two fifths of its side.
    const double L = std::max(Lx, Ly);
    p.Htot = std::clamp(5 * std::round(L * d.tra(0.2, 0.4) / 5), 40.0, 150.0);
    const double sbalzoMin = std::min({p.As - p.pilX / 2, p.Ad - p.pilX / 2, p.Bs - p.pilY / 2, p.Bg - p.pilY / 2});
    if (sbalzoMin > 40 && d.vero(0.15)) {
        p.tronco = true;
        p.as = p.pilX / 2 + d.passo(5, 20, 5);
        p.ad = p.pilX / 2 + d.passo(5, 20, 5);
        p.bs = p.pilY / 2 + d.passo(5, 20, 5);
        p.bg = p.pilY / 2 + d.passo(5, 20, 5);
        p.Hmin = std::max(25.0, d.passo(p.Htot * 0.4, p.Htot * 0.7, 5));
    }
    p.rck = d.uno({25.0, 30.0, 30.0, 35.0, 40.0});
    // The concrete's partial factor of the code, which the calculation takes without asking.
    p.gammaC = p.normativa == 0 ? 1.6 : 1.5;
    p.phi = d.passo(25, 38, 1);
    p.delta = std::round(p.phi * d.tra(0.6, 1.0));
    p.gammaTerra = d.passo(1700, 2000, 50);
    p.tensAmm = d.passo(1.5, 4.0, 0.25);
    p.quota = d.passo(0, 100, 10);
    p.tensAmmManuale = d.vero(0.7);
    p.tensAmmMinima = d.vero(0.5);
    p.riduciEcc = d.vero(0.7);
    p.copriferro = d.passo(3, 6, 0.5);

    // A column load that the base can carry at about its allowable pressure.
    const double N0 = std::clamp(Lx * Ly * p.tensAmm * d.tra(0.25, 0.8), 15000.0, 400000.0);
    const bool nuove = p.normativa != 0;
    combinazioni(d, p, 2, d.intero(1, 3), N0, 1.0);
    if (p.metodo == 1 && nuove && p.approccio == 0)
        combinazioni(d, p, 3, d.intero(1, 2), N0, 0.8);
    p.sismico = d.vero(0.25);
    if (p.sismico) {
        p.kh = d.passo(0.02, 0.15, 0.005);
        combinazioni(d, p, 4, d.intero(1, 2), N0, 0.75);
    }
    p.sle = p.metodo == 1 && p.normativa != 1 && d.vero(0.45);
    if (p.sle) {
        p.ambiente = d.intero(0, 2);
        p.sensibile = d.intero(0, 1);
        for (int t = 5; t <= 7; ++t)
            if (d.vero(0.7))
                combinazioni(d, p, t, d.intero(1, 2), N0, 0.7);
    }
    p.bicchiere = sbalzoMin > 35 && d.vero(0.1);
    p.staffoni = d.vero(0.4) ? d.intero(2, 6) : 0;
    p.diamStaffoni = d.uno({10.0, 12.0, 14.0, 16.0});
    p.chiusi = p.staffoni > 0 && d.vero(0.7);
    if (p.progetto == 0) {
        p.diamX = d.uno({12.0, 14.0, 16.0, 20.0, 24.0});
        p.diamY = d.uno({12.0, 14.0, 16.0, 20.0, 24.0});
        p.barreX = std::max(2, static_cast<int>((p.Bs + p.Bg) / d.tra(8, 25)));
        p.barreY = std::max(2, static_cast<int>((p.As + p.Ad) / d.tra(8, 25)));
    }
    return p;
}

std::string numero(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.10g", x);
    return t;
}

}  // namespace

std::string PlintoCasuale::descrizione() const
{
    std::ostringstream s;
    auto riga = [&](const std::string& nome, std::initializer_list<double> v) {
        s << nome;
        for (double x : v)
            s << ' ' << numero(x);
        s << '\n';
    };
    s << "# plinto casuale " << indice << '\n';
    riga("metodo", {double(metodo)});
    riga("progetto", {double(progetto)});
    riga("normativa", {double(normativa)});
    riga("approccio", {double(approccio)});
    riga("pilastro", {pilX, pilY});
    riga("dimensioni", {As, Ad, Bs, Bg, Htot});
    if (tronco)
        riga("tronco", {as, ad, bs, bg, Hmin});
    riga("cls", {rck});
    riga("gammac", {gammaC});
    riga("terreno", {phi, delta, gammaTerra, tensAmm});
    riga("tensamm", {double(tensAmmManuale), double(tensAmmMinima)});
    riga("ridecc", {double(riduciEcc)});
    riga("quota", {quota});
    for (const Comb& c : comb)
        riga("comb", {double(c.tabella), c.N, c.Mx, c.My, c.Tx, c.Ty});
    riga("sismico", {double(sismico)});
    if (sismico)
        riga("kh", {kh, 0.9});
    riga("bicchiere", {double(bicchiere)});
    riga("copriferro", {copriferro});
    if (progetto == 0) {
        s << "barre x " << barreX << ' ' << numero(diamX) << '\n';
        s << "barre y " << barreY << ' ' << numero(diamY) << '\n';
        for (const char* d : {"x", "y"})
            s << "staffoni " << d << ' ' << staffoni << ' ' << numero(diamStaffoni) << '\n';
    }
    riga("chiusi", {double(chiusi)});
    riga("sle", {double(sle)});
    if (sle) {
        riga("ambiente", {double(ambiente)});
        riga("sensibile", {double(sensibile)});
    }
    return s.str();
}

std::vector<PlintoCasuale> plintiCasuali(uint32_t seme, int numero)
{
    Dado d(seme);
    std::vector<PlintoCasuale> v;
    for (int i = 0; i < numero; ++i)
        v.push_back(plinto(d, i));
    return v;
}

EsitoCasuale eseguiPlinto(const PlintoCasuale& p, const std::string& cartella, bool tecniche)
{
    EsitoCasuale e;
    const SistemaUnita unita = sistemaUnita;
    e.lavoro = eseguiLavoro(
        p.descrizione(), cartella,
        [&](FormaProva& f) {
            e.primaX = f.datiArma->armaturaX;
            e.primaY = f.datiArma->armaturaY;
            // The technical units chosen once the job is made: both runs work on the same
            // material, whose values a new material takes from the unit system it is made in.
            if (tecniche) {
                sistemaUnita = SistemaUnita::tecnico;
                impostaEtichetteUnita();
            }
        },
        [&](FormaProva& f) {
            if (const auto* m = dynamic_cast<const Materiale*>(f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeFondazione))) {
                e.fck = m->fck, e.fyk = m->fyk, e.fyd = m->fyd;
                e.tensAmmCls = m->tensAmmCls, e.tensAmmAcc = m->tensAmmAcc;
                e.tauC0 = m->tauC0, e.tauC1 = m->tauC1;
                e.gammaCls = m->pesoSpecifico * 1e-6;
            }
            e.coeffSicSigT = f.datiVari->coeffSicSigT;
            e.verifSempreSigT = f.datiVari->verifSempreSigT;
            e.numFilePunz = f.datiArma->numFilePunz;
            e.gammaG[0] = f.datiVari->gammaPPDM96Sfav;
            e.gammaG[1] = f.datiVari->gammaPPNTCSfavA1;
            e.gammaG[2] = f.datiVari->gammaPPNTCSfavA2;
            e.gammaGFav[0] = f.datiVari->gammaPPDM96Fav;
            e.gammaGFav[1] = f.datiVari->gammaPPNTCFavA1;
            e.gammaGFav[2] = f.datiVari->gammaPPNTCFavA2;
        });
    sistemaUnita = unita;
    impostaEtichetteUnita();
    const std::string relazione = e.lavoro.cartella + "Relaz.rtf";
    if (std::filesystem::exists(relazione))
        e.relazione = testoRtf(relazione);
    e.positivo = e.lavoro.nelRiepilogo("VERIFICHE TUTTE POSITIVE");
    for (const EventoUtente& u : e.lavoro.eventi)
        if (u.genere == EventoUtente::Segnalazione)
            ++e.segnalazioni;
    return e;
}

namespace {

double area(int n, double d) { return n * M_PI * d * d / 400; }

// a <= b, and both are numbers.
bool entro(double a, double b) { return a <= b; }

std::string nomeDir(int k) { return k == 0 ? "x" : "y"; }

// The bars of one direction that carry shear: bent shear bars, and the punching rows.
double areaTaglioInserita(const ArmaturaDirezione& a, int normativa, int file)
{
    double ins = area(a.numTaglio, a.diamTaglio);
    if (normativa != 0)
        ins += area(file * a.numPunzonamento, a.diamPunzonamento);
    return ins;
}

void controlliDirezioneSL(const PlintoCasuale& p, const EsitoCasuale& e, int k, std::vector<std::string>& f)
{
    const RisulQuz& r = e.lavoro.risul;
    const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
    const ArmaturaDirezione& a = e.lavoro.armatura[k];
    const std::string n = nomeDir(k);
    if (d.negativoNonPassa())
        f.push_back("sbalzo negativo " + n);
    if (r.quzetoAlto == 0) {
        if (d.verPressoflessione == 0 || !(d.sicMin >= 1))
            f.push_back("flessione " + n + " (sicurezza " + numero(d.sicMin) + ")");
        if (d.verTaglio == -3)
            f.push_back("taglio " + n + ": bielle");
        if (d.armTaglioRich > 0.1 && !(areaTaglioInserita(a, p.normativa, e.numFilePunz) >= d.armTaglioRich))
            f.push_back("taglio " + n + ": armatura insufficiente");
    } else if (!entro(d.tensAcciaio, e.fyd)) {
        f.push_back("tirante " + n);
    }
    if (!p.sle)
        return;
    // Stress checks: rare concrete, quasi-permanent concrete, rare steel.
    const int combTens[3] = {d.combServizio[0], d.combServizio[1], d.combServizio[2]};
    for (int j = 0; j < 3; ++j)
        if (combTens[j] != 0 && d.verTensioni[static_cast<size_t>(j)] == 0)
            f.push_back("tensioni di esercizio " + n + " (" + std::to_string(j) + ")");
    // Crack checks: frequent, quasi-permanent, rare in the results' order.
    const int combFess[3] = {d.combServizio[5], d.combServizio[4], d.combServizio[3]};
    for (int j = 0; j < 3; ++j)
        if (combFess[j] != 0 && d.verFess[static_cast<size_t>(j)] == 0)
            f.push_back("fessurazione " + n + " (" + std::to_string(j) + ")");
}

void controlliDirezioneTA(const EsitoCasuale& e, int k, std::vector<std::string>& f)
{
    const RisulQuz& r = e.lavoro.risul;
    const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
    const ArmaturaDirezione& a = e.lavoro.armatura[k];
    const std::string n = nomeDir(k);
    if (d.negativoNonPassa())
        f.push_back("sbalzo negativo " + n);
    if (r.quzetoAlto == 0 && !entro(d.tensCls, e.tensAmmCls))
        f.push_back("tensione cls " + n);
    if (!entro(std::fabs(d.tensAcciaio), e.tensAmmAcc))
        f.push_back("tensione acciaio " + n);
    if (r.quzetoAlto != 0)
        return;
    if (d.areaSup > 0.1 && d.tensAcciaioCompr > 0 && !entro(std::fabs(d.tensAcciaioCompr), e.tensAmmAcc))
        f.push_back("tensione acciaio compresso " + n);
    if (!entro(d.tensTaglio, e.tauC1))
        f.push_back("taglio " + n);
    else if (d.armTaglioRich > 0.1 && !(area(a.numTaglio, a.diamTaglio) >= d.armTaglioRich))
        f.push_back("piegati " + n);
}

void controlliPunzonamento(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& f)
{
    const RisulQuz& r = e.lavoro.risul;
    if (r.troppiPiegatiPunz)
        f.push_back("punzonamento: troppi piegati");
    auto armatura = [&] {
        for (int k = 0; k < 2; ++k) {
            const ArmaturaDirezione& a = e.lavoro.armatura[k];
            const double ins = area(a.numTaglio, a.diamTaglio) + area(a.numPunzonamento * e.numFilePunz, a.diamPunzonamento);
            const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
            if (!(ins >= d.areaPunzSempl))
                f.push_back("punzonamento: armatura " + nomeDir(k));
        }
    };
    if (p.metodo == 0) {
        if (r.tauPunzMax <= 0 && r.forzaPunz <= 0)
            return;
        if (!entro(r.tauPunzMax, e.tauC1))
            f.push_back("punzonamento");
        else if (r.tauPunzMax > e.tauC0)
            armatura();
        return;
    }
    if (p.normativa == 0) {
        if (r.combPunzTA == 0)
            f.push_back("punzonamento non eseguito");
        else if (!(r.forzaPunz < r.forzaPunzRes))
            armatura();
        return;
    }
    if (r.punzU0.comb == 0 || r.punzU.comb == 0) {
        f.push_back("punzonamento non eseguito");
        return;
    }
    if (!entro(r.punzU0.vEdTens, r.vRdMaxPunz))
        f.push_back("punzonamento: u0");
    if (!entro(r.punzU.vEdTens, r.punzU.resistenza) &&
        (r.punzUout.comb == 0 || !entro(r.punzUout.vEdTens, r.punzUout.resistenza)))
        f.push_back("punzonamento: u_out");
}

void controlliTerreno(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& f)
{
    const RisulQuz& r = e.lavoro.risul;
    if (r.esitoCarLim < 1 || r.combCarLim == 0) {
        f.push_back("carico limite non eseguito");
    } else {
        const bool fs = p.metodo == 0 || p.normativa == 0;
        const double div = fs ? e.coeffSicSigT : r.fattoreSicurezza;
        if (!(div > 0 && r.caricoLimite / div >= r.carichiCarLim[0]))
            f.push_back("carico limite");
    }
    if (p.metodo == 0 || e.verifSempreSigT) {
        const double pMax = *std::max_element(r.tensVertici.begin(), r.tensVertici.end());
        double pAmm = r.qamm;
        if (p.tensAmmManuale)
            pAmm = p.tensAmmMinima ? std::min(r.qamm, p.tensAmm) : p.tensAmm;
        if (!entro(pMax, pAmm))
            f.push_back("pressione sul terreno");
    }
    for (int k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        if (d.krRichiesto != 0 && !(d.krRibaltamento >= d.krRichiesto))
            f.push_back("ribaltamento " + nomeDir(k));
    }
    if (r.ksScorrRichiesto != 0 && !(r.ksScorr >= r.ksScorrRichiesto))
        f.push_back("scorrimento");
}

// A real number printed as "nan" or "inf" by printf, not a word.
bool numeriNonFiniti(const std::string& testo)
{
    static const std::regex re(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z.]|$))");
    return std::regex_search(testo, re);
}

bool stesseBarre(const ArmaturaDirezione& a, const ArmaturaDirezione& b)
{
    return a.numDritti == b.numDritti && a.diamDritti == b.diamDritti && a.numStaffoni == b.numStaffoni &&
           a.diamStaffoni == b.diamStaffoni && a.numTaglio == b.numTaglio && a.diamTaglio == b.diamTaglio &&
           a.numPunzonamento == b.numPunzonamento && a.diamPunzonamento == b.diamPunzonamento;
}

// Loads of the combination that governs the soil pressures, in its table.
const PlintoCasuale::Comb* combinazioneGovernante(const PlintoCasuale& p, const RisulQuz& r, FamigliaCarichi& famiglia,
                                                  int& gruppo)
{
    famiglia = r.idCombTensMax.famiglia;
    gruppo = r.idCombTensMax.gruppo;
    int tabella = famiglia == FamigliaCarichi::slv ? 4 : (famiglia == FamigliaCarichi::slu && gruppo == 2 ? 3 : 2);
    int i = 0;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (c.tabella == tabella && ++i == r.combTensMax)
            return &c;
    return nullptr;
}

// N and the two moments at the base centre that the soil must carry, worked by hand for
// a parallelepiped: concrete and soil above, factored in the static limit-state family,
// unfavourable where the column presses and favourable where it pulls (they hold the
// footing down).
void azioniAllaBase(const PlintoCasuale& p, const EsitoCasuale& e, const PlintoCasuale::Comb& c, FamigliaCarichi famiglia,
                    int gruppo, double& N, double& Mx, double& My)
{
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg, V = X * Y * p.Htot;
    double g = 1;
    if (p.metodo == 1 && famiglia == FamigliaCarichi::slu) {
        const int k = p.normativa == 0 ? 0 : (p.approccio == 1 || gruppo == 1) ? 1 : 2;
        g = c.N < 0 ? e.gammaGFav[k] : e.gammaG[k];
    }
    const double peso = e.gammaCls * V + p.gammaTerra * 1e-6 * X * Y * p.quota;
    const double o = (p.Bs - p.Bg) / 2, l = (p.Ad - p.As) / 2;
    N = c.N + g * peso;
    Mx = p.Htot * c.Ty - 100 * c.Mx - c.N * o;
    My = p.Htot * c.Tx + 100 * c.My - c.N * l;
}

// The integrals over the base of the pressure that is compressive: force and its moments
// about the base centre (x, y from the centre), from the four corner pressures, with their
// signs (a compressive pressure is negative).
void integraPressioni(const PlintoCasuale& p, const std::array<double, 4>& s, double& N, double& Mx, double& My)
{
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg;
    // Corners 1 (-x, -y), 2 (-x, +y), 3 (+x, +y), 4 (+x, -y): a plane a x + b y + c.
    const double a = (s[2] - s[1]) / X, b = (s[1] - s[0]) / Y, c0 = (s[0] + s[2]) / 2;
    std::vector<std::array<double, 2>> poli = {{-X / 2, -Y / 2}, {-X / 2, Y / 2}, {X / 2, Y / 2}, {X / 2, -Y / 2}};
    auto sigma = [&](const std::array<double, 2>& q) { return a * q[0] + b * q[1] + c0; };
    std::vector<std::array<double, 2>> tagliato;
    for (size_t i = 0; i < poli.size(); ++i) {
        const auto& P = poli[i];
        const auto& Q = poli[(i + 1) % poli.size()];
        const double sp = sigma(P), sq = sigma(Q);
        if (sp >= 0)
            tagliato.push_back(P);
        if ((sp >= 0) != (sq >= 0)) {
            const double t = sp / (sp - sq);
            tagliato.push_back({P[0] + t * (Q[0] - P[0]), P[1] + t * (Q[1] - P[1])});
        }
    }
    // Polygon integrals of 1, x, y, x², y², xy (Green's theorem).
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
    for (size_t i = 0; i < tagliato.size(); ++i) {
        const double x0 = tagliato[i][0], y0 = tagliato[i][1];
        const double x1 = tagliato[(i + 1) % tagliato.size()][0], y1 = tagliato[(i + 1) % tagliato.size()][1];
        const double w = x0 * y1 - x1 * y0;
        A += w / 2;
        Sx += (x0 + x1) * w / 6;
        Sy += (y0 + y1) * w / 6;
        Ixx += (x0 * x0 + x0 * x1 + x1 * x1) * w / 12;
        Iyy += (y0 * y0 + y0 * y1 + y1 * y1) * w / 12;
        Ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * w / 24;
    }
    N = a * Sx + b * Sy + c0 * A;
    My = a * Ixx + b * Ixy + c0 * Sx;
    Mx = a * Ixy + b * Iyy + c0 * Sy;
}

}  // namespace

std::vector<std::string> controlliFalliti(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> f;
    controlliTerreno(p, e, f);
    for (int k = 0; k < 2; ++k) {
        if (p.metodo == 1)
            controlliDirezioneSL(p, e, k, f);
        else
            controlliDirezioneTA(e, k, f);
    }
    controlliPunzonamento(p, e, f);
    if (e.lavoro.risul.troppiPiegatiTaglio)
        f.push_back("troppi piegati a taglio");
    return f;
}

namespace {

// The checks a design answers with its bars: those of the sections (bending, the tie, the
// hogging overhang, the service checks, the allowable stresses) and the bent bars.
bool controlloDiArmatura(const std::string& c)
{
    for (const char* p : {"flessione", "tirante", "sbalzo negativo", "tensioni di esercizio", "fessurazione",
                          "tensione cls", "tensione acciaio", "piegati", "taglio x: armatura", "taglio y: armatura"})
        if (c.rfind(p, 0) == 0)
            return true;
    return false;
}

// The service checks asked for (stress and crack checks by environment, sensitivity and
// code) that have no governing combination: "not made".
std::vector<std::string> servizioNonEseguito(const PlintoCasuale& p, const RisulQuz& r)
{
    std::vector<std::string> v;
    if (p.metodo != 1 || !p.sle)
        return v;
    // Crack checks: the rare set with the 1996 code in a very aggressive environment, the
    // quasi-permanent one otherwise, and the frequent one (slots 3 rare, 4 q.p., 5 freq.).
    const bool rare = p.ambiente == 2 && p.normativa == 0;
    for (int k = 0; k < 2; ++k) {
        const RisulDir& d = k == 0 ? r.risulDirX : r.risulDirY;
        for (size_t j : {size_t{0}, size_t{1}, size_t{2}, size_t{5}, rare ? size_t{3} : size_t{4}})
            if (d.combServizio[j] == 0)
                v.push_back("servizio " + nomeDir(k) + " " + std::to_string(j));
    }
    return v;
}

bool mostratoInizio(const EsitoLavoro& l, int testo)
{
    const std::string t = caricaTesto(testo);
    const std::string inizio = t.substr(0, t.find('%'));
    for (const EventoUtente& u : l.eventi)
        if (u.genere == EventoUtente::Box && u.testo.rfind(inizio, 0) == 0)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> differenzeRecord(const RisulQuz& a, const RisulQuz& b)
{
    const std::vector<uint8_t> x = a.immagine(), y = b.immagine();
    std::vector<std::string> d;
    for (size_t i = 0; i < x.size(); i += 8)
        if (std::memcmp(x.data() + i, y.data() + i, std::min<size_t>(8, x.size() - i)) != 0)
            d.push_back("byte " + std::to_string(i));
    return d;
}

std::vector<std::string> invariantiViolati(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const EsitoLavoro& l = e.lavoro;
    if (e.positivo) {
        const std::vector<std::string> f = controlliFalliti(p, e);
        for (const std::string& c : f)
            v.push_back("verdetto positivo, controllo fallito: " + c);
    }
    if (l.risultati)
        for (const CampoNominato& c : l.risul.campiNominati())
            if (!std::isfinite(c.valore))
                v.push_back("valore non numerico nel record: " + c.nome);
    if (numeriNonFiniti(e.relazione) || numeriNonFiniti(l.riepilogo))
        v.push_back("numero non finito stampato");
    if (!l.risultati && !(stesseBarre(l.armatura[0], e.primaX) && stesseBarre(l.armatura[1], e.primaY)))
        v.push_back("calcolo fallito con le barre cambiate");
    if (l.risultati) {
        for (const std::string& c : servizioNonEseguito(p, l.risul)) {
            if (e.positivo)
                v.push_back("verdetto positivo con una verifica non eseguita: " + c);
            if (e.relazione.find("nessuna combinazione") == std::string::npos)
                v.push_back("verifica non eseguita e non detta: " + c);
        }
    }
    // A design ends with bars that pass what it checks on them, or says it could not.
    if (p.progetto && l.risultati && !mostratoInizio(l, 20099))
        for (const std::string& c : controlliFalliti(p, e))
            if (controlloDiArmatura(c))
                v.push_back("progetto che non passa la sua verifica: " + c);
    if (l.risultati && p.equilibrioVerificabile()) {
        FamigliaCarichi famiglia = FamigliaCarichi::nessuna;
        int gruppo = 0;
        if (const PlintoCasuale::Comb* c = combinazioneGovernante(p, l.risul, famiglia, gruppo)) {
            double N = 0, Mx = 0, My = 0, n = 0, mx = 0, my = 0;
            azioniAllaBase(p, e, *c, famiglia, gruppo, N, Mx, My);
            integraPressioni(p, l.risul.tensVertici, n, mx, my);
            const double L = std::max(p.As + p.Ad, p.Bs + p.Bg);
            // The pressures push up: their resultant and its moments are those of the actions
            // with the sign changed, each moment with its own sign.
            if (std::fabs(n + N) > 1e-4 * std::fabs(N) + 1 || std::fabs(mx + Mx) > 1e-4 * std::fabs(N) * L + 100 ||
                std::fabs(my + My) > 1e-4 * std::fabs(N) * L + 100)
                v.push_back("pressioni non in equilibrio: N " + numero(-n) + "/" + numero(N) + ", Mx " + numero(-mx) + "/" +
                            numero(Mx) + ", My " + numero(-my) + "/" + numero(My));
        }
    }
    return v;
}
