// The random footings and their invariants: see plinti_casuali.h.
#include "plinti_casuali.h"

#include "plinti_casuali_equilibrio.h"
#include "plinti_casuali_banda.h"
#include "plinti_casuali_distinta.h"
#include "plinti_casuali_dati.h"
#include "plinti_casuali_sviluppo.h"
#include "plinti_casuali_taglio_bidirezionale.h"
#include "plinti_casuali_perimetri.h"
#include "plinti_casuali_tirante.h"
#include "plinti_casuali_verdetti.h"

#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include "data/bicchiere_elem_quze.h"
#include "data/dati_arma_quz.h"
#include "data/dati_vari.h"
#include "footing/confronti_punzonamento.h"
#include "footing/liste_registrate.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_bicc.h"
#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale_plinto.h"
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
        if (d.vero(0.05)) {
            // The column pulls the footing up, by about its own weight (2.5 kg/dm³, the soil
            // over it left out): by less than that half of the time, by more the other half.
            c.N = -std::round(Lx * Ly * p.Htot * 2.5e-3 * d.tra(0.5, 1.5));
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
    // Allowable stresses are a method of the 1996 code alone; the foreign codes (ACI 318-05
    // and -08, CIRSOC 201, NCh 430) take limit states.
    p.normativa = p.metodo == 1 ? d.uno({0, 1, 2, 3, 3, 3, 105, 108, 200, 300}) : 0;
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
    if (p.estera()) {
        // f'c of the code's usual classes and a bar steel of its own list: ACI 318 grades
        // 40, 60 and 75, CIRSOC's ADN 220, 420 and ATR 500 N, NCh's A44-28H, A56-35H and A63-42H.
        p.fcEstero = d.uno({21.0, 25.0, 28.0, 28.0, 35.0});
        const bool aci = Normativa(p.normativa) == normativa::aci318_05 || Normativa(p.normativa) == normativa::aci318_08;
        p.acciaioEstero = aci ? d.uno({20, 21, 21, 22}) : Normativa(p.normativa) == normativa::cirsoc201 ? d.uno({40, 42, 42, 44})
                                                                                                  : d.uno({60, 61, 62, 62});
    }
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
    // The service checks and the socket are Italian: a foreign job has neither.
    p.sle = p.metodo == 1 && !p.estera() && d.vero(0.45);
    if (p.sle) {
        p.ambiente = d.intero(0, 2);
        p.sensibile = d.intero(0, 1);
        for (int t = 5; t <= 7; ++t)
            if (d.vero(0.7))
                combinazioni(d, p, t, d.intero(1, 2), N0, 0.7);
    }
    p.bicchiere = !p.estera() && sbalzoMin > 35 && d.vero(0.1);
    if (p.bicchiere) {
        // The sides follow the column through gaps and walls the socket form takes: gaps from
        // 3 at the base and 5 at the top; walls from 10, most a third of the hole's side or
        // more (CNR 10025/98), and a hole 1.2 to 2.4 times the column deep, 50 cm at least
        // (CNR 10025/84), so that most sockets pass their dimensional checks and have their
        // strength checked.
        p.cnr = d.intero(0, 1);
        const double lato = std::max(p.pilX, p.pilY);
        p.pareti[0] = d.uno({3.0, 3.0, 4.0, 6.0});
        p.pareti[1] = d.uno({5.0, 5.0, 6.0, 8.0});
        for (int k : {2, 3}) {
            const double terzo = std::ceil((lato + 2 * p.pareti[k - 2]) / 3);
            p.pareti[k] = d.vero(0.1) ? d.uno({10.0, 12.0}) : std::max(10.0, terzo + d.uno({0.0, 2.0, 5.0}));
        }
        p.profonditaBicchiere = std::max(50.0, d.passo(1.2 * lato, 2.4 * lato, 5));
    }
    p.staffoni = d.vero(0.4) ? d.intero(2, 6) : 0;
    p.diamStaffoni = d.uno({10.0, 12.0, 14.0, 16.0});
    p.chiusi = p.staffoni > 0 && d.vero(0.7);
    if (p.progetto == 0) {
        // A foreign job's bars verified take the code's own sizes too (#4 to #8: Ø12.7 to
        // Ø25.4), which the bill weighs on their real diameters.
        const std::initializer_list<double> metrici = {12.0, 14.0, 16.0, 20.0, 24.0},
                                            esteri = {12.0, 15.875, 16.0, 19.05, 25.4};
        p.diamX = d.uno(p.estera() ? esteri : metrici);
        p.diamY = d.uno(p.estera() ? esteri : metrici);
        p.barreX = std::max(2, static_cast<int>((p.Bs + p.Bg) / d.tra(8, 25)));
        p.barreY = std::max(2, static_cast<int>((p.As + p.Ad) / d.tra(8, 25)));
    }
    return p;
}

