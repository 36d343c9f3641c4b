// Eccentricity factor beta of a control perimeter (EN 1992-1-1 6.4.3(3) to (6)).
#include "footing/valuta_perimetro.h"

#include "footing/letture_beta.h"
#include "footing/memoria_perimetri.h"
#include "footing/perimetro_punzonamento.h"
#include "foundation/diagnostica.h"
#include "foundation/stessi_bit.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>

namespace {
constexpr double trascurabile = 1e-4;
// Below a micrometre an offset of the column from a perimeter's centroid is the rounding
// of the two centroids of a perimeter symmetric about the column.
constexpr double scartoTrascurabile = 1e-3;

// The column's centroid, kept with the block's perimeters where they are kept.
std::pair<double, double> baricentroPilastro(const DatiPerimPunz& b)
{
    std::optional<std::array<double, 2>>* tenuto = b.perimetri ? &b.perimetri->baricentroPilastro : nullptr;
    if (tenuto && *tenuto)
        return {(**tenuto)[0], (**tenuto)[1]};
    double xc, yc, area;
    baricentroPoligono(b.pilastro, xc, yc, area);
    if (tenuto)
        *tenuto = std::array<double, 2>{xc, yc};
    return {xc, yc};
}

double scarto(double s)
{
    return std::fabs(s) > scartoTrascurabile ? s : 0;
}

struct Beta {
    DatiPerimPunz& b;
    const PerimetroW& w;
    RisulPunz& r;
    LettureBeta& l;
    double xc = 0, yc = 0;   // centroid of the column
    TerminiBeta* termini = nullptr;  // where the reading being worked keeps its terms

