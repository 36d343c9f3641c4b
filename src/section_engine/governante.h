#pragma once
// The combination that governs a check so far, as the ultimate combinations are folded one
// by one: the least ratio of resistance to action. The pair starts at (0, 0); while the
// action kept is 0 the larger resistance governs.
struct Governante {
    bool trovata = false;   // a combination has been kept
    double resistenza = 0, azione = 0;

    // A combination of resistance r under the action a is more severe than the one kept.
    bool piuGravosa(double r, double a) const
    {
        return azione != 0 ? r / a < resistenza / azione : r > resistenza;
    }
    void tieni(double r, double a)
    {
        trovata = true;
        resistenza = r;
        azione = a;
    }
};
