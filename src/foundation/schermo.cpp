/*
 * Answers the screen size through a replaceable function, or with the structure's defaults while
 * none is installed.
 */
#include "foundation/schermo.h"

namespace {
std::function<DimensioniSchermo()>& fornitore()
{
    static std::function<DimensioniSchermo()> f;
    return f;
}
}

DimensioniSchermo dimensioniSchermo()
{
    return fornitore() ? fornitore()() : DimensioniSchermo{};
}

void impostaFornitoreSchermo(std::function<DimensioniSchermo()> f)
{
    fornitore() = std::move(f);
}
