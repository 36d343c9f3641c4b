/*
 * Turns the footing's reinforcement into rows of bars and writes them as tables of positions,
 * weights per diameter, quantities and costs. gruppiDistinta and aggiungiGruppiBicchiere build the
 * rows, which scriviCorpoDistinta then carries through the tables. The positions table also
 * returns the lengths summed by steel and diameter, from which the next table gets the weights.
 * Weights and volumes collect in one Quantita, which has to be complete before the totals and
 * costs read it. Figures are rounded at each stage before they are added, so that sums agree with
 * the printed rows.
 */
#include "output/distinta.h"

#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/geometria_piana.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "materials/barre.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "output/file_rtf.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Width of the bill's tables in percent of the page: "automatic" in the rich-text
// control, which sizes them to their text; rich text has no such width.
constexpr int larghezzaTabelle = 70;
// Column widths and styles are passed as bare pointers, so each array must have an entry for every
// column of its table. The widths of a table add up to 100.
constexpr int larghezze[] = {15, 55, 15, 15};
constexpr int stili[] = {0, 1, 1, 1};
constexpr int larghezzeTotali[] = {85, 15};
constexpr int stiliTotali[] = {0, 1};

// One steel and diameter of the summary, with the total length of its bars (cm). The
// diameter is the bar's own: a foreign size (Ø15.875, #5) is weighed on it, never on a
// whole number cut from it.
struct RigaSomma {
    int tipo;
    double diametro;
    double lunghezza;
};

// Weights in kg (E footing, F socket), volumes in m³ (V concrete, Vb socket concrete billed apart,
// Vm lean concrete, Vs excavation) and S the formwork in m². The zeros matter: tabellaDiametri
// adds to E and F row by row.
struct Quantita {
    double E = 0, F = 0, V = 0, Vb = 0, S = 0, Vm = 0, Vs = 0;
};

// Guards the uses of the socket's data and material, which may be null when there is no socket.
bool conBicchiere(const ContestoDistinta& c) { return c.bicchiere && c.bicchiere->presente; }

// Trapezoidal faces of one ring of socket walls (cm²).
double facceBicchiere(double ai, double as, double bi, double bs, double h)
{
    // Each face is its mean width times its slant height, found from half the difference of the
    // opposite sides and h. With straight walls of 60 by 80 and h = 50 the ring has 2 * (60 * 50 +
    // 80 * 50) = 14000 cm².
    return 2 * ((ai + as) / 2 * modulo2D((bi - bs) / 2, h) + (bi + bs) / 2 * modulo2D((ai - as) / 2, h));
}

// A block has its perimeter times its height. A sloped footing has the vertical band up to Hmin
// plus four trapezoids. With reaches of 100 below and 70 above, Hmin = 30 and Htot = 70, each
// slope is 50 long: 800 * 30 + 340 * 100 = 58000 cm², or 5.80 m².
double casseratura(const ContestoDistinta& c)
{
    const DatiDime& d = *c.dime;
    const double p = 2 * (d.As + d.Ad) + 2 * (d.Bs + d.Bg);
    double s = p * d.Htot;
    if (c.forma && c.forma->tipoForma != FormaPlinto::parallelepipedo) {
        const double h2 = d.Htot - d.Hmin;
        const double sAs = modulo2D(d.As - d.as, h2), sAd = modulo2D(d.Ad - d.ad, h2);
        const double sBs = modulo2D(d.Bs - d.bs, h2), sBg = modulo2D(d.Bg - d.bg, h2);
        s = p * d.Hmin +
            ((d.As + d.Ad + d.as + d.ad) * (sBg + sBs) + (d.Bs + d.Bg + d.bs + d.bg) * (sAs + sAd)) * 0.5;
    }
    if (conBicchiere(c)) {
        const BicchiereElemQuze& b = *c.bicchiere;
        // The socket walls are formed on both faces, the outer one over He and the inner one over
        // Hi.
        s += facceBicchiere(b.Aei, b.Aes, b.Bei, b.Bes, b.He) + facceBicchiere(b.Aii, b.Ais, b.Bii, b.Bis, b.Hi);
    }
    return arrotondaDistinta(s * 1e-4, 0.01);
}

