// Dimensions and texts into a DXF file: DIMENSION entities and aligned texts from
// version 2000, lines and centred texts in the older format.
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "foundation/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double gradi = 180.0 / std::numbers::pi;
}

void QuotaOGL::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
    // The offset goes into the figure's own points and stays there. It comes before the version
    // test because scriviDxfLinee reads those same points.
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    if (!layer)
        return;
    if (dxf->getVersione() < 2000.0f) {
        scriviDxfLinee(dxf);
        return;
    }
    dxf->setLayer(layer->nome);
    dxf->setTesto(altezzaTesto);
    std::string t = convertiTestoDxf(testo);
    double n = testo.size() * double(larghezzaCarattere);
    double fi = std::atan2(double(y2) - y1, double(x2) - x1);
    double lunghezza = distanza2D(x1, y1, x2, y2);
    Riferimento p1 = riferimento(x1, y1, fi), p2 = riferimento(x2, y2, fi);
    // Turns a distance a along the segment and c to its left into drawing coordinates: with cosine
    // 1 and sine 0, a 5 and c 2 give b.x + 5 and b.y + 2.
    auto locale = [](const Riferimento& b, double a, double c, double& x, double& y) {
        x = b.x + a * b.coseno - c * b.seno;
        y = b.y + a * b.seno + c * b.coseno;
    };
    if (eQuota(tipoQuota) || eTestoSuSegmento(tipoQuota)) {
        double d = altezzaTesto;
        int stile = 0;
        if (eQuota(tipoQuota)) {
            stile = 1;
            // Shrinks only when the text exceeds 60% of the length and one character exceeds 40%.
            // For length 5 and four characters of 2.5, 3 < 10 and 2 < 2.5, so the size becomes 2;
            // at length 10 it stays.
            if (0.6 * lunghezza < n && 0.4 * lunghezza < larghezzaCarattere) {
                larghezzaCarattere = altezzaTesto = float(0.4 * lunghezza);
                dxf->setTesto(altezzaTesto);
            }
        } else {
            // The factor's sign picks the side: type 5 at height 2 gives -2.7, to the right of the
            // segment's direction.
            d = altezzaTesto * scostamentoTestoDxf(tipoQuota);
        }
        double xd, yd, xt, yt;
        locale(p2, 0, d, xd, yd);
        locale(p1, lunghezza / 2, d, xt, yt);
        xt += dxTesto;
        yt += dyTesto;
        // The same lines and text as the older format, as the dimension's geometry block.
        dxf->iniziaBloccoQuota();
        scriviDxfLinee(dxf);
        dxf->scriviQuota(x1, y1, x2, y2, xd, yd, xt, yt, t, stile, testoEsplicito);
        return;
    }
    // Moves the text by half its height according to the vertical alignment: at height 2, code 0
    // gives -1, code 8 gives 1 and others 0.
    double q = allineamentoVert == 0 ? -altezzaTesto / 2.0 : allineamentoVert == 8 ? altezzaTesto / 2.0 : 0;
    double xt, yt;
    locale(p1, lunghezza / 2, q, xt, yt);
    dxf->scriviTestoAllineato(xt + dxTesto, yt + dyTesto, t, fi * gradi, allineamentoOrizz);
}

// Needs a layer, which scriviDxf checks before calling; a missing list only means default options
// are requested with null.
void QuotaOGL::scriviDxfLinee(FDCDxf_dxflib* dxf)
{
    auto* lista = static_cast<GestFigureOGL*>(listaProprietaria);
    scriviQuotaLinee(dxf, *this, layer->nome, stileEstremi(lista ? lista->opzioni : nullptr), eTestoSuSegmento);
}