// Tall footings with service tables: one footing in four without a socket becomes as high as
// its longest overhang or a little more (its tie, not its bending, then carries it), and a
// limit-state one of an Italian code gets the three service tables, so that the tie's service
// stress and cracks are checked, half of them under loads that crack it. Its own dice, seeded by the seed and the footing, leave every
// other footing as the main dice make it.
void rendiAltoConServizio(PlintoCasuale& p, uint32_t seme)
{
    Dado d(seme * 2654435761u + static_cast<uint32_t>(p.indice) * 40503u + 17u);
    if (p.bicchiere || !d.vero(0.25))
        return;
    const double sbalzo = std::max({p.As - p.pilX / 2, p.Ad - p.pilX / 2, p.Bs - p.pilY / 2, p.Bg - p.pilY / 2});
    // At least 5 cm above the overhang: a footing exactly as high is tall, and low once its
    // base is 0.1 mm wider, which the metamorphic runs try.
    const double Htot = std::max(40.0, 5 * std::ceil((sbalzo + d.passo(5, 20, 5)) / 5));
    if (Htot > 150)
        return;
    p.Htot = std::max(p.Htot, Htot);
    if (p.metodo != 1 || p.estera())
        return;
    double N0 = 0;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (c.tabella == 2)
            N0 = std::max(N0, c.N);
    if (N0 <= 0)
        return;
    if (!p.sle) {
        p.sle = true;
        p.ambiente = d.intero(0, 2);
        p.sensibile = d.intero(0, 1);
    }
    for (int t = 5; t <= 7; ++t)
        if (std::none_of(p.comb.begin(), p.comb.end(), [t](const PlintoCasuale::Comb& c) { return c.tabella == t; }))
            combinazioni(d, p, t, d.intero(1, 2), N0, 0.7);
    // Half of them on rock, their largest service load pressing 4 to 8 kg/cm² on the base: a
    // tie cracks in service where its force, about a quarter of the load, stretches its
    // effective area, a strip some 12 cm high, past 0.7 fctm.
    double Ns = 0;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (c.tabella >= 5)
            Ns = std::max(Ns, c.N);
    const double pressione = d.tra(4, 8);
    if (d.vero(0.5) && Ns > 0) {
        const double f = std::max(1.0, pressione * (p.As + p.Ad) * (p.Bs + p.Bg) / Ns);
        for (PlintoCasuale::Comb& c : p.comb)
            for (double* x : {&c.N, &c.Mx, &c.My, &c.Tx, &c.Ty})
                *x = std::round(*x * f);
        p.tensAmm = std::min(15.0, p.tensAmm * f);
        p.phi = 38;
    }
}

void righeVuote(Dado& d, PlintoCasuale& p, int tabella);

// One Approach 1 footing in ten of the limit states leaves its A2+M2+R2 table empty, as an
// engineer who forgets it does: the soil checks of that group are then not made. Its own
// die, seeded by the seed and the footing, leaves every other footing as it is.
void senzaSecondoGruppo(PlintoCasuale& p, uint32_t seme)
{
    Dado d(seme * 2246822519u + static_cast<uint32_t>(p.indice) * 3266489917u + 29u);
    if (p.metodo != 1 || p.normativa == 0 || p.approccio != 0 || !d.vero(0.1))
        return;
    std::erase_if(p.comb, [](const PlintoCasuale::Comb& c) { return c.tabella == 3; });
    righeVuote(d, p, 3);
}

// Half of the tables left empty keep a row without actions, all zeros or N 0.05 kg, which the
// run skips: the table is as empty.
void righeVuote(Dado& d, PlintoCasuale& p, int tabella)
{
    if (d.vero(0.5))
        p.comb.push_back({tabella, d.vero(0.5) ? 0.05 : 0.0, 0, 0, 0, 0});
}

// One seismic footing in ten leaves its seismic table empty, as one whose site was made
// seismic after its loads were typed: the seismic checks are then not made. Its own die.
void senzaSismiche(PlintoCasuale& p, uint32_t seme)
{
    Dado d(seme * 3266489917u + static_cast<uint32_t>(p.indice) * 2246822519u + 31u);
    if (!p.sismico || !d.vero(0.1))
        return;
    std::erase_if(p.comb, [](const PlintoCasuale::Comb& c) { return c.tabella == 4; });
    righeVuote(d, p, 4);
}

// One low footing in five asks for the trapezoidal cantilever footprint, which the face
// sections of an Italian code take (a foreign code's take the whole base beyond the face); a
// foreign code's footing writes its drawing's DXF. Its own die, seeded by the seed and the
// footing, leaves every other footing as it is.
void improntaEDisegno(PlintoCasuale& p, uint32_t seme)
{
    Dado d(seme * 3266489917u + static_cast<uint32_t>(p.indice) * 2654435761u + 41u);
    const double sbalzo = std::max({p.As - p.pilX / 2, p.Ad - p.pilX / 2, p.Bs - p.pilY / 2, p.Bg - p.pilY / 2});
    const bool alto = !(sbalzo > 0.0001) || p.Htot / sbalzo >= 1;
    p.impronta = !alto && d.vero(0.2);
    p.dxf = p.estera();
}

