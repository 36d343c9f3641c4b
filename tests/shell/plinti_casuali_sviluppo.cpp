#include "plinti_casuali_sviluppo.h"

#include "footing/aree_richieste.h"
#include "footing/regole_registrate.h"
#include "footing/risul_quz.h"
#include "materials/unita.h"
#include "ganci_dxf.h"
#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

double areaBarre(int n, double d) { return n * std::numbers::pi * d * d / 400; }

// Table 7.2 of ACI 318M-08 by hand: the inside diameter of a bend, in diameters, of a bar of
// db mm (No. 25 is 25.4 mm, No. 36 35.8 mm; a metric bar between two sizes the larger).
double diametriPiega(double db) { return db <= 25.41 ? 6 : db <= 35.81 ? 8 : 10; }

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
    // The hooks the check credits, by the bars' diameter: how many directions.
    std::map<double, int> ganci;
    for (size_t k = 0; k < 2; ++k) {
        const ArmaturaDirezione& a = l.armatura[k];
        const SviluppiOltreFilo& r = (*registrati)[k];
        const std::string n = k == 0 ? "x" : "y";
        // The faces towards - and +, their overhangs from the column's box.
        const std::array<double, 2> sbalzi = k == 0 ? std::array<double, 2>{p.As - p.pilX / 2, p.Ad - p.pilX / 2}
                                                    : std::array<double, 2>{p.Bg - p.pilY / 2, p.Bs - p.pilY / 2};
        // The column's box as its section gives it, to a few 1e-7 cm.
        if (std::fabs(r.faccia.sbalzi[0] - sbalzi[0]) > 1e-5 || std::fabs(r.faccia.sbalzi[1] - sbalzi[1]) > 1e-5)
            v.push_back(formatta("sviluppo oltre il filo %s: sbalzi registrati %.17g e %.17g, a mano %.17g e %.17g", n,
                                 r.faccia.sbalzi[0], r.faccia.sbalzi[1], sbalzi[0], sbalzi[1]));
        // No face that no bar runs beyond (no overhang, or one within the cover) develops
        // anything, and a direction without such a face has no development checked.
        const int f = r.faccia.faccia();
        auto conFerri = [&](size_t j) { return sbalzi[j] - p.copriferro > 1e-3; };
        if (f >= 0 && !conFerri(static_cast<size_t>(f)))
            v.push_back("sviluppo oltre il filo " + n + ": verificato su una faccia senza ferri oltre il filo");
        if (!conFerri(0) && !conFerri(1) && (f >= 0 || r.dritti.esiste || r.staffoni.esiste))
            v.push_back("sviluppo oltre il filo " + n + ": verificato senza ferri oltre i fili");
        if (a.numDritti <= 0 || a.diamDritti <= 0 || f < 0)
            continue;
        if (r.dritti.uncino)
            ++ganci[a.diamDritti];
        const double db = a.diamDritti / 10;
        const double sbalzo = sbalzi[static_cast<size_t>(f)];
        const double dritto = sbalzo - p.copriferro - db / 2;
        if (std::fabs(r.dritti.dritto - dritto) > 1e-6)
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
        // Too short straight: a standard hook within the edge's height, its bend's radius at
        // the axis and its leg, developed over ldh.
        const double bordo = p.tronco ? p.Hmin : p.Htot;
        const double sotto = p.copriferro + (k == 1 ? l.armatura[0].diamDritti / 10 : 0);
        const double salita = (diametriPiega(a.diamDritti) + 1) * db / 2 + l.ancorDritti * db;
        const bool gamba = l.ancorDritti >= 12 && salita <= bordo - sotto - p.copriferro - db;
        const double ldh = std::max({0.24 * fy * db / radice * rapporto, 8 * db, 15.0});
        if (!gamba || sbalzo - p.copriferro < ldh - 1e-6)
            v.push_back("verdetto positivo con i ferri diritti " + n + " piu' corti oltre il filo di ld•As,req/As,prov");
    }
    // The hooks credited, in the drawing: each bar in its schedule and in its section, both
    // ends, bent at the radius of 7.2.1 and carrying the leg beyond the bend.
    if (ganci.empty() || !p.dxf)
        return;
    const std::string dxf = l.cartella + "Lavoro.dxf";
    for (const auto& [diametro, direzioni] : ganci) {
        const double db = diametro / 10, raggio = (diametriPiega(diametro) + 1) * db / 2;
        const std::vector<double> gambe = gambeOltreLePieghe(dxf, raggio);
        const long lunghe = std::count_if(gambe.begin(), gambe.end(), [&](double g) { return g >= l.ancorDritti * db - 1e-3; });
        if (lunghe < 4 * direzioni)
            v.push_back(formatta("gancio dei ferri diritti Ø%.0f nel DXF: %ld pieghe di raggio %.4f cm con la gamba di %.0f db, "
                                 "attese %d",
                                 diametro, lunghe, raggio, l.ancorDritti, 4 * direzioni));
    }
}
