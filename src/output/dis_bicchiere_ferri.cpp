// The socket's bars: vertical hairpins over the walls, horizontal rings, shaped bars and
// wall stirrups, and the labelled details that number them.
#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/testi.h"
#include "output/dis_bicchiere.h"

#include <algorithm>
#include <cmath>

namespace {
const char* const metaSuperiore = "orizz. metà superiore";
const char* const metaInferiore = "orizz. metà inferiore";
// Takes the count, diameter, mark and length as int, double, int, double, in that order. Only the
// label is rounded: 12 bars of 14 with mark 3 and length 230.4 read "12@14 pos. 3  L=230", while
// the row for the bill keeps 230.4.
const char* const formatoGruppo = "%d@%.0f pos. %d  L=%.0f";

// Mark and length of a group of upper horizontal bars go to the slots of both its counts.
void segnaGruppo(int& pos1, double& lung1, int& pos2, double& lung2, int pos, double lung)
{
    pos1 = pos2 = pos;
    lung1 = lung2 = lung;
}

// Whether a shaped-bar detail labels lateral bars, which take its first mark.
int laterali(int n, double diam) { return n != 0 && diam > 0 ? 1 : 0; }
}

// Called first by each bar method, because the outline methods leave the shared lists on other
// layers. It passes h on as the label size, so h must be set by then.
void DisBicchiere::stileFerri()
{
    quote_->setStileQuota(nomeLayer(4), 0, float(h), float(h), 6, 6);
    linee_->setLayerCorrente(nomeLayer(3));
    archi_->setLayerCorrente(nomeLayer(3));
}

void DisBicchiere::segnaSagoma(const char* descrizione, int pos, int n, double diam, double lunghezza)
{
    // A group with no bars or no diameter leaves no row, so callers need not test for it.
    if (n > 0 && diam > 0)
        arma_->sagomeBicchiere.push_back({descrizione, pos, n, diam, lunghezza});
}

