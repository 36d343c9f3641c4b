/*
 * Reads and sets the global metodoCalcolo for the rest of the program and fetches the texts that
 * name a method.
 */
#include "foundation/metodo_configurato.h"

#include "foundation/globali.h"
#include "foundation/testi.h"

MetodoCalcolo metodoConfigurato()
{
    return metodoCalcolo;
}

void impostaMetodoConfigurato(MetodoCalcolo metodo)
{
    metodoCalcolo = metodo;
}

std::string nomeMetodo(MetodoCalcolo metodo)
{
    // 10953 "Stati Limite", 10954 "Tensioni Ammissibili".
    return caricaTesto(metodo == MetodoCalcolo::statiLimite ? 10953 : 10954);
}

std::string testoAltroMetodo(int numero)
{
    // With limit states set, this is text 10954, and it fills the first and third fields.
    const std::string calcolati = nomeMetodo(altroMetodo(metodoConfigurato()));
    return caricaTesto(numero, calcolati, nomeMetodo(metodoConfigurato()), calcolati);
}
