/*
 * Sizes a footing by trial. A small first base is estimated from the largest axial load; each pass
 * then puts the fixed dimensions back, derives the heights, runs the load tables and widens the
 * base or raises the height as they ask. The passes change one set of dimensions in place, while
 * the demands start afresh each time. With prices and a free height the loop goes on past the
 * first footing that passes and keeps the cheapest. The extents are rounded outward at the end,
 * and sizes are recorded only on success.
 */
#include "footing/predim.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_quz.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Up to the next multiple of 5 (a multiple stays).
double su5(double v)
{
    // Adding 5 before the floor moves on to the next multiple, so exact ones are returned first:
    // 41 gives 45, but 40 would give 45 too without the test.
    return std::fmod(v, 5.0) == 0 ? v : std::floor((v + 5) / 5) * 5;
}

// To the nearest multiple of 5, halves down, with the sign of v.
double vicino5(double v)
{
    const double q = std::fabs(v) / 5;
    double k = std::floor(q);
    // The threshold lies a hair above one half, so a tie goes down despite rounding noise: 12.5
    // gives q = 2.5 and stays at 10, 13 gives 2.6 and goes to 15.
    if (q - k >= 0.50000001)
        k += 1;
    if (std::fabs(v) < 1e-6 || k == 0)
        return 0;
    return std::copysign(5 * k, v);
}

// Up to the next multiple of 2.5 (a multiple stays).
double su2e5(double v)
{
    return std::fmod(v, 2.5) == 0 ? v : std::floor((v + 2.5) / 2.5) * 2.5;
}

constexpr int messaggioNonPredim = 20973, messaggioTroppoGrande = 20974;

// A dimension fixed (not 0) replaces the one in work.
void fissa(double& dimensione, double fissata)
{
    if (fissata != 0)
        dimensione = fissata;
}
}

Predim::Predim(const DatiCalcolo& dati, const PrezziPredim& prezzi, double hMinima,
               const DimensioniFisse& dimFisse)
    : BaseCalc(dati), prezzi(prezzi), dimFisse(dimFisse), hMinima(hMinima)
{
}

int Predim::vai()
{
    const int rc = dimensiona();
    if (rc < 0)
        return rc;
    Dimensioni& d = dimensioni;
    // Equal heights leave no sloping part, so the top face takes the extents of the base.
    // dimensiona has already recorded the sizes, hence the second recording below.
    if (d.Htot == d.Hmin) {
        d.as = d.As;
        d.ad = d.Ad;
        d.bs = d.Bs;
        d.bg = d.Bg;
        modificato = true;
    }
    registraDimensioni();
    return 0;
}

int Predim::dimensiona()
{
    ottimizzaAltezza = dimFisse.Htot == 0 && prezzi.acciaio != 0 ? 1 : 0;
    Dimensioni& d = dimensioni;
    const double margine = dati.formaQuzeto == FormaPlinto::troncoPiramide ? 5 : 0;
    d.as = d.ad = dati.ingPilX / 2 + margine;
    d.bs = d.bg = dati.ingPilY / 2 + margine;
    if (dati.formaQuzeto == FormaPlinto::troncoPiramide) {
        fissa(d.as, dimFisse.as);
        fissa(d.ad, dimFisse.ad);
        fissa(d.bs, dimFisse.bs);
        fissa(d.bg, dimFisse.bg);
    }
    const int rc = cicloDimensionamento();
    if (rc == -2 || rc == -1) {
        diagnostiche.avvisoErrore("predimensionamento", rc == -2 ? messaggioNonPredim : messaggioTroppoGrande);
        return rc;
    }
    registraDimensioni();
    return 0;
}

void Predim::registraDimensioni()
{
    dimensionato = true;
    dimensioniCalcolate = dimensioni;
}

