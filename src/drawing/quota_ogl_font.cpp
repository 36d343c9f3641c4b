// Dimensions and texts with a real font: the Windows font on paper and the panel's text
// in the window. The lines follow the text's size as the font gives it.
#include "drawing/carta_stampa.h"
#include "drawing/fdc_ogl.h"
#include "drawing/opzioni_cad.h"
#include "drawing/quota_ogl.h"
#include "foundation/globali.h"

#include <cmath>
#include <numbers>

namespace {
constexpr double fattoreFreccia = 0.6;
constexpr std::size_t lunghezzaMassimaTesto = 299;

bool eQuotaFont(int tipo)
{
    return tipo >= 1 && tipo <= 3;
}

// The text as the font shows it: the at sign is our diameter sign.
std::string testoFont(const std::string& testo)
{
    std::string t;
    for (char c : testo.substr(0, lunghezzaMassimaTesto))
        t += c == '@' ? std::string("\xC3\x98") : std::string(1, c);
    return t;
}

// Offset of the line from the points: above for type 2, below for type 3.
double scostamentoLinea(int tipo, double h)
{
    return tipo == 2 ? h : tipo == 3 ? -h : 0;
}
}  // namespace

bool QuotaOGL::lineeQuotaFont(CartaStampa* carta, TColor colore, const OpzioniCad* opzioni, double lunghezza,
                              double t, double hc, double n, bool entra)
{
    double fi = std::atan2(double(y2) - y1, double(x2) - x1);
    Riferimento p1 = riferimento(x1, y1, fi), p2 = riferimento(x2, y2, fi);
    bool esterno = !opzioni || opzioni->posTestoQuote == 1;
    if (esterno) {
        segmento(carta, colore, p1, 0, t, lunghezza, t);
    } else if (entra) {
        double g = (lunghezza - 1.6 * n) / 2;
        segmento(carta, colore, p1, 0, t, g, t);
        segmento(carta, colore, p2, -g, t, 0, t);
    }
    if (entra || esterno) {
        if (!opzioni || opzioni->estremiQuote == 1) {
            double a = hc / 3;
            segmento(carta, colore, p1, -a, t - a, a, t + a);
            segmento(carta, colore, p2, -a, t - a, a, t + a);
        } else {
            double l = 0.866666666 * hc * fattoreFreccia, b = 0.5 * hc * fattoreFreccia;
            for (double s : {1.0, -1.0}) {
                segmento(carta, colore, p1, 0, t, l, t + s * b);
                segmento(carta, colore, p2, 0, t, -l, t + s * b);
            }
        }
    }
    segmento(carta, colore, p1, 0, t - hc, 0, t + hc);
    segmento(carta, colore, p2, 0, t - hc, 0, t + hc);
    return esterno;
}

void QuotaOGL::disegnaFontDC(CartaStampa* carta, const OpzioniCad* opzioni)
{
    if (x2 - x1 == 0 && y2 - y1 == 0)
        x2 += 0.01f;
    std::string t = testoFont(testo);
    double dx = double(x2) - x1, dy = double(y2) - y1;
    double fi = std::atan2(dy, dx), lunghezza = std::sqrt(dx * dx + dy * dy);
    int s = scalaStampa != 0 ? scalaStampa : 1;
    std::string font = opzioni ? opzioni->fontCad : "Arial";
    int altezzaFont = static_cast<int>(altezzaTesto * 3 * 0.5 * scalaStampa);
    int escapement = static_cast<int>(-fi * 1800 / std::numbers::pi);
    int cella = 0, media = 0;
    carta->metricheTesto(font, altezzaFont, cella, media);
    double H = cella / s, e = media / s;
    double n = testo.size() * e;
    TColor colore = layer ? coloreCarta(opzioni) : 0;
    double alfa0 = 0, beta0 = 0;
    if (eQuotaFont(tipoQuota)) {
        allineamentoOrizz = 6;
        alfa0 = lunghezza / 2;
        double scost = scostamentoLinea(tipoQuota, H);
        bool entra = true;
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < e)
                e = H = 0.4 * lunghezza;
            n = testo.size() * e;
            entra = false;
        }
        bool esterno = lineeQuotaFont(carta, colore, opzioni, lunghezza, scost, H, n, entra);
        beta0 = esterno ? scost + 0.2 * H : scost - H / 3;
    } else {
        alfa0 = allineamentoOrizz == 6 ? lunghezza / 2 : allineamentoOrizz == 2 ? lunghezza : 0;
        if (eTestoSuSegmento(tipoQuota)) {
            allineamentoVert = 6;
            static const std::pair<int, double> sopra[] = {{4, 0.2}, {10, 0.3}, {11, 0.1},
                                                           {5, -0.8}, {8, -1.2}, {9, -0.8}};
            for (auto [tipo, f] : sopra)
                if (tipo == tipoQuota)
                    beta0 = f * H;
        } else {
            beta0 = allineamentoVert == 0 ? -0.6 * H : allineamentoVert == 6 ? -0.3 * H : 0;
        }
    }
    Riferimento p1 = riferimento(x1, y1, fi);
    double px = p1.x + alfa0 * p1.coseno - beta0 * p1.seno, py = p1.y + alfa0 * p1.seno + beta0 * p1.coseno;
    int verticale = allineamentoVert == 6 ? 24 : allineamentoVert;
    carta->testo(suCarta(px), suCarta(py), t, font, altezzaFont, escapement, allineamentoOrizz | verticale, 0);
}

void QuotaOGL::disegnaFontGL(const OpzioniCad* opzioni)
{
    FDCOGL* d = dispositivo();
    if (!d)
        return;
    if (x2 - x1 == 0 && y2 - y1 == 0)
        x2 += 0.01f;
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
    double dx = double(x2) - x1, dy = double(y2) - y1;
    double fi = std::atan2(dy, dx), lunghezza = std::sqrt(dx * dx + dy * dy);
    double alfa0 = 0, beta0 = 0;
    if (eQuotaFont(tipoQuota)) {
        alfa0 = lunghezza / 2;
        double scost = scostamentoLinea(tipoQuota, h);
        bool entra = true;
        if (0.6 * lunghezza < n) {
            if (0.4 * lunghezza < n) {
                h = 0.4 * lunghezza;
                k = th != 0 ? h / th : 1;
                n = tw * k;
            }
            entra = false;
        }
        bool esterno = lineeQuotaFont(nullptr, 0, opzioni, lunghezza, scost, h, n, entra);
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
    Riferimento p1 = riferimento(x1, y1, fi);
    double a = alfa0 - n / 2, b = beta0 - k * th / 2;
    double ox = p1.x + a * p1.coseno - b * p1.seno, oy = p1.y + a * p1.seno + b * p1.coseno;
    for (const std::vector<VerticeOGL>& tratto : contorno) {
        std::vector<VerticeOGL> v;
        for (const VerticeOGL& p : tratto)
            v.push_back({ox + k * (p.x * p1.coseno - p.y * p1.seno), oy + k * (p.x * p1.seno + p.y * p1.coseno), 0});
        for (std::size_t i = 0; i + 1 < v.size(); ++i)
            d->linea(v[i].x, v[i].y, 0, v[i + 1].x, v[i + 1].y, 0);
    }
}
