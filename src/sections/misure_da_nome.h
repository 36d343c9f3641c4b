#pragma once
// The sizes a column section's name gives, for a section made from the name alone: "40x60"
// (also "40X60", "40*60", "40 x 60") a rectangle 40 wide and 60 high, "40" (also "Ø40",
// "D40", "D=40") a circle 40 across. Any other name gives no size.
#include <string>

class FormaSez;

// Sets the family, the sizes and the outline the name gives; false, the shape untouched,
// when the name gives none or sizes the section editor would not take.
bool misureDaNome(FormaSez& s, const std::string& nome);
