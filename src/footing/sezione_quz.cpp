// The vertical sections of the footing at the column faces, their bars and the material
// and options the section engines get for them.
#include "footing/calc_arma_quzeto.h"
#include "footing/materiale_sezione_quz.h"

#include "data/dati_arma_quz.h"
#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "materials/materiale.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>

namespace {

// Half-widths of the base (w1, w2) and of the top face (t1, t2) across the section, from
// the middle of the base, the top face's wider half on the right: a footing and its mirror
// image then give the engine the same section, and the same figures (from the column's
// axis, an off-centre column moved the factor in the fourth digit; a truncated pyramid's
// top face off the middle tilts the neutral axis one way or the other).
struct Larghezze {
    double w1, w2, t1, t2;
};

Larghezze larghezze(const Dimensioni& d, int dir)
{
    const Larghezze l = dir == 1 ? Larghezze{d.Bg, d.Bs, d.bg, d.bs} : Larghezze{d.As, d.Ad, d.as, d.ad};
    const double s = (l.w2 - l.w1) / 2, m = (l.w1 + l.w2) / 2;
    const double t1 = l.t1 + s, t2 = l.t2 - s;
    return {m, m, std::min(t1, t2), std::max(t1, t2)};
}

double areaBarra(double d) { return M_PI * d * d / 400; }

}  // namespace

BarreSezione::BarreSezione()
    : pos(CalcComm::maxFerri), pPos(CalcComm::maxFerri), area(CalcComm::maxFerri, 0.0)
{
    for (int i = 0; i < CalcComm::maxFerri; ++i)
        pPos[i] = &pos[i];
}

void BarreSezione::aggiungi(double x, double y, double a)
{
    if (n >= CalcComm::maxFerri)
        return;
    pos[n] = {x, y};
    area[n] = a;
    ++n;
}

void BarreSezione::fila(int count, double d, double x1, double x2, double y)
{
    if (count < 2)
        return;
    for (int i = 0; i < count; ++i)
        aggiungi(x1 + (x2 - x1) * i / (count - 1), y, areaBarra(d));
}

bool CalcArmaQuzeto::iniVertSezQuz(int dir, FormaSez& f) const
{
    const Dimensioni& d = dimensioni;
    if ((dir != 1 && dir != 2)
        || (dati.formaQuzeto != FormaPlinto::parallelepipedo && dati.formaQuzeto != FormaPlinto::troncoPiramide)) {
        diagnostiche.testoPronto(Gravita::avvisoErrore, "sezione", "Errore if: iniVertSezQuz");
        return false;
    }
    Larghezze l = larghezze(d, dir);
    f.tipoSezione = sezGenerica;
    f.nVertici = 0;
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo) {
        const double xs[5] = {-l.w1, -l.w1, l.w2, l.w2, -l.w1}, ys[5] = {0, d.Htot, d.Htot, 0, 0};
        for (int i = 0; i < 5; ++i)
            f.aggiungiVertice(xs[i], ys[i]);
    } else {
        const double xs[7] = {-l.w1, -l.w1, -l.t1, l.t2, l.w2, l.w2, -l.w1};
        const double ys[7] = {0, d.Hmin, d.Htot, d.Htot, d.Hmin, 0, 0};
        for (int i = 0; i < 7; ++i)
            f.aggiungiVertice(xs[i], ys[i]);
    }
    f.nLati = f.nVertici - 1;
    return true;
}

void CalcArmaQuzeto::barreDaAree(int dir, double areaInf, double areaSup, BarreSezione& b,
                                 bool negativo) const
{
    const Dimensioni& d = dimensioni;
    Larghezze l = larghezze(d, dir);
    const double e = datiArma.copriferro + datiArma.diamBarre[0] / 20;
    // The bottom bars at their own height, the y bars on the x bars, as the construction
    // drawing lays them; the shear takes the same depth.
    const double eInf = baricentroInferiore(dir);
    if (areaSup != 0) {
        // The top bars at their own depth too: the stored stirrup-bars' in a verification.
        const ArmaturaDirezione& a = dir == 1 ? datiArma.armaturaX : datiArma.armaturaY;
        const double eSup =
            datiArma.copriferro + (barreMemorizzate() && a.diamStaffoni > 0 ? a.diamStaffoni : datiArma.diamBarre[0]) / 20;
        // The top y bars lie under the top x bars, as the bottom y bars lie on the x ones:
        // the hogging check, which stretches them, takes their own depth.
        const double ySup = d.Htot - eSup - (negativo && dir == 2 ? diametroStratoSopra() : 0);
        const bool tronco = dati.formaQuzeto == FormaPlinto::troncoPiramide;
        double t1 = tronco ? l.t1 : l.w1, t2 = tronco ? l.t2 : l.w2;
        b.aggiungi(-t1 + eSup, ySup, areaSup / 2);
        b.aggiungi(t2 - eSup, ySup, areaSup / 2);
    }
    if (areaInf != 0) {
        const double W = l.w1 + l.w2, sx = -l.w1;
        const double xs[5] = {sx + e, sx + W / 4, sx + W / 2, sx + 3 * W / 4, l.w2 - e};
        for (double x : xs)
            b.aggiungi(x, eInf, areaInf / 5);
    }
}

