/*
 * Carries out the operations on a whole drawing by passing each one to its figure lists. The
 * layers are created first and destroyed last, because every figure list is built on them.
 * Drawing, printing and DXF export go through the lists in a fixed order: lines, dimensions,
 * circles, arcs. Placement on a sheet combines the others: rototrasla turns the figures,
 * calcEstensione measures the result, and rototrasla moves it into place.
 */
#include "drawing/disegno.h"

#include "drawing/colori_grafici.h"
#include "drawing/fdc_dxf_dxflib.h"
#include "drawing/opzioni_cad.h"

#include <cmath>
#include <numbers>

namespace {
constexpr TColor nero = 0;
constexpr TColor bianco = 0xFFFFFF;

template <class F>
void perOgniFigura(const GestElemBase& lista, F f)
{
    // The next pointer is read after f returns, so f may change the element but must not delete
    // it.
    for (ElemBase* e = lista.primo(); e; e = e->prossimo)
        f(e);
}

// Turns (x, y) about the origin after the move, in double precision.
void ruota(float& x, float& y, double dx, double dy, double c, double s)
{
    // Both offsets are taken before x is overwritten, since y needs the old x. A positive angle
    // turns clockwise: with a quarter turn (1, 0) becomes (0, -1).
    double u = x - dx, v = y - dy;
    x = float(u * c + v * s);
    y = float(-u * s + v * c);
}
}  // namespace

// The lists receive layers.get(), so layers must stay declared before them in the class: members
// are initialised in declaration order, not in the order written here.
Disegno::Disegno(void* proprietario, FDCOGL* dispositivo, const MisuraTesto* misura,
                 const OpzioniCad* opzioni)
    : layers(std::make_unique<GestLayersOGL>(proprietario, dispositivo)),
      linee(std::make_unique<GestLineeOGL>(proprietario, layers.get(), opzioni)),
      quote(std::make_unique<GestQuoteOGL>(proprietario, layers.get(), opzioni)),
      cerchi(std::make_unique<GestCerchiOGL>(proprietario, layers.get(), opzioni)),
      archi(std::make_unique<GestArchiOGL>(proprietario, layers.get(), opzioni)),
      quote2(std::make_unique<GestQuoteOGL>(proprietario, layers.get(), opzioni)),
      linee2(std::make_unique<GestLineeOGL>(proprietario, layers.get(), opzioni)),
      dispositivo(dispositivo),
      opzioni(opzioni),
      misura(misura)
{
}

Disegno::~Disegno()
{
    // The figures point at the layers: they go first.
    linee.reset();
    quote.reset();
    cerchi.reset();
    archi.reset();
    linee2.reset();
    quote2.reset();
    layers.reset();
}

void Disegno::collegaDispositivo(FDCOGL* d)
{
    dispositivo = d;
    // The layers need the device as well as the figure lists, and a list left out would keep
    // pointing at the old one.
    for (GestElemBase* l : std::initializer_list<GestElemBase*>{
             layers.get(), linee.get(), cerchi.get(), archi.get(), quote.get(), linee2.get(), quote2.get()})
        l->fdcOgl = d;
}

void Disegno::impostaOpzioni(const OpzioniCad* o)
{
    opzioni = o;
    // The layers are absent here because only the figure lists hold options; the two sheet lists
    // are included.
    for (GestFigureOGL* l : std::initializer_list<GestFigureOGL*>{linee.get(), quote.get(), cerchi.get(),
                                                                   archi.get(), quote2.get(), linee2.get()})
        l->opzioni = o;
}

void Disegno::svuota()
{
    // Figures before the layers they point to.
    linee->svuota();
    quote->svuota();
    cerchi->svuota();
    archi->svuota();
    linee2->svuota();
    quote2->svuota();
    layers->svuota();
}

LayerOGL* Disegno::nuovoLayer(const std::string& nome, TColor colore, int coloreDxf, uint8_t tipoLinea,
                              int larghezza)
{
    // A layer in the background colour would be invisible.
    if (colore == coloreSfondo)
        colore = coloreSfondo == nero ? bianco : nero;
    return layers->nuovoLayer(nome, colore, coloreDxf, tipoLinea, larghezza, 0);
}

void Disegno::setAltezzaTesto(float altezza)
{
    quote->setAltezzaTesto(altezza);
    quote2->setAltezzaTesto(altezza);
}

void Disegno::disegna(uint8_t anteprima)
{
    if (anteprima) {
        linee2->disegnaTutti(anteprima);
        quote2->disegnaTutti(anteprima);
    }
    linee->disegnaTutti(anteprima);
    quote->disegnaTutti(anteprima);
    cerchi->disegnaTutti(anteprima);
    archi->disegnaTutti(anteprima);
}

void Disegno::disegnaSuDC(CartaStampa* carta)
{
    linee->disegnaSuDCTutti(carta);
    quote->disegnaSuDCTutti(carta);
    cerchi->disegnaSuDCTutti(carta);
    archi->disegnaSuDCTutti(carta);
}

bool Disegno::scriviDxf(const std::string& nomeFile, float versione)
{
    int posTesto = opzioni ? opzioni->posTestoQuote : 1;
    int estremi = opzioni ? opzioni->estremiQuote : 1;
    // Declared outside the block because dxf writes its outcome here through a pointer. The block
    // ends the writer's life before the value is returned, so an outcome stored while it closes
    // still counts.
    bool scritto = false;
    {
        FDCDxf_dxflib dxf(nomeFile, versione, posTesto, estremi, layers.get(), misura, 0.0, 0.0);
        if (!dxf.fileAperto())
            return false;
        dxf.esitoScrittura = &scritto;
        linee->scriviDxfTutti(&dxf, 0, 0);
        quote->scriviDxfTutti(&dxf, 0, 0);
        cerchi->scriviDxfTutti(&dxf, 0, 0);
        archi->scriviDxfTutti(&dxf, 0, 0);
    }
    return scritto;
}

