#pragma once
// Reads a DXF file back as its groups (code, value) for the tests.
#include <fstream>
#include <string>
#include <vector>

struct GruppoDxf {
    int codice;
    std::string valore;
};

inline std::vector<GruppoDxf> leggiGruppiDxf(const std::string& percorso)
{
    std::ifstream f(percorso);
    std::vector<GruppoDxf> gruppi;
    std::string codice, valore;
    while (std::getline(f, codice)) {
        if (!std::getline(f, valore))
            valore.clear();
        gruppi.push_back({std::stoi(codice), valore});
    }
    return gruppi;
}

// The groups of every record of that type (0 TYPE up to the next 0).
inline std::vector<std::vector<GruppoDxf>> recordDxf(const std::vector<GruppoDxf>& gruppi, const std::string& tipo)
{
    std::vector<std::vector<GruppoDxf>> record;
    for (std::size_t i = 0; i < gruppi.size(); ++i) {
        if (gruppi[i].codice != 0 || gruppi[i].valore != tipo)
            continue;
        std::vector<GruppoDxf> r;
        for (std::size_t j = i + 1; j < gruppi.size() && gruppi[j].codice != 0; ++j)
            r.push_back(gruppi[j]);
        record.push_back(r);
    }
    return record;
}

// The first value of a code in a record; empty when missing.
inline std::string valoreDxf(const std::vector<GruppoDxf>& record, int codice)
{
    for (const GruppoDxf& g : record)
        if (g.codice == codice)
            return g.valore;
    return {};
}

inline bool haGruppo(const std::vector<GruppoDxf>& record, int codice)
{
    for (const GruppoDxf& g : record)
        if (g.codice == codice)
            return true;
    return false;
}
