#pragma once
// The messages a calculation kept, as their boxes would show them, in order.
#include "foundation/diagnostica.h"

#include <string>
#include <vector>

inline std::vector<std::string> testiMostrati(const Diagnostiche& d)
{
    std::vector<std::string> r;
    for (const Diagnostica& x : d)
        r.push_back(x.testoMostrato());
    return r;
}
