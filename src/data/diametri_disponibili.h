#pragma once
// The five diameters (mm) a design may choose from, as the dialogs store them: ascending,
// those below a limit dropped from the front and the rest moved up, zeros after them.
// Returns how many are left.
int compattaDiametri(double diametri[5], double limite);