    double kFlag() const
    {
        return b.pilastroCircolare() ? 0 : 1;
    }
    // W about the axis along x (i = 0, eccentricity along y) or along y (i = 1) through
    // the centroid of the perimeter.
    double wAsse(int i) const
    {
        if (w.wAssi && (*w.wAssi)[i])
            return *(*w.wAssi)[i];
        double xG = r.baricentro[0], yG = r.baricentro[1];
        double W = i == 0 ? moduloW1(xG - 100, yG, xG + 100, yG, w, b.cy, b.cx)
                          : moduloW1(xG, yG - 100, xG, yG + 100, w, b.cx, b.cy);
        if (w.wAssi)
            (*w.wAssi)[i] = W;
        return W;
    }
    // The moments about the centroid that beta takes, along c1 and c2, for a column of
    // the class given.
    std::array<double, 2> momenti(int posizione) const
    {
        return momentiBeta(posizione, xc - r.baricentro[0], yc - r.baricentro[1], b.mEdY, b.mEdX,
                           r.vEdRid);
    }
    // k M u / (VEd,red W) of eq. 6.39 along axis i, k of the sizes c1 along the
    // eccentricity and c2 across it: Table 6.1's of c1/c2, or with meta eq. 6.44's of
    // c1/2c2 (along an edge, metaLungoIlBordo); 0 without a moment, -1 when W has no value.
    // Kept with the reading being worked.
    double termine(int i, double M, double c1, double c2, bool meta = false)
    {
        if (!(M > trascurabile))
            return 0;
        r.k12[i] = meta ? fattoreKPunz(0.5 * c1, c2, 1) : fattoreKPunz(c1, c2, 1);
        r.w12[i] = wAsse(i);
        if (!(r.w12[i] > 0))
            return -1;
        const double t = termineEq639(r.k12[i], M, r.u, r.vEdRid, r.w12[i]);
        if (termini) {
            termini->presi[i] = true;
            termini->M[i] = M;
            termini->k[i] = r.k12[i];
            termini->c1[i] = c1;
            termini->c2[i] = c2;
            termini->t[i] = t;
        }
        return t;
    }
    bool metaLungoIlBordo(int i) const;
    // The reading out (none: not recorded) is worked now: its terms and value start afresh.
    void inizia(LetturaBeta* out)
    {
        if (!out)
            return;
        out->termini = {};
        out->circolare = false;
        out->e = 0;
        termini = &out->termini;
    }
    double fine(LetturaBeta* out, double valore)
    {
        termini = nullptr;
        if (out)
            out->valore = valore;
        return valore;
    }
    // The reading x of the record, where it is kept.
    LetturaBeta* lettura(int x) { return b.registraLetture ? &l.letture[x] : nullptr; }
    double interno(int posizione, LetturaBeta* out);
    double bordo(int i, LetturaBeta* out);
    double angolo(LetturaBeta* out);
    double staccato(double beta);
    double angoloStaccato(double beta);
    void registra(double beta);
};

// Eq. 6.39 with both moments about the perimeter's centroid; where an edge cuts the
// perimeter the column stands off that centroid and its load is eccentric by as much.
double Beta::interno(int posizione, LetturaBeta* out)
{
    inizia(out);
    const std::array<double, 2> M = momenti(posizione);
    if (kFlag() == 1 || !w.tuttiInterni) {
        double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
        return fine(out, t1 < 0 || t2 < 0 ? 0 : 1 + t1 + t2);
    }
    // Circular inner column, EN 1992-1-1 eq. 6.42 with the perimeter at a.
    double D = 2 * b.raggioPilastro;
    if (r.vEdRid == 0 || D + 2 * w.a == 0) {
        if (b.diagnostiche)
            b.diagnostiche->errore("punzonamento", 20091);
        return fine(out, 0);
    }
    double e;
    const double beta = betaEq642(M, r.vEdRid, D, w.a, e);
    if (out) {
        out->circolare = true;
        out->e = e;
    }
    return fine(out, beta);
}

// How far the column stands off each edge of the four-sided base.
std::array<double, 4> luciDaiBordi(const DatiPerimPunz& b, const Punti& base)
{
    std::array<double, 4> l;
    for (int e = 0; e < 4; ++e)
        l[e] = luceDalBordo(b.pilastro, base, e);
    return l;
}

// Whether k along the edge is c1/2c2's for a load turning along axis j (0: x, 1: y)
// towards + (positivo) or -: the side edge it turns towards lies at or past the limit of the
// near edges against the one across from it, or there is no such pair of edges.
bool metaVerso(const DatiPerimPunz& b, const Punti& base, double xc, double yc, int j, bool positivo)
{
    int verso = -1, opposto = -1;
    for (int e = 0; e < 4; ++e) {
        const double dx = base.x[e + 1] - base.x[e], dy = base.y[e + 1] - base.y[e];
        if (j == 1 ? !(std::fabs(dy) > std::fabs(dx)) : !(std::fabs(dx) > std::fabs(dy)))
            continue;
        const double dove = j == 1 ? base.x[e] - xc : base.y[e] - yc;
        ((dove > 0) == positivo ? verso : opposto) = e;
    }
    if (verso < 0 || opposto < 0)
        return true;
    const std::array<double, 4> luci = luciDaiBordi(b, base);
    return oltreIlLimiteVicino(luci[verso], luci[opposto], b.d);
}

// metaVerso, kept with the set of perimeters for the base, depth and column's centroid it
// was worked for (bit for bit): the same for every perimeter and combination.
bool metaTenuto(const DatiPerimPunz& b, const Punti& base, double xc, double yc, int j, bool positivo)
{
    if (!b.perimetri)
        return metaVerso(b, base, xc, yc, j, positivo);
    auto& t = b.perimetri->luciBeta;
    const bool stessa = t && stessiBit(t->base, base) &&
                        ::stessiBit(t->d, b.d) && ::stessiBit(t->xc, xc) && ::stessiBit(t->yc, yc);
    if (!stessa)
        t = PerimetriTenuti::LuciBeta{base, b.d, xc, yc};
    int8_t& meta = t->meta[static_cast<size_t>(j)][positivo ? 1 : 0];
    if (meta < 0)
        meta = metaVerso(b, base, xc, yc, j, positivo) ? 1 : 0;
    return meta == 1;
}

// An edge column's term along its edge (edge i: along x for i = 0, along y for i = 1):
// where the load turns towards a side edge the column stands on or near (within that
// edge's limit of the near edges: a corner column's other edge) k is Table 6.1's of c1/c2,
// eq. 6.39 as it stands for an eccentricity towards a free edge (6.4.3(5)); past that
// limit the column is an edge column, and k is eq. 6.44's of c1/2c2 (6.4.3(4)), wherever
// the side edge lies: an edge no near edge's reach gets to moves no beta. Gaps to the
// micrometre, as the class takes them. Returns whether k is c1/2c2's.
bool Beta::metaLungoIlBordo(int i) const
{
    const int j = 1 - i;
    // The load along the edge about the perimeter's centroid: towards +x or +y when positive.
    const double s = -momenti(pilastroAngolo)[j];
    const Punti& base = b.baseIntera.n() > 0 ? b.baseIntera : b.base;
    if (!(std::fabs(s) > trascurabile) || base.n() != 5)
        return true;
    return metaTenuto(b, base, xc, yc, j, s > 0);
}

// Edge column (EN 1992-1-1 6.4.3(4)) on the edge across c1 (i = 0: x along the edge, the
// base towards +y) or across c2 (i = 1: y along it, the base towards +x): the eccentricity
// towards the inside gives u/u*, one outwards eq. 6.39; beta is the larger, so that it is
// continuous in the moment and never below either reading. A moment along the edge adds
// its own term (eq. 6.44), either way. Towards the edge k is Table 6.1's of c1/c2 (eq.
// 6.39 as it stands: 6.4.3(4) replaces c1/c2 by c1/2c2 for the eccentricity parallel to
// the edge only); along the edge k of c1/2c2 unless the load turns towards a side edge
// nearby (metaLungoIlBordo).
double Beta::bordo(int i, LetturaBeta* out)
{
    inizia(out);
    const std::array<double, 2> fuori = momenti(pilastroAngolo), ovunque = momenti(pilastroInterno);
    std::array<double, 2> M = ovunque;
    M[i] = fuori[i];
    const bool meta = metaLungoIlBordo(i);
    const double t[2] = {termine(0, M[0], b.cy, b.cx, i != 0 && meta),
                         termine(1, M[1], b.cx, b.cy, i != 1 && meta)};
    if (t[0] < 0 || t[1] < 0)
        return fine(out, 0);
    return fine(out, std::max(r.u / r.uRidotto, 1 + t[i]) + t[1 - i]);
}

// Corner column, the base towards +x and +y (EN 1992-1-1 6.4.3(5)): u/u* for
// eccentricities towards the inside, eq. 6.39 for those outwards, the larger of the two.
double Beta::angolo(LetturaBeta* out)
{
    inizia(out);
    const std::array<double, 2> M = momenti(b.posizione);
    double t1 = termine(0, M[0], b.cy, b.cx), t2 = termine(1, M[1], b.cx, b.cy);
    if (t1 < 0 || t2 < 0)
        return fine(out, 0);
    return fine(out, std::max(r.u / r.uRidotto, 1 + t1 + t2));
}

// An edge column off its edge, by the weight w of how far off it stands (0 on the edge, 1
// at the limit of the near edges): (1 - w) times the edge column's beta above and w times
// the inner column's, eq. 6.39 with the signed eccentricity of the load about the
// perimeter's centroid (the column's offset from it less the column's own moment over
// VEd,red, 6.4.3(3)), which is what the inner column just beyond the limit takes on the
// same perimeter. A column on the edge keeps 6.4.3(4), which allows u/u* alone for a
// moment pointing inwards; the two meet at the limit. k kept is the edge reading's (-1 on
// an axis it takes no term on); W is the perimeter's own, the same number for every
// reading, and is kept on every axis any reading takes a term on, so that each reading
// can be printed with its values.
double Beta::staccato(double beta)
{
    const double w = pesiStaccatoPilastro(b)[0];
    if (!(w > 0))
        return beta;
    const std::array<double, 2> k = r.k12;
    if (b.registraLetture) {
        l.letture[0].peso = 1 - w;
        l.letture[0].valore = beta;
        l.letture[3].peso = w;
    }
    const double interno = Beta::interno(pilastroInterno, lettura(3));
    r.k12 = k;
    if (!(interno > 0))
        return 0;
    return (1 - w) * beta + w * interno;
}

// A corner column off its edges, w1 off the edge across c1 and w2 off the one across c2:
// each edge's weight moves beta as the edge column's does, from the reading with that edge
// to the one without it, the other edge as it is. The corner reading (6.4.3(5)) without
// the edge across c1 is the edge column's on the edge across c2 (6.4.3(4)), without both
// the inner column's (6.4.3(3)); linear in each weight, beta is
//   (1 - w1)(1 - w2) beta_corner + (1 - w1) w2 beta_edge1 + w1 (1 - w2) beta_edge2
//   + w1 w2 beta_inner,
// which is the corner reading on both edges, the edge column's blend of the edge left
// where the column reaches the limit of the other (its class turns to the edge column
// there, and beta does not step), and the inner reading at the limit of both. A reading
// whose weight is 0 is not taken. u, u*, k and W as in staccato.
double Beta::angoloStaccato(double beta)
{
    const std::array<double, 2> w = pesiStaccatoPilastro(b);
    if (!(w[0] > 0) && !(w[1] > 0))
        return beta;
    const std::array<double, 2> k = r.k12;
    const double pesi[3] = {(1 - w[0]) * w[1], w[0] * (1 - w[1]), w[0] * w[1]};
    double somma = (1 - w[0]) * (1 - w[1]) * beta;
    if (b.registraLetture) {
        l.letture[0].peso = (1 - w[0]) * (1 - w[1]);
        l.letture[0].valore = beta;
    }
    for (int j = 0; j < 3; ++j) {
        LetturaBeta* out = lettura(j + 1);
        if (out)
            out->peso = pesi[j];
        if (!(pesi[j] > 0))
            continue;
        const double lettura = j < 2 ? bordo(j, out) : interno(pilastroInterno, out);
        if (!(lettura > 0)) {
            r.k12 = k;
            return 0;
        }
        somma += pesi[j] * lettura;
    }
    r.k12 = k;
    return somma;
}

// What the report prints of the beta just worked: the perimeter, the moments of the
// column's class, which reading the class and weights lead to, the column's offset from
// the centroid and whether eq. 6.39 on it passes u/u*.
void Beta::registra(double beta)
{
    l.registrate = true;
    l.lunghezza = r.u;
    l.ridotto = r.uRidotto;
    l.azione = r.vEdRid;
    l.a = w.a;
    l.diametro = kFlag() == 0 ? 2 * b.raggioPilastro : 0;
    const int p = b.posizione;
    const bool bordo = p == pilastroBordo || p == pilastroAngolo;
    l.M = momenti(p);
    l.rapporto = bordo && r.uRidotto > 0 ? r.u / r.uRidotto : 1;
    for (int i = 0; i < 2; ++i) {
        l.usato[i] = r.k12[i] != -1 && r.w12[i] != -1;
        if (!l.usato[i])
            l.termine[i] = 0;
    }
    const std::array<double, 2> pesi = bordo ? pesiStaccatoPilastro(b) : std::array<double, 2>{};
    const bool senzaTermini = p == pilastroInterno && !l.usato[0] && !l.usato[1];
    if (p == pilastroDueBordiOpposti || p == pilastroTreBordi)
        l.forma = FormaBeta::traDueBordi;
    else if (senzaTermini && beta != 1)
        l.forma = FormaBeta::circolare;
    else if (p == pilastroAngolo && (pesi[0] > pesoSulBordo || pesi[1] > pesoSulBordo) && r.uRidotto > 0)
        l.forma = FormaBeta::angoloStaccato;
    else if (p == pilastroBordo && pesi[0] > pesoSulBordo && r.uRidotto > 0)
        l.forma = FormaBeta::bordoStaccato;
    else
        l.forma = senzaTermini ? FormaBeta::senzaMomenti : FormaBeta::formula;
    const std::array<double, 2> mEd = {b.mEdY, b.mEdX};
    for (int i = 0; i < 2; ++i) {
        // Along c1 the eccentricity is along y, along c2 along x: the column stands at
        // minus the centroid from the frame's origin. An offset below a micrometre is none.
        l.fuori[i] = bordo && (i == 0 || p == pilastroAngolo);
        const double s = r.baricentro[i == 0 ? 1 : 0];
        l.e[i] = std::fabs(s) > scartoTrascurabile ? (l.fuori[i] ? s : -s) : 0.0;
        l.conMomento[i] = l.usato[i] || (l.fuori[i] && (std::fabs(s) > scartoTrascurabile || mEd[i] != 0));
    }
    l.eq639 = 0;
    l.eq639Oltre = false;
    if (bordo && r.uRidotto > 0) {
        // EN 1992-1-1 6.4.3(4) and (5) give u/u* for an eccentricity towards the inside; the
        // column's offset from the centroid of a perimeter cut by the edges is an
        // eccentricity outwards, for which eq. 6.39 holds: the larger is kept.
        l.eq639 = 1 + l.termine[0] + (p == pilastroAngolo ? l.termine[1] : 0);
        l.eq639Oltre = l.eq639 > l.rapporto;
    }
}

// The weights of pesiStaccatoPilastro, worked from the block's column, base and depth.
std::array<double, 2> pesiStaccatoBordi(const DatiPerimPunz& b)
{
    std::array<double, 2> w = {0, 0};
    if (b.posizione != pilastroBordo && b.posizione != pilastroAngolo)
        return w;
    const std::array<int, 2> bordi = bordiDeiPesi(b.base, b.bordiToccati);
    for (int i = 0; i < 2; ++i)
        if (bordi[i] >= 0)
            w[i] = pesoStaccatoDato(b.pesiStaccato, b.pilastro, b.base, bordi[i], b.d);
    return w;
}
} // namespace

