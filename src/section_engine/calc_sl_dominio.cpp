// Strain planes of the ultimate states and their integration over the section: the
// material laws, the regions of the pivots, the boundary states and the plane that
// matches a given axial force or lies on the ray of a load.
#include "section_engine/calc_sl.h"

#include "data/dati_soll.h"
#include "foundation/normativa.h"
#include "foundation/stessi_bit.h"
#include "section_engine/geometria_sezione.h"
#include "section_engine/strisce_compresse.h"
#include "sections/risul_sez2.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>

// Builds strain planes from three pivot regions, integrates each over strips of concrete and over
// the bars, and halves a slope interval until the resultant matches a request. Strain and force
// are positive in tension. The slope starts at zero in region 1, is negative in between and
// returns to zero at the end of region 3, so the four boundary states bracket any search. Searches
// first obtain a kept rotated section, then its boundary states, and finally a plane; that order
// matters because renewing the boundary states also empties the points found from them.
LeggeCalcestruzzo CalcSl::leggeCalcestruzzo() const
{
    const MaterialeSezione& m = *materiale;
    return {normativa::italiana(opz.codiceNormativa), m.leggeCls, m.epsC2, m.epsCu, m.fcdDominio, m.fcd,
            m.esponenteParabola, m.beta1Cls, coeffParabola1, coeffParabola2};
}

double CalcSl::tensioneCls(double eps) const
{
    return leggeCalcestruzzo()(eps);
}

double CalcSl::tensioneAcciaio(double eps) const
{
    // fyd is the hardening line's intercept at zero strain, not the stress at yield. The branches
    // therefore meet at ey only when ey = fyd / (esAcciaio - moduloIncrudimento). No rupture
    // strain is applied here; the region pivots bound the strain.
    double ey = deformSnervamento, fyd = materiale->fyd;
    if (std::fabs(eps) < ey)
        return materiale->esAcciaio * eps;
    return eps >= ey ? moduloIncrudimento * eps + fyd : moduloIncrudimento * eps - fyd;
}

void CalcSl::ruotaSezione(double theta)
{
    // Writes into the shared working points, so each call replaces the previous rotation.
    ruotaPunti(nVertici, vertici.data(), *nFerri, coordFerri, sezione.xg, sezione.yg, theta, vertLavoro.data(),
               ferriLavoro.data());
}

SezioneRuotata CalcSl::ruotata(double theta) const
{
    return sezioneRuotata(nVertici, vertici.data(), *nFerri, coordFerri, sezione.xg, sezione.yg, theta);
}

// Returns the index shared by the kept rotation and its boundary states. A newly filled place has
// its key emptied, so states belonging to the former occupant cannot match.
int CalcSl::ruotataTenuta(double theta)
{
    bool nuova = false;
    const int k =
        cache->ruotate.ruota(nVertici, vertici.data(), *nFerri, coordFerri, sezione.xg, sezione.yg, theta, &nuova);
    if (nuova)
        cache->confini[k].dati.clear();
    return k;
}

