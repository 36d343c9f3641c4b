/*
 * Draws the footing's plan and vertical section through the FDC, with distances in cm from the
 * column centre. disegnaSchema sets the sequence: the hatching if asked for, then the section, the
 * plan about (0, 0) and the column last. pianta and sezione choose between block and truncated
 * pyramid by tipoForma, and add the lean concrete when sp is above zero. The spacing m_,
 * proportional to the base, separates the views and places the dimension lines.
 */
#include "data/schizzo_plinto.h"

#include "drawing/colori_grafici.h"
#include "drawing/disegno_sezione.h"
#include "drawing/fdc.h"
#include "foundation/globali.h"

#include <algorithm>
#include <numbers>

// d_ is a reference, so the measures must outlive the sketch; m_ is worked out from them once,
// here. A disegnoAbilitato other than 1 counts as 0.
SchizzoPlinto::SchizzoPlinto(FDC& fdc, const MisurePlinto& misure, int disegnoAbilitato, int dialogoFormaAperto)
    : fdc_(fdc), d_(misure), modo_(disegnoAbilitato == 1 ? 1 : 0), dialogoFormaAperto_(dialogoFormaAperto)
{
    m_ = margine();
}

double margineSchizzo(const MisurePlinto& d)
{
    return 0.05 * std::max(d.As + d.Ad, d.Bs + d.Bg);
}

IngombroPianta ingombroPianta(const MisurePlinto& d)
{
    // As piantaBase, piantaTronco and pianta draw them.
    const double m = margineSchizzo(d);
    const bool tronco = d.tipoForma != FormaPlinto::parallelepipedo;
    IngombroPianta p;
    p.internoSinistra = tronco ? -d.as : -d.As;
    p.internoDestra = tronco ? d.ad : d.Ad;
    p.internoSotto = tronco ? -d.bg : -d.Bg;
    // The lean concrete widens the outline by st only when it has a thickness, the condition
    // pianta draws it on. The 2 m past Ad and Bg is where piantaBase lays its dimension lines: 70
    // + 14 = 84 for the default sizes.
    p.esternoSinistra = -d.As - (d.sp > 0 ? d.st : 0);
    p.esternoDestra = d.Ad + 2 * m;
    p.esternoSotto = -d.Bg - 2 * m;
    return p;
}

double SchizzoPlinto::margine() const
{
    return margineSchizzo(d_);
}

double SchizzoPlinto::baseSezione() const
{
    // The section's lowest dimension line lies sp + m_ under its base, so 2 m_ stay free above the
    // plan's lean concrete. By default the base is at 70 + 21 + 15 + 8 = 114, that line at 92 and
    // the plan's edge at 78.
    return d_.Bs + 3 * m_ + d_.sp + d_.st;
}

void SchizzoPlinto::quota(double a1, double b1, double a2, double b2, const char* nome, int estensione)
{
    // Labels follow the footing's size on screen, as the margins between its views do.
    fdc_.altezzaTestoQuote = 0.6 * m_;
    fdc_.disegnaQuota(a1, b1, a2, b2, nome, estensione, modo_);
    fdc_.altezzaTestoQuote = 0;
}

void SchizzoPlinto::rettangolo(double x1, double y1, double x2, double y2)
{
    fdc_.spostaA(x1, y1);
    fdc_.lineaA(x2, y1);
    fdc_.lineaA(x2, y2);
    fdc_.lineaA(x1, y2);
    fdc_.lineaA(x1, y1);
}

double SchizzoPlinto::disegnaSchema(const ColonnaSchizzo& colonna, const ValoriBicchiere& bicchiere)
{
    decimaliQuote = 1;
    const double w = colonna.larghezza, h = colonna.altezza;
    // Hatched before everything else, so that the outlines and dimensions are drawn over the fill.
    if (dialogoFormaAperto_ == 1)
        tratteggiaMensole(0, 0, w, h);
    fdc_.setColorePenna(coloreLineeCls);
    const double y0s = baseSezione();
    sezione(0, y0s, w, bicchiere);
    pianta(0, 0);
    disegnaColonna(colonna, true);
    return y0s + d_.Htot;
}

void SchizzoPlinto::disegnaColonna(const ColonnaSchizzo& colonna, bool conNome)
{
    const double cx = colonna.xCentro, cy = colonna.yCentro;
    fdc_.setColorePenna(coloreLineeCls);
    // The shift by -cx, -cy brings the centre of the turned box onto the origin, from which As,
    // Ad, Bs and Bg are measured.
    if (colonna.contorno)
        colonna.contorno->disegnaSezione(fdc_, -cx, -cy, colonna.rotazione * std::numbers::pi / 180);
    if (conNome)
        fdc_.scriviTestoSegmento(-10 - cx, 5 - cy, 10 - cx, 5 - cy, colonna.nome);
}

