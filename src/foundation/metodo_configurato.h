#pragma once
// The configured method of the calculations: what the forms offer, what the status bar
// names and what a calculation command reads once, at the command. A document takes the
// method of the results it prints instead.
#include "foundation/metodo_calcolo.h"

MetodoCalcolo metodoConfigurato();
void impostaMetodoConfigurato(MetodoCalcolo metodo);