int Predim::dimensioniIniziali()
{
    // Starting at 100 keeps nMax positive for an empty table or negative loads alone, so A can be
    // zero or less only through tensAmmTerr.
    double nMax = 100;
    for (int i = 0; i < dati.tabSlu.numComb; ++i)
        nMax = std::max(nMax, dati.tabSlu.N[i]);
    verificaCaricoLimite();
    if (std::fabs(tensAmmTerr) < 0.00001) {
        diagnostiche.avvisoErrore("predimensionamento", 20975);
        return 0;
    }
    const double A = 1.05 * nMax / tensAmmTerr;
    if (A <= 0) {
        diagnostiche.avvisoErrore("predimensionamento", 20976);
        return 0;
    }
    Dimensioni& d = dimensioni;
    // A third of the side of a square of area A, so a base 2a x 2a covers 4/9 of A and the passes
    // grow it from below. With nMax = 100000 and tensAmmTerr = 2, A = 52500, a = 76.4 and the
    // extents start at 80, unless the top face is larger.
    const double a = std::sqrt(A) / 3;
    d.As = su5(std::max(d.as, a));
    d.Ad = su5(std::max(d.ad, a));
    d.Bs = su5(std::max(d.bs, a));
    d.Bg = su5(std::max(d.bg, a));
    // Punching of the column load on the concrete alone: 1.5 N over a 12 tau_c0 ring.
    const double tau = dati.materiale ? dati.materiale->tauC0 : 0;
    const double h = tau > 0 ? vicino5(std::sqrt(1.5 * nMax / (12 * tau))) : 0;
    d.Htot = std::max(hMinima, h);
    return 1;
}

void Predim::calcAltezza()
{
    Dimensioni& d = dimensioni;
    const double m = std::max({d.As, d.Ad, d.Bs, d.Bg});
    // Keeps the height near a third of the largest extent as the base grows: m = 150 with Htot =
    // 30 gives 45, while Htot = 48 is only rounded, to 50.
    if (m / 3 > d.Htot)
        d.Htot = std::max(d.Htot, m / 3 - 5);
    d.Htot = vicino5(d.Htot);
    // The edge of a truncated pyramid is about 0.3 Htot, at least 10: Htot = 45 gives 13.5, so 15.
    // At Htot = 10 both heights are 10, the case vai turns into a parallelepiped.
    d.Hmin = dati.formaQuzeto == FormaPlinto::troncoPiramide ? std::max(su5(0.3 * d.Htot), 10.0) : d.Htot;
    fissa(d.Htot, dimFisse.Htot);
    fissa(d.Hmin, dimFisse.Hmin);
}

void Predim::imponiFisse()
{
    // allargaBase and arrotondaBase may change fixed extents along with free ones, so this runs
    // after them, at the head of each pass and once more at the end.
    Dimensioni& d = dimensioni;
    fissa(d.As, dimFisse.As);
    fissa(d.Ad, dimFisse.Ad);
    fissa(d.Bs, dimFisse.Bs);
    fissa(d.Bg, dimFisse.Bg);
    if (dati.formaQuzeto != FormaPlinto::troncoPiramide) {
        d.as = d.As;
        d.ad = d.Ad;
        d.bs = d.Bs;
        d.bg = d.Bg;
    }
}