// One tall footing in three reads its overhangs' load on the trapezoidal cantilever
// footprint, which its strut-and-tie model must not take: the tie stands in equilibrium at
// the section through the column's axis whatever the footprint. Its own die, seeded by the
// seed and the footing, leaves every other footing as it is.
void improntaTrapezia(PlintoCasuale& p, uint32_t seme)
{
    Dado d(seme * 3266489917u + static_cast<uint32_t>(p.indice) * 668265263u + 41u);
    const double sbalzo = std::max({p.As - p.pilX / 2, p.Ad - p.pilX / 2, p.Bs - p.pilY / 2, p.Bg - p.pilY / 2});
    const bool alto = std::fabs(sbalzo) < 1e-4 || p.Htot / sbalzo >= 1;
    if (alto && d.vero(1.0 / 3))
        p.impronta = true;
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
    if (rotazione != 0)
        riga("rotazione", {rotazione});
    if (impronta)
        riga("impronta", {1});
    riga("dimensioni", {As, Ad, Bs, Bg, Htot});
    if (tronco)
        riga("tronco", {as, ad, bs, bg, Hmin});
    if (estera()) {
        riga("estero", {fcEstero, double(acciaioEstero)});
    } else {
        riga("cls", {rck});
        riga("gammac", {gammaC});
    }
    riga("terreno", {phi, delta, gammaTerra, tensAmm});
    riga("tensamm", {double(tensAmmManuale), double(tensAmmMinima)});
    riga("ridecc", {double(riduciEcc)});
    riga("quota", {quota});
    if (falda)
        riga("falda", {profFalda, gammaSat});
    for (const Comb& c : comb)
        riga("comb", {double(c.tabella), c.N, c.Mx, c.My, c.Tx, c.Ty});
    riga("sismico", {double(sismico)});
    if (sismico)
        riga("kh", {kh, 0.9});
    riga("bicchiere", {double(bicchiere)});
    if (bicchiere) {
        riga("cnr", {double(cnr)});
        riga("pareti", {pareti[0], pareti[1], pareti[2], pareti[3]});
        riga("altezze", {profonditaBicchiere, profonditaBicchiere});
    }
    riga("copriferro", {copriferro});
    if (dxf)
        riga("dxf", {1});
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

namespace {

// A water table over some footings, above the ground's level to below the base, and a pull on
// some off-centre columns, by about the footing's weight, with or without moments.
void acquaETiri(Dado& d, PlintoCasuale& p)
{
    if (d.vero(0.3)) {
        p.falda = true;
        p.gammaSat = std::min(2300.0, p.gammaTerra + d.passo(100, 300, 50));
        switch (d.intero(0, 4)) {
        case 0: p.profFalda = 0; break;                                   // at the ground
        case 4: p.profFalda = -d.passo(10, 150, 10); break;               // above it
        case 1: p.profFalda = d.passo(0, p.quota, 10); break;             // over the footing
        case 2: p.profFalda = p.quota + d.passo(0, p.Htot, 5); break;     // across it
        default: p.profFalda = p.quota + p.Htot + d.passo(0, 100, 10);    // at the base or below
        }
    }
    const bool eccentrico = p.As != p.Ad || p.Bs != p.Bg;
    if (eccentrico && d.vero(0.3)) {
        PlintoCasuale::Comb& c = p.comb[static_cast<size_t>(d.intero(0, static_cast<int>(p.comb.size()) - 1))];
        if (c.tabella <= 4) {
            c.N = -std::round((p.As + p.Ad) * (p.Bs + p.Bg) * p.Htot * 2.5e-3 * d.tra(0.2, 1.1));
            const bool momenti = d.vero(0.5);
            c.Mx = momenti ? std::round(d.tra(-1, 1) * 500) : 0;
            c.My = momenti ? std::round(d.tra(-1, 1) * 500) : 0;
        }
    }
}

}  // namespace

std::vector<PlintoCasuale> plintiCasuali(uint32_t seme, int numero)
{
    Dado d(seme);
    // The water and the pulls come from a die of their own: a seed's footings keep the rest
    // of their values.
    Dado acqua(seme ^ 0x5bd1e995u);
    std::vector<PlintoCasuale> v;
    for (int i = 0; i < numero; ++i) {
        v.push_back(plinto(d, i));
        rendiAltoConServizio(v.back(), seme);
        acquaETiri(acqua, v.back());
        senzaSecondoGruppo(v.back(), seme);
        improntaEDisegno(v.back(), seme);
        senzaSismiche(v.back(), seme);
        improntaTrapezia(v.back(), seme);
    }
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
                e.fcd = m->fcd, e.fctm = m->fctm, e.es = m->es, e.ec = m->moduloE;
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
            e.verifFsBase = f.datiVari->verifFsBase;
            leggiFattoriEquilibrio(*f.datiVari, e.equilibrio);
            if (f.bicchiere->presente)
                if (const auto* m = dynamic_cast<const Materiale*>(f.gestMateriali->cercaNome(f.datiMate->nomeMaterialeBicchiere)))
                    e.pesoBicchiere = f.bicchiere->calcPeso(m->pesoSpecifico);
            e.verdettoRelazione = f.relazione()->verdetto(0);
            e.verdettoRiepilogo = f.relazione()->verdetto(1);
            // The report with the results of every combination, as the user may ask for it,
            // made (not written) from the files the run has just written.
            if (RisulQuz::presenti(f.dirDatiLavoro)) {
                const bool tutte = f.datiVari->visualizzaRisTutteComb;
                f.datiVari->visualizzaRisTutteComb = true;
                const bool valutata = f.relazione()->valutaRelazione(0) != 0;
                e.verdettoCombinazioni = f.relazione()->verdetto(0);
                if (valutata)
                    for (const FileCombinazioniMancante& m : f.relazione()->fileMancanti)
                        e.fileMancanti.push_back(std::filesystem::path(m.percorso).filename().string() + " " +
                                                 (m.presente ? "incompleto" : "mancante") + " da " +
                                                 std::to_string(m.primaMancante) + " a " + std::to_string(m.ultima));
                f.datiVari->visualizzaRisTutteComb = tutte;
            }
        });
    sistemaUnita = unita;
    impostaEtichetteUnita();
    const std::string relazione = e.lavoro.cartella + "Relaz.rtf";
    if (std::filesystem::exists(relazione))
        e.relazione = testoRtf(relazione);
    const std::string distinta = e.lavoro.cartella + "Distinta.rtf";
    if (std::filesystem::exists(distinta))
        e.distinta = testoRtf(distinta);
    e.positivo = e.lavoro.nelRiepilogo("VERIFICHE TUTTE POSITIVE");
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(e.lavoro.cartella, ec))
        if (f.path().extension() == ".ris" || f.path().filename() == "risultati.imp")
            e.fileRisultati.push_back(f.path().filename().string());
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

