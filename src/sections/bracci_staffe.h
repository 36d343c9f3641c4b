#pragma once
// The number of stirrup legs (and ties) of a section that cross a direction, as the
// section engine counts them for its shear checks.
#include <cstdint>

class FormaSez;

// angolo: the direction in radians. dimMinima: a part narrower than this carries no
// legs. nb1..nb4: leg counts (first and second direction; nb3, nb4 those of the second
// leg of an L). modo: 0 tie counts given, 1 tie spacings given. Then the cover, the flag
// and value of an imposed largest spacing, and for the first direction, the second and
// the second leg of an L the tie count and the tie spacing.
int calcNumBracciStaffe(double angolo, const FormaSez& forma, double dimMinima, int nb1, int nb2,
                        int nb3, int nb4, int modo, double copriferro, uint8_t passoMassimoImposto,
                        double passoMax, int t1, double p1, int t2, double p2, int t3, double p3);
