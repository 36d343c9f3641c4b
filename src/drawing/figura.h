#pragma once
// The figures of the 2D sketches: each lies on a layer and draws itself on the canvas of
// its list's 2D context, writes itself into a DXF file and paints itself on a print page.
// Coordinates are world units of the context's work plane.
#include "drawing/layer.h"

#include <cstdint>
#include <string>

class CartaStampa;
class FDCDxf_dxflib;
struct OpzioniCad;

class Figura : public ElemBase {
public:
    // A figure made with no layer reports it; it is kept but never shown.
    Figura(GestElemBase* lista, Layer* layer);

    // The options may be absent; the flag turns white and black-print figures black.
    virtual void disegna(const OpzioniCad* opzioni, uint8_t anteprima) = 0;
    virtual void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) = 0;
    // Only inside a print page, where the print scale is set.
    virtual void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) = 0;

    Layer* layer = nullptr;

protected:
    FDC* dispositivo() const { return listaProprietaria ? listaProprietaria->fdc : nullptr; }
};

class GestFigure : public GestElemBase {
public:
    // The list draws on the layer list's 2D context.
    GestFigure(void* proprietario, GestLayers* layers);

    // The first layer of that name, without regard to case; none reports the name.
    void setLayerCorrente(const std::string& nome);
    void disegnaTutti(const OpzioniCad* opzioni, uint8_t anteprima);

    GestLayers* layers = nullptr;
    Layer* layerCorrente = nullptr;
};
