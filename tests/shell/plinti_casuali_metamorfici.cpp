// The random footings turned, mirrored and nudged: see plinti_casuali_metamorfici.h.
#include "plinti_casuali_metamorfici.h"
#include "plinti_casuali_dati.h"

#include "confronto_unita.h"
#include "output/testo_documento.h"

#include "shell/driver_calcolo.h"
#include "footing/puntoni_nodi.h"
#include "footing/risul_bicc.h"
#include "footing/tiranti_registrati.h"
#include "footing/taglio_bidirezionale_plinto.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numbers>
#include <set>
#include <tuple>

namespace {

std::string numero(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.6g", x);
    return t;
}

// x and y exchanged in a check's name ("flessione x" and "flessione y").
std::string scambiaXY(std::string s)
{
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != 'x' && s[i] != 'y')
            continue;
        const bool inizio = i == 0 || s[i - 1] == ' ';
        const bool fine = i + 1 == s.size() || s[i + 1] == ' ' || s[i + 1] == ':';
        if (inizio && fine)
            s[i] = s[i] == 'x' ? 'y' : 'x';
    }
    return s;
}

// The failing checks of a run by name, their figures left out.
std::set<std::string> falliti(const PlintoCasuale& p, const EsitoCasuale& e, bool scambio = false)
{
    std::set<std::string> f;
    if (!e.lavoro.risultati)
        return f;
    for (const std::string& c : controlliFalliti(p, e)) {
        const std::string nome = c.substr(0, c.find(" ("));
        f.insert(scambio ? scambiaXY(nome) : nome);
    }
    return f;
}

bool diTerreno(const std::string& c)
{
    for (const char* t : {"carico limite", "pressione sul terreno", "ribaltamento", "scorrimento"})
        if (c.rfind(t, 0) == 0)
            return true;
    return false;
}

// A check of strength: not of the soil and not of service.
bool diResistenza(const std::string& c)
{
    return !diTerreno(c) && c.rfind("fessurazione", 0) != 0 && c.rfind("tensioni di esercizio", 0) != 0;
}

std::string elenco(const std::set<std::string>& s)
{
    std::string t;
    for (const std::string& x : s)
        t += (t.empty() ? "" : ", ") + x;
    return t.empty() ? "nessuno" : t;
}

// The two runs' verdicts: computed or not, the summary's verdict and the failing checks.
// Whether a check of equilibrium (overturning, sliding) keeps its governing ratio within 1 % of
// its limit: a column 1 mm nearer the middle or a base 0.1 mm wider moves the arms of 10 cm
// or more it is worked on by 1 % at most, and may carry it across without a step.
bool equilibrioAlLimite(const std::string& controllo, const RisulQuz& r)
{
    auto vicino = [](double rapporto) { return std::fabs(rapporto - 1) <= 0.01; };
    if (controllo == "ribaltamento x" || controllo == "ribaltamento y") {
        const RisulDir& d = controllo.back() == 'x' ? r.risulDirX : r.risulDirY;
        return d.krRichiesto != 0 && vicino(d.rapportoKrMin);
    }
    // The bearing capacity as well: a millimetre moves the eccentricity, and B' = B - 2e with
    // it, by a part in a few hundred of a check at its limit (EN 1997-1 D.4).
    if (controllo == "carico limite" && r.fattoreSicurezza > 0 && r.caricoLimite > 0)
        return vicino(r.carichiCarLim[0] * r.fattoreSicurezza / r.caricoLimite);
    // And a foreign code's two-way shear: a millimetre moves its section's centroid, and the
    // moment Vu,rid e it adds with it (ACI 318M-08 11.11.7.2), by a part in a thousand.
    if (controllo == "punzonamento: taglio bidirezionale") {
        const auto t = taglioBidirezionaleDi(r);
        return t && t->taglio.vc > 0 && vicino(t->taglio.tensione / (t->taglio.phi * t->taglio.vc));
    }
    return controllo == "scorrimento" && r.ksScorrRichiesto != 0 && vicino(r.rapportoScorrMin);
}

// Whether the footing is tall: its height reaches the longest overhang beyond the column,
// the 45° spread of the column's load reaches the edges of the base.
bool alto(const PlintoCasuale& p)
{
    const double l = std::max({p.As - p.pilX / 2, p.Ad - p.pilX / 2, p.Bs - p.pilY / 2, p.Bg - p.pilY / 2});
    return std::fabs(l) < 1e-4 || p.Htot / l >= 1;
}

// Whether a nudge took the longest overhang across the footing's height: one run's footing
// is tall, its bottom bars the tie of the struts that carry the column's load to the soil,
// with no face section in bending or in shear and no punching; the other's is low, its
// overhangs cantilevers checked at the column's faces. The soil sees the same footing and
// so does a socket: their checks hold.
bool classeCambiata(const PlintoCasuale& p, const EsitoCasuale& a, const PlintoCasuale& q, const EsitoCasuale& b)
{
    return a.lavoro.risul.quzetoAlto != b.lavoro.risul.quzetoAlto && alto(p) != alto(q) &&
           alto(p) == (a.lavoro.risul.quzetoAlto != 0);
}

// The sides of the simplified punching check (allowable stresses, D.M. 1996) that count: a
// side counts while the foot of its 45° cone, h/2 beyond the perimeter that lies h/2 from the
// column's face, stays inside the base. A base that ends there gains or loses a whole side
// with a nudge, as the rule says. A socket lowers h by as much as its inner height passes its
// outer one: the random footings give both the socket's depth, so h stays the footing's height
// (seed 88132 no. 460: the cone's surface 10,800 → 22,500 cm² with As 105 → 105.01 cm).
std::array<bool, 4> latiConoSemplificato(const PlintoCasuale& p)
{
    const double x = p.Htot + p.pilX / 2, y = p.Htot + p.pilY / 2;
    return {x < p.As, x < p.Ad, y < p.Bs, y < p.Bg};
}

bool conoAlBordo(const PlintoCasuale& p, const PlintoCasuale& q)
{
    return (p.metodo == 0 || p.normativa == 0) &&
           latiConoSemplificato(p) != latiConoSemplificato(q);
}

// Whether the simplified punching cone (allowable stresses, D.M. 1996) of a run lies at the
// limit that asks for its bars, to 0.1 %: tau against tauc0, or FSu against FRes. A nudge
// may move it across.
bool conoAlLimite(const PlintoCasuale& p, const EsitoCasuale& e)
{
    const RisulQuz& r = e.lavoro.risul;
    if (!(p.metodo == 0 || p.normativa == 0) || r.combPunzTA == 0)
        return false;
    if (p.metodo == 0)
        return std::fabs(r.tauPunzMax - e.tauC0) <= 1e-3 * e.tauC0;
    return std::fabs(r.forzaPunz - r.forzaPunzRes) <= 1e-3 * r.forzaPunzRes;
}

// Whether the control-perimeter punching of a run lies at its limit, to 0.1 %: vEd against
// vRd,max along the column, vRd,c on the critical perimeter or on u_out. A nudge may move
// it across, and with it whether bars are asked for.
bool perimetriAlLimite(const EsitoCasuale& e)
{
    const RisulQuz& r = e.lavoro.risul;
    for (const RisulPunz* u : {&r.punzU0, &r.punzU, &r.punzUout})
        if (u->comb != 0 && std::fabs(u->rapporto - 1) <= 1e-3)
            return true;
    return false;
}

// Whether a run stopped because a combination's resultant left the base: the base's weight and
// its centroid are that equilibrium's own data, and where the column nearly lifts the footing
// (its pull within a few per cent of the weights), an edge moved far from the column moves
// the resultant by metres. The soil's equilibrium says so, and so does the bearing capacity,
// whose B' = B - 2e or L' goes negative with the resultant off the base (seed 88161 no. 707: a
// column pulling 5,213 kg at the edge of a 150 x 210 base, 5 cm longer at the far end, the
// footing overturns; seed 88145 no. 617: a seismic pull of 32,647 kg against about as much
// weight, "il momento agente è eccessivo").
bool equilibrioPerso(const EsitoCasuale& e)
{
    for (const EventoUtente& x : e.lavoro.eventi)
        if (x.testo.rfind("Equilibrio impossibile con la combinazione di carico", 0) == 0 ||
            (x.testo.rfind("Il calcolo del carico limite non è applicabile", 0) == 0 &&
             x.testo.find("B' o L' sono negativi") != std::string::npos))
            return true;
    return false;
}

