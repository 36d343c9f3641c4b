// Bottom bars of the footing in plan: straight bars spread over a central band under the
// column and two side bands (under a foreign code where its rules lay them), shaped stirrups
// concentrated round the column.
#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "output/dis_quzet.h"

#include <algorithm>
#include <cmath>

// Draws the bottom reinforcement in plan and, as each straight bar or stirrup is placed, appends
// its offset from the base corner to the list of its direction, so plan and lists agree. For
// straight bars, pianoFerriInferiori fixes the edge inset and the leader target, distribuisci
// shares the bars among up to three bands, fascia spaces each band and ferroInPianta draws and
// records the bar. Foreign codes skip the banding and take ready positions. pianoStaffoni works
// apart from that chain, spreading the stirrups about the column axis.
void DisQuzet::pianoFerriInferiori(double x0, double y0, ElencoFerriSezione& elencoX,
                                   ElencoFerriSezione& elencoY)
{
    const DatiArmaQuz& a = *d_.datiArma;
    const ArmaturaDirezione& x = a.armaturaX;
    const ArmaturaDirezione& y = a.armaturaY;
    const std::string testo1 = nomeLayer(5);
    d_.linee->setLayerCorrente(testo1);
    d_.quote->setStileQuota(testo1, 0, float(h), float(h), 6, 6);
    // One inset serves both directions: the cover plus half the smallest of the four diameters,
    // 0.05 turning a diameter in millimetres into a radius in centimetres. With a cover of 4 and a
    // smallest diameter of 12, e = 4.6.
    const double e =
        a.copriferro + 0.05 * std::min({x.diamStaffoni, y.diamStaffoni, x.diamDritti, y.diamDritti});
    if (x.diamStaffoni != 0 || x.diamDritti != 0) {
        const bool sopra = d_.Bs >= d_.Bg;
        const double bx = x0 + L + 4 * h, by = sopra ? y0 + B - h : y0 + 2 * h;
        const double yt = sopra ? by + h : by - 1.5 * h;
        d_.quote->inserisciQuota(float(bx - 1), float(yt), float(bx + 3), float(yt), 0,
                                 formatta("pos. %d", x.posDritti), 0);
        // Open stirrups are passed as 0, so only closed ones count as bottom steel and reduce the
        // straight bars due in the central band.
        distribuisci(true, a.staffoniChiusi ? x.numStaffoni : 0, x.diamStaffoni, x.numDritti, x.diamDritti, e, bx,
                     by, x0, y0, elencoX, x.posDritti);
    }
    if (y.diamStaffoni != 0 || y.diamDritti != 0) {
        const double bx = x0 + (d_.As >= d_.Ad ? L / 4 : 3 * L / 4), by = y0 + B + 3 * h;
        d_.quote->inserisciTesto(float(bx - 1), float(by + h), formatta("pos. %d", y.posDritti));
        distribuisci(false, a.staffoniChiusi ? y.numStaffoni : 0, y.diamStaffoni, y.numDritti, y.diamDritti, e,
                     bx, by, x0, y0, elencoY, y.posDritti);
    }
    // The L bars get just a mark, a leader and a dot at the upper right corner; they are not
    // entered in the lists.
    if (a.ferriL) {
        d_.quote->inserisciTesto(float(x0 + L), float(y0 + B + 3 * h), formatta("pos. %d", a.posFerriL));
        d_.linee->inserisciLinea(float(x0 + L - 3 * e), float(y0 + B - e), float(x0 + L), float(y0 + B + 2 * h),
                                 testo1);
        d_.cerchi->inserisciCerchio(float(x0 + L - 3 * e), float(y0 + B - e), float(0.2 * h));
    }
}

