/*
 * Ties the 2D sketch figures and their list to layers and redraws the list in order, reporting a
 * figure that throws and going on with the next.
 */
#include "drawing/figura.h"

#include "drawing/layer_per_nome.h"
#include "foundation/testi.h"

#include <stdexcept>

Figura::Figura(GestElemBase* lista, Layer* layer) : ElemBase(lista), layer(layer)
{
    if (!layer)
        erroreId(10324, "");
}

GestFigure::GestFigure(void* proprietario, GestLayers* layers)
    : GestElemBase(proprietario, layers ? layers->fdc : nullptr), layers(layers)
{
}

void GestFigure::setLayerCorrente(const std::string& nome)
{
    // A failed search still replaces the current layer, leaving it null rather than the former
    // one.
    layerCorrente = layerPerNome<Layer>(layers, nome);
    if (!layerCorrente)
        erroreId(10324, nome);
}

void GestFigure::disegnaTutti(const OpzioniCad* opzioni, uint8_t anteprima)
{
    for (ElemBase* e = primo(); e; e = e->prossimo) {
        // One faulty figure must not hide the rest of the sketch.
        try {
            static_cast<Figura*>(e)->disegna(opzioni, anteprima);
        } catch (const std::exception& errore) {
            erroreTesto(errore.what());
        }
    }
}