void Predim::allargaBase(int K, double sigma, int k)
{
    if (K == 0)
        return;
    Dimensioni& d = dimensioni;
    const bool liberoAs = dimFisse.As == 0, liberoAd = dimFisse.Ad == 0;
    const bool liberoBs = dimFisse.Bs == 0, liberoBg = dimFisse.Bg == 0;
    // A stress 20 % or more over the allowable one takes steps of 5, a smaller one steps of 2, to
    // overshoot less near the goal.
    const double f = sigma / tensAmmTerr >= 1.2 ? 5 : 2;
    const int liberi = liberoAs + liberoAd + liberoBs + liberoBg;
    if (liberi == 1) {
        // The one free extent takes the whole growth.
        double& libero = liberoBs ? d.Bs : liberoBg ? d.Bg : liberoAs ? d.As : d.Ad;
        libero += 5;
        return;
    }
    const auto cresci = [](double& a, double& b, double di) { a += di, b += di; };
    if (K == 1) {
        // As is fixed, already the shorter one, and k is 1: imponiFisse would undo the growth of
        // As and only Ad would gain, so the other axis grows instead. The second test mirrors this
        // for Ad.
        if ((!liberoAs && liberoAd && d.As < d.Ad && k == 1) ||
            (!liberoAd && liberoAs && d.As > d.Ad && k == 3)) {
            cresci(d.Bs, d.Bg, 5);
        } else {
            cresci(d.As, d.Ad, f);
            cresci(d.Bs, d.Bg, f / 2);
        }
    } else if (K == 2) {
        if ((!liberoBs && liberoBg && d.Bs < d.Bg && k == 2) ||
            (!liberoBg && liberoBs && d.Bs > d.Bg && k == 4)) {
            cresci(d.As, d.Ad, 5);
        } else {
            cresci(d.Bs, d.Bg, f);
            cresci(d.As, d.Ad, f / 2);
        }
    } else if (K == 3) {
        cresci(d.As, d.Ad, 5);
        cresci(d.Bs, d.Bg, 5);
    }
    // No side longer than maxRappLati times the other.
    const double m = dati.maxRappLati, B = d.As + d.Ad, L = d.Bs + d.Bg;
    const auto rapporto = [m](double lungo, bool liberoS, bool liberoG, double& s, double& g) {
        if (liberoS && liberoG)
            s = g = lungo / (2 * m);
        else if (liberoS)
            s = lungo / m - g;
        else if (liberoG)
            g = lungo / m - s;
    };
    // With m = 2, B = 300 and L = 120 the ratio is 2.5: two free extents become 75 each, a single
    // free one beside an 80 becomes 150 - 80 = 70. With neither free the ratio stays.
    if (B / L > m)
        rapporto(B, liberoBs, liberoBg, d.Bs, d.Bg);
    else if (L / B > m)
        rapporto(L, liberoAs, liberoAd, d.As, d.Ad);
}

void Predim::famiglieCombinazioni(EsitoPasso& e)
{
    const bool sismico = dati.inZonaSismica != 0;
    // A sigma of 1000 is the mark verificaCombinazione leaves for uplift or a base without
    // contact: the base must grow whatever the other tables say, so they are skipped.
    const auto continua = [&e] { return e.sigma != 1000; };
    if (dati.metodo == MetodoCalcolo::tensioniAmmissibili || dati.normativa == normativa::dm1996) {
        // Allowable stresses take both tables as their own family.
        const bool ta = dati.metodo == MetodoCalcolo::tensioniAmmissibili;
        verificaCombinazioni(ta ? FamigliaCarichi::ta : FamigliaCarichi::slu, dati.tabSlu, dati.fsRibalt, dati.fsScorr, e);
        if (sismico && continua())
            verificaCombinazioni(ta ? FamigliaCarichi::ta : FamigliaCarichi::slv, dati.tabSlv, dati.fsRibalt, dati.fsScorr, e);
    } else if (normativa::estera(dati.normativa)) {
        // The foreign codes take the tables by approach and the overturning and sliding
        // factors of their options, as the reinforcement calculator does.
        verificaCombinazioni(FamigliaCarichi::slu, dati.tabSlu, dati.fsRibalt, dati.fsScorr, e);
        if (dati.tipoApproccio == ApproccioGeotecnico::approccio1 && continua())
            verificaCombinazioni(FamigliaCarichi::slu, dati.tabSlu2, dati.fsRibalt, dati.fsScorr, e);
        if (sismico && continua())
            verificaCombinazioni(FamigliaCarichi::slv, dati.tabSlv, dati.fsRibalt, dati.fsScorr, e);
    } else if (dati.tipoApproccio == ApproccioGeotecnico::approccio1) {
        verificaCombinazioni(FamigliaCarichi::slu, dati.tabSlu, dati.gRRibR1, dati.gRScorR1, e);
        if (continua())
            verificaCombinazioni(FamigliaCarichi::slu, dati.tabSlu2, dati.gRRibR2, dati.gRScorR2, e);
        if (sismico && continua())
            verificaCombinazioni(FamigliaCarichi::slv, dati.tabSlv, dati.gRRibR1, dati.gRScorR1, e);
    } else {
        verificaCombinazioni(FamigliaCarichi::slu, dati.tabSlu, dati.gRRibR3, dati.gRScorR3, e);
        if (sismico && continua())
            verificaCombinazioni(FamigliaCarichi::slv, dati.tabSlv, dati.gRRibR1, dati.gRScorR1, e);
    }
}

