// The plan of the bent bars: each row at its place across the footing, with the extent it
// has in its section, a leader and a dot to its mark.
#include "data/dati_arma_quz.h"
#include "drawing/quota_ogl.h"
#include "foundation/testi.h"
#include "output/dis_quzet.h"

#include <algorithm>

namespace {
// Draws the bent bars in plan, joining two sources: the position across the footing is worked out
// here, while the extent along the bar comes from the row extremes that ferroPiegato stored when
// it drew the sections and schedules. Those drawings must therefore come first, as must the shape
// lists from which marchiSagome makes the labels. Shear and punching rows reuse the same extreme
// arrays, so the shear plan has to be drawn before the punching rows overwrite them. Both plans
// send each bar through PiantaPiegati, which adds its leader and dot.
struct Richiamo {
    double bx, by;   // leader target
};

// A bent-bar row in plan on the bars' layer, with a leader from its mark to a dot near its
// end on the text layer.
struct PiantaPiegati {
    // Held by reference, so the helper must not outlive the drawing data; both plan methods keep
    // it as a local.
    const DatiDisQuzet& d;
    std::string barre, testo;
    double raggio;

    void barra(double xa, double ya, double xb, double yb, double rx, double ry, Richiamo t) const
    {
        d.linee->inserisciLinea(float(xa), float(ya), float(xb), float(yb), barre);
        d.linee->inserisciLinea(float(t.bx), float(t.by), float(rx), float(ry), testo);
        d.cerchi->inserisciCerchio(float(rx), float(ry), float(raggio));
    }
};

// The marks of a group's shapes, as its schedule gives them: "pos. 7", or "pos. 7-9" for
// shapes marked 7 to 9.
std::string marchiSagome(const std::vector<DatiArmaQuz::SagomaPiegato>& sagome)
{
    // On an empty list minmax_element returns the end iterator, which must not be dereferenced, so
    // a group without shapes gets an empty label.
    if (sagome.empty())
        return {};
    const auto [primo, ultimo] = std::minmax_element(sagome.begin(), sagome.end(), [](const auto& a, const auto& b) {
        return a.posizione < b.posizione;
    });
    if (primo->posizione == ultimo->posizione)
        return formatta("pos. %d", primo->posizione);
    return formatta("pos. %d-%d", primo->posizione, ultimo->posizione);
}
}

void DisQuzet::pianoPiegatiTaglio(double x0, double y0, const EstremiFile& estX, const EstremiFile& estY,
                                  double xB)
{
    const DatiArmaQuz& a = *d_.datiArma;
    const ArmaturaDirezione& x = a.armaturaX;
    const ArmaturaDirezione& y = a.armaturaY;
    const PiantaPiegati pianta{d_, nomeLayer(3), nomeLayer(5), 0.2 * h};
    const bool tronco = d_.forma == FormaPlinto::troncoPiramide;
    // Measured from the column axis, this is the point midway between column face and footing
    // edge: with a side of 100 and a column of 40, (100 + 20) / 2 = 60, halfway from 20 to 100. A
    // truncated pyramid uses its top face instead.
    auto meta = [&](double lato, double largh, double top) { return tronco ? top : (lato + largh / 2) / 2; };
    d_.quote->setStileQuota(pianta.testo, 0, float(h), float(h), 6, 6);
    if (x.numTaglio > 0) {
        const int n = x.numTaglio;
        const double r = 0.05 * x.diamTaglio + a.copriferro;
        const double s = y0 + d_.Bg - meta(d_.Bg, d_.larghPilY, d_.bg) + r;
        const double t = y0 + d_.Bg + meta(d_.Bs, d_.larghPilY, d_.bs) - r;
        // m is the middle of the zone, which leaves the column axis when the two sides differ. The
        // test on n avoids dividing by zero for a single bar.
        const double m = (s + t) / 2, p = n > 1 ? (t - s) / (n - 1) : 0;
        const bool sopra = d_.Bs >= d_.Bg;
        // The caller draws shear and punching bars on the same plan, so this mark takes the
        // opposite end of the side from the one used in pianoPiegatiPunz.
        const Richiamo bt{x0 + L + 4 * h, sopra ? y0 + h : y0 + B - h};
        d_.quote->inserisciTesto(float(bt.bx - 1), float(sopra ? y0 - h : y0 + B), marchiSagome(a.sagomeTaglio[0]));
        // Rows are taken from the last to the first while k moves outwards. With n = 6, row 3
        // stands at m ± p / 2, row 2 at m ± 1.5p and row 1 at m ± 2.5p, the ends of the zone. The
        // cap must match the one in piegatiTaglio, which fills the extremes under the same row
        // index.
        for (int i = std::min((n + 1) / 2, fileMaxPiegati), k = 0; i >= 1; --i, ++k) {
            std::vector<double> ys;
            // The unpaired bar of an odd count is row 1 and goes to the middle. An odd punching
            // count may put a bar there too, so this one moves by its diameter plus 1: 2.6 for a
            // diameter of 16.
            if (n % 2 == 1 && i == 1)
                ys = {x.numPunzonamento % 2 == 1 ? m + 0.1 * x.diamTaglio + 1 : m};
            else
                ys = {m - (p / 2 + k * p), m + (p / 2 + k * p)};
            for (double yy : ys)
                pianta.barra(x0 + estX.min[i], yy, x0 + estX.max[i], yy, x0 + estX.max[i] - 5, yy, bt);
        }
    }
    if (y.numTaglio > 0) {
        const int n = y.numTaglio;
        const double r = 0.05 * y.diamTaglio + a.copriferro;
        const double s = x0 + d_.As - meta(d_.As, d_.larghPilX, d_.as) + r;
        const double t = x0 + d_.As + meta(d_.Ad, d_.larghPilX, d_.ad) - r;
        const double m = (s + t) / 2, p = n > 1 ? (t - s) / (n - 1) : 0;
        const Richiamo bt{x0 + (d_.As >= d_.Ad ? 3 * L / 4 : L / 4), y0 + B + 3 * h};
        d_.quote->inserisciTesto(float(bt.bx - 1), float(bt.by + h), marchiSagome(a.sagomeTaglio[1]));
        for (int i = std::min((n + 1) / 2, fileMaxPiegati), k = 0; i >= 1; --i, ++k) {
            std::vector<double> xs;
            if (n % 2 == 1 && i == 1)
                xs = {y.numPunzonamento % 2 == 1 ? m + 0.1 * y.diamTaglio + 1 : m};
            else
                xs = {m - (p / 2 + k * p), m + (p / 2 + k * p)};
            // The Y section is drawn from xB onwards, so its extremes lose xB to become distances
            // along B.
            for (double xx : xs)
                pianta.barra(xx, estY.min[i] - xB, xx, estY.max[i] - xB, xx, estY.max[i] - xB - 5, bt);
        }
    }
}

