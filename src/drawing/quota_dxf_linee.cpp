// A dimension in the older DXF format, which has no dimension entity: lines and a TEXT
// centred on its point.
#include "drawing/campi_quota.h"

#include "drawing/fdc_dxf_dxflib.h"
#include "foundation/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double frecciaDxf = 0.866;

// Offset of a text along the segment from it, in text heights.
double scostamentoLinee(int tipo)
{
    switch (tipo) {
    case 4: return 1;
    case 10: return 1.2;
    case 11: return 0.8;
    case 5: return -1;
    case 8: return -1.2;
    case 9: return -0.8;
    default: return 0;
    }
}
}  // namespace

void scriviQuotaLinee(FDCDxf_dxflib* dxf, CampiQuota& q, const std::string& layer, StileEstremi stile,
                      bool (*testoSuSegmento)(int))
{
    dxf->setLayer(layer);
    dxf->setTesto(q.altezzaTesto);
    const std::string t = convertiTestoDxf(q.testo);
    const double fi = std::atan2(double(q.y2) - q.y1, double(q.x2) - q.x1);
    const double lunghezza = distanza2D(q.x1, q.y1, q.x2, q.y2);
    // Segments turn with the stored angle, the text with the direction of the points.
    RiferimentoQuota p1 = riferimentoQuota(q.x1, q.y1, q.angolo), p2 = riferimentoQuota(q.x2, q.y2, q.angolo);
    Segmento linea = [dxf](double xa, double ya, double xb, double yb) { dxf->scriviLinea(xa, ya, xb, yb, nullptr); };
    double alfa0 = lunghezza / 2, beta0 = 0;
    const double h0 = q.altezzaTesto;
    if (eQuota(q.tipoQuota)) {
        bool entra = restringiTesto(q, lunghezza);
        dxf->setTesto(q.altezzaTesto);
        double h = q.altezzaTesto, n = q.testo.size() * double(q.larghezzaCarattere);
        bool esterno = tracciaLineeQuota(p1, p2, stile, {lunghezza, 0, h, 1.2 * n, frecciaDxf, entra}, linea);
        beta0 = esterno ? h : 0;
    } else if (testoSuSegmento(q.tipoQuota)) {
        beta0 = scostamentoLinee(q.tipoQuota) * h0;
    } else {
        double n = q.testo.size() * double(q.larghezzaCarattere);
        alfa0 = q.allineamentoOrizz == 2 ? -n / 2 : q.allineamentoOrizz == 0 ? n / 2 : 0;
        beta0 = q.allineamentoVert == 0 ? -h0 / 2 : q.allineamentoVert == 8 ? h0 / 2 : 0;
    }
    RiferimentoQuota pt = riferimentoQuota(q.x1, q.y1, fi);
    dxf->scriviTesto(pt.xLocale(alfa0, beta0) + q.dxTesto, pt.yLocale(alfa0, beta0) + q.dyTesto, t,
                     fi * 180.0 / std::numbers::pi);
}
