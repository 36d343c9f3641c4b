#pragma once
// The base of every element kept in an archive the browser shows.
#include "foundation/elem_base2.h"

class ElemArcBaseNew : public ElemBase2 {
public:
    using ElemBase2::ElemBase2;

    // Resets the element to its built-in values.
    virtual int impostaDefault();
    // Lets the user edit the element in its own dialogs. esistente is 1 for an element of
    // the archive, 0 for a new one; nome is the name the edit starts from and receives the
    // edited one; nomeModificabile is set when the name may be edited. 1 when confirmed.
    virtual int modificaProprieta(int esistente, std::string& nome, int nomeModificabile);
};
