#pragma once
// The size of the primary screen in pixels, asked afresh at every call. The forms layer
// installs the desktop's answer; tests install a fixed size.
#include <functional>

struct DimensioniSchermo {
    int larghezza = 1024;
    int altezza = 768;
};

DimensioniSchermo dimensioniSchermo();
// nullptr puts back the built-in 1024 x 768.
void impostaFornitoreSchermo(std::function<DimensioniSchermo()> fornitore);
