#pragma once
// The base of every element kept in an archive the browser shows.
#include "foundation/elem_base2.h"

class ElemArcBaseNew : public ElemBase2 {
public:
    using ElemBase2::ElemBase2;

    // Resets the element to its built-in values.
    virtual int impostaDefault();
    // Lets the user edit the element in its own dialog. modo 1 edits an existing element,
    // 0 a new one; nome is the name the edit starts from and may change; nuovo is set for
    // a new element. 1 when the user confirmed.
    virtual int modificaProprieta(int modo, std::string& nome, int nuovo);
};
