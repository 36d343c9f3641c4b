// Shear check of one ultimate combination: the shear across its direction, the web
// width and the effective depth, the resistances of the design code and the outcome.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "materials/unita.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/larghezza_minima.h"
#include "section_engine/larghezza_taglio.h"
#include "sections/bracci_staffe.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

namespace {
// A footing's section carries the soil's shear vertically, however its neutral axis tilts:
// its widths and depths are measured horizontally and vertically, in the section's own
// frame, where the tilt can neither clip a corner nor stretch a depth. EN 1992-1-1
// 6.2.2(1): bw is the smallest width of the tensile zone, which reaches the compressed face
// as the neutral axis' depth shrinks; the safe reading takes the smallest width over the
// whole height, a figure of the section alone that neither the bars nor the actions move
// (a frustum's top face). rho_l sets the stretched bars against the width at their own
// level, over which they are spread; d runs from them to the compressed face.
// The footing says which face its shear stretches by the shear's sign in the section's
// frame: a sagging overhang's (positive) the bottom, with the bottom bars; a hogging
// overhang's (negative) the top, whose bars alone are its tension chord: d = h - c' - phi'/2
// and rho_l of the bars above mid-height. Without top bars the depth is the one they would
// take below the cover, with none of them in rho_l.
struct SezioneFondazione {
    double bw, bRho, d, h;
    double areaTesa = -1;   // the hogging section's top bars; -1: the plane's stretched bars
};
bool misureFondazione(int nVertici, const Punto2D* const* vertici, int nf, const Punto2D* const* coordFerri,
                      const double* aree, bool tesoSotto, double copriferro, Diagnostiche* dg, SezioneFondazione& s)
{
    double ymin = 1e300, ymax = -1e300;
    for (int i = 0; i < nVertici; ++i) {
        ymin = std::min(ymin, vertici[i]->y);
        ymax = std::max(ymax, vertici[i]->y);
    }
    if (!(ymax > ymin) || nf <= 0)
        return false;
    s.bw = larghezzaMinima(nVertici, vertici, ymin, ymax, dg);
    int teso = 0;
    for (int i = 1; i < nf; ++i)
        if (tesoSotto ? coordFerri[i]->y < coordFerri[teso]->y : coordFerri[i]->y > coordFerri[teso]->y)
            teso = i;
    double yTeso = coordFerri[teso]->y;
    if (!tesoSotto) {
        const double meta = (ymin + ymax) / 2;
        s.areaTesa = 0;
        for (int i = 0; i < nf; ++i)
            if (coordFerri[i]->y > meta)
                s.areaTesa += aree[i];
        if (!(yTeso > meta))
            yTeso = ymax - copriferro;
    }
    double bFerri = 0, xFerri = 0;
    calcB(nVertici, vertici, yTeso, &bFerri, &xFerri, dg);
    s.bRho = std::max(s.bw, bFerri);
    s.d = tesoSotto ? ymax - yTeso : yTeso - ymin;
    s.h = ymax - ymin;
    return true;
}
} // namespace

int CalcSl::numBracciStaffe(double angolo) const
{
    const RisulSez2& r = *risul;
    return calcNumBracciStaffe(angolo, *formaSez, opz.dimMinBracci, opz.nBracciX, opz.nBracciY,
                               opz.nBracciY2, opz.nBracciX2, opz.modoSpilli, opz.copriferro,
                               r.legatureSismiche, r.passoMaxLegature, opz.nSpilliX, opz.passoSpilliX,
                               opz.nSpilliY, opz.passoSpilliY, opz.nSpilliY2, opz.passoSpilliY2);
}

bool CalcSl::senzaArmaturaTaglio() const
{
    const TipoElemento t = opz.tipoElemento;
    return (t == TipoElemento::dueFacce && !opz.armTaglioTipo2) ||
           (t != TipoElemento::dueFacce && consentiSenzaArmTaglio()) || t == TipoElemento::plinto;
}

// A section without bars can carry neither shear nor torsion.
bool CalcSl::senzaFerri()
{
    if (*nFerri > 0)
        return false;
    risul->esitoArmaLongTors = -4;   // verArmaLongTors
    return true;
}

