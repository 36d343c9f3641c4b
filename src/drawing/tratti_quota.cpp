// The drawings shared by the dimension figures: the stroke text with its lines, and the
// lines and text place of the font renderings.
#include "drawing/campi_quota.h"

#include "drawing/carta_stampa.h"
#include "drawing/figura_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/testo_tratti.h"
#include "foundation/globali.h"

#include <cmath>
#include <numbers>

namespace {
// Scales both arrow measures: with hc = 10 the half opening is 0.5 * 10 * 0.6 = 3.
constexpr double fattoreFreccia = 0.6;

// Takes the ends in the axes of p, the first along the segment and the second across it, and hands
// them to s in drawing coordinates.
void tratto(const Segmento& s, const RiferimentoQuota& p, double a1, double b1, double a2, double b2)
{
    s(p.xLocale(a1, b1), p.yLocale(a1, b1), p.xLocale(a2, b2), p.yLocale(a2, b2));
}

// Angle in radians from the first point to the second, over the full turn: swapping the points
// turns the text by half a turn. Coincident points give 0.
double direzione(const CampiQuota& q)
{
    return std::atan2(double(q.y2) - q.y1, double(q.x2) - q.x1);
}

// Offset of a text along the segment from it, in cell heights of the font.
double scostamentoTestoFont(int tipo)
{
    static const std::pair<int, double> scostamenti[] = {{4, 0.2}, {10, 0.3}, {11, 0.1},
                                                         {5, -0.8}, {8, -1.2}, {9, -0.8}};
    for (auto [t, f] : scostamenti)
        if (t == tipo)
            return f;
    return 0;
}

// Draws the text one character cell after another, scaling the grid of sixths by the cell's width
// and height. The frame comes by value, so the text's own shift moves the glyphs and leaves the
// caller's lines where they are.
void scriviGlifi(const CampiQuota& q, RiferimentoQuota p1, double alfa0, double beta0, const Segmento& s)
{
    p1.x += q.dxTesto;
    p1.y += q.dyTesto;
    const double w = q.larghezzaCarattere, h = q.altezzaTesto;
    double alfa = alfa0;
    for (char c : q.testo) {
        const std::vector<PuntoGlifo>& g = glifoTratti(c);
        for (std::size_t i = 0; i + 1 < g.size(); ++i) {
            // Skips the marker: with points A, B, lift, C, D the pair A-B is drawn, then i = 1
            // meets the lift, moves to 2 and the loop takes it to 3, where C-D starts.
            if (g[i + 1].x == pennaSollevata) {
                i += 1;
                continue;
            }
            tratto(s, p1, alfa + g[i].x * w / 6, beta0 + g[i].y * h / 6, alfa + g[i + 1].x * w / 6,
                   beta0 + g[i + 1].y * h / 6);
        }
        // A point advances a third of a cell, though the lengths used to place the text count a
        // full cell for it.
        alfa += c == '.' ? w / 3 : w;
    }
}
}  // namespace

// The returned function holds the page by pointer, so the page must outlive it.
Segmento segmentoSuCarta(CartaStampa* carta, TColor colore)
{
    return [carta, colore](double xa, double ya, double xb, double yb) {
        carta->spostaA(suCarta(xa), suCarta(ya));
        carta->lineaA(suCarta(xb), suCarta(yb));
        // The end point too, as a line leaves it out.
        carta->pixel(suCarta(xb), suCarta(yb), colore);
    };
}

// True when the text takes at most 60% of the length. Otherwise false, even if the cell is then
// reduced: with length 10 and three characters 5 wide, 15 exceeds 6, and as 5 exceeds 4 the cell
// becomes 4 by 4. The change stays in q, so callers must read the sizes after this call.
bool restringiTesto(CampiQuota& q, double lunghezza)
{
    if (!(0.6 * lunghezza < q.testo.size() * double(q.larghezzaCarattere)))
        return true;
    if (0.4 * lunghezza < q.larghezzaCarattere)
        q.larghezzaCarattere = q.altezzaTesto = float(0.4 * lunghezza);
    return false;
}

