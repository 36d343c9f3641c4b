#pragma once
// The smallest owning list of the drawing kernel: a singly linked list of polymorphic
// elements that it deletes itself. Every drawing list (layers, figures, saved views)
// derives from it and carries the device its figures draw on.

class GestElemBase;
class FDC;
class FDCOGL;

class ElemBase {
public:
    explicit ElemBase(GestElemBase* lista) : listaProprietaria(lista) {}
    virtual ~ElemBase() = default;
    ElemBase(const ElemBase&) = delete;
    ElemBase& operator=(const ElemBase&) = delete;

    void collegaSe(ElemBase* elemento) { se = elemento; }

    ElemBase* se = nullptr;
    GestElemBase* listaProprietaria = nullptr;
    ElemBase* prossimo = nullptr;
};

class GestElemBase {
public:
    explicit GestElemBase(void* proprietario) : proprietario_(proprietario) {}
    GestElemBase(void* proprietario, FDC* fdc) : proprietario_(proprietario), fdc(fdc) {}
    GestElemBase(void* proprietario, FDCOGL* fdcOgl) : proprietario_(proprietario), fdcOgl(fdcOgl) {}
    virtual ~GestElemBase();
    GestElemBase(const GestElemBase&) = delete;
    GestElemBase& operator=(const GestElemBase&) = delete;

    // Deletes every element; derived lists that redefine it still end here.
    virtual void svuota();

    int conta() const;
    // Appends at the tail and takes ownership.
    ElemBase* aggiungi(ElemBase* elemento);
    ElemBase* ultimo() const;
    int eliminaPrimo();
    void eliminaUltimo();

    ElemBase* primo() const { return testa_; }
    void* proprietario() const { return proprietario_; }

private:
    void svuotaBase();

    ElemBase* testa_ = nullptr;
    void* proprietario_ = nullptr;

public:
    FDCOGL* fdcOgl = nullptr;  // device of the OpenGL figure lists
    FDC* fdc = nullptr;        // device of the 2D figure lists
};