// The same verdicts; for a footing nudged (spostato), not an equilibrium check that both runs
// find at its limit, nor a check of the footing's body where the nudge changed its class.
void stessiVerdetti(const std::string& nome, const PlintoCasuale& p, const EsitoCasuale& a, const PlintoCasuale& q,
                    const EsitoCasuale& b, bool scambio, std::vector<std::string>& v, bool spostato = false)
{
    if (a.lavoro.risultati != b.lavoro.risultati) {
        v.push_back(nome + ", verdetto: calcolo " + (a.lavoro.risultati ? "riuscito" : "non riuscito") + " / " +
                    (b.lavoro.risultati ? "riuscito" : "non riuscito"));
        return;
    }
    const std::set<std::string> fa = falliti(p, a), fb = falliti(q, b, scambio);
    std::set<std::string> solo;
    std::set_symmetric_difference(fa.begin(), fa.end(), fb.begin(), fb.end(), std::inserter(solo, solo.end()));
    const bool altraClasse = spostato && classeCambiata(p, a, q, b);
    const bool altroCono = spostato && conoAlBordo(p, q);
    const bool conoLimite = spostato && (conoAlLimite(p, a) || conoAlLimite(q, b));
    const bool perimetriLimite = spostato && (perimetriAlLimite(a) || perimetriAlLimite(b));
    bool spiegato = false;
    for (const std::string& c : solo) {
        if ((spostato && equilibrioAlLimite(c, a.lavoro.risul) && equilibrioAlLimite(c, b.lavoro.risul)) ||
            (altraClasse && !diTerreno(c) && c.rfind("bicchiere", 0) != 0) ||
            (altroCono && c.rfind("punzonamento", 0) == 0) || (conoLimite && c.rfind("punzonamento: armatura", 0) == 0) ||
            (perimetriLimite && c.rfind("punzonamento", 0) == 0)) {
            spiegato = true;
            continue;
        }
        v.push_back(nome + ", verdetto: " + c + (fa.count(c) ? " (fallisce solo nel primo)" : " (fallisce solo nel secondo)"));
    }
    if (solo.empty() && !spiegato && !altraClasse && !altroCono && a.positivo != b.positivo)
        v.push_back(nome + ", verdetto: riepilogo " + (a.positivo ? "positivo" : "negativo") + " / " +
                    (b.positivo ? "positivo" : "negativo"));
}

struct Numero {
    std::string gruppo, nome;
    double valore;
};

void numeriDirezione(const RisulDir& d, const std::string& g, std::vector<Numero>& n)
{
    n.push_back({g, "sicMin", d.sicMin});
    n.push_back({g, "momentoFilo", d.momentoFilo});
    n.push_back({g, "armTaglioRich", d.armTaglioRich});
    n.push_back({g, "tensCls", d.tensCls});
    n.push_back({g, "tensAcciaio", d.tensAcciaio});
    n.push_back({g, "vEd", d.vEd});
    n.push_back({g, "tensTaglio", d.tensTaglio});
    n.push_back({g, "numDritti", double(d.numDritti)});
    n.push_back({g, "diamDritti", d.diamDritti});
    n.push_back({g, "numTaglio", double(d.numTaglio)});
    for (size_t j = 0; j < 3; ++j)
        n.push_back({g, "aperturaFess[" + std::to_string(j) + "]", d.aperturaFess[j]});
    for (size_t j = 0; j < 3; ++j)
        n.push_back({g, "tensServizio[" + std::to_string(j) + "]", d.tensServizio[j]});
}

// The soil's figures, whatever the orientation: the corner pressures as a set, the reacting
// area, the bearing capacity, sliding and overturning (each direction's under its own name).
void numeriTerreno(const RisulQuz& r, bool scambio, std::vector<Numero>& n)
{
    std::array<double, 4> s = r.tensVertici;
    std::sort(s.begin(), s.end());
    for (size_t j = 0; j < 4; ++j)
        n.push_back({"terreno", "pressione d'angolo " + std::to_string(j + 1) + "a", s[j]});
    n.push_back({"terreno", "areaTensTerr", r.areaTensTerr});
    n.push_back({"terreno", "caricoLimite", r.caricoLimite});
    n.push_back({"terreno", "qlim", r.qlim});
    n.push_back({"terreno", "qamm", r.qamm});
    n.push_back({"terreno", "rapportoCarLim", r.rapportoCarLim});
    n.push_back({"terreno", "ksScorr", r.ksScorr});
    n.push_back({"terreno", "krRibaltamento x", (scambio ? r.risulDirY : r.risulDirX).krRibaltamento});
    n.push_back({"terreno", "krRibaltamento y", (scambio ? r.risulDirX : r.risulDirY).krRibaltamento});
}

// The punching perimeters: their lengths say the column's class (inner, edge, corner).
void numeriClassePunzonamento(const RisulQuz& r, std::vector<Numero>& n)
{
    n.push_back({"punzonamento", "u0", r.punzU0.u});
    n.push_back({"punzonamento", "u", r.punzU.u});
    n.push_back({"punzonamento", "superficiePunz", r.superficiePunz});
}

void numeriPunzonamento(const RisulQuz& r, std::vector<Numero>& n)
{
    numeriClassePunzonamento(r, n);
    n.push_back({"punzonamento", "uout", r.punzUout.u});
    n.push_back({"punzonamento", "beta u0", r.punzU0.beta});
    n.push_back({"punzonamento", "beta u", r.punzU.beta});
    n.push_back({"punzonamento", "vEd u0", r.punzU0.vEdTens});
    n.push_back({"punzonamento", "vEd u", r.punzU.vEdTens});
    n.push_back({"punzonamento", "tauPunzMax", r.tauPunzMax});
    n.push_back({"punzonamento", "forzaPunz", r.forzaPunz});
    n.push_back({"punzonamento", "nFilePunz", double(r.nFilePunz)});
    n.push_back({"punzonamento", "numPunzonamento x", double(r.risulDirX.numPunzonamento)});
    n.push_back({"punzonamento", "numPunzonamento y", double(r.risulDirY.numPunzonamento)});
}

// The perimeters are clipped on an integer grid: a mirror moves their figures in the fifth
// digit.
constexpr double tolleranzaNumeri = 1e-4;

bool uguali(double a, double b, double tolleranza = tolleranzaNumeri)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return std::fabs(a - b) <= tolleranza * std::max(std::fabs(a), std::fabs(b)) + 1e-9;
}

void stessiNumeri(const std::string& nome, const std::vector<Numero>& a, const std::vector<Numero>& b,
                  std::vector<std::string>& v, double tolleranza = tolleranzaNumeri)
{
    std::set<std::string> gruppi;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!uguali(a[i].valore, b[i].valore, tolleranza) && gruppi.insert(a[i].gruppo).second)
            v.push_back(nome + ", " + a[i].gruppo + ": " + a[i].nome + " " + numero(a[i].valore) + " / " +
                        numero(b[i].valore));
}

PlintoCasuale::Comb specchioComb(PlintoCasuale::Comb c, bool x)
{
    if (x)
        c.My = -c.My, c.Tx = -c.Tx;
    else
        c.Mx = -c.Mx, c.Ty = -c.Ty;
    return c;
}

EsitoCasuale esegui(const PlintoCasuale& q, const std::string& cartella)
{
    std::filesystem::remove_all(cartella);
    return eseguiPlinto(q, cartella);
}

void specchio(const std::string& nome, const PlintoCasuale& p, const EsitoCasuale& e, const PlintoCasuale& q,
              const std::string& cartella, std::vector<std::string>& v)
{
    const EsitoCasuale m = esegui(q, cartella);
    stessiVerdetti(nome, p, e, q, m, false, v);
    if (!e.lavoro.risultati || !m.lavoro.risultati)
        return;
    std::vector<Numero> a, b;
    const RisulQuz& r = e.lavoro.risul;
    const RisulQuz& s = m.lavoro.risul;
    numeriTerreno(r, false, a), numeriTerreno(s, false, b);
    numeriDirezione(r.risulDirX, "sezione x", a), numeriDirezione(s.risulDirX, "sezione x", b);
    numeriDirezione(r.risulDirY, "sezione y", a), numeriDirezione(s.risulDirY, "sezione y", b);
    numeriPunzonamento(r, a), numeriPunzonamento(s, b);
    stessiNumeri(nome, a, b, v);
}

// Whether the crack spacing of a set of crack values is 1.3 (h - x), the bars in tension
// farther apart than 5 (c + φ/2) under the cover c of their layer.
bool fessureDistanziate(const std::array<double, 13>& f, double copriferro)
{
    return f[2] > 5 * (copriferro + f[3] / 2);
}