// Draws line, end marks and end strokes at height t over the segment, p1 being the origin at one
// end and p2 at the other. With neither outside text nor room for it, only the end strokes are
// drawn.
bool tracciaLineeQuota(const RiferimentoQuota& p1, const RiferimentoQuota& p2, StileEstremi stile,
                       const LineeQuota& l, const Segmento& s)
{
    const double t = l.t, hc = l.hc;
    if (stile.testoEsterno) {
        tratto(s, p1, 0, t, l.lunghezza, t);
    } else if (l.entra) {
        // Half of what the gap leaves: length 100 and gap 40 give 30 at each end. The callers in
        // this file set entra only for a text within 0.6 of the length, so their gaps of 1.2 or
        // 1.6 times the text stay shorter than the line.
        double g = (l.lunghezza - l.vuoto) / 2;
        tratto(s, p1, 0, t, g, t);
        tratto(s, p2, -g, t, 0, t);
    }
    if (l.entra || stile.testoEsterno) {
        if (stile.tacche) {
            double a = hc / 3;
            tratto(s, p1, -a, t - a, a, t + a);
            tratto(s, p2, -a, t - a, a, t + a);
        } else {
            double lf = l.freccia * hc * fattoreFreccia, b = 0.5 * hc * fattoreFreccia;
            // Two barbs per end, one on each side of the line; both arrows have their tip on the
            // end and open inward.
            for (double verso : {1.0, -1.0}) {
                tratto(s, p1, 0, t, lf, t + verso * b);
                tratto(s, p2, 0, t, -lf, t + verso * b);
            }
        }
    }
    tratto(s, p1, 0, t - hc, 0, t + hc);
    tratto(s, p2, 0, t - hc, 0, t + hc);
    return stile.testoEsterno;
}

bool eQuotaFont(int tipo)
{
    return tipo >= 1 && tipo <= 3;
}

// Type 2 carries its line h above the segment and type 3 h below it; the others keep it on the
// segment.
double scostamentoLineaFont(int tipo, double h)
{
    return tipo == 2 ? h : tipo == 3 ? -h : 0;
}

// Finds where the first glyph starts, in the axes of the first point. For a dimension it also
// draws the lines, and it may reduce the character cell in q.
PostoTratti posaTratti(CampiQuota& q, StileEstremi stile, double lunghezza, const Segmento& s)
{
    const double fi = direzione(q);
    RiferimentoQuota p1 = riferimentoQuota(q.x1, q.y1, fi), p2 = riferimentoQuota(q.x2, q.y2, fi);
    double beta0 = -q.altezzaTesto / 2.0;
    if (eQuota(q.tipoQuota)) {
        bool entra = restringiTesto(q, lunghezza);
        double h = q.altezzaTesto, n = q.testo.size() * double(q.larghezzaCarattere);
        bool esterno = tracciaLineeQuota(p1, p2, stile, {lunghezza, 0, h, 1.2 * n, frecciaFont, entra}, s);
        beta0 = esterno ? h / 2 : -h / 2;
    } else if (q.tipoQuota == 4) {
        beta0 = q.altezzaTesto / 2.0;
    } else if (q.tipoQuota == 5) {
        beta0 = -1.5 * q.altezzaTesto;
    }
    // Read again here, as restringiTesto may have changed the cell above.
    const double h = q.altezzaTesto, n = q.testo.size() * double(q.larghezzaCarattere);
    // Centres the text on the segment; a text longer than the segment starts before it, as length
    // 10 and text 12 give -1.
    double alfa0 = (lunghezza - n) / 2;
    // Other texts are anchored on the first point by their own alignment: 2 ends there, 6 is
    // centred there, and the rest start there.
    if (!eQuota(q.tipoQuota) && !eTestoSuSegmento(q.tipoQuota)) {
        alfa0 = q.allineamentoOrizz == 2 ? -n : q.allineamentoOrizz == 6 ? -n / 2 : 0;
        beta0 = q.allineamentoVert == 0 ? -h : q.allineamentoVert == 6 ? -h / 2 : 0;
    }
    return {alfa0, beta0};
}