// The bars of one direction that carry shear as the report counts them: the bent shear
// bars, and the punching rows with them only by the NTC 2008 and 2018 ("AfTgIns + AfPunzIns");
// the D.M. 1996, the NT 2005 ("AfpIns") and the foreign codes (on the section at d from the
// face) take the bent bars alone.
double areaTaglioInserita(const ArmaturaDirezione& a, int normativa, int file)
{
    double ins = area(a.numTaglio, a.diamTaglio);
    if (normativa::ntc(Normativa(normativa)))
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
    // 0 failed, -1 not made (a combination cracks a face with no stretched bar): neither passes.
    for (int j = 0; j < 3; ++j)
        if (combTens[j] != 0 && d.verTensioni[static_cast<size_t>(j)] == 0)
            f.push_back("tensioni di esercizio " + n + " (" + std::to_string(j) + ")");
        else if (combTens[j] != 0 && d.verTensioni[static_cast<size_t>(j)] == -1)
            f.push_back("tensioni di esercizio " + n + " (" + std::to_string(j) + ") non eseguita");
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
    // A column that presses on the base in no ultimate combination punches nothing: no check
    // is needed.
    const bool preme = std::any_of(p.comb.begin(), p.comb.end(), [](const PlintoCasuale::Comb& c) {
        return c.tabella <= 4 && c.N > 0;
    });
    if (!preme)
        return;
    // The D.M. 1996 cone (allowable stresses and limit states): a cone that leaves the base
    // (no lateral surface within it) needs no check; one within the base that no combination
    // checked was not made.
    if (p.metodo == 0 || p.normativa == 0) {
        if (r.combPunzTA == 0 || !(r.forzaPunz > 0)) {
            if (r.superficiePunz > 0)
                f.push_back("punzonamento non eseguito");
        } else if (p.metodo == 0 && !entro(r.tauPunzMax, e.tauC1)) {
            f.push_back("punzonamento");
        } else if (p.metodo == 0 ? r.tauPunzMax > e.tauC0 : !(r.forzaPunz <= r.forzaPunzRes)) {
            armatura();
        }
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
    // The punching bars against the rows, as the check compared them.
    if (const auto c = confrontiPunzDi(r); c && !c->tutteOk())
        f.push_back("punzonamento: armatura a punzonamento");
    // A foreign code's own two-way shear at d/2 (ACI 318M-08 11.11.2.1), which the verdict
    // takes beside the control perimeters.
    if (const auto t = taglioBidirezionaleDi(r); t && t->comb != 0 && !entro(t->taglio.tensione, t->taglio.phi * t->taglio.vc))
        f.push_back("punzonamento: taglio bidirezionale");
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
    if (r.combScorr == 0)
        f.push_back("scorrimento non eseguito");
    else if (r.ksScorrRichiesto != 0 && !(r.ksScorr >= r.ksScorrRichiesto))
        f.push_back("scorrimento");
}

// One check of the socket: whether its method made it, whether it passes by its numbers and
// by the value stored for it, and whether that value is the one its numbers give.
struct ControlloBicchiere {
    std::string nome;
    bool fatto = true;
    bool supera = true;
    bool coerente = true;
    std::string valori;   // stored / from its numbers
};

// A ratio of capacity to demand, passing at 1 or more, held to its capacity over its demand
// (1000 when the demand is none).
ControlloBicchiere rapporto(const std::string& nome, bool fatto, double r, double capacita, double domanda)
{
    const double atteso = std::fabs(domanda) > 0.1 ? std::fabs(capacita / domanda) : 1000;
    return {nome, fatto, r >= 1 && atteso >= 1, std::fabs(r - atteso) <= 1e-6 * std::max(1.0, atteso),
            numero(r) + " / " + numero(atteso)};
}

// A dimensional check: its stored flag and what its numbers say.
ControlloBicchiere dimensione(const std::string& nome, uint8_t esito, bool numeri)
{
    return {nome, true, esito == 1 && numeri, (esito == 1) == numeri,
            std::to_string(esito) + " / " + (numeri ? "1" : "0")};
}

// The dimensional checks of one direction from its own numbers (CNR 10025/84 and /98): the
// embedded length against the column size by the eccentricity, the smallest embedded length,
// the walls and the gaps.
void dimensioniBicchiere(const std::string& n, const RisulBiccDir& d, double lp, bool cnr98,
                         std::vector<ControlloBicchiere>& v)
{
    const double b = d.latoPilastro, e = d.eccMax;
    const double k = e <= 0.15 * b ? 1.2 : e >= 2 * b ? 2.0 : 1.2 + 0.8 * (e - 0.15 * b) / (1.85 * b);
    v.push_back(dimensione(n + "altezza di alloggiamento", d.verAlloggio, lp + 0.1 >= k * b));
    v.push_back(dimensione(n + "altezza minima", d.verAltezzaMin, lp >= (cnr98 ? 30 : 50)));
    v.push_back(dimensione(n + "spessore pareti frontali", d.verSpessoreFrontale, d.tfi >= 10 && d.tfs >= 10));
    v.push_back(dimensione(n + "spessore pareti laterali", d.verSpessoreLaterale,
                           !cnr98 || (d.tpi >= d.terzoLatoIntBase && d.tps >= d.terzoLatoIntSommita)));
    v.push_back(dimensione(n + "gioco alla base", d.verGiocoBase, d.latoIntBase - d.latoPilastro + 0.0001 >= 6));
    v.push_back(dimensione(n + "gioco in sommità", d.verGiocoSommita,
                           d.latoIntSommita - d.latoPilastro2 + 0.0001 >= (cnr98 ? 6 : 10)));
}

// The strength checks of one direction, each made where its combination was found.
void resistenzaBicchiere(const std::string& n, const RisulBiccDir& d, bool cnr98, bool sl, bool base,
                         std::vector<ControlloBicchiere>& v)
{
    if (cnr98) {
        const bool s = d.cmbFS1 != 0;
        v.push_back(rapporto(n + "cs1 ferri del bordo superiore", s, d.cs1, d.fRdFerriSup, d.fS1));
        v.push_back(rapporto(n + "cs2 cls del bordo superiore", s, d.cs2, d.fRdClsSup, d.fS1));
        v.push_back(rapporto(n + "cs3 bordo alla base", d.cmbFS2 != 0, d.cs3, d.fRdBase, d.fS2));
        v.push_back(rapporto(n + "cs4 ferri laterali esterni", s, d.cs4, d.fRdLatEsterni, d.fS1));
        v.push_back(rapporto(n + "cs5 ferri laterali interni", s, d.cs5, d.fRdLatInterni, d.fS1));
        v.push_back(rapporto(n + "cs6 pilastrini", s, d.cs6, d.fRdPilastrini, d.fS1));
        v.push_back(rapporto(n + "cs7 cls delle pareti laterali", s, d.cs7, d.fRdClsLat, d.fS1));
        return;
    }
    const bool s = d.cmbFSdSup != 0;
    v.push_back(rapporto(n + "bordo superiore", s, d.csSup, d.fRdSup, d.fSdSup));
    // Ft against F'Sd/2.
    v.push_back(rapporto(n + "tiranti orizzontali", s, d.csTiranti, 2 * d.ftTiranti, d.fSdSup));
    if (sl) {
        // The frontal beam's safety factor is the section engine's own.
        v.push_back({n + "trave frontale", s, d.cs1 >= 1, true, numero(d.cs1)});
    } else {
        v.push_back({n + "trave frontale, cls", s, d.csTensCls >= 1, true, numero(d.csTensCls)});
        v.push_back({n + "trave frontale, acciaio", s, d.csTensAcc >= 1, true, numero(d.csTensAcc)});
        v.push_back({n + "trave frontale, acciaio compresso", s, d.csTensAccComp >= 1, true, numero(d.csTensAccComp)});
    }
    v.push_back(rapporto(n + "pilastrini", s, d.cs6, d.nsRd, d.nsSd));
    v.push_back(rapporto(n + "puntoni", s, d.csPuntoni, d.ncRd, d.ncSd));
    v.push_back(rapporto(n + "base", base && d.cmbFSdBase != 0, d.csBase, d.fRdBaseMin, d.fSdBase));
}

// Every check of the socket, "bicchiere A: ..." and "bicchiere B: ...", and those of a run
// that did not check it.
std::vector<ControlloBicchiere> controlliBicchiere(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<ControlloBicchiere> v;
    const RisulBicc& r = e.lavoro.risulBicc;
    if (!e.lavoro.risultatiBicc)
        return {{"bicchiere: risultati mancanti", true, false}};
    if (r.origineBarre == RisulBicc::NonProgettabile)
        v.push_back({"bicchiere: armature non progettabili", true, false});
    const bool senzaBarre = r.origineBarre == RisulBicc::NonProgettabileDimensioni;
    if (senzaBarre)
        v.push_back({"bicchiere: resistenza non verificata", true, false});
    const bool cnr98 = p.cnr == 1;
    for (const auto& [n, d] : {std::pair{"bicchiere A: ", &r.direzioneA}, std::pair{"bicchiere B: ", &r.direzioneB}}) {
        dimensioniBicchiere(n, *d, r.lp, cnr98, v);
        if (!senzaBarre)
            resistenzaBicchiere(n, *d, cnr98, p.metodo == 1, e.verifFsBase, v);
    }
    return v;
}

// A real number printed as "nan" or "inf" by printf, not a word.
bool numeriNonFiniti(const std::string& testo)
{
    static const std::regex re(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z.]|$))");
    return std::regex_search(testo, re);
}

