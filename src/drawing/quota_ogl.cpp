/*
 * Builds the dimensions and labels of a drawing and measures the extents of its lists. The
 * insertion methods copy the list's current layer, sizes and alignment into each new figure, so a
 * style change reaches only figures inserted afterwards. Texts funnel through inserisciTestoHV and
 * dimensions through inserisciQuota, which add the figure to the list. The extents are accumulated
 * list by list into bounds that the caller must have seeded.
 */
#include "drawing/quota_ogl.h"

#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
constexpr double mezzoPi = std::numbers::pi / 2;
}

QuotaOGL::QuotaOGL(GestElemBase* lista, float ax1, float ay1, float ax2, float ay2, LayerOGL* layer,
                   float larghezza, float altezza, int orizzontale, int verticale, int tipo,
                   const std::string& t, uint8_t misurata)
    : FiguraOGL(lista, layer), CampiQuota(larghezza, altezza, orizzontale, verticale)
{
    const bool misurato = impostaQuota(ax1, ay1, ax2, ay2, tipo, t);
    // Zero when either impostaQuota or the caller marks the text as measured; scriviDxf hands this
    // flag on to the DXF dimension.
    testoEsplicito = misurato || misurata ? 0 : 1;
}

QuotaOGL::QuotaOGL(GestElemBase* lista, float x, float y, float ang, LayerOGL* layer, float larghezza,
                   float altezza, int orizzontale, int verticale, const std::string& t)
    : FiguraOGL(lista, layer), CampiQuota(larghezza, altezza, orizzontale, verticale), testoEsplicito(1)
{
    tipoQuota = 0;
    x1 = x;
    y1 = y;
    angolo = ang;
    testo = t;
    // A label has one point, so a second one 0.01 away stores its direction: the outputs take the
    // angle from the two points. With angle 0 and x 5, x2 becomes 5.01 and y2 stays y1.
    x2 = float(x1 + 0.01 * std::cos(angolo));
    y2 = float(y1 + 0.01 * std::sin(angolo));
}

void GestQuoteOGL::setAltezzaTesto(float dimensione)
{
    larghezzaCarattere = dimensione;
    altezzaTesto = dimensione;
}

void GestQuoteOGL::setStileQuota(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                                 int orizzontale, int verticale)
{
    setLayerCorrente(layer);
    impostaStile(angoloGradi, larghezza, altezza, orizzontale, verticale);
}

QuotaOGL* GestQuoteOGL::inserisciTesto(float x, float y, const std::string& testo)
{
    return inserisciTestoHV(x, y, testo, allineamentoOrizz, allineamentoVert);
}

QuotaOGL* GestQuoteOGL::inserisciTestoH(float x, float y, const std::string& testo, int orizzontale)
{
    return inserisciTestoHV(x, y, testo, orizzontale, allineamentoVert);
}

QuotaOGL* GestQuoteOGL::inserisciTestoHV(float x, float y, const std::string& testo, int orizzontale,
                                         int verticale)
{
    // The angle goes to the constructor as radians, although setStileQuota takes degrees.
    auto* q = new QuotaOGL(this, x, y, float(angoloTesto), layerCorrente, larghezzaCarattere, altezzaTesto,
                           orizzontale, verticale, testo);
    aggiungi(q);
    return q;
}

double GestQuoteOGL::inserisciQuota(float x1, float y1, float x2, float y2, int tipo, const std::string& testo,
                                    uint8_t misurata)
{
    aggiungi(new QuotaOGL(this, x1, y1, x2, y2, layerCorrente, larghezzaCarattere, altezzaTesto,
                          allineamentoOrizz, allineamentoVert, tipo, testo, misurata));
    // The distance is that of the points as given, whatever text the dimension shows.
    return distanza2D(x1, y1, x2, y2);
}

double GestQuoteOGL::inserisciQuotaMisura(float x1, float y1, float x2, float y2, int tipo)
{
    return inserisciQuota(x1, y1, x2, y2, tipo, "", 1);
}

// Only widens the bounds it receives and adds two to punti for each figure, so several lists can
// share them.
void GestQuoteOGL::estensione(double& xMin, double& xMax, double& yMin, double& yMax, int& punti) const
{
    for (ElemBase* e = primo(); e; e = e->prossimo) {
        // The cast is unchecked: the list must hold nothing but QuotaOGL figures.
        auto* q = static_cast<QuotaOGL*>(e);
        punti += 2;
        double sinistra = 0, destra = 0;
        if (q->x1 == q->x2) {
            double a = q->angolo;
            double massimo = std::max(std::fabs(a), mezzoPi);
            // How far the angle is from vertical, in percent: 0 for pi/2, about 4.5 for 1.5
            // radians, 100 for angle 0. Above 10 the text is taken to run sideways and its width
            // counts.
            double m = massimo >= 0.00001 ? std::fabs(a - mezzoPi) / massimo * 100 : 0;
            if (m > 10) {
                // Estimated width, one cell per byte of text: 10 bytes at 2.5 give 25, which is
                // all to the right for alignment 0, all to the left for 2, and 12.5 on each side
                // otherwise.
                double n = q->testo.size() * double(q->larghezzaCarattere);
                if (q->allineamentoOrizz == 0)
                    destra = n;
                else if (q->allineamentoOrizz == 2)
                    sinistra = n;
                else
                    sinistra = destra = n / 2;
            }
        }
        for (auto [x, y] : {std::pair<double, double>{q->x1, q->y1}, {q->x2, q->y2}}) {
            xMin = std::min(xMin, x - sinistra);
            xMax = std::max(xMax, x + destra);
            yMin = std::min(yMin, y);
            yMax = std::max(yMax, y);
        }
    }
}

int calcEstensioneDisegno(GestQuoteOGL* quote1, GestQuoteOGL* quote2, GestQuoteOGL* quote3,
                          GestLineeOGL* linee1, GestLineeOGL* linee2, GestCerchiOGL* cerchi,
                          double& xMin, double& yMin, double& xMax, double& yMax)
{
    // Inverted bounds let the first point replace them. If no list contributes a point they stay
    // inverted, so check the returned count before using them.
    xMin = yMin = 1e16;
    xMax = yMax = -1e16;
    int punti = 0;
    for (GestLineeOGL* l : {linee1, linee2})
        if (l)
            l->estensione(xMin, yMin, xMax, yMax, punti);
    // The argument order differs here: this estensione takes both x bounds before the y bounds,
    // while those of lines and circles take both minima first.
    for (GestQuoteOGL* q : {quote1, quote2, quote3})
        if (q)
            q->estensione(xMin, xMax, yMin, yMax, punti);
    if (cerchi)
        cerchi->estensione(xMin, yMin, xMax, yMax, punti);
    return punti;
}
