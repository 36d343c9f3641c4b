// The punching bars against the rows the check asks for: see confronti_punzonamento.h.
#include "footing/confronti_punzonamento.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr const char* nomeLista = "ARMATURA_PUNZONAMENTO";
constexpr double versione = 1;

double areaBarre(int n, double diametro)
{
    return n * std::numbers::pi * diametro * diametro / 400;
}

// The fields in the list's order.
template <typename C, typename B, typename I, typename D>
void campi(C& c, B&& flag, I&& intero, D&& misura)
{
    misura(c.areaInserita), misura(c.areaRichiesta), flag(c.areaOk);
    intero(c.fileInserite), intero(c.fileNecessarie), flag(c.fileOk);
    misura(c.diametri[0]), misura(c.diametri[1]), misura(c.diametroMinimo), misura(c.aswMinimo);
    flag(c.diametroFatto), flag(c.diametroOk);
    for (size_t k = 0; k < 2; ++k)
        intero(c.barreInserite[k]), intero(c.barreNecessarie[k]), flag(c.barreOk[k]);
}

}  // namespace

bool ConfrontiArmaturaPunz::tutteOk() const
{
    return areaOk && fileOk && diametroFatto && diametroOk && barreOk[0] && barreOk[1];
}

std::optional<ConfrontiArmaturaPunz> confrontaArmaturaPunz(const RisulQuz& r, const DatiArmaQuz& arma)
{
    const RisulPunz& uo = r.punzUout;
    if (uo.comb == 0 || uo.vEdTens > uo.resistenza || !(r.aswFila > 0) || r.nFilePunz < 1)
        return std::nullopt;
    const ArmaturaDirezione* a[2] = {&arma.armaturaX, &arma.armaturaY};
    const RisulDir* d[2] = {&r.risulDirX, &r.risulDirY};
    ConfrontiArmaturaPunz c;
    // A row holds, on each side that can anchor them, the bars of each direction.
    for (size_t k = 0; k < 2; ++k)
        c.areaInserita += areaBarre(d[k]->latiPunz * a[k]->numPunzonamento, a[k]->diamPunzonamento);
    c.areaRichiesta = 0.01 * r.aswFila;
    c.areaOk = c.areaInserita - c.areaRichiesta >= -0.001;
    c.fileInserite = arma.numFilePunz;
    c.fileNecessarie = r.nFilePunz;
    c.fileOk = c.fileInserite >= c.fileNecessarie;
    c.diametri = {a[0]->diamPunzonamento, a[1]->diamPunzonamento};
    c.aswMinimo = 0.01 * r.aswMin;
    // The smallest diameter of a bar of area Asw1,min: sqrt(4 A / pi), A in mm².
    c.diametroMinimo = std::sqrt(0.01 * r.aswMin * 400 / std::numbers::pi);
    // Asw1,min (EN 1992-1-1 eq. 9.11) needs the spacings of the rows laid.
    c.diametroFatto = r.aswMin > 0 && r.srPunz > 0 && r.stPunz > 0;
    c.diametroOk = c.diametroFatto && c.diametri[0] >= c.diametroMinimo && c.diametri[1] >= c.diametroMinimo;
    for (size_t k = 0; k < 2; ++k) {
        c.barreInserite[k] = a[k]->numPunzonamento;
        c.barreNecessarie[k] = d[k]->numPunzonamento;
        c.barreOk[k] = c.barreInserite[k] >= c.barreNecessarie[k];
    }
    return c;
}

void registraConfrontiPunz(RisulQuz& r, const DatiArmaQuz& arma)
{
    const std::optional<ConfrontiArmaturaPunz> c = confrontaArmaturaPunz(r, arma);
    if (!c) {
        r.aggiunti.erase(nomeLista);
        return;
    }
    std::vector<double> l{versione};
    auto aggiungi = [&](auto x) { l.push_back(static_cast<double>(x)); };
    campi(*c, [&](bool b) { aggiungi(b ? 1 : 0); }, aggiungi, aggiungi);
    r.aggiunti[nomeLista] = std::move(l);
}

std::optional<ConfrontiArmaturaPunz> confrontiPunzDi(const RisulQuz& r)
{
    const std::vector<double>* l = risul_aggiunti::listaDellaVersione(r.aggiunti, nomeLista, versione);
    if (!l)
        return std::nullopt;
    size_t n = 0;
    ConfrontiArmaturaPunz c;
    auto conta = [&](auto&) { ++n; };
    campi(c, conta, conta, conta);
    if (l->size() != 1 + n)
        return std::nullopt;
    size_t i = 1;
    bool integri = true;
    auto leggi = [&](auto& x) { integri = risul_aggiunti::campo((*l)[i++], x) && integri; };
    campi(c, leggi, leggi, leggi);
    if (!integri)
        return std::nullopt;
    return c;
}
