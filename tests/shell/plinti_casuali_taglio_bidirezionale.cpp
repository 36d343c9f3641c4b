#include "plinti_casuali_taglio_bidirezionale.h"

#include "footing/risul_quz.h"
#include "footing/taglio_bidirezionale_plinto.h"

#include <algorithm>
#include <cmath>

namespace {

bool vicino(double a, double b, double tolleranza) { return std::fabs(a - b) <= tolleranza * (1 + std::fabs(b)); }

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
    if (e.positivo && !(t.rapporto <= 1))
        v.push_back("verdetto positivo con il taglio bidirezionale a d/2 oltre phi vc");
    // The edition's three limits on the values kept.
    const bool testo2008 = Normativa(p.normativa) == normativa::aci318_08;
    const double k[3] = {testo2008 ? 0.17 : 1.0 / 6, testo2008 ? 0.083 : 1.0 / 12, testo2008 ? 0.33 : 1.0 / 3};
    const double radice = t.lambda * t.radiceFc;
    const double limiti[3] = {k[0] * (1 + 2 / t.betaC) * radice, k[1] * (t.alfaS * t.d / t.b0 + 2) * radice, k[2] * radice};
    const double vc = std::min({limiti[0], limiti[1], limiti[2]});
    const double c1 = 10 * p.pilX, c2 = 10 * p.pilY, d = t.d;
    // The column's outline comes from its section archive in single precision.
    if (!vicino(t.betaC, std::max(c1, c2) / std::min(c1, c2), 1e-6) || !vicino(t.vc, vc, 1e-12))
        v.push_back("taglio bidirezionale: vc non come a mano");
    // An interior column: the section at d/2 inside the base on every side.
    const bool interno = 10 * std::min(p.As, p.Ad) > c1 / 2 + d / 2 && 10 * std::min(p.Bs, p.Bg) > c2 / 2 + d / 2;
    if (!interno)
        return;
    const double b1[2] = {c2 + d, c1 + d};   // along each moment's span: about x, y spans; about y, x
    const double b0 = 2 * (c1 + d) + 2 * (c2 + d), A = (c1 + d) * (c2 + d);
    const double Ab = 100 * (p.As + p.Ad) * (p.Bs + p.Bg);
    double tensione = t.vuRid / (b0 * d);
    for (int i = 0; i < 2; ++i) {
        const double a = b1[i], b = b1[1 - i];
        const double gammaV = 1 - 1 / (1 + 2.0 / 3 * std::sqrt(a / b));
        const double jc = d * a * a * a / 6 + a * d * d * d / 6 + d * b * a * a / 2;
        tensione += gammaV * t.momenti[static_cast<size_t>(i)].m * (a / 2) / jc;
    }
    if (t.lati != 4 || t.alfaS != 40 || !vicino(t.b0, b0, 1e-6) || !vicino(t.area, A, 1e-6) ||
        !vicino(t.vuRid, t.vu * (1 - A / Ab), 1e-6) || !vicino(t.tensione, tensione, 1e-6) ||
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
