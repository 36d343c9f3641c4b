// From a library profile to a steel section: which profiles a section can take, and
// which section field receives each column (mm in the library, cm in the section).
#include "sections/forma_sez.h"
#include "sections/profilatario.h"

bool profiloPerSezione(int32_t famigliaProfilo, int32_t tipoSezione)
{
    if (tipoSezione == profDueCInterne || tipoSezione == profDueCEsterne)
        return famigliaProfilo == profC;
    if (tipoSezione >= profDueLInterne && tipoSezione <= profQuattroLCroce)
        return famigliaProfilo == profL;
    return famigliaProfilo != 0 && famigliaProfilo == tipoSezione;
}

void applicaProfilato(FormaSez& s, const std::array<double, 15>& mm)
{
    auto d = [&mm](int colonna) { return mm[colonna - 1] * 0.1; };
    auto anima = [&] {   // the columns every open profile starts with
        s.altezza = d(1);
        s.base = d(2);
        s.baseSup = d(3);
        s.spessoreSup = d(4);
    };
    auto ali = [&] {
        anima();
        s.baseInf = d(5);
        s.spessoreInf = d(6);
    };
    switch (s.tipoSezione) {
    case profTubo:
        s.base = d(1);
        s.spessoreSup = d(2);
        break;
    case profCavoQuadrato:
        s.altezza = s.base = d(1);
        s.spessoreSup = d(2);
        break;
    case profCavoRettangolare:
        s.altezza = d(1);
        s.spessoreSup = d(2);
        s.base = d(3);
        break;
    case profCassone: case profCassoneConAnima:
        s.altezza = d(1);
        s.base = d(2);
        s.distanzaProfili = d(3);
        s.baseSup = d(4);
        s.spessoreSup = d(5);
        s.baseInf = d(6);
        s.spessoreInf = d(7);
        if (s.tipoSezione == profCassoneConAnima)
            s.spessoreAnimaCentrale = d(8);
        break;
    case profPiatto:
        s.altezza = d(1);
        s.base = d(2);
        break;
    case profT: case profC: case profDueCInterne: case profDueCEsterne:
        anima();
        s.raggioRaccordo = d(5);
        break;
    case profI:
        ali();
        s.raggioRaccordo = d(7);
        break;
    case profIRinforzatoSopra:
        ali();
        s.basePiattoSup = d(7);
        s.spessorePiattoSup = d(8);
        s.raggioRaccordo = d(9);
        break;
    case profIRinforzato:
        ali();
        s.basePiattoSup = d(7);
        s.spessorePiattoSup = d(8);
        s.basePiattoInf = d(9);
        s.spessorePiattoInf = d(10);
        s.raggioRaccordo = d(11);
        break;
    case profL: case profDueLInterne: case profDueLEsterne: case profDueLFarfalla:
    case profQuattroLCroce:
        s.altezza = d(1);
        s.base = d(2);
        s.baseSup = d(3);
        s.raggioRaccordo = d(4);
        break;
    default:
        break;
    }
}

bool costruisciProfilo(FormaSez& s)
{
    if (s.tipoSezione < profTubo || s.tipoSezione > profQuattroLCroce || s.tipoSezione == profCroce)
        return false;
    return s.costruisciContorno();
}
