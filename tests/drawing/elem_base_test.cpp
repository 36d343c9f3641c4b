/*
 * Exercises GestElemBase as an owning linked list: elements are allocated by the test, handed over
 * with aggiungi and deleted by the list, either on request or when the list itself is destroyed.
 * Each deletion leaves an id in a vector, so the tests can compare both the order and the number
 * of deletions.
 */
#include "drawing/elem_base.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// An element that records its own deletion.
struct Contato : ElemBase {
    Contato(int id, std::vector<int>& cancellati) : ElemBase(nullptr), id(id), cancellati(cancellati) {}
    ~Contato() override { cancellati.push_back(id); }
    int id;
    // Written to by the destructor, so the vector must outlive the list; the tests declare it
    // first for that reason.
    std::vector<int>& cancellati;
};

std::vector<int> ordine(const GestElemBase& lista)
{
    std::vector<int> ids;
    // The cast holds only for lists filled solely with Contato elements.
    for (ElemBase* e = lista.primo(); e; e = e->prossimo)
        ids.push_back(static_cast<Contato*>(e)->id);
    return ids;
}
}

TEST(GestElemBase, ListaVuotaNonFaNulla)
{
    GestElemBase lista(nullptr);
    EXPECT_EQ(lista.conta(), 0);
    EXPECT_EQ(lista.ultimo(), nullptr);
    EXPECT_EQ(lista.eliminaPrimo(), 0);
    lista.eliminaUltimo();
    lista.svuota();
    EXPECT_EQ(lista.primo(), nullptr);
}

TEST(GestElemBase, UnElementoDiventaTestaEUltimoEdEliminaUltimoSvuota)
{
    std::vector<int> cancellati;
    GestElemBase lista(nullptr);
    auto* e = new Contato(1, cancellati);
    EXPECT_EQ(lista.aggiungi(e), e);
    EXPECT_EQ(lista.primo(), e);
    EXPECT_EQ(lista.ultimo(), e);
    EXPECT_EQ(e->se, e);
    EXPECT_EQ(e->listaProprietaria, &lista);
    lista.eliminaUltimo();
    EXPECT_EQ(lista.primo(), nullptr);
    EXPECT_EQ(cancellati, std::vector<int>{1});
    // Appending after it was emptied makes a new head.
    auto* f = new Contato(2, cancellati);
    lista.aggiungi(f);
    EXPECT_EQ(lista.primo(), f);
}

TEST(GestElemBase, MantieneLOrdineECancellaOgniElementoUnaVolta)
{
    std::vector<int> cancellati;
    {
        GestElemBase lista(nullptr);
        for (int i = 1; i <= 5; ++i)
            lista.aggiungi(new Contato(i, cancellati));
        EXPECT_EQ(lista.conta(), 5);
        EXPECT_EQ(ordine(lista), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(lista.eliminaPrimo(), 1);
        lista.eliminaUltimo();
        EXPECT_EQ(ordine(lista), (std::vector<int>{2, 3, 4}));
        EXPECT_EQ(static_cast<Contato*>(lista.ultimo())->id, 4);
    }
    // 1 and 5 come from the two explicit deletions; 2, 3 and 4 from the list's destructor, head to
    // tail. A leaked element would be absent here and one deleted twice would be repeated.
    EXPECT_EQ(cancellati, (std::vector<int>{1, 5, 2, 3, 4}));
}