// A direction's bars moved from the lower layer (prima, cover cPrima) to the upper one
// (dopo, cover cDopo), their effective depth less by the other layer's diameter: no safer,
// its safety factor no larger, its stresses and crack widths no smaller. Not the crack width
// of bars spaced more than 5 (c + φ/2) apart under either cover (EN 1992-1-1 7.3.4(3)): under
// the lower one only, their spacing 1.3 (h - x) becomes that of the cover and the bars, and
// can be shorter; under the upper one, 1.3 (h - x) barely moves while hc,ef = 2.5 (h - d)
// grows, so ρp,eff falls and eq. 7.9 takes more off εsm - εcm (68023 no. 731: hc,ef 10.5 →
// 13.5 cm, εsm - εcm 0.001488 → 0.00139 at its floor 0.6 σs/Es, w 1.072 → 1.002 mm).
void menoSicura(const std::string& nome, const RisulDir& prima, const RisulDir& dopo, int metodo,
                bool spaziatura, double cPrima, double cDopo, std::vector<std::string>& v, bool tirante = false)
{
    auto peggio = [&](const char* n, double a, double b, bool cresce) {
        const double t = 1e-6 * std::max(std::fabs(a), std::fabs(b)) + 1e-9;
        if (cresce ? b < a - t : b > a + t) {
            v.push_back(nome + ": " + n + " " + numero(a) + " / " + numero(b));
            return true;
        }
        return false;
    };
    // A tall footing's tie on a shorter lever arm pulls harder: its stress no smaller. Its
    // crack width may be: the effective area around its bars grows as they rise, and
    // stiffens the tie the more between its cracks.
    if (tirante) {
        if (!peggio("tensAcciaio", std::fabs(prima.tensAcciaio), std::fabs(dopo.tensAcciaio), true))
            peggio("tiroServizio", prima.tiroServizio, dopo.tiroServizio, true);
        return;
    }
    // Upper bars the failure strain stretches (the neutral axis above them) carry the moment
    // with a longer arm a layer lower: the swap moves them down as it moves the lower bars up,
    // and the section's safety may grow.
    const bool sopraTese = (prima.areaSup > 0 && prima.tensAcciaioCompr > 0) || (dopo.areaSup > 0 && dopo.tensAcciaioCompr > 0);
    if (metodo == 1) {
        if (!sopraTese && peggio("sicMin", prima.sicMin, dopo.sicMin, false))
            return;
        const std::array<double, 13> RisulDir::*valori[3] = {&RisulDir::fessFreq, &RisulDir::fessQP,
                                                             &RisulDir::fessRara};
        for (size_t j = 0; j < 3; ++j)
            if (!(spaziatura && (fessureDistanziate(prima.*valori[j], cPrima) ||
                                 fessureDistanziate(dopo.*valori[j], cDopo))) &&
                peggio(("aperturaFess[" + std::to_string(j) + "]").c_str(), prima.aperturaFess[j], dopo.aperturaFess[j], true))
                return;
    } else {
        if (!peggio("tensCls", prima.tensCls, dopo.tensCls, true))
            peggio("tensAcciaio", std::fabs(prima.tensAcciaio), std::fabs(dopo.tensAcciaio), true);
    }
}

void scambio(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella, std::vector<std::string>& v)
{
    const std::string nome = "scambio degli assi";
    const PlintoCasuale q = scambioAssi(p);
    const EsitoCasuale m = esegui(q, cartella);
    if (e.lavoro.risultati != m.lavoro.risultati) {
        stessiVerdetti(nome, p, e, q, m, true, v);
        return;
    }
    if (!e.lavoro.risultati)
        return;
    // The soil's verdicts are the same; the sections' are compared by their figures.
    std::set<std::string> fa, fb;
    for (const std::string& c : falliti(p, e))
        if (diTerreno(c))
            fa.insert(c);
    for (const std::string& c : falliti(q, m, true))
        if (diTerreno(c))
            fb.insert(c);
    if (fa != fb)
        v.push_back(nome + ", verdetto: terreno " + elenco(fa) + " / " + elenco(fb));
    std::vector<Numero> a, b;
    numeriTerreno(e.lavoro.risul, false, a), numeriTerreno(m.lavoro.risul, true, b);
    numeriClassePunzonamento(e.lavoro.risul, a), numeriClassePunzonamento(m.lavoro.risul, b);
    stessiNumeri(nome, a, b, v);
    // Entered bars: the x bars go into the upper layer, the y bars into the lower one.
    if (p.progetto == 0) {
        // The spacing rule is that of the NTC (EN 1992-1-1 7.3.4); the upper layer lies on the
        // lower one's bars.
        const bool spaziatura = normativa::statiLimiteItaliana(Normativa(p.normativa));
        const double c = p.copriferro;
        const bool alto = e.lavoro.risul.quzetoAlto == 1 && m.lavoro.risul.quzetoAlto == 1;
        menoSicura(nome + ", sezione x in alto", e.lavoro.risul.risulDirX, m.lavoro.risul.risulDirY, p.metodo,
                   spaziatura, c, c + p.diamY / 10, v, alto);
        menoSicura(nome + ", sezione y in basso", m.lavoro.risul.risulDirX, e.lavoro.risul.risulDirY, p.metodo,
                   spaziatura, c, c + p.diamX / 10, v, alto);
    }
}

// The checks that fail in one another's place as the actions grow: punching (the bars
// needed, then the stress beyond any bars), a direction's shear (its bars, then its
// struts or its stress), the bearing capacity (made, then not makeable).
std::string famiglia(const std::string& c)
{
    for (const char* f : {"punzonamento", "carico limite"})
        if (c.rfind(f, 0) == 0)
            return f;
    for (const char* f : {"taglio ", "piegati "})
        if (c.rfind(f, 0) == 0)
            return "taglio " + c.substr(std::string(f).size(), 1);
    return c;
}

// Whether a check of a run's failing set fails in the other set, itself or one of its family.
bool fallisceAncora(const std::string& c, const std::set<std::string>& altri)
{
    for (const std::string& a : altri)
        if (famiglia(a) == famiglia(c))
            return true;
    return false;
}

// A lifted overhang hangs by its own weight and the soil's above it, which a larger column
// load, pressing the base harder, lifts less: its check may pass under larger actions.
bool sollevato(const std::string& c) { return c.rfind("sbalzo negativo", 0) == 0; }

// Whether the y section of a truncated pyramid is not symmetric: its top face, laid from
// the middle of the base, is off the middle by half the difference of its two parts.
bool sezioneYAsimmetrica(const PlintoCasuale& p)
{
    const double s = (p.Ad - p.As) / 2;
    return p.tronco && std::fabs((p.as + s) - (p.ad - s)) > 1e-9;
}

