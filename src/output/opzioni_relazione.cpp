#include "output/opzioni_relazione.h"

OpzioniRelazione& opzioniRelazione()
{
    static OpzioniRelazione opzioni;
    return opzioni;
}

const std::string& sitoDitta()
{
    static const std::string sito = "www.quzeto.it";
    return sito;
}

uint32_t rgbDaColoreWindows(uint32_t colore)
{
    return ((colore & 0xFF) << 16) | (colore & 0xFF00) | ((colore >> 16) & 0xFF);
}
