#pragma once
// The column's outline as the construction drawing draws it: the section the job names, read
// from the sections archive, about its centroid and turned by the job's rotation.
#include <vector>

class DatiForm;
class GestFormaSez;

// Its vertices into x, y (first one repeated, as the section holds it); false, with both
// left empty, when the archive has no section of that name.
bool contornoPilastroDisegno(const GestFormaSez* sezioni, const DatiForm& forma, std::vector<double>& x,
                             std::vector<double>& y);
