// Dimensions and texts drawn with the stroke font, on the window's device or on paper.
#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "drawing/testo_tratti.h"

#include <cmath>

namespace {
constexpr double fattoreFreccia = 0.6;
}

QuotaOGL::Riferimento QuotaOGL::riferimento(double bx, double by, double direzione) const
{
    return {bx, by, std::cos(direzione), std::sin(direzione)};
}

void QuotaOGL::segmento(CartaStampa* carta, TColor colore, const Riferimento& b, double a1, double b1,
                        double a2, double b2)
{
    double px1 = b.x + a1 * b.coseno - b1 * b.seno, py1 = b.y + a1 * b.seno + b1 * b.coseno;
    double px2 = b.x + a2 * b.coseno - b2 * b.seno, py2 = b.y + a2 * b.seno + b2 * b.coseno;
    if (carta) {
        carta->spostaA(suCarta(px1), suCarta(py1));
        carta->lineaA(suCarta(px2), suCarta(py2));
        // The end point too, as a line leaves it out.
        carta->pixel(suCarta(px2), suCarta(py2), colore);
        return;
    }
    if (FDCOGL* d = dispositivo())
        d->linea(px1, py1, 0, px2, py2, 0);
}

void QuotaOGL::disegna(uint8_t anteprima, const OpzioniCad* opzioni)
{
    auto* lista = static_cast<GestQuoteOGL*>(listaProprietaria);
    FDCOGL* d = dispositivo();
    if (!d || !layer)
        return;
    lista->coloreCorrente = coloreSchermo(anteprima, opzioni);
    d->setStileLinea(layer->tipoLinea, 1);
    if (!opzioni || opzioni->fontWindows != 0) {
        disegnaFontGL(opzioni);
        return;
    }
    d->setColore(lista->coloreCorrente);
    disegnaTratti(nullptr, opzioni);
}

void QuotaOGL::disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (!layer)
        return;
    carta->selezionaPenna(layer->tipoLinea, layer->larghezza, coloreCarta(opzioni));
    if (!opzioni || opzioni->fontWindows != 0)
        disegnaFontDC(carta, opzioni);
    else
        disegnaTratti(carta, opzioni);
    carta->ripristinaPenna();
}

void QuotaOGL::disegnaTratti(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (x2 - x1 == 0 && y2 - y1 == 0)
        x2 += 0.01f;
    double dx = double(x2) - x1, dy = double(y2) - y1;
    double fi = std::atan2(dy, dx);
    double lunghezza = std::sqrt(dx * dx + dy * dy);
    TColor colore = layer ? coloreCarta(opzioni) : 0;
    Riferimento p1 = riferimento(x1, y1, fi), p2 = riferimento(x2, y2, fi);
    double w = larghezzaCarattere, h = altezzaTesto;
    double n = testo.size() * w;
    double alfa0 = (lunghezza - n) / 2, beta0 = -h / 2;
    if (eQuota(tipoQuota)) {
        bool entra = true;
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < w) {
                larghezzaCarattere = altezzaTesto = float(0.4 * lunghezza);
                w = h = larghezzaCarattere;
            }
            n = testo.size() * w;
            alfa0 = (lunghezza - n) / 2;
            entra = false;
        }
        bool esterno = !opzioni || opzioni->posTestoQuote == 1;
        beta0 = h / 2;
        if (esterno) {
            segmento(carta, colore, p1, 0, 0, lunghezza, 0);
        } else {
            if (entra) {
                double g = (lunghezza - 1.2 * n) / 2;
                segmento(carta, colore, p1, 0, 0, g, 0);
                segmento(carta, colore, p2, -g, 0, 0, 0);
            }
            beta0 = -h / 2;
        }
        if (entra || esterno) {
            if (!opzioni || opzioni->estremiQuote == 1) {
                double a = h / 3;
                segmento(carta, colore, p1, -a, -a, a, a);
                segmento(carta, colore, p2, -a, -a, a, a);
            } else {
                double l = 0.866666666 * h * fattoreFreccia, b = 0.5 * h * fattoreFreccia;
                for (double s : {1.0, -1.0}) {
                    segmento(carta, colore, p1, 0, 0, l, s * b);
                    segmento(carta, colore, p2, 0, 0, -l, s * b);
                }
            }
        }
        segmento(carta, colore, p1, 0, -h, 0, h);
        segmento(carta, colore, p2, 0, -h, 0, h);
    } else if (tipoQuota == 4) {
        beta0 = h / 2;
    } else if (tipoQuota == 5) {
        beta0 = -1.5 * h;
    } else if (!eTestoSuSegmento(tipoQuota)) {
        alfa0 = allineamentoOrizz == 2 ? -n : allineamentoOrizz == 6 ? -n / 2 : 0;
        beta0 = allineamentoVert == 0 ? -h : allineamentoVert == 6 ? -h / 2 : 0;
    }
    double alfa = alfa0;
    for (char c : testo) {
        const std::vector<PuntoGlifo>& g = glifoTratti(c);
        for (std::size_t i = 0; i + 1 < g.size(); ++i) {
            if (g[i + 1].x == pennaSollevata) {
                i += 1;
                continue;
            }
            segmento(carta, colore, p1, alfa + g[i].x * w / 6, beta0 + g[i].y * h / 6,
                     alfa + g[i + 1].x * w / 6, beta0 + g[i + 1].y * h / 6);
        }
        alfa += c == '.' ? w / 3 : w;
    }
}