// The y bars lie on the x bars: the section of y is that of a footing whose y bars are the
// lower layer under a cover larger by the x diameter. The footing swapped with that cover
// has the y bars there: its x section must give the first footing's y section's figures
// (with no top bars, which the larger cover would move down).
void stratoSuperiore(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                     std::vector<std::string>& v)
{
    // The cover moves the top bars too: footings without them.
    if (p.progetto != 0 || p.staffoni != 0 || !e.lavoro.risultati)
        return;
    PlintoCasuale q = scambioAssi(p);
    q.copriferro += p.diamX / 10;
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati)
        return;
    std::vector<Numero> a, b;
    numeriDirezione(e.lavoro.risul.risulDirY, "sezione y", a);
    numeriDirezione(m.lavoro.risul.risulDirX, "sezione y", b);
    // The shear bars are those the punching rows leave to add, and the punching check takes
    // the mean depth of both layers, which the larger cover lowers: their count is the
    // section's own only where neither run lays punching rows.
    if (e.lavoro.risul.nFilePunz > 0 || m.lavoro.risul.nFilePunz > 0)
        for (std::vector<Numero>* n : {&a, &b})
            std::erase_if(*n, [](const Numero& x) { return x.nome == "numTaglio"; });
    std::vector<std::string> w;
    // An overhang that hogs stretches the top face, whose bars are none here: its shear takes
    // the depth they would have under the cover, which the larger cover lessens by the x
    // diameter. Where that shear governs either run, the second needs no less steel, and it
    // may govern where the first footing's sagging one did.
    const RisulDir &y = e.lavoro.risul.risulDirY, &x = m.lavoro.risul.risulDirX;
    const bool sottoCopriferro = std::fabs(y.altezzaUtileTaglio - (p.Htot - p.copriferro)) < 1e-6 ||
                                 std::fabs(x.altezzaUtileTaglio - (q.Htot - q.copriferro)) < 1e-6;
    if (sottoCopriferro) {
        const double prima = y.armTaglioRich, dopo = x.armTaglioRich;
        if (dopo < prima - 1e-6 * prima)
            w.push_back("strato superiore, sezione y: armTaglioRich " + numero(prima) + " / " + numero(dopo));
        // The bent bars laid for that steel follow it (seed 4242 no. 368: 59.21 and 60.68
        // cm², 30 and 31 Ø16): no fewer of them.
        if (x.numTaglio * x.diamTaglio * x.diamTaglio < y.numTaglio * y.diamTaglio * y.diamTaglio)
            w.push_back("strato superiore, sezione y: numTaglio " + std::to_string(y.numTaglio) + " / " +
                        std::to_string(x.numTaglio));
        for (std::vector<Numero>* n : {&a, &b})
            std::erase_if(*n, [](const Numero& k) {
                return k.nome == "vEd" || k.nome == "armTaglioRich" || k.nome == "numTaglio" || k.nome == "diamTaglio";
            });
    }
    // The larger cover moves the outermost bars in from the sides as well, where the y bars
    // keep the cover c: a section that is not symmetric bends about a tilted neutral axis
    // that sees where they lie across it, and its figures move in the fourth digit (0.4 %
    // at most over 1,500 footings). A y layer laid at the x layer's depth moves them by
    // about φx/d, above 1 % on all but the deepest of these sections.
    // A tall footing's tie cracks over its bars' spacing across, which the larger cover
    // narrows by 2 φx / (n - 1): its crack widths move with it (0.1 % in a run of 1,000). So
    // do those of a code whose mean crack spacing takes the bars' spacing, 2 (c + s/10) +
    // k2 k3 φ/ρr (NTC 2005; 52711 no. 98: s 12.367 → 12.133 cm, w 0.05745 → 0.05733 mm).
    // Under EN 1992-1-1 7.3.4(3) that narrowing can take the spacing across 5 (c + φ/2), c
    // the same cover c + φx in both: the spacing of one run is then 1.3 (h - x), the other's
    // eq. 7.11's, and their widths part by far more (39393 no. 494: 17Ø14 over 400 cm, s
    // 24.54 and 24.39 cm about 24.5, w 1.226 and 0.671 mm). That set's widths are not compared.
    std::vector<Numero> fa, fb;
    std::array<double, 13> RisulDir::*valori[3] = {&RisulDir::fessFreq, &RisulDir::fessQP, &RisulDir::fessRara};
    const double cy = p.copriferro + p.diamX / 10;
    for (auto [n, f] : {std::pair{&a, &fa}, std::pair{&b, &fb}}) {
        auto fessura = [](const Numero& x) { return x.nome.rfind("aperturaFess", 0) == 0; };
        std::copy_if(n->begin(), n->end(), std::back_inserter(*f), fessura);
        std::erase_if(*n, fessura);
        for (size_t j = 0; j < 3; ++j)
            if (!normativa::preNtc(Normativa(p.normativa)) &&
                fessureDistanziate(y.*valori[j], cy) != fessureDistanziate(x.*valori[j], cy))
                std::erase_if(*f, [j](const Numero& k) { return k.nome == "aperturaFess[" + std::to_string(j) + "]"; });
    }
    stessiNumeri("strato superiore", a, b, w, sezioneYAsimmetrica(p) ? 1e-2 : tolleranzaNumeri);
    stessiNumeri("strato superiore", fa, fb, w, 1e-2);
    for (const std::string& x : w)
        v.push_back(x);
}

void azioniAumentate(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                     std::vector<std::string>& v)
{
    if (!e.lavoro.risultati)
        return;
    PlintoCasuale q = p;
    for (PlintoCasuale::Comb& c : q.comb)
        for (double* x : {&c.N, &c.Mx, &c.My, &c.Tx, &c.Ty})
            *x *= 1.15;
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati)
        return;
    // A design answers larger actions with more bars: only the soil's checks are held. The
    // socket's bars are designed in every run (these jobs store none).
    // A combination the larger actions lift has no sliding check nor overturning check (it
    // fails uplift instead): the sliding and the overturning of the others may pass.
    const std::set<std::string> dopo = falliti(q, m);
    const bool sollevaDopo = dopo.count("sollevamento") > 0;
    for (const std::string& c : falliti(p, e))
        if ((p.progetto == 0 || diTerreno(c)) && c.rfind("bicchiere", 0) != 0 && !sollevato(c) &&
            !((c == "scorrimento" || c.rfind("ribaltamento", 0) == 0) && sollevaDopo) && !fallisceAncora(c, dopo))
            v.push_back("azioni x1.15, verdetto: " + c + " non passa con le azioni date e passa con le maggiori");
}

// The water table 25 cm lower: less water presses on the base (γw 25 cm over the whole base)
// and the soil it leaves weighs its natural unit weight, less the saturated one by less than
// γw (these footings take at most 300 kg/m³ more): no uplift, overturning or sliding is nearer
// failing.
void faldaPiuBassa(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                   std::vector<std::string>& v)
{
    if (!p.falda || p.gammaSat - p.gammaTerra > 1000 || !e.lavoro.risultati)
        return;
    PlintoCasuale q = p;
    q.profFalda += 25;
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati)
        return;
    const RisulQuz &a = e.lavoro.risul, &b = m.lavoro.risul;
    auto peggio = [](double prima, double dopo) { return dopo < prima - 1e-9 * std::max(1.0, std::fabs(prima)); };
    const char* nomi[2] = {"x", "y"};
    // A combination the higher water lifts has no overturning check either: with the water
    // lower it may rest on an edge again and govern.
    const std::set<std::string> prima = falliti(p, e);
    int k = 0;
    for (const auto& [da, db] : {std::pair{&a.risulDirX, &b.risulDirX}, std::pair{&a.risulDirY, &b.risulDirY}}) {
        if (da->krRichiesto != 0 && db->krRichiesto != 0 && !prima.count("sollevamento") &&
            peggio(da->rapportoKrMin, db->rapportoKrMin))
            v.push_back(std::string("falda più bassa, ribaltamento ") + nomi[k] + ": Kr/Kr,rich da " +
                        numero(da->rapportoKrMin) + " a " + numero(db->rapportoKrMin));
        ++k;
    }
    // A combination the higher water lifts has no sliding check: with the water lower it may
    // stand on the ground again and govern the sliding.
    if (a.ksScorrRichiesto != 0 && b.ksScorrRichiesto != 0 && !prima.count("sollevamento") &&
        peggio(a.rapportoScorrMin, b.rapportoScorrMin))
        v.push_back("falda più bassa, scorrimento: Ks/Ks,rich da " + numero(a.rapportoScorrMin) + " a " +
                    numero(b.rapportoScorrMin));
    for (const std::string& c : falliti(q, m))
        if (c == "sollevamento" && !prima.count(c))
            v.push_back("falda più bassa, sollevamento: il plinto si solleva con la falda più bassa e non con quella data");
}

void barreInPiu(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella, std::vector<std::string>& v)
{
    if (p.progetto != 0 || !e.lavoro.risultati)
        return;
    PlintoCasuale q = p;
    q.barreX += 2;
    q.barreY += 2;
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati)
        return;
    const std::set<std::string> prima = falliti(p, e);
    for (const std::string& c : falliti(q, m))
        if (diResistenza(c) && !fallisceAncora(c, prima))
            v.push_back("due barre in più, verdetto: " + c + " passa con le barre date e non con due in più");
}

// The named fields of a record that are not the index of a combination. Where combinations
// tie, the figures of the one kept are left out: without horizontal forces for sliding, at
// the safety factor's cap of 60 for a section's bending (its face shear).
std::vector<CampoNominato> campiSenzaIndici(const RisulQuz& r)
{
    const bool scorrimentoPari = r.ksScorr == 1000;
    const bool flessionePari[2] = {r.risulDirX.sicMin >= 60, r.risulDirY.sicMin >= 60};
    std::vector<CampoNominato> c;
    for (const CampoNominato& x : r.campiNominati()) {
        std::string n = x.nome;
        std::transform(n.begin(), n.end(), n.begin(), [](unsigned char k) { return std::tolower(k); });
        if (scorrimentoPari && n.find("scorr") != std::string::npos && n != "ksscorr")
            continue;
        // The neutral axis's crossings of the base beyond those of the pressures kept carry
        // nothing (a base wholly in contact leaves a previous combination's).
        if (n.rfind("xasseneutro[", 0) == 0 || n.rfind("yasseneutro[", 0) == 0) {
            const int k = n[12] - '0';
            if (r.nIntersezioniAsse < 1 || r.nIntersezioniAsse > 2 || k >= r.nIntersezioniAsse)
                continue;
        }
        if ((flessionePari[0] && n == "risuldirx.tagliofilo") || (flessionePari[1] && n == "risuldiry.tagliofilo"))
            continue;
        if (n.find("comb") == std::string::npos && n.rfind("id", 0) != 0)
            c.push_back(x);
    }
    return c;
}

