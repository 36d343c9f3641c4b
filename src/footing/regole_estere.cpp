// The foreign codes' tie and smallest flexural bars of a footing: see regole_estere.h.
#include "footing/regole_estere.h"

#include "data/armatura_direzione.h"
#include "materials/formule_aci.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "section_engine/azioni_senza_piano.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
double areaBarre(int n, double diam) { return n * M_PI * diam * diam / 400; }

// Base width across the section of direction dir.
double larghezzaBase(const Dimensioni& d, int dir) { return dir == 1 ? d.Bs + d.Bg : d.As + d.Ad; }
}  // namespace

double fcdPunzonamentoEstero(const Materiale& m)
{
    return 0.85 * m.fck / m.gammaC;
}

double tensioneTirante(const Materiale& m, Normativa codice)
{
    return normativa::estera(codice) ? aci::phiPuntoniTiranti * aci::fy(m) : m.fyd;
}

void barreLungoBase(const ArmaturaDirezione& a, bool staffoniChiusi, double& area, int& barre)
{
    area = areaBarre(a.numDritti, a.diamDritti);
    barre = a.numDritti;
    if (a.numTaglio != 0 && a.numTaglioFlex != 0) {
        area += areaBarre(a.numTaglioFlex, a.diamTaglio);
        barre += a.numTaglioFlex;
    }
    if (a.numPunzonamento != 0 && a.numPunzFlex != 0) {
        area += areaBarre(a.numPunzFlex, a.diamPunzonamento);
        barre += a.numPunzFlex;
    }
    if (staffoniChiusi) {
        area += areaBarre(a.numStaffoni, a.diamStaffoni);
        barre += a.numStaffoni;
    }
}

AncoraggioTirante ancoraggioTirante(const Dimensioni& d, double ingPilX, double ingPilY, const DatiArmaQuz& arma,
                                    int dir, const Materiale& m, Normativa codice, const DisposizioneBanda& banda)
{
    AncoraggioTirante r;
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    const double lato = dir == 1 ? std::min(d.As, d.Ad) : std::min(d.Bs, d.Bg);
    const double pilastro = dir == 1 ? ingPilX : ingPilY;
    const double luce = (dir == 1 ? d.As + d.Ad : d.Bs + d.Bg) - pilastro;
    const double c = arma.copriferro;
    // The node where the centric model's strut lands, x = 2 l / 8 beyond the quarter of the
    // column, whatever footprint the job reads its overhangs with.
    r.disponibile = std::max(lato - pilastro / 4 - 2 * luce / 8 - c, 0.0);

    const double lambda = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, codice);
    const SviluppoBarre sviluppo = sviluppoBarre(d, dir, arma, m, codice, banda);
    // A group of bars along the base: its diameter, and whether it ends in a hook.
    auto gruppo = [&](int n, double diam, bool uncino) {
        if (n <= 0 || diam <= 0)
            return;
        const double l = uncino ? aci::lunghezzaUncino(aci::fy(m), m.fck, lambda, diam) : sviluppo.ld(diam);
        if (!r.esiste || l > r.richiesto) {
            r.richiesto = l;
            r.diametro = diam;
            r.uncino = uncino;
            r.esiste = true;
        }
    };
    gruppo(a.numDritti, a.diamDritti, aci::GancioNormale::gancio(arma.ancorDritti));
    if (arma.staffoniChiusi)
        gruppo(a.numStaffoni, a.diamStaffoni, true);
    return r;
}

double SviluppoBarre::ld(double diametro) const
{
    for (const SviluppoGruppo* g : {&dritti, &taglio, &punzonamento})
        if (g->diametro > 0 && g->diametro == diametro)
            return g->ld;
    return 0;
}

double passoBarreBase(const Dimensioni& d, int dir, const DatiArmaQuz& arma, const DisposizioneBanda& banda)
{
    double area = 0;
    int barre = 0;
    barreLungoBase(dir == 1 ? arma.armaturaX : arma.armaturaY, arma.staffoniChiusi != 0, area, barre);
    const double medio = barre > 1 ? (larghezzaBase(d, dir) - 2 * arma.copriferro) / (barre - 1) : 1e9;
    // A band gathers the straight bars under the column, closer than the mean; the bent bars
    // and the legs of closed stirrup-bars lie among them where their own rules lay them, and
    // the mean over all of them stays the bound it is without a band.
    return banda.banda ? std::min(medio, banda.passoMinimo(arma.ferriL != 0)) : medio;
}