void CalcSl::verifTaglioComb(int i, const PianoUltimo& p, double areaTesaTaglio, EsitoCombinazioni* e)
{
    if (!soll->conTaglio || senzaFerri())
        return;
    TaglioInLavoro g;
    g.areaTesaTaglioComb = areaTesaTaglio;
    g.conParteCompressa = !p.xReagente.empty();
    g.nBracciTaglio = opz.nBracciStaffe ? opz.nBracciStaffe : numBracciStaffe(angoliComb[i]);
    if (g.nBracciTaglio == 0)
        e->senzaBracci = true;
    e->ultimi = calcTaglio(i, g, e->ultimi);
    tieniTaglioSismico(i, e->ultimi.comb.taglioSd);
    if (normativa::esteraDa70(opz.codiceNormativa))
        tieniTaglioACI(e->ultimi.taglio.aci);
    if (e->ultimi.comb.taglioSd < 1.0)
        return;
    if (normativa::italiana(opz.codiceNormativa))
        esitoTaglio(i, e->ultimi);
    else
        esitoTaglioACI(i, e->ultimi);
}

UltimiTaglioTorsione CalcSl::calcTaglio(int i, TaglioInLavoro g, UltimiTaglioTorsione ultimi)
{
    const DatiSoll& t = *soll;
    const double a = angoliComb[i], tx = t.Tx[i], ty = t.Ty[i], mx = t.Mx[i], my = t.My[i], n = t.N[i];
    double al = sezione.alfa;
    double u = tx * std::cos(al) - ty * std::sin(al);
    double v = tx * std::sin(al) + ty * std::cos(al);
    g.taglioSd = std::fabs(std::cos(a) * v - std::sin(a) * u);

    ruotaSezione(a);
    int nf = *nFerri;
    double ymin = 0, ymax = 0, ybMin = 0, ybMax = 0;
    calcEstremiY(nVertici, vertLavoro.data(), &nf, ferriLavoro.data(), &ymin, &ymax, &ybMin, &ybMax);
    g.dTaglio = ymax - ybMin;
    g.hTaglio = ymax - ymin;
    if (std::fabs(mx) < 1e-5 && std::fabs(my) < 1e-5)
        g.dTaglio = std::max(g.dTaglio, std::fabs(ymin - ybMax));

    SezioneFondazione f;
    if (opz.tipoElemento == TipoElemento::plinto &&
        misureFondazione(nVertici, vertici.data(), nf, coordFerri, areeFerri, v >= 0, opz.copriferro, &diagnostiche, f)) {
        g.bwTaglio = f.bw;
        g.bRhoTaglio = f.bRho;
        g.dTaglio = f.d;
        g.hTaglio = f.h;
        if (f.areaTesa >= 0)
            g.areaTesaTaglioComb = f.areaTesa;
    } else {
        // The narrowest web between the extreme bars, past jumps above 10 % and slivers.
        const LarghezzeTaglio l = larghezzeTaglio(nVertici, vertLavoro.data(), ybMin, ybMax, &diagnostiche);
        g.bwTaglio = l.anima;
        g.bRhoTaglio = std::max(g.bwTaglio, l.ferri);
    }

    RisultatoTaglio e;
    const Normativa c = opz.codiceNormativa;
    if (normativa::preNtc(c)) {
        e = calcTaglioDM96(g, n, mx, my);
    } else if (normativa::esteraDa70(c)) {
        e = calcTaglioACI(g, ultimi.taglio.aci, n, mx, my);
    } else {
        e = calcTaglioNTC2008(g, n);
        if (e.conBielle)
            ultimi.cotTheta = e.cotTheta;
    }
    aggiornaTaglio(ultimi.taglio, e);
    ultimi.comb = g;
    return ultimi;
}

// The extreme shears of a seismic beam, for the rule of the shear reversal: signed by the
// larger of the combination's components.
void CalcSl::tieniTaglioSismico(int i, double taglioSd)
{
    if (!regoleTraveSismicaA() || !normativa::normeTecniche(opz.codiceNormativa))
        return;
    RisulSez2& rs = *risul;
    const double tx = soll->Tx[i], ty = soll->Ty[i];
    double dominante = std::fabs(tx) > std::fabs(ty) ? tx : ty;
    if (dominante > 0)
        rs.taglioMassimo = std::max(rs.taglioMassimo, taglioSd);
    else
        rs.taglioMinimo = std::min(rs.taglioMinimo, -taglioSd);
    rs.taglioMassimoModulo = std::max(rs.taglioMassimoModulo, taglioSd);   // taglioMaxAssoluto
}

