#pragma once
// The footing calculator base on its own, for the tests of its routines.
#include "footing/base_calc.h"

#include <string>
#include <vector>

// The bytes of the per-combination file a calculation made for the path; none when it made
// none or left the path without a file.
inline std::vector<uint8_t> byteFatti(const BaseCalc& c, const std::string& percorso)
{
    const FileCombinazioni* f = c.fileCombinazioni.cerca(percorso);
    return f && f->byte ? *f->byte : std::vector<uint8_t>();
}
inline bool fileFatto(const BaseCalc& c, const std::string& percorso)
{
    const FileCombinazioni* f = c.fileCombinazioni.cerca(percorso);
    return f && f->byte;
}

using CalcProva = BaseCalc;

// A load table built combination by combination.
struct TabellaProva {
    std::vector<double> N, Mx, My, Tx, Ty;
    void aggiungi(double n, double mx, double my, double tx = 0, double ty = 0)
    {
        N.push_back(n);
        Mx.push_back(mx);
        My.push_back(my);
        Tx.push_back(tx);
        Ty.push_back(ty);
    }
    TabellaCarichi t() const { return {static_cast<int32_t>(N.size()), N, Mx, My, Tx, Ty}; }
};