namespace {
// The development length of the bars of diam mm in the layer s (its spacing and cover): the
// first row of 12.2.2 where they lie 2 db apart clear and under a cover of db.
SviluppoGruppo sviluppoGruppo(const SviluppoBarre& s, double diam, const Materiale& m, Normativa codice)
{
    SviluppoGruppo g;
    if (diam <= 0)
        return g;
    const double lambda = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, codice);
    g.diametro = diam;
    g.spaziati = s.passo - diam / 10 >= 2 * diam / 10 && s.copriferro >= diam / 10;
    g.ld = aci::lunghezzaSviluppo(aci::fy(m), m.fck, lambda, diam, g.spaziati);
    return g;
}
}  // namespace

SviluppoBarre sviluppoBarre(const Dimensioni& d, int dir, const DatiArmaQuz& arma, const Materiale& m,
                            Normativa codice, const DisposizioneBanda& banda)
{
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    SviluppoBarre s;
    s.passo = passoBarreBase(d, dir, arma, banda);
    s.copriferro = arma.copriferro;
    s.dritti = sviluppoGruppo(s, a.diamDritti, m, codice);
    s.taglio = sviluppoGruppo(s, a.diamTaglio, m, codice);
    s.punzonamento = sviluppoGruppo(s, a.diamPunzonamento, m, codice);
    return s;
}

namespace {
// The straight bars' standard hook, its bend and an extension of l diameters, rises straight
// from their axis to the top cover within the edge's height (a truncated pyramid's at its
// edge), as the construction drawing lays it: the y bars lie on the x ones.
bool gambaDiritta(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma, double diam, double l)
{
    const double bordo = forma == FormaPlinto::troncoPiramide && d.Hmin > 0 ? std::min(d.Hmin, d.Htot) : d.Htot;
    const double salita = bordo - arma.copriferroInferiore(dir) - arma.copriferro - diam / 10;
    return aci::gancioNormale(diam).salita(l) <= salita;
}
}  // namespace

FacciaCritica facciaCritica(const Dimensioni& d, double ingPilX, double ingPilY, int dir,
                            const std::array<double, 2>& momenti, double copriferro)
{
    FacciaCritica f;
    f.sbalzi = dir == 1 ? std::array<double, 2>{d.As - ingPilX / 2, d.Ad - ingPilX / 2}
                        : std::array<double, 2>{d.Bg - ingPilY / 2, d.Bs - ingPilY / 2};
    f.copriferro = copriferro;
    // Of the faces the bars run beyond, the one of the largest moment: a face they stop short
    // of (an overhang within the cover) has nothing to develop, as one with no overhang, so
    // that a column moved a millimetre off the base's edge keeps its critical face.
    double massimo = -std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < 2; ++k)
        if (!f.senzaFerri(k))
            massimo = std::max(massimo, momenti[k]);
    // Where no face the bars run beyond is sagged by as much as the section check takes for
    // a moment, the bars carry no tension at the column: no section is critical, nothing
    // develops (as the flexure check finds no moment to check), whatever face is left.
    if (sezioneSenzaMomento(massimo))
        return f;
    // Two faces' moments that differ only by the rounding of their sums (a footing and its
    // mirror image) are the same moment.
    for (size_t k = 0; k < 2; ++k)
        f.critiche[k] = !f.senzaFerri(k) && momenti[k] >= massimo - 1e-9 * std::fabs(massimo);
    return f;
}

int FacciaCritica::faccia() const
{
    int r = -1;
    for (int k = 0; k < 2; ++k)
        if (critiche[static_cast<size_t>(k)] && (r < 0 || sbalzi[static_cast<size_t>(k)] < sbalzi[static_cast<size_t>(r)]))
            r = k;
    return r;
}