void CalcArmaQuzeto::barreDaArchivio(int dir, BarreSezione& b, bool negativo) const
{
    const Dimensioni& d = dimensioni;
    Larghezze l = larghezze(d, dir);
    const ArmaturaDirezione& a = dir == 1 ? datiArma.armaturaX : datiArma.armaturaY;
    const double c = datiArma.copriferro;
    // The y bars lie on the straight x bars, as the construction drawing lays them: their
    // depth is one x diameter smaller.
    const double sotto = datiArma.copriferroInferiore(dir) - c;
    auto lungoBase = [&](int n, double diam) {
        double e = c + diam / 20;
        b.fila(n, diam, -l.w1 + e, l.w2 - e, e + sotto);
    };
    double eSt = c + a.diamStaffoni / 20;
    // The top y bars lie under the top x bars, one x stirrup-bar diameter deeper: the
    // hogging check, which stretches them, takes their own depth.
    const double ySt = d.Htot - eSt - (negativo ? datiArma.copriferroSuperiore(dir) - c : 0);
    const bool tronco = dati.formaQuzeto == FormaPlinto::troncoPiramide;
    double t1 = tronco ? l.t1 : l.w1, t2 = tronco ? l.t2 : l.w2;
    b.fila(a.numStaffoni, a.diamStaffoni, -t1 + eSt, t2 - eSt, ySt);
    lungoBase(a.numDritti, a.diamDritti);
    if (datiArma.staffoniChiusi)
        lungoBase(a.numStaffoni, a.diamStaffoni);
    if (a.numTaglio > 0)
        lungoBase(a.numTaglioFlex, a.diamTaglio);
    if (a.numPunzonamento > 0)
        lungoBase(a.numPunzFlex, a.diamPunzonamento);
}

void CalcArmaQuzeto::leggiAreeSezione(const std::vector<double>& perLato,
                                      const std::vector<double>& perAngolo, double& areaInf,
                                      double& areaSup) const
{
    // the sides a section lacks carry nothing
    double lati[maxVerticiSezione] = {}, angoli[maxVerticiSezione] = {};
    std::copy_n(perLato.begin(), std::min<size_t>(perLato.size(), maxVerticiSezione), lati);
    std::copy_n(perAngolo.begin(), std::min<size_t>(perAngolo.size(), maxVerticiSezione), angoli);
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo) {
        // Sides: 0 left, 1 top, 2 right, 3 base; corners from the lower left, clockwise.
        areaInf = lati[3] + angoli[0] + angoli[3];
        areaSup = lati[1] + angoli[1] + angoli[2];
    } else {
        // Sides: 0 left, 1 left slope, 2 top, 3 right slope, 4 right, 5 base.
        areaInf = lati[5] + lati[0] + lati[4] + angoli[0] + angoli[1] + angoli[4] + angoli[5];
        areaSup = lati[2] + lati[1] + lati[3] + angoli[2] + angoli[3];
    }
}

MaterialeSezione CalcArmaQuzeto::materialeSezione() const
{
    if (normativa::estera(dati.normativa))
        return materialeSezioneEstera(*dati.materiale);
    return materialeSezioneDa(*dati.materiale, dati.tensAmmAcciaio, dati.tensAmmStaffe);
}

OpzioniCalcComm CalcArmaQuzeto::opzioniSezione(int dir, bool barreArchivio) const
{
    OpzioniCalcComm o;
    // A crack opens to the lower bars of the direction: the y bars lie one x diameter
    // higher, their cover is that much larger (EN 1992-1-1 7.3.4(3), D.M. 1996 srm). A
    // design takes the x layer of its first diameter, as its depths do.
    o.copriferroFessure = barreArchivio ? datiArma.copriferroInferiore(dir)
                                        : datiArma.copriferro + (dir == 2 ? diametroStratoSotto() : 0);
    // The bars a design lays along the base lie there too, at that cover: the y section is
    // designed at its own depth d = h - c - φx - φy/2.
    o.rialzoFerriBase = o.copriferroFessure - datiArma.copriferro;
    o.metodo = dati.metodo;
    o.nDiametri = static_cast<int32_t>(diametriOrdinati.size());
    o.diametri = diametriOrdinati.empty() ? nullptr : diametriOrdinati.data();
    o.copriferro = datiArma.copriferro;
    o.interferroMin = o.interferroMin2 = 2.0;
    o.alfaStaffe = 90;
    o.alfaPiegati = 45;
    o.tipoElemento = TipoElemento::plinto;
    o.codiceNormativa = dati.normativa;
    o.avvisiInterni = dati.avvisiInterni;
    return o;
}
