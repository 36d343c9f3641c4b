/*
 * Test doubles that give the archive code just enough to work on. The element moves its data
 * between memory and a FileBin, and the manager creates elements tied to itself, hands them to the
 * base list and reads that list back from primo() through successivo(). A writer and its reader
 * must handle the same fields in the same order, because the stream carries no field names.
 */
#pragma once
// A small element and manager for the archive tests: a name and one number.
#include "foundation/elem_arc_base_new.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "platform/file_bin.h"

class ElemProva : public ElemArcBaseNew {
public:
    using ElemArcBaseNew::ElemArcBaseNew;
    // Copies only the number; the name and the id stay as they are. The cast is unchecked, so
    // altro must be an ElemProva.
    int inputPropElemento(const ElemBase2& altro) override
    {
        valore = static_cast<const ElemProva&>(altro).valore;
        return 1;
    }
    int scriviDatiElementoVar(FileBin& f) override
    {
        f.scriviTesto(nome, 30);
        f.scriviInt32(valore);
        return 1;
    }
    int leggiDatiElementoVar(FileBin& f) override
    {
        f.leggiTesto(nome, 30);
        valore = f.int32();
        return 1;
    }
    // The old layout holds no name, so nome keeps whatever it had before the call.
    int leggiDatiElementoVarVecchio(FileBin& f) override
    {
        valore = f.int32();
        return 1;
    }
    // The "New" layout carries the id, which a filtering manager looks up.
    int scriviDatiElementoVarNew(FileBin& f) override
    {
        scriviDatiElementoVar(f);
        f.scriviInt32(ID_El);
        return 1;
    }
    int leggiDatiElementoVarNew(FileBin& f) override
    {
        leggiDatiElementoVar(f);
        ID_El = f.int32();
        return f.fallito() ? 0 : 1;
    }
    int primaDiEliminare() override { return 0; }
    int valore = 0;
};

class GestProva : public GestElemArcBaseNew {
public:
    explicit GestProva(Proprietario* p, const char* tipo = "sec") : GestElemArcBaseNew(p)
    {
        codiceTipo = tipo;
    }
    std::unique_ptr<ElemBase2> getNewPoint() override { return std::make_unique<ElemProva>(this); }
    void riempiGriglia(GrigliaArchivio&) override {}
    bool controllaModifica(const std::string&, bool, const std::string&) override { return true; }

    ElemProva* aggiungi(const std::string& nome, int valore)
    {
        auto e = std::make_unique<ElemProva>(this);
        e->nome = nome;
        e->valore = valore;
        // The pointer is taken before the move, because e no longer owns the element afterwards.
        ElemProva* p = e.get();
        inserisci(std::move(e));
        return p;
    }
    std::vector<std::pair<std::string, int>> contenuto() const
    {
        std::vector<std::pair<std::string, int>> r;
        for (ElemBase2* e = primo(); e; e = e->successivo())
            r.emplace_back(e->nome, static_cast<ElemProva*>(e)->valore);
        return r;
    }
};
