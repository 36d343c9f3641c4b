#include "plinti_casuali_distinta.h"

#include "output/testo_documento.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>
#include <string>

namespace {

// The real diameter of a group of the footing by its bill description; 0 for one whose bars
// the job's directions do not give (the L bars, the starter bars, the socket's).
double diametroDi(const std::string& descrizione, const EsitoLavoro& l)
{
    const int i = descrizione.find("B-B") != std::string::npos ? 1 : 0;
    const ArmaturaDirezione& a = l.armatura[i];
    if (descrizione.rfind("Staffoni dir.", 0) == 0 || descrizione.rfind("Superiori dir.", 0) == 0)
        return a.diamStaffoni;
    if (descrizione.rfind("Inferiori dir.", 0) == 0)
        return a.diamDritti;
    if (descrizione.rfind("Piegati a taglio dir.", 0) == 0)
        return a.diamTaglio;
    if (descrizione.rfind("Piegati a punzonamento dir.", 0) == 0)
        return a.diamPunzonamento;
    return 0;
}

// The cells of a table row "a | b | c | d".
std::vector<std::string> celle(const std::string& riga)
{
    std::vector<std::string> c;
    size_t da = 0;
    for (size_t i; (i = riga.find(" | ", da)) != std::string::npos; da = i + 3)
        c.push_back(riga.substr(da, i - da));
    c.push_back(riga.substr(da));
    return c;
}

// |x| / step rounded, an exact half down, as the bill rounds.
double arrotonda(double x, double passo)
{
    double intera = 0;
    const double frazione = std::modf(std::abs(x) / passo, &intera);
    return (frazione >= 0.50000001 ? intera + 1 : intera) * passo;
}

}  // namespace

void distintaAMano(const PlintoCasuale& /*p*/, const EsitoCasuale& e, std::vector<std::string>& v)
{
    if (e.distinta.empty())
        return;
    // The groups of each printed diameter: their length (cm) and their real diameters.
    struct Gruppi {
        double lunghezza = 0;
        std::set<double> diametri;
        bool noti = true;
    };
    std::map<std::string, Gruppi> perDiametro;
    // The rows of one printed diameter (one a steel: the bars' and the stirrups' may differ),
    // each weighed and rounded on its own.
    struct Riga {
        double lunghezza = 0, peso = 0;
        int righe = 0;
    };
    std::map<std::string, Riga> righe;
    int tabella = 0;
    for (const std::string& r : righeTesto(e.distinta)) {
        if (r == "Barre per posizione:" || r == "Barre per diametro:") {
            tabella = r == "Barre per posizione:" ? 1 : 2;
            continue;
        }
        const std::vector<std::string> c = celle(r);
        if (c.size() != 4) {
            if (c.size() < 2)
                tabella = 0;
            continue;
        }
        if (tabella == 1) {
            int n = 0;
            char d[16] = {};
            double l = 0;
            if (std::sscanf(c[2].c_str(), "%dØ%15s", &n, d) != 2 || std::sscanf(c[3].c_str(), "%lf", &l) != 1)
                continue;
            Gruppi& g = perDiametro[d];
            g.lunghezza += n * l;
            const double reale = diametroDi(c[1], e.lavoro);
            if (reale > 0)
                g.diametri.insert(reale);
            else
                g.noti = false;
        } else if (tabella == 2) {
            double l = 0, w = 0;
            if (std::sscanf(c[2].c_str(), "%lf", &l) == 1 && std::sscanf(c[3].c_str(), "%lf", &w) == 1) {
                righe[c[1]].lunghezza += l;
                righe[c[1]].peso += w;
                ++righe[c[1]].righe;
            }
        }
    }
    for (const auto& [d, g] : perDiametro) {
        const auto r = righe.find(d);
        if (r == righe.end()) {
            v.push_back("distinta: diametro " + d + " delle posizioni senza riga per diametro");
            continue;
        }
        if (std::abs(r->second.lunghezza * 100 - g.lunghezza) > 0.5)
            v.push_back("distinta: lunghezza del diametro " + d + " diversa dalla somma delle posizioni");
        if (!g.noti || g.diametri.size() != 1)
            continue;
        const double reale = *g.diametri.begin();
        const double peso = arrotonda(std::numbers::pi / 4 * reale * reale * 1e-6 * g.lunghezza * 0.01 * 7850, 0.1);
        // Each row rounds its weight to 0.1 kg: their sum may stand half a step a row off.
        if (std::abs(r->second.peso - peso) > 0.051 * std::max(r->second.righe, 1))
            v.push_back("distinta: peso del diametro " + d + " non sul diametro reale " + std::to_string(reale) + ": " +
                        std::to_string(r->second.peso) + " invece di " + std::to_string(peso));
    }
}