bool CalcSl::ntc() const { return normativa::ntc(opz.codiceNormativa); }

// The NTC and the Eurocodes (codes 2 to 70) share the shear, stirrup and service rules.
bool CalcSl::famigliaNtc() const { return normativa::statiLimiteItaliana(opz.codiceNormativa); }

// A beam of the first main face in the high ductility class with the seismic stirrups.
bool CalcSl::regoleTraveSismicaA() const
{
    return opz.zonaSismica && !opz.saltaRegoleDuttilita && opz.classeDuttilita == ClasseDuttilita::alta &&
           opz.modoStaffe == ModoStaffe::sismiche && opz.tipoElemento == TipoElemento::trave &&
           opz.facciaArma == FacciaArma::prima;
}

void CalcSl::salvaTaglioGov(int i, const UltimiTaglioTorsione& u)
{
    RisulSez2& r = *risul;
    const DatiSoll& t = *soll;
    r.combTaglio = i + 1;
    r.nCombTaglio = t.N[i];
    r.mxCombTaglio = t.Mx[i];
    r.myCombTaglio = t.My[i];
    r.vxCombTaglio = t.Tx[i];
    r.vyCombTaglio = t.Ty[i];
    r.angoloCombTaglio = angoliComb[i];
    r.nBracciStaffeRis = u.comb.nBracciTaglio;
    r.altezzaUtileTaglio = u.comb.dTaglio;
    r.larghezzaTaglio = u.comb.bwTaglio;
    r.taglio.hTaglio = u.comb.hTaglio;
    r.taglio.taglioSdGov = u.comb.taglioSd;
    copiaTaglio(u.taglio, r);
    r.taglio.cotThetaTaglio = u.cotTheta;
}

// The outcome of the governing combination into the record.
void CalcSl::copiaTaglio(const RisultatoTaglio& t, RisulSez2& r)
{
    RisulSez2::Taglio& g = r.taglio;
    g.deltaTaglio = t.delta;
    g.taglioRd2 = t.vRdMax45;
    g.taglioRd1 = t.cls.vRdc;
    g.coeffR = t.cls.coeffR;
    g.rhoL = t.cls.rhoL;
    g.areaTesaTaglio = t.cls.areaTesa;
    g.taglioCls = t.vRdMax;
    g.coeffK = t.cls.k;
    g.vMin = t.cls.vMin;
    g.taglioRdc1 = t.cls.vRdc1;
    g.taglioRdc2 = t.cls.vRdc2;
    g.tensCompMedia = t.scp;
    g.alfaCw = t.alfaC;
    g.taglioRdMax25 = t.vRdMax25;
    g.momentoMod = t.aci.momentoMod;
    g.vcDettaglio = convKnTonEsatta(t.aci.vcDettaglio);
    g.vcMax = convKnTonEsatta(t.aci.vcMax);
    g.vsRich = t.aci.vsRich;
    g.vsMax = t.aci.vsMax;
    g.momentoUlt = t.aci.momentoUlt;
}

void CalcSl::salvaArmaTaglio(int i, const UltimiTaglioTorsione& u)
{
    RisulSez2& r = *risul;
    const RisultatoTaglio& t = u.taglio;
    r.combStaffe = i + 1;
    r.taglio.armTaglioRich = t.armRich;
    r.taglio.armTaglioCalc = t.armCalc;
    r.taglio.armStaffeRich = t.armStaffe;
    r.taglio.armPiegatiRich = t.armPiegati;
    r.taglio.armTaglioTot = t.armTot;
    r.taglio.taglioResStaffe = t.vRdStaffe;   // the given bars of the NTC check mode
    r.taglio.taglioResPiegati = t.vRdPiegati;
    r.taglio.bwStaffe = u.comb.bwTaglio;
    r.taglio.dStaffe = u.comb.dTaglio;
    r.taglio.hStaffe = u.comb.hTaglio;
    r.taglio.deltaStaffe = t.delta;
    r.taglio.taglioSdStaffe = u.comb.taglioSd;
    esitoComb.armTaglioRichGov = t.armRich;
    esitoComb.armTaglioCalcGov = t.armCalc;
}

