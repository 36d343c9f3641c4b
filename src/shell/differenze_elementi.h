#pragma once
// What sets two archive elements of the same name apart in the values a calculation
// reads: the job's copy of a column section or a material against the element the
// receiving archive holds under that name.
#include <string>
#include <vector>

class FormaSez;
class Materiale;

struct DifferenzaElemento {
    std::string campo;         // as the element's dialog names it, unit included
    std::string delLavoro;     // the job's value, as shown
    std::string dellArchivio;  // the archive's value
};
using Differenze = std::vector<DifferenzaElemento>;

// Empty when the two compute alike. The outline counts as one value: its vertices.
Differenze differenzeSezione(const FormaSez& lavoro, const FormaSez& archivio);
Differenze differenzeMateriale(const Materiale& lavoro, const Materiale& archivio);
// "base (cm): 25 nel lavoro, 60 nell'archivio; …"
std::string testoDifferenze(const Differenze& d);
