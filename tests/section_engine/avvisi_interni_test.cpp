// The internal warnings of the engine are the caller's choice: the NTC torsion names the
// step of a zero denominator only when its options ask for it.
#include "section_engine/calc_sl.h"

#include "motore_prova.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A 30 x 50 NTC 2008 beam under torsion alone whose stirrup steel has no strength: the
// stirrups of NTC 2008 eq. 4.1.28, TEd / (2 Ak fywd cot theta), have no divisor.
int avvisiDelDivisoreNullo(bool avvisiInterni)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    s.mat.fywd = 0;
    s.mat.percSogliaTorsione = 0;
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.consentiSenzaArmTaglio = 0;
    s.opz.codiceNormativa = normativa::ntc2008;
    s.opz.avvisiInterni = avvisiInterni;
    for (double y : {-20.2, 20.2})
        for (double x : {-10.2, 10.2})
            s.ferro(x, y, 16);
    s.combinazione(0, 0, 0, 0, 0, 200000);
    auto c = creaMotore(s);
    c->verifTorsioneComb(0, {});
    const Diagnostiche& d = c->messaggi();
    return static_cast<int>(std::count_if(d.begin(), d.end(), [](const Diagnostica& x) {
        return x.gravita == Gravita::erroreInterno &&
               x.messaggio == "CalcSl::calcTorsione_NTC2008  2";
    }));
}

}  // namespace

TEST(AvvisiInterni, SoloQuandoIlChiamanteLiChiede)
{
    EXPECT_EQ(avvisiDelDivisoreNullo(false), 0);
    EXPECT_EQ(avvisiDelDivisoreNullo(true), 1);
}