SviluppiOltreFilo sviluppoOltreFilo(const Dimensioni& d, FormaPlinto forma, double ingPilX, double ingPilY, int dir,
                                    const DatiArmaQuz& arma, const Materiale& m, Normativa codice,
                                    const DisposizioneBanda& banda, double areaRichiesta,
                                    const std::array<double, 2>& momenti)
{
    SviluppiOltreFilo s;
    s.faccia = facciaCritica(d, ingPilX, ingPilY, dir, momenti, arma.copriferro);
    // A direction whose column stands on both edges, or within the cover of them, has no bar
    // beyond either face.
    if (s.faccia.faccia() < 0)
        return s;
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    const double sbalzo = s.faccia.sbalzo();
    double area = 0;
    int barre = 0;
    barreLungoBase(a, arma.staffoniChiusi != 0, area, barre);
    SviluppoBarre strato;
    strato.passo = passoBarreBase(d, dir, arma, banda);
    strato.copriferro = arma.copriferro;
    const double lambda = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, codice);
    auto gruppo = [&](int n, double diam, bool uncino) {
        SviluppoOltreFilo g;
        if (n <= 0 || diam <= 0)
            return g;
        g.esiste = true;
        g.diametro = diam;
        const SviluppoGruppo l = sviluppoGruppo(strato, diam, m, codice);
        g.fy = aci::fy(m);
        g.fc = m.fck;
        g.radice = aci::radiceLimitata(m.fck);
        g.lambda = lambda;
        g.k = aci::divisoreSviluppo(diam, l.spaziati);
        g.ld = l.ld;
        g.ldh = aci::lunghezzaUncino(aci::fy(m), m.fck, lambda, diam);
        g.areaRichiesta = areaRichiesta;
        g.areaFornita = area;
        g.dritto = sbalzo - arma.copriferro - diam / 20;
        g.finoAlGancio = sbalzo - arma.copriferro;
        g.uncino = uncino;
        return g;
    };
    s.dritti = gruppo(a.numDritti, a.diamDritti,
                      aci::GancioNormale::gancio(arma.ancorDritti) &&
                          gambaDiritta(d, forma, dir, arma, a.diamDritti, arma.ancorDritti));
    if (s.dritti.esiste)
        s.dritti.gamba = arma.ancorDritti;
    if (arma.staffoniChiusi)
        s.staffoni = gruppo(a.numStaffoni, a.diamStaffoni, true);
    return s;
}

double ancoraggioDrittiProgetto(const Dimensioni& d, FormaPlinto forma, double ingPilX, double ingPilY,
                                const DatiArmaQuz& arma, const Materiale& m, Normativa codice, const BandeDritti& bande,
                                const AreeRichieste& aree, const MomentiFacce& momenti)
{
    for (size_t k = 0; k < 2; ++k) {
        const int dir = static_cast<int>(k) + 1;
        const SviluppoOltreFilo s =
            sviluppoOltreFilo(d, forma, ingPilX, ingPilY, dir, arma, m, codice, bande[k], aree[k], momenti[k]).dritti;
        if (!s.ok() && !aci::GancioNormale::gancio(arma.ancorDritti))
            return aci::GancioNormale::gambaMinima;
    }
    return arma.ancorDritti;
}

bool sezioneSenzaMomento(double momentoMassimo)
{
    // A footing's section takes its moments with no axial force about one axis.
    return !(momentoMassimo > 0) || azioniSenzaPiano(0, momentoMassimo, 0);
}

DeformazioneNetta deformazioneNettaSezione(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                                           const Materiale& m)
{
    DeformazioneNetta r;
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    int barre = 0;
    barreLungoBase(a, arma.staffoniChiusi != 0, r.area, barre);
    r.epsCu = aci::deformazioniCls(m.fck).epsCu;
    const double diam = a.numDritti > 0 ? a.diamDritti : a.diamStaffoni;
    r.dt = d.Htot - arma.copriferroInferiore(dir) - diam / 20;
    r.barre = r.area > 0 && r.dt > 0 && m.beta1 > 0 && m.fck > 0;
    if (!r.barre)
        return r;
    // The compressed area Ac = As fy / (0.85 f'c) over the top: the top face t wide,
    // widening to the base's width W over the slopes' height h2.
    const double W = larghezzaBase(d, dir);
    const bool tronco = forma == FormaPlinto::troncoPiramide && d.Htot > d.Hmin;
    const double t = tronco ? (dir == 1 ? d.bs + d.bg : d.as + d.ad) : W;
    const double h2 = tronco ? d.Htot - d.Hmin : 0;
    const double Ac = r.area * aci::fy(m) / (0.85 * m.fck);
    if (h2 > 0 && Ac < (t + W) / 2 * h2) {
        const double k = (W - t) / (2 * h2);   // Ac = t a + k a²
        r.a = k > 0 ? (-t + std::sqrt(t * t + 4 * k * Ac)) / (2 * k) : Ac / t;
    } else {
        r.a = h2 + (Ac - (t + W) / 2 * h2) / W;
    }
    r.c = r.a / m.beta1;
    r.epsT = r.epsCu * (r.dt - r.c) / r.c;
    return r;
}