void volumi(const ContestoDistinta& c, Quantita& q)
{
    const DatiDime& d = *c.dime;
    q.V = d.calcVolume() * 1e-6;
    if (conBicchiere(c)) {
        q.Vb = c.bicchiere->calcVolume() * 1e-6;
        // Socket concrete of the same strength joins the footing's volume, and Vb goes back to 0,
        // which is what drops its rows from the totals and costs. The sum is rounded once: 2.004 +
        // 0.304 gives 2.31, where rounding each part would give 2.30.
        if (c.materialeBicchiere->rck != c.materiale->rck) {
            q.Vb = arrotondaDistinta(q.Vb, 0.01);
        } else {
            q.V += q.Vb;
            q.Vb = 0;
        }
    }
    q.V = arrotondaDistinta(q.V, 0.01);
    q.S = casseratura(c);
    // Lean concrete and excavation share this plan, the footing widened by the projections on each
    // side.
    const double a = d.As + d.Ad + c.sporgenzeMagrone[0] + c.sporgenzeMagrone[1];
    const double b = d.Bs + d.Bg + c.sporgenzeMagrone[2] + c.sporgenzeMagrone[3];
    q.Vm = d.sp != 0 ? arrotondaDistinta(d.sp * a * b * 1e-6, 0.01) : 0;
    // The dig goes down to the underside of the lean concrete with vertical sides. A bottom at or
    // above ground level gives no excavation.
    const double t = c.quotaRelTerr + d.Htot + d.sp;
    q.Vs = t > 0 ? arrotondaDistinta(a * b * t * 1e-6, 0.01) : 0;
}

// ultimaRigaTitolo is the index of the last heading row: 0 for the tables that open with one, -1
// for those without.
void aggiungiTabella(FileRtf* doc, const CelleTabella& celle, int colonne, const int* larg, const int* st,
                     int ultimaRigaTitolo)
{
    doc->scriviTabella(static_cast<int>(celle.size()), colonne, larghezzaTabelle, larg, 0, st, celle, 0, ultimaRigaTitolo);
}

std::vector<RigaSomma> tabellaPosizioni(FileRtf* doc, const std::vector<GruppoDistinta>& gruppi)
{
    std::vector<RigaSomma> somma;
    CelleTabella celle{{"Pos.", "", "Diam. Ø (mm)", "Lung. (cm)"}};
    for (const GruppoDistinta& g : gruppi) {
        // No bars, or bars of no diameter (a group the design left without one).
        if (g.numero == 0 || !(g.diametro > 0))
            continue;
        // The length is rounded to a whole centimetre before it is multiplied, so the weights rest
        // on the printed figure: 12 bars of 243.6 count as 12 * 244 = 2928 cm.
        const double l = arrotondaDistinta(g.lunghezza, 1);
        celle.push_back({g.posizione ? formatta("%2d", g.posizione) : std::string(), g.descrizione,
                         formatta("%2dØ%.0f", g.numero, g.diametro), formatta("%4.0f", l)});
        // Equal diameters are compared exactly, which keeps 15.875 apart from 16 although both
        // print as 16.
        auto it = std::find_if(somma.begin(), somma.end(),
                               [&](const RigaSomma& r) { return r.tipo == g.tipoAcciaio && r.diametro == g.diametro; });
        if (it != somma.end())
            it->lunghezza += g.numero * l;
        else
            somma.push_back({g.tipoAcciaio, g.diametro, g.numero * l});
    }
    doc->scriviParagrafo(1, "");
    doc->scriviRiquadro("Barre per posizione:", larghezzaTabelle);
    aggiungiTabella(doc, celle, 4, larghezze, stili, 0);
    return somma;
}

// One row of the bars per diameter: a steel by the name the job's code gives it, whose
// weight goes to the footing's total or to the socket's.
struct RigaDiametro {
    std::string nome;
    bool plinto;
    double diametro;
    double lunghezza;
};

