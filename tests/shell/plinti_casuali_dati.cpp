// The job's data a run may start on: see plinti_casuali_dati.h.
#include "plinti_casuali_dati.h"

#include "foundation/testi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <numbers>

namespace {

std::string numero(double x)
{
    char t[40];
    std::snprintf(t, sizeof t, "%.6g", x);
    return t;
}

// Half the outline's extent along x and y (cm): the column's box, or the socket's walls round
// it as its sides follow the column (gaps and walls at the base and at the top).
void semiIngombro(const PlintoCasuale& p, double& x, double& y)
{
    x = p.pilX / 2;
    y = p.pilY / 2;
    if (!p.bicchiere)
        return;
    const double pareti = std::max(p.pareti[0] + p.pareti[2], p.pareti[1] + p.pareti[3]);
    x += pareti;
    y += pareti;
}

// The thickness of a layer of bottom bars a verification checks (mm).
double strato(const PlintoCasuale& p, int n, double d)
{
    double s = n > 0 ? d : 0;
    if (p.chiusi && p.staffoni > 0)
        s = std::max(s, p.diamStaffoni);
    return s;
}

// Both covers and the two layers of a direction's bars (cm).
double spessoreMinimo(const PlintoCasuale& p)
{
    return 2 * p.copriferro + (strato(p, p.barreX, p.diamX) + strato(p, p.barreY, p.diamY)) / 10;
}

bool mostrato(const EsitoCasuale& e, const std::string& inizio)
{
    for (const EventoUtente& u : e.lavoro.eventi)
        if (u.genere == EventoUtente::Box && u.testo.rfind(inizio, 0) == 0)
            return true;
    return false;
}

bool contiene(const EsitoCasuale& e, const std::string& testo)
{
    for (const EventoUtente& u : e.lavoro.eventi)
        if (u.genere == EventoUtente::Box && u.testo.find(testo) != std::string::npos)
            return true;
    return false;
}

EsitoCasuale esegui(const PlintoCasuale& q, const std::string& cartella)
{
    std::filesystem::remove_all(cartella);
    return eseguiPlinto(q, cartella);
}

}  // namespace

std::vector<std::string> datiViolati(const PlintoCasuale& p, const EsitoCasuale& e)
{
    std::vector<std::string> v;
    const EsitoLavoro& l = e.lavoro;
    double x = 0, y = 0;
    semiIngombro(p, x, y);
    if (l.risultati && (p.As < x || p.Ad < x || p.Bs < y || p.Bg < y))
        v.push_back("pilastro fuori dalla base con i risultati");
    // The top face holds the column alone (a socket's walls may stand wider).
    if (l.risultati && p.tronco && (p.as < p.pilX / 2 || p.ad < p.pilX / 2 || p.bs < p.pilY / 2 || p.bg < p.pilY / 2))
        v.push_back("pilastro fuori dalla faccia superiore del tronco con i risultati");
    if (l.risultati && p.progetto == 0 && !(p.Htot > spessoreMinimo(p)))
        v.push_back("barre verificate oltre i copriferri con i risultati: Htot " + numero(p.Htot) + " <= " +
                    numero(spessoreMinimo(p)));
    // A design lays no bars that do not fit: each direction's layer of the bars it laid.
    if (l.risultati && p.progetto == 1) {
        double strati = 0;
        for (const ArmaturaDirezione& a : l.armatura) {
            double s = a.numDritti > 0 ? a.diamDritti : 0;
            if (p.chiusi && a.numStaffoni > 0)
                s = std::max(s, a.diamStaffoni);
            strati += s / 10;
        }
        if (!(p.Htot > 2 * p.copriferro + strati))
            v.push_back("barre progettate oltre i copriferri: Htot " + numero(p.Htot) + " <= " +
                        numero(2 * p.copriferro + strati));
    }
    return v;
}