std::array<int, 2> bordiDeiPesi(const Punti& base, const std::vector<uint8_t>& bordiToccati)
{
    std::array<int, 2> bordi = {-1, -1};
    for (int j = 0; j + 1 < base.n() && j < static_cast<int>(bordiToccati.size()); ++j)
        if (bordiToccati[j]) {
            // In the frame of an edge or corner column the edges it stands near run along x
            // (across c1) and along y (across c2).
            const double dx = base.x[j + 1] - base.x[j], dy = base.y[j + 1] - base.y[j];
            bordi[std::fabs(dx) >= std::fabs(dy) ? 0 : 1] = j;
        }
    return bordi;
}

double termineEq639(double k, double M, double u, double V, double W)
{
    return std::fabs(k * M * u / (V * W));
}

double betaEq642(const std::array<double, 2>& M, double V, double D, double a, double& e)
{
    e = std::hypot(M[0], M[1]) / V;
    return 1 + 0.6 * std::numbers::pi * e / (D + 2 * a);
}

std::array<double, 2> momentiBeta(int posizione, double ex, double ey, double mEdY, double mEdX,
                                  double vEd)
{
    // Along +y and +x: a load at the column displaced by (My, -Mx) / N from it.
    const double sy = scarto(ey) * vEd - mEdY, sx = scarto(ex) * vEd + mEdX;
    switch (posizione) {
    case pilastroInterno: return {std::fabs(sy), std::fabs(sx)};
    case pilastroBordo: return {-sy, std::fabs(sx)};
    case pilastroAngolo: return {-sy, -sx};
    default: return {0, 0};
    }
}

