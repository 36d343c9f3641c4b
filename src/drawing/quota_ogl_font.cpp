// Dimensions and texts with a real font: the Windows font on paper and the panel's text
// in the window. The lines follow the text's size as the font gives it.
#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"

#include <cmath>

void QuotaOGL::disegnaFontDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    const double lunghezza = lunghezzaDisegno();
    disegnaFontSuCarta(*this, stileEstremi(opzioni), lunghezza, carta, layer ? coloreCarta(opzioni) : 0, opzioni);
}

void QuotaOGL::disegnaFontGL(const OpzioniCad* opzioni)
{
    FDCOGL* d = dispositivo();
    if (!d)
        return;
    const double lunghezza = lunghezzaDisegno();
    auto* lista = static_cast<GestQuoteOGL*>(listaProprietaria);
    std::string t = testoFont(testo);
    std::vector<std::vector<VerticeOGL>> contorno;
    double tw = 0, th = 0;
    d->contornoTesto(t, contorno, tw, th);
    double h = altezzaTesto;
    double k = th != 0 ? h / th : 1;
    d->setColore(lista->coloreCorrente);
    d->setColoreTesto(lista->coloreCorrente);
    double n = tw * k;
    double fi = std::atan2(double(y2) - y1, double(x2) - x1);
    Riferimento p1 = riferimento(x1, y1, fi), p2 = riferimento(x2, y2, fi);
    double alfa0 = 0, beta0 = 0;
    if (eQuotaFont(tipoQuota)) {
        alfa0 = lunghezza / 2;
        double scost = scostamentoLineaFont(tipoQuota, h);
        bool entra = true;
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < n) {
                h = 0.4 * lunghezza;
                k = th != 0 ? h / th : 1;
                n = tw * k;
            }
            entra = false;
        }
        bool esterno = tracciaLineeQuota(p1, p2, stileEstremi(opzioni),
                                         {lunghezza, scost, h, 1.6 * n, frecciaFont, entra}, tracciatore(nullptr, opzioni));
        beta0 = esterno ? 0.5 * h + scost + 0.2 * h : 0.5 * h + scost - h / 3;
    } else {
        alfa0 = allineamentoOrizz == 6 ? lunghezza / 2
                : allineamentoOrizz == 0 ? n / 2
                : allineamentoOrizz == 2 ? lunghezza - n / 2
                                         : 0;
        if (eTestoSuSegmento(tipoQuota)) {
            static const std::pair<int, double> sopra[] = {{4, 0.7}, {10, 0.8}, {11, 0.6},
                                                           {5, -0.65}, {8, -1.05}, {9, -0.65}};
            for (auto [tipo, f] : sopra)
                if (tipo == tipoQuota)
                    beta0 = f * h;
        } else {
            beta0 = allineamentoVert == 0 ? 0.2 * h : allineamentoVert == 6 ? 0 : 0.5 * h;
        }
    }
    // (alfa0, beta0) is the text's centre.
    double a = alfa0 - n / 2, b = beta0 - k * th / 2;
    double ox = p1.xLocale(a, b), oy = p1.yLocale(a, b);
    for (const std::vector<VerticeOGL>& tratto : contorno) {
        std::vector<VerticeOGL> v;
        for (const VerticeOGL& p : tratto)
            v.push_back({ox + k * (p.x * p1.coseno - p.y * p1.seno), oy + k * (p.x * p1.seno + p.y * p1.coseno), 0});
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            d->linea(v[i].x, v[i].y, 0, v[i + 1].x, v[i + 1].y, 0);
    }
}
