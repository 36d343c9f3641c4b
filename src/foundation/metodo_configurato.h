#pragma once
// The configured method of the calculations: what the forms offer, what the status bar
// names and what a calculation command reads once, at the command. A document takes the
// method of the results it prints instead.
#include "foundation/metodo_calcolo.h"

#include <string>

MetodoCalcolo metodoConfigurato();
void impostaMetodoConfigurato(MetodoCalcolo metodo);

// The method's name as the program shows it: "Stati Limite", "Tensioni Ammissibili".
std::string nomeMetodo(MetodoCalcolo metodo);
// The method that is not this one.
constexpr MetodoCalcolo altroMetodo(MetodoCalcolo metodo)
{
    return metodo == MetodoCalcolo::statiLimite ? MetodoCalcolo::tensioniAmmissibili : MetodoCalcolo::statiLimite;
}
// A text on results worked out by the method that is no longer set: its three "%s" are the
// other method, the one set, and the other again.
std::string testoAltroMetodo(int numero);
