/*
 * Passes the calculation driver's requests on to the main form, held by reference and so required
 * to outlive this object; the data check and result deletion go through its commonSez.
 */
#include "shell/calcoli_lavoro.h"

#include "shell/nomi_lavoro.h"
#include "shell/prog_quzeto.h"

Proprietario& CalcoliLavoro::lavoro()
{
    return form_;
}

int CalcoliLavoro::verificaDatiPerCalcolo()
{
    return form_.commonSez.verificaDatiPerCalcolo();
}

bool CalcoliLavoro::senzaNome() const
{
    return eSenzanome(form_.nomeLavoro);
}

int CalcoliLavoro::salvaLavoro()
{
    return form_.salvaLavoro();
}

void CalcoliLavoro::cancellaRisultati()
{
    form_.commonSez.cancellaRisultati();
}

void CalcoliLavoro::mostraDimensioniCalcolate()
{
    form_.apriDialogoDati(DialogoDati::DimensioniCalcolate);
}