// Draws the hairpins over the left and right walls of one section and, in a detail, labels them
// and adds their rows. (x, y) is the same point disegnaSezione takes, so equal arguments put the
// bars exactly over the section. Only the dP hairpins are drawn; dW serves to work out the wall
// bars' length.
double DisBicchiere::disegnaVerticali(double x, double y, int direzioneA, int nP, double dP, int nW, double dW,
                                      int aperte, int posP, int posW, int senzaEtichette, double* lungPareti)
{
    const BicchiereElemQuze& b = *b_;
    stileFerri();
    const double to = (direzioneA ? b.Aes : b.Bes) / 2, ti = (direzioneA ? b.Ais : b.Bis) / 2;
    const double bo = (direzioneA ? b.Aei : b.Bei) / 2, bi = (direzioneA ? b.Aii : b.Bii) / 2;
    const double xc = x + bo, He = b.He;
    // Slopes of the outer and inner faces, which the legs follow below the footing's top face. A
    // vertical face gives a cosine of practically 0 and a straight leg; one that leans 10 over a
    // height of 100 gives about 0.0995, so 56 of anchorage moves the foot some 5.6 sideways.
    const double t1 = std::atan2(He, bo - to), t2 = std::atan2(He, ti - bi);
    const bool quote = !senzaEtichette;
    const double c = arma_->copriferroBicc;
    // One hairpin over the wall on the left (lato -1) or on the right (lato 1); the two are
    // mirror images, of one length. Forty diameters of anchorage below the footing's top
    // face, at least 25 cm.
    auto forcina = [&](double diam, int lato, bool disegna) {
        // Diameters are in millimetres and lengths in centimetres, so 4 * diam is forty diameters:
        // 14 gives 56, while 6 gives 24 and is raised to 25.
        const double ancoraggio = std::max(4 * diam, 25.0);
        // Unless more than 10 cm of footing remain below the anchorage, the leg runs the full
        // depth: 56 stays 56 with Htot_ 70 but becomes 60 with Htot_ 60.
        const double g = ancoraggio + 10 < Htot_ ? ancoraggio : Htot_;
        // Both outlines start at the left foot, go over the top and end at the right foot; the
        // fifth point repeats the first to close them.
        const double xs[] = {-bo - std::cos(t1) * g, -to, -ti, -bi + std::cos(t2) * g, -bo - std::cos(t1) * g};
        const double xd[] = {bi - std::cos(t2) * g, ti, to, bo + std::cos(t1) * g, bi - std::cos(t2) * g};
        const double ys[] = {-g, He, He, -g, -g};
        const double* xx = lato < 0 ? xs : xd;
        // Open and closed hairpins share the same corners; only the drawing function differs, and
        // with it the length returned.
        if (aperte)
            return disegnaFerroXY(xc, y, 4, xx, ys, 3, diam, c, modo_, quote && disegna, disegna, nullptr, liste());
        return disegnaFerroPunti(xc, y, 4, xx, ys, diam, c, 1, modo_, quote && disegna, disegna, liste());
    };
    const double L = forcina(dP, -1, true);
    forcina(dP, 1, true);
    // The wall bars are drawn as the pillar bars are; their own diameter gives their
    // anchorage and their length.
    const double Lw = dW == dP ? L : forcina(dW, -1, false);
    // The calls that draw bars in place leave this pointer null, as they have no use for the
    // length.
    if (lungPareti)
        *lungPareti = Lw;
    if (senzaEtichette)
        return L;
    const char* descrizione = direzioneA ? "St. vert. bicchiere dir. A-A" : "St. vert. bicchiere dir. B-B";
    // The same rule as in forcina, repeated for the pillar bars so that the first label sits 1.5h
    // below their feet. The two must change together.
    const double g = std::max(4 * dP, 25.0) + 10 < Htot_ ? std::max(4 * dP, 25.0) : Htot_;
    double yl = y - g - 1.5 * h;
    // Each section shows the hairpins of two walls: those of the two corner pillars of
    // each wall, and those of the wall between them.
    if (nP != 0 && dP > 0) {
        // With nP 3 the label and the row both say 12.
        etichetta(xc - 10, yl, xc + 10, formatta(formatoGruppo, 4 * nP, dP, posP, L));
        segnaSagoma(descrizione, posP, 4 * nP, dP, L);
        yl -= 1.3 * h;
        etichetta(xc - 10, yl, xc + 10, "verticali nei pilastrini");
        yl -= 1.5 * h;
    }
    // When the pillar bars were skipped yl has not moved, so this label takes their place. With nW
    // 5 it counts 10.
    if (nW != 0 && dW > 0) {
        etichetta(xc - 10, yl, xc + 10, formatta(formatoGruppo, 2 * nW, dW, posW, Lw));
        segnaSagoma(descrizione, posW, 2 * nW, dW, Lw);
        etichetta(xc - 10, yl - 1.3 * h, xc + 10, "verticali nelle pareti");
    }
    return L;
}

// One closed ring goes round all four walls, so n is not doubled as it is for bars that belong to
// a single wall. superiore chooses the outline the ring follows and inferiore only the caption, so
// callers must pass them as opposites.
double DisBicchiere::disegnaStaffaOrizz(double x, double y, int superiore, int n, double diam, int inferiore,
                                        int pos, int senzaEtichette)
{
    const BicchiereElemQuze& b = *b_;
    stileFerri();
    const double hw = (superiore ? b.Aes : b.Aei) / 2, hd = (superiore ? b.Bes : b.Bei) / 2;
    const double cx = x + b.Aei / 2, cy = y + b.Bei / 2;
    // These points are already absolute, which is why the ring is drawn from origin (0, 0).
    const double xx[] = {cx - hw, cx - hw, cx + hw, cx + hw, cx - hw};
    const double yy[] = {cy - hd, cy + hd, cy + hd, cy - hd, cy - hd};
    double L = disegnaFerroPunti(0, 0, 4, xx, yy, diam, arma_->copriferroBicc, 1, modo_, !senzaEtichette, true,
                                 liste());
    if (!senzaEtichette && diam > 0) {
        const double yl = cy - hd - 1.5 * h;
        etichetta(cx, yl, cx + 3, formatta(formatoGruppo, n, diam, pos, L));
        etichetta(cx, yl - 1.5 * h, cx + 3, inferiore ? metaInferiore : metaSuperiore);
        segnaSagoma(superiore ? "Staffe orizz. bicchiere sup" : "Staffe orizz. bicchiere inf", pos, n, diam, L);
    }
    return L;
}

