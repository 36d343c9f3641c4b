#pragma once
// Design codes (codiceNormativa, kept in DatiVari) and bar standards (normaBarre). Every
// code-dependent operation decides by family, never by a list of values.
#include <cstdint>
#include <string>

// A design code. The job files store it as a number; it is made from that number and turned
// back into it only where a record is read or written (numero()), and otherwise compared
// with the named codes below or asked for its family.
class Normativa {
public:
    constexpr explicit Normativa(int32_t numero) : numero_(numero) {}
    constexpr int32_t numero() const { return numero_; }
    friend constexpr bool operator==(Normativa, Normativa) = default;

private:
    int32_t numero_;
};

namespace normativa {
inline constexpr Normativa dm1996{0};
inline constexpr Normativa nt2005{1};
inline constexpr Normativa ntc2008{2};
inline constexpr Normativa ntc2018{3};
inline constexpr Normativa eurocodici{35};
inline constexpr Normativa aci318_05{105};
inline constexpr Normativa aci318_08{108};
inline constexpr Normativa cirsoc201{200};
inline constexpr Normativa nch430{300};
inline constexpr Normativa tutte[] = {dm1996, nt2005,    ntc2008,   ntc2018, eurocodici,
                                      aci318_05, aci318_08, cirsoc201, nch430};

// One of the nine codes the program knows; a job with any other is refused.
constexpr bool nota(Normativa codice)
{
    for (Normativa c : tutte)
        if (c == codice)
            return true;
    return false;
}

// Italian codes and Eurocodes up to 70, the foreign (ACI family) codes from 71.
constexpr bool estera(Normativa codice) { return codice.numero() >= 71; }
constexpr bool italiana(Normativa codice) { return !estera(codice); }
constexpr bool ntc(Normativa codice) { return codice == ntc2008 || codice == ntc2018; }
// A few rules draw the line below 70 instead of at 71. No code has the number 70 (a job
// holding it is refused on reading), so the families are the same for every code there is.
constexpr bool italianaSotto70(Normativa codice) { return codice.numero() < 70; }
constexpr bool esteraDa70(Normativa codice) { return !italianaSotto70(codice); }
// The codes before the NTC (DM 1996, NT 2005), whose rules the calculation keeps apart.
constexpr bool preNtc(Normativa codice) { return codice == dm1996 || codice == nt2005; }
// The Italian national codes, DM 1996 to NTC 2018 (the Eurocodes are not among them).
constexpr bool nazionale(Normativa codice) { return preNtc(codice) || ntc(codice); }
// The codes with the seismic rules of the technical standards: NT 2005 and the NTC.
constexpr bool normeTecniche(Normativa codice) { return codice == nt2005 || ntc(codice); }
// The limit-state codes of the Italian family: the NTC and the Eurocodes.
constexpr bool statiLimiteItaliana(Normativa codice)
{
    return codice.numero() >= ntc2008.numero() && italiana(codice);
}
// The ACI 318 codes themselves (71 to 198), before the South American ones.
constexpr bool aci318(Normativa codice) { return codice.numero() >= 71 && codice.numero() <= 198; }
// The South American codes that follow ACI 318 with their own torsion rules.
constexpr bool cirsocNch(Normativa codice) { return codice == cirsoc201 || codice == nch430; }

// The families a calculation tells apart, derived once from the code.
enum class Famiglia { preNtc, ntc, eurocodici, estera };
constexpr Famiglia famiglia(Normativa codice)
{
    if (estera(codice))
        return Famiglia::estera;
    if (ntc(codice))
        return Famiglia::ntc;
    return preNtc(codice) ? Famiglia::preNtc : Famiglia::eurocodici;
}
}

namespace normaBarre {
constexpr int astmA615 = 0;
constexpr int iramIas = 1;
constexpr int nch204 = 2;
}

// The name of a code in the confirmation of the design-code dialog ("!!!Errore" for the
// foreign codes and for unknown ones).
std::string nomeNormativa(Normativa codice);

// The name a report, a refusal or the status bar gives a code: the national codes' own,
// the foreign codes' edition ("ACI 318-08", "CIRSOC 201-05"), "codice N" for any other.
std::string nomeCodice(Normativa codice);
