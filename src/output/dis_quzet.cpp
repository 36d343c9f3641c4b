/*
 * Lays out the sheet of one footing, draws its parts in turn and writes each bar group's mark and
 * cut length into the record behind d_.datiArma. livelli() derives the offsets of the blocks from
 * the base sizes, the text height h and the bar counts, and disegna() places everything by them. A
 * bar function runs once inside a section, where its result is dropped, and once as a schedule,
 * where the returned length is stored. The lists of cut bars pass by reference through the plans
 * and ferriL, so puntiSezione has to come after those calls.
 */
#include "output/dis_quzet.h"

#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "output/dis_bicchiere.h"

#include <algorithm>
#include <cmath>

// Going up from the plan at the origin come the straight bars (yS1), the stirrups (yS2), the
// punching bars, the shear bars and the sections. A block without bars has height 0, so what lies
// above it moves down.
struct DisQuzet::Livelli {
    double yS1, yS2, hStaffoni, hPunz, hTaglio, yPunz, yTaglio, ySez, xB, xP;
};

DisQuzet::DisQuzet(const DatiDisQuzet& dati) : d_(dati)
{
    // A prism takes its top sizes from its base, so the run and the rise of the slope are both
    // zero in the bar functions. Only the copy d_ changes, not the caller's structure.
    if (d_.forma == FormaPlinto::parallelepipedo) {
        d_.as = d_.As, d_.ad = d_.Ad, d_.bs = d_.Bs, d_.bg = d_.Bg;
        d_.Hmin = d_.Htot;
    }
    L = d_.As + d_.Ad;
    B = d_.Bs + d_.Bg;
    // Text height in drawing cm: with the defaults, 2 * 50 * 0.1 = 10. The gaps on the sheet are
    // multiples of it and grow with the scale.
    h = double(d_.txtQuote) * d_.scala * 0.1;
}

std::string DisQuzet::nomeLayer(int indice) const { return caricaTesto(10564 + indice); }

ListeFerro DisQuzet::liste() const { return {d_.linee, d_.archi, d_.quote}; }

void DisQuzet::stileQuote(const std::string& layer, int orizz, int vert)
{
    d_.quote->setStileQuota(layer, 0, float(h), float(h), orizz, vert);
}

// A bar label: a text-only dimension under the segment.
void DisQuzet::etichetta(double x1, double y, double x2, const std::string& testo)
{
    d_.quote->inserisciQuota(float(x1), float(y), float(x2), float(y), 5, testo, 0);
}

DisQuzet::Livelli DisQuzet::livelli() const
{
    const DatiArmaQuz& a = *d_.datiArma;
    Livelli l{};
    l.yS1 = B + 12 * h;
    l.yS2 = B + 18 * h;
    l.hStaffoni = (a.armaturaX.numStaffoni > 0 || a.armaturaY.numStaffoni > 0) ? d_.Htot + 6 * h : 0;
    bool punz = a.armaturaX.numPunzonamento > 0 || a.armaturaY.numPunzonamento > 0;
    l.hPunz = punz ? passoFilaPiegati() * a.numFilePunz : 0;
    int nTaglio = std::max(a.armaturaX.numTaglio, a.armaturaY.numTaglio);
    // Half the larger count, rounded up, plus one spare step: 5 bars give 3 rows and room for 4.
    // The cap stops the height at 49 rows.
    l.hTaglio = nTaglio > 0 ? passoFilaPiegati() * (std::min((nTaglio + 1) / 2, fileMaxPiegati) + 1) : 0;
    l.yPunz = l.yS1 + l.hStaffoni + 4 * h;
    l.yTaglio = l.yS1 + l.hStaffoni + l.hPunz + 4 * h;
    l.ySez = l.yS1 + l.hStaffoni + l.hPunz + l.hTaglio + 7 * h + d_.sp;
    l.xB = L + d_.sp + (d_.forma == FormaPlinto::troncoPiramide ? 17 : 14) * h;
    l.xP = L + d_.sp + (d_.forma == FormaPlinto::troncoPiramide ? 21 : 18) * h;
    return l;
}

