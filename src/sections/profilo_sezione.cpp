// From a library profile to a steel section: which profiles a section can take, and
// which section field receives each column (mm in the library, cm in the section).
#include "sections/forma_sez.h"
#include "sections/profilatario.h"

#include <vector>

TipoSezione famigliaInLibreria(TipoSezione tipoSezione)
{
    if (tipoSezione == profDueCInterne || tipoSezione == profDueCEsterne)
        return profC;
    // A range test, so it depends on the order of TipoSezione: an enumerator added between these
    // two would also be looked up as an angle.
    if (tipoSezione >= profDueLInterne && tipoSezione <= profQuattroLCroce)
        return profL;
    return tipoSezione;
}

bool profiloPerSezione(TipoSezione famigliaProfilo, TipoSezione tipoSezione)
{
    // The first test matters because famigliaInLibreria returns sezNessuna unchanged: without it,
    // a profile with an unknown keyword would match a section that has no family.
    return famigliaProfilo != sezNessuna && famigliaProfilo == famigliaInLibreria(tipoSezione);
}

namespace {
using Colonne = std::vector<double FormaSez::*>;

// The section field of each library column, in column order, by the section's family.
const Colonne& colonneProfilo(TipoSezione tipo)
{
    using F = FormaSez;
    // Types without a list get this empty one, so both copy loops below run zero times and change
    // nothing.
    static const Colonne nessuna;
    static const Colonne tubo = {&F::base, &F::spessoreSup};
    static const Colonne quadrato = {&F::altezza, &F::spessoreSup};
    static const Colonne rettangolo = {&F::altezza, &F::spessoreSup, &F::base};
    static const Colonne cassone = {&F::altezza, &F::base, &F::distanzaProfili, &F::baseSup,
                                    &F::spessoreSup, &F::baseInf, &F::spessoreInf};
    // Copies the seven columns of cassone and adds the central web as the eighth. A change to that
    // list therefore reaches this one too, and cassone has to be initialised first.
    static const Colonne cassoneAnima = [] { auto c = cassone; c.push_back(&F::spessoreAnimaCentrale); return c; }();
    static const Colonne piatto = {&F::altezza, &F::base};
    static const Colonne aperto = {&F::altezza, &F::base, &F::baseSup, &F::spessoreSup, &F::raggioRaccordo};
    static const Colonne doppioT = {&F::altezza, &F::base, &F::baseSup, &F::spessoreSup,
                                    &F::baseInf, &F::spessoreInf, &F::raggioRaccordo};
    static const Colonne rinforzatoSopra = {&F::altezza, &F::base, &F::baseSup, &F::spessoreSup,
                                            &F::baseInf, &F::spessoreInf, &F::basePiattoSup,
                                            &F::spessorePiattoSup, &F::raggioRaccordo};
    // The longest list, 11 of the 15 columns. raggioRaccordo comes last wherever it occurs, so its
    // index moves with the family: 4 for a T, 6 for an I, 8 with the upper plate, 10 here.
    static const Colonne rinforzato = {&F::altezza, &F::base, &F::baseSup, &F::spessoreSup,
                                       &F::baseInf, &F::spessoreInf, &F::basePiattoSup,
                                       &F::spessorePiattoSup, &F::basePiattoInf,
                                       &F::spessorePiattoInf, &F::raggioRaccordo};
    static const Colonne angolare = {&F::altezza, &F::base, &F::baseSup, &F::raggioRaccordo};
    switch (tipo) {
    case profTubo: return tubo;
    case profCavoQuadrato: return quadrato;
    case profCavoRettangolare: return rettangolo;
    case profCassone: return cassone;
    case profCassoneConAnima: return cassoneAnima;
    case profPiatto: return piatto;
    case profT: case profC: case profDueCInterne: case profDueCEsterne: return aperto;
    case profI: return doppioT;
    case profIRinforzatoSopra: return rinforzatoSopra;
    case profIRinforzato: return rinforzato;
    case profL: case profDueLInterne: case profDueLEsterne: case profDueLFarfalla:
    case profQuattroLCroce: return angolare;
    default: return nessuna;
    }
}
}  // namespace

void applicaProfilato(FormaSez& s, const std::array<double, 15>& mm)
{
    const Colonne& c = colonneProfilo(s.tipoSezione);
    // The type must be set before the call, since it picks the list. A first column of 200 mm
    // gives altezza = 20 cm; fields outside the list keep their earlier values.
    for (size_t i = 0; i < c.size(); ++i)
        s.*c[i] = mm[i] * 0.1;
    // The square tube has no column for its width, so the side just read is copied to it.
    if (s.tipoSezione == profCavoQuadrato)
        s.base = s.altezza;
}

void sezioneInProfilato(const FormaSez& s, std::array<double, 15>& mm)
{
    const Colonne& c = colonneProfilo(s.tipoSezione);
    for (size_t i = 0; i < c.size(); ++i)
        mm[i] = s.*c[i] * 10;
}

bool costruisciProfilo(FormaSez& s)
{
    // The steel families are taken as a range of enumerator values, with profCroce cut out by
    // name.
    if (s.tipoSezione < profTubo || s.tipoSezione > profQuattroLCroce || s.tipoSezione == profCroce)
        return false;
    return s.costruisciContorno();
}