std::array<double, 2> pesiStaccatoPilastro(const DatiPerimPunz& b)
{
    std::optional<std::array<double, 2>>* tenuti = b.perimetri ? &b.perimetri->pesiBeta : nullptr;
    if (tenuti && *tenuti)
        return **tenuti;
    const std::array<double, 2> w = pesiStaccatoBordi(b);
    if (tenuti)
        *tenuti = w;
    return w;
}

int calcBetaPunz(DatiPerimPunz& b, const PerimetroW& perimetro)
{
    RisulPunz& r = b.perimetro;
    r.beta = 1;
    r.k12 = {-1, -1};
    r.w12 = {-1, -1};
    LettureBeta& l = r.letture;
    l.registrate = false;
    if (b.registraLetture) {
        l.betaA = 0;
        for (LetturaBeta& x : l.letture)
            x.peso = 0;
    }
    Beta calc{b, perimetro, r, l};
    std::tie(calc.xc, calc.yc) = baricentroPilastro(b);
    // The class's own reading keeps its terms for the report; the readings a column off
    // its edges weighs keep theirs in l.letture.
    std::optional<LetturaBeta> primo;
    LetturaBeta* p = b.registraLetture ? &primo.emplace() : nullptr;
    double beta;
    switch (b.posizione) {
    case pilastroInterno: beta = calc.interno(pilastroInterno, p); break;
    case pilastroBordo: beta = calc.staccato(l.betaA = calc.bordo(0, p)); break;
    case pilastroAngolo: beta = calc.angoloStaccato(l.betaA = calc.angolo(p)); break;
    case pilastroDueBordiOpposti:
    case pilastroTreBordi: beta = 1; break;
    default: return 0;
    }
    // Near its edges (within the limit of the near edges, where the edges cut the basic
    // perimeter) beta is never below u/u*, EN 1992-1-1 6.4.3(4) and (5)'s reading for an
    // eccentricity towards the inside: the inner reading a column off its edges weighs in
    // can be smaller where a moment towards the inside cancels the column's offset from the
    // centroid. Off the edges u* moves out to them with the weights, so that u/u* is 1 at
    // the limit of the near edges.
    // A reading that failed (0) stays failed.
    if ((b.posizione == pilastroBordo || b.posizione == pilastroAngolo) && r.uRidotto > 0 && beta >= 1)
        beta = std::max(beta, r.u / r.uRidotto);
    // beta amplifies: a value below 1 or no number at all (a degenerate W or u* = 0)
    // would pass the perimeter for less than its action.
    if (!(beta >= 1) || !std::isfinite(beta))
        return 0;
    r.beta = beta;
    if (p) {
        l.termine = p->termini.t;
        l.eCerchio = p->e;
        calc.registra(beta);
    }
    return 1;
}
