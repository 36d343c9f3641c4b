#pragma once
// The factors and terms the equilibrium checks (uplift, sliding, overturning about each edge)
// took, as the envelope's record and each combination's keep them, and their fields in a
// recorded list.
#include "footing/base_calc.h"
#include "footing/lista_registrata.h"

#include <array>

struct FattoriEquilibrio {
    // About each edge, at -x, +x, -y, +y: the terms of Kr (all 0 where nothing turns the
    // footing about it).
    std::array<TerminiRibaltamento, 4> bordi = {};
    // Uplift: the factor the water's pressure on the base took.
    double gAcquaSollevamento = 1;
    // Sliding: the factors on tan δ and on the adhesion, and on the water's pressure.
    double gPhiScorrimento = 1, gCoesScorrimento = 1, gAcquaScorrimento = 1;

    // The uplift's and the sliding's factors as their checks s and sc took them (fattoreAcqua;
    // gPhi, gCoes, gAcqua), of one combination or of the envelope.
    template <class S, class Sc>
    void prendiFattori(const S& s, const Sc& sc)
    {
        gAcquaSollevamento = s.fattoreAcqua;
        gPhiScorrimento = sc.gPhi;
        gCoesScorrimento = sc.gCoes;
        gAcquaScorrimento = sc.gAcqua;
    }

    // Their fields in a list: the uplift's factor, the sliding's three, then each edge's
    // terms in TerminiRibaltamento's order.
    template <class V, class C>
    static void campi(V& v, C& c)
    {
        c(CAMPO(v.gAcquaSollevamento));
        c(CAMPO(v.gPhiScorrimento)), c(CAMPO(v.gCoesScorrimento)), c(CAMPO(v.gAcquaScorrimento));
        for (auto& t : v.bordi)
            c(CAMPO(t.Mpesi)), c(CAMPO(t.gPesi)), c(CAMPO(t.N)), c(CAMPO(t.e)), c(CAMPO(t.U)), c(CAMPO(t.gAcqua)),
                c(CAMPO(t.b)), c(CAMPO(t.Mazioni));
    }
};