// The lines of a report that print a figure no check made: in the punching block, when it
// says a check was not made or not needed, a value of zero beside it ("u=0 mm",
// "vRd max=...=0.0000"); anywhere, the section engine's placeholders for a section without
// moment (the factor 60 and strains of zero).
std::vector<std::string> zeriSenzaVerifica(const std::string& relazione)
{
    static const std::regex zero(R"(=\s*\(?-?0(\.0+)?( |\)|;|,|$))");
    std::vector<std::string> v;
    const std::vector<std::string> righe = righeTesto(relazione);
    for (const std::string& r : righe)
        if (r.find("Coeff. sicurezza: 60.0000") != std::string::npos ||
            r.find("(x1000): ¥ec= 0.0000; ¥ef=0.0000; ¥ef'=0.0000") != std::string::npos ||
            r.find("(x1000): εc= 0.0000; εf=0.0000; εf'=0.0000") != std::string::npos)
            v.push_back(r);
    for (size_t i = 0; i < righe.size(); ++i) {
        if (righe[i].find("Verifiche a punzonamento S.L.U.") == std::string::npos)
            continue;
        size_t fine = i + 1;
        // The block ends at the next check's heading: one that is not punching's, or the line
        // of the structural checks an empty table leaves not made, which names punching too.
        while (fine < righe.size() &&
               !(righe[fine].rfind(" - ", 0) == 0 && (righe[fine].find("punzonamento") == std::string::npos ||
                                                      righe[fine].rfind(" - Verifiche strutturali", 0) == 0)))
            ++fine;
        bool nonFatta = false;
        for (size_t k = i; k < fine; ++k)
            for (const char* m : {"non eseguit", "Impossibile eseguire", "verifica non necessaria", "non determinat"})
                nonFatta = nonFatta || righe[k].find(m) != std::string::npos;
        if (nonFatta)
            for (size_t k = i; k < fine; ++k)
                if (std::regex_search(righe[k], zero))
                    v.push_back(righe[k]);
        i = fine - 1;
    }
    return v;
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
// footing down: the soil that is there, without the column's footprint, which goes with the
// column's N to its axis). Under a water table, at the level typed: the soil under it
// saturated and the water over the ground with it, the water's pressure on the base taken off
// N with the favourable factor and given back at every vertex (u, kg/cm²).
void azioniAllaBase(const PlintoCasuale& p, const EsitoCasuale& e, const PlintoCasuale::Comb& c, FamigliaCarichi famiglia,
                    int gruppo, double& N, double& Mx, double& My, double& u)
{
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg, V = X * Y * p.Htot;
    double g = 1, gFav = 1;
    if (p.metodo == 1 && famiglia == FamigliaCarichi::slu) {
        const int k = p.normativa == 0 ? 0 : (p.approccio == 1 || gruppo == 1) ? 1 : 2;
        g = c.N < 0 ? e.gammaGFav[k] : e.gammaG[k];
        gFav = e.gammaGFav[k];
    }
    const PesiAMano w = pesiAMano(p, e);
    double peso = e.gammaCls * V + p.gammaTerra * 1e-6 * X * Y * p.quota, impronta = 0;
    if (c.N < 0 || w.acqua > 0)
        peso = w.cls + w.terraBase + w.sovraccarico;
    if (c.N < 0)
        impronta = w.impronta;
    const double o = (p.Bs - p.Bg) / 2, l = (p.Ad - p.As) / 2, Nc = c.N - g * impronta;
    N = Nc + g * peso - gFav * w.acqua;
    u = gFav * w.acqua / (X * Y);
    Mx = p.Htot * c.Ty - 100 * c.Mx - Nc * o;
    My = p.Htot * c.Tx + 100 * c.My - Nc * l;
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

// The soil's net reaction per cm² under a point (x, y) of the column's frame (cm) as the
// pressure plane of a combination of a parallelepiped without socket nor water gives it, with
// the soil in contact over the whole base even without the weights: the weights, spread
// evenly, cancel, and what is left is the column's N over the base with the moments at the
// base centre (EN 1992-1-1 6.4.4(2), ACI 318M-08 11.11). False where contact is partial.
bool reazioneNettaAMano(const PlintoCasuale& p, const PlintoCasuale::Comb& c, double x, double y, double& netta)
{
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg, A = X * Y;
    const double o = (p.Bs - p.Bg) / 2, l = (p.Ad - p.As) / 2;
    const double Mx = p.Htot * c.Ty - 100 * c.Mx - c.N * o, My = p.Htot * c.Tx + 100 * c.My - c.N * l;
    if (!(c.N > 0) || !(c.N / A - 6 * std::fabs(My) / (X * X * Y) - 6 * std::fabs(Mx) / (X * Y * Y) > 0))
        return false;
    netta = c.N / A + 12 * My * (x - l) / (X * X * X * Y) + 12 * Mx * (y - o) / (X * Y * Y * Y);
    return true;
}

// The combination a perimeter kept names, in its table.
const PlintoCasuale::Comb* combinazioneDi(const PlintoCasuale& p, int32_t indice, FamigliaCarichi famiglia, int gruppo)
{
    const int tabella = famiglia == FamigliaCarichi::slv ? 4 : (famiglia == FamigliaCarichi::slu && gruppo == 2 ? 3 : 2);
    int i = 0;
    for (const PlintoCasuale::Comb& c : p.comb)
        if (c.tabella == tabella && ++i == indice)
            return &c;
    return nullptr;
}

// No perimeter nor foreign critical section takes off more soil than the pressure plane puts
// inside it, nor more than the column's load spread evenly over the base.
void reazioniDentroIPerimetri(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati || p.metodo != 1 || p.normativa == 0 || !p.equilibrioVerificabile() || p.falda || p.sismico)
        return;
    const RisulQuz& r = l.risul;
    const double areaBase = 100 * (p.As + p.Ad) * (p.Bs + p.Bg);
    auto controlla = [&](const char* nome, double vEd, double dedotta, double area, double x, double y,
                         const PlintoCasuale::Comb* c) {
        if (!(area > 0) || !c)
            return;
        if (dedotta > vEd * area / areaBase * (1 + 1e-9) + 1e-6 * vEd)
            v.push_back(std::string("reazione dedotta oltre la media dentro ") + nome);
        double netta = 0;
        if (reazioneNettaAMano(p, *c, x / 10, y / 10, netta) && dedotta > netta * 0.0981 * area * (1 + 1e-6) + 1e-6 * vEd)
            v.push_back(std::string("reazione dedotta oltre quella del piano dentro ") + nome + ": " + numero(dedotta) + " > " +
                        numero(netta * 0.0981 * area));
    };
    // A column near an edge has its perimeters worked in the frame of that edge, which the
    // results do not keep: an interior column's are in its own.
    for (const auto& [nome, u] : {std::pair<const char*, const RisulPunz*>{"u", &r.punzU}, {"u_out", &r.punzUout}})
        if (u->comb != 0 && u->posizione == pilastroInterno)
            controlla(nome, u->vEd, u->vEd - u->vEdRid, u->area, u->baricentro[0], u->baricentro[1],
                      combinazioneDi(p, u->comb, u->famiglia, u->gruppo));
    if (!p.estera())
        return;
    const auto inv = taglioBidirezionaleDi(r);
    if (!inv || inv->comb == 0)
        return;
    const TaglioBidirezionale& t = inv->taglio;
    // An interior column's section is centred on it: its area's centroid is the column's axis.
    const double c1 = 10 * p.pilX, c2 = 10 * p.pilY, a = t.s;
    const bool interno = 10 * std::min(p.As, p.Ad) > c1 / 2 + a && 10 * std::min(p.Bs, p.Bg) > c2 / 2 + a;
    if (interno)
        controlla("la sezione critica del taglio bidirezionale", t.vu, t.reazione, t.area, 0, 0,
                  combinazioneDi(p, inv->comb, inv->id.famiglia, inv->id.gruppo));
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
    controlliEquilibrio(p, e, f);
    if (e.lavoro.risul.troppiPiegatiTaglio)
        f.push_back("troppi piegati a taglio");
    if (p.bicchiere && e.lavoro.risultati)
        for (const ControlloBicchiere& c : controlliBicchiere(p, e))
            if (c.fatto && !c.supera)
                f.push_back(c.nome);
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
    // Crack checks: the rare set with the codes before the NTC (D.M. 1996, NT 2005) in a very
    // aggressive environment, the quasi-permanent one otherwise, and the frequent one (slots 3
    // rare, 4 q.p., 5 freq.).
    const bool rare = p.ambiente == 2 && normativa::preNtc(Normativa(p.normativa));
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

// The factor of the weights that hold the footing down against a column that pulls it up,
// in an ultimate combination of the table: 0.9 by the NTC (NTC 2008 and 2018 Tab. 6.2.III,
// UPL: γG1,fav = 0.9) and by the codes after ACI 318 (ACI 318-05/08 9.2.1 eq. (9-6), 0.9 D);
// the weights as they are in the seismic combinations (NTC 2018 eq. 2.5.5), by allowable
// stresses and by the codes before the NTC (D.M. 9/1/1996: γg = 1.0 where favourable).
double fattorePesiFavorevoli(const PlintoCasuale& p, int tabella)
{
    if (p.metodo == 0 || tabella == 4 || Normativa(p.normativa) == normativa::dm1996 ||
        Normativa(p.normativa) == normativa::nt2005)
        return 1.0;
    return 0.9;
}

// The weights that hold the footing down (kg): its concrete (a truncated pyramid by the
// prismoidal formula), its socket, and the soil over it up to the ground.
double pesiCheTrattengono(const PlintoCasuale& p, const EsitoCasuale& e)
{
    const double X = p.As + p.Ad, Y = p.Bs + p.Bg;
    double V = X * Y * p.Htot;
    if (p.tronco) {
        const double h = p.Htot - p.Hmin, x = p.as + p.ad, y = p.bs + p.bg;
        V = X * Y * p.Hmin + h / 6 * (X * Y + (X + x) * (Y + y) + x * y);
    }
    const double terra = std::max(0.0, X * Y * (p.quota + p.Htot) - V) * p.gammaTerra * 1e-6;
    return e.gammaCls * V + e.pesoBicchiere + terra;
}

// The ultimate combinations (and those by allowable stresses) whose column pulls up more than
// the weights hold down.
std::vector<std::string> sollevamenti(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const double W = pesiCheTrattengono(p, e);
    int indice[8] = {};
    for (const PlintoCasuale::Comb& c : p.comb) {
        const int i = ++indice[c.tabella];
        if (c.tabella > 4)
            continue;
        const double f = fattorePesiFavorevoli(p, c.tabella);
        if (c.N + f * W < -1)
            v.push_back("tabella " + std::to_string(c.tabella) + " comb. " + std::to_string(i) + ": N " + numero(c.N) +
                        " + " + numero(f) + "·" + numero(W) + " = " + numero(c.N + f * W) + " kg");
    }
    return v;
}

// The socket's printed verdict against its checks, and each check's stored value against its
// numbers.
void verdettoBicchiere(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    std::string falliti;
    for (const ControlloBicchiere& c : controlliBicchiere(p, e)) {
        if (c.fatto && !c.supera)
            falliti += (falliti.empty() ? "" : ", ") + c.nome;
        if (!c.coerente)
            v.push_back("bicchiere, valore diverso dai suoi numeri: " + c.nome + " " + c.valori);
    }
    const char* positivo = "VERIFICHE BICCHIERE: TUTTE LE VERIFICHE SONO POSITIVE";
    for (const auto& [documento, testo] : {std::pair{"relazione", &e.relazione}, std::pair{"riepilogo", &e.lavoro.riepilogo}}) {
        if (testo->empty())
            continue;
        const bool stampato = testo->find(positivo) != std::string::npos;
        if (stampato && !falliti.empty())
            v.push_back(std::string("bicchiere, verdetto positivo nel ") + documento + " con controlli falliti: " + falliti);
        if (!stampato && falliti.empty())
            v.push_back(std::string("bicchiere, verdetto negativo nel ") + documento + " senza controlli falliti");
    }
}

// Rules applied where they have nothing to apply to, and designs that fail what their own
// report checks on their bars. Each is counted as an invariant, never as a run that did not
// compute.
//   - The net tensile strain at nominal strength (ACI 318M-08 10.3.5) of a section no moment
//     bends: the engine finds no plane there, and a strain of exactly 0 is that plane's, not
//     the section's. A design refused for it, or a report that fails it, applied the rule to
//     nothing.
//   - A design that prints a failed check of the bars it laid (the net strain, the smallest
//     bars and their spacing, the central band, the tie's anchorage, the development of the
//     bottom bars beyond the column face, the bent shear bars and the punching rows), without
//     the box that says it found none that pass.
void regoleEProgettoStampati(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    const std::string eps0 = "εt = 0.0000";
    for (const EventoUtente& u : l.eventi)
        if (u.genere == EventoUtente::Box && u.testo.find("(10.3.5)") != std::string::npos &&
            u.testo.find(eps0) != std::string::npos)
            v.push_back("regola senza oggetto: progetto rifiutato per l'εt di una sezione senza momento");
    std::istringstream righe(e.relazione);
    std::string riga;
    const char* diArmatura[] = {"εt = ",    "As,min",   "Interasse", "banda",  "Ancoraggio", "AfpIns",
                                "AfTgIns",  "AswIns",   "nFile Ins", "nfXIns", "nfYIns",     "nfIns",
                                "Asw1,min", "Diritti oltre il filo", "Dal filo al bordo esterno del gancio"};
    while (std::getline(righe, riga)) {
        if (riga.find("VERIFICA NEGATIVA") == std::string::npos)
            continue;
        if (riga.find(eps0 + " <") != std::string::npos)
            v.push_back("regola senza oggetto: εt di una sezione senza momento, verifica negativa");
        if (!p.progetto || !l.risultati || mostratoInizio(l, 20099))
            continue;
        for (const char* c : diArmatura)
            if (riga.find(c) != std::string::npos) {
                v.push_back("progetto che non passa la verifica stampata: " + riga.substr(riga.find_first_not_of(' '), 80));
                break;
            }
    }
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

namespace {

// k of EN 1992-1-1 Table 6.1 for c1/c2 (0.45 at 0.5 or below, 0.6 at 1, 0.7 at 2, 0.8 at 3
// or above, straight between).
double kTabella61(double r)
{
    if (r <= 0.5)
        return 0.45;
    if (r <= 1)
        return 0.45 + 0.3 * (r - 0.5);
    return std::min(0.6 + 0.1 * (r - 1), 0.8);
}

// Where the moment about a perimeter's centroid turns an edge or corner column's load
// towards a free edge it stands on or near, beta is not below eq. 6.39 for that eccentricity with Table 6.1's
// k of c1/c2 (EN 1992-1-1 6.4.3(3)): 1 + k M u / (V W) for each such edge, from the moments,
// W and the column's sides the record keeps (a rectangle along the edges' frame).
void betaVersoIlBordo(const RisulQuz& r, std::vector<std::string>& v)
{
    for (const auto& [nome, p] : {std::pair{"u", &r.punzU}, std::pair{"u0 (beta di u1)", &r.punzU0}}) {
        const LettureBeta& l = p->letture;
        const bool angolo = p->posizione == pilastroAngolo;
        // On its edges and off them within the limit of the near edges alike.
        if (p->comb == 0 || !l.registrate || !l.classe.lati || (p->posizione != pilastroBordo && !angolo))
            continue;
        const double lati[2][2] = {{l.classe.cy, l.classe.cx}, {l.classe.cx, l.classe.cy}};
        double eq639 = 1;
        for (int i = 0; i < (angolo ? 2 : 1); ++i)
            if (l.fuori[i] && l.M[i] > 1e-4 && p->w12[i] > 0)
                eq639 += kTabella61(lati[i][0] / lati[i][1]) * l.M[i] * l.lunghezza / (l.azione * p->w12[i]);
        if (p->beta < eq639 * (1 - 1e-9))
            v.push_back(std::string("beta sotto l'eq. 6.39 con il momento verso il bordo libero, in ") + nome + ": " +
                        numero(p->beta) + " < " + numero(eq639));
    }
}

}  // namespace

namespace {

// Every list the run recorded beside the results has its description, reads through it and
// writes back to the same numbers: the report and the drawing read no list a reader refuses,
// and a list added in the old hand-kept way is caught.
void listeRegistrate(const RisulQuz& r, std::vector<std::string>& v)
{
    for (const auto& voce : r.aggiunti) {
        // Named, not bound: clang 14 lets no lambda see a structured binding.
        const std::string& nome = voce.first;
        const auto& valori = voce.second;
        bool rilegge = false;
        const bool descritta = conDescrizione(nome, [&]<class D>() {
            const std::optional<typename D::Valore> x = lista_registrata::valore<D>(valori);
            if (!x)
                return;
            const std::vector<double> n = lista_registrata::numeri<D>(*x);
            rilegge = n.size() == valori.size() && std::memcmp(n.data(), valori.data(), n.size() * sizeof(double)) == 0;
        });
        if (!descritta)
            v.push_back("lista registrata senza descrizione: " + nome);
        else if (!rilegge)
            v.push_back("lista registrata che non si rilegge: " + nome);
    }
}

}  // namespace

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
    if (l.risultati)
        listeRegistrate(l.risul, v);
    if (numeriNonFiniti(e.relazione) || numeriNonFiniti(l.riepilogo))
        v.push_back("numero non finito stampato");
    if (!l.risultati && !(stesseBarre(l.armatura[0], e.primaX) && stesseBarre(l.armatura[1], e.primaY)))
        v.push_back("calcolo fallito con le barre cambiate");
    // A new job's run that stops leaves none of its own files, and says that it stopped.
    if (!l.risultati) {
        for (const std::string& f : e.fileRisultati)
            v.push_back("calcolo fermato con un suo file lasciato: " + f);
        bool detto = false;
        for (const EventoUtente& u : l.eventi)
            detto = detto || u.genere == EventoUtente::Box;
        if (!detto)
            v.push_back("calcolo fermato senza dirlo");
    }
    if (l.risultati) {
        for (const std::string& c : servizioNonEseguito(p, l.risul)) {
            if (e.positivo)
                v.push_back("verdetto positivo con una verifica non eseguita: " + c);
            if (e.relazione.find("nessuna combinazione") == std::string::npos)
                v.push_back("verifica non eseguita e non detta: " + c);
        }
    }
    // A design ends with bars that pass what it checks on them, or says it could not (or that
    // it stopped growing them, and why).
    if (p.progetto && l.risultati && !mostratoInizio(l, 20099) && !mostratoInizio(l, 21879) &&
        !mostratoInizio(l, 21880) && !mostratoInizio(l, 21881))
        for (const std::string& c : controlliFalliti(p, e))
            if (controlloDiArmatura(c))
                v.push_back("progetto che non passa la sua verifica: " + c);
    // A design never ends with a control perimeter that asks for punching bars and none laid,
    // unless its report says the slab is too thin for any.
    if (p.progetto && l.risultati && p.metodo == 1 && p.normativa != 0) {
        const RisulPunz& u = l.risul.punzU;
        const bool barre = e.numFilePunz > 0 &&
                           (l.armatura[0].numPunzonamento > 0 || l.armatura[1].numPunzonamento > 0);
        if (u.comb != 0 && u.vEdTens > u.resistenza && !barre &&
            e.relazione.find("Lo spessore della base è insufficiente") == std::string::npos)
            v.push_back("progetto con il perimetro critico di punzonamento non verificato e nessuna barra");
    }
    if (l.risultati && p.metodo == 1)
        betaVersoIlBordo(l.risul, v);
    for (const std::string& c : perimetriViolati(p, e))
        v.push_back(c);
    // A check not made prints its reason, not a figure.
    for (const std::string& r : zeriSenzaVerifica(e.relazione))
        v.push_back("valore stampato per una verifica non eseguita: " + r.substr(0, 90));
    if (e.positivo)
        for (const std::string& c : sollevamenti(p, e))
            v.push_back("sollevamento con verdetto positivo: " + c);
    if (l.risultati && p.bicchiere)
        verdettoBicchiere(p, e, v);
    tiranteAMano(p, e, v);
    taglioBidirezionaleAMano(p, e, v);
    reazioniDentroIPerimetri(p, e, v);
    bandaAMano(p, e, v);
    distintaAMano(p, e, v);
    sviluppoAMano(p, e, v);
    regoleEProgettoStampati(p, e, v);
    for (const std::string& c : equilibrioViolato(p, e))
        v.push_back(c);
    for (const std::string& c : datiViolati(p, e))
        v.push_back(c);
    for (const std::string& c : verdettiViolati(p, e))
        v.push_back(c);
    for (const std::string& c : e.fileMancanti)
        v.push_back("file del calcolo appena fatto detto mancante o incompleto: " + c);
    if (l.risultati && p.equilibrioVerificabile()) {
        FamigliaCarichi famiglia = FamigliaCarichi::nessuna;
        int gruppo = 0;
        if (const PlintoCasuale::Comb* c = combinazioneGovernante(p, l.risul, famiglia, gruppo)) {
            double N = 0, Mx = 0, My = 0, u = 0, n = 0, mx = 0, my = 0;
            azioniAllaBase(p, e, *c, famiglia, gruppo, N, Mx, My, u);
            // The grains' pressures: the whole ones less the water's at the level typed.
            std::array<double, 4> grani = l.risul.tensVertici;
            for (double& s : grani)
                s -= u;
            integraPressioni(p, grani, n, mx, my);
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
