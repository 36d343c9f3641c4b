/*
 * Lays out the drawing of a precast column's socket and numbers its bars. disegna sets the text
 * height h, draws two sections and a plan, lays unlabelled bars over them, then draws the labelled
 * details, which write marks and lengths into the reinforcement record and add the rows of
 * sagomeBicchiere. The outline methods take their spacing as an argument, but the bar methods read
 * h, so h must be set before they run. The drawing lists keep a current layer between calls, so
 * each drawing method sets the layers it needs first.
 */
#include "output/dis_bicchiere.h"

#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/testi.h"

#include <algorithm>

// The pointers are kept as given and nothing here frees them: the record, the socket and the lists
// must outlive this object.
DisBicchiere::DisBicchiere(DatiArmaQuz* datiArma, const BicchiereElemQuze* bicchiere, double Htot, int modo,
                           float scala, float txtQuote, GestLineeOGL* linee, GestQuoteOGL* quote,
                           GestCerchiOGL* cerchi, GestArchiOGL* archi)
    : arma_(datiArma), b_(bicchiere), Htot_(Htot), modo_(modo), scala_(scala), txtQuote_(txtQuote), linee_(linee),
      quote_(quote), cerchi_(cerchi), archi_(archi)
{
}

// Layer names are consecutive entries of the text table, index 0 being text 10564 and index 5 text
// 10569, so those entries must keep their order.
std::string DisBicchiere::nomeLayer(int indice) const { return caricaTesto(10564 + indice); }

ListeFerro DisBicchiere::liste() const { return {linee_, archi_, quote_}; }

// A label is a horizontal dimension whose text is given instead of measured, so it follows the
// style last set on quote_.
void DisBicchiere::etichetta(double x1, double y, double x2, const std::string& testo)
{
    quote_->inserisciQuota(float(x1), float(y), float(x2), float(y), 5, testo, 0);
}

// The walls may taper, so four outlines are drawn, the outer and the inner one at the bottom and
// at the top, and their corners are joined. With vertical walls the top outline falls on the
// bottom one and the joining lines shrink to points.
void DisBicchiere::disegnaPianta(double x, double y, int senzaQuote, double c)
{
    const BicchiereElemQuze& b = *b_;
    linee_->setLayerCorrente(nomeLayer(0));
    quote_->setLayerCorrente(nomeLayer(1));
    const double cx = x + b.Aei / 2, cy = y + b.Bei / 2, x1 = x + b.Aei, y1 = y + b.Bei;
    auto linea = [&](double xa, double ya, double xb, double yb) {
        linee_->inserisciLinea(float(xa), float(ya), float(xb), float(yb));
    };
    auto quota = [&](double xa, double ya, double xb, double yb) {
        if (!senzaQuote)
            quote_->inserisciQuotaMisura(float(xa), float(ya), float(xb), float(yb), 1);
    };
    linea(x, y, x1, y);
    // The outer size is dimensioned 3c away from the outline and the inner bottom size 6c away,
    // which keeps the two rows apart.
    quota(x, y - 3 * c, x1, y - 3 * c);
    linea(x1, y, x1, y1);
    quota(x1 + 3 * c, y1, x1 + 3 * c, y);
    linea(x1, y1, x, y1);
    linea(x, y1, x, y);
    auto rett = [&](double a, double bb) {
        linea(cx - a / 2, cy - bb / 2, cx + a / 2, cy - bb / 2);
        linea(cx + a / 2, cy + bb / 2, cx + a / 2, cy - bb / 2);
        linea(cx + a / 2, cy + bb / 2, cx - a / 2, cy + bb / 2);
        linea(cx - a / 2, cy - bb / 2, cx - a / 2, cy + bb / 2);
    };
    auto spigoli = [&](double a1, double b1, double a2, double b2) {
        linea(cx - a1 / 2, cy + b1 / 2, cx - a2 / 2, cy + b2 / 2);
        linea(cx + a1 / 2, cy + b1 / 2, cx + a2 / 2, cy + b2 / 2);
        linea(cx + a1 / 2, cy - b1 / 2, cx + a2 / 2, cy - b2 / 2);
        linea(cx - a1 / 2, cy - b1 / 2, cx - a2 / 2, cy - b2 / 2);
    };
    rett(b.Aes, b.Bes);
    spigoli(b.Aei, b.Bei, b.Aes, b.Bes);
    linea(cx - b.Aii / 2, cy - b.Bii / 2, cx + b.Aii / 2, cy - b.Bii / 2);
    quota(cx - b.Aii / 2, y - 6 * c, cx + b.Aii / 2, y - 6 * c);
    linea(cx + b.Aii / 2, cy + b.Bii / 2, cx + b.Aii / 2, cy - b.Bii / 2);
    quota(x1 + 6 * c, cy + b.Bii / 2, x1 + 6 * c, cy - b.Bii / 2);
    linea(cx + b.Aii / 2, cy + b.Bii / 2, cx - b.Aii / 2, cy + b.Bii / 2);
    linea(cx - b.Aii / 2, cy - b.Bii / 2, cx - b.Aii / 2, cy + b.Bii / 2);
    rett(b.Ais, b.Bis);
    spigoli(b.Ais, b.Bis, b.Aii, b.Bii);
}

