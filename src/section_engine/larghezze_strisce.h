#pragma once
// Widths of the strips a section is integrated over, kept while the working outline and
// the strips stay the same: the search for a strain plane integrates the same strips of
// the same outline over and over, and only the stresses change. The widths of the last
// few outlines are kept, as a design turns the outline to and fro.
#include "foundation/diagnostica.h"
#include "foundation/punto2d.h"

#include <array>
#include <cstdint>
#include <vector>

class LarghezzeStrisce {
public:
    // The outline and the strips (strisce equal strips from yMin over h) the next widths
    // belong to; the faults of the widths go into diagnostiche when given. forma, when not
    // 0, names the outline's points as they stand (a turned section's number): the outline
    // of the last call met again under its number is taken as it is, without comparing it
    // point by point, as a search integrates one turned section many times over.
    void prepara(int n, const Punto2D* const* contorno, double yMin, double h, int strisce,
                 Diagnostiche* diagnostiche = nullptr, uint64_t forma = 0);
    // Width and centre of strip i at level y, as calcB gives them.
    void striscia(int i, double y, double& b, double& xc)
    {
        if (corrente < 0) {
            calcola(y, b, xc);
            return;
        }
        Strisce& t = tenute[corrente];
        if (!t.pronta[i]) {
            calcola(y, t.b[i], t.xc[i]);
            t.pronta[i] = 1;
        }
        b = t.b[i];
        xc = t.xc[i];
    }

private:
    struct Strisce {
        std::vector<Punto2D> vertici;   // the outline the widths belong to
        double yMin = 0, h = 0;
        int strisce = 0;                // 0: nothing kept
        std::vector<double> b, xc;
        std::vector<char> pronta;

        bool uguale(int n, const Punto2D* const* contorno, double yMin, double h,
                    int strisce) const;
    };

    void calcola(double y, double& b, double& xc);

    int n = 0;                      // the outline of the current integration
    const Punto2D* const* contorno = nullptr;
    Diagnostiche* diagnostiche = nullptr;
    int corrente = -1;              // its kept widths; -1: every width worked out afresh
    int prossima = 0;               // the next set to replace
    std::array<Strisce, 8> tenute;
    // What the last call was given, for the outline met again under its number.
    uint64_t forma = 0;
    double yMin = 0, h = 0;
    int strisce = 0;
};
