#pragma once
// The texts of a built construction drawing put where none covers another text or a
// dimension line, for the window, the paper and the DXF alike: each dimension's text
// slides along its line, a text along a bar along the bar or away from it, a label along
// its leader (which grows with it) or away from the point it names. The preview sheet's
// caption is not the drawing's and stays.
class Disegno;

void disponiTestiDisegno(Disegno& disegno);
