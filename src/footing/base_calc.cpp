#include "footing/base_calc.h"

#include "footing/contatto_base.h"
#include "foundation/geometria_piana.h"
#include "foundation/globali.h"
#include "foundation/vettori.h"

#include <algorithm>
#include <cmath>
#include <utility>

// A calculation reads its input and nothing of the job, and reads or writes no file.
BaseCalc::BaseCalc(const DatiCalcolo& dati)
    : dati(dati), datiArma(dati.barre)
{
    dimensioni = dati.dimensioni;
    tensAmmTerr = dati.tensAmmTerr;
    risul.metodo = numeroMetodoCalcolo(dati.metodo);
}

AzioniBase BaseCalc::riduciAlCentro(double N, double Mx, double My, double Tx, double Ty, const PesiPropri& p) const
{
    AzioniBase a = azioniAlCentro(N, Mx, My, Tx, Ty, p);
    a.gammaPesi = N < 0 ? p.gammaPesiFav : p.gammaPesiSfav;
    const PesiEquilibrio& w = p.equilibrio;
    if (!dati.conPesoProprio || !(w.acqua > 0))
        return a;
    // Under a water table the soil over the base weighs its saturated unit weight under the
    // water, with the water that stands over the ground (where the column pulls, azioniAlCentro
    // has it so already); the water's pressure on the base is an action of its own, taken off
    // with the favourable factor as the bearing capacity takes it (EN 1997-1 6.5.2.1, NTC 2018
    // Tab. 6.2.I γG1,fav): the pressures of the grains are worked on what is left, the water's
    // pressure goes back at the vertices.
    if (N >= 0)
        a.N += p.gammaPesiSfav * (w.terraBase + w.sovraccarico) - p.pesoTerraSfav;
    const Dimensioni& d = dimensioni;
    const double area = (d.As + d.Ad) * (d.Bs + d.Bg);
    a.N -= p.gammaPesiFav * w.acqua;
    a.pressioneAcqua = area > 0 ? p.gammaPesiFav * w.acqua / area : 0;
    return a;
}

AzioniBase BaseCalc::azioniAlCentro(double N, double Mx, double My, double Tx, double Ty, const PesiPropri& p) const
{
    const Dimensioni& d = dimensioni;
    double o = (d.Bs - d.Bg) / 2, l = (d.Ad - d.As) / 2, h = altezzaLeva();
    AzioniBase a;
    a.Mx = h * Ty - 100 * Mx;
    a.My = h * Tx + 100 * My;
    if (!dati.conPesoProprio) {
        a.Mx -= N * o;
        a.My -= N * l;
        a.N = N;
        return a;
    }
    const bool tira = N < 0;
    const double quzeto = tira ? p.pesoQuzetoFav : p.pesoQuzetoSfav;
    // Where the column pulls, only the soil that is there holds the footing down: the soil
    // its footprint takes the place of is taken off at the column axis, with the column's N.
    const double impronta = tira ? p.gammaPesiFav * p.equilibrio.terraImpronta : 0;
    const double terra = tira ? p.pesoTerraFav + impronta : p.pesoTerraSfav;
    const double Nc = N - impronta;
    a.Mx -= Nc * o + (o - p.eccPesoY) * quzeto;
    a.My -= Nc * l + (l - p.eccPesoX) * quzeto;
    a.N = Nc + quzeto + terra;
    return a;
}

double EsitoSollevamento::rapporto() const
{
    const double t = trattenuta();
    return t > 0 ? spinta() / t : 1e300;
}

EsitoSollevamento BaseCalc::calcSollevamento(double N, const PesiPropri& p)
{
    EsitoSollevamento e;
    e.N = N;
    // The surcharge on the footing is not relied on to hold it down (NTC Tab. 6.2.III takes
    // the non-structural permanent loads with 0 where they are favourable).
    e.pesoQuzeto = p.pesoQuzetoCar;
    e.pesoTerra = p.pesoTerraCar;
    e.fattore = p.fattoriSoll.pesi;
    e.acqua = p.equilibrio.acqua;
    e.fattoreAcqua = p.fattoriSoll.acqua;
    e.tira = e.spinta() > 0;
    return e;
}

