#include "plinti_casuali_banda.h"

#include "footing/aree_richieste.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// The line of the report that starts with testo, from it on; empty when there is none.
std::string riga(const std::string& relazione, const std::string& testo)
{
    const size_t i = relazione.find(testo);
    if (i == std::string::npos)
        return {};
    return relazione.substr(i, relazione.find('\n', i) - i);
}

}  // namespace

void bandaAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    const double lx = p.As + p.Ad, ly = p.Bs + p.Bg;
    if (!l.risultati || !p.estera() || p.metodo != 1 || lx == ly)
        return;
    const std::string testa = riga(e.relazione, "Banda centrale (15.4.4.2)");
    const std::string banda = riga(e.relazione, "Nella banda ");
    if (testa.empty() || banda.empty())
        return;
    const size_t k = lx > ly ? 1 : 0;   // the y bars lie parallel to the short side when x is longer
    const double beta = std::max(lx, ly) / std::min(lx, ly), gammaS = 2 / (beta + 1);
    int n = 0;
    double diam = 0, area = 0, g = 0, As = 0, quota = 0;
    char segno[3] = {};
    if (std::sscanf(banda.c_str(), "Nella banda %dØ%lf=%lf cm² %2s γs•As=%lf•%lf cm²=%lf", &n, &diam, &area, segno, &g, &As,
                    &quota) != 7) {
        v.push_back("banda: riga non leggibile: " + banda.substr(0, 90));
        return;
    }
    if (std::fabs(g - gammaS) > 6e-5)
        v.push_back("banda: gammaS stampato non 2/(beta+1)");
    // What the direction needs, as the results keep it.
    const double richiesta = areeRichiesteDi(l.risul)[k];
    if (p.progetto && richiesta < 0) {
        v.push_back("banda: area richiesta non registrata da un progetto");
        return;
    }
    const double b = k == 0 ? ly : lx;
    const double lorda = p.tronco ? b * p.Hmin + (b + (k == 0 ? p.bs + p.bg : p.as + p.ad)) / 2 * (p.Htot - p.Hmin)
                                  : b * p.Htot;
    const double minima = aci::rapportoMinimoFlessione(convKgcm2MpaEsatta(e.fyk)) * lorda;
    if (richiesta >= 0 && As > std::max(richiesta, minima) + 0.006)
        v.push_back("banda: ripartisce piu' dell'armatura necessaria");
    // One bar of the direction's own diameter: the line prints it to the millimetre, and an
    // inch bar's (25.4 mm, 5.07 cm²) taken as the Ø25 printed (4.91 cm²) would put a band
    // that holds its share below it.
    const ArmaturaDirezione& barre = l.armatura[k];
    if (std::fabs(barre.diamDritti - diam) > 0.5)
        v.push_back("banda: diametro stampato non quello dei ferri diritti");
    const double a = std::numbers::pi * barre.diamDritti * barre.diamDritti / 400;
    if (std::fabs(n * a - area) > 0.006)
        v.push_back("banda: area della banda diversa dai suoi ferri");
    if (e.positivo && n * a < gammaS * As - 0.01)
        v.push_back("banda: verdetto positivo con la banda sotto gammaS As");
    const std::string lati = riga(e.relazione, "Ai lati ");
    int nl = 0;
    if (!lati.empty() && std::sscanf(lati.c_str(), "Ai lati %dØ", &nl) == 1 && e.positivo && nl * a < (1 - gammaS) * As - 0.01)
        v.push_back("banda: verdetto positivo con i lati sotto (1-gammaS) As");
}