// Draws shaped bars in two pairs: the lateral ones in the walls to the left and right, the front
// ones in the walls above and below in plan. A count of 0 leaves its pair out. As in
// disegnaStaffaOrizz, superiore chooses the outline and inferiore the caption.
double DisBicchiere::disegnaSagomatiOrizz(double x, double y, int superiore, int nLaterali, double diamLaterali,
                                          int nFrontali, double diamFrontali, int inferiore, int pos,
                                          int senzaEtichette, double* lungFrontale)
{
    const BicchiereElemQuze& b = *b_;
    stileFerri();
    const double ao = (superiore ? b.Aes : b.Aei) / 2, bo = (superiore ? b.Bes : b.Bei) / 2;
    const double ai = (superiore ? b.Ais : b.Aii) / 2, bi = (superiore ? b.Bis : b.Bii) / 2;
    const double cx = x + b.Aei / 2, cy = y + b.Bei / 2;
    const double c = arma_->copriferroBicc;
    // Half the diameter in centimetres plus the cover: a 12 mm bar with a cover of 3 gives 3.6, so
    // in a detail sep is 7.2.
    const double off = (nLaterali != 0 ? diamLaterali : diamFrontali) * 0.05 + c;
    // In a detail the second pair is pulled inward so that the pairs do not overlap.
    const double sep = senzaEtichette ? 0 : 2 * off;
    const bool quote = !senzaEtichette;
    // Each list must hold exactly four points: the arrays have room for those and the closing one,
    // and a longer list would write past their end.
    auto ferro = [&](std::initializer_list<double> xs, std::initializer_list<double> ys, double diam,
                     const int* tipi) {
        double px[5], py[5];
        std::copy(xs.begin(), xs.end(), px);
        std::copy(ys.begin(), ys.end(), py);
        px[4] = px[0], py[4] = py[0];
        return disegnaFerroXY(cx, cy, 4, px, py, 3, diam, c, modo_, quote, true, tipi, liste());
    };
    // Each pair is one bar in each of two opposite walls, the two alike (one the other
    // turned half round): one bar's length is the pair's shape.
    double lLaterale = 0, lFrontale = 0;
    if (nLaterali != 0) {
        static const int tipiS[] = {6, 4, 6}, tipiD[] = {6, 5, 6};
        lLaterale = ferro({-ao, -ai, -ai, -ao}, {bo, bo, -bo, -bo}, diamLaterali, tipiS);
        ferro({ao, ai, ai, ao}, {-bo, -bo, bo, bo}, diamLaterali, tipiD);
    }
    if (nFrontali != 0) {
        // sep moves the whole bar and not just one leg, so the length is the same as that of the
        // bar in place.
        lFrontale = ferro({ao, ao, -ao, -ao}, {bo - sep, bi - sep, bi - sep, bo - sep}, diamFrontali, nullptr);
        ferro({-ao, -ao, ao, ao}, {-bo + sep, -bi + sep, -bi + sep, -bo + sep}, diamFrontali, nullptr);
    }
    if (lungFrontale)
        *lungFrontale = lFrontale;
    if (!senzaEtichette) {
        // Beside lateral bars the front pair comes one for each lateral one.
        const int nF = nLaterali != 0 ? nLaterali : nFrontali;
        const char* descrizione = superiore ? "Sagomati orizz. bicchiere sup" : "Sagomati orizz. bicchiere inf";
        double yl = nLaterali != 0 ? cy - bo - 1.5 * h : cy - bo;
        // The front bars are another shape (another length, often another diameter): a
        // workshop cuts by mark, so they take the mark after the lateral ones.
        int posFrontali = pos;
        // sagomatiEAnelli advances its own mark with this same test. If the two differed, the next
        // detail would repeat or skip a mark.
        if (laterali(nLaterali, diamLaterali)) {
            etichetta(cx, yl, cx + 5, formatta(formatoGruppo, 2 * nLaterali, diamLaterali, pos, lLaterale));
            segnaSagoma(descrizione, pos, 2 * nLaterali, diamLaterali, lLaterale);
            yl -= 1.5 * h;
            ++posFrontali;
        }
        if (nFrontali != 0 && diamFrontali > 0) {
            // Beside lateral bars nFrontali only switches the pair on: with nLaterali 4 and
            // nFrontali 1, both labels say 8.
            etichetta(cx, yl, cx + 5, formatta(formatoGruppo, 2 * nF, diamFrontali, posFrontali, lFrontale));
            segnaSagoma(descrizione, posFrontali, 2 * nF, diamFrontali, lFrontale);
            yl -= 1.5 * h;
        }
        etichetta(cx, yl, cx + 4, inferiore ? metaInferiore : metaSuperiore);
    }
    // The lateral length wins when both pairs are drawn; a caller that also needs the front one
    // must pass lungFrontale.
    return nLaterali != 0 ? lLaterale : lFrontale;
}

