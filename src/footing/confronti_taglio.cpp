// The bent bars against the areas the face sections' shear asks for: see confronti_taglio.h.
#include "footing/confronti_taglio.h"

#include "data/dati_arma_quz.h"
#include "footing/confronti_cono.h"
#include "footing/risul_quz.h"

// Weighs the bent bars of both directions against the shear demand of the face sections, using
// areaBarre for the areas, and keeps the outcome in the results' lists for confrontiTaglioDi.
std::optional<ConfrontiTaglio> confrontaArmaturaTaglio(const RisulQuz& r, const DatiArmaQuz& arma, bool conPunzonamento)
{
    // One direction asking is enough to compare both; the other, with a demand of 0, passes even
    // without bars.
    if (r.quzetoAlto != 0 ||
        !(chiedePiegati(r.risulDirX.armTaglioRich) || chiedePiegati(r.risulDirY.armTaglioRich)))
        return std::nullopt;
    const ArmaturaDirezione* a[2] = {&arma.armaturaX, &arma.armaturaY};
    const RisulDir* d[2] = {&r.risulDirX, &r.risulDirY};
    ConfrontiTaglio c;
    for (size_t k = 0; k < 2; ++k) {
        ConfrontoTaglio& x = c[k];
        x.barreTaglio = a[k]->numTaglio;
        x.diametroTaglio = a[k]->diamTaglio;
        x.filePunz = conPunzonamento ? arma.numFilePunz : 0;
        // Bars of one row, unlike the cone's total: they stay recorded even when filePunz is 0 and
        // they add nothing.
        x.barrePunz = a[k]->numPunzonamento;
        x.diametroPunz = a[k]->diamPunzonamento;
        double inserita = areaBarre(x.barreTaglio, x.diametroTaglio);
        // With 2 bent bars of 16 mm and 3 rows of 2 of 12 mm, the area is 4.02 + 6.79 = 10.81 cm²,
        // or 4.02 where punching bars do not count.
        if (conPunzonamento)
            inserita += areaBarre(x.filePunz * x.barrePunz, x.diametroPunz);
        // Equal areas pass.
        x.area = confrontoFatto(inserita, d[k]->armTaglioRich, !(inserita < d[k]->armTaglioRich));
    }
    return c;
}

void registraConfrontiTaglio(RisulQuz& r, const DatiArmaQuz& arma, bool conPunzonamento)
{
    const std::optional<ConfrontiTaglio> c = confrontaArmaturaTaglio(r, arma, conPunzonamento);
    lista_registrata::scriviOCancella<ListaArmaturaTaglio>(r.aggiunti, c);
}

std::optional<ConfrontiTaglio> confrontiTaglioDi(const RisulQuz& r)
{
    return lista_registrata::leggi<ListaArmaturaTaglio>(r.aggiunti);
}
