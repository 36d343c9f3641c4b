#pragma once
// Fitting a drawing into the OpenGL window: centre its projected extents on the panel by
// moving the view, then zoom until they fill the panel with a margin of a fifteenth.
#include <functional>

class FDCOGL;

struct EstensioneDisegno {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int punti = 0;  // 0 an empty drawing, 1 a single point
};
using MisuraEstensione = std::function<EstensioneDisegno()>;

void centraVistaDisegno(FDCOGL& d, const MisuraEstensione& misura);
void adattaVistaDisegno(FDCOGL& d, const MisuraEstensione& misura);