// Draws one closed stirrup with its lower-left corner at (x, y). With nInf 0 the detail stands for
// a single half of the socket, the one superiore names. Otherwise it stands for both: n, diam and
// pos describe the upper stirrups, nInf, diamInf and posInf the lower ones.
double DisBicchiere::disegnaStaffaParete(double x, double y, double larghezza, double altezza, int n, double diam,
                                         int nInf, double diamInf, int superiore, int pos, int posInf,
                                         int senzaEtichette)
{
    stileFerri();
    const double xx[] = {0, 0, larghezza, larghezza, 0};
    const double yy[] = {0, altezza, altezza, 0, 0};
    double L = disegnaFerroPunti(x, y, 4, xx, yy, diam, arma_->copriferroBicc, 1, modo_, !senzaEtichette, true,
                                 liste());
    if (senzaEtichette || !(diam > 0))
        return L;
    // One stirrup round each of the two opposite walls the detail stands for.
    const double x2 = x + larghezza;
    const char* sup = "Staffe orizz. bicchiere sup";
    const char* inf = "Staffe orizz. bicchiere inf.";
    // With n 6 the label says 12.
    etichetta(x, y - 2 * h, x2, formatta(formatoGruppo, 2 * n, diam, pos, L));
    if (nInf == 0) {
        etichetta(x, y - 3.5 * h, x2, superiore ? metaSuperiore : metaInferiore);
        segnaSagoma(superiore ? sup : inf, pos, 2 * n, diam, L);
        return L;
    }
    // The lower stirrups take the same shape in their own diameter.
    const double lInf = diamInf == diam ? L
                                        : disegnaFerroPunti(x, y, 4, xx, yy, diamInf, arma_->copriferroBicc, 1, modo_,
                                                            false, false, liste());
    etichetta(x, y - 3.5 * h, x2, metaSuperiore);
    segnaSagoma(sup, pos, 2 * n, diam, L);
    if (diamInf > 0) {
        etichetta(x, y - 5.2 * h, x2, formatta(formatoGruppo, 2 * nInf, diamInf, posInf, lInf));
        etichetta(x, y - 6.7 * h, x2, metaInferiore);
        segnaSagoma(inf, posInf, 2 * nInf, diamInf, lInf);
    }
    return L;
}