bool direzioneConBanda(const Dimensioni& d, int dir)
{
    // The x bars (direction 1) lie parallel to the short side when the base is longer in y.
    const double lx = d.As + d.Ad, ly = d.Bs + d.Bg;
    return std::min(lx, ly) > 0 && (dir == 1 ? ly > lx : lx > ly);
}

NecessitaBanda necessitaBanda(const Dimensioni& d, FormaPlinto forma, int dir, double fy, double copriferro,
                              double areaRichiesta)
{
    const ArmaturaMinima m = armaturaMinima(d, forma, dir, fy, 0, 0, copriferro);
    return {areaRichiesta, m.areaMinima(), m.passoMassimo};
}

DisposizioneBanda disposizioneBanda(const Dimensioni& d, int dir, const DatiArmaQuz& arma, const NecessitaBanda& necessita)
{
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    const double staffoni = arma.staffoniChiusi ? areaBarre(a.numStaffoni, a.diamStaffoni) : 0;
    return disposizioneBanda(d, dir, a.numDritti, a.diamDritti, arma.copriferro, necessita, staffoni);
}

DisposizioneBanda bandaDelleBarre(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                                  const Materiale& m, double areaRichiesta)
{
    return disposizioneBanda(d, dir, arma, necessitaBanda(d, forma, dir, aci::fy(m), arma.copriferro, areaRichiesta));
}

BandeDritti bandeDelleBarre(const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma, const Materiale& m,
                            const AreeRichieste& aree)
{
    return {bandaDelleBarre(d, forma, 1, arma, m, aree[0]), bandaDelleBarre(d, forma, 2, arma, m, aree[1])};
}

