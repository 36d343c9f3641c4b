#pragma once
// An owner with a chosen design code and socket, and a material archive and job
// materials of its own.
#include "common/fixtures.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"

class ProprietarioMateriali : public ProprietarioProva {
public:
    explicit ProprietarioMateriali(int codice = 2) : codice(codice)
    {
        gestMateriali = &archivio;
        datiMate = &mate;
    }
    Normativa getNormativa() const override { return Normativa(codice); }
    bool bicchierePresente() const override { return socket; }

    Materiale* aggiungi(const std::string& nome)
    {
        auto m = std::make_unique<Materiale>(&archivio);
        m->nome = nome;
        Materiale* p = m.get();
        archivio.inserisci(std::move(m));
        return p;
    }

    int codice;
    bool socket = false;
    GestMateriali archivio{this};
    DatiMate2 mate{this};
};