// The central band carries three quarters of the bottom steel (closed stirrups included).
void DisQuzet::distribuisci(bool dirX, int nChiusi, double diamChiusi, int c, double diam, double e, double bx,
                            double by, double x0, double y0, ElencoFerriSezione& elenco, int pos)
{
    // Closed stirrups without straight bars leave nothing to lay here; pianoStaffoni draws the
    // stirrups themselves.
    if (c == 0)
        return;
    if (normativa::estera(d_.normativa)) {
        distribuisciEstera(dirX, e, bx, by, x0, y0, elenco, pos, diam);
        return;
    }
    const bool conL = d_.datiArma->ferriL != 0;
    const double As1 = M_PI * diamChiusi * diamChiusi / 400, As2 = M_PI * diam * diam / 400;
    const double A = nChiusi * As1 + c * As2;
    // The stirrups' area is taken off the three quarters before the rest is turned into whole
    // bars, rounded down. Without stirrups, 10 bars give 7.5, so 7 in the centre and 3 at the
    // sides.
    int nc = int((0.75 * A - nChiusi * As1) / As2);
    // Heavy stirrups can push the quotient down, even below zero, so half of the straight bars is
    // the floor before the parity step.
    nc = std::max(nc, c / 2);
    int ns = c - nc;
    // An even side count can be split equally on a centred column: 7 and 3 become 6 and 4, then 2
    // for each side.
    if (ns % 2 != 0)
        --nc, ++ns;
    // Spreading axis, from the lower edge (X) or from the right edge (Y).
    const double vicino = dirX ? d_.Bg : d_.Ad, lontano = dirX ? d_.Bs : d_.As;
    const double R = vicino + lontano;
    struct Fascia {
        double s = 0, t = 0;
        int n = 0;
    } centrale, bassa, alta;
    int tipoCentrale = 0;
    // With the column this close to the near edge, a band of R / 2 centred on it would pass the
    // face. The central band is therefore laid from the inset to mid-base, and the side bars go to
    // the far half.
    if (vicino < R / 4) {
        centrale = {e, R / 2};
        tipoCentrale = 1;
        alta = {R / 2, R - e};
        if (!conL)
            bassa = {e, e + 1, 1};
        alta.n = std::max(0, ns - bassa.n);
    } else if (lontano < R / 4) {
        centrale = {R / 2, R - e};
        bassa = {e, R / 2};
        // A band one unit wide exists only to carry one edge bar. With n = 1 and type 2, fascia
        // gets a step of 2 and a first bar at s + 1, which is exactly R - e.
        if (!conL)
            alta = {R - e - 1, R - e, 1};
        bassa.n = std::max(0, ns - alta.n);
    } else {
        centrale = {vicino - R / 4, vicino + R / 4};
        bassa = {e, vicino - R / 4};
        alta = {vicino + R / 4, R - e};
        // The side bars are shared in proportion to the widths outside the central band, which
        // together make R / 2. With 80 and 120 either side of the axis and ns = 4, the lower band
        // gets 30 * 4 / 100 = 1.2, so 1 bar, and the upper one 3.
        double qq = (vicino - R / 4) * ns / (R / 2);
        int q = int(std::floor(qq));
        // The margin above one half makes an exact half round down despite floating-point noise,
        // so the odd bar goes to the upper band.
        if (qq - q >= 0.50000001)
            ++q;
        bassa.n = q;
        alta.n = ns - q;
        for (Fascia* f : {&bassa, &alta}) {
            if (f->t - f->s >= 10)
                continue;
            // With L bars a side strip under 10 gets no straight bars: they fall back to the
            // central band, whose end moves in by e so that it keeps the inset even when it would
            // start on the face itself.
            if (conL) {
                f->n = 0;
                if (f == &bassa)
                    centrale.s += e;
                else
                    centrale.t -= e;
                f->s = f->t = 0;
            } else {
                // A lone bar lands on the outer end of its band, at e from the face, because type
                // 1 starts on s and type 2 ends on t.
                f->n = 1;
            }
        }
    }
    // The centre takes what the side bands did not, so later changes to the side counts need no
    // correction of nc, which is not read again.
    centrale.n = std::max(0, c - bassa.n - alta.n);
    auto traccia = [&](const Fascia& f, int tipo) {
        if (f.n <= 0 || f.t - f.s == 0)
            return;
        // For Y the bands were measured from the right edge, while bars are placed from the left.
        // With R = 200, a band from 5 to 50 becomes 195 to 150; the step in fascia turns negative
        // and the types keep their meaning.
        double s = dirX ? f.s : R - f.s, t = dirX ? f.t : R - f.t;
        fascia(dirX, x0, y0, bx, by, s, t, e, f.n, tipo, elenco, pos, diam);
    };
    traccia(centrale, tipoCentrale);
    traccia(bassa, 1);
    traccia(alta, 2);
}

