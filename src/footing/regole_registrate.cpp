// The foreign codes' rules on the bars, recorded with the results: see regole_registrate.h.
#include "footing/regole_registrate.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "materials/formule_aci.h"

namespace {

constexpr const char* nomeLista = "REGOLE_ESTERE";
constexpr double versione = 1;
constexpr const char* nomeSviluppi = "SVILUPPO_BARRE";
constexpr double versioneSviluppi = 1;
constexpr const char* nomeOltreFilo = "SVILUPPO_OLTRE_FILO";
constexpr double versioneOltreFilo = 1;

// Each field of one direction in the list's order, for writing and for reading alike.
template <class R, class F>
void campi(R& r, F f)
{
    auto& m = r.minima;
    f(m.rapporto), f(m.fy), f(m.areaLorda), f(m.area), f(m.passo), f(m.passoBanda), f(m.passoMassimo);
    auto& e = r.deformazione;
    f(e.barre), f(e.area), f(e.a), f(e.c), f(e.dt), f(e.epsCu), f(e.epsT);
    auto& b = r.banda;
    f(b.banda), f(b.lungo), f(b.corto), f(b.beta), f(b.gammaS), f(b.larghezza), f(b.bordo), f(b.inizio), f(b.fine);
    f(b.areaTotale), f(b.areaBarra), f(b.necessariaNota), f(b.necessita.areaRichiesta), f(b.necessita.areaMinima);
    f(b.necessita.passoMassimo), f(b.areaAltre), f(b.areaNecessaria), f(b.nBanda), f(b.nPrima), f(b.nDopo);
    f(b.passoMassimo);
}

template <class S, class F>
void campiSviluppo(S& s, F f)
{
    f(s.passo), f(s.copriferro);
    for (auto* g : {&s.dritti, &s.taglio, &s.punzonamento})
        f(g->diametro), f(g->spaziati), f(g->ld);
}

template <class S, class F>
void campiOltreFilo(S& s, F f)
{
    for (auto* g : {&s.dritti, &s.staffoni}) {
        f(g->esiste), f(g->diametro), f(g->fy), f(g->fc), f(g->radice), f(g->lambda), f(g->k), f(g->ld), f(g->ldh);
        f(g->areaRichiesta), f(g->areaFornita), f(g->dritto), f(g->finoAlGancio), f(g->gamba), f(g->uncino);
    }
}

template <class T, class C>
size_t valoriDirezione(C campiDi)
{
    T r;
    size_t n = 0;
    campiDi(r, [&](const auto&) { ++n; });
    return n;
}

// The list nome of version v as two directions of T; none where it is missing, of another
// version or length, or holds a value its field cannot hold.
template <class T, class C>
std::optional<std::array<T, 2>> direzioniDi(const RisulQuz& r, const char* nome, double v, C campiDi)
{
    const auto l = r.aggiunti.find(nome);
    if (l == r.aggiunti.end() || l->second.size() != 1 + 2 * valoriDirezione<T>(campiDi) || l->second[0] != v)
        return std::nullopt;
    std::array<T, 2> p;
    size_t i = 1;
    bool buone = true;
    for (T& q : p)
        campiDi(q, [&](auto& x) { buone = risul_aggiunti::campo(l->second[i++], x) && buone; });
    if (!buone)
        return std::nullopt;
    return p;
}

// The list nome of version v, each direction's fields after the other's: the value
// perDirezione(dir) gives, its fields in the order campiDi hands them.
template <class F, class C>
void registraDirezioni(RisulQuz& r, const char* nome, double v, F perDirezione, C campiDi)
{
    std::vector<double> l{v};
    for (int dir = 1; dir <= 2; ++dir)
        campiDi(perDirezione(dir), [&](const auto& x) { l.push_back(static_cast<double>(x)); });
    r.aggiunti[nome] = std::move(l);
}

}  // namespace

RegoleEstere regoleEstere(const Dimensioni& d, FormaPlinto forma, int dir, const DatiArmaQuz& arma,
                          const Materiale& m, double areaRichiesta)
{
    RegoleEstere r;
    const double fy = aci::fy(m);
    const ArmaturaDirezione& a = dir == 1 ? arma.armaturaX : arma.armaturaY;
    double area = 0;
    int barre = 0;
    barreLungoBase(a, arma.staffoniChiusi != 0, area, barre);
    r.minima = armaturaMinima(d, forma, dir, fy, area, barre, arma.copriferro);
    r.banda = bandaDelleBarre(d, forma, dir, arma, m, areaRichiesta);
    // A short direction's bars lie closer in its band than beside it: the larger spacing
    // is the one 10.5.4 limits.
    if (r.banda.banda) {
        r.minima.passo = r.banda.passoMassimo;
        r.minima.passoBanda = true;
    }
    r.deformazione = deformazioneNettaSezione(d, forma, dir, arma, m);
    return r;
}

void registraRegoleEstere(RisulQuz& r, const Dimensioni& d, FormaPlinto forma, const DatiArmaQuz& arma,
                          const Materiale& m, const AreeRichieste& aree)
{
    registraDirezioni(
        r, nomeLista, versione,
        [&](int dir) { return regoleEstere(d, forma, dir, arma, m, aree[static_cast<size_t>(dir - 1)]); },
        [](const auto& q, auto f) { campi(q, f); });
}

std::optional<std::array<RegoleEstere, 2>> regoleEstereDi(const RisulQuz& r)
{
    return direzioniDi<RegoleEstere>(r, nomeLista, versione, [](auto& q, auto f) { campi(q, f); });
}

void registraSviluppi(RisulQuz& r, const Dimensioni& d, const DatiArmaQuz& arma, const Materiale& m,
                      Normativa codice, const BandeDritti& bande)
{
    registraDirezioni(
        r, nomeSviluppi, versioneSviluppi,
        [&](int dir) { return sviluppoBarre(d, dir, arma, m, codice, bande[static_cast<size_t>(dir - 1)]); },
        [](const auto& s, auto f) { campiSviluppo(s, f); });
}

std::optional<std::array<SviluppoBarre, 2>> sviluppiDi(const RisulQuz& r)
{
    return direzioniDi<SviluppoBarre>(r, nomeSviluppi, versioneSviluppi, [](auto& s, auto f) { campiSviluppo(s, f); });
}

void registraSviluppiOltreFilo(RisulQuz& r, const std::array<SviluppiOltreFilo, 2>& s)
{
    registraDirezioni(
        r, nomeOltreFilo, versioneOltreFilo, [&](int dir) { return s[static_cast<size_t>(dir - 1)]; },
        [](const auto& q, auto f) { campiOltreFilo(q, f); });
}

std::optional<std::array<SviluppiOltreFilo, 2>> sviluppiOltreFiloDi(const RisulQuz& r)
{
    return direzioniDi<SviluppiOltreFilo>(r, nomeOltreFilo, versioneOltreFilo,
                                          [](auto& s, auto f) { campiOltreFilo(s, f); });
}