// The half widths to and ti are the outer and inner ones at the top, bo and bi those at the
// bottom, measured along A or B. With y 0, He 80 and Hi 60, the rim lies at 80 and the floor of
// the cavity at 20.
void DisBicchiere::disegnaSezione(double x, double y, int senzaQuote, double c, int direzioneA)
{
    const BicchiereElemQuze& b = *b_;
    const double to = (direzioneA ? b.Aes : b.Bes) / 2, ti = (direzioneA ? b.Ais : b.Bis) / 2;
    const double bo = (direzioneA ? b.Aei : b.Bei) / 2, bi = (direzioneA ? b.Aii : b.Bii) / 2;
    const double cx = x + bo, yT = y + b.He, yF = yT - b.Hi;
    linee_->setLayerCorrente(nomeLayer(0));
    quote_->setLayerCorrente(nomeLayer(1));
    auto linea = [&](double xa, double ya, double xb, double yb) {
        linee_->inserisciLinea(float(xa), float(ya), float(xb), float(yb));
    };
    auto quota = [&](double xa, double ya, double xb, double yb) {
        if (!senzaQuote)
            quote_->inserisciQuotaMisura(float(xa), float(ya), float(xb), float(yb), 1);
    };
    // A short stub of the footing's top face, repeated on the right by the last line. No line
    // closes the base between them, since the socket rises from the footing.
    linea(cx - bo, y, cx - bo - 3 * c, y);
    quota(cx + bo, y - 3 * c, cx - bo, y - 3 * c);
    linea(cx - bo, y, cx - to, yT);
    quota(cx - bo - 2 * c, y, cx - bo - 2 * c, yT);
    linea(cx - ti, yT, cx - to, yT);
    quota(cx - ti, yT + 2 * c, cx - to, yT + 2 * c);
    linea(cx - ti, yT, cx - bi, yF);
    linea(cx + bi, yF, cx - bi, yF);
    quota(cx + bi, yF + 2 * c, cx - bi, yF + 2 * c);
    linea(cx + bi, yF, cx + ti, yT);
    quota(cx + bi - 2 * c, yF, cx + bi - 2 * c, yT);
    linea(cx + to, yT, cx + ti, yT);
    quota(cx + to, yT + 2 * c, cx + ti, yT + 2 * c);
    linea(cx + to, yT, cx + bo, y);
    linea(cx + bo + 3 * c, y, cx + bo, y);
    if (!senzaQuote) {
        quote_->setLayerCorrente(nomeLayer(5));
        const char lettera = direzioneA ? 'A' : 'B';
        quote_->inserisciTestoH(float(cx), float(y - 6 * c), formatta("Sezione %c-%c", lettera, lettera), 6);
    }
}

