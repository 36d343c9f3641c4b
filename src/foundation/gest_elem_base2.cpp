/*
 * Keeps the owned elements in a singly linked list beside an index of pointers by id, where id n
 * sits in slot n - 1. An insertion finds the predecessor, links through collegaDopo, raises the
 * highest id and then calls aggiornaIndice, which relies on that id being up to date. A removal
 * unlinks the element, clears its slot, deletes it and looks for a new highest id if needed.
 * Moving an element up or down swaps contents between two nodes, so nodes and ids keep their
 * places.
 */
#include "foundation/gest_elem_base2.h"

#include "foundation/calcoli_in_corso.h"
#include "foundation/testi.h"

#include <strings.h>
#include <utility>

namespace {
bool stessoNome(const std::string& a, const std::string& b)
{
    return strcasecmp(a.c_str(), b.c_str()) == 0;
}
}

GestElemBase2::GestElemBase2(Proprietario* proprietario, int ordinato)
    : proprietario_(proprietario), ordinato_(ordinato), indice_(passoIndice, nullptr)
{
}

GestElemBase2::~GestElemBase2()
{
    svuota();
}

std::unique_ptr<ElemBase2> GestElemBase2::getNewPoint()
{
    erroreVirtuale("getNewPoint");
    return nullptr;
}

int GestElemBase2::idCorrente() const
{
    return corrente ? corrente->ID_El : 0;
}

int GestElemBase2::scriviDatiStandard(FileBin&) { return erroreVirtuale("scriviDatiStandard"); }

int GestElemBase2::leggiDatiStandard(FileBin&)
{
    erroreVirtuale("leggiDatiStandard");
    return 0;
}

int GestElemBase2::controllaStandard()
{
    erroreVirtuale("controllaStandard");
    return 0;
}

// Looks straight into the index instead of walking the list. The id is compared again so that an
// element whose ID_El changed after it was indexed is not returned.
ElemBase2* GestElemBase2::elementoDaID(int id) const
{
    if (id <= 0 || id > maxID_ || id > capacitaIndice())
        return nullptr;
    ElemBase2* e = indice_[id - 1];
    return e && e->ID_El == id ? e : nullptr;
}

void GestElemBase2::collegaDopo(ElemBase2* precedente, ElemBase2* e)
{
    ElemBase2*& dove = precedente ? precedente->successivo_ : primo_;
    e->successivo_ = dove;
    dove = e;
    e->gestore_ = this;
    ++conta_;
}

int GestElemBase2::inserisci(std::unique_ptr<ElemBase2> elemento)
{
    return ordinato_ ? inserisciOrdinato(std::move(elemento)) : insertElID(std::move(elemento));
}

int GestElemBase2::inserisciOrdinato(std::unique_ptr<ElemBase2> elemento)
{
    if (!elemento)
        return 0;
    ElemBase2* e = elemento.release();
    // After the names that sort equal: names that differ only in case keep the order they
    // came in, so an archive saved and loaded again keeps its order.
    ElemBase2* precedente = nullptr;
    for (ElemBase2* p = primo_; p && strcasecmp(p->nome.c_str(), e->nome.c_str()) <= 0; p = p->successivo_)
        precedente = p;
    // The id is the new count, not the place: with Alfa 1 and Gamma 2 in the list, Beta lands
    // between them with id 3. After numeraInOrdine they are Alfa 1, Beta 2, Gamma 3.
    e->ID_El = conta_ + 1;
    collegaDopo(precedente, e);
    if (e->ID_El > maxID_)
        maxID_ = e->ID_El;
    aggiornaIndice(e);
    return 1;
}

// Keeps the element's own id, which must be above 0; a refused element is destroyed with its
// unique_ptr. An element whose id is already in the list goes in front of the one that has it.
int GestElemBase2::insertElID(std::unique_ptr<ElemBase2> elemento)
{
    if (!elemento)
        return 0;
    if (elemento->ID_El <= 0) {
        if (calcoliInCorso())
            segnalaErrore(0, "node->ID_El<=0 GestElemBase2::insertElID");
        return 0;
    }
    ElemBase2* e = elemento.release();
    ElemBase2* precedente = nullptr;
    for (ElemBase2* p = primo_; p && p->ID_El < e->ID_El; p = p->successivo_)
        precedente = p;
    collegaDopo(precedente, e);
    if (e->ID_El > maxID_)
        maxID_ = e->ID_El;
    aggiornaIndice(e);
    return 1;
}

int GestElemBase2::inserisciDopo(std::unique_ptr<ElemBase2> elemento, const std::string& nome)
{
    if (!elemento)
        return 0;
    ElemBase2* e = elemento.release();
    ElemBase2* precedente = nullptr;
    for (ElemBase2* p = primo_; p; p = p->successivo_) {
        // Set before the test, so it ends on the match, or on the last element when no name
        // matches; in an empty list it stays null and the new element becomes the first.
        precedente = p;
        if (stessoNome(p->nome, nome))
            break;
    }
    e->ID_El = conta_ + 1;
    collegaDopo(precedente, e);
    if (e->ID_El > maxID_)
        maxID_ = e->ID_El;
    aggiornaIndice(e);
    return 1;
}

ElemBase2* GestElemBase2::aggiungiDopo(const std::string& nome, const std::string& dopo)
{
    std::unique_ptr<ElemBase2> e = getNewPoint();
    if (!e)
        return nullptr;
    e->impostaNome(nome);
    ElemBase2* p = e.get();
    return inserisciDopo(std::move(e), dopo) ? p : nullptr;
}

