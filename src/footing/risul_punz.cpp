/*
 * Resets, copies and serialises the record of one perimeter. One table pairs fields with byte
 * offsets, and the visitor handed to it decides whether they are written, read or listed by name,
 * so the three uses share one layout. campiValori is the part of the table that one perimeter may
 * take from another; campi puts the combination, its actions and the column position before it.
 */
#include "footing/risul_punz.h"

#include "footing/immagine_record.h"

namespace {
// The values from offset 48 on, which copiaValori takes as a block.
template <class V, class R> void campiValori(V& c, R& r)
{
    c(48, CAMPO(r.u));
    c(56, CAMPO(r.uRidotto));
    c(64, CAMPO(r.baricentro));
    c(80, CAMPO(r.area));
    c(88, CAMPO(r.vEdRid));
    c(96, CAMPO(r.beta));
    c(104, CAMPO(r.k12));
    c(120, CAMPO(r.w12));
    c(136, CAMPO(r.kEcc));
    c(144, CAMPO(r.uBeta));
    c(152, CAMPO(r.cRdc));
    c(160, CAMPO(r.vMin));
    c(168, CAMPO(r.aSuD));
    c(176, CAMPO(r.vEdTens));
    c(184, CAMPO(r.resistenza));
    c(192, CAMPO(r.rapporto));
}

template <class V, class R> void campi(V& c, R& r)
{
    c(0, CAMPO(r.comb));
    c(4, CAMPO(r.famiglia));
    c(8, CAMPO(r.approccio));
    c(12, CAMPO(r.gruppo));
    c(16, CAMPO(r.vEd));
    c(24, CAMPO(r.mEd));
    c(40, CAMPO(r.posizione));
    campiValori(c, r);
}
}

void RisulPunz::azzera()
{
    // Taken before the assignment below clears everything; comb, vEd and mEd are not put back and
    // return to 0.
    const RisulPunz identificativo = *this;
    *this = RisulPunz{};
    famiglia = identificativo.famiglia;
    approccio = identificativo.approccio;
    gruppo = identificativo.gruppo;
    posizione = identificativo.posizione;   // bytes 40 to 47 survive a reset
    beta = 1.0;
    w12 = {1.0, 1.0};
}

[[gnu::flatten]] void RisulPunz::copiaValori(const RisulPunz& da)
{
    // Going through a temporary image limits the copy to offsets 48 to 199, so comb, vEd, mEd and
    // posizione stay this perimeter's own.
    std::array<uint8_t, dimensione> immagine{};
    ScriviImmagine s(immagine.data());
    campiValori(s, da);
    LeggiImmagine l(immagine.data());
    campiValori(l, *this);
    // These two have no offset in the image and must be copied apart.
    letture = da.letture;
    terminiU0 = da.terminiU0;
}

// Inlined whole, the writer knows every field's offset and each gap is a store of zeros.
[[gnu::flatten]] void RisulPunz::scriviIn(uint8_t* p) const
{
    ScriviImmagine s(p);
    campi(s, *this);
    s.fino(dimensione);
}

void RisulPunz::leggiDa(const uint8_t* p)
{
    LeggiImmagine l(p);
    campi(l, *this);
}

CampiNominati RisulPunz::campiNominati() const
{
    CampiNominati v;
    ElencaCampi e(v);
    campi(e, *this);
    return v;
}
