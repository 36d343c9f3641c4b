#pragma once
// The per-side layout of a section's bar design: which corners take a bar, the stirrup
// legs and ties along each side, the areas each side asks and carries, and the bars
// placed on it. Sides and corners are numbered from 0 as the outline's points.
#include <array>
#include <cstdint>
#include <vector>

#include "foundation/punto2d.h"

struct LayoutLati {
    static constexpr int maxLati = 120;   // every outline a shape can hold

    std::array<int32_t, maxLati> ferroSpigolo{};   // 1: the corner takes a bar
    std::array<int32_t, maxLati> bracciLato{};     // stirrup legs along the side
    std::array<int32_t, maxLati> spilliLato{};     // ties along the side
    std::vector<std::vector<Punto2D>> ferriStaffeLato;   // inner stirrup-leg points
    std::vector<std::vector<Punto2D>> ferriSpilliLato;   // tie points
    // The area (cm²) each side asks, its corner bar's and that of its bars between corners.
    std::vector<double> areaMinLato, areaFerroLato, areaFerriIntLato;
    std::vector<Punto2D> posFerroAngolo;                 // the corner bars
    std::vector<std::vector<Punto2D>> posFerriLato;      // the bars between the corners
    std::vector<std::vector<double>> areeFerriLato;      // and their areas
};
