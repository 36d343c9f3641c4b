#include "plinti_casuali_sviluppo.h"

#include "footing/aree_richieste.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/unita.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

double areaBarre(int n, double d) { return n * std::numbers::pi * d * d / 400; }

}  // namespace

void sviluppoAMano(const PlintoCasuale& p, const EsitoCasuale& e, std::vector<std::string>& v)
{
    const EsitoLavoro& l = e.lavoro;
    if (!l.risultati || !p.estera() || p.metodo != 1 || l.risul.quzetoAlto != 0)
        return;
    const auto registrati = sviluppiOltreFiloDi(l.risul);
    const auto sviluppi = sviluppiDi(l.risul);
    if (!registrati || !sviluppi) {
        v.push_back("sviluppo oltre il filo: non registrato");
        return;
    }
    const AreeRichieste richieste = areeRichiesteDi(l.risul);
    const double fy = convKgcm2MpaEsatta(e.fyk), radice = std::min(std::sqrt(convKgcm2MpaEsatta(e.fck)), 8.3);
    for (size_t k = 0; k < 2; ++k) {
        const ArmaturaDirezione& a = l.armatura[k];
        if (a.numDritti <= 0 || a.diamDritti <= 0)
            continue;
        const std::string n = k == 0 ? "x" : "y";
        const double db = a.diamDritti / 10;
        const double sbalzo = k == 0 ? std::min(p.As, p.Ad) - p.pilX / 2 : std::min(p.Bs, p.Bg) - p.pilY / 2;
        const double dritto = sbalzo - p.copriferro - db / 2;
        if (std::fabs((*registrati)[k].dritti.dritto - dritto) > 1e-6)
            v.push_back("sviluppo oltre il filo " + n + ": lunghezza diritta registrata diversa da quella a mano");
        // The first line of 12.2.2 (2 db clear, db of cover) gives the least ld a bar can take.
        const double k1 = a.diamDritti < 19.06 ? 2.1 : 1.7;
        const double ldMinimo = std::max(fy * db / (k1 * radice), 30.0);
        const double ld = (*sviluppi)[k].dritti.ld;
        if (ld < ldMinimo - 1e-6)
            v.push_back("sviluppo oltre il filo " + n + ": ld sotto la prima riga di 12.2.2");
        // As,prov: every bar along the base of the direction.
        double fornita = areaBarre(a.numDritti, a.diamDritti);
        if (a.numTaglio != 0 && a.numTaglioFlex != 0)
            fornita += areaBarre(a.numTaglioFlex, a.diamTaglio);
        if (a.numPunzonamento != 0 && a.numPunzFlex != 0)
            fornita += areaBarre(a.numPunzFlex, a.diamPunzonamento);
        if (p.chiusi)
            fornita += areaBarre(a.numStaffoni, a.diamStaffoni);
        const double richiesta = richieste[k];
        const double rapporto = richiesta >= 0 && richiesta < fornita ? richiesta / fornita : 1;
        if (!e.positivo || dritto >= std::max(ld * rapporto, 30.0) - 1e-6)
            continue;
        // Too short straight: a standard hook within the edge's height, developed over ldh.
        const double bordo = p.tronco ? p.Hmin : p.Htot;
        const double sotto = p.copriferro + (k == 1 ? l.armatura[0].diamDritti / 10 : 0);
        const bool gamba = l.ancorDritti >= 12 && l.ancorDritti * db <= bordo - sotto - p.copriferro - db;
        const double ldh = std::max({0.24 * fy * db / radice * rapporto, 8 * db, 15.0});
        if (!gamba || sbalzo - p.copriferro < ldh - 1e-6)
            v.push_back("verdetto positivo con i ferri diritti " + n + " piu' corti oltre il filo di ld•As,req/As,prov");
    }
}
