// The rectangle of a dimension's or a label's text as its outputs draw it.
#include "drawing/campi_quota.h"

#include "drawing/metriche_font.h"
#include "drawing/opzioni_cad.h"
#include "drawing/testo_tratti.h"

#include <cmath>

namespace {
RettangoloTesto rettangolo(const RiferimentoQuota& p, double a0, double a1, double b0, double b1)
{
    RettangoloTesto r;
    r.coseno = p.coseno;
    r.seno = p.seno;
    r.cx = p.xLocale((a0 + a1) / 2, (b0 + b1) / 2);
    r.cy = p.yLocale((a0 + a1) / 2, (b0 + b1) / 2);
    r.mezzaLunghezza = std::fabs(a1 - a0) / 2;
    r.mezzaAltezza = std::fabs(b1 - b0) / 2;
    return r;
}
}  // namespace

RettangoloTesto rettangoloTestoQuota(const CampiQuota& figura, const OpzioniCad* opzioni, const Segmento& linee)
{
    CampiQuota q = figura;  // the renderings set codes and shrink sizes in the figure
    if (q.x2 - q.x1 == 0 && q.y2 - q.y1 == 0)
        q.x2 += 0.01f;
    const double dx = double(q.x2) - q.x1, dy = double(q.y2) - q.y1;
    const double lunghezza = std::sqrt(dx * dx + dy * dy), fi = std::atan2(dy, dx);
    const Segmento segmento = linee ? linee : Segmento([](double, double, double, double) {});
    const StileEstremi stile = stileEstremi(opzioni);
    if (opzioni && opzioni->fontWindows == 0) {
        const PostoTratti o = posaTratti(q, stile, lunghezza, segmento);
        const double w = q.larghezzaCarattere, h = q.altezzaTesto;
        double n = 0;
        for (char c : q.testo)
            n += c == '.' ? w / 3 : w;
        // The cells of the stroke glyphs: a sixth of a cell below the baseline for the commas.
        RiferimentoQuota p = riferimentoQuota(q.x1 + q.dxTesto, q.y1 + q.dyTesto, fi);
        return rettangolo(p, o.alfa0, o.alfa0 + n, o.beta0 - h / 6, o.beta0 + h);
    }
    const std::string font = opzioni ? opzioni->fontCad : "Arial";
    const MetricheFont& m = metricheFont(font);
    const double cella = cellaTestoFont(q.altezzaTesto), em = cella / m.cella();
    const PostoTesto posto = posaTestoFont(q, stile, lunghezza, cella, m.larghezzaMedia * em, segmento);
    const double w = m.larghezza(testoFont(q.testo)) * em;
    const int orizzontale = posto.allineamento & TA_CENTER, verticale = posto.allineamento & TA_BASELINE;
    const double a0 = orizzontale == TA_CENTER ? -w / 2 : orizzontale == TA_RIGHT ? -w : 0;
    // The baseline from the point, then the letters about it.
    const double base = verticale == TA_BASELINE ? 0 : verticale == TA_BOTTOM ? m.discendente * em : -m.ascendente * em;
    RiferimentoQuota p = riferimentoQuota(posto.x, posto.y, fi);
    return rettangolo(p, a0, a0 + w, base - m.inchiostroGiu * em, base + m.inchiostroSu * em);
}