TensioniTerreno BaseCalc::calcTensioniTerreno(double MxBase, double MyBase, double Ntot, double pressioneAcqua) const
{
    const Dimensioni& d = dimensioni;
    TensioniTerreno t;
    bool sottoControllo = dati.metodo == MetodoCalcolo::tensioniAmmissibili || dati.verifTensTerrSL;
    ContattoBase c = risolviContattoBase((d.As + d.Ad) / 2, (d.Bs + d.Bg) / 2, Ntot, MxBase, MyBase);
    if (!c.equilibrio && sottoControllo) {
        t.area = -1.0;
        t.codice = 3;
        return t;
    }
    if (c.equilibrio) {
        for (int k = 0; k < 5; ++k)
            t.vertici[k] = c.vertici[k] + pressioneAcqua;
        t.nPunti = c.nPunti;
        std::copy(c.xPunti, c.xPunti + c.nPunti, t.xPunti);
        std::copy(c.yPunti, c.yPunti + c.nPunti, t.yPunti);
        t.area = (d.As + d.Ad) * (d.Bs + d.Bg);
        if (t.area <= 0.1 && sottoControllo) {
            t.codice = 3;
            return t;
        }
    }
    t.tensMax = massimoVettore(t.vertici, 5);

    // A load or a stress that is not a number is not within its limit.
    bool oltre = !(Ntot <= nLimite);
    if (c.equilibrio && t.area > 0.1 && sottoControllo)
        oltre = oltre || !(t.tensMax <= tensAmmTerr);
    if (oltre) {
        LatiDaAllargare m = tipomodifica(t.vertici, t.tensMax, MxBase, MyBase);
        t.codice = m.codice;
        t.lati = m.lati;
        t.messaggi = std::move(m.messaggi);
    }
    return t;
}

namespace {

// One edge of the base seen from the column axis: the distances to it of the column axis,
// of the weights' centroid (concrete and socket) and of the base centre (cm), and its side
// (+1 the edge at +x or +y, -1 the other).
struct Bordo {
    double pilastro, quzeto, centro;
    int verso;
    int indice;  // its place in EsitoRibaltamento::fsBordi
};

}  // namespace

EsitoRibaltamento BaseCalc::calcRibaltamento(double N, double M1, double My, double Tx, double Ty,
                                             const PesiPropri& pesi) const
{
    const Dimensioni& d = dimensioni;
    const double h = altezzaLeva();
    const PesiEquilibrio& p = pesi.equilibrio;
    // A loss of equilibrium of the footing as a rigid body (NTC 2018 2.6.1, Tab. 2.6.I EQU):
    // the weights with the favourable factor of the uplift check, the water's pressure on the
    // base with its destabilising one.
    const double g = pesi.fattoriSoll.pesi, quzetoFav = g * pesi.pesoQuzetoCar;
    const double acqua = pesi.fattoriSoll.acqua * p.acqua;
    EsitoRibaltamento e;
    const double Mx = h * Ty + 100 * M1, Mye = h * Tx + 100 * My;
    e.MyRib = Mye;
    e.MxRib = Mx;

    // A footing the column and the water lift more than its weights hold down rests on no
    // edge.
    // The surcharge on the footing holds nothing down (PesiEquilibrio::sovraccarico).
    const bool preme = N + quzetoFav + g * p.terra() - acqua > 0;
    // About one edge: the weights with their arms, the soil the footprint takes the place of
    // off at the column axis, the water's pressure off at the base centre, a column that
    // presses; against the column's moment where it turns the footing towards the edge and
    // the column's pull. The smallest factor of the direction's two edges, and its moment.
    auto direzione = [&](const Bordo (&bordi)[2], double Mc, double soglia, double& fs, double& Mr) {
        bool trovato = false;
        for (const Bordo& b : bordi) {
            const double rib = std::max(0.0, b.verso * Mc) + std::max(0.0, -N) * b.pilastro;
            if (!(rib > soglia))
                continue;
            TerminiRibaltamento t;
            t.Mpesi = pesi.pesoQuzetoCar * b.quzeto + p.terraBase * b.centro - p.terraImpronta * b.pilastro;
            t.gPesi = g;
            t.N = N;
            t.e = b.pilastro;
            t.U = p.acqua;
            t.gAcqua = pesi.fattoriSoll.acqua;
            t.b = b.centro;
            t.Mazioni = std::max(0.0, b.verso * Mc);
            e.termini[b.indice] = t;
            const double kr = preme ? std::max(0.0, t.stab()) / rib : 0.0;
            e.fsBordi[b.indice] = kr;
            e.ribBordi[b.indice] = b.verso * rib;
            // Of two edges alike (a footing that lifts rests on neither), the one turned harder.
            if (!trovato || kr < fs || (kr == fs && rib > std::fabs(Mr))) {
                trovato = true;
                fs = kr;
                Mr = b.verso * rib;
            }
        }
    };
    const double cx = (d.As + d.Ad) / 2, cy = (d.Bs + d.Bg) / 2;
    const double ex = pesi.eccPesoX, ey = pesi.eccPesoY;
    const Bordo x[2] = {{d.As, d.As + ex, cx, -1, 0}, {d.Ad, d.Ad - ex, cx, 1, 1}};
    const Bordo y[2] = {{d.Bg, d.Bg + ey, cy, -1, 2}, {d.Bs, d.Bs - ey, cy, 1, 3}};
    // The y direction ignores moments up to 1 kg·cm, the x direction only up to 0.1.
    direzione(x, Mye, 0.1, e.fsX, e.MyRib);
    direzione(y, Mx, 1.0, e.fsY, e.MxRib);
    return e;
}

