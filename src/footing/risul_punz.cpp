#include "footing/risul_punz.h"

#include "footing/immagine_record.h"

namespace {
// The values from offset 48 on, which copiaValori takes as a block.
template <class V, class R> void campiValori(V& c, R& r)
{
    c(48, r.u);
    c(56, r.uRidotto);
    c(64, r.baricentro);
    c(80, r.area);
    c(88, r.vEdRid);
    c(96, r.beta);
    c(104, r.k12);
    c(120, r.w12);
    c(136, r.kEcc);
    c(152, r.cRdc);
    c(160, r.vMin);
    c(168, r.aSuD);
    c(176, r.vEdTens);
    c(184, r.resistenza);
    c(192, r.rapporto);
}

template <class V, class R> void campi(V& c, R& r)
{
    c(0, r.comb);
    c(4, r.famiglia);
    c(8, r.approccio);
    c(12, r.gruppo);
    c(16, r.vEd);
    c(24, r.mEd);
    campiValori(c, r);
}
}

void RisulPunz::azzera()
{
    const RisulPunz identificativo = *this;
    *this = RisulPunz{};
    famiglia = identificativo.famiglia;
    approccio = identificativo.approccio;
    gruppo = identificativo.gruppo;
    beta = 1.0;
    w12 = {1.0, 1.0};
}

void RisulPunz::copiaValori(const RisulPunz& da)
{
    std::array<uint8_t, dimensione> immagine{};
    ScriviImmagine s(immagine.data());
    campiValori(s, da);
    LeggiImmagine l(immagine.data());
    campiValori(l, *this);
}

void RisulPunz::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
}

void RisulPunz::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}