int Predim::cicloDimensionamento()
{
    const bool liberi[4] = {dimFisse.As == 0, dimFisse.Ad == 0, dimFisse.Bs == 0, dimFisse.Bg == 0};
    double sbalzi[4];
    for (int i = 0; i < 4; ++i)
        sbalzi[i] = liberi[i] ? dati.stSottoQuz : 0;
    double costoMigliore = 1e10, hRiferimento = 0;
    bool trovato = false;
    Dimensioni migliore = dimensioni;
    const bool tuttiFissi = !liberi[0] && !liberi[1] && !liberi[2] && !liberi[3];
    Dimensioni& d = dimensioni;

    if (!dimensioniIniziali())
        return -2;
    EsitoPasso e;
    for (int passo = 1;; ++passo) {
        imponiFisse();
        calcAltezza();
        verificaCaricoLimite();
        e = EsitoPasso{};
        famiglieCombinazioni(e);
        allargaBase(e.K, e.sigma, e.k);
        if (std::max(d.As + d.Ad, d.Bs + d.Bg) > 2000)
            return -1;
        // Tested before the exit below, so pass 200 is the last that can succeed.
        if (passo > passiMassimi)
            return -2;
        // The soil is satisfied here, so height is the remedy for punching, sliding, shear or bars
        // that do not fit. While K asks for a wider base these demands wait.
        if (e.K == 0 && (e.F > 0 || e.P > 0))
            d.Htot += 5;
        if (e.K >= 1 && tuttiFissi) {
            d.Htot += 10;
            if (d.Htot > 200)
                return -2;
        }
        if ((e.P > 0 || e.F > 0) && e.K == 0 && dimFisse.Htot != 0)
            return -2;
        if (ottimizzaAltezza == 1 && dimFisse.Htot == 0) {
            if (hRiferimento == 0)
                hRiferimento = std::max({d.As, d.Ad, d.Bs, d.Bg});
            // Each height that passes is priced, then a taller one is tried while the
            // footing is not too wide for it.
            if (e.K == 0 && e.P == 0 && e.F == 0 && d.Htot <= hRiferimento) {
                const double c = costo(e, sbalzi);
                // F and P take note of positive codes only, so a negative one in the last
                // combination would show just in V or Pultimo; such a footing is not chosen.
                if (c < costoMigliore && e.V == 0 && e.Pultimo == 0) {
                    costoMigliore = c;
                    trovato = true;
                    migliore = d;
                }
                if (d.As + d.Ad < 500 && d.Bs + d.Bg < 500) {
                    d.Htot += 5;
                    // Raising F skips the exit below and sends the next height round. With
                    // hRiferimento = 100 and a first fit at 45, if all pass, 45 to 100 are priced
                    // in steps of 5; 105 is checked but not priced and ends the loop, and migliore
                    // is restored.
                    e.F = 1;
                }
            }
        }
        if (e.K == 0 && e.P == 0 && e.F == 0)
            break;
    }
    if (ottimizzaAltezza == 1 && trovato)
        d = migliore;
    arrotondaBase(e.sigma);
    imponiFisse();
    return 0;
}

