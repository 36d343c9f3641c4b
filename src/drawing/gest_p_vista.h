#pragma once
// The saved 2D views of a context. Nothing of the 2D context adds to it yet.
#include "drawing/elem_base.h"

class GestPVista : public GestElemBase {
public:
    explicit GestPVista(void* proprietario) : GestElemBase(proprietario) {}
};