void DisQuzet::fascia(bool dirX, double x0, double y0, double bx, double by, double s, double t, double e, int n,
                      int tipo, ElencoFerriSezione& elenco, int pos, double diam)
{
    const bool conL = d_.datiArma->ferriL != 0;
    double p = 0, primo = 0;
    // One bar stands in the middle of each of n equal cells, leaving half a step at both ends: 4
    // bars from 50 to 150 have a step of 25 and start at 62.5. n must be at least 1, which traccia
    // ensures.
    if (tipo == 0) {
        p = (t - s) / n;
        primo = s + p / 2;
    } else if (conL) {
        // With L bars the outer end stays free by a full step and the inner end by half a step.
        // Two bars from 5 to 50 have a step of 90 / 5 = 18 and, for type 1, stand at 23 and 41.
        p = 2 * (t - s) / (2 * n + 1);
        primo = tipo == 1 ? s + p : s + p / 2;
    } else {
        // Without L bars the outermost bar stands on the band's outer end and the inner end keeps
        // half a step. Two bars from 5 to 50 have a step of 30 and, for type 1, stand at 5 and 35.
        p = 2 * (t - s) / (2 * n - 1);
        primo = tipo == 1 ? s : s + p / 2;
    }
    for (int i = 0; i < n; ++i)
        ferroInPianta(dirX, x0, y0, bx, by, primo + i * p, e, elenco, pos, diam);
}

void DisQuzet::distribuisciEstera(bool dirX, double e, double bx, double by, double x0, double y0,
                                  ElencoFerriSezione& elenco, int pos, double diam)
{
    // These positions are used as offsets from the left or lower edge just as they come, without
    // the mirroring that traccia applies for Y.
    for (double v : d_.bandeDritti[dirX ? 0 : 1].posizioni(d_.datiArma->ferriL != 0))
        ferroInPianta(dirX, x0, y0, bx, by, v, e, elenco, pos, diam);
}

void DisQuzet::ferroInPianta(bool dirX, double x0, double y0, double bx, double by, double v, double e,
                             ElencoFerriSezione& elenco, int pos, double diam)
{
    const bool conL = d_.datiArma->ferriL != 0;
    const std::string barre = nomeLayer(3), testo1 = nomeLayer(5);
    const double r = conL && dirX ? e + h / 3 : e;
    double xa, ya, xb, yb, xr, yr;
    if (dirX) {
        xa = x0 + r, ya = y0 + v, xb = x0 + L - r, yb = ya;
        xr = x0 + L - r - 2 * e, yr = ya;
    } else {
        xa = x0 + v, ya = y0 + e, xb = xa, yb = y0 + B - e;
        xr = xa, yr = y0 + B - 3 * e;
    }
    d_.linee->inserisciLinea(float(xa), float(ya), float(xb), float(yb), barre);
    d_.linee->inserisciLinea(float(xr), float(yr), float(bx), float(by), testo1);
    d_.cerchi->inserisciCerchio(float(xr), float(yr), float(0.2 * h));
    // v is stored without x0 or y0, so the entry does not depend on where the plan is drawn.
    elenco.push_back({v, pos, diam});
}

