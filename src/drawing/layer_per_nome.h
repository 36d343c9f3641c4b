#pragma once
// Finding a layer by name in either family of layer lists.
#include "drawing/elem_base.h"

#include <string>
#include <strings.h>

// The first layer whose name equals the given one without regard to case; null if none.
template <class L>
L* layerPerNome(const GestElemBase* lista, const std::string& nome)
{
    for (ElemBase* e = lista ? lista->primo() : nullptr; e; e = e->prossimo)
        if (strcasecmp(static_cast<L*>(e)->nome.c_str(), nome.c_str()) == 0)
            return static_cast<L*>(e);
    return nullptr;
}
