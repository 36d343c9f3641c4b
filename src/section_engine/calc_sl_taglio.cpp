// Shear check of one ultimate combination: the shear across its direction, the web
// width and the effective depth, the resistances of the design code and the outcome.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/risolvi_eq2.h"
#include "sections/bracci_staffe.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using std::numbers::pi;

int CalcSl::numBracciStaffe(double angolo) const
{
    const RisulSez2& r = *risul;
    return calcNumBracciStaffe(angolo, *formaSez, opz.dimMinBracci, opz.nBracciX, opz.nBracciY,
                               opz.nBracciY2, opz.nBracciX2, opz.modoSpilli, opz.copriferro,
                               r.impostazioni01, r.impostazioni02, opz.nSpilliX, opz.passoSpilliX,
                               opz.nSpilliY, opz.passoSpilliY, opz.nSpilliY2, opz.passoSpilliY2);
}

bool CalcSl::senzaArmaturaTaglio() const
{
    int t = opz.tipoElemento;
    return (t == 2 && !opz.armTaglioTipo2) || (t != 2 && opz.consentiSenzaArmTaglio) || t == 6;
}

int CalcSl::verifTaglioComb(int i)
{
    const DatiSoll& t = *soll;
    if (!t.conTaglio)
        return 1;
    if (*nFerri <= 0) {
        risul->esitoVerifica07 = -4;   // verArmaLongTors
        return 1;
    }
    nBracciTaglio = opz.nBracciStaffe ? opz.nBracciStaffe : numBracciStaffe(angoliComb[i]);
    if (nBracciTaglio == 0)
        opz.consentiSenzaArmTaglio = 1;
    calcTaglio(angoliComb[i], t.Tx[i], t.Ty[i], t.Mx[i], t.My[i], t.N[i]);
    if (taglioSd >= 1.0 && opz.codiceNormativa <= 70)
        esitoTaglio(i);
    return 1;
}

void CalcSl::calcTaglio(double a, double tx, double ty, double mx, double my, double n)
{
    double al = alfaPrincipale;
    double u = tx * std::cos(al) - ty * std::sin(al);
    double v = tx * std::sin(al) + ty * std::cos(al);
    taglioSd = std::fabs(std::cos(a) * v - std::sin(a) * u);

    const RisulSez2& r = *risul;
    ruotaPunti(nVertici, vertici.data(), r.xBaricentroSezione, r.yBaricentroSezione, a,
               vertLavoro.data());
    int nf = *nFerri;
    ruotaPunti(nf, coordFerri, r.xBaricentroSezione, r.yBaricentroSezione, a, ferriLavoro.data());
    double ymin = 0, ymax = 0, ybMin = 0, ybMax = 0;
    calcEstremiY(nVertici, vertLavoro.data(), &nf, ferriLavoro.data(), &ymin, &ymax, &ybMin, &ybMax);
    dTaglio = ymax - ybMin;
    hTaglio = ymax - ymin;
    if (std::fabs(mx) < 1e-5 && std::fabs(my) < 1e-5)
        dTaglio = std::max(dTaglio, std::fabs(ymin - ybMax));

    // The narrowest web between the extreme bars, past jumps above 10 % and slivers.
    int livelli = static_cast<int>(2 * (ybMax - ybMin));
    if (livelli == 0)
        livelli = 5;
    double passo = (ybMax - ybMin) / livelli, y = ybMin - passo / 2, prec = 0;
    bwTaglio = 1e6;
    for (int k = 0; k < livelli; ++k) {
        y += passo;
        double b = 0, xc = 0, salto = 0;
        calcB(nVertici, vertLavoro.data(), y, &b, &xc);
        if (b == 0) {
            b = 5.0;
            salto = 1.0;
        } else {
            salto = std::fabs(prec - b) / b;
        }
        if ((k == 0 || salto <= 0.1) && b < bwTaglio && b > 1.0)
            bwTaglio = b;
        prec = b;
    }

    if (opz.codiceNormativa == 2 || opz.codiceNormativa == 3)
        calcTaglioNTC2008(n);
    else
        segnalaErrore(0, "CalcSl::calcTaglio()");
}