void combinazioniInverse(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                         std::vector<std::string>& v)
{
    PlintoCasuale q = p;
    std::stable_sort(q.comb.begin(), q.comb.end(),
                     [](const PlintoCasuale::Comb& a, const PlintoCasuale::Comb& b) { return a.tabella < b.tabella; });
    bool cambia = false;
    for (auto i = q.comb.begin(); i != q.comb.end();) {
        auto j = std::find_if(i, q.comb.end(), [&](const PlintoCasuale::Comb& c) { return c.tabella != i->tabella; });
        cambia |= std::distance(i, j) > 1;
        std::reverse(i, j);
        i = j;
    }
    if (!cambia)
        return;
    const std::string nome = "combinazioni in ordine inverso";
    const EsitoCasuale m = esegui(q, cartella);
    stessiVerdetti(nome, p, e, q, m, false, v);
    if (!e.lavoro.risultati || !m.lavoro.risultati)
        return;
    const std::vector<CampoNominato> a = campiSenzaIndici(e.lavoro.risul), b = campiSenzaIndici(m.lavoro.risul);
    // A section's combination too small for the domain (a column that pulls leaves the face
    // no moment) takes the previous combination's plane, and its bars in tension with it:
    // the least area in tension then follows the order (37373 no. 110: 0 / 6.28 cm²).
    const bool piccole = std::any_of(p.comb.begin(), p.comb.end(),
                                     [](const PlintoCasuale::Comb& c) { return c.tabella >= 2 && c.tabella <= 4 && c.N <= 0; });
    std::vector<std::string> diversi;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (!uguali(a[i].valore, b[i].valore) && !(piccole && a[i].nome.find("areaTesaMin") != std::string::npos))
            diversi.push_back(a[i].nome + " " + numero(a[i].valore) + " / " + numero(b[i].valore));
    if (!diversi.empty()) {
        // The aspect is the first field's: punching (its perimeters, or a direction's punching
        // bars), a direction's section, the soil.
        const std::string& primo = diversi.front();
        const std::string aspetto = primo.find("punz") != std::string::npos || primo.find("Punz") != std::string::npos
                                        ? "punzonamento"
                                    : primo.rfind("risulDir", 0) == 0 ? "sezioni"
                                                                      : "terreno";
        std::string altri;
        for (size_t i = 1; i < diversi.size() && i < 4; ++i)
            altri += "; " + diversi[i];
        v.push_back(nome + ", " + aspetto + ": " + primo + altri +
                    (diversi.size() > 4 ? " e altri " + std::to_string(diversi.size() - 4) : ""));
    }
}

void momentoMinimo(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                   std::vector<std::string>& v)
{
    PlintoCasuale q = p;
    bool cambia = false;
    double segno = 1;
    for (PlintoCasuale::Comb& c : q.comb) {
        for (double* m : {&c.Mx, &c.My})
            if (*m == 0) {
                *m = 0.001 * segno;
                segno = -segno;
                cambia = true;
            }
    }
    if (cambia)
        stessiVerdetti("momento di 0.001 kg·m", p, e, q, esegui(q, cartella), false, v);
}

// The column moved 1 mm inwards from each base edge it touches (a face less than 1 mm from
// it): the same class of column for punching, which its perimeter u0 tells, and the same
// verdicts. u0 grows with the gap from the edge column's to the whole outline at the limit
// of the near edges, never nearer than 0.1 d: by at most the outline over that limit per
// millimetre of each edge left, where a step between classes would move it by a whole side.
void pilastroAllInterno(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                        std::vector<std::string>& v)
{
    PlintoCasuale q = p;
    bool tocca = false;
    auto sposta = [&](double pil, double& meno, double& piu) {
        for (auto [lato, altro] : {std::pair{&meno, &piu}, std::pair{&piu, &meno}})
            if (*lato - pil / 2 < 0.1) {
                *lato += 0.1;
                *altro -= 0.1;
                tocca = true;
                return;
            }
    };
    sposta(p.pilX, q.As, q.Ad);
    sposta(p.pilY, q.Bg, q.Bs);
    if (!tocca)
        return;
    const std::string nome = "pilastro 1 mm all'interno";
    const EsitoCasuale m = esegui(q, cartella);
    stessiVerdetti(nome, p, e, q, m, false, v, true);
    if (!e.lavoro.risultati || !m.lavoro.risultati)
        return;
    const double u0 = e.lavoro.risul.punzU0.u, u0Dentro = m.lavoro.risul.punzU0.u, d = e.lavoro.risul.dPunz;
    const double contorno = 20 * (p.pilX + p.pilY), passo = d > 0 ? 2 * contorno / (0.1 * d) : 0;
    if (!(std::fabs(u0Dentro - u0) <= passo + tolleranzaNumeri * std::max(u0, u0Dentro)))
        v.push_back(nome + ", punzonamento: u0 " + numero(u0) + " / " + numero(u0Dentro));
}

// The base 0.1 mm wider on one side (which, by the footing's index): the same verdicts.
void baseAllargata(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                   std::vector<std::string>& v)
{
    PlintoCasuale q = p;
    double* lati[] = {&q.As, &q.Bs, &q.Ad, &q.Bg};
    *lati[p.indice % 4] += 0.01;
    stessiVerdetti("base 0.1 mm più larga", p, e, q, esegui(q, cartella), false, v, true);
}

// The stresses of N at e along the tie on a c x w rectangular column turned by t (radians; c
// along the tie when t is 0), by plane sections with no tension, the neutral axis square to
// the tie: its width across is w / cos t within a = |c cos t - w sin t| / 2 of the axis,
// falling to 0 at h = (c cos t + w sin t) / 2. The whole section pressed takes the linear law
// N / A + N e s / I; else sigma = k (s - sn) beyond the neutral axis sn, found by halving,
// the integrals by Simpson's rule on 2000 strips.
struct PressioniRuotate {
    double h = 0, a = 0, largo = 0;
    double alfa = 0, beta = 0;   // sigma = alfa + beta s where positive

    PressioniRuotate(double c, double w, double t, double N, double e);
    double larghezza(double s) const { return std::fabs(s) <= a ? largo : largo * (h - std::fabs(s)) / (h - a); }
    double sigma(double s) const { return std::max(alfa + beta * s, 0.0); }
    double picco() const { return std::max(sigma(-h), sigma(h)); }
    // The part of the section from its end on the side verso (+1, -1) that carries R: its
    // area and its length along the tie.
    struct Parte {
        double area = 0, lunghezza = 0;
    };
    Parte parteDallaFine(double R, int verso) const;
    // Its mean stress: R over its area.
    double mediaDallaFine(double R, int verso) const
    {
        const Parte p = parteDallaFine(R, verso);
        return p.area > 0 ? R / p.area : INFINITY;
    }
    // The strut's stress where it leaves that part (EN 1992-1-1 6.5.2): C over its width
    // w = c sin(theta) + a cos(theta) times the part's mean width across, b = area / c.
    double puntoneDallaFine(double R, int verso, double C, double theta, double a) const
    {
        const Parte p = parteDallaFine(R, verso);
        const double w = p.lunghezza * std::sin(theta) + a * std::cos(theta);
        return p.area > 0 && w > 0 ? C / (w * p.area / p.lunghezza) : INFINITY;
    }
};