// On an unknown region it reports, returns false and leaves r untouched.
bool CalcSl::regioneDominio(const SezioneRuotata& s, int regione, RegioneDominio* r) const
{
    const MaterialeSezione& m = *materiale;
    double ymin = s.yMin, ymax = s.yMax, yBar = s.yTeso();
    switch (regione) {
    case 1:
        r->deformPivot = m.epsUd;
        r->yPivot = yBar;
        r->curvIniziale = 0;
        // With epsUd 0.01, epsCu 0.0035 and 45 between bar and top edge, the slope ends at -0.0135
        // / 45 = -0.0003. Region 2 starts from this same plane, which keeps the domain continuous.
        r->curvFinale = (-m.epsCu - m.epsUd) / (ymax - yBar);
        break;
    case 2:
        r->deformPivot = -m.epsCu;
        r->yPivot = ymax;
        r->curvIniziale = (m.epsUd + m.epsCu) / (yBar - ymax);
        // Here the strain is zero at yMin, so the neutral axis has reached the bottom edge and the
        // whole section is in compression beyond it.
        r->curvFinale = m.epsCu / (ymin - ymax);
        break;
    case 3:
        if (normativa::italiana(opz.codiceNormativa) || m.parabolaRettangolo) {
            r->deformPivot = -m.epsC2;
            // The pivot moves inside the section, where every plane of the region has strain
            // -epsC2. Its first plane equals the last of region 2 when rapportoDeformCls is 1 -
            // epsC2 / epsCu: for 0.002 and 0.0035 that is 3/7 of the height below the top.
            r->yPivot = ymax - rapportoDeformCls * (ymax - ymin);
            r->curvIniziale = m.epsC2 / (ymin - r->yPivot);
        } else {
            // Without the parabola-rectangle the pivot stays on the top edge, and the region ends
            // in a uniform -epsCu instead of -epsC2.
            r->deformPivot = -m.epsCu;
            r->yPivot = ymax;
            r->curvIniziale = m.epsCu / (ymin - ymax);
        }
        r->curvFinale = 0;
        break;
    default:
        diagnostiche.testoPronto(Gravita::avvisoErrore, "dominio", "DOMINIO Di Sicurezza");
        return false;
    }
    return true;
}

PianoDeformazione CalcSl::pianoEstremo(const SezioneRuotata& s, int regione, bool finale) const
{
    RegioneDominio r;
    regioneDominio(s, regione, &r);
    return PianoDeformazione::diRegione(r, finale ? r.curvFinale : r.curvIniziale);
}

SforziSezione CalcSl::integraSezione(SezioneRuotata& s, const PianoDeformazione& p, double nStrisceMin)
{
    double h = s.altezza;
    // Two strips per unit of height, truncated, but not fewer than the requested minimum: a height
    // of 30.4 with a minimum of 50 gives 60 strips of about 0.507.
    int strisce = std::max(static_cast<int>(2 * h), static_cast<int>(nStrisceMin));
    double dy = h / strisce;
    SforziSezione f;
    // Must use the same count as the loop, since the strips are then read by index.
    s.dividi(strisce);
    bool blocco = bloccoRettangolare();
    // The strips left out would each be skipped below: the sums are those of every strip.
    const double limiteBlocco = blocco ? -(1 - materiale->beta1Cls) * materiale->epsCu : 0;
    const StrisceCompresse compresse = strisceCompresse(p, s.yMin, dy, strisce, blocco, limiteBlocco);
    const LeggeCalcestruzzo cls = leggeCalcestruzzo();
    for (int i = compresse.primo; i < compresse.ultimo; ++i) {
        double y = s.yMin + dy / 2 + i * dy;
        // A cut strip has already added its share to f, so going on would count it twice.
        if (blocco && strisciaTagliataDalBlocco(s, p, y, dy, f))
            continue;
        double sigma = cls(p.deformazione(y));
        if (sigma == 0)
            continue;
        double b = 0, xc = 0;
        s.striscia(i, y, b, xc, &diagnostiche);
        double dn = b * sigma * dy;
        f.n += dn;
        f.mx += dn * y;
        f.my -= dn * xc;
    }
    // Bars add their full force; this loop deducts nothing for the concrete they displace.
    for (int i = 0; i < *nFerri; ++i) {
        const Punto2D& q = s.ferri[i];
        double forza = areeFerri[i] * tensioneAcciaio(p.deformazione(q.y));
        f.n += forza;
        f.mx += forza * q.y;
        f.my -= forza * q.x;
    }
    return f;
}

bool CalcSl::bloccoRettangolare() const
{
    int legge = materiale->leggeCls;
    return !normativa::italiana(opz.codiceNormativa) && legge != 1 && legge != 2;
}