// The summary's steels by their printed names: two types the code names alike (a foreign
// code's 420 MPa bent bars of a B450C and its Grade 60 bars) are one steel, one row a
// diameter.
std::vector<RigaDiametro> righeDiametri(const std::vector<RigaSomma>& somma, const ContestoDistinta& c)
{
    const Materiale& m = *c.materiale;
    std::vector<RigaDiametro> righe;
    for (const RigaSomma& r : somma) {
        // Diameters of 100 mm or more get no row here and so add no weight.
        if (!(r.diametro > 0) || r.diametro >= 100)
            continue;
        // The footing's stirrup steel is the footing's own steel even when its type is
        // that of neither bar steel.
        const bool plinto = r.tipo == m.tipoAcciaioBarre || r.tipo == m.tipoAcciaioStaffe;
        const std::string nome = !plinto                        ? c.materialeBicchiere->creaNomeAcciaio()
                                 : r.tipo == m.tipoAcciaioBarre ? m.creaNomeAcciaio()
                                                                : m.creaNomeAcciaioStaffe();
        auto it = std::find_if(righe.begin(), righe.end(), [&](const RigaDiametro& x) {
            return x.nome == nome && x.plinto == plinto && x.diametro == r.diametro;
        });
        if (it != righe.end())
            it->lunghezza += r.lunghezza;
        else
            righe.push_back({nome, plinto, r.diametro, r.lunghezza});
    }
    // The stable sort keeps steels of one diameter in the order in which they first appeared.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaDiametro& a, const RigaDiametro& b) { return a.diametro < b.diametro; });
    return righe;
}

void tabellaDiametri(FileRtf* doc, const std::vector<RigaSomma>& somma, const ContestoDistinta& c, Quantita& q)
{
    CelleTabella celle{{"Tipo", "Diam. Ø (mm)", "Lung. (m)", "Peso (Kg)"}};
    for (const RigaDiametro& r : righeDiametri(somma, c)) {
        // Each row's weight is rounded before it is added, so E and F are sums of the printed
        // weights.
        const double w = arrotondaDistinta(calcPesoBarre(1, r.diametro, r.lunghezza), 0.1);
        if (r.plinto)
            q.E += w;
        else if (conBicchiere(c))
            q.F += w;
        // The diameter as the report and the table of positions name the bar (Ø15.875: "16").
        celle.push_back({r.nome, formatta("%.0f", r.diametro), formatta("%.2f", r.lunghezza * 0.01), formatta("%.2f", w)});
    }
    doc->scriviParagrafo(1, "");
    doc->scriviRiquadro("Barre per diametro:", larghezzaTabelle);
    aggiungiTabella(doc, celle, 4, larghezze, stili, 0);
}

bool acciaiDiversi(const ContestoDistinta& c)
{
    // The socket is tested first because its material may be null without one.
    return conBicchiere(c) && c.materiale->tipoAcciaioBarre != c.materialeBicchiere->tipoAcciaioBarre;
}

void tabellaTotali(FileRtf* doc, const ContestoDistinta& c, const Quantita& q)
{
    const Materiale& m = *c.materiale;
    CelleTabella t;
    t.push_back({formatta("Peso totale barre acciaio %s", m.creaNomeAcciaio()), formatta("%7.1f Kg", q.E)});
    if (acciaiDiversi(c))
        t.push_back({formatta("Peso totale barre bicchiere acciaio %s", c.materialeBicchiere->creaNomeAcciaio()),
                     formatta("%7.1f Kg", q.F)});
    t.push_back({"Volume calcestruzzo " + m.resistenzaCls(" ", true), formatta("%7.2f m³", q.V)});
    if (conBicchiere(c) && q.Vb != 0)
        t.push_back({"Volume bicchiere calcestruzzo " + c.materialeBicchiere->resistenzaCls(" ", true),
                     formatta("%7.2f m³", q.Vb)});
    // Without concrete there is no incidence to show.
    const double cls = q.V + q.Vb;
    // Steel of footing and socket over the concrete of both: 150 kg in 2.5 m³ gives 60.
    t.push_back({"Incidenza (acciaio/cls)", cls != 0 ? formatta("%7.2f Kg/m³", (q.E + q.F) / cls) : std::string("-")});
    t.push_back({"Superficie casseratura", formatta("%7.2f m²", q.S)});
    if (c.dime->sp != 0)
        t.push_back({"Volume cls magrone", formatta("%7.2f m³", q.Vm)});
    t.push_back({"Volume scavo", formatta("%7.2f m³", q.Vs)});
    doc->scriviParagrafo(1, "");
    aggiungiTabella(doc, t, 2, larghezzeTotali, stiliTotali, -1);
}