namespace {
// The band's bars, at primo + i passo: from the cover line where the band reaches it (the
// first bar on it, or a spacing in beside the perimeter's L bars, k = 1), else half a spacing
// in from the band's end, so that the band that takes the whole width is the even layout
// from cover line to cover line.
struct FilaBanda {
    double primo = 0, passo = 0;
};

FilaBanda filaBanda(const DisposizioneBanda& r, int k)
{
    const double s = std::max(r.inizio, r.bordo), t = std::min(r.fine, r.larghezza - r.bordo);
    const bool bordoS = r.inizio <= r.bordo, bordoT = r.fine >= r.larghezza - r.bordo;
    const int n = r.nBanda;
    if (n <= 0)
        return {};
    if (bordoS && bordoT) {
        if (n - 1 + 2 * k <= 0)
            return {(s + t) / 2, 0};
        const double p = (t - s) / (n - 1 + 2 * k);
        return {s + k * p, p};
    }
    if (bordoS || bordoT) {
        const double p = 2 * (t - s) / (2 * n - 1 + 2 * k);
        return {bordoS ? s + k * p : t - k * p - (n - 1) * p, p};
    }
    const double p = (t - s) / n;
    return {s + p / 2, p};
}

// Where the band of direction dir starts across a base larghezza wide: about the column's
// axis, moved inside the base where it would leave it.
double inizioBanda(const Dimensioni& d, int dir, double larghezza, double corto)
{
    const double asse = dir == 1 ? d.Bg : d.As;
    return std::clamp(asse - corto / 2, 0.0, larghezza - corto);
}

// A side of the band, w wide from the cover line, with k bars: their spacing 2 w / (2 k - 1)
// (one a spacing in beside the perimeter's L bars: 2 w / (2 k + 1)).
double passoLato(double w, int k, int l) { return 2 * w / (2 * k - 1 + 2 * l); }

// The fuori bars the band leaves, shared by the sides' widths.
void latiPerLarghezza(DisposizioneBanda& r, int fuori)
{
    const double wPrima = r.latoPrima(), wDopo = r.latoDopo();
    r.nPrima = wPrima + wDopo > 0 ? static_cast<int>(std::lround(fuori * wPrima / (wPrima + wDopo))) : 0;
    r.nDopo = fuori - r.nPrima;
    // A side keeps a bar where it has room for one and the other side has two.
    if (r.nPrima == 0 && wPrima > 0 && r.nDopo > 1)
        ++r.nPrima, --r.nDopo;
    if (r.nDopo == 0 && wDopo > 0 && r.nPrima > 1)
        --r.nPrima, ++r.nDopo;
}

// The bars a side w wide with k bars for its need asks to lie no farther apart than pMax
// (none: no limit): without bars the strip from its cover line to the band's first bar, half
// the band's spacing p in; with bars their spacing 2 w / (2 k - 1).
int barreLatoPerPasso(double w, int k, double p, double pMax)
{
    if (!(pMax > 0) || !(w > 0) || (k == 0 && w + p / 2 <= pMax))
        return k;
    return std::max({k, 1, static_cast<int>(std::ceil((2 * w / pMax + 1) / 2 - 1e-9))});
}

// The spacing of the band's bars with nb of them (the band's width for one).
double passoBanda(DisposizioneBanda r, int nb)
{
    r.nBanda = nb;
    return nb > 1 ? filaBanda(r, 0).passo : std::min(r.fine, r.larghezza - r.bordo) - std::max(r.inizio, r.bordo);
}

// The fuori bars beyond the band's. Each side takes first what it needs: its share by width
// of (1 - gammaS) of the need and the bars its spacing asks. Each bar left over goes where
// the layout stays least dense with it, the band or a side: a direction that lays more bars
// than it needs, or a base all but square whose sides are a few centimetres wide, spreads
// them over the width rather than cram them into the sides. Where the bars are short of
// what the sides ask, they go to the sides by their widths. Sides with no room between the
// band and the cover lines take none: the band holds every bar.
void latiDellaBanda(DisposizioneBanda& r, int fuori, double pMax)
{
    if (!(r.latoPrima() + r.latoDopo() > 0)) {
        r.nBanda += fuori;
        return;
    }
    latiPerLarghezza(r, std::max(static_cast<int>(std::ceil(r.areaLatiRichiesta() / r.areaBarra - 1e-9)), 0));
    const double wPrima = r.latoPrima(), wDopo = r.latoDopo(), p = passoBanda(r, r.nBanda);
    r.nPrima = barreLatoPerPasso(wPrima, r.nPrima, p, pMax);
    r.nDopo = barreLatoPerPasso(wDopo, r.nDopo, p, pMax);
    int resto = fuori - r.nPrima - r.nDopo;
    if (resto < 0) {
        latiPerLarghezza(r, fuori);
        return;
    }
    // Spacings a micron apart are the same: equal sides share alike, whatever the rounding
    // of their widths; of two sides alike the one with fewer bars, or the first, takes it. A
    // side takes no bar that sets its bars farther apart than the largest spacing (its
    // first, 2 w from the band, may).
    auto almeno = [](double a, double b) { return a >= b - 1e-4; };
    auto lato = [&](double w, int k) {
        const double passo = passoLato(w, k + 1, 0);
        return pMax > 0 && passo > pMax ? 0.0 : passo;
    };
    for (; resto > 0; --resto) {
        const double banda = passoBanda(r, r.nBanda + 1), prima = lato(wPrima, r.nPrima),
                     dopo = lato(wDopo, r.nDopo);
        if (almeno(banda, prima) && almeno(banda, dopo))
            ++r.nBanda;
        else if (almeno(prima, dopo) && (!almeno(dopo, prima) || r.nPrima <= r.nDopo))
            ++r.nPrima;
        else
            ++r.nDopo;
    }
}
}  // namespace

DisposizioneBanda disposizioneBanda(const Dimensioni& d, int dir, int n, double diametro, double copriferro,
                                    const NecessitaBanda& necessita, double areaAltre)
{
    DisposizioneBanda r;
    r.areaTotale = areaBarre(n, diametro);
    r.necessariaNota = necessita.nota();
    r.necessita = necessita;
    r.areaAltre = areaAltre;
    r.areaNecessaria = r.necessariaNota ? std::max(necessita.area() - areaAltre, 0.0) : r.areaTotale;
    const double lx = d.As + d.Ad, ly = d.Bs + d.Bg;
    r.lungo = std::max(lx, ly);
    r.corto = std::min(lx, ly);
    r.larghezza = larghezzaBase(d, dir);
    r.areaBarra = areaBarre(1, diametro);
    r.bordo = copriferro + diametro / 20;
    r.banda = n > 0 && direzioneConBanda(d, dir);
    r.inizio = r.bordo;
    r.fine = r.larghezza - r.bordo;
    r.nBanda = n;
    if (r.banda) {
        r.beta = r.lungo / r.corto;
        r.gammaS = 2 / (r.beta + 1);
        r.inizio = inizioBanda(d, dir, r.larghezza, r.corto);
        r.fine = r.inizio + r.corto;
        r.nBanda = std::min(n, std::max(static_cast<int>(std::ceil(r.areaRichiesta() / r.areaBarra - 1e-9)), 1));
        // More in the band where its bars would lie farther apart than the largest spacing.
        const double pMax = necessita.passoMassimo;
        auto troppoRada = [&] {
            const double w = std::min(r.fine, r.larghezza - r.bordo) - std::max(r.inizio, r.bordo);
            return r.nBanda > 1 ? filaBanda(r, 0).passo > pMax : w > pMax;
        };
        while (pMax > 0 && r.nBanda < n && troppoRada())
            ++r.nBanda;
        latiDellaBanda(r, n - r.nBanda, pMax);
    }
    // A band of one bar, or a side without bars, leaves the strip from the next bar, or the
    // band's end, to the cover line.
    const FilaBanda f = filaBanda(r, 0);
    const double primo = r.nBanda > 0 ? f.primo : r.fine, ultimo = r.nBanda > 0 ? f.primo + (r.nBanda - 1) * f.passo : r.inizio;
    auto lato = [&](double w, int k, double libero) { return k > 0 ? passoLato(w, k, 0) : libero; };
    r.passoMassimo = std::max({r.nBanda > 1 ? f.passo : 0.0,
                               lato(r.latoPrima(), r.nPrima, primo - r.bordo), lato(r.latoDopo(), r.nDopo, r.larghezza - r.bordo - ultimo)});
    return r;
}

