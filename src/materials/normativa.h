#pragma once
// Design codes (codiceNormativa, kept in DatiVari) and bar standards (normaBarre). Every
// code-dependent operation decides by family, never by a list of values.
#include <string>

namespace normativa {
constexpr int dm1996 = 0;
constexpr int nt2005 = 1;
constexpr int ntc2008 = 2;
constexpr int ntc2018 = 3;
constexpr int eurocodici = 35;
constexpr int aci318_05 = 105;
constexpr int aci318_08 = 108;
constexpr int cirsoc201 = 200;
constexpr int nch430 = 300;

// One of the nine codes the program knows; a job with any other is refused.
constexpr bool nota(int codice)
{
    for (int c : {dm1996, nt2005, ntc2008, ntc2018, eurocodici, aci318_05, aci318_08, cirsoc201, nch430})
        if (c == codice)
            return true;
    return false;
}

// Italian codes and Eurocodes up to 70, the foreign (ACI family) codes from 71.
constexpr bool estera(int codice) { return codice >= 71; }
constexpr bool italiana(int codice) { return !estera(codice); }
constexpr bool ntc(int codice) { return codice == ntc2008 || codice == ntc2018; }
// A few rules draw the line below 70 instead of at 71. No code has the number 70 (a job
// holding it is refused on reading), so the families are the same for every code there is.
constexpr bool italianaSotto70(int codice) { return codice < 70; }
constexpr bool esteraDa70(int codice) { return !italianaSotto70(codice); }
// The codes before the NTC (DM 1996, NT 2005), whose rules the calculation keeps apart.
constexpr bool preNtc(int codice) { return codice == dm1996 || codice == nt2005; }
// The limit-state codes of the Italian family: the NTC and the Eurocodes.
constexpr bool statiLimiteItaliana(int codice) { return codice >= ntc2008 && italiana(codice); }
// The ACI 318 codes themselves (71 to 198), before the South American ones.
constexpr bool aci318(int codice) { return codice >= 71 && codice <= 198; }
// The South American codes that follow ACI 318 with their own torsion rules.
constexpr bool cirsocNch(int codice) { return codice == cirsoc201 || codice == nch430; }

// The families a calculation tells apart, derived once from the code.
enum class Famiglia { preNtc, ntc, eurocodici, estera };
constexpr Famiglia famiglia(int codice)
{
    if (estera(codice))
        return Famiglia::estera;
    if (ntc(codice))
        return Famiglia::ntc;
    return preNtc(codice) ? Famiglia::preNtc : Famiglia::eurocodici;
}

// The second numbering of the codes, used by the section engine and the socket designer:
// NTC 2018 is their 7, the Eurocodes their 3; every other code keeps its own number.
constexpr int codiceCalcolo(int codice)
{
    switch (codice) {
    case ntc2018: return 7;
    case eurocodici: return 3;
    default: return codice;
    }
}
}

namespace normaBarre {
constexpr int astmA615 = 0;
constexpr int iramIas = 1;
constexpr int nch204 = 2;
}

// The name of a code in the confirmation of the design-code dialog ("!!!Errore" for the
// foreign codes and for unknown ones).
std::string nomeNormativa(int codice);
