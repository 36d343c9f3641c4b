#pragma once
// The codes in the order of the design-code dialogs' buttons, each with the number of its
// button's text; the report names the adopted code by the same text.
#include "foundation/normativa.h"

struct VoceNormativa {
    Normativa codice;
    int testo;
};

inline constexpr VoceNormativa vociNormativeItaliane[] = {
    {normativa::dm1996, 20476}, {normativa::nt2005, 20477}, {normativa::ntc2008, 11547}, {normativa::ntc2018, 11548}};
inline constexpr VoceNormativa vociNormativeEstere[] = {
    {normativa::aci318_08, 20472}, {normativa::aci318_05, 20473}, {normativa::cirsoc201, 20474}, {normativa::nch430, 20475}};
