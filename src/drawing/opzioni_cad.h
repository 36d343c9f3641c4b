#pragma once
// The CAD settings the drawing reads: scale, dimension style, DXF version and colours,
// placement on the sheet and the print colours and font. Defaults of a new configuration.
#include <string>

struct OpzioniCad {
    float versAcad = 2000.0f;      // DXF version; below 2000 the older text format
    float scala = 50.0f;           // drawing scale 1:scala
    float txtQuote = 2.0f;         // dimension text height in paper millimetres
    int colDxf[6] = {1, 5, 9, 4, 3, 7};
    int creaSempreDxf = 0;
    int estremiQuote = 1;          // 1 oblique ticks, 2 arrows
    int posTestoQuote = 1;         // 1 outside the dimension line, 2 inside
    int origineCoordinate = 0;     // 0 centred on the sheet, 1 at the coordinates
    int rotazione = 0;             // quarter turns on the sheet
    int origineX = 0;
    int origineY = 50;
    unsigned char stampaColori = 1;  // 1 layer colours on paper and preview, 0 black
    unsigned char fontWindows = 1;   // 1 dimension texts on paper in fontCad
    std::string fontCad = "Arial";
};