void CalcSl::calcTaglioNTC2008(double n)
{
    const MaterialeSezione& m = *materiale;
    double d = dTaglio, bw = bwTaglio, vEd = taglioSd;
    taglioRd2 = 0;
    deltaTaglio = n <= 0.01 ? 1000 : ((nIntersezioniAsseLav > 0 || opz.tipoElemento == 2) ? 1 : 0);
    tensCompMedia = 0;
    alfaCw = 1;
    if (n < -0.01) {
        tensCompMedia = std::min(std::fabs(n) / risul->areaSezione, 0.2 * m.fcd);
        double r = tensCompMedia / m.fcd;
        alfaCw = r <= 0.25 ? 1 + r : (r <= 0.5 ? 1.25 : 2.5 * (1 - r));
    }
    armTaglioRich = armTaglioCalc = armTaglioTot = armStaffeRich = armPiegatiRich = 0;
    if (senzaArmaturaTaglio()) {
        areaTesaTaglio = areaTesaComb;
        rhoL = std::min(areaTesaComb / (bw * d), 0.02);
        coeffK = std::min(1 + std::sqrt(200 / (10 * d)), 2.0);
        double fck = convKgcm2Mpa(m.fck);
        double vmin = 0.035 * std::pow(coeffK, 1.5) * std::sqrt(fck);
        vMin = convKnTon(vmin);
        double scp = convKgcm2MpaEsatta(tensCompMedia);
        // d and bw in cm: 100 d bw is mm², the stresses MPa, the force N.
        taglioRdc1 = convKnTon(100 * d * bw *
                               (0.18 * coeffK * std::cbrt(100 * rhoL * fck) / m.gammaC + 0.15 * scp));
        taglioRdc2 = convKnTon(100 * d * bw * (vmin + 0.15 * scp));
        taglioRd1 = std::max(taglioRdc1, taglioRdc2);
        if (opz.tipoElemento != 6 || vEd <= taglioRd1)
            return;
    }
    // Stirrups at alfaStaffe, bent bars at alfaPiegati; a section with neither is taken
    // as one with stirrups.
    bool staffe = opz.conStaffe || !opz.conPiegati, piegati = opz.conPiegati;
    double alfa = opz.alfaStaffe * pi / 180, beta = opz.alfaPiegati * pi / 180;
    double cotA = opz.alfaStaffe == 90 ? 0 : 1 / std::tan(alfa);
    double cotB = opz.alfaPiegati == 45 ? 1.0 : (opz.alfaPiegati == 90 ? 0 : 1 / std::tan(beta));
    double cotTermine = staffe && piegati ? std::min(cotA, cotB) : (staffe ? cotA : cotB);
    double a = 0.9 * d * bw * alfaCw * 0.5 * m.fcd;
    auto vRdMax = [&](double ct) { return a * (cotTermine + ct) / (1 + ct * ct); };
    taglioRd2 = vRdMax(1.0);
    if (taglioRd2 < vEd) {
        armTaglioRich = armTaglioCalc = 100;   // the strut crushes at any angle
        return;
    }
    taglioRdMax25 = vRdMax(2.5);
    if (taglioRdMax25 > vEd) {
        cotTheta = 2.5;
    } else {
        double t1 = 0, t2 = 0;
        risolviEq2Grado(vEd - a * cotTermine, -a, vEd, &t1, &t2);
        double c1 = t1 != 0 ? 1 / t1 : 0, c2 = t2 != 0 ? 1 / t2 : 0;
        cotTheta = (c1 >= 1 && c1 <= 2.5) ? c1 : c2;
    }
    bool ntc = opz.codiceNormativa == 2 || opz.codiceNormativa == 3;
    if (opz.zonaSismica && ntc && !opz.saltaRegoleDuttilita && opz.classeDuttilita == 0 &&
        opz.modoStaffe == 1 && opz.tipoElemento == 1 && opz.facciaArma == 0)
        cotTheta = 1.0;
    taglioCls = vRdMax(cotTheta);
    double sinA = std::sin(alfa), sinB = std::sin(beta);
    double perStaffe = 100 * vEd / (0.9 * d * m.fywd * sinA * (cotA + cotTheta));
    double perPiegati = 100 * vEd / (0.9 * d * m.fyd * sinB * (cotB + cotTheta));
    if (staffe && piegati) {
        armTaglioTot = perStaffe;
        armStaffeRich = opz.quotaStaffe * perStaffe * 0.01;
        armPiegatiRich = opz.quotaPiegati * perPiegati * 0.01;
    } else if (staffe) {
        armStaffeRich = perStaffe;
    } else {
        armPiegatiRich = perPiegati;
    }
    armTaglioCalc = armStaffeRich + armPiegatiRich;
    armTaglioRich = opz.tipoElemento == 1 ? std::max(0.15 * bw, armTaglioCalc) : armTaglioCalc;
    if (modoVerifica == 0) {
        taglioResStaffe = taglioResPiegati = 0;
        if (staffe && opz.passoStaffe != 0) {
            double a1 = pi * opz.diamStaffe * opz.diamStaffe / 400;
            taglioResStaffe = std::fabs(m.fywd * 0.9 * d * sinA * (cotA + cotTheta) *
                                        opz.nBracciStaffe * a1 / opz.passoStaffe);
        }
        if (piegati && opz.passoPiegati != 0 && *nFerri > 0) {
            double aMin = *std::min_element(areeFerri, areeFerri + *nFerri);
            taglioResPiegati = std::fabs(m.fyd * 0.9 * d * sinB * (cotB + cotTheta) * opz.nPiegati *
                                         aMin / opz.passoPiegati);
        }
    }
}

