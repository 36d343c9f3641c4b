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

double scostamentoTestoDxf(int tipo)
{
    switch (tipo) {
    case 4: return 1;
    case 10: return 2;
    case 11: return 0.5;
    case 5: return -1.35;
    case 8: return -1.7;
    case 9: return -1.1;
    default: return 1;
    }
}

bool rettangoloTestoDxf(const CampiQuota& q, RettangoloTesto& r)
{
    if (!eQuota(q.tipoQuota) && !eTestoSuSegmento(q.tipoQuota))
        return false;
    const double dx = double(q.x2) - q.x1, dy = double(q.y2) - q.y1;
    const double lunghezza = std::hypot(dx, dy), fi = std::atan2(dy, dx);
    double h = q.altezzaTesto, d = h;
    if (eQuota(q.tipoQuota)) {
        // The writer's own shrinking of a text longer than its dimension.
        if (0.6 * lunghezza < q.testo.size() * double(q.larghezzaCarattere) && 0.4 * lunghezza < q.larghezzaCarattere)
            h = d = 0.4 * lunghezza;
    } else {
        d = h * scostamentoTestoDxf(q.tipoQuota);
    }
    const MetricheFont& m = metricheFont("Arial");
    const double em = h / m.inchiostroSu, w = m.larghezza(testoFont(q.testo)) * em;
    RiferimentoQuota p = riferimentoQuota(q.x1 + q.dxTesto, q.y1 + q.dyTesto, fi);
    // Centred on the middle of the capitals, the descenders under them.
    r = rettangolo(p, lunghezza / 2 - w / 2, lunghezza / 2 + w / 2, d - h / 2 - m.inchiostroGiu * em, d + h / 2);
    return true;
}
