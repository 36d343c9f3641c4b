#pragma once
// The pieces every check of the report is written with: the verdicts, a red line, bar
// areas and texts, and the display conversions of stresses and forces.
#include "foundation/testi.h"
#include "materials/unita.h"
#include "output/file_rtf.h"

#include <numbers>
#include <string>

struct ArmaturaDirezione;

namespace verifica {

inline double T(double x) { return convertiTensOut(x); }
inline double F(double x) { return convertiForzaOut(x); }
// Area (cm²) of n bars of diameter d (mm).
inline double area(int n, double d) { return n * std::numbers::pi * d * d / 400; }
inline std::string barre(int n, double d) { return formatta("%dØ%.0f", n, d); }

// The positive verdict continues the line that ends in "=> ".
inline void positiva(FileRtf* doc) { doc->scriviParagrafo(0, caricaTesto(20783)); }

template <typename... A>
void rosso(FileRtf* doc, int righe, const std::string& fmt, const A&... a)
{
    doc->setStileAvviso();
    doc->scriviParagrafo(righe, fmt, a...);
    doc->resetStileAvviso();
}

inline void negativa(FileRtf* doc, int righe) { rosso(doc, righe, caricaTesto(20782)); }

}  // namespace verifica

// The bars of one direction that work in bending, as area and as bars.
// diamFerriL: the diameter of the two bottom L bars, one leg of each along the direction,
// 0 without them; they are not part of Af.
void scriviArmaturaInserita(FileRtf* doc, const ArmaturaDirezione& a, bool staffoniChiusi, double diamFerriL = 0);