void DisQuzet::pianoStaffoni(double x0, double y0, ElencoFerriSezione& elencoX, ElencoFerriSezione& elencoY)
{
    const DatiArmaQuz& a = *d_.datiArma;
    const std::string barre = nomeLayer(3), testo1 = nomeLayer(5);
    d_.quote->setStileQuota(testo1, 0, float(h), float(h), 6, 6);
    // Zone about the column axis: the column for few stirrups, a third of each overhang
    // more for 3 to 5, the whole base (the top face of a truncated pyramid) for more.
    auto zona = [&](int n, double lato1, double lato2, double largh, double top1, double top2, double& z1,
                    double& z2) {
        // The truncated pyramid is tested first, so its top face bounds the zone even for one
        // stirrup. Otherwise, with a side of 110 and a column of 40, 3 to 5 stirrups reach (110 -
        // 20) / 3 + 20 = 50 from the axis.
        if (d_.forma == FormaPlinto::troncoPiramide || n >= 6)
            z1 = top1, z2 = top2;
        else if (n >= 3)
            z1 = (lato1 - largh / 2) / 3 + largh / 2, z2 = (lato2 - largh / 2) / 3 + largh / 2;
        else
            z1 = z2 = largh / 2;
    };
    const ArmaturaDirezione& x = a.armaturaX;
    if (x.numStaffoni >= 1) {
        const int n = x.numStaffoni;
        const double q = 0.05 * x.diamStaffoni + a.copriferro;
        double zInf, zSup;
        zona(n, d_.Bg, d_.Bs, d_.larghPilY, d_.bg, d_.bs, zInf, zSup);
        const bool sopra = d_.Bs >= d_.Bg;
        const double bx = x0 + L + 4 * h, by = sopra ? y0 + B - h : y0 + h;
        d_.quote->inserisciTesto(float(bx - 1), float(sopra ? y0 + B : y0 - h), formatta("pos. %d", x.posStaffoni));
        for (int i = 0; i < n; ++i) {
            // For several stirrups the first and last stand q inside the zone's ends. With both
            // sides 110, zones of 50, q = 4 and n = 5, they run from 64 to 156 in steps of 23.
            const double yy = n == 1 ? y0 + (zInf + zSup) / 2 + q
                                     : y0 + d_.Bg - zInf + q + i * (zInf + zSup - 2 * q) / (n - 1);
            d_.linee->inserisciLinea(float(x0 + q), float(yy), float(x0 + L - q), float(yy), barre);
            elencoX.push_back({yy - y0, 1, x.diamStaffoni});
            d_.linee->inserisciLinea(float(bx), float(by), float(x0 + L - q - 5), float(yy), testo1);
            d_.cerchi->inserisciCerchio(float(x0 + L - q - 5), float(yy), float(0.2 * h));
        }
    }
    const ArmaturaDirezione& y = a.armaturaY;
    if (y.numStaffoni >= 1) {
        const int n = y.numStaffoni;
        const double q = 0.05 * y.diamStaffoni + a.copriferro;
        double zS, zD;
        zona(n, d_.As, d_.Ad, d_.larghPilX, d_.as, d_.ad, zS, zD);
        double bx = x0 + (d_.As >= d_.Ad ? L / 4 : 3 * L / 4);
        if (n == 1)
            bx += (zS + zD) / 2;
        const double by = y0 + B + 3 * h;
        d_.quote->inserisciTesto(float(bx - 1), float(by + h), formatta("pos. %d", y.posStaffoni));
        for (int i = 0; i < n; ++i) {
            // The test on n avoids dividing by zero for a single stirrup; with more, the last one
            // ends at As + zD - q.
            const double xx = x0 + d_.As - zS + q + (n > 1 ? i * (zS + zD - 2 * q) / (n - 1) : 0);
            d_.linee->inserisciLinea(float(xx), float(y0 + q), float(xx), float(y0 + B - q), barre);
            elencoY.push_back({xx - x0, 2, y.diamStaffoni});
            d_.linee->inserisciLinea(float(bx), float(by), float(xx), float(y0 + B - q - 5), testo1);
            d_.cerchi->inserisciCerchio(float(xx), float(y0 + B - q - 5), float(0.2 * h));
        }
    }
}