void SchizzoPlinto::pianta(double x0, double y0)
{
    if (d_.tipoForma == FormaPlinto::parallelepipedo)
        piantaBase(x0, y0);
    else
        piantaTronco(x0, y0);
    if (d_.sp > 0)
        rettangolo(x0 - d_.As - d_.st, y0 - d_.Bg - d_.st, x0 + d_.Ad + d_.st, y0 + d_.Bs + d_.st);
}

void SchizzoPlinto::piantaBase(double x0, double y0)
{
    rettangolo(x0 - d_.As, y0 - d_.Bg, x0 + d_.Ad, y0 + d_.Bs);
    const double yq = y0 - d_.Bg - 2 * m_;
    quota(x0 - d_.As, yq, x0, yq, "As");
    quota(x0, yq, x0 + d_.Ad, yq, "Ad");
    const double xq = x0 + d_.Ad + 2 * m_;
    quota(xq, y0 - d_.Bg, xq, y0, "Bg");
    quota(xq, y0, xq, y0 + d_.Bs, "Bs");
}

void SchizzoPlinto::piantaTronco(double x0, double y0)
{
    piantaBase(x0, y0);
    rettangolo(x0 - d_.as, y0 - d_.bg, x0 + d_.ad, y0 + d_.bs);
    // as and ad lie at different depths, m_ and 1.8 m_ below the top face, so that their labels
    // keep apart on a narrow face.
    const double y1 = y0 - d_.bg - m_, y2 = y0 - d_.bg - 1.8 * m_;
    quota(x0 - d_.as, y1, x0, y1, "as");
    quota(x0, y2, x0 + d_.ad, y2, "ad");
    const double xt = x0 + d_.ad + 1.5 * m_;
    quota(xt, y0 - d_.bg, xt, y0, "bg");
    quota(xt, y0, xt, y0 + d_.bs, "bs");
    fdc_.linea(x0 - d_.As, y0 - d_.Bg, x0 - d_.as, y0 - d_.bg);
    fdc_.linea(x0 - d_.As, y0 + d_.Bs, x0 - d_.as, y0 + d_.bs);
    fdc_.linea(x0 + d_.Ad, y0 + d_.Bs, x0 + d_.ad, y0 + d_.bs);
    fdc_.linea(x0 + d_.Ad, y0 - d_.Bg, x0 + d_.ad, y0 - d_.bg);
}

void SchizzoPlinto::sezione(double x0, double y0s, double w, const ValoriBicchiere& bicchiere)
{
    double sinistra = d_.As, destra = d_.Ad;
    if (d_.tipoForma == FormaPlinto::parallelepipedo) {
        sezioneParallelepipedo(x0, y0s);
    } else {
        sezioneTronco(x0, y0s);
        // The footing's top edge, which pilastro draws, ends at the pyramid's top face and not at
        // its base.
        sinistra = d_.as, destra = d_.ad;
    }
    pilastro(x0, y0s + d_.Htot, w, sinistra, destra, bicchiere);
    if (d_.sp <= 0)
        return;
    const double xs = x0 - d_.As - d_.st, xd = x0 + d_.Ad + d_.st, yb = y0s - d_.sp;
    fdc_.linea(x0 - d_.As, y0s, xs, y0s);
    quota(xs, y0s + m_, x0 - d_.As, y0s + m_, "st");
    fdc_.linea(xs, yb, xs, y0s);
    quota(xs - m_, yb, xs - m_, y0s, "sp");
    // The next lineaA goes on from the end of this line, so a call between them that moves the pen
    // would displace the right side.
    fdc_.linea(xs, yb, xd, yb);
    fdc_.lineaA(xd, y0s);
    fdc_.linea(x0 + d_.Ad, y0s, xd, y0s);
}

void SchizzoPlinto::sezioneParallelepipedo(double x0, double y0s)
{
    fdc_.linea(x0 - d_.As, y0s, x0 + d_.Ad, y0s);
    const double yq = y0s - d_.sp - m_;
    quota(x0 - d_.As, yq, x0, yq, "As");
    quota(x0, yq, x0 + d_.Ad, yq, "Ad");
    fdc_.linea(x0 - d_.As, y0s, x0 - d_.As, y0s + d_.Htot);
    fdc_.linea(x0 + d_.Ad, y0s, x0 + d_.Ad, y0s + d_.Htot);
    const double xh = x0 + d_.Ad + 1.5 * m_;
    quota(xh, y0s, xh, y0s + d_.Htot, "Htot");
}