// The equivalent rectangular block (ACI 318-08 10.2.7.1: 0.85 f'c over a = beta1 c) is a
// step in the strain. A strip it cuts carries the stress over its compressed part only,
// so the resultant follows the block's depth without jumps: a whole strip switched on at
// once moves N by b fcd dy, far more than the force tolerance of the plane search, which
// then never meets it. Strips the block covers or misses wholly are left to the caller.
bool CalcSl::strisciaTagliataDalBlocco(const SezioneRuotata& s, const PianoDeformazione& p,
                                       double y, double dy, SforziSezione& f) const
{
    const MaterialeSezione& m = *materiale;
    // With beta1Cls 0.85 and epsCu 0.003 the limit is -0.00045. When the top edge is at -0.003,
    // that strain lies at 0.85 of the neutral axis depth, which is the depth of the block.
    double limite = -(1 - m.beta1Cls) * m.epsCu;
    double y0 = y - dy / 2, y1 = y + dy / 2;
    bool sotto = p.deformazione(y0) <= limite, sopra = p.deformazione(y1) <= limite;
    // Equal answers at both edges also cover a plane of zero slope, so the division below has a
    // nonzero curvature.
    if (sotto == sopra)
        return false;
    // The clamp keeps rounding from placing the cut outside the strip.
    double yTaglio = std::clamp((limite - p.deformOrigine) / p.curvatura, y0, y1);
    double da = sopra ? yTaglio : y0, a = sopra ? y1 : yTaglio;
    double yMedio = (da + a) / 2, b = 0, xc = 0;
    // The width is taken at the middle of the compressed part, which differs from the centre of
    // the strip.
    calcB(nVertici, s.pVertici.data(), yMedio, &b, &xc, &diagnostiche);
    double dn = -m.fcd * b * (a - da);
    f.n += dn;
    f.mx += dn * yMedio;
    f.my -= dn * xc;
    return true;
}

void CalcSl::datiConfini(double nStrisceMin, std::vector<double>& d) const
{
    const MaterialeSezione& m = *materiale;
    // Key of the boundary states: the values that the material laws, regions and strip count
    // depend on, followed by the bar areas. A new parameter read by the integration must be added
    // here, or stale states would be returned.
    const double fissi[] = {static_cast<double>(opz.codiceNormativa.numero()), m.epsUd, m.epsCu, m.epsC2, m.fcdDominio,
                            m.fcd, static_cast<double>(m.leggeCls), m.esponenteParabola, m.beta1Cls,
                            static_cast<double>(m.parabolaRettangolo), m.fyd, m.esAcciaio, moduloIncrudimento,
                            deformSnervamento, coeffParabola1, coeffParabola2, rapportoDeformCls, nStrisceMin,
                            static_cast<double>(nVertici), static_cast<double>(*nFerri)};
    constexpr size_t nFissi = std::size(fissi);
    const int nAree = std::max(*nFerri, 0);
    d.resize(nFissi + static_cast<size_t>(nAree));
    std::copy(areeFerri, areeFerri + nAree, std::copy(fissi, fissi + nFissi, d.data()));
}

CalcSl::ConfiniDominio CalcSl::puntiConfine(int k, double nStrisceMin)
{
    // Compared bit for bit: a state worked from anything else is worked out afresh.
    std::vector<double>& dati = cache->datiConfini;
    datiConfini(nStrisceMin, dati);
    CacheDominio::ConfiniTenuti& c = cache->confini[k];
    if (stessiBit(c.dati, dati))
        return c.confini;
    SezioneRuotata& s = cache->ruotate[k];
    ConfiniDominio confini;
    for (int j = 0; j < 4; ++j) {
        // States 0 to 2 are the starts of regions 1 to 3 and state 3 is the end of region 3, so
        // region j lies between states j - 1 and j.
        const SforziSezione f =
            integraSezione(s, pianoEstremo(s, j < 3 ? j + 1 : 3, j == 3), nStrisceMin);
        confini.sforzi[j] = f.n;
        confini.momentiX[j] = f.mx;
        confini.momentiY[j] = f.my;
    }
    // The swap hands the old buffer back for the next key. The points found earlier came from the
    // old values and must go with them.
    c.dati.swap(dati);
    c.confini = confini;
    c.punti.clear();
    return confini;
}