EsitoScorrimento BaseCalc::calcScorrimento(double N, double Tx, double Ty, double MxBase,
                                           double MyBase, double B, double L, const PesiPropri& p) const
{
    // The weights resist sliding: their favourable values, the safe side; the water's
    // pressure on the base takes its part off, with its unfavourable factor. The surcharge on
    // the footing holds nothing down (PesiEquilibrio::sovraccarico).
    const double terra = p.pesoTerraFav - p.gammaPesiFav * p.equilibrio.sovraccarico;
    double V = dati.conPesoProprio ? N + p.pesoQuzetoFav + terra - p.fattoreAcquaScorr * p.equilibrio.acqua : N;
    double Bp = B, Lp = L;
    if (dati.riduciEcc && std::fabs(V) > 0.01) {
        Lp = L - 2 * std::fabs(MxBase / V);
        Bp = B - 2 * std::fabs(MyBase / V);
    }
    EsitoScorrimento e;
    e.nTot = V;
    e.gPhi = p.gPhiScorr;
    e.gCoes = p.gCoesScorr;
    e.gAcqua = p.fattoreAcquaScorr;
    e.areaEfficace = Bp >= 0 && Lp >= 0 ? Bp * Lp : 0;
    double H = modulo2D(Tx, Ty);
    if (H > 0.1)
        e.fs = (V * std::tan(deltaProgetto(p) * M_PI / 180) + e.areaEfficace * aderenzaProgetto(p)) / H;
    return e;
}

double BaseCalc::deltaProgetto(const PesiPropri& p) const
{
    return std::atan(std::tan(dati.delta * M_PI / 180) / p.gPhiScorr) * 180 / M_PI;
}

double BaseCalc::aderenzaProgetto(const PesiPropri& p) const
{
    return dati.aderenza / p.gCoesScorr;
}

LatiDaAllargare BaseCalc::tipomodifica(const double* s, double sigmaMax, double Ma, double Mb)
{
    LatiDaAllargare m;
    double mHi = std::max(std::fabs(Ma), std::fabs(Mb)), mLo = std::min(std::fabs(Ma), std::fabs(Mb));
    double sHi = massimoVettore(s, 4), sLo = minimoVettore(s, 4);
    if (std::fabs(sHi - sLo) < 0.1 || 0.1 * mHi > mHi - mLo) {
        m.codice = 3;
        return m;
    }

    // The vertex holding the largest stress, the neighbour tested and the two outcomes.
    struct Regola { int vicino, seVicino, altrimenti; };
    static const Regola regole[4] = {{1, 1, 4}, {0, 1, 2}, {3, 3, 2}, {2, 3, 4}};
    for (int i = 0; i < 4; ++i) {
        if (s[i] != sigmaMax)
            continue;
        double altri[3];
        for (int j = 0, k = 0; j < 4; ++j)
            if (j != i)
                altri[k++] = s[j];
        bool vicinoMassimo = s[regole[i].vicino] == massimoVettore(altri, 3);
        m.lati = vicinoMassimo ? regole[i].seVicino : regole[i].altrimenti;
        m.codice = vicinoMassimo ? 1 : 2;
        return m;
    }
    m.messaggi.testoPronto(Gravita::avvisoErrore, "tensioniTerreno", "BaseCalc::tipomodifica");
    return m;
}