void SchizzoPlinto::sezioneTronco(double x0, double y0s)
{
    fdc_.linea(x0 - d_.As, y0s, x0 + d_.Ad, y0s);
    const double yq = y0s - d_.sp - m_;
    quota(x0 - d_.As, yq, x0, yq, "As");
    quota(x0, yq, x0 + d_.Ad, yq, "Ad");
    const double yh = y0s + d_.Hmin, yt = y0s + d_.Htot;
    fdc_.linea(x0 - d_.As, y0s, x0 - d_.As, yh);
    fdc_.linea(x0 + d_.Ad, y0s, x0 + d_.Ad, yh);
    fdc_.linea(x0 - d_.As, yh, x0 - d_.as, yt);
    fdc_.linea(x0 + d_.ad, yt, x0 + d_.Ad, yh);
    quota(x0 - d_.as, yt - m_, x0, yt - m_, "as");
    quota(x0, yt - 1.8 * m_, x0 + d_.ad, yt - 1.8 * m_, "ad");
    // Htot stands further out than Hmin and H1, which share one line and add up to it: 20 + 20 =
    // 40 by default.
    const double x1 = x0 + d_.Ad + 1.5 * m_, x2 = x0 + d_.Ad + 4 * m_;
    quota(x1, y0s, x1, yh, "Hmin");
    quota(x1, yh, x1, yt, "H1");
    quota(x2, yt, x2, y0s, "Htot");
}

void SchizzoPlinto::pilastro(double x0, double yt, double w, double sinistra, double destra,
                             const ValoriBicchiere& b)
{
    // Without a socket the column is a stub m_ high on the footing's top, whose edge is drawn only
    // outside the stub's width.
    if (b.He + b.Hi + b.spazioSotto == 0) {
        fdc_.linea(x0 - w / 2, yt, x0 - sinistra, yt);
        fdc_.linea(x0 + w / 2, yt, x0 + destra, yt);
        fdc_.linea(x0 - w / 2, yt, x0 - w / 2, yt + m_);
        fdc_.linea(x0 + w / 2, yt, x0 + w / 2, yt + m_);
        quota(x0 - w / 2, yt + m_ / 2, x0 + w / 2, yt + m_ / 2, "AP", 0);
        return;
    }
    const double S = b.latoEsterno;
    fdc_.linea(x0 - S / 2, yt, x0 - sinistra, yt);
    fdc_.linea(x0 + S / 2, yt, x0 + destra, yt);
    // The column's foot stands He + spazioSotto - Hi above the footing's top: with 50, 0 and 50 on
    // the top itself, with a space of 5 it is 5 higher.
    const double yb = yt + b.He + b.spazioSotto - b.Hi, yc = yb + b.Hi + m_;
    fdc_.linea(x0 - w / 2, yb, x0 - w / 2, yc);
    fdc_.linea(x0 + w / 2, yb, x0 + w / 2, yc);
    fdc_.linea(x0 - w / 2, yb, x0 + w / 2, yb);
}

void SchizzoPlinto::tratteggiaMensole(double x0, double y0, double w, double h)
{
    fdc_.setPennello(coloreTratteggio, bsBDiagonal);
    fdc_.setColorePenna(coloreTratteggio);
    fdc_.spostaA(x0 + w / 2, y0 - h / 2);
    fdc_.lineaA(x0 + d_.Ad, y0 - d_.Bg);
    fdc_.lineaA(x0 + d_.Ad, y0 + d_.Bs);
    fdc_.lineaA(x0 + w / 2, y0 + h / 2);
    fdc_.lineaA(x0 + w / 2, y0 - h / 2);
    // The outline is closed in the hatching's colour before the fill, which starts halfway between
    // the column's face and the base's edge: with w 30 and Ad 70, at 15 + 27.5 = 42.5.
    fdc_.riempi(x0 + w / 2 + (d_.Ad - w / 2) / 2, y0, coloreTratteggio);
    fdc_.setColorePenna(coloreLineeCls);

    fdc_.setColorePenna(coloreTratteggio);
    // On this side the area is a rectangle over the whole depth Bg + Bs, not a trapezoid from the
    // column's corners.
    fdc_.spostaA(x0 - w / 2, y0 + d_.Bs);
    fdc_.lineaA(x0 - d_.As, y0 + d_.Bs);
    fdc_.lineaA(x0 - d_.As, y0 - d_.Bg);
    fdc_.lineaA(x0 - w / 2, y0 - d_.Bg);
    fdc_.lineaA(x0 - w / 2, y0 + d_.Bs);
    fdc_.riempi(x0 - w / 2 - (d_.As - w / 2) / 2, y0, coloreTratteggio);
    fdc_.setColorePenna(coloreLineeCls);
    fdc_.setStileLinea(psSolid, 1);
}

void SchizzoPlinto::disegnaPianta()
{
    // The corners run clockwise from the lower left, each number aligned on its own corner point.
    const struct { const char* numero; double x, y; int allineamento; } angoli[4] = {
        {"1", -d_.As, -d_.Bg, TA_RIGHT},
        {"2", -d_.As, d_.Bs, TA_RIGHT | TA_BOTTOM},
        {"3", d_.Ad, d_.Bs, TA_BOTTOM},
        {"4", d_.Ad, -d_.Bg, TA_RIGHT},
    };
    for (const auto& a : angoli) {
        fdc_.setAllineamentoTesto(a.allineamento);
        fdc_.spostaA(a.x, a.y);
        fdc_.scriviTesto(a.numero);
    }
    fdc_.setColorePenna(coloreLineeCls);
    rettangolo(-d_.As, -d_.Bg, d_.Ad, d_.Bs);
}
