#include "materials/gest_materiali.h"

#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"

#include <strings.h>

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
    if (cercaNome(nome))
        return;
    auto m = std::make_unique<Materiale>(this);
    m->impostaDefault();
    m->nome = nome;
    m->impostaDatiGeneraliCls();
    inserisci(std::move(m));
}

// The job's footing material, and the socket's when there is a socket, follow a rename
// and cannot be deleted; nor can the built-in material, which every job falls back on.
bool GestMateriali::controllaModifica(const std::string& nome, bool rinomina,
                                      const std::string& nuovoNome)
{
    if (!rinomina && strcasecmp(nome.c_str(), caricaTesto(10310).c_str()) == 0)
        return false;
    Proprietario* p = proprietario();
    if (!p || !p->datiMate)
        return true;
    if (!p->aggiornaNomeUsato(p->datiMate->nomeMaterialeFondazione, nome, rinomina, nuovoNome))
        return false;
    if (p->bicchierePresente()
        && !p->aggiornaNomeUsato(p->datiMate->nomeMaterialeBicchiere, nome, rinomina, nuovoNome))
        return false;
    return true;
}
