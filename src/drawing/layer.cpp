/*
 * Creates the layers of the 2D sketches and adds each to the list that made it. Equal names are
 * not looked for, so a list can hold duplicates.
 */
#include "drawing/layer.h"

Layer::Layer(GestElemBase* lista, const std::string& nome, TColor colore, TColor coloreSecondario, uint8_t stile,
             int larghezza)
    : ElemBase(lista), coloreSecondario(coloreSecondario), colore(colore), stile(stile), larghezza(larghezza),
      nome(nome.substr(0, lunghezzaNome))
{
}

Layer* GestLayers::nuovoLayer(const std::string& nome, TColor colore, TColor coloreSecondario, uint8_t stile,
                              int larghezza)
{
    auto* layer = new Layer(this, nome, colore, coloreSecondario, stile, larghezza);
    aggiungi(layer);
    return layer;
}
