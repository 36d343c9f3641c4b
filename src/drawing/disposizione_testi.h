#pragma once
// Where the texts of a drawing go so that none covers another text or a dimension line.
// Each text is a rectangle at the drawing's scale (or in pixels, for a sketch); a text in
// the way is moved step by step along the directions it may take (along its dimension
// line, along its leader, away from the point it names) to the nearest place where it is
// clear. The construction drawing uses it for the window, the paper and the DXF alike, the
// sketches of the main window for the screen.
#include <vector>

// A text's rectangle: its centre, the direction of its baseline and its half sizes.
struct RettangoloTesto {
    double cx = 0, cy = 0;
    double coseno = 1, seno = 0;
    double mezzaLunghezza = 0, mezzaAltezza = 0;

    RettangoloTesto spostato(double dx, double dy) const;
    // The four corners, counterclockwise from the lower left of the text.
    void angoli(double x[4], double y[4]) const;
};

// True when the rectangles share more than a line or a point.
bool sovrapposti(const RettangoloTesto& a, const RettangoloTesto& b);
// True when the segment passes through the inside of the rectangle.
bool attraversa(const RettangoloTesto& r, double x1, double y1, double x2, double y2);

struct DirezioneTesto {
    double x = 0, y = 0;  // a unit vector
    double portata = 0;   // the farthest it goes this way; 0: the text's own reach
};

struct TestoDaPosare {
    RettangoloTesto rettangolo;
    // The ways it may move, in the order they are tried at each distance; none: it stays
    // where it is, and the others keep clear of it.
    std::vector<DirezioneTesto> direzioni;
    double passo = 0;      // one step
    int passiMassimi = 0;  // the farthest it goes, in steps
    // The figure it belongs to: that figure's own lines do not count against it.
    int figura = -1;
};

struct LineaOstacolo {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int figura = -1;
};

struct SpostamentoTesto {
    double dx = 0, dy = 0;
    bool libero = true;  // false: no place in reach was clear, and it stays where it covers least
};

// The moves of the texts, in their order. A text clear where it stands stays; the others
// are taken from the last one back (a text drawn later gives way to one drawn before), and
// each goes to the nearest clear place in its reach, the texts already placed counting as
// they now stand.
std::vector<SpostamentoTesto> disponiTesti(const std::vector<TestoDaPosare>& testi,
                                           const std::vector<LineaOstacolo>& linee);
