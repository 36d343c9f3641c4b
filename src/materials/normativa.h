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

// Italian codes and Eurocodes up to 70, the foreign (ACI family) codes from 71.
constexpr bool estera(int codice) { return codice >= 71; }
constexpr bool ntc(int codice) { return codice == ntc2008 || codice == ntc2018; }
}

namespace normaBarre {
constexpr int astmA615 = 0;
constexpr int iramIas = 1;
constexpr int nch204 = 2;
}

// The name of a code in the confirmation of the design-code dialog ("!!!Errore" for the
// foreign codes and for unknown ones).
std::string nomeNormativa(int codice);