PressioniRuotate::PressioniRuotate(double c, double w, double t, double N, double e)
    : h((c * std::cos(t) + w * std::sin(t)) / 2), a(std::fabs(c * std::cos(t) - w * std::sin(t)) / 2),
      largo(std::min(w / std::cos(t), t > 0 ? c / std::sin(t) : INFINITY))
{
    const int n = 2000;
    double A = 0, I = 0;
    for (int i = 0; i <= n; ++i) {
        const double s = -h + i * 2 * h / n, peso = (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * 2 * h / (3 * n);
        A += peso * larghezza(s);
        I += peso * larghezza(s) * s * s;
    }
    if (std::fabs(e) * A * h <= I) {
        alfa = N / A;
        beta = N * e / I;
        return;
    }
    const double verso = e >= 0 ? 1 : -1;
    // The force and the moment of sigma = verso (s - sn), where positive.
    auto integrali = [&](double sn, double& F, double& M) {
        F = M = 0;
        for (int i = 0; i <= n; ++i) {
            const double s = -h + i * 2 * h / n, p = std::max(verso * (s - sn), 0.0) * larghezza(s);
            const double peso = (i == 0 || i == n ? 1 : i % 2 ? 4 : 2) * 2 * h / (3 * n);
            F += peso * p;
            M += peso * p * s;
        }
    };
    double lo = -h, hi = h, F = 0, M = 0;
    for (int i = 0; i < 100; ++i) {
        const double sn = (lo + hi) / 2;
        integrali(sn, F, M);
        const double r = F > 0 ? M / F : sn;
        (r < e ? lo : hi) = sn;
    }
    const double sn = (lo + hi) / 2;
    integrali(sn, F, M);
    const double k = F > 0 ? N / F : INFINITY;
    alfa = -k * verso * sn;
    beta = k * verso;
}

PressioniRuotate::Parte PressioniRuotate::parteDallaFine(double R, int verso) const
{
    // Strips from the end inwards, the last one cut where the force reaches R.
    const int n = 200000;
    const double passo = 2 * h / n;
    double F = 0;
    Parte p;
    for (int i = 0; i < n; ++i) {
        const double s = verso * (h - (i + 0.5) * passo), dA = larghezza(s) * passo, dF = sigma(s) * dA;
        if (F + dF >= R) {
            const double quota = dF > 0 ? (R - F) / dF : 0;
            p.area += dA * quota;
            p.lunghezza += passo * quota;
            return p;
        }
        F += dF;
        p.area += dA;
        p.lunghezza += passo;
    }
    return p;
}

// The column turned by 3 degrees: a tall footing's struts bear on the column's real section,
// so that no stress of a combination's struts and nodes moves by more than that section
// does: the ratio of its largest stress by plane sections (piccoPilastro) times that of its
// length along the tie (its box c' = c cos + b sin against c; its mean width across moves by
// the inverse). Each combination checked in both runs, on ties whose bars lie at the same
// depth and whose struts no face moment leans: the ratio nearest to failing, the stresses
// over the tie where the same side is kept, and there the node's and the strut's under the
// column, each from the section's part that carries its side.
void pilastroRuotato(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                     std::vector<std::string>& v)
{
    if (!e.lavoro.risultati || e.lavoro.risul.quzetoAlto != 1 || p.bicchiere)
        return;
    PlintoCasuale q = p;
    q.rotazione = 3;
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati || m.lavoro.risul.quzetoAlto != 1)
        return;
    const std::string nome = "pilastro ruotato di 3°, ";
    const auto a = puntoniNodiDi(e.lavoro.risul), b = puntoniNodiDi(m.lavoro.risul);
    const auto ta = tirantiDi(e.lavoro.risul), tb = tirantiDi(m.lavoro.risul);
    if (!a || !b || !ta || !tb) {
        v.push_back(nome + "puntoni: non registrati");
        return;
    }
    const double t = 3 * std::numbers::pi / 180;
    for (size_t k = 0; k < 2; ++k) {
        const double c = k == 0 ? p.pilX : p.pilY, w = k == 0 ? p.pilY : p.pilX;
        const double f = (c * std::cos(t) + w * std::sin(t)) / c;
        if ((*ta)[k].dati.d != (*tb)[k].dati.d)
            continue;
        for (const PuntoniCombinazione& x : (*a)[k].combinazioni) {
            const auto y = std::find_if(
                (*b)[k].combinazioni.begin(), (*b)[k].combinazioni.end(),
                [&](const PuntoniCombinazione& z) { return z.modello.id.numeri() == x.modello.id.numeri(); });
            if (y == (*b)[k].combinazioni.end() || !x.verificati() || !y->verificati() || x.modello.tirante.daMomento ||
                y->modello.tirante.daMomento)
                continue;
            const double N = x.modello.N, e0 = x.modello.e();
            const PressioniRuotate diritto(c, w, 0, N, e0), ruotato(c, w, t, N, e0);
            const double rs = ruotato.picco() / diritto.picco();
            const double limite = std::max(f, 1 / f) * std::max(rs, 1 / rs) * (1 + 1e-6);
            // The face under the column bears its side's R on the part of the section from
            // that side's end: its mean stress, which near the end of a column pressed at its
            // edge moves with the shape of that end (a strip's or a corner's), not with the
            // peak. Each run's equals the section's own, and the strut there moves with it.
            const int verso = x.puntoni.lato == 1 ? 1 : -1;
            const double mDiritto = diritto.mediaDallaFine(x.puntoni.R, verso),
                         mRuotato = ruotato.mediaDallaFine(y->puntoni.R, verso);
            const double rm = mRuotato / mDiritto;
            const double limiteFaccia = std::max(limite, std::max(f, 1 / f) * std::max(rm, 1 / rm) * (1 + 1e-6));
            // The strut leaves that part with the width c sin(theta) + a cos(theta) times the
            // part's mean width: where the part is thin, the node's height a governs and the
            // strut's stress follows the part's width across (a corner's, a strip's), not the
            // face's stress. Each run's equals the section's own.
            const PuntoniNodi &pd = x.puntoni, &pr = y->puntoni;
            const double sDiritto = diritto.puntoneDallaFine(pd.R, pd.lato == 1 ? 1 : -1, pd.C, pd.theta, pd.a),
                         sRuotato = ruotato.puntoneDallaFine(pr.R, pr.lato == 1 ? 1 : -1, pr.C, pr.theta, pr.a);
            const double rp = sRuotato / sDiritto;
            const double limiteRapporto = std::max(limiteFaccia, std::max(rp, 1 / rp) * (1 + 1.1e-2));
            if (x.puntoni.lato == y->puntoni.lato)
                for (const auto& [attesa, letta, quale] :
                     {std::tuple{mDiritto, pd.sNodo, "diritto: nodo"}, std::tuple{mRuotato, pr.sNodo, "ruotato: nodo"},
                      std::tuple{sDiritto, pd.sPuntone, "diritto: puntone"}, std::tuple{sRuotato, pr.sPuntone, "ruotato: puntone"}})
                    if (!(std::fabs(letta - attesa) <= 5e-3 * attesa))
                        v.push_back(nome + "puntoni " + (k == 0 ? "x" : "y") + ", combinazione " +
                                    std::to_string(x.modello.id.indice) + ", pilastro " + quale +
                                    " sotto il pilastro " + numero(letta) + ", dalla sezione " + numero(attesa));
            std::vector<std::tuple<const char*, std::pair<double, double>, double>> tensioni = {
                {"rapporto", {x.puntoni.rapporto(), y->puntoni.rapporto()}, limiteRapporto}};
            if (x.puntoni.lato == y->puntoni.lato)
                tensioni.insert(tensioni.end(), {{"puntone sul tirante", {x.puntoni.sPuntone2, y->puntoni.sPuntone2}, limite},
                                                 {"nodo del tirante", {x.puntoni.sNodo2, y->puntoni.sNodo2}, limite}});
            for (const auto& [cosa, s, limite] : tensioni) {
                const double r = s.second / s.first;
                if (s.first > 0 && !(std::max(r, 1 / r) <= limite))
                    v.push_back(nome + "puntoni " + (k == 0 ? "x" : "y") + ", combinazione " +
                                std::to_string(x.modello.id.indice) + ": " + cosa + " " + numero(s.first) + " / " +
                                numero(s.second) + ", oltre il rapporto " + numero(limite) + " della sezione");
            }
        }
    }
}

