#pragma once
// Small grid and municipality files written byte by byte in the install's layouts.
#include "platform/file_bin.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct NodoProva {
    int32_t id;
    double lon, lat;
    double valore; // ag, F0 and TC* at every return period
};

inline std::vector<uint8_t> immagineReticolo(const std::vector<NodoProva>& nodi)
{
    std::vector<uint8_t> b(nodi.size() * 248, 0);
    for (size_t i = 0; i < nodi.size(); ++i) {
        size_t o = i * 248;
        le::put(b, o, nodi[i].id);
        le::put(b, o + 16, nodi[i].lon);
        le::put(b, o + 24, nodi[i].lat);
        for (size_t k = 0; k < 9; ++k) {
            le::put(b, o + 32 + 24 * k, nodi[i].valore);
            le::put(b, o + 40 + 24 * k, nodi[i].valore);
            le::put(b, o + 48 + 24 * k, nodi[i].valore);
        }
    }
    return b;
}

// A 3 x 3 grid 0.05° apart around (10.05, 45.05); the value is 1 in the west column,
// 2 in the middle one, 3 in the east one. Row by row from the south.
inline std::vector<NodoProva> grigliaTreXTre()
{
    std::vector<NodoProva> n;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            n.push_back({100 + 10 * r + c, 10.0 + 0.05 * c, 45.0 + 0.05 * r, 1.0 + c});
    return n;
}