namespace {
// A moment vector of the frame turned by theta, in the frame turned by alfa.
void riportaMomenti(double mx, double my, double angolo, double* rx, double* ry)
{
    // A turn of 90 degrees takes (10, 0) to (0, -10).
    double c = std::cos(angolo), s = std::sin(angolo);
    *rx = mx * c + my * s;
    *ry = -mx * s + my * c;
}
}

// Both extreme planes have zero slope, so the strain is uniform and the angle is irrelevant; zero
// is used.
void CalcSl::calcResistenzeAssiali(double* mxT, double* myT, double* nT, double* mxC,
                                   double* myC, double* nC)
{
    SezioneRuotata s = ruotata(0);
    const double strisce = precisioneDominio().strisce;
    const SforziSezione t = integraSezione(s, pianoEstremo(s, 1, false), strisce);
    *nT = t.n;
    riportaMomenti(t.mx, t.my, sezione.alfa, mxT, myT);
    const SforziSezione c = integraSezione(s, pianoEstremo(s, 3, true), strisce);
    *nC = c.n;
    riportaMomenti(c.mx, c.my, sezione.alfa, mxC, myC);
}

CalcSl::PuntoDominio CalcSl::puntoDelPiano(double theta, int regione, const PianoDeformazione& p,
                                           const SforziSezione& f) const
{
    PuntoDominio q;
    q.theta = theta;
    q.regione = regione;
    q.piano = p;
    q.n = f.n;
    riportaMomenti(f.mx, f.my, sezione.alfa - theta, &q.mx, &q.my);
    return q;
}

// A search without result is kept too, so repeating an impossible request costs no integration.
// When the place is full the oldest point is dropped.
std::optional<CalcSl::PuntoDominio> CalcSl::puntoDominioN(double n, double theta, const PrecisioneDominio& prec)
{
    const int voce = ruotataTenuta(theta);
    const ConfiniDominio confini = puntiConfine(voce, prec.strisce);
    // The kept place fixes the section, the angle it was turned by, its values and the strips;
    // the rest of what the search reads is compared here.
    std::vector<CacheDominio::ConfiniTenuti::PuntoTrovato>& trovati = cache->confini[voce].punti;
    for (const auto& t : trovati)
        if (stessiBit(t.n, n) && stessiBit(t.tolleranza, prec.tolleranza) && stessiBit(t.alfa, sezione.alfa))
            return t.punto;
    std::optional<PuntoDominio> q = cercaPuntoN(cache->ruotate[voce], confini, n, theta, prec);
    if (trovati.size() == CacheDominio::puntiTenutiMassimi)
        trovati.erase(trovati.begin());
    trovati.push_back({n, prec.tolleranza, sezione.alfa, q});
    return q;
}

std::optional<CalcSl::PuntoDominio> CalcSl::cercaPuntoN(SezioneRuotata& s, const ConfiniDominio& confini, double n,
                                                        double theta, const PrecisioneDominio& prec)
{
    const double* sforzi = confini.sforzi;
    int regione = 0;
    // Axial force falls from state 0 to state 3. A value on a shared boundary goes to the earlier
    // region, and one outside all three gives no point.
    for (int j = 1; j <= 3 && !regione; ++j)
        if (n <= sforzi[j - 1] && n >= sforzi[j])
            regione = j;
    if (!regione)
        return std::nullopt;
    // Boundary forces of 100000 and -50000 with a tolerance of 0.001 accept an error of 150; the
    // floor of 1 serves narrow regions.
    double tollN = std::max(std::fabs(sforzi[regione - 1] - sforzi[regione]) * prec.tolleranza, 1.0);
    RegioneDominio r;
    regioneDominio(s, regione, &r);
    double passo = r.passo() / 2, k = r.curvIniziale + passo;
    for (int iter = 0;; ++iter) {
        if (iter > 200)
            return std::nullopt;
        const PianoDeformazione p = PianoDeformazione::diRegione(r, k);
        const SforziSezione f = integraSezione(s, p, prec.strisce);
        if (std::fabs(f.n - n) < tollN)
            return puntoDelPiano(theta, regione, p, f);
        passo /= 2;
        // A resultant below n is too compressed, so the slope steps back towards the start of the
        // region.
        if (f.n - n < -tollN)
            k -= passo;
        else if (f.n - n > tollN)
            k += passo;
    }
}

