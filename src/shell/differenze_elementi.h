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

// One value a calculation reads of an element: as stored, and as its dialog shows it.
struct ValoreElemento {
    std::string campo;
    double valore = 0;
    std::string testo;
    bool nelDialogo = true;   // false: a code or factor the dialog does not show
};
using ValoriElemento = std::vector<ValoreElemento>;

// The family's fields (a free polygon: its equivalent diameter); the family and the outline
// are compared apart.
ValoriElemento valoriSezione(const FormaSez& s);
ValoriElemento valoriMateriale(const Materiale& m);
// Whether every value is a number and finite: a copy holding another cannot be computed.
bool valoriFiniti(const ValoriElemento& v);
// "Forma: Rett; Base (cm): 60; Altezza (cm): 60": what the dialog shows of the element.
std::string testoSezione(const FormaSez& s);
std::string testoMateriale(const Materiale& m);

// Empty when the two compute alike. The outline counts as one value: its vertices.
Differenze differenzeSezione(const FormaSez& lavoro, const FormaSez& archivio);
Differenze differenzeMateriale(const Materiale& lavoro, const Materiale& archivio);
// "base (cm): 25 nel lavoro, 60 nell'archivio; …"
std::string testoDifferenze(const Differenze& d);