void CalcSl::esitoTaglio(int i, const UltimiTaglioTorsione& u)
{
    RisulSez2& r = *risul;
    const RisultatoTaglio& t = u.taglio;
    const double vEd = u.comb.taglioSd, taglioRd1 = t.cls.vRdc;
    // The concrete's governing combination keeps the shear lines; in a footing every
    // combination the concrete alone does not carry goes on to the struts and the demand,
    // so the largest demand is stored whatever the order.
    bool governa = true;
    if (senzaArmaturaTaglio()) {
        governa = !esitoComb.clsGov.trovata || esitoComb.clsGov.piuGravosa(taglioRd1, vEd);
        if (governa) {
            r.taglio.primoTaglioCls = 0;
            salvaTaglioGov(i, u);
            esitoComb.clsGov.tieni(taglioRd1, vEd);
        }
        if (opz.tipoElemento == TipoElemento::plinto) {
            if (vEd <= taglioRd1) {
                if (!governa)
                    return;
                if (r.esitoArmaturaTaglio != 0 && r.esitoArmaturaTaglio != 3)
                    r.esitoArmaturaTaglio = 2;
                r.taglio.armTaglioRich = esitoComb.armTaglioRichGov = 0;
                return;
            }
            r.esitoArmaturaTaglio = 3;
        } else {
            if (!governa || vEd <= taglioRd1)
                return;
            r.taglio.armTaglioRich = esitoComb.armTaglioRichGov = 0;
            r.esitoArmaturaTaglio = 0;
            if (r.taglio.deltaTaglio == 0)
                r.esitoTaglio = -3;
            return;
        }
    }
    // A shear or a resistance that is not a number does not pass the struts.
    // A combination that does not govern the concrete takes the struts' lines only when it
    // crushes them.
    const bool schiaccia = !(vEd <= t.vRdMax45);
    if ((governa || schiaccia) && governaBielle(i, u) && schiaccia) {
        r.esitoTaglio = -3;
        return;
    }
    // A combination that crushes the struts asks for no bars that would help. The shear
    // lines stay those of the combination that crushes them most, and the others' demands
    // are stored as they come: the largest is kept whatever the order, struts crushed
    // before it or after.
    if (schiaccia)
        return;
    if (esitoComb.modo != ModoVerifica::armaturaData) {
        if (!(esitoComb.armTaglioRichGov > t.armRich) && esitoComb.armTaglioCalcGov < t.armCalc)
            salvaArmaTaglio(i, u);
    } else {
        double rapporto = (t.vRdStaffe + t.vRdPiegati) / vEd;
        if (r.rappTaglioMin > rapporto) {   // rappTaglioMin
            r.rappTaglioMin = rapporto;
            salvaArmaTaglio(i, u);
        }
    }
}

// The strut rule and the largest demand; the strength reduction and the crushing limit
// are already in the resistances.
void CalcSl::esitoTaglioACI(int i, const UltimiTaglioTorsione& u)
{
    governaBielle(i, u);
    // A combination whose Vs exceeds its limit asks for no bars; the others' demands are
    // stored whatever the order.
    if (u.taglio.aci.oltreVsMax)
        return;
    if (!(esitoComb.armTaglioRichGov > u.taglio.armRich))
        salvaArmaTaglio(i, u);
}

// The strut rule: the combination of the smallest VRd2 / VEd is stored.
bool CalcSl::governaBielle(int i, const UltimiTaglioTorsione& u)
{
    const double vEd = u.comb.taglioSd, taglioRd2 = u.taglio.vRdMax45;
    if (esitoComb.bielleGov.trovata && !esitoComb.bielleGov.piuGravosa(taglioRd2, vEd))
        return false;
    risul->taglio.primoTaglioRd2 = 0;
    salvaTaglioGov(i, u);
    esitoComb.bielleGov.tieni(taglioRd2, vEd);
    return true;
}
