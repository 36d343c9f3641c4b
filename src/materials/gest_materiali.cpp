/*
 * Sets up the material archive's texts and identity, and makes its managers and materials, each
 * new material taking this archive as its manager and so following the owner's design code.
 */
#include "materials/gest_materiali.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/materiale.h"

GestMateriali::GestMateriali(Proprietario* proprietario) : GestElemArcBaseNew(proprietario)
{
    codiceTipo = "mtr";
    titolo = caricaTesto(11402);
    nomeSingolare = caricaTesto(11403);
    nomePlurale = caricaTesto(11404);
    testoPulsanteNuovo = caricaTesto(11374);
    sezionePosizione = "MaterialDimWArch3";
    contestoAiuto = 122;
}

std::unique_ptr<GestElemArcBaseNew> GestMateriali::nuovoGestore() const
{
    return std::make_unique<GestMateriali>(proprietario());
}

std::unique_ptr<ElemBase2> GestMateriali::getNewPoint()
{
    return std::make_unique<Materiale>(this);
}

void GestMateriali::creaMaterialeBase()
{
    std::string nome = caricaTesto(10310);
    // A material already bearing that name is left as it is, so repeated calls add nothing.
    if (cercaNome(nome))
        return;
    auto m = std::make_unique<Materiale>(this);
    m->impostaDefault();
    m->nome = nome;
    m->impostaDatiGeneraliCls();
    inserisci(std::move(m));
}