// Details of the closed wall stirrups. Marks are fixed whatever is drawn: p + 5 and p + 6 for the
// lower and upper stirrups of the walls that run along A, p + 7 and p + 8 for those along B.
void DisBicchiere::staffeChiuse(double xP, double yV, double xB, double yD, int p)
{
    const BicchiereElemQuze& b = *b_;
    DatiArmaQuz& a = *arma_;
    ArmaturaBicchiere& A = a.barreBicc1;
    ArmaturaBicchiere& B = a.barreBicc2;
    DatiBicc& d = a.datiBicc;
    const int nU1 = B.nOrizz2 + A.nOrizz4, nU2 = A.nOrizz2 + B.nOrizz4;
    const int nR1 = A.nOrizz1 + B.nOrizz3, nR3 = A.nOrizz3 + B.nOrizz1;
    // One closed stirrup serves both of the counts it replaces, so the larger one decides: nU1 5
    // and nR3 4 give nSupA 5.
    const int nSupA = std::max(nU1, nR3), nSupB = std::max(nU2, nR1);
    // One mark and one length go into four slots of the record, since the single stirrup stands
    // for all of those counts.
    auto gruppoA = [&](double l) {
        segnaGruppo(A.posOrizz4, A.lungOrizz4, B.posOrizz2, B.lungOrizz2, p + 6, l);
        segnaGruppo(A.posOrizz3, A.lungOrizz3, B.posOrizz1, B.lungOrizz1, p + 6, l);
    };
    auto gruppoB = [&](double l) {
        segnaGruppo(B.posOrizz4, B.lungOrizz4, A.posOrizz2, A.lungOrizz2, p + 8, l);
        segnaGruppo(B.posOrizz3, B.lungOrizz3, A.posOrizz1, A.lungOrizz1, p + 8, l);
    };
    d.posOrizzInfA = p + 5;
    // If neither the outer length nor the wall thickness changes from bottom to top, one shape
    // fits both halves and a single detail carries two labels. The sizes are compared exactly, so
    // the slightest taper gives two details.
    if (b.Aei == b.Aes && b.Bei - b.Bii == b.Bes - b.Bis) {
        double l = disegnaStaffaParete(xP, yV + b.Bei + 13 * h, b.Aes, (b.Bes - b.Bis) / 2, nSupA, d.diamOrizzSup2,
                                       d.nOrizzInf, d.diamOrizzInf, 1, p + 6, d.posOrizzInfA, 0);
        gruppoA(l);
        d.lungOrizzInfA = l;
    } else {
        d.lungOrizzInfA = disegnaStaffaParete(xP, yV + b.Bei + 10 * h, b.Aei, (b.Bei - b.Bii) / 2, d.nOrizzInf,
                                              d.diamOrizzInf, 0, 0, 0, d.posOrizzInfA, 0, 0);
        // The upper stirrup's detail starts 9h above the top of the lower one, which leaves room
        // for its own labels, reaching 3.5h below it.
        gruppoA(disegnaStaffaParete(xP, yV + b.Bei + 10 * h + (b.Bei - b.Bii) / 2 + 9 * h, b.Aes,
                                    (b.Bes - b.Bis) / 2, nSupA, d.diamOrizzSup2, 0, 0, 1, p + 6, 0, 0));
    }
    d.posOrizzInfB = p + 7;
    // The same choice for the walls along B, with the roles of the two sizes exchanged.
    if (b.Bei == b.Bes && b.Aei - b.Aii == b.Aes - b.Ais) {
        double l = disegnaStaffaParete(xP + b.Ais / 2, yD + b.He + 16 * h, (b.Aes - b.Ais) / 2, b.Bes, nSupB,
                                       d.diamOrizzSup1, d.nOrizzInf, d.diamOrizzInf, 1, p + 8, d.posOrizzInfB, 0);
        gruppoB(l);
        d.lungOrizzInfB = l;
    } else {
        d.lungOrizzInfB = disegnaStaffaParete(xB - 3 * h, yD + b.He + 10 * h, (b.Aei - b.Aii) / 2, b.Bei,
                                              d.nOrizzInf, d.diamOrizzInf, 0, 0, 0, d.posOrizzInfB, 0, 0);
        gruppoB(disegnaStaffaParete(xB - 3 * h + b.Aes + 16 * h, yD + b.He + 10 * h, (b.Aes - b.Ais) / 2, b.Bes,
                                    nSupB, d.diamOrizzSup1, 0, 0, 1, p + 8, 0, 0));
    }
}