void tabellaCosti(FileRtf* doc, const ContestoDistinta& c, const Quantita& q)
{
    const DatiPrez& p = *c.prezzi;
    const Materiale& m = *c.materiale;
    auto r = [](double x) { return arrotondaDistinta(x, 0.01); };
    // Each cost is rounded to the cent before the total is taken, so the total matches its rows:
    // 152.3 kg at 1.255 is 191.14.
    const double cA = r(q.E * p.prezzoAcciaio);
    const double cAb = acciaiDiversi(c) ? r(q.F * p.prezzoAcciaioBicchiere) : 0;
    const double cC = r(q.V * p.prezzoCls);
    const double cCb = conBicchiere(c) && q.Vb != 0 ? r(q.Vb * p.prezzoClsBicchiere) : 0;
    const double cF = r(q.S * p.prezzoCasseratura), cM = r(q.Vm * p.prezzoMagrone), cS = r(q.Vs * p.prezzoScavo);
    const double totale = cA + cAb + cC + cCb + cF + cM + cS;
    // With no prices, or nothing to price, the whole table is left out.
    if (!(totale > 0))
        return;
    auto importo = [](double x) { return formatta("%9.2f %s", x, unitaMonetaria); };
    CelleTabella t;
    t.push_back({formatta("Costo acciaio barre %s", m.creaNomeAcciaio()), importo(cA)});
    if (cAb != 0)
        t.push_back({formatta("Costo acciaio bicchiere barre %s", c.materialeBicchiere->creaNomeAcciaio()), importo(cAb)});
    t.push_back({"Costo calcestruzzo " + m.resistenzaCls(" ", true), importo(cC)});
    if (cCb != 0)
        t.push_back({"Costo calcestruzzo bicchiere " + c.materialeBicchiere->resistenzaCls(" ", true),
                     importo(cCb)});
    t.push_back({"Costo casseratura", importo(cF)});
    if (c.dime->sp != 0)
        t.push_back({"Costo magrone", importo(cM)});
    if (cS > 0)
        t.push_back({"Costo scavo", importo(cS)});
    t.push_back({"Totale", importo(totale)});
    doc->scriviParagrafo(1, "");
    aggiungiTabella(doc, t, 2, larghezzeTotali, stiliTotali, -1);
}

// One row per bar shape of a bent-bar group, as the drawing's schedule labels it: the rows
// of one length, as the bill rounds it, joined. The drawing stores only the group's total
// length, which no count may multiply.
void aggiungiSagome(std::vector<GruppoDistinta>& g, const std::string& descrizione,
                    const BarreDisegno::Gruppo& gruppo, double diametro, int acciaio)
{
    // The search for an equal length starts at the first row this call adds, so bars of another
    // direction or kind are not joined. It is kept as an index because push_back may move the
    // vector and invalidate iterators.
    const auto primo = static_cast<std::ptrdiff_t>(g.size());
    for (const DatiArmaQuz::SagomaPiegato& s : gruppo.sagome) {
        const double l = arrotondaDistinta(s.lunghezza, 1);
        // Both lengths come from the same rounding, so exact equality holds: 4 bars of 180.3 and 2
        // of 179.8 become one row of 6 at 180. The row keeps the mark of its first shape.
        auto stessa = std::find_if(g.begin() + primo, g.end(), [&](const GruppoDistinta& r) { return r.lunghezza == l; });
        if (stessa != g.end())
            stessa->numero += s.numero;
        else
            g.push_back({descrizione, s.numero, l, diametro, s.posizione ? s.posizione : gruppo.posizione, acciaio});
    }
}

}  // namespace

