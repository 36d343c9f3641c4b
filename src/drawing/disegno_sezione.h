#pragma once
// Drawing a cross-section outline on a 2D context: the plain outline, the outline turned,
// moved and hatched for the footing sketch, the window fitted around it, the vertex
// numbers and a dimension on every side. An outline runs closed (the first vertex
// repeated last); hollow outlines run along a bridge and back, and those two coinciding
// edges are neither drawn nor dimensioned.
#include <vector>

class FDC;

class DisegnoSezione {
public:
    DisegnoSezione(std::vector<double> x, std::vector<double> y);

    void disegna(FDC& fdc) const;
    void disegnaSezione(FDC& fdc, double dx, double dy, double angolo) const;
    // Modes: 1 fit only when the outline leaves the window, 3 never, any other always.
    void adattaFinestra(FDC& fdc, int modo) const;
    void numeraVertici(FDC& fdc) const;
    // The length of every side written along it, on its left as the outline runs.
    void disegnaQuoteLati(FDC& fdc) const;

    // True when the edge from vertex i to i + 1 lies on another edge of the outline.
    static bool latoCoincidente(const std::vector<double>& x, const std::vector<double>& y, int i);

private:
    int n() const { return static_cast<int>(x_.size()); }

    std::vector<double> x_, y_;
};
