#pragma once
// An outcome the user is told of (a file written, and where): a box with the information
// icon, by text number as the other boxes of testi.h.
#include "foundation/testi.h"

int informazioneTesto(const std::string& testo);
template <typename... A>
void informazioneId(int numero, const A&... a)
{
    std::string t = testoGrezzo(numero);
    if (t.empty()) {
        testoMancante(numero, "Warnings");
        return;
    }
    informazioneTesto(formatta(t, a...));
}
