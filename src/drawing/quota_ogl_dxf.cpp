// Dimensions and texts into a DXF file: DIMENSION entities and aligned texts from
// version 2000, lines and centred texts in the older format.
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "foundation/geometria_piana.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double fattoreFreccia = 0.6;
constexpr double gradi = 180.0 / std::numbers::pi;

// Offset of a text placement from its segment, in text heights.
double scostamentoDxf(int tipo)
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
}

void QuotaOGL::scriviSegmentoDxf(FDCDxf_dxflib* dxf, const Riferimento& b, double a1, double b1, double a2,
                                 double b2)
{
    dxf->scriviLinea(b.x + a1 * b.coseno - b1 * b.seno, b.y + a1 * b.seno + b1 * b.coseno,
                     b.x + a2 * b.coseno - b2 * b.seno, b.y + a2 * b.seno + b2 * b.coseno, nullptr);
}

void QuotaOGL::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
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
    auto locale = [](const Riferimento& b, double a, double c, double& x, double& y) {
        x = b.x + a * b.coseno - c * b.seno;
        y = b.y + a * b.seno + c * b.coseno;
    };
    if (eQuota(tipoQuota) || eTestoSuSegmento(tipoQuota)) {
        double d = altezzaTesto;
        int stile = 0;
        if (eQuota(tipoQuota)) {
            stile = 1;
            if (0.6 * lunghezza < n && 0.4 * lunghezza < larghezzaCarattere) {
                larghezzaCarattere = altezzaTesto = float(0.4 * lunghezza);
                dxf->setTesto(altezzaTesto);
            }
        } else {
            d = altezzaTesto * scostamentoDxf(tipoQuota);
        }
        double xd, yd, xt, yt;
        locale(p2, 0, d, xd, yd);
        locale(p1, lunghezza / 2, d, xt, yt);
        // The same lines and text as the older format, as the dimension's geometry block.
        dxf->iniziaBloccoQuota();
        scriviDxfLinee(dxf);
        dxf->scriviQuota(x1, y1, x2, y2, xd, yd, xt, yt, t, stile, testoEsplicito);
        return;
    }
    double q = allineamentoVert == 0 ? -altezzaTesto / 2.0 : allineamentoVert == 8 ? altezzaTesto / 2.0 : 0;
    double xt, yt;
    locale(p1, lunghezza / 2, q, xt, yt);
    dxf->scriviTestoAllineato(xt, yt, t, fi * gradi, allineamentoOrizz);
}

void QuotaOGL::scriviDxfLinee(FDCDxf_dxflib* dxf)
{
    auto* lista = static_cast<GestFigureOGL*>(listaProprietaria);
    const OpzioniCad* opzioni = lista ? lista->opzioni : nullptr;
    dxf->setLayer(layer->nome);
    dxf->setTesto(altezzaTesto);
    std::string t = convertiTestoDxf(testo);
    double w = larghezzaCarattere, h = altezzaTesto;
    double n = testo.size() * w;
    double fi = std::atan2(double(y2) - y1, double(x2) - x1);
    double lunghezza = distanza2D(x1, y1, x2, y2);
    // Segments turn with the stored angle, the text with the direction of the points.
    Riferimento p1 = riferimento(x1, y1, angolo), p2 = riferimento(x2, y2, angolo);
    double alfa0 = lunghezza / 2, beta0 = 0;
    if (eQuota(tipoQuota)) {
        beta0 = h;
        bool entra = true;
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < w) {
                larghezzaCarattere = altezzaTesto = float(0.4 * lunghezza);
                w = h = larghezzaCarattere;
                dxf->setTesto(h);
            }
            n = testo.size() * w;
            entra = false;
        }
        bool esterno = !opzioni || opzioni->posTestoQuote == 1;
        if (esterno) {
            scriviSegmentoDxf(dxf, p1, 0, 0, lunghezza, 0);
        } else {
            if (entra) {
                double g = (lunghezza - 1.2 * n) / 2;
                scriviSegmentoDxf(dxf, p1, 0, 0, g, 0);
                scriviSegmentoDxf(dxf, p2, -g, 0, 0, 0);
            }
            beta0 = 0;
        }
        if (entra || esterno) {
            if (!opzioni || opzioni->estremiQuote == 1) {
                double a = h / 3;
                scriviSegmentoDxf(dxf, p1, -a, -a, a, a);
                scriviSegmentoDxf(dxf, p2, -a, -a, a, a);
            } else {
                double l = 0.866 * h * fattoreFreccia, b = 0.5 * h * fattoreFreccia;
                for (double s : {1.0, -1.0}) {
                    scriviSegmentoDxf(dxf, p1, 0, 0, l, s * b);
                    scriviSegmentoDxf(dxf, p2, 0, 0, -l, s * b);
                }
            }
        }
        scriviSegmentoDxf(dxf, p1, 0, -h, 0, h);
        scriviSegmentoDxf(dxf, p2, 0, -h, 0, h);
    } else if (eTestoSuSegmento(tipoQuota)) {
        beta0 = scostamentoLinee(tipoQuota) * h;
    } else {
        alfa0 = allineamentoOrizz == 2 ? -n / 2 : allineamentoOrizz == 0 ? n / 2 : 0;
        beta0 = allineamentoVert == 0 ? -h / 2 : allineamentoVert == 8 ? h / 2 : 0;
    }
    Riferimento testoRif = riferimento(x1, y1, fi);
    dxf->scriviTesto(testoRif.x + alfa0 * testoRif.coseno - beta0 * testoRif.seno,
                     testoRif.y + alfa0 * testoRif.seno + beta0 * testoRif.coseno, t, fi * gradi);
}
