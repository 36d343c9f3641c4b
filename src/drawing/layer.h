#pragma once
// Named layers of the 2D sketches (the section editor's side dimensions): the layer gives
// its figures their colour on the canvas, and colour, pen style and width on paper.
#include "drawing/elem_base.h"
#include "drawing/tela.h"

#include <cstdint>
#include <string>

class Layer : public ElemBase {
public:
    // Longer names are cut to the 31 characters of the record's field.
    static constexpr std::size_t lunghezzaNome = 31;

    Layer(GestElemBase* lista, const std::string& nome, TColor colore, TColor coloreSecondario, uint8_t stile,
          int larghezza);

    TColor coloreSecondario = 0;  // kept; no figure reads it
    TColor colore = 0;
    uint8_t stile = 0;            // pen style, as the line types 0 to 3
    int larghezza = 0;            // pen width on paper
    std::string nome;
};

class GestLayers : public GestElemBase {
public:
    GestLayers(void* proprietario, FDC* fdc) : GestElemBase(proprietario, fdc) {}

    Layer* nuovoLayer(const std::string& nome, TColor colore, TColor coloreSecondario, uint8_t stile,
                      int larghezza);
};