// Details of the shaped bars and of the rings, used when the stirrups are not closed. q runs
// through the marks and each step relies on the one before, so the order of the details is also
// the order of the numbers. With bars in every group the marks end at p + 10.
void DisBicchiere::sagomatiEAnelli(double xP, double yV, double xB, double yD, int p)
{
    const BicchiereElemQuze& b = *b_;
    DatiArmaQuz& a = *arma_;
    ArmaturaBicchiere& A = a.barreBicc1;
    ArmaturaBicchiere& B = a.barreBicc2;
    DatiBicc& d = a.datiBicc;
    // nU1 counts the upper front bars and nU2 the upper lateral ones; nR1 and nR3 are the two
    // candidate counts for the upper ring.
    const int nU1 = B.nOrizz2 + A.nOrizz4, nU2 = A.nOrizz2 + B.nOrizz4;
    const int nR1 = A.nOrizz1 + B.nOrizz3, nR3 = A.nOrizz3 + B.nOrizz1;
    double yU = yV + 1.2 * b.Bei + 5 * h;
    int q = p + 5;
    // The upper bars share a detail only if both count and diameter agree, because the shared one
    // labels the front bars with the lateral count. Otherwise the front bars take p + 5 and the
    // lateral ones p + 6, each in a detail of its own.
    if (nU1 != nU2 || d.diamOrizzSup1 != d.diamOrizzSup2) {
        double l = disegnaSagomatiOrizz(xP, yU, 1, 0, 0, nU1, d.diamOrizzSup2, 0, q, 0);
        segnaGruppo(A.posOrizz4, A.lungOrizz4, B.posOrizz2, B.lungOrizz2, q, l);
        yU += 1.2 * b.Bei + 6 * h;
        q = p + 6;
        l = disegnaSagomatiOrizz(xP, yU, 1, nU2, d.diamOrizzSup1, 0, 0, 0, q, 0);
        segnaGruppo(B.posOrizz4, B.lungOrizz4, A.posOrizz2, A.lungOrizz2, q, l);
    } else {
        // One detail, two shapes: the lateral bars at q, the front ones after them.
        double lF = 0;
        // With nU1 and nU2 both 4, the lateral bars are labelled 8 at p + 5 and the front ones 8
        // at p + 6. Their lengths differ, so lF brings back the second.
        double l = disegnaSagomatiOrizz(xP, yU, 1, nU2, d.diamOrizzSup1, 1, d.diamOrizzSup2, 0, q, 0, &lF);
        segnaGruppo(B.posOrizz4, B.lungOrizz4, A.posOrizz2, A.lungOrizz2, q, l);
        q += laterali(nU2, d.diamOrizzSup1);
        segnaGruppo(A.posOrizz4, A.lungOrizz4, B.posOrizz2, B.lungOrizz2, q, lF);
    }
    yU += 1.2 * b.Bei + 6 * h;
    // The lower detail's lateral bars at q + 1, its front ones after them.
    d.posOrizzInfA = q + 1;
    d.lungOrizzInfA = disegnaSagomatiOrizz(xP, yU, 0, d.nOrizzInf, d.diamOrizzInf, 1, d.diamOrizzInf, 1, q + 1, 0);
    // From q = p + 6 the lower lateral bars have taken p + 7 and the front ones p + 8. This step
    // brings q to p + 7, so the rings below get p + 9 and p + 10.
    q += laterali(d.nOrizzInf, d.diamOrizzInf);
    const double yAnello = yD + b.He + 7 * h;
    // A single upper ring is detailed, for the pair of directions with the larger total area;
    // equal areas take the second branch. The count, the diameter and the slots written must all
    // belong to the same pair.
    if (A.areaOrizz1 + B.areaOrizz3 > A.areaOrizz3 + B.areaOrizz1) {
        double l = disegnaStaffaOrizz(xB, yAnello, 1, nR1, d.diamOrizzSup1, 0, q + 2, 0);
        segnaGruppo(A.posOrizz1, A.lungOrizz1, B.posOrizz3, B.lungOrizz3, q + 2, l);
    } else {
        double l = disegnaStaffaOrizz(xB, yAnello, 1, nR3, d.diamOrizzSup2, 0, q + 2, 0);
        segnaGruppo(A.posOrizz3, A.lungOrizz3, B.posOrizz1, B.lungOrizz1, q + 2, l);
    }
    d.posOrizzInfB = q + 3;
    // The lower ring follows the bottom outline and stands above the upper one, clear of it by the
    // socket's depth and 7h.
    d.lungOrizzInfB = disegnaStaffaOrizz(xB, yAnello + b.Bei + 7 * h, 0, d.nOrizzInf, d.diamOrizzInf, 1, q + 3, 0);
}
