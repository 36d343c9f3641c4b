#include "plinti_casuali_taglio_bidirezionale.h"

#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale_plinto.h"

#include <algorithm>
#include <cmath>

namespace {

bool vicino(double a, double b, double tolleranza) { return std::fabs(a - b) <= tolleranza * (1 + std::fabs(b)); }

// How much lower than over the top face a frustum's top lies at (x, y) from the column's
// axis (cm): each sloped face falls linearly from the top face's side to the base's edge, the
// lowest of the two at a corner of the plan.
double abbassamentoAMano(const PlintoCasuale& p, double x, double y)
{
    auto quota = [](double v, double a, double A) {   // 1 on the top face, 0 at the edge
        const double f = std::fabs(v);
        return f <= a ? 1.0 : std::clamp((A - f) / (A - a), 0.0, 1.0);
    };
    const double qx = x < 0 ? quota(x, p.as, p.As) : quota(x, p.ad, p.Ad);
    const double qy = y < 0 ? quota(y, p.bg, p.Bg) : quota(y, p.bs, p.Bs);
    return (p.Htot - p.Hmin) * (1 - std::min(qx, qy));
}

// A foreign frustum with an interior rectangular column: the section s = d(s)/2 from the
// column, d(s) the check's depth at the column less the most the top lies lower at the
// section's corners; there, at least the column's load less its mean pressure over the
// section, over b0 d(s), against the edition's phi vc worked with that d and b0 (ACI 318M-08
// 15.9.1, 11.11.1.2, 11.11.2.1). The check's ratio is never under it.
void troncoAllaSuaAltezza(const PlintoCasuale& p, const RisulQuz& r, const TaglioBidirezionale& t,
                          std::vector<std::string>& v)
{
    if (!p.tronco || !(p.Htot > p.Hmin) || !(r.dPunz > 0))
        return;
    const double c1 = 10 * p.pilX, c2 = 10 * p.pilY, d0 = r.dPunz;
    auto altezza = [&](double s) {
        double calo = 0;
        for (int i = 0; i < 4; ++i) {
            const double x = ((i & 1) ? 1 : -1) * (c1 / 2 + s) / 10, y = ((i & 2) ? 1 : -1) * (c2 / 2 + s) / 10;
            calo = std::max(calo, abbassamentoAMano(p, x, y));
        }
        return d0 - 10 * calo;
    };
    double basso = 0, alto = d0 / 2;
    for (int i = 0; i < 60; ++i) {
        const double s = (basso + alto) / 2;
        (s < altezza(s) / 2 ? basso : alto) = s;
    }
    const double s = alto, d = altezza(s);
    const bool interno = 10 * std::min(p.As, p.Ad) > c1 / 2 + s && 10 * std::min(p.Bs, p.Bg) > c2 / 2 + s;
    if (!interno || !(d > 0))
        return;
    const double b0 = 2 * (c1 + 2 * s) + 2 * (c2 + 2 * s), A = (c1 + 2 * s) * (c2 + 2 * s);
    const double Ab = 100 * (p.As + p.Ad) * (p.Bs + p.Bg);
    const bool testo2008 = Normativa(p.normativa) == normativa::aci318_08;
    const double k[3] = {testo2008 ? 0.17 : 1.0 / 6, testo2008 ? 0.083 : 1.0 / 12, testo2008 ? 0.33 : 1.0 / 3};
    const double radice = t.lambda * t.radiceFc;
    const double vc = std::min({k[0] * (1 + 2 / t.betaC) * radice, k[1] * (40 * d / b0 + 2) * radice, k[2] * radice});
    const double rapporto = t.vu * (1 - A / Ab) / (b0 * d) / (t.phi * vc);
    if (t.rapporto < rapporto * (1 - 1e-7))
        v.push_back("taglio bidirezionale del tronco sotto quello a d/2 con l'altezza che la base ha li: " + std::to_string(t.rapporto) +
                    " < " + std::to_string(rapporto));
}

}  // namespace

void taglioBidirezionaleAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati || !p.estera() || p.metodo != 1)
        return;
    const auto inv = taglioBidirezionaleDi(l.risul);
    const RisulQuz& r = l.risul;
    // The punching check came to a combination: so did the two-way shear.
    if ((r.punzU.comb != 0 || r.punzU0.comb != 0) && (!inv || inv->comb == 0)) {
        v.push_back("taglio bidirezionale non eseguito accanto al punzonamento");
        return;
    }
    if (!inv || inv->comb == 0)
        return;
    const TaglioBidirezionale& t = inv->taglio;
    troncoAllaSuaAltezza(p, r, t, v);
    if (e.positivo && !(t.rapporto <= 1))
        v.push_back("verdetto positivo con il taglio bidirezionale a d/2 oltre phi vc");
    // The edition's three limits on the values kept.
    const bool testo2008 = Normativa(p.normativa) == normativa::aci318_08;
    const double k[3] = {testo2008 ? 0.17 : 1.0 / 6, testo2008 ? 0.083 : 1.0 / 12, testo2008 ? 0.33 : 1.0 / 3};
    const double radice = t.lambda * t.radiceFc;
    const double limiti[3] = {k[0] * (1 + 2 / t.betaC) * radice, k[1] * (t.alfaS * t.d / t.b0 + 2) * radice, k[2] * radice};
    const double vc = std::min({limiti[0], limiti[1], limiti[2]});
    const double c1 = 10 * p.pilX, c2 = 10 * p.pilY, d = t.d, a = t.s;
    // The column's outline comes from its section archive in single precision.
    if (!vicino(t.betaC, std::max(c1, c2) / std::min(c1, c2), 1e-6) || !vicino(t.vc, vc, 1e-12))
        v.push_back("taglio bidirezionale: vc non come a mano");
    // A slab of one height takes its section at d/2.
    if (!t.tronco && !vicino(a, d / 2, 1e-12))
        v.push_back("taglio bidirezionale: sezione non a d/2");
    // An interior column: the section s from it inside the base on every side.
    const bool interno = 10 * std::min(p.As, p.Ad) > c1 / 2 + a && 10 * std::min(p.Bs, p.Bg) > c2 / 2 + a;
    if (!interno)
        return;
    const double b1[2] = {c2 + 2 * a, c1 + 2 * a};   // along each moment's span: about x, y spans; about y, x
    const double b0 = 2 * (c1 + 2 * a) + 2 * (c2 + 2 * a), A = (c1 + 2 * a) * (c2 + 2 * a);
    const double Ab = 100 * (p.As + p.Ad) * (p.Bs + p.Bg);
    double tensione = t.vuRid / (b0 * d);
    for (int i = 0; i < 2; ++i) {
        const double a = b1[i], b = b1[1 - i];
        const double gammaV = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(a / b));
        const double jc = d * a * a * a / 6 + a * d * d * d / 6 + d * b * a * a / 2;
        tensione += gammaV * t.momenti[static_cast<size_t>(i)].m * (a / 2) / jc;
    }
    // The soil inside at most the mean pressure's, that exactly where the mean governs.
    const double vuMedia = t.vu * (1 - A / Ab);
    if (t.lati != 4 || t.alfaS != 40 || !vicino(t.b0, b0, 1e-6) || !vicino(t.area, A, 1e-6) ||
        (t.media ? !vicino(t.vuRid, vuMedia, 1e-6) : t.vuRid < vuMedia * (1 - 1e-6)) || !vicino(t.tensione, tensione, 1e-6) ||
        !vicino(t.rapporto, tensione / (t.phi * vc), 1e-6))
        v.push_back("taglio bidirezionale: sezione interna non come a mano");
    // Its load and moments are those of one of the footing's ultimate combinations.
    const bool combinazione = std::any_of(p.comb.begin(), p.comb.end(), [&](const PlintoCasuale::Comb& c) {
        return c.tabella <= 4 && vicino(c.N * 9.81, t.vu, 1e-9) && std::fabs(std::fabs(c.Mx) * 9810 - t.momenti[0].m) <= 1e-9 * t.momenti[0].m + 1 &&
               std::fabs(std::fabs(c.My) * 9810 - t.momenti[1].m) <= 1e-9 * t.momenti[1].m + 1;
    });
    if (!combinazione)
        v.push_back("taglio bidirezionale: azioni di nessuna combinazione");
}