void Predim::arrotondaBase(double sigmaPeggiore)
{
    Dimensioni& d = dimensioni;
    for (double* v : {&d.As, &d.Ad, &d.Bs, &d.Bg})
        if (std::fmod(*v, 5.0) != 0)
            *v = su2e5(*v);
    const double B = d.As + d.Ad, L = d.Bs + d.Bg;
    const bool rettangolo = B / L > 1 || L / B > 1;
    // With tensAmmTerr = 2 and a worst stress of 1.8 the spare 0.2 exceeds 0.1 and a rectangle
    // keeps extents such as 82.5; with 1.95 they go on to 85.
    if (rettangolo && tensAmmTerr - sigmaPeggiore > 0.05 * tensAmmTerr)
        return;
    for (double* v : {&d.As, &d.Ad, &d.Bs, &d.Bg})
        if (std::fmod(*v, 5.0) != 0)
            *v += 2.5;
}

double Predim::costo(const EsitoPasso& e, const double sbalzi[4]) const
{
    const Dimensioni& d = dimensioni;
    const double L = d.Bs + d.Bg, l = d.bs + d.bg, B = d.As + d.Ad, b = d.as + d.ad;
    const double c = datiArma.copriferro, s = datiArma.distMaxBarre;
    const double Ab = std::numbers::pi * datiArma.diamBarre[0] * datiArma.diamBarre[0] / 400;
    // Layout minimums: bottom bars at the spacing, the minimum number on top.
    const double minL = s > 0 ? (L - 2 * c) / s * Ab : 0, minB = s > 0 ? (B - 2 * c) / s * Ab : 0;
    const double minSup = datiArma.numMinStaffoni * Ab;
    double asL = 0, as1L = 0, asB = 0, as1B = 0;
    // The result is not tested: a failed sizing leaves both areas at 0, and the layout minimums
    // below then set the steel.
    calcArmaturaFlessione(L, l, e.M1, asL, as1L);
    calcArmaturaFlessione(B, b, e.M2, asB, as1B);
    asL = std::max(asL, minL);
    asB = std::max(asB, minB);
    as1L = std::max(as1L, minSup);
    as1B = std::max(as1B, minSup);
    // Bars spread across L run along B, and the other way round. The volume is in cm³; steel is
    // priced by weight, at 7850 kg/m³.
    const double Vs = (asL + as1L) * B + (asB + as1B) * L;
    const double pianta = (sbalzi[0] + sbalzi[1] + d.As + d.Ad) * (sbalzi[2] + sbalzi[3] + d.Bs + d.Bg);
    const double Vm = dati.spSottoQuz > 0 ? pianta * dati.spSottoQuz * 1e-6 : 0;
    const double profondita = dati.profBaseSup + d.Htot + dati.spSottoQuz;
    const double Ve = profondita > 0 ? pianta * profondita * 1e-6 : 0;
    const double Vc = volumeQuzeto().quzeto * 1e-6;
    return Vc * prezzi.cls + Vm * prezzi.magrone + Vs * 1e-6 * 7850 * prezzi.acciaio +
           (2 * B + 2 * L) * d.Hmin * 1e-4 * prezzi.casseri + Ve * prezzi.scavo;
}

EsitoPredimensionamento predimensionaQuzeto(const DatiCalcolo& dati, const DimensioniFisse& dimFisse,
                                            Diagnostiche& diagnostiche)
{
    Predim predim(dati, dati.prezziPredim, dati.altezzaMinima, dimFisse);
    EsitoPredimensionamento e;
    // After a failure dimensionato stays false and the sizes keep their initial values, so a
    // caller must look at the flag before using them.
    e.esito = predim.vai();
    diagnostiche.accoda(predim.diagnostiche);
    e.dimensionato = predim.dimensionato;
    e.modificato = predim.modificato;
    e.dimensioni = predim.dimensioniCalcolate;
    // The bearing-capacity images of the trial footings are dropped with the calculator: the
    // per-combination files in the work folder belong to the stored results, and a report
    // of every combination would print a trial's figures beside them.
    return e;
}
