#include "data/armatura_direzione.h"

#include "platform/file_bin.h"

namespace {
template <size_t N>
void scriviTabella(FileBin& f, const double (&t)[N])
{
    for (double v : t)
        f.scriviDouble(v);
}

template <size_t N>
void leggiTabella(FileBin& f, double (&t)[N])
{
    for (double& v : t)
        f.leggiDouble(v);
}
}

void ArmaturaDirezione::scrivi(FileBin& f) const
{
    f.scriviInt32(posStaffoni);
    f.scriviInt32(numStaffoni);
    f.scriviDouble(diamStaffoni);
    f.scriviDouble(lungStaffoni);
    scriviTabella(f, tabStaffoni);
    f.scriviInt32(posDritti);
    f.scriviInt32(numDritti);
    f.scriviDouble(diamDritti);
    f.scriviDouble(lungDritti);
    scriviTabella(f, tabDritti);
    f.scriviInt32(posPiegTaglio);
    f.scriviInt32(numTaglio);
    f.scriviDouble(diamTaglio);
    f.scriviDouble(lungPiegTaglio);
    scriviTabella(f, tabTaglio3);
    scriviTabella(f, tabTaglio1);
    scriviTabella(f, tabTaglio2);
    f.scriviInt32(posPiegPunz);
    f.scriviInt32(numPunzonamento);
    f.scriviDouble(diamPunzonamento);
    f.scriviDouble(lungPiegPunz);
    scriviTabella(f, tabPunz3);
    scriviTabella(f, tabPunz1);
    scriviTabella(f, tabPunz2);
}

void ArmaturaDirezione::leggi(FileBin& f)
{
    f.leggiInt32(posStaffoni);
    f.leggiInt32(numStaffoni);
    f.leggiDouble(diamStaffoni);
    f.leggiDouble(lungStaffoni);
    leggiTabella(f, tabStaffoni);
    f.leggiInt32(posDritti);
    f.leggiInt32(numDritti);
    f.leggiDouble(diamDritti);
    f.leggiDouble(lungDritti);
    leggiTabella(f, tabDritti);
    f.leggiInt32(posPiegTaglio);
    f.leggiInt32(numTaglio);
    f.leggiDouble(diamTaglio);
    f.leggiDouble(lungPiegTaglio);
    leggiTabella(f, tabTaglio3);
    leggiTabella(f, tabTaglio1);
    leggiTabella(f, tabTaglio2);
    f.leggiInt32(posPiegPunz);
    f.leggiInt32(numPunzonamento);
    f.leggiDouble(diamPunzonamento);
    f.leggiDouble(lungPiegPunz);
    leggiTabella(f, tabPunz3);
    leggiTabella(f, tabPunz1);
    leggiTabella(f, tabPunz2);
}

bool ArmaturaDirezione::contiValidi() const
{
    // No count indexes a table: bent shear bars stand two to a row in at most 49 rows, and a
    // design that needs more keeps its count and says that they do not fit (the drawing lays
    // the rows the table holds), so the job it saves must open again. Every count is held to
    // the bar limit of the design.
    return numStaffoni >= 0 && numStaffoni <= maxBarre && numDritti >= 0 && numDritti <= maxBarre &&
           numTaglio >= 0 && numTaglio <= maxBarre;
}
