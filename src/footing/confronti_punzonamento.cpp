// The punching bars against the rows the check asks for: see confronti_punzonamento.h.
#include "footing/confronti_punzonamento.h"

#include "data/dati_arma_quz.h"
#include "footing/confronti_cono.h"
#include "footing/risul_quz.h"

#include <cmath>
#include <numbers>

bool ConfrontiArmaturaPunz::tutteOk() const
{
    return area.positivo() && file.positivo() && diametroFatto && diametroOk && barre[0].positivo() && barre[1].positivo();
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
    double area = 0;
    for (size_t k = 0; k < 2; ++k)
        area += areaBarre(d[k]->latiPunz * a[k]->numPunzonamento, a[k]->diamPunzonamento);
    const double asw = 0.01 * r.aswFila;
    c.area = confrontoFatto(area, asw, area - asw >= -0.001);
    c.file = confrontoFatto(arma.numFilePunz, r.nFilePunz, arma.numFilePunz >= r.nFilePunz);
    c.diametri = {a[0]->diamPunzonamento, a[1]->diamPunzonamento};
    c.aswMinimo = 0.01 * r.aswMin;
    // The smallest diameter of a bar of area Asw1,min: sqrt(4 A / pi), A in mm².
    c.diametroMinimo = std::sqrt(0.01 * r.aswMin * 400 / std::numbers::pi);
    // Asw1,min (EN 1992-1-1 eq. 9.11) needs the spacings of the rows laid.
    c.diametroFatto = r.aswMin > 0 && r.srPunz > 0 && r.stPunz > 0;
    c.diametroOk = c.diametroFatto && c.diametri[0] >= c.diametroMinimo && c.diametri[1] >= c.diametroMinimo;
    for (size_t k = 0; k < 2; ++k)
        c.barre[k] = confrontoFatto(a[k]->numPunzonamento, d[k]->numPunzonamento,
                                    a[k]->numPunzonamento >= d[k]->numPunzonamento);
    return c;
}

void registraConfrontiPunz(RisulQuz& r, const DatiArmaQuz& arma)
{
    const std::optional<ConfrontiArmaturaPunz> c = confrontaArmaturaPunz(r, arma);
    lista_registrata::scriviOCancella<ListaArmaturaPunz>(r.aggiunti, c);
    registraConfrontiCono(r, arma);
}

std::optional<ConfrontiArmaturaPunz> confrontiPunzDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaArmaturaPunz>(r.aggiunti);
}