std::optional<CalcSl::PuntoDominio> CalcSl::puntoDominioRaggio(double n, double mxL, double myL,
                                                               double theta, const PrecisioneDominio& prec)
{
    const int voce = ruotataTenuta(theta);
    SezioneRuotata& s = cache->ruotate[voce];
    const ConfiniDominio confini = puntiConfine(voce, prec.strisce);
    double phi = std::atan2(myL, mxL);
    double p = std::cos(phi), q = std::sin(phi);
    // This is the length of the load's moment vector, because p and q are its direction cosines.
    double m = p * mxL + q * myL;
    double scala = std::max(std::floor(std::fabs(n)), std::floor(std::fabs(m)));
    if (scala < 1)
        scala = 1;
    double r = -n / scala, sm = m / scala;
    // The function is zero when axial force and projected moment are in the ratio of the load. For
    // n = -1000 and m = 500, r is 1 and sm is 0.5, so a state with N = -2000 and moment 1000 gives
    // 1000 - 1000 = 0. The moment across the load's direction is not tested.
    auto funzione = [&](double nr, double mx, double my) {
        double rx = 0, ry = 0;
        riportaMomenti(mx, my, sezione.alfa - theta, &rx, &ry);
        return r * (p * rx + q * ry) + sm * nr;
    };
    // With practically no moment the direction is meaningless, so the extreme state is returned
    // directly: pure tension for n above zero, otherwise full compression.
    if (std::fabs(mxL) < 1 && std::fabs(myL) < 1) {
        int j = n > 0 ? 0 : 3;
        int regione = j == 0 ? 1 : 3;
        const SforziSezione f{confini.sforzi[j], confini.momentiX[j], confini.momentiY[j]};
        return puntoDelPiano(theta, regione, pianoEstremo(s, regione, j != 0), f);
    }
    double f[4];
    for (int j = 0; j < 4; ++j)
        f[j] = funzione(confini.sforzi[j], confini.momentiX[j], confini.momentiY[j]);
    int regione = 0;
    // The first sign change from the tension side is taken; an exact zero counts as not positive.
    for (int j = 1; j < 4 && !regione; ++j)
        if ((f[j] > 0) != (f[j - 1] > 0))
            regione = j;
    if (!regione)
        return std::nullopt;
    double toll = std::max(std::fabs(f[regione] - f[regione - 1]) * prec.tolleranza, 1.0);
    RegioneDominio reg;
    regioneDominio(s, regione, &reg);
    // The sign of F along the region fixes which way the slope moves.
    double verso = f[regione] > f[regione - 1] ? 1.0 : -1.0;
    double passo = reg.passo() / 2, k = reg.curvIniziale + passo;
    for (int iter = 0;; ++iter) {
        if (iter > 200)
            return std::nullopt;
        const PianoDeformazione piano = PianoDeformazione::diRegione(reg, k);
        const SforziSezione sf = integraSezione(s, piano, prec.strisce);
        // Multiplying by verso makes v rise along the region in either case, so a positive v means
        // the root was passed and the slope steps back.
        double v = funzione(sf.n, sf.mx, sf.my) * verso;
        if (std::fabs(v) < toll)
            return puntoDelPiano(theta, regione, piano, sf);
        passo /= 2;
        k += v > 0 ? -passo : passo;
    }
}