void CalcSl::salvaTaglioGov(int i)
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
    r.staffe07 = nBracciTaglio;      // nBracciStaffeRis
    r.altezzaUtileTaglio = dTaglio;
    r.larghezzaTaglio = bwTaglio;    // bwTaglio
    r.taglio21 = hTaglio;            // hTaglio
    r.taglio23 = deltaTaglio;
    r.taglio24 = taglioRd2;
    r.taglio25 = taglioRd1;
    r.taglio27 = rhoL;
    r.taglio33 = areaTesaTaglio;
    taglioSdGov = taglioSd;
}

void CalcSl::salvaArmaTaglio(int i)
{
    RisulSez2& r = *risul;
    r.combStaffe = i + 1;
    r.taglio28 = armTaglioRich;
    r.taglio29 = armTaglioCalc;
    r.taglio30 = armStaffeRich;
    r.taglio31 = armPiegatiRich;
    r.taglio32 = armTaglioTot;
    armTaglioRichGov = armTaglioRich;
    armTaglioCalcGov = armTaglioCalc;
}

void CalcSl::esitoTaglio(int i)
{
    RisulSez2& r = *risul;
    double vEd = taglioSd;
    if (senzaArmaturaTaglio()) {
        bool governa = primoTaglioCls ||
                       (taglioSdGov != 0 ? taglioRd1 / vEd < taglioRd1Gov / taglioSdGov
                                         : taglioRd1 > taglioRd1Gov);
        if (!governa)
            return;
        primoTaglioCls = false;
        salvaTaglioGov(i);
        taglioRd1Gov = taglioRd1;
        if (opz.tipoElemento == 6) {
            if (vEd <= taglioRd1) {
                if (r.esitoArmaturaTaglio != 0 && r.esitoArmaturaTaglio != 3)
                    r.esitoArmaturaTaglio = 2;
                r.taglio28 = armTaglioRichGov = 0;
                return;
            }
            if (r.esitoTaglio == -3)
                return;
            r.esitoArmaturaTaglio = 3;
        } else {
            if (vEd <= taglioRd1)
                return;
            r.taglio28 = armTaglioRichGov = 0;
            r.esitoArmaturaTaglio = 0;
            if (r.taglio23 == 0)
                r.esitoTaglio = -3;
            return;
        }
    }
    bool governaRd2 = primoTaglioRd2 ||
                      (taglioSdRd2Gov != 0 ? taglioRd2 / vEd < taglioRd2Gov / taglioSdRd2Gov
                                           : taglioRd2 > taglioRd2Gov);
    if (governaRd2) {
        primoTaglioRd2 = false;
        salvaTaglioGov(i);
        taglioRd2Gov = taglioRd2;
        taglioSdRd2Gov = vEd;
        if (vEd > taglioRd2) {
            r.esitoTaglio = -3;
            return;
        }
    }
    if (modoVerifica) {
        if (!(armTaglioRichGov > armTaglioRich) && armTaglioCalcGov < armTaglioCalc)
            salvaArmaTaglio(i);
    } else {
        double rapporto = (taglioResStaffe + taglioResPiegati) / vEd;
        if (r.governante14 > rapporto) {   // rappTaglioMin
            r.governante14 = rapporto;
            salvaArmaTaglio(i);
        }
    }
}