void DisQuzet::pianoPiegatiPunz(double x0, double y0, const EstremiFile& estX, const EstremiFile& estY, double xB)
{
    const DatiArmaQuz& a = *d_.datiArma;
    const ArmaturaDirezione& x = a.armaturaX;
    const ArmaturaDirezione& y = a.armaturaY;
    const PiantaPiegati pianta{d_, nomeLayer(3), nomeLayer(5), 0.2 * h};
    // The same limit as in piegatiPunzonamento, so no row is read whose extremes were not stored.
    const int file = std::min(a.numFilePunz, 50);
    // The zone reaches a fiftieth of the mean effective depth beyond the column face; up
    // to three bars stay within the column's width.
    auto zona = [&](int n, double largh, double r, double lato1, double lato2, double& z1, double& z2) {
        double z = n <= 3 ? largh / 2 - r : 0.02 * a.valoreRisultati + largh / 2;
        // A zone that would pass the footing edge falls back to the column's width less the inset
        // r, each side being judged on its own.
        z1 = lato1 - z < 0 ? largh / 2 - r : z;
        z2 = lato2 - z < 0 ? largh / 2 - r : z;
    };
    d_.quote->setStileQuota(pianta.testo, 0, float(h), float(h), 6, 6);
    if (x.numPunzonamento > 0) {
        const int n = x.numPunzonamento;
        const double r = 0.05 * x.diamPunzonamento + a.copriferro, q = 0.1 * x.diamPunzonamento + 1;
        double zb, za;
        zona(n, d_.larghPilY, r, d_.Bg, d_.Bs, zb, za);
        // A single bar per row stands on the column axis.
        const double s = n > 1 ? y0 + d_.Bg - zb : y0 + d_.Bg, p = n > 1 ? (zb + za) / (n - 1) : 0;
        const bool sopra = d_.Bs >= d_.Bg;
        const Richiamo bt{x0 + L + 4 * h, sopra ? y0 + B - h : y0 + h};
        d_.quote->inserisciTesto(float(bt.bx - 1), float(sopra ? y0 + B : y0 - h), marchiSagome(a.sagomePunz[0]));
        for (int i = 0; i < file; ++i)
            for (int j = 0; j < n; ++j) {
                // Rows share the same base positions, so each further row shifts by a diameter
                // plus 1 towards the middle to stay visible beside the others. With a diameter of
                // 16, row 2 is 5.2 from row 0. Dividing by 2.0 puts the middle bar of an odd count
                // in the half that moves up.
                const double yy = s + j * p + (j < n / 2.0 ? i * q : -i * q);
                pianta.barra(x0 + estX.min[i], yy, x0 + estX.max[i], yy, x0 + estX.max[i] - 5, yy, bt);
            }
    }
    if (y.numPunzonamento > 0) {
        const int n = y.numPunzonamento;
        const double r = 0.05 * y.diamPunzonamento + a.copriferro, q = 0.1 * y.diamPunzonamento + 1;
        double zl, zr;
        zona(n, d_.larghPilX, r, d_.As, d_.Ad, zl, zr);
        const double s = n > 1 ? x0 + d_.As - zl : x0 + d_.As, p = n > 1 ? (zl + zr) / (n - 1) : 0;
        const Richiamo bt{x0 + (d_.As >= d_.Ad ? L / 4 : 3 * L / 4), y0 + B + 3 * h};
        d_.quote->inserisciTesto(float(bt.bx - 1), float(bt.by + h), marchiSagome(a.sagomePunz[1]));
        for (int i = 0; i < file; ++i)
            for (int j = 0; j < n; ++j) {
                // Here n / 2 is an integer division: with n = 3 only bar 0 moves right, while the
                // middle bar moves left with the last one.
                const double xx = s + j * p + (j < n / 2 ? i * q : -i * q);
                pianta.barra(xx, estY.min[i] - xB, xx, estY.max[i] - xB, xx, estY.max[i] - xB - 5, bt);
            }
    }
}
