#pragma once
// A bar given by the points of its axis: straight runs with every inner corner bent at
// the bar's bending radius, each run dimensioned with its length. Coordinates in cm,
// diameters in mm.
class GestLineeOGL;
class GestArchiOGL;
class GestQuoteOGL;

// Whole cm of a run, truncated; a run that is whole up to the rounding of the
// coordinates (a section drawn further along the sheet) counts whole.
double troncaCm(double l);

// Removes repeated consecutive points in place (the first of a run stays) and lowers n.
void eliminaPuntiDoppi(double* x, double* y, int& n);

// Draws on the lists' current layers and style, offset by (x0, y0); the caller's arrays
// are compacted, its count is not. Returns the sum of the runs' lengths, each truncated
// to whole cm; nothing is drawn when disegna is false. tipi: one dimension kind per run,
// or null for kind 6. raggio: the bends' radius at the bar's axis (cm), or 0 for three
// diameters.
double disegnaPolilineaRaccordata(double x0, double y0, int n, double* x, double* y, double diametro,
                                  bool quote, bool disegna, const int* tipi, GestLineeOGL* linee,
                                  GestArchiOGL* archi, GestQuoteOGL* quoteLista, double raggio = 0);
