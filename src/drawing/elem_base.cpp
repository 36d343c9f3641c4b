/*
 * Keeps the list by its head alone, so appending, counting and reaching the tail walk all of it.
 * Elements are freed with delete: they must come from new and belong to one list.
 */
#include "drawing/elem_base.h"

GestElemBase::~GestElemBase()
{
    // A virtual call here would not reach a derived svuota, as that part is already destroyed.
    svuotaBase();
}

void GestElemBase::svuota()
{
    svuotaBase();
}

void GestElemBase::svuotaBase()
{
    ElemBase* e = testa_;
    while (e) {
        ElemBase* prossimo = e->prossimo;
        delete e;
        e = prossimo;
    }
    testa_ = nullptr;
}

int GestElemBase::conta() const
{
    int n = 0;
    for (ElemBase* e = testa_; e; e = e->prossimo)
        ++n;
    return n;
}

ElemBase* GestElemBase::aggiungi(ElemBase* elemento)
{
    elemento->listaProprietaria = this;
    elemento->collegaSe(elemento);
    elemento->prossimo = nullptr;
    if (!testa_) {
        testa_ = elemento;
        return elemento;
    }
    ElemBase* e = testa_;
    while (e->prossimo)
        e = e->prossimo;
    e->prossimo = elemento;
    return elemento;
}

ElemBase* GestElemBase::ultimo() const
{
    ElemBase* e = testa_;
    while (e && e->prossimo)
        e = e->prossimo;
    return e;
}

int GestElemBase::eliminaPrimo()
{
    if (!testa_)
        return 0;
    ElemBase* vecchia = testa_;
    testa_ = vecchia->prossimo;
    delete vecchia;
    return 1;
}

void GestElemBase::eliminaUltimo()
{
    if (!testa_)
        return;
    // With no back links, the walk remembers the element before the last; null means there was
    // only one.
    ElemBase* precedente = nullptr;
    ElemBase* e = testa_;
    while (e->prossimo) {
        precedente = e;
        e = e->prossimo;
    }
    if (precedente)
        precedente->prossimo = nullptr;
    else
        testa_ = nullptr;
    delete e;
}