// passo must be positive. Values under 1e-6 in size count as zero.
double arrotondaDistinta(double x, double passo)
{
    if (std::abs(x) < 1e-6)
        return 0;
    double intera = 0;
    const double frazione = std::modf(std::abs(x) / passo, &intera);
    // The limit lies a hair above one half so that floating-point noise does not lift an exact
    // half: in steps of 1, 2.5 gives 2 and 2.51 gives 3.
    if (frazione >= 0.50000001)
        intera += 1;
    // Zero is returned apart, or a small negative x would come out as -0.
    return intera == 0 ? 0 : std::copysign(intera * passo, x);
}

// Index 0 is direction x, printed as A-A, and index 1 is y, B-B, in both the design and the
// drawing data. Bent bars carry the stirrup steel, the other groups the bar steel. Groups with a
// count of zero may be among the rows; tabellaPosizioni skips them.
std::vector<GruppoDistinta> gruppiDistinta(const DatiArmaQuz& a, const BarreDisegno& dis, const Materiale& mat)
{
    const bool chiusi = a.staffoniChiusi != 0;
    const int barre = mat.tipoAcciaioBarre, staffe = mat.tipoAcciaioStaffe;
    const ArmaturaDirezione* d[] = {&a.armaturaX, &a.armaturaY};
    const char* dir[] = {"A-A", "B-B"};
    std::vector<GruppoDistinta> g;
    for (int i = 0; i < 2; ++i)
        g.push_back({std::string(chiusi ? "Staffoni dir. " : "Superiori dir. ") + dir[i], d[i]->numStaffoni,
                     dis.staffoni[i].lunghezza, d[i]->diamStaffoni, dis.staffoni[i].posizione, barre});
    for (int i = 0; i < 2; ++i)
        g.push_back({std::string("Inferiori dir. ") + dir[i], d[i]->numDritti, dis.dritti[i].lunghezza,
                     d[i]->diamDritti, dis.dritti[i].posizione, barre});
    if (a.ferriL)
        g.push_back({"A L Inferiori", 2, dis.ferriL.lunghezza, a.diamFerriL, dis.ferriL.posizione, barre});
    g.push_back({"Ferri di ripresa", dis.ripresa.numero, dis.ripresa.lunghezza, a.diamFerriRipresa,
                 dis.ripresa.posizione, barre});
    for (int i = 0; i < 2; ++i)
        if (d[i]->numTaglio > 0)
            aggiungiSagome(g, std::string("Piegati a taglio dir. ") + dir[i], dis.piegTaglio[i], d[i]->diamTaglio,
                           staffe);
    for (int i = 0; i < 2; ++i)
        if (d[i]->numPunzonamento * a.numFilePunz > 0)
            aggiungiSagome(g, std::string("Piegati a punzonamento dir. ") + dir[i], dis.piegPunz[i],
                           d[i]->diamPunzonamento, staffe);
    return g;
}

// Shapes are appended as they are, without joining equal lengths; the rounding comes later in
// tabellaPosizioni.
void aggiungiGruppiBicchiere(std::vector<GruppoDistinta>& g, const std::vector<DatiArmaQuz::SagomaBicchiere>& sagome,
                             int acciaio)
{
    for (const DatiArmaQuz::SagomaBicchiere& s : sagome)
        g.push_back({s.descrizione, s.numero, s.lunghezza, s.diametro, s.posizione, acciaio});
}

void scriviCorpoDistinta(FileRtf* doc, const std::vector<GruppoDistinta>& gruppi, const ContestoDistinta& c)
{
    Quantita q;
    const std::vector<RigaSomma> somma = tabellaPosizioni(doc, gruppi);
    tabellaDiametri(doc, somma, c, q);
    volumi(c, q);
    tabellaTotali(doc, c, q);
    tabellaCosti(doc, c, q);
}