void pilastroOltreIlBordo(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                          std::vector<std::string>& v)
{
    // A footing refused for another reason is refused for that one first.
    if (!e.lavoro.risultati)
        return;
    PlintoCasuale q = p;
    double x = 0, y = 0;
    semiIngombro(p, x, y);
    double* lati[] = {&q.As, &q.Ad, &q.Bs, &q.Bg, &q.as, &q.ad, &q.bs, &q.bg};
    const char* nomi[] = {"As", "Ad", "Bs", "Bg", "as", "ad", "bs", "bg"};
    // A truncated pyramid's top face on every other one, its base's edge on the others.
    const int k = p.indice % 4 + (p.tronco && p.indice / 4 % 2 == 1 ? 4 : 0);
    const double meta = k < 4 ? (k < 2 ? x : y) : (k % 4 < 2 ? p.pilX : p.pilY) / 2;
    *lati[k] = meta - 0.1;
    // A truncated pyramid's top face within the base that is left.
    if (k < 4)
        *lati[k + 4] = std::min(*lati[k + 4], meta - 0.1);
    const EsitoCasuale m = esegui(q, cartella);
    const std::string nome = "pilastro oltre il bordo";
    if (m.lavoro.risultati)
        v.push_back(nome + ": calcolo riuscito");
    char riga[120];
    std::snprintf(riga, sizeof riga, "%s (cm) vale %.1f: deve valere almeno %.1f.", nomi[k], meta - 0.1, meta);
    if (!contiene(m, riga))
        v.push_back(nome + ": nessun messaggio con \"" + riga + "\"");
}

void spessoreAlLimite(const PlintoCasuale& p, const EsitoCasuale& e, const std::string& cartella,
                      std::vector<std::string>& v)
{
    if (p.progetto != 0 || !e.lavoro.risultati)
        return;
    PlintoCasuale q = p;
    q.Htot = spessoreMinimo(p);
    q.tronco = false;
    const EsitoCasuale m = esegui(q, cartella);
    const std::string nome = "verifica spessa quanto copriferri e barre";
    if (m.lavoro.risultati)
        v.push_back(nome + ": calcolo riuscito");
    // Its message names the thickness and the bars: "Lo spessore del quzeto Htot vale ...".
    const std::string inizio = caricaTesto(21878).substr(0, caricaTesto(21878).find('%'));
    if (!mostrato(m, inizio))
        v.push_back(nome + ": nessun messaggio sullo spessore");
}

void orizzontaleRuotata(const PlintoCasuale& p, const std::string& cartella, std::vector<std::string>& v)
{
    // A square base about the column, the effective base not reduced, a horizontal load in
    // every ultimate combination.
    PlintoCasuale q = p;
    const double lato = std::max(p.As + p.Ad, p.Bs + p.Bg) / 2;
    q.As = q.Ad = q.Bs = q.Bg = lato;
    q.riduciEcc = false;
    for (PlintoCasuale::Comb& c : q.comb)
        if (c.tabella <= 4 && c.Tx == 0 && c.Ty == 0)
            c.Tx = std::round(0.05 * std::fabs(c.N));
    PlintoCasuale r = q;
    const double a = 40 * std::numbers::pi / 180;
    for (PlintoCasuale::Comb& c : r.comb) {
        const double tx = c.Tx, ty = c.Ty;
        c.Tx = tx * std::cos(a) - ty * std::sin(a);
        c.Ty = tx * std::sin(a) + ty * std::cos(a);
    }
    const EsitoCasuale eq = esegui(q, cartella + "q/"), er = esegui(r, cartella + "r/");
    const std::string nome = "orizzontale ruotata su base quadrata";
    if (eq.lavoro.risultati != er.lavoro.risultati) {
        v.push_back(nome + ": calcolo " + (eq.lavoro.risultati ? "riuscito" : "non riuscito") + " / " +
                    (er.lavoro.risultati ? "riuscito" : "non riuscito"));
        return;
    }
    if (!eq.lavoro.risultati)
        return;
    const RisulQuz &a1 = eq.lavoro.risul, &a2 = er.lavoro.risul;
    // The turned components go into the job as its description writes them, to ten significant
    // digits: |H| agrees to about 1e-10 of itself, which the inclination factors raise to
    // about 1e-8 of Qlim (seed 88127 no. 126: 2.1e-9); no printed digit tells 1e-7 apart.
    const auto diversi = [](double x, double y) { return !(std::fabs(x - y) <= 1e-7 * std::max(std::fabs(x), 1.0)); };
    if (diversi(a1.caricoLimite, a2.caricoLimite) || diversi(a1.rapportoCarLim, a2.rapportoCarLim) ||
        diversi(a1.hCarLim, a2.hCarLim))
        v.push_back(nome + ": Qlim " + numero(a1.caricoLimite) + " / " + numero(a2.caricoLimite) + ", rapporto " +
                    numero(a1.rapportoCarLim) + " / " + numero(a2.rapportoCarLim) + ", H " + numero(a1.hCarLim) +
                    " / " + numero(a2.hCarLim));
}
