#pragma once
// A designed section whose shear, torsion, longitudinal torsion bars or shear plus torsion
// still fail (outcome -2 or lower), or whose seismic axial load is beyond its limit: a
// larger section cures it, more bars do not. Read from the record the design returns.
class RisulSez2;

bool richiedeSezioneMaggiore(const RisulSez2& r);
