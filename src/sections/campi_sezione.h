#pragma once
// The dimension fields of the section editor, by family: what each field shows, the range
// its hint gives, and how a value read from it reaches the shape (floors and limits), so
// that the editor's form only moves numbers between its edits and these rows.
#include "sections/forma_sez.h"

#include <vector>

// A value not above the threshold is replaced (Sopra), only zero is (Zero), or none is.
enum class Soglia { nessuna, sopra, zero };

struct CampoSezione {
    int testo;                          // caption text (concrete) or 0 for a steel label
    const char* etichetta;              // steel label ("h:"), null for concrete
    double FormaSez::* membro;          // null for the number of sides
    double minimo, massimo;             // range of the hint, in the field's unit
    Soglia soglia = Soglia::sopra;
    double limite = 0, sostituto = 1;   // in cm
    int decimali = 3, lunghezza = 8;
    bool abilitato = true;
};

// The fields Edit1.. of a concrete family 2..14 (rectangle for any other code).
const std::vector<CampoSezione>& campiFamiglia(TipoSezione tipoSezione);
// The fields EditPro1.. of a steel family (mm on screen); empty for 111 and others.
const std::vector<CampoSezione>& campiProfilato(TipoSezione tipoSezione);

// Reads the values typed (in field order, the steel ones in mm) into the shape, applies
// the floors and the family's limits, builds the outline, centres and rotates it as the
// family does. A family without fields reads and builds nothing.
void applicaCampiFamiglia(FormaSez& s, const std::vector<double>& valori);
void applicaCampiProfilato(FormaSez& s, const std::vector<double>& valoriMm);

// The dimension rules of the family and the coordinate limit of every vertex; 1 when all
// pass, else 0 after one error box per failed rule.
int controllaSezione(const FormaSez& s);
// Closes the outline and orders it clockwise; 0 after text 10354 for a null area, or
// after the crossing text for a free polygon whose sides cross.
int chiudiEOrienta(FormaSez& s);
