// Actions at the column faces: each overhang is a cantilever loaded upwards by the soil
// and downwards by the soil (and the water) above it and by its own concrete.
#include "footing/base_calc.h"

#include "footing/equilibrio.h"
#include "footing/utilita_calcolo.h"
#include "foundation/stessi_bit.h"
#include "materials/materiale.h"
#include "data/dati_arma_quz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <emmintrin.h>
#include <type_traits>

namespace {

// Overhangs shorter than this carry no actions of their own.
constexpr double sbalzoMinimo = 10.0;

// One overhang seen from its column face: o runs from the face outwards, t across.
struct Sbalzo {
    double g = 0;           // length from the face to the edge
    double larghezza = 0;   // base width across
    double inizio = 0;      // across coordinate of the base side where the width starts
    double larghPil = 0;    // column width across
    double corsaLungo = 0;  // run of the sloped face along the overhang (truncated pyramid)
    double larghSup = 0;    // top-face width across
    double corsaLati = 0;   // runs of the sloped side faces across, both sides together
    // Column-frame position of the face and the direction of the overhang from it.
    double segno = 0;
    bool lungoX = true;
    double facciaPil = 0;
};

Sbalzo sbalzo(const BaseCalc& c, int lato)
{
    const Dimensioni& d = c.dimensioni;
    Sbalzo s;
    s.lungoX = lato == 1 || lato == 3;
    s.segno = lato == 1 || lato == 4 ? -1 : 1;
    if (s.lungoX) {
        s.facciaPil = c.dati.ingPilX / 2;
        s.larghezza = d.Bs + d.Bg;
        s.inizio = -d.Bg;
        s.larghPil = c.dati.ingPilY;
        s.larghSup = d.bs + d.bg;
        s.corsaLati = (d.Bs - d.bs) + (d.Bg - d.bg);
        s.corsaLungo = lato == 1 ? d.As - d.as : d.Ad - d.ad;
        s.g = (lato == 1 ? d.As : d.Ad) - c.dati.ingPilX / 2;
    } else {
        s.facciaPil = c.dati.ingPilY / 2;
        s.larghezza = d.As + d.Ad;
        s.inizio = -d.As;
        s.larghPil = c.dati.ingPilX;
        s.larghSup = d.as + d.ad;
        s.corsaLati = (d.As - d.as) + (d.Ad - d.ad);
        s.corsaLungo = lato == 2 ? d.Bs - d.bs : d.Bg - d.bg;
        s.g = (lato == 2 ? d.Bs : d.Bg) - c.dati.ingPilY / 2;
    }
    return s;
}

// Whether an overhang loads its face with the whole base beyond it: with the rectangular
// footprint, and under a foreign code whatever footprint the job asks, its face sections
// taking the entire area on one side of the section (ACI 318M-08 15.4.1, 15.4.2, 15.5.2).
bool areaIntera(const DatiCalcolo& dati)
{
    return dati.formaArea == 0 || normativa::estera(dati.normativa);
}

// Edge height: a parallelepiped is Htot throughout.
double altezzaBordo(const BaseCalc& c)
{
    return c.dati.formaQuzeto == FormaPlinto::parallelepipedo ? c.dimensioni.Htot : c.dimensioni.Hmin;
}

// Unit weight of the soil resting on the footing (kg/cm³): none when the job leaves it out.
double gammaTerraSopra(const DatiCalcolo& c)
{
    return c.nonConsTerraSopra ? 0.0 : c.gammaTerr * 1e-6;
}

// What stands on an overhang from the ground (or from the water's surface above it) down to
// the base, as the soil pressures under the base take it: the fill above the water table at
// its natural unit weight, under it at its saturated one, the water over the ground (kg/cm³);
// the depth of the base below the ground and the water's height above the base (cm).
struct Riempimento {
    double secco = 0, bagnato = 0, acqua = 0;
    double zBase = 0, hw = 0;
};

// The fill of the job's soil and water table. Soil the job leaves out weighs nothing, and
// the soil pressures hold neither it nor the water in it (pesiEquilibrio): the sagging
// overhang takes nothing over its concrete. The water is there all the same and its pressure
// is among the base's at every corner, a lifted one too: an overhang that hogs (appeso) takes
// the water's weight over it, else the water's pressure alone would hold it up.
Riempimento riempimento(const DatiCalcolo& dati, double Htot, bool appeso)
{
    Riempimento r;
    r.zBase = dati.profBaseSup + Htot;
    r.hw = altezzaAcqua(dati, r.zBase);
    r.secco = gammaTerraSopra(dati);
    if (!dati.nonConsTerraSopra) {
        r.bagnato = dati.gammaTerrSat * 1e-6;
        r.acqua = gammaAcqua;
    } else if (appeso) {
        r.bagnato = r.acqua = gammaAcqua;
    }
    return r;
}

// The weight on a cm² of the overhang's plan of the fill from the ground to the base, and of
// the water over the ground (kg/cm²): no fill over a base above the ground.
double pesoColonna(const Riempimento& r)
{
    if (!(r.hw > 0))
        return std::max(r.zBase, 0.0) * r.secco;
    const double z = std::max(r.zBase, 0.0);
    return r.secco * std::max(0.0, z - r.hw) + r.bagnato * std::min(r.hw, z) + r.acqua * std::max(0.0, r.hw - z);
}

// The fractions of a sloped piece of concrete under t of its rise C (tau = t / C), its
// roof rising over the run from the outer edge (u = 0) to the top face (u = 1): a wedge,
// roof C u, holds tau - tau²/2 of the run's C, and weighs its lever by the mean of
// min(tau, u) u, (tau - tau³/3)/2; a corner, roof C min(u, v) over a square, holds
// (1 - (1 - tau)³)/3, and the mean of min(tau, u, v) u is (tau - tau²/2 - tau³/3 + tau⁴/4)/2.
struct FrazioniPendenza {
    double cuneo, momCuneo, spigolo, momSpigolo;
};

FrazioniPendenza frazioniPendenza(double tau)
{
    const double t2 = tau * tau, t3 = t2 * tau, r = 1 - tau;
    return {tau - t2 / 2, (tau - t3 / 3) / 2, (1 - r * r * r) / 3, (tau - t2 / 2 - t3 / 3 + t2 * t2 / 4) / 2};
}

// Adds to vol and mom (about the face) the sloped part of a truncated pyramid's overhang s,
// C high over its edge height, or of it what lies t above that height (f its fractions): the
// prism under the top face, the wedges under the sloped faces and the corner pieces.
void pendenze(const Sbalzo& s, bool pieno, double C, double t, const FrazioniPendenza& f, double& vol, double& mom)
{
    const double g = s.g;
    double c = std::clamp(s.corsaLungo, 0.0, g), l = g - c;
    auto parte = [&](double v, double braccio) {
        vol += v;
        mom += v * braccio;
    };
    if (t >= C) {
        parte(l * s.larghSup * C, l / 2);        // prism under the top face
        parte(c * s.larghSup * C / 2, l + c / 3);  // wedge under the sloped face
        if (pieno) {
            parte(l * s.corsaLati * C / 2, l / 2);  // wedges under the sloped side faces
            // Corner pieces where two sloped faces meet: height C min(1 - u, 1 - v) over a
            // c x run rectangle, volume c run C / 3 with its centroid 3c/8 out.
            parte(c * s.corsaLati * C / 3, l + 3 * c / 8);
        }
        return;
    }
    // The same pieces under t: the wedges' and the corners' levers from the face are g less
    // c u.
    parte(l * s.larghSup * t, l / 2);
    const double cuneo = c * s.larghSup * C;
    vol += cuneo * f.cuneo;
    mom += cuneo * (g * f.cuneo - c * f.momCuneo);
    if (pieno) {
        parte(l * s.corsaLati * C * f.cuneo, l / 2);
        const double spigoli = c * s.corsaLati * C;
        vol += spigoli * f.spigolo;
        mom += spigoli * (g * f.spigolo - c * f.momSpigolo);
    }
}

// The overhang's concrete under z cm above the base (all of it from Htot up): its volume
// (cm³, in V) and its moment about the column face (cm⁴, in M); with da > 0, of the part
// beyond the section da cm out from the face, about that section.
PesoSbalzo calcestruzzoSbalzo(const BaseCalc& b, int lato, double da, double z)
{
    const Dimensioni& d = b.dimensioni;
    Sbalzo s = sbalzo(b, lato);
    if (s.g < sbalzoMinimo)
        return {};
    const double g = s.g;
    const bool pieno = areaIntera(b.dati);
    const bool tronco = b.dati.formaQuzeto == FormaPlinto::troncoPiramide;

    // Slab of height Hmin (its part under z): the loaded trapezoid as two triangles, plus the
    // two side triangles that complete the full-width rectangle.
    const bool tutto = z >= d.Htot;
    const double hBordo = altezzaBordo(b);
    const double hMin = tutto ? hBordo : std::max(0.0, std::min(z, hBordo));
    double vol = hMin * (g * s.larghezza / 2 + g * s.larghPil / 2);
    double mom = hMin * (g * s.larghezza / 2 * 2 * g / 3 + g * s.larghPil / 2 * g / 3);
    if (pieno) {
        double lati = g * (s.larghezza - s.larghPil) / 2;
        vol += hMin * lati;
        mom += hMin * lati * g / 3;
    }

    // Of the sloped part, C high, its rise under z: all of it, or t.
    const double C = d.Htot - hBordo;
    const double t = tutto ? C : std::max(0.0, z - hBordo);
    const FrazioniPendenza f = frazioniPendenza(tutto || !(C > 0) ? 1.0 : t / C);
    if (tronco && C > 0 && t > 0)
        pendenze(s, pieno, C, t, f, vol, mom);

    if (da > 0) {
        // The concrete between the face and the section at da leaves: the slab over the
        // loaded width there, and under the top face (which the section must not pass) the
        // prism and the side wedges, both as long along the overhang as the top face.
        const double a = std::min(da, g);
        double fetta = s.larghezza * a, momFetta = s.larghezza * a * a / 2;
        if (!pieno) {
            const double k = (s.larghezza - s.larghPil) / g;
            fetta = s.larghPil * a + k * a * a / 2;
            momFetta = s.larghPil * a * a / 2 + k * a * a * a / 3;
        }
        double tolto = hMin * fetta, momTolto = hMin * momFetta;
        if (tronco && C > 0 && t > 0) {
            const double sezione = tutto ? s.larghSup * C + (pieno ? s.corsaLati * C / 2 : 0)
                                          : s.larghSup * t + (pieno ? s.corsaLati * C * f.cuneo : 0);
            tolto += sezione * a;
            momTolto += sezione * a * a / 2;
        }
        // What remains beyond the cut, its moment about the cut.
        vol -= tolto;
        mom -= momTolto + da * vol;
    }
    return {mom, vol};
}

// The weight of the overhang's concrete net of the fill it takes the place of (Riempimento):
// its moment about the face (or the section at da) and its force. Under a water table the
// concrete up to the water's surface (or the ground, the lower) takes the place of wet fill,
// above it of dry fill up to the ground, above the ground of the water up to its surface; dry,
// the concrete below the ground takes the place of dry fill, that above it of nothing.
PesoSbalzo pesoCalcestruzzo(const BaseCalc& b, int lato, double da, const Riempimento& r)
{
    const double gc = b.dati.gammaCls;
    const PesoSbalzo tutto = calcestruzzoSbalzo(b, lato, da, b.dimensioni.Htot);
    if (!(r.hw > 0)) {
        if (r.zBase >= b.dimensioni.Htot) {
            const double gamma = gc - r.secco;
            return {tutto.M * gamma, tutto.V * gamma};
        }
        const PesoSbalzo interrato = calcestruzzoSbalzo(b, lato, da, std::max(r.zBase, 0.0));
        return {gc * tutto.M - r.secco * interrato.M, gc * tutto.V - r.secco * interrato.V};
    }
    const double z = std::max(r.zBase, 0.0);
    const PesoSbalzo bagnato = calcestruzzoSbalzo(b, lato, da, std::min(r.hw, z));
    const PesoSbalzo interrato = calcestruzzoSbalzo(b, lato, da, z);
    const PesoSbalzo sommerso = calcestruzzoSbalzo(b, lato, da, std::max(r.hw, z));
    auto peso = [&](double PesoSbalzo::*q) {
        return gc * tutto.*q - (r.bagnato * bagnato.*q + r.secco * (interrato.*q - bagnato.*q) +
                                r.acqua * (sommerso.*q - interrato.*q));
    };
    return {peso(&PesoSbalzo::M), peso(&PesoSbalzo::V)};
}

// Two cells of a strip at once: each lane is its cell's arithmetic, the same operations in
// the same order, so its bits are those of the cell worked alone. The divisions, the
// slowest step, go two at a time.
using DueCelle = double __attribute__((vector_size(16)));
using MaschereCelle = long long __attribute__((vector_size(16)));

// A value of a strip's cells: the same for all of them, or each cell's own.
struct Uguale {
    double v;
    DueCelle due(int) const { return DueCelle{v, v}; }
    double una(int) const { return v; }
};
struct PerCella {
    const double* p;
    DueCelle due(int j) const
    {
        DueCelle d;
        std::memcpy(&d, p + j, sizeof d);
        return d;
    }
    double una(int j) const { return p[j]; }
};

// One strip: the area of its cells, the weight on each (unfactored and factored) and the
// lever arm of its centre about the section.
struct Striscia {
    double areaCella, peso, pesoNeg, braccio;
};
// The sums over the strips so far: moment and force, unfactored and factored weights.
struct SommeSbalzo {
    double m = 0, v = 0, mNeg = 0, vNeg = 0;
};

// Adds the n cells of a strip, in order, to the sums: the soil pressure at each cell
// interpolated at x between the sides' values l and r (interpolaTraLati), over the cell's
// area, none where the soil would pull, less the weight on the cell.
template <bool conFattorizzati, class L, class R, class X>
void sommaStriscia(int n, L l, R r, X x, double Lx, const Striscia& c, SommeSbalzo& s)
{
    auto cella = [&](double F) {
        const double netto = F - c.peso;
        s.m += netto * c.braccio;
        s.v += netto;
        if constexpr (conFattorizzati) {
            const double nettoNeg = F - c.pesoNeg;
            s.mNeg += nettoNeg * c.braccio;
            s.vNeg += nettoNeg;
        }
    };
    auto coppia = [&](int j) { return interpolaTraLati(x.due(j), Lx, l.due(j), r.due(j)); };
    int j = 0;
    if (c.areaCella >= 0 && !std::signbit(c.areaCella)) {
        // Over an area of +0 or more, sig x area is above +0 exactly where sig > 0 gives it,
        // and +0 or less (or not a number) elsewhere: the larger of it and +0, which maxpd
        // gives as +0 whenever the product is not above it, is the cell's force bit for bit.
        for (; j + 1 < n; j += 2) {
            const DueCelle F = _mm_max_pd(coppia(j) * c.areaCella, DueCelle{});
            cella(F[0]);
            cella(F[1]);
        }
    } else {
        for (; j + 1 < n; j += 2) {
            const DueCelle sig = coppia(j);
            const DueCelle F = reinterpret_cast<DueCelle>(reinterpret_cast<MaschereCelle>(sig * c.areaCella) &
                                                          reinterpret_cast<MaschereCelle>(sig > DueCelle{}));
            cella(F[0]);
            cella(F[1]);
        }
    }
    for (; j < n; ++j) {
        const double sig = interpolaTraLati(x.una(j), Lx, l.una(j), r.una(j));
        cella(sig > 0 ? sig * c.areaCella : 0.0);
    }
}

// The soil under an overhang less the soil above it, cut into n strips from the section at
// da to the edge: its moment about that section and its force, with the running shear of
// each strip (the first n of tab); the same with the weights factored, for an overhang
// that hogs, unless (fattorizzati false) its moment is sure to reach the given one.
struct TerrenoSbalzo {
    double m = 0, v = 0, mNeg = 0, vNeg = 0;
    bool fattorizzati = true;
    std::array<double, strisceSbalzoMassime> tab, tabNeg;
};

// Whether the factored moment, summed cell by cell as the unfactored one m was, is sure to
// be at least K. Cell by cell the two differ only by the weights, so in exact arithmetic the
// factored moment is m - D, with D the strips' n (factored - unfactored weight) x lever arm.
// Each of the two sums of N cells is within gamma_N (N + 1) eps / (1 - (N + 1) eps) of its
// exact value times the sum of its terms' magnitudes, and those magnitudes are bounded by
// G = |m| + the strips' n (|unfactored| + |factored| weight) x lever arm: the factored sum is
// at least m - D - 5 gamma_N G. With N at most 200 x 200, 5 gamma_N is below 3e-11; the
// margin asked for, 1e-9 (G + |K|), covers it and the rounding of this test many times over.
// A value not finite fails the test, and the factored sums are then made.
bool fattorizzatoNonMinore(double m, double D, double pesiStrisce, double K)
{
    const double G = std::fabs(m) + pesiStrisce;
    return m - D - K > 1e-9 * (G + std::fabs(K));
}

// pesoCella and pesoAppeso: the weight on a cm² of the overhang (pesoColonna) of the sagging
// overhang and, unfactored, of the hogging one. The corners' values sigma hold the water's
// pressure pw on the base: the grains press where sigma - pw is above 0, the water over every
// cell, lifted or not (pw taken off the weight on the cell).
TerrenoSbalzo terrenoSbalzo(const BaseCalc& c, const Sbalzo& s, const double* sigmaTotale, int n, double da,
                            double pesoCella, double pesoAppeso, double gammaPesi, double momentoPesiNeg, double pw)
{
    const double sigma[4] = {sigmaTotale[0] - pw, sigmaTotale[1] - pw, sigmaTotale[2] - pw, sigmaTotale[3] - pw};
    const Dimensioni& d = c.dimensioni;
    const DatiCalcolo& dati = c.dati;
    TerrenoSbalzo t;
    std::fill_n(t.tab.begin(), n, 0.0);
    std::fill_n(t.tabNeg.begin(), n, 0.0);
    const double pesoCellaNeg = gammaPesi * (pesoAppeso + dati.sovrQuzeto * 1e-4);
    const double Lx = d.As + d.Ad, Ly = d.Bs + d.Bg;
    // The strips run from the section cut at da (0: the face) to the edge.
    const double h = (s.g - da) / n;
    // The soil pressure is bilinear over the base: along y first, between the sides x = 0
    // and x = Lx, then along x. The values on those sides depend on y alone: for an
    // overhang along y they are the same over a strip, for one along x over a column of
    // cells, which is the same in every strip when the loaded area is the full width.
    // The pressures at y on the side x = 0 (l) and on the side x = Lx (r).
    auto lateraleL = [&](double y) { return interpolaLato(y + d.Bg, Ly, sigma[0], sigma[1]); };
    auto lateraleR = [&](double y) { return interpolaLato(y + d.Bg, Ly, sigma[3], sigma[2]); };
    const bool pieno = areaIntera(dati);
    // Across an overhang along x, a column of cells at a time; along y, the abscissas of the
    // cells. Over the full width both are the same in every strip.
    double colonneL[strisceSbalzoMassime], colonneR[strisceSbalzoMassime], xCelle[strisceSbalzoMassime];
    auto celle = [&](double primo, double w) {
        for (int j = 0; j < n; ++j) {
            const double y = primo + w / 2 + j * w;
            if (s.lungoX) {
                colonneL[j] = lateraleL(y);
                colonneR[j] = lateraleR(y);
            } else {
                xCelle[j] = y + d.As;
            }
        }
    };
    if (pieno)
        celle(s.inizio, s.larghezza / n);
    // The same integral with the weights factored, for an overhang that hogs; when the
    // factored weight of a cell is the unfactored one bit for bit, so is every sum.
    SommeSbalzo somme;
    // What the factored weights take off the unfactored moment, and the weights' magnitudes
    // with their lever arms, over the strips (fattorizzatoNonMinore).
    double differenzaPesi = 0, pesiStrisce = 0;
    auto integra = [&](auto conFattorizzati) {
        int indice = n - 1;
        for (double o = s.g - h / 2; o > da && indice >= 0; o -= h, --indice) {
            double u = s.larghezza;
            if (!pieno) {
                // The loaded trapezoid runs from the face's ends to the base's corners on that
                // side: u wide at o, centred on the column's axis where the base is, and moved
                // towards the base's centre by o / g of its offset from that axis.
                u = s.larghPil + 2 * o * (s.larghezza - s.larghPil) / (2 * s.g);
                celle(-u / 2 + o * (s.inizio + s.larghezza / 2) / s.g, u / n);
            }
            const double areaCella = u / n * h;
            const double acqua = pw * areaCella;
            const Striscia striscia{areaCella, pesoCella * areaCella - acqua, pesoCellaNeg * areaCella - acqua, o - da};
            if constexpr (!conFattorizzati) {
                differenzaPesi += n * (striscia.pesoNeg - striscia.peso) * striscia.braccio;
                pesiStrisce += n * (std::fabs(striscia.peso) + std::fabs(striscia.pesoNeg)) * striscia.braccio;
            }
            const double lungo = s.segno * (s.facciaPil + o);
            if (s.lungoX)
                sommaStriscia<conFattorizzati>(n, PerCella{colonneL}, PerCella{colonneR}, Uguale{lungo + d.As}, Lx,
                                               striscia, somme);
            else
                sommaStriscia<conFattorizzati>(n, Uguale{lateraleL(lungo)}, Uguale{lateraleR(lungo)}, PerCella{xCelle},
                                               Lx, striscia, somme);
            t.tab[indice] = somme.v;
            if constexpr (conFattorizzati)
                t.tabNeg[indice] = somme.vNeg;
        }
    };
    // The unfactored sums first: with the weights factored, the cells' sums are made again,
    // the unfactored ones among them in the same order (the same bits), only when the
    // overhang may hog.
    integra(std::bool_constant<false>{});
    if (stessiBit(pesoCellaNeg, pesoCella)) {
        somme.mNeg = somme.m;
        somme.vNeg = somme.v;
        std::copy_n(t.tab.begin(), n, t.tabNeg.begin());
    } else if (fattorizzatoNonMinore(somme.m, differenzaPesi, pesiStrisce, momentoPesiNeg)) {
        t.fattorizzati = false;
    } else {
        somme = {};
        integra(std::bool_constant<true>{});
    }
    t.m = somme.m;
    t.v = somme.v;
    t.mNeg = somme.mNeg;
    t.vNeg = somme.vNeg;
    return t;
}

}  // namespace