void DisBicchiere::disegna(double x, double y, int contatore)
{
    const BicchiereElemQuze& b = *b_;
    DatiArmaQuz& a = *arma_;
    // Emptied before the early return below, so that drawing again neither doubles the rows nor
    // keeps those of a socket that no longer has bars.
    a.sagomeBicchiere.clear();
    // A text height of 2.5 at scale 50 gives h = 12.5.
    h = double(txtQuote_) * scala_ * 0.1;
    linee_->setLayerCorrente(nomeLayer(0));
    archi_->setLayerCorrente(nomeLayer(3));
    quote_->setStileQuota(nomeLayer(1), 0, float(h), float(h), 6, 6);
    // The views stand side by side with room for their dimensions: with Aei 100 and h 12.5, xB is
    // x + 260 and xP is x + 490.
    const double xA = x, xB = x + 2.1 * b.Aei + 4 * h, xP = xB + 1.8 * b.Aei + 4 * h;
    const double yV = y - b.He - 2 * h, yD = y + 15 * h;
    disegnaSezione(xA, yV, 0, h, 1);
    disegnaSezione(xB, yV, 0, h, 0);
    disegnaPianta(xP, yV, 0, h);
    // A socket the design could not reinforce has no bars to draw, label or bill: its
    // outline, and the drawing says so.
    if (!a.haBarreBicchiere()) {
        quote_->setLayerCorrente(nomeLayer(5));
        // Centred under the three views, below their titles.
        quote_->inserisciTestoH(float((xA + xP + b.Aei) / 2), float(yV - 9 * h), caricaTesto(21700), 6);
        return;
    }
    const DatiBicc& d = a.datiBicc;
    const int aperte = a.staffeVertChiuseBicc ? 0 : 1;
    // Bars in place: the final 1 turns labels and rows off, so the counts and marks can be 0.
    disegnaVerticali(xA, yV, 1, 0, d.diamVertPilastrini, 0, d.diamVertPilastrini, aperte, 0, 0, 1);
    disegnaVerticali(xB, yV, 0, 0, d.diamVertPilastrini, 0, d.diamVertPilastrini, aperte, 0, 0, 1);
    if (a.staffeOrizChiuseBicc) {
        // Each wall gets one stirrup on the top outline and one on the bottom outline. With Aei
        // 120, Aes 100 and Ais 60, the top stirrups span 10 to 30 and 90 to 110 from xP.
        const double s1 = d.diamOrizzSup1;
        const double xs = xP + (b.Aei - b.Aes) / 2, ys = yV + (b.Bei - b.Bes) / 2;
        const double lw = (b.Aes - b.Ais) / 2, lwi = (b.Aei - b.Aii) / 2;
        const double fw = (b.Bes - b.Bis) / 2, fwi = (b.Bei - b.Bii) / 2;
        disegnaStaffaParete(xs, ys, lw, b.Bes, 1, s1, 0, 0, 1, 0, 0, 1);
        disegnaStaffaParete(xP, yV, lwi, b.Bei, 1, s1, 0, 0, 0, 0, 0, 1);
        disegnaStaffaParete(xP + (b.Aei + b.Ais) / 2, ys, lw, b.Bes, 1, s1, 0, 0, 1, 0, 0, 1);
        disegnaStaffaParete(xP + (b.Aei + b.Aii) / 2, yV, lwi, b.Bei, 1, s1, 0, 0, 0, 0, 0, 1);
        disegnaStaffaParete(xs, ys, b.Aes, fw, 1, s1, 0, 0, 1, 0, 0, 1);
        disegnaStaffaParete(xP, yV, b.Aei, fwi, 1, s1, 0, 0, 0, 0, 0, 1);
        disegnaStaffaParete(xs, yV + (b.Bei + b.Bis) / 2, b.Aes, fw, 1, s1, 0, 0, 1, 0, 0, 1);
        disegnaStaffaParete(xP, yV + (b.Bei + b.Bii) / 2, b.Aei, fwi, 1, s1, 0, 0, 0, 0, 0, 1);
    } else {
        // The counts of 1 only switch each pair of bars on; with labels off they are not written
        // anywhere.
        disegnaSagomatiOrizz(xP, yV, 1, 1, d.diamOrizzSup1, 1, d.diamOrizzSup2, 0, 0, 1);
        disegnaSagomatiOrizz(xP, yV, 0, 1, d.diamOrizzSup1, 1, d.diamOrizzSup2, 1, 0, 1);
        disegnaStaffaOrizz(xP, yV, 1, 1, d.diamOrizzSup1, 0, 0, 1);
        disegnaStaffaOrizz(xP, yV, 0, 1, d.diamOrizzInf, 1, 0, 1);
    }
    // Vertical bars take marks p + 1 to p + 4, two for each section, and the horizontal ones go on
    // from p + 5. The pillar bars' length comes back as the result, the wall bars' through the
    // last argument.
    const int p = contatore;
    ArmaturaBicchiere& armA = a.barreBicc1;
    ArmaturaBicchiere& armB = a.barreBicc2;
    armA.posVertPilastrini = p + 1, armA.posVertPareti = p + 2;
    armA.lungVertPilastrini = disegnaVerticali(xA, yD, 1, armA.nVertPilastrini, d.diamVertPilastrini,
                                               armA.nVertPareti, armA.diamVertPareti, aperte, p + 1, p + 2, 0,
                                               &armA.lungVertPareti);
    armB.posVertPilastrini = p + 3, armB.posVertPareti = p + 4;
    armB.lungVertPilastrini = disegnaVerticali(xB, yD, 0, armB.nVertPilastrini, d.diamVertPilastrini,
                                               armB.nVertPareti, armB.diamVertPareti, aperte, p + 3, p + 4, 0,
                                               &armB.lungVertPareti);
    if (a.staffeOrizChiuseBicc)
        staffeChiuse(xP, yV, xB, yD, p);
    else
        sagomatiEAnelli(xP, yV, xB, yD, p);
    // Details do not add their rows in mark order: closed stirrups that share one detail list the
    // upper group, p + 6, before the lower one, p + 5.
    std::stable_sort(a.sagomeBicchiere.begin(), a.sagomeBicchiere.end(),
                     [](const DatiArmaQuz::SagomaBicchiere& s, const DatiArmaQuz::SagomaBicchiere& t) {
                         return s.posizione < t.posizione;
                     });
}