void DisQuzet::disegna(bool conTesti)
{
    DatiArmaQuz& a = *d_.datiArma;
    DisBicchiere* bic = d_.disBicchiere;
    const double aei = d_.aeiBicchiere, bei = d_.beiBicchiere;
    disegnaPianta(0, 0);
    if (bic)
        bic->disegnaPianta(d_.As - aei / 2 + d_.offBicchiereX, d_.Bg - bei / 2 + d_.offBicchiereY, 1, 2.0);
    const Livelli l = livelli();
    d_.cerchi->setLayerCorrente(nomeLayer(5));
    d_.archi->setLayerCorrente(nomeLayer(3));
    const double dosaggio = d_.composMagrone;
    const double he = bic ? d_.heBicchiere : 0;
    if (bic)
        bic->disegnaSezione(d_.As - aei / 2, l.ySez + d_.Htot, 1, 2.0, 1);
    // Just one of the two sections receives dosaggio, the one along the longer side; with L equal
    // to B it is this one.
    disegnaSezione(1, 0, l.ySez, d_.larghPilX, d_.As, d_.Ad, d_.as, d_.ad, true, L >= B ? dosaggio : 0,
                   d_.sporgenza[0], d_.sporgenza[1], he);
    if (bic)
        bic->disegnaSezione(l.xB + d_.Bg - bei / 2, l.ySez + d_.Htot, 1, 2.0, 0);
    disegnaSezione(2, l.xB, l.ySez, d_.larghPilY, d_.Bg, d_.Bs, d_.bg, d_.bs, false, L >= B ? 0 : dosaggio,
                   d_.sporgenza[3], d_.sporgenza[2], he);

    ElencoFerriSezione elencoX, elencoY, scarto;
    ArmaturaDirezione& x = a.armaturaX;
    ArmaturaDirezione& y = a.armaturaY;
    double xL = 0;
    if (a.ferriL) {
        xL = l.xB + B + d_.sp / 2 + 5 * h;
        double yL = std::max(13 * h + d_.Htot + a.copriferro + a.sporgenzaFerriRipresa, l.yS1);
        // When one direction alone has shear bars, the other's column is empty at that level, and
        // the L bars go there if 1.1 B fits under the sections.
        if (1.1 * B < l.ySez - d_.sp - 2.1 * h - l.yTaglio) {
            if (y.numTaglio > 0 && x.numTaglio == 0)
                xL = 0, yL = l.yTaglio;
            else if (x.numTaglio > 0 && y.numTaglio == 0)
                xL = l.xB, yL = l.yTaglio;
        }
        // A diameter outside 1 to 40 mm is replaced in the record itself, so later readers see the
        // one drawn.
        if (a.diamFerriL < 1 || a.diamFerriL > 40)
            a.diamFerriL = a.diamBarre[0];
        a.posFerriL = 5;
        contaFerri = 5;
        // ferriL appends to its lists on every call, so this one gets a throwaway list; otherwise
        // the sections would show the L bars' dots twice.
        a.lungFerriL = ferriL(xL, yL, a.diamFerriL, 5, false, scarto, scarto);
    } else {
        contaFerri = 4;
    }
    // The starter bars take the next mark (a precast column in a socket has none); the
    // bent bars follow, a mark for each shape.
    const bool ripresa = a.numFerriRipresa > 0 && !bic && a.sporgenzaFerriRipresa > 0 && a.diamFerriRipresa > 0;
    // The mark is 5 without L bars and 6 with them; 0 stands for no starter bars.
    a.posFerriRipresa = ripresa ? ++contaFerri : 0;
    if (x.numStaffoni > 0) {
        x.posStaffoni = 1;
        staffone(0, l.ySez, d_.As, d_.Ad, d_.as, d_.ad, x.numStaffoni, x.diamStaffoni, 1, true);
    }
    x.posDritti = 3;
    if (x.numDritti > 0)
        ferroDritto(0, l.ySez, d_.As, d_.Ad, d_.as, d_.ad, 1, x.numDritti, x.diamDritti, 3, true);
    if (y.numStaffoni > 0) {
        y.posStaffoni = 2;
        staffone(l.xB, l.ySez, d_.Bg, d_.Bs, d_.bg, d_.bs, y.numStaffoni, y.diamStaffoni, 2, true);
    }
    y.posDritti = 4;
    // The y bars rest on the x bars, so they rise by one x diameter: 16 mm lifts them 1.6 cm.
    if (y.numDritti > 0)
        ferroDritto(l.xB, l.ySez + 0.1 * x.diamDritti, d_.Bg, d_.Bs, d_.bg, d_.bs, 2, y.numDritti, y.diamDritti, 4,
                    true);
    if (x.numStaffoni > 0)
        x.lungStaffoni = staffone(0, l.yS2, d_.As, d_.Ad, d_.as, d_.ad, x.numStaffoni, x.diamStaffoni, 1, false);
    if (y.numStaffoni > 0)
        y.lungStaffoni =
            staffone(l.xB, l.yS2, d_.Bg, d_.Bs, d_.bg, d_.bs, y.numStaffoni, y.diamStaffoni, 2, false);

    ferriPiegatiNelleSezioni(l.xB, l.yTaglio, l.yPunz, l.ySez, l.xP);
    disegnaPianta(l.xP, 0, false);   // the bottom bars cross the column
    if (bic)
        bic->disegnaPianta(l.xP + d_.As - aei / 2 + d_.offBicchiereX, d_.Bg - bei / 2 + d_.offBicchiereY, 1, 2.0);
    pianoFerriInferiori(l.xP, 0, elencoX, elencoY);

    if (x.numDritti > 0)
        x.lungDritti = ferroDritto(0, l.yS1, d_.As, d_.Ad, d_.as, d_.ad, 1, x.numDritti, x.diamDritti, 3, false);
    if (y.numDritti > 0)
        y.lungDritti = ferroDritto(l.xB, l.yS1, d_.Bg, d_.Bs, d_.bg, d_.bs, 2, y.numDritti, y.diamDritti, 4, false);
    if (a.ferriL)
        ferriL(l.xP, 0, a.diamFerriL, 5, true, elencoX, elencoY);
    // A precast column in a socket has no starter bars.
    if (a.numFerriRipresa > 0 && !bic) {
        ferriRipresa(d_.As, l.ySez, d_.larghPilX, x.diamDritti, a.numFerriRipresa, a.diamFerriRipresa, true);
        ferriRipresa(l.xB + d_.Bg, l.ySez, d_.larghPilY, y.diamDritti, a.numFerriRipresa, a.diamFerriRipresa,
                     true);
    }
    if (x.numStaffoni > 0 || y.numStaffoni > 0)
        pianoStaffoni(0, 0, elencoX, elencoY);
    puntiSezione(0, l.ySez + 0.1 * y.diamStaffoni, elencoY, true);
    puntiSezione(l.xB, l.ySez, elencoX, false);
    if (bic)
        bic->disegna(std::max(L + xL - 2 * h, l.xP + L + d_.sp / 2 + 20 * h), -d_.sp, contaFerri);
    // The starter bars' length and count are written only beyond this point, so a caller that
    // needs them must pass conTesti true.
    if (!conTesti)
        return;
    d_.quote->setLayerCorrente(nomeLayer(6));
    // Cleared first because ferriRipresa may return early without touching the count, and with a
    // socket it is not called at all.
    a.lungFerriRipresa = 0;
    a.nFerriRipresa = 0;
    if (!bic)
        a.lungFerriRipresa = ferriRipresa(l.xP + L + d_.sp / 2 + 12 * h, 7 * h,
                                          std::min(d_.larghPilX, d_.larghPilY), a.diamFerriRipresa,
                                          a.numFerriRipresa, a.diamFerriRipresa, false);
    cartiglio(l.xP + L / 2, -d_.sp / 2 - 19 * h);
    scalaGrafica(0, -d_.sp / 2 - 17 * h);
}