double BaseCalc::lunghezzaSbalzo(int lato) const
{
    return sbalzo(*this, lato).g;
}

double BaseCalc::lunghezzaPiana(int lato) const
{
    const Sbalzo s = sbalzo(*this, lato);
    if (dati.formaQuzeto != FormaPlinto::troncoPiramide || dimensioni.Htot <= altezzaBordo(*this))
        return s.g;
    return s.g - std::clamp(s.corsaLungo, 0.0, s.g);
}

AzioniSbalzo BaseCalc::sollecitazioniSezione(int lato, const double* sigma, int n, double da, double gammaPesi,
                                              double pressioneAcqua) const
{
    AzioniSbalzo a;
    a.strisce = std::clamp(n, 1, strisceSbalzoMassime);
    Sbalzo s = sbalzo(*this, lato);
    if (s.g < sbalzoMinimo || da >= s.g)
        return a;
    const Riempimento r = riempimento(dati, dimensioni.Htot, false), rAppeso = riempimento(dati, dimensioni.Htot, true);
    const PesoSbalzo c = pesoCalcestruzzo(*this, lato, da, r), cAppeso = pesoCalcestruzzo(*this, lato, da, rAppeso);
    const double momentoPesiNeg = gammaPesi * cAppeso.M;
    const TerrenoSbalzo t =
        terrenoSbalzo(*this, s, sigma, a.strisce, da, pesoColonna(r), pesoColonna(rAppeso), gammaPesi, momentoPesiNeg,
                      pressioneAcqua);
    a.M = t.m - c.M;
    a.V = t.v - c.V;
    std::copy_n(t.tab.begin(), a.strisce, a.taglio.begin());
    // An overhang that hogs under the factored weights.
    const double Mneg = t.mNeg - momentoPesiNeg;
    if (t.fattorizzati && Mneg < 0) {
        a.M = Mneg;
        a.V = t.vNeg - gammaPesi * cAppeso.V;
        std::copy_n(t.tabNeg.begin(), a.strisce, a.taglio.begin());
    }
    return a;
}

