/*
 * Sets up a calculator for one pass of a run and moves the run's reusable work from one pass to
 * the next. The constructor sorts the usable bar diameters and classifies the footing as tall or
 * low; seguito() empties a finished calculator into a Seguito, which the second constructor
 * consumes.
 */
#include "footing/calc_arma_quzeto.h"

#include "data/dati_arma_quz.h"
#include "footing/risul_quz.h"
#include "foundation/punto2d.h"

#include <algorithm>
#include <cmath>
#include <utility>

CalcArmaQuzeto::CalcArmaQuzeto(const DatiCalcolo& dati)
    : BaseCalc(dati)
{
    // At most six diameters are read whatever the count says; zero or negative entries are
    // skipped.
    for (int i = 0; i < datiArma.numDiamBarre && i < 6; ++i)
        if (datiArma.diamBarre[i] > 0)
            diametriOrdinati.push_back(datiArma.diamBarre[i]);
    std::sort(diametriOrdinati.begin(), diametriOrdinati.end());
    Dimensioni& d = dimensioni;
    if (dati.formaQuzeto == FormaPlinto::parallelepipedo)
        d.Hmin = d.Htot;
    risul.quzetoAlto = 0;
    const double sbalzi[4] = {d.As - dati.ingPilX / 2, d.Ad - dati.ingPilX / 2, d.Bs - dati.ingPilY / 2,
                              d.Bg - dati.ingPilY / 2};
    // The largest overhang decides: with Htot 60, overhangs of 50 and 80 give 60 / 80 = 0.75, a
    // low footing.
    double L = *std::max_element(sbalzi, sbalzi + 4);
    if (L < 0) {
        diagnostiche.errore("dimensioni", 20087);
        return;
    }
    // A footing at least as high as its longest overhang works as struts and a tie.
    if (std::fabs(L) < 0.0001 || d.Htot / L >= 1)
        risul.quzetoAlto = 1;
}

CalcArmaQuzeto::CalcArmaQuzeto(const DatiCalcolo& dati, Seguito seguito)
    : CalcArmaQuzeto(dati)
{
    // The pass before has told already what the footing's outline has to say.
    diagnostiche = {};
    progettiSezione = std::move(seguito.progettiSezione);
    // The vector this calculator drew from the store goes back before the handed-on one replaces
    // it.
    scortaFacce().rendi(std::exchange(azioniFacce, std::move(seguito.azioniFacce)));
    indiceFacce = std::move(seguito.indiceFacce);
    memoriaPerimetri = std::move(seguito.memoriaPerimetri);
    seguito.risultati.scriviIn(risul);
}

CalcArmaQuzeto::Seguito CalcArmaQuzeto::seguito()
{
    Seguito s;
    s.progettiSezione = std::exchange(progettiSezione, {});
    s.azioniFacce = std::exchange(azioniFacce, {});
    s.indiceFacce = std::exchange(indiceFacce, {});
    s.memoriaPerimetri = std::exchange(memoriaPerimetri, {});
    s.risultati = ConsegnaRisultati::di(risul);
    return s;
}

CalcArmaQuzeto::Seguito::~Seguito()
{
    // After a move the vector is empty, so the room is not returned twice.
    scortaFacce().rendi(std::move(azioniFacce));
}

RisulDir& CalcArmaQuzeto::risulDir(int dir)
{
    // Any dir other than 1 selects direction 2.
    return dir == 1 ? risul.risulDirX : risul.risulDirY;
}

const RisulDir& CalcArmaQuzeto::risulDir(int dir) const
{
    return dir == 1 ? risul.risulDirX : risul.risulDirY;
}