void tracciaTratti(CampiQuota& q, StileEstremi stile, double lunghezza, const Segmento& s)
{
    // Placing comes first: it settles the cell size in q that scriviGlifi then uses.
    const PostoTratti o = posaTratti(q, stile, lunghezza, s);
    scriviGlifi(q, riferimentoQuota(q.x1, q.y1, direzione(q)), o.alfa0, o.beta0, s);
}

// The counterpart of posaTratti for real fonts: H is the cell height and e the mean character
// width, so the text's length is an estimate. It draws the lines of a dimension, overwrites
// alignments in q, and returns the point with the flags to write the text by.
PostoTesto posaTestoFont(CampiQuota& q, StileEstremi stile, double lunghezza, double H, double e,
                         const Segmento& s)
{
    const double fi = direzione(q);
    RiferimentoQuota p1 = riferimentoQuota(q.x1, q.y1, fi), p2 = riferimentoQuota(q.x2, q.y2, fi);
    double n = q.testo.size() * e;
    double alfa0 = 0, beta0 = 0;
    if (eQuotaFont(q.tipoQuota)) {
        q.allineamentoOrizz = 6;
        alfa0 = lunghezza / 2;
        double t = scostamentoLineaFont(q.tipoQuota, H);
        bool entra = true;
        // Same limits as restringiTesto, but only the local sizes shrink: the marks get smaller
        // while q keeps its text height.
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < e)
                e = H = 0.4 * lunghezza;
            n = q.testo.size() * e;
            entra = false;
        }
        bool esterno = tracciaLineeQuota(p1, p2, stile, {lunghezza, t, H, 1.6 * n, frecciaFont, entra}, s);
        beta0 = esterno ? t + 0.2 * H : t - H / 3;
    } else {
        alfa0 = q.allineamentoOrizz == 6 ? lunghezza / 2 : q.allineamentoOrizz == 2 ? lunghezza : 0;
        if (eTestoSuSegmento(q.tipoQuota)) {
            q.allineamentoVert = 6;
            beta0 = scostamentoTestoFont(q.tipoQuota) * H;
        } else {
            beta0 = q.allineamentoVert == 0 ? -0.6 * H : q.allineamentoVert == 6 ? -0.3 * H : 0;
        }
    }
    // 6 stands for the middle only within this code. As a text flag it would be TA_CENTER and
    // alter the horizontal alignment, so the baseline is used, beta0 having already lowered it.
    int verticale = q.allineamentoVert == 6 ? TA_BASELINE : q.allineamentoVert;
    return {p1.xLocale(alfa0, beta0) + q.dxTesto, p1.yLocale(alfa0, beta0) + q.dyTesto,
            q.allineamentoOrizz | verticale};
}

void disegnaFontSuCarta(CampiQuota& q, StileEstremi stile, double lunghezza, CartaStampa* carta, TColor colore,
                        const OpzioniCad* opzioni)
{
    const double fi = direzione(q);
    const int s = scalaStampa != 0 ? scalaStampa : 1;
    const std::string font = opzioni ? opzioni->fontCad : "Arial";
    const int altezzaFont = static_cast<int>(q.altezzaTesto * 3 * 0.5 * scalaStampa);
    // Tenths of a degree, with the sign opposite to fi: a quarter of pi gives -450.
    const int escapement = static_cast<int>(-fi * 1800 / std::numbers::pi);
    int cella = 0, media = 0;
    carta->metricheTesto(font, altezzaFont, cella, media);
    // The metrics come at print scale, while the placing works in drawing units, hence the
    // division by s, which is kept from being zero.
    PostoTesto p = posaTestoFont(q, stile, lunghezza, cella / s, media / s, segmentoSuCarta(carta, colore));
    carta->testo(suCarta(p.x), suCarta(p.y), testoFont(q.testo), font, altezzaFont, escapement, p.allineamento, 0);
}