PesoSbalzo BaseCalc::sollecitazioniSezioneRastremata(int lato, double da) const
{
    return pesoCalcestruzzo(*this, lato, da, riempimento(dati, dimensioni.Htot, false));
}

double BaseCalc::diametroStratoSotto() const
{
    double phi = barreMemorizzate() && datiArma.armaturaX.diamDritti > 0 ? datiArma.armaturaX.diamDritti
                                                               : datiArma.diamBarre[0];
    return phi / 10;
}

double BaseCalc::diametroStratoSopra() const
{
    return barreMemorizzate() ? datiArma.copriferroSuperiore(2) - datiArma.copriferro
                              : datiArma.diamBarre[0] / 10;
}

double BaseCalc::baricentroInferiore(int dir) const
{
    const ArmaturaDirezione& a = dir == 1 ? datiArma.armaturaX : datiArma.armaturaY;
    const double phi = barreMemorizzate() && a.diamDritti > 0 ? a.diamDritti : datiArma.diamBarre[0];
    return datiArma.copriferro + phi / 20 + (dir == 2 ? diametroStratoSotto() : 0);
}

TaglioTA BaseCalc::verificaTaglioTA(double V, double b, double b2, double eInf) const
{
    const double Htot = dimensioni.Htot, hMin = altezzaBordo(*this);
    const double he = hMin + 2.0 / 3.0 * (Htot - hMin);
    TaglioTA t;
    t.d = he - eInf;
    t.b = dati.formaQuzeto == FormaPlinto::troncoPiramide && Htot != hMin ? b / 2 + (b + b2) / 4 : b;
    // A hogging overhang is sheared as much as a sagging one.
    t.tau = std::fabs(V) / (0.9 * t.b * t.d);
    const double t0 = dati.materiale->tauC0, t1 = dati.materiale->tauC1;
    // Between tau_c0 and tau_c1 bent bars carry the shear up to 1.3 tau_c0; tau_c1 itself
    // is no better than a stress just below it.
    t.esito = t.tau > t1 ? 2 : t.tau <= t0 ? 0 : t.tau <= 1.3 * t0 ? 1 : 2;
    return t;
}