void Disegno::calcEstensione(double& xMin, double& yMin, double& xMax, double& yMax) const
{
    // The limits start inverted so that the first point within a million units replaces them all.
    xMin = yMin = 1e6;
    xMax = yMax = -1e6;
    auto punto = [&](double x, double y) { allargaEstensione(x, y, xMin, yMin, xMax, yMax); };
    for (const GestLineeOGL* l : {linee.get(), linee2.get()})
        perOgniFigura(*l, [&](ElemBase* e) {
            auto* f = static_cast<LineaOGL*>(e);
            punto(f->x1, f->y1);
            punto(f->x2, f->y2);
        });
    // A dimension or a label reaches as far as the paper shows it: its lines and the box of
    // its text (height, length in the drawing's font, alignment, turn and the placement's
    // move), which may stand well off its points.
    auto tratto = [&](double xa, double ya, double xb, double yb) {
        punto(xa, ya);
        punto(xb, yb);
    };
    for (const GestQuoteOGL* q : {quote.get(), quote2.get()})
        perOgniFigura(*q, [&](ElemBase* e) {
            auto* f = static_cast<QuotaOGL*>(e);
            punto(f->x1, f->y1);
            punto(f->x2, f->y2);
            if (!f->layer || f->testo.empty())
                return;  // nothing of it is printed
            double x[4], y[4];
            // The call does two things: it sends the dimension's lines through tratto and returns
            // the text's box. All four corners are needed because the box may be turned.
            rettangoloTestoQuota(*f, opzioni, tratto).angoli(x, y);
            for (int i = 0; i < 4; ++i)
                punto(x[i], y[i]);
        });
    perOgniFigura(*cerchi, [&](ElemBase* e) {
        auto* f = static_cast<CerchioOGL*>(e);
        punto(f->cx, f->cy);
    });
    perOgniFigura(*archi, [&](ElemBase* e) {
        auto* f = static_cast<ArcoOGL*>(e);
        // The box of the full circle is used whatever the start and end angles: centre (10, 10)
        // and radius 5 give 5 to 15 both ways, even for a quarter arc.
        punto(double(f->cx) - f->raggio, double(f->cy) - f->raggio);
        punto(double(f->cx) + f->raggio, double(f->cy) + f->raggio);
    });
}

void Disegno::rototrasla(double dx, double dy, double angolo)
{
    double c = std::cos(angolo), s = std::sin(angolo);
    // Arc angles are kept in degrees, while the turn arrives in radians.
    double gradi = angolo * 180.0 / std::numbers::pi;
    perOgniFigura(*linee, [&](ElemBase* e) {
        auto* f = static_cast<LineaOGL*>(e);
        ruota(f->x1, f->y1, dx, dy, c, s);
        ruota(f->x2, f->y2, dx, dy, c, s);
    });
    perOgniFigura(*quote, [&](ElemBase* e) {
        auto* f = static_cast<QuotaOGL*>(e);
        ruota(f->x1, f->y1, dx, dy, c, s);
        ruota(f->x2, f->y2, dx, dy, c, s);
        // A moved text turns with its figure.
        const double u = f->dxTesto, v = f->dyTesto;
        // The text's move is a displacement, not a point: it turns with the figure but takes no
        // part in the shift by dx and dy.
        f->dxTesto = u * c + v * s;
        f->dyTesto = -u * s + v * c;
    });
    perOgniFigura(*cerchi, [&](ElemBase* e) {
        auto* f = static_cast<CerchioOGL*>(e);
        ruota(f->cx, f->cy, dx, dy, c, s);
    });
    perOgniFigura(*archi, [&](ElemBase* e) {
        auto* f = static_cast<ArcoOGL*>(e);
        ruota(f->cx, f->cy, dx, dy, c, s);
        // A clockwise turn lowers the angles: after a quarter turn an arc from 90 to 180 runs from
        // 0 to 90. The values are not brought back into 0 to 360, so they can become negative.
        f->inizio = float(f->inizio - gradi);
        f->fine = float(f->fine - gradi);
    });
}

void Disegno::posizionaSuFoglio(int origine, int x, int y, int quarti, int larghezza, int altezza)
{
    // The sign is negative because rototrasla turns clockwise for positive angles. The turn must
    // precede the measure, since a quarter turn exchanges width and height.
    rototrasla(0, 0, quarti * (-std::numbers::pi / 2));
    double xMin, yMin, xMax, yMax;
    calcEstensione(xMin, yMin, xMax, yMax);
    if (origine != 0) {
        // rototrasla subtracts its move: with xMin 30 and x 10 it takes away 20, which leaves the
        // corner at 10.
        rototrasla(xMin - x, yMin - y, 0);
        return;
    }
    // Half the free space goes on each side: a drawing 120 wide on a sheet of 200 starts at 40.
    // The offset is cut to a whole unit, and a drawing larger than the sheet gets a negative one
    // and overhangs both sides.
    int ox = static_cast<int>((larghezza - (xMax - xMin)) * 0.5);
    int oy = static_cast<int>((altezza - (yMax - yMin)) * 0.5);
    rototrasla(xMin - ox, yMin - oy, 0);
}