// The edge farthest from the column moved 10 cm farther out, where it lies beyond every
// perimeter the punching check looks at (u_out's search reaches 5d) and beyond twice the
// limit of the near edges (4d), so that the one opposite stays near or not as it was: the
// same punching verdicts along the column and on the control perimeters (EN 1992-1-1
// 6.4.2(4) asks for Fig. 6.15's perimeter towards the edges the basic one crosses, not
// towards an edge none reaches). The base's mean pressure moves with its area, and with it
// the soil taken off inside each perimeter: a verdict within that change of its limit may
// move.
void bordoLontano(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                  std::vector<std::string>& v)
{
    const RisulQuz& r = e.lavoro.risul;
    if (!e.lavoro.risultati || p.metodo != 1 || p.normativa == 0 || p.tronco || r.punzU.comb == 0 || !(r.dPunz > 0))
        return;
    const double d = r.dPunz / 10;   // cm
    double* lati[4] = {nullptr, nullptr, nullptr, nullptr};
    PlintoCasuale q = p;
    lati[0] = &q.As, lati[1] = &q.Ad, lati[2] = &q.Bs, lati[3] = &q.Bg;
    const double meta[4] = {p.pilX / 2, p.pilX / 2, p.pilY / 2, p.pilY / 2};
    int j = 0;
    for (int k = 1; k < 4; ++k)
        if (*lati[k] - meta[k] > *lati[j] - meta[j])
            j = k;
    const double luce = *lati[j] - meta[j];
    if (!(luce > 5 * d + 1))
        return;
    *lati[j] += 10;
    const std::string nome = "bordo oltre ogni perimetro spostato";
    const EsitoCasuale m = esegui(q, cartella);
    if (!m.lavoro.risultati) {
        if (!equilibrioPerso(m))
            v.push_back(nome + ", verdetto: calcolo riuscito / non riuscito");
        return;
    }
    const double area = (p.As + p.Ad) * (p.Bs + p.Bg), areaSpostata = (q.As + q.Ad) * (q.Bs + q.Bg);
    const double dp = std::fabs(area - areaSpostata) / areaSpostata;
    // Whether a perimeter of either run lies within the change of its soil reaction of its
    // limit.
    auto alLimite = [&](auto campo) {
        for (const RisulQuz* x : {&r, &m.lavoro.risul}) {
            const RisulPunz& u = x->*campo;
            if (u.comb == 0 || !(u.vEdRid > 0))
                continue;
            const double tolleranza = u.rapporto * dp * 2 * std::fabs(u.vEd - u.vEdRid) / u.vEdRid + 1e-3;
            if (std::fabs(u.rapporto - 1) <= tolleranza)
                return true;
        }
        return false;
    };
    const bool limite = alLimite(&RisulQuz::punzU0) || alLimite(&RisulQuz::punzU) || alLimite(&RisulQuz::punzUout);
    const std::set<std::string> fa = falliti(p, e), fb = falliti(q, m);
    for (const char* c : {"punzonamento non eseguito", "punzonamento: u0", "punzonamento: u_out"})
        if (fa.count(c) != fb.count(c) && !limite)
            v.push_back(nome + ", verdetto: " + c + (fa.count(c) ? " (fallisce solo nel primo)" : " (fallisce solo nel secondo)"));
    if (!limite && std::fabs(r.punzU0.u - m.lavoro.risul.punzU0.u) > 0.5)
        v.push_back(nome + ", punzonamento: u0 " + numero(r.punzU0.u) + " / " + numero(m.lavoro.risul.punzU0.u));
}

// An edge that lies beyond every perimeter the punching check reports, and beyond 2d (the
// basic control perimeter of eq. 6.39 and the reach of the near edges), moved 5 cm farther
// out: EN 1992-1-1 6.4.2 names its candidates by the edges the perimeters cross, so the
// column's class, how far it stands off its near edges, u0, u1 and u1's beta (the
// column's MEd / VEd, no soil) stay as they were; the critical perimeter, where the search
// finds it at the same distance, keeps its length.
void bordoOltreOgniPerimetro(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                             std::vector<std::string>& v)
{
    const RisulQuz& r = e.lavoro.risul;
    if (!e.lavoro.risultati || p.metodo != 1 || p.normativa == 0 || p.tronco || r.punzU.comb == 0 || !(r.dPunz > 0))
        return;
    double oltre = 2 * r.dPunz;
    for (const RisulPunz* u : {&r.punzU, &r.punzUout, &r.punzUAsw})
        if (u->comb != 0)
            oltre = std::max(oltre, u->aSuD * r.dPunz);
    PlintoCasuale q = p;
    double* lati[4] = {&q.As, &q.Ad, &q.Bs, &q.Bg};
    const double meta[4] = {p.pilX / 2, p.pilX / 2, p.pilY / 2, p.pilY / 2};
    // The nearest such edge, in cm; 1 cm clear of the farthest perimeter.
    int j = -1;
    for (int k = 0; k < 4; ++k)
        if (*lati[k] - meta[k] > oltre / 10 + 1 && (j < 0 || *lati[k] - meta[k] < *lati[j] - meta[j]))
            j = k;
    if (j < 0)
        return;
    *lati[j] += 5;
    const std::string nome = "bordo oltre ogni perimetro spostato di 5 cm, punzonamento: ";
    const EsitoCasuale m = esegui(q, cartella);
    const RisulQuz& s = m.lavoro.risul;
    if (!m.lavoro.risultati && equilibrioPerso(m))
        return;
    if (!m.lavoro.risultati || s.punzU.comb == 0) {
        v.push_back(nome + "calcolo riuscito / non riuscito");
        return;
    }
    auto confronta = [&](const char* cosa, double a, double b, double tolleranza) {
        if (!(std::fabs(a - b) <= tolleranza))
            v.push_back(nome + cosa + " " + numero(a) + " / " + numero(b));
    };
    if (r.punzU.comb == s.punzU.comb) {
        if (r.punzU.posizione != s.punzU.posizione)
            v.push_back(nome + "classe del pilastro " + std::to_string(r.punzU.posizione) + " / " +
                        std::to_string(s.punzU.posizione));
        const ClasseLetta &c1 = r.punzU.letture.classe, &c2 = s.punzU.letture.classe;
        for (int i = 0; i < 2; ++i)
            confronta("peso del bordo vicino", c1.pesi[i], c2.pesi[i], 1e-9);
        // At the same distance the critical perimeter's beta takes the same k and W (EN 1992-1-1
        // eq. 6.51) on each axis both runs take a term on: VEd,red, the soil inside, moves the
        // terms and with them which reading of an edge column's beta is the larger (eq. 6.39 or
        // u1/u1*, 6.4.3(4)), and so whether an axis takes a term (seed 88129 no. 797).
        if (std::fabs(r.punzU.aSuD - s.punzU.aSuD) <= 1e-9) {
            confronta("u alla stessa distanza", r.punzU.u, s.punzU.u, 1e-6 * r.punzU.u);
            for (int i = 0; i < 2; ++i) {
                if (r.punzU.k12[i] == -1 || s.punzU.k12[i] == -1)
                    continue;
                confronta("k di beta alla stessa distanza", r.punzU.k12[i], s.punzU.k12[i], 1e-9);
                confronta("W1 di beta alla stessa distanza", r.punzU.w12[i], s.punzU.w12[i],
                          1e-6 * std::fabs(r.punzU.w12[i]));
            }
        }
    }
    if (r.punzU0.comb == s.punzU0.comb) {
        confronta("u0", r.punzU0.u, s.punzU0.u, 1e-6 * r.punzU0.u);
        confronta("u1", r.punzU0.uBeta, s.punzU0.uBeta, 1e-6 * r.punzU0.uBeta);
        confronta("beta di u1", r.punzU0.beta, s.punzU0.beta, 1e-9 * r.punzU0.beta);
    }
}

// Every file of the work folder that holds results, by name and content.
std::map<std::string, std::string> fileRisultati(const std::string& cartella)
{
    std::map<std::string, std::string> f;
    for (const auto& x : std::filesystem::directory_iterator(cartella))
        if (x.path().extension() == ".ris") {
            std::ifstream s(x.path(), std::ios::binary);
            f[x.path().filename().string()] = std::string(std::istreambuf_iterator<char>(s), {});
        }
    return f;
}

template <class Record>
std::vector<CampoNominato> campi(const std::string& immagine)
{
    Record r;
    r.caricaImmagine(reinterpret_cast<const uint8_t*>(immagine.data()), immagine.size());
    return r.campiNominati();
}

// The fields that differ between two images of the footing's or the socket's record, the
// first four named; a file of another kind differs as a whole. A verification of a job
// without socket bars designs them and stores them in the job: run again, it verifies them
// ("verified" where the first run said "designed in a verification"), and that is all.
std::string campiDiversi(const std::string& file, const std::string& a, const std::string& b)
{
    std::vector<CampoNominato> x, y;
    if (file == "risult.ris")
        x = campi<RisulQuz>(a), y = campi<RisulQuz>(b);
    else if (file == "risultBicc.ris")
        x = campi<RisulBicc>(a), y = campi<RisulBicc>(b);
    else
        return " (file)";
    std::string d;
    int n = 0;
    for (size_t i = 0; i < x.size() && i < y.size(); ++i) {
        if (x[i].valore == y[i].valore || (std::isnan(x[i].valore) && std::isnan(y[i].valore)))
            continue;
        if (x[i].nome == "origineBarre" && x[i].valore == double(RisulBicc::ProgettateInVerifica) &&
            y[i].valore == double(RisulBicc::Verificate))
            continue;
        if (n++ < 4)
            d += (d.empty() ? " (" : "; ") + x[i].nome + " " + numero(x[i].valore) + " / " + numero(y[i].valore);
    }
    return d.empty() ? d : d + (n > 4 ? " e altri " + std::to_string(n - 4) : "") + ")";
}

