#pragma once
// The lines of a foreign footing's own two-way shear at d/2 from the column, beside the
// control perimeters of its punching check, with its edition's name and clauses.
#include "footing/taglio_bidirezionale_plinto.h"

#include <optional>
#include <string>

class FileRtf;
namespace verifica {
struct Forze;
}

// t the governing combination's check as the results keep it (none in results of an
// earlier version), combinazione its name. 0 when it passes or is not made (which the
// report counts), 2 when the slab is too thin for it.
int scriviTaglioBidirezionale(FileRtf* doc, const std::optional<InviluppoTaglioBidirezionale>& t, Normativa codice,
                              const std::string& combinazione, const verifica::Forze& fr);
