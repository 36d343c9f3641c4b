#include "foundation/metodo_configurato.h"

#include "foundation/globali.h"

MetodoCalcolo metodoConfigurato()
{
    return metodoCalcolo;
}

void impostaMetodoConfigurato(MetodoCalcolo metodo)
{
    metodoCalcolo = metodo;
}