void riapertura(const PlintoCasuale& p, const std::string& cartella, std::vector<std::string>& v)
{
    std::filesystem::remove_all(cartella);
    std::map<std::string, std::string> prima, dopo;
    bool salvato = false, riaperto = false;
    const EsitoLavoro l = eseguiLavoro(p.descrizione(), cartella, {}, [&](FormaProva& f) {
        prima = fileRisultati(f.dirDatiLavoro);
        const std::string lavoro = f.fileLavoro;
        salvato = f.salvaLavoro() == 1;
        riaperto = salvato && f.apriLavoro(lavoro) == 1;
        if (!riaperto)
            return;
        // The results of the first run go, so that the second run's are its own.
        for (const auto& [nome, testo] : prima)
            std::filesystem::remove(f.dirDatiLavoro + nome);
        progettaVerifica(f.calcoli, p.progetto);
        dopo = fileRisultati(f.dirDatiLavoro);
    });
    const std::string nome = "salvato e riaperto";
    if (!riaperto) {
        // The last box shown says why.
        std::string box;
        for (const EventoUtente& u : l.eventi)
            if (u.genere == EventoUtente::Box)
                box = " (\"" + u.testo.substr(0, 80) + "\")";
        v.push_back(nome + ", lavoro: " + (salvato ? "non riaperto" : "non salvato") + box);
        return;
    }
    for (const auto& [file, testo] : prima) {
        auto d = dopo.find(file);
        if (d == dopo.end())
            v.push_back(nome + ", risultati: " + file + " non riscritto");
        else if (d->second != testo)
            if (const std::string c = campiDiversi(file, testo, d->second); !c.empty())
                v.push_back(nome + ", risultati: " + file + " diverso" + c);
    }
    for (const auto& [file, testo] : dopo)
        if (!prima.count(file))
            v.push_back(nome + ", risultati: " + file + " in più");
}

}  // namespace

void unitaTecniche(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                   std::vector<std::string>& v)
{
    const EsitoCasuale t = eseguiPlinto(p, cartella, true);
    if (!t.lavoro.risultati) {
        v.push_back("unità tecniche: calcolo fallito");
        return;
    }
    if (!differenzeRecord(e.lavoro.risul, t.lavoro.risul).empty())
        v.push_back("unità tecniche: record diverso");
    if (e.positivo != t.positivo)
        v.push_back(std::string("unità tecniche, verdetto: riepilogo ") + (e.positivo ? "positivo" : "negativo") +
                    " in SI, " + (t.positivo ? "positivo" : "negativo") + " in unità tecniche");
    for (const auto& [nome, si, tecniche] : {std::tuple{"relazione", &e.relazione, &t.relazione},
                                             std::tuple{"riepilogo", &e.lavoro.riepilogo, &t.lavoro.riepilogo}}) {
        const std::vector<std::string> d = differenzeUnita(righeTesto(*tecniche), righeTesto(*si));
        // The first few say where; the count says how many.
        for (size_t i = 0; i < d.size() && i < 3; ++i)
            v.push_back(std::string("unità tecniche, ") + nome + ": " + d[i]);
        if (d.size() > 3)
            v.push_back(std::string("unità tecniche, ") + nome + ": e altre " + std::to_string(d.size() - 3));
    }
}

PlintoCasuale specchioX(const PlintoCasuale& p)
{
    PlintoCasuale q = p;
    std::swap(q.As, q.Ad);
    std::swap(q.as, q.ad);
    for (PlintoCasuale::Comb& c : q.comb)
        c = specchioComb(c, true);
    return q;
}

PlintoCasuale specchioY(const PlintoCasuale& p)
{
    PlintoCasuale q = p;
    std::swap(q.Bs, q.Bg);
    std::swap(q.bs, q.bg);
    for (PlintoCasuale::Comb& c : q.comb)
        c = specchioComb(c, false);
    return q;
}

// The moment about the base centre is, along x, Htot·Tx + My − N·(Ad − As)/2 and, along y,
// Htot·Ty − Mx − N·(Bs − Bg)/2: the new x takes the old y with Tx = Ty, My = −Mx and
// Ad − As = Bs − Bg, and the new y the old x alike.
PlintoCasuale scambioAssi(const PlintoCasuale& p)
{
    PlintoCasuale q = p;
    q.Ad = p.Bs, q.As = p.Bg, q.Bs = p.Ad, q.Bg = p.As;
    q.ad = p.bs, q.as = p.bg, q.bs = p.ad, q.bg = p.as;
    q.pilX = p.pilY, q.pilY = p.pilX;
    q.barreX = p.barreY, q.barreY = p.barreX;
    q.diamX = p.diamY, q.diamY = p.diamX;
    for (PlintoCasuale::Comb& c : q.comb) {
        const PlintoCasuale::Comb o = c;
        c.Tx = o.Ty, c.Ty = o.Tx;
        c.My = -o.Mx, c.Mx = -o.My;
    }
    return q;
}

std::vector<std::string> invariantiMetamorfici(const PlintoCasuale& p, const EsitoCasuale& e,
                                               const std::string& cartella, int passo)
{
    using Prova = std::function<void(std::vector<std::string>&)>;
    const std::vector<Prova> prove = {
        [&](auto& v) { specchio("specchio in x", p, e, specchioX(p), cartella + "specchio_x/", v); },
        [&](auto& v) { specchio("specchio in y", p, e, specchioY(p), cartella + "specchio_y/", v); },
        [&](auto& v) { scambio(p, e, cartella + "scambio/", v); },
        [&](auto& v) { azioniAumentate(p, e, cartella + "azioni/", v); },
        [&](auto& v) { barreInPiu(p, e, cartella + "barre/", v); },
        [&](auto& v) { combinazioniInverse(p, e, cartella + "inverse/", v); },
        [&](auto& v) { momentoMinimo(p, e, cartella + "momento/", v); },
        [&](auto& v) { riapertura(p, cartella + "riaperto/", v); },
        [&](auto& v) { stratoSuperiore(p, e, cartella + "strato/", v); },
        [&](auto& v) { pilastroAllInterno(p, e, cartella + "interno/", v); },
        [&](auto& v) { baseAllargata(p, e, cartella + "allargata/", v); },
        [&](auto& v) { faldaPiuBassa(p, e, cartella + "falda/", v); },
        [&](auto& v) { bordoLontano(p, e, cartella + "lontano/", v); },
        [&](auto& v) { pilastroRuotato(p, e, cartella + "ruotato/", v); },
        [&](auto& v) { pilastroOltreIlBordo(p, e, cartella + "oltre/", v); },
        [&](auto& v) { spessoreAlLimite(p, e, cartella + "sottile/", v); },
        [&](auto& v) { orizzontaleRuotata(p, cartella + "ruotata/", v); },
        [&](auto& v) { bordoOltreOgniPerimetro(p, e, cartella + "oltre_ogni_perimetro/", v); },
    };
    std::vector<std::string> v;
    for (size_t k = 0; k < prove.size(); ++k)
        if (passo <= 1 || p.indice % passo == static_cast<int>(k) % passo)
            prove[k](v);
    return v;
}

// Each entry goes when its fault is mended: the suite then holds the invariant again.
const std::vector<GuastoNoto>& guastiNoti()
{
    // A fault found goes here, with its cause, until the branch that mends it.
    static const std::vector<GuastoNoto> g = {};
    return g;
}

const GuastoNoto* guastoNoto(const std::string& riga)
{
    // QUZ_PLINTI_GUASTI_NOTI=0 holds the known faults as any other: a branch that mends one
    // shows it gone before its entry goes.
    if (const char* s = std::getenv("QUZ_PLINTI_GUASTI_NOTI"); s && std::string(s) == "0")
        return nullptr;
    for (const GuastoNoto& g : guastiNoti())
        if (riga.rfind(g.prefisso, 0) == 0)
            return &g;
    return nullptr;
}
