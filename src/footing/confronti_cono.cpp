// The bent bars against the areas the cone asks for: see confronti_cono.h.
#include "footing/confronti_cono.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_quz.h"

#include <numbers>

// Sums each direction's bar areas, sets them against the cone's demand and files the pair in the
// results' lists, where confrontiConoDi reads it back without recomputing.
double areaBarre(int n, double diametro)
{
    // The 400 joins the 4 of πd²/4 to the 100 mm² in a cm²: 4 bars of 16 mm give 8.04 cm².
    return n * std::numbers::pi * diametro * diametro / 400;
}

bool conoVerificato(const RisulQuz& r)
{
    return r.combPunzTA != 0 && r.superficiePunz > 0 && r.forzaPunz > 0;
}

std::optional<ConfrontiCono> confrontaArmaturaCono(const RisulQuz& r, const DatiArmaQuz& arma)
{
    if (!conoVerificato(r))
        return std::nullopt;
    const ArmaturaDirezione* a[2] = {&arma.armaturaX, &arma.armaturaY};
    const RisulDir* d[2] = {&r.risulDirX, &r.risulDirY};
    ConfrontiCono c;
    for (size_t k = 0; k < 2; ++k) {
        ConfrontoCono& x = c[k];
        x.barreTaglio = a[k]->numTaglio;
        x.diametroTaglio = a[k]->diamTaglio;
        // Here barrePunz is the total over the rows, whose number both directions share, so
        // areaBarre takes it as it is.
        x.barrePunz = a[k]->numPunzonamento * arma.numFilePunz;
        x.diametroPunz = a[k]->diamPunzonamento;
        const double inserita = areaBarre(x.barreTaglio, x.diametroTaglio) + areaBarre(x.barrePunz, x.diametroPunz);
        // Equal areas pass.
        x.area = confrontoFatto(inserita, d[k]->areaPunzSempl, !(inserita < d[k]->areaPunzSempl));
    }
    return c;
}

void registraConfrontiCono(RisulQuz& r, const DatiArmaQuz& arma)
{
    const std::optional<ConfrontiCono> c = confrontaArmaturaCono(r, arma);
    // An empty c removes the list an earlier run left, which would otherwise be read as this
    // run's.
    lista_registrata::scriviOCancella<ListaArmaturaCono>(r.aggiunti, c);
}

std::optional<ConfrontiCono> confrontiConoDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaArmaturaCono>(r.aggiunti);
}
