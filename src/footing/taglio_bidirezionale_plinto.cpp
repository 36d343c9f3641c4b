#include "footing/taglio_bidirezionale_plinto.h"

#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "footing/ruota_punti.h"
#include "footing/verifica_punzonamento.h"
#include "materials/formule_materiali.h"
#include "materials/materiale.h"
#include "materials/unita.h"
#include "sections/forma_sez.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr const char* nomeLista = "TAGLIO_BIDIREZIONALE";
constexpr double versione = 2;

// Each field of the envelope in the order of the list, for writing and for reading alike.
template <class I, class F>
void campi(I& inv, F f)
{
    auto& t = inv.taglio;
    f(t.eseguita);
    f(t.b0);
    f(t.area);
    f(t.areaBase);
    f(t.d);
    f(t.betaC);
    f(t.lati);
    f(t.alfaS);
    f(t.radiceFc);
    f(t.lambda);
    f(t.phi);
    for (auto& l : t.limiti)
        f(l);
    f(t.governa);
    f(t.vc);
    f(t.vu);
    f(t.vuRid);
    for (auto& m : t.momenti) {
        f(m.m);
        f(m.b1);
        f(m.b2);
        f(m.gammaV);
        f(m.jc);
        f(m.c);
    }
    f(t.tensione);
    f(t.rapporto);
    f(t.s);
    f(t.tronco);
    f(t.oltre);
    f(t.reazione);
    f(t.media);
    f(t.pressione);
    f(t.pesi);
    f(inv.comb);
    f(inv.nonEseguita);
}

}  // namespace

TaglioBidirezionale taglioBidirezionaleDelPlinto(const DatiPunzonamento& dati, double d, double N, double Mx,
                                                 double My, const PianoTerreno* piano)
{
    if (!dati.sezPilastro || !dati.materiale)
        return {};
    const Materiale& m = *dati.materiale;
    const Dimensioni& D = dati.dimensioni;
    DatiTaglioBidirezionale t;
    t.codice = dati.normativa;
    const double rot = dati.rotPilastro * std::numbers::pi / 180;
    contornoPilastro(*dati.sezPilastro, t.pilastro);
    t.base = baseNelPilastro(D, rot);
    t.d = d;
    // sqrt(f'c) in MPa, at most 8.3 where the material asks (11.1.2), and lambda by the
    // code's edition, as the one-way shear takes them.
    t.radiceFc = std::sqrt(convKgcm2MpaEsatta(m.fck));
    if (m.limitaRadiceFc)
        t.radiceFc = std::min(t.radiceFc, 8.3);
    t.lambda = calcLambdaACI(m.fctSpecificato, m.fctd, m.fck, m.lambdaCls, dati.normativa);
    t.phi = m.phiTaglio != 0 ? m.phiTaglio : 0.75;
    t.vu = convTonKn(N);
    // The moments as a vector into the column's frame: x about the x axis, y about the y axis.
    double mm[2] = {convTonKn(Mx) * 1000, convTonKn(My) * 1000};
    ruotaPuntiInversa(1, &mm[0], &mm[1], 0, 0, rot, &mm[0], &mm[1]);
    t.mx = mm[0];
    t.my = mm[1];
    t.reazione = reazioneTerreno(D, rot, N, piano);
    if (dati.tronco && D.Htot > D.Hmin) {
        ProfiloTronco& p = t.tronco;
        p.presente = true;
        p.rot = rot;
        p.As = 10 * D.As, p.Ad = 10 * D.Ad, p.Bs = 10 * D.Bs, p.Bg = 10 * D.Bg;
        p.as = 10 * D.as, p.ad = 10 * D.ad, p.bs = 10 * D.bs, p.bg = 10 * D.bg;
        p.calo = 10 * (D.Htot - D.Hmin);
    }
    return taglioBidirezionale(t);
}

InviluppoTaglioBidirezionale piegaTaglioBidirezionale(InviluppoTaglioBidirezionale inv, const TaglioBidirezionale& t,
                                                      int indice, const IdCombinazione& id)
{
    // A column that pulls punches nothing: as for the control perimeters, no check.
    if (!(t.vu > 0))
        return inv;
    if (!t.eseguita) {
        // A load that presses the slab and could not be checked.
        inv.nonEseguita = true;
        return inv;
    }
    if (inv.comb == 0 || t.rapporto > inv.taglio.rapporto) {
        inv.taglio = t;
        inv.comb = indice;
        inv.id = id;
    }
    return inv;
}

void scriviTaglioBidirezionale(const InviluppoTaglioBidirezionale& inv, RisulQuz& r)
{
    if (inv.comb == 0 && !inv.nonEseguita)
        return;
    std::vector<double> v{versione};
    InviluppoTaglioBidirezionale copia = inv;
    campi(copia, [&](const auto& x) { v.push_back(static_cast<double>(x)); });
    for (int32_t n : inv.id.numeri())
        v.push_back(n);
    r.aggiunti[nomeLista] = std::move(v);
}

std::optional<InviluppoTaglioBidirezionale> taglioBidirezionaleDi(const RisulQuz& r)
{
    const auto l = r.aggiunti.find(nomeLista);
    if (l == r.aggiunti.end())
        return std::nullopt;
    const std::vector<double>& v = l->second;
    InviluppoTaglioBidirezionale inv;
    size_t campiLista = 1;
    campi(inv, [&](const auto&) { ++campiLista; });
    if (v.size() != campiLista + 3 || v[0] != versione)
        return std::nullopt;
    size_t i = 1;
    bool buone = true;
    campi(inv, [&](auto& x) { buone = risul_aggiunti::campo(v[i++], x) && buone; });
    std::array<int32_t, 3> n = {};
    for (size_t k = 0; k < n.size(); ++k)
        buone = risul_aggiunti::intero(v[i++], std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(),
                                       n[k]) &&
                buone;
    // The governing limit indexes the three the report prints.
    if (!buone || inv.taglio.governa > 2)
        return std::nullopt;
    inv.id = IdCombinazione::daNumeri(n);
    return inv;
}