double DisposizioneBanda::latoPrima() const { return banda ? std::max(inizio - bordo, 0.0) : 0; }

double DisposizioneBanda::latoDopo() const { return banda ? std::max(larghezza - bordo - fine, 0.0) : 0; }

bool disposizioneDelleBarre(const DisposizioneBanda& r, const Dimensioni& d, int dir, const DatiArmaQuz& arma)
{
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    const double altre = arma.staffoniChiusi ? areaBarre(a.numStaffoni, a.diamStaffoni) : 0;
    const bool banda = a.numDritti > 0 && direzioneConBanda(d, dir);
    // The same expressions as the layout's, so the same numbers to the last bit.
    if (r.nBanda + r.nPrima + r.nDopo != a.numDritti || r.areaBarra != areaBarre(1, a.diamDritti) ||
        r.bordo != arma.copriferro + a.diamDritti / 20 || r.areaAltre != altre || r.larghezza != larghezzaBase(d, dir) ||
        r.banda != banda)
        return false;
    const double lx = d.As + d.Ad, ly = d.Bs + d.Bg;
    return !banda || (r.lungo == std::max(lx, ly) && r.corto == std::min(lx, ly) &&
                      r.inizio == inizioBanda(d, dir, r.larghezza, r.corto));
}

std::vector<double> DisposizioneBanda::posizioni(bool bordiOccupati) const
{
    std::vector<double> p;
    const int k = bordiOccupati ? 1 : 0;
    const double wPrima = latoPrima(), wDopo = latoDopo();
    for (int i = 0; i < nPrima; ++i)
        p.push_back(bordo + (i + k) * passoLato(wPrima, nPrima, k));
    const FilaBanda f = filaBanda(*this, k);
    for (int i = 0; i < nBanda; ++i)
        p.push_back(f.primo + i * f.passo);
    for (int i = nDopo - 1; i >= 0; --i)
        p.push_back(larghezza - bordo - (i + k) * passoLato(wDopo, nDopo, k));
    return p;
}

double DisposizioneBanda::passoMinimo(bool bordiOccupati) const
{
    const std::vector<double> p = posizioni(bordiOccupati);
    double minimo = 1e9;
    for (size_t i = 1; i < p.size(); ++i)
        minimo = std::min(minimo, std::fabs(p[i] - p[i - 1]));
    return minimo;
}

ArmaturaMinima armaturaMinima(const Dimensioni& d, FormaPlinto forma, int dir, double fy, double area, int barre,
                              double copriferro)
{
    ArmaturaMinima r;
    const double b = larghezzaBase(d, dir);
    const bool tronco = forma == FormaPlinto::troncoPiramide && d.Htot > d.Hmin;
    const double superiore = dir == 1 ? d.bs + d.bg : d.as + d.ad;
    r.areaLorda = tronco ? b * d.Hmin + (b + superiore) / 2 * (d.Htot - d.Hmin) : b * d.Htot;
    r.rapporto = aci::rapportoMinimoFlessione(convKgcm2MpaEsatta(fy));
    r.fy = fy;
    r.area = area;
    // One bar leaves the whole width without another.
    r.passo = (b - 2 * copriferro) / std::max(barre - 1, 1);
    r.passoMassimo = aci::passoMassimoFlessione(tronco ? d.Hmin : d.Htot);
    return r;
}