void GestElemBase2::aggiornaIndice(ElemBase2* elemento)
{
    int capacita = capacitaIndice();
    // The index is kept while it covers maxID_ with at most 100 slots to spare. From 50 slots, id
    // 51 forces a rebuild to 51 + 50 = 101 slots, enough up to id 101.
    if (maxID_ <= capacita && capacita <= maxID_ + 2 * passoIndice) {
        if (elemento && elemento->ID_El > 0 && elemento->ID_El <= capacita)
            indice_[elemento->ID_El - 1] = elemento;
        return;
    }
    ricostruisciIndice();
}

void GestElemBase2::ricostruisciIndice()
{
    indice_.assign(std::max(maxID_, 0) + passoIndice, nullptr);
    for (ElemBase2* p = primo_; p; p = p->successivo_)
        if (p->ID_El > 0 && p->ID_El <= capacitaIndice())
            indice_[p->ID_El - 1] = p;
}

// An exact match wins even further down the list: with "trave" before "Trave", a search for
// "Trave" gives the second and one for "TRAVE" the first.
ElemBase2* GestElemBase2::cercaNome(const std::string& nome) const
{
    ElemBase2* senzaMaiuscole = nullptr;
    for (ElemBase2* p = primo_; p; p = p->successivo_) {
        if (p->nome == nome)
            return p;
        if (!senzaMaiuscole && stessoNome(p->nome, nome))
            senzaMaiuscole = p;
    }
    return senzaMaiuscole;
}

bool GestElemBase2::eliminaNome(const std::string& nome)
{
    ElemBase2* precedente = nullptr;
    for (ElemBase2* p = primo_; p; precedente = p, p = p->successivo_)
        if (p->nome == nome)
            return elimina(p, precedente);
    return false;
}

bool GestElemBase2::eliminaElemento(ElemBase2* elemento)
{
    ElemBase2* precedente = nullptr;
    for (ElemBase2* p = primo_; p; precedente = p, p = p->successivo_)
        if (p == elemento)
            return elimina(p, precedente);
    return false;
}

// precedente must be the element just before this one, or null for the first; a wrong one would
// cut others out of the list.
bool GestElemBase2::elimina(ElemBase2* elemento, ElemBase2* precedente)
{
    (precedente ? precedente->successivo_ : primo_) = elemento->successivo_;
    elemento->primaDiEliminare();
    int id = elemento->ID_El;
    // Another element with the same id may hold the slot, so it is cleared only when it points to
    // this one.
    if (id > 0 && id <= capacitaIndice() && indice_[id - 1] == elemento)
        indice_[id - 1] = nullptr;
    if (corrente == elemento)
        corrente = nullptr;
    delete elemento;
    --conta_;
    if (id == maxID_)
        calcMaxID();
    return true;
}

void GestElemBase2::svuota()
{
    while (primo_) {
        ElemBase2* p = primo_;
        primo_ = p->successivo_;
        delete p;
    }
    std::fill(indice_.begin(), indice_.end(), nullptr);
    conta_ = 0;
    maxID_ = 0;
    corrente = nullptr;
}

// An emptied list has the max id -1, so that the next insertion raises it again.
void GestElemBase2::calcMaxID()
{
    maxID_ = -1;
    for (ElemBase2* p = primo_; p; p = p->successivo_)
        if (p->ID_El > maxID_)
            maxID_ = p->ID_El;
}

void GestElemBase2::numeraInOrdine()
{
    int id = 0;
    for (ElemBase2* p = primo_; p; p = p->successivo_)
        p->ID_El = ++id;
    if (id > 0)
        maxID_ = id;
    ricostruisciIndice();
}

ElemBase2* GestElemBase2::aPosizione(int posizione) const
{
    ElemBase2* p = primo_;
    for (int i = 1; p && i < posizione; ++i)
        p = p->successivo_;
    return posizione >= 1 ? p : nullptr;
}

void GestElemBase2::scambiaDati(ElemBase2* a, ElemBase2* b)
{
    std::unique_ptr<ElemBase2> appoggio = getNewPoint();
    if (!appoggio || !a || !b)
        return;
    // The ids stay with the nodes, whatever inputPropElemento copies: A with id 1 and B with id 2
    // become B with id 1 and A with id 2. A pointer such as corrente stays on its node and so sees
    // the other data.
    int idA = a->ID_El, idB = b->ID_El;
    appoggio->inputPropElemento(*a);
    appoggio->nome = a->nome;
    a->inputPropElemento(*b);
    a->nome = b->nome;
    b->inputPropElemento(*appoggio);
    b->nome = appoggio->nome;
    a->ID_El = idA;
    b->ID_El = idB;
    std::swap(a->copiaDelLavoro, b->copiaDelLavoro);   // it goes with the data
    aggiornaIndice(a);
    aggiornaIndice(b);
}

void GestElemBase2::spostaGiu(int posizione)
{
    if (conta_ <= 1 || posizione < 1 || posizione >= conta_)
        return;
    ElemBase2* a = aPosizione(posizione);
    scambiaDati(a, a ? a->successivo_ : nullptr);
}

void GestElemBase2::spostaSu(int posizione)
{
    if (conta_ <= 1 || posizione <= 1 || posizione > conta_)
        return;
    ElemBase2* a = aPosizione(posizione - 1);
    scambiaDati(a, a ? a->successivo_ : nullptr);
}

std::vector<std::string> GestElemBase2::nomi() const
{
    std::vector<std::string> r;
    for (ElemBase2* p = primo_; p; p = p->successivo_)
        r.push_back(p->nome);
    return r;
}

// The readers ask this before inserisci, while the element still has the id from its file; a
// sorted insertion then gives it another.
bool GestElemBase2::accettato(const ElemBase2& e) const
{
    return !filtro || filtro->elementoDaID(e.ID_El) != nullptr;
}
