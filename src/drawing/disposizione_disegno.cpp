#include "drawing/disposizione_disegno.h"

#include "drawing/campi_quota.h"
#include "drawing/disegno.h"
#include "drawing/opzioni_cad.h"

#include <algorithm>
#include <cmath>

namespace {
// Room kept before and after every text, in text heights: two texts on one line stand at
// least a space apart (0.28 em, 0.37 h), also when the window rounds their letters to whole
// pixels. Across the lines the letters' own box is the room: the drawings stack the lines
// of a label 1.3 h apart, and the letters, capitals to descenders, take 1.28 h of it.
constexpr double gioco = 0.25;
// One step of a move, in text heights.
constexpr double passoTesto = 0.25;

// A line on the label's layer that ends short of the label and points at it.
struct Guida {
    double x = 0, y = 0;   // its end at the label
    double ux = 0, uy = 0; // its direction, towards the label
    LayerOGL* layer = nullptr;
};

// The same place, to a thousandth of a text height.
bool stessoPosto(const RettangoloTesto& a, const RettangoloTesto& b, double h)
{
    const double tolleranza = h / 1000;
    return std::fabs(a.cx - b.cx) < tolleranza && std::fabs(a.cy - b.cy) < tolleranza &&
           std::fabs(a.coseno - b.coseno) < 1e-6 && std::fabs(a.seno - b.seno) < 1e-6;
}

// A length: digits and a decimal point.
bool numero(const std::string& testo)
{
    return !testo.empty() && std::all_of(testo.begin(), testo.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// Two lines of one label, written one after the other: across the sheet from the same start,
// one under the other by less than two text heights (the bars' runs are never drawn so).
bool stessaPila(const QuotaOGL& a, const QuotaOGL& b)
{
    const double h = a.altezzaTesto;
    return eTestoSuSegmento(a.tipoQuota) && eTestoSuSegmento(b.tipoQuota) && a.angolo == 0 && b.angolo == 0 &&
           std::fabs(double(b.x1) - a.x1) <= 0.5 * h && std::fabs(double(b.x2) - a.x2) <= h &&
           std::fabs(double(b.y1) - a.y1) <= 2 * h;
}

// The rectangle that holds both, in the first one's direction.
void unisci(RettangoloTesto& r, const RettangoloTesto& altro)
{
    double ax[4], ay[4];
    altro.angoli(ax, ay);
    double u0 = -r.mezzaLunghezza, u1 = r.mezzaLunghezza, v0 = -r.mezzaAltezza, v1 = r.mezzaAltezza;
    for (int i = 0; i < 4; ++i) {
        const double u = (ax[i] - r.cx) * r.coseno + (ay[i] - r.cy) * r.seno;
        const double v = -(ax[i] - r.cx) * r.seno + (ay[i] - r.cy) * r.coseno;
        u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
    }
    const double cu = (u0 + u1) / 2, cv = (v0 + v1) / 2;
    r.cx += cu * r.coseno - cv * r.seno;
    r.cy += cu * r.seno + cv * r.coseno;
    r.mezzaLunghezza = (u1 - u0) / 2;
    r.mezzaAltezza = (v1 - v0) / 2;
}

bool cercaGuida(const Disegno& d, const QuotaOGL& q, const RettangoloTesto& r, Guida& g)
{
    double migliore = 1e300;
    const double h = q.altezzaTesto;
    for (ElemBase* e = d.linee->primo(); e; e = e->prossimo) {
        auto* l = static_cast<LineaOGL*>(e);
        if (l->layer != q.layer)
            continue;
        const double estremi[2][4] = {{l->x1, l->y1, l->x2, l->y2}, {l->x2, l->y2, l->x1, l->y1}};
        for (const auto& s : estremi) {
            const double lx = s[2] - s[0], ly = s[3] - s[1], lung = std::hypot(lx, ly);
            if (lung < 1e-6)
                continue;
            const double ux = lx / lung, uy = ly / lung;
            const double wx = r.cx - s[2], wy = r.cy - s[3];
            const double lungo = wx * ux + wy * uy, traverso = std::fabs(wx * uy - wy * ux);
            // The text's own reach along the line, from its centre.
            const double mezzo = r.mezzaLunghezza * std::fabs(r.coseno * ux + r.seno * uy) +
                                 r.mezzaAltezza * std::fabs(-r.seno * ux + r.coseno * uy);
            const double distacco = lungo - mezzo;
            if (lungo <= 0 || distacco < -0.01 * h || distacco > 3 * h || traverso > 0.5 * r.mezzaAltezza)
                continue;
            if (distacco < migliore) {
                migliore = distacco;
                g = {s[2], s[3], ux, uy, l->layer};
            }
        }
    }
    return migliore < 1e300;
}
}  // namespace

void disponiTestiDisegno(Disegno& d)
{
    const OpzioniCad* opzioni = d.opzioni;
    std::vector<QuotaOGL*> figure;
    std::vector<TestoDaPosare> testi;
    std::vector<LineaOstacolo> linee;
    std::vector<Guida> guide;
    for (ElemBase* e = d.quote->primo(); e; e = e->prossimo) {
        auto* q = static_cast<QuotaOGL*>(e);
        if (!q->layer || q->testo.empty())
            continue;
        const int id = int(figure.size());
        const std::size_t primaLinea = linee.size();
        RettangoloTesto r = rettangoloTestoQuota(*q, opzioni, [&linee, id](double x1, double y1, double x2, double y2) {
            linee.push_back({x1, y1, x2, y2, id});
        });
        // The DXF writes some texts a little off the paper's place: the room of both is kept.
        if (RettangoloTesto dxf; rettangoloTestoDxf(*q, dxf))
            unisci(r, dxf);
        const double h = q->altezzaTesto;
        r.mezzaLunghezza += gioco * h;
        const double lx = double(q->x2) - q->x1, ly = double(q->y2) - q->y1, lung = std::hypot(lx, ly);
        const DirezioneTesto lungo = lung > 0 ? DirezioneTesto{lx / lung, ly / lung} : DirezioneTesto{1, 0};
        const DirezioneTesto sinistra{-lungo.y, lungo.x};
        TestoDaPosare t;
        t.rettangolo = r;
        t.figura = id;
        t.passo = passoTesto * h;
        double corsa = 0;
        Guida g;
        if (linee.size() > primaLinea) {
            // A dimension: its text slides along its line, past its ends when it must.
            t.direzioni = {lungo, {-lungo.x, -lungo.y}};
            corsa = lung / 2 + 2 * r.mezzaLunghezza + 2 * h;
        } else if (eTestoSuSegmento(q->tipoQuota)) {
            // A length along a bar, or a bar's label: along its segment, or a little farther
            // from it on its own side. A length stays by its run; a label (words, not a
            // number) may go farther along, under the detail it names.
            const bool sopra = q->tipoQuota == 4 || q->tipoQuota == 10 || q->tipoQuota == 11;
            const DirezioneTesto via = sopra ? sinistra : DirezioneTesto{-sinistra.x, -sinistra.y};
            corsa = numero(q->testo) ? std::max(lung / 2, 2 * h) : std::max(lung / 2, 4 * h);
            t.direzioni = {{lungo.x, lungo.y, corsa}, {-lungo.x, -lungo.y, corsa}, {via.x, via.y, 2 * h}};
        } else if (cercaGuida(d, *q, r, g)) {
            // A label at the end of its leader: farther along it.
            t.direzioni = {{g.ux, g.uy}};
            corsa = 4 * r.mezzaLunghezza + 4 * h;
        } else {
            // A label at the point it names: a little off it, up or down first.
            t.direzioni = {sinistra, {-sinistra.x, -sinistra.y}, lungo, {-lungo.x, -lungo.y}};
            corsa = 2 * h;
        }
        t.passiMassimi = int(std::ceil(corsa / t.passo));
        figure.push_back(q);
        testi.push_back(t);
        guide.push_back(g);
    }
    // Texts that move together: a text drawn twice in one place (two bars of one shape, one
    // over the other) reads as one, and the lines of a bar's label (count and length, then
    // what the bars are) stand one under the other. Each group moves as one rectangle.
    std::vector<int> capo(figure.size()), ultimo(figure.size());
    for (std::size_t j = 0; j < figure.size(); ++j) {
        capo[j] = ultimo[j] = int(j);
        for (std::size_t i = 0; i < j; ++i) {
            if (capo[i] != int(i))
                continue;
            const std::size_t k = std::size_t(ultimo[i]);
            const bool gemelli = figure[k]->testo == figure[j]->testo && stessoPosto(testi[k].rettangolo, testi[j].rettangolo, figure[j]->altezzaTesto);
            if (gemelli || (k + 1 == j && stessaPila(*figure[k], *figure[j]))) {
                capo[j] = int(i);
                ultimo[i] = int(j);
                break;
            }
        }
    }
    std::vector<TestoDaPosare> gruppi;
    std::vector<int> gruppo(figure.size(), -1);
    for (std::size_t i = 0; i < figure.size(); ++i) {
        if (capo[i] == int(i)) {
            gruppo[i] = int(gruppi.size());
            gruppi.push_back(testi[i]);
            gruppi.back().figura = gruppo[i];
        } else {
            gruppo[i] = gruppo[std::size_t(capo[i])];
            unisci(gruppi[std::size_t(gruppo[i])].rettangolo, testi[i].rettangolo);
        }
    }
    for (LineaOstacolo& l : linee)
        l.figura = gruppo[std::size_t(l.figura)];
    const std::vector<SpostamentoTesto> posati = disponiTesti(gruppi, linee);
    std::vector<SpostamentoTesto> sp(figure.size());
    for (std::size_t i = 0; i < figure.size(); ++i)
        sp[i] = posati[std::size_t(gruppo[i])];
    for (std::size_t i = 0; i < figure.size(); ++i) {
        if (sp[i].dx == 0 && sp[i].dy == 0)
            continue;
        QuotaOGL& q = *figure[i];
        q.dxTesto += sp[i].dx;
        q.dyTesto += sp[i].dy;
        // The leader grows by the move, so that it still reaches the label (once a group).
        if (const Guida& g = guide[i]; g.layer && capo[i] == int(i)) {
            auto* l = new LineaOGL(d.linee.get(), g.layer, float(g.x), float(g.y), float(g.x + sp[i].dx),
                                   float(g.y + sp[i].dy));
            d.linee->aggiungi(l);
        }
    }
}
