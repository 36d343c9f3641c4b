#pragma once
// The figures of the construction drawing: each lies on a layer and draws itself on the
// OpenGL window, writes itself into a DXF file and paints itself on the printer page.
// Coordinates are drawing units (centimetres of the structure) at z = 0.
#include "drawing/elem_base.h"
#include "drawing/layer_ogl.h"

#include <cstdint>

class FDCDxf_dxflib;
class CartaStampa;
struct OpzioniCad;

class FiguraOGL : public ElemBase {
public:
    // A figure made with no current layer reports it; it is kept but never shown.
    explicit FiguraOGL(GestElemBase* lista, LayerOGL* layer);

    virtual void disegna(uint8_t anteprima, const OpzioniCad* opzioni) = 0;
    virtual void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) = 0;
    virtual void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) = 0;

    LayerOGL* layer = nullptr;
    int coloreForzato = -1;  // -1: the layer's colour

protected:
    FDCOGL* dispositivo() const;
    // Screen colour: black in the preview for white figures or a black-and-white print.
    TColor coloreSchermo(uint8_t anteprima, const OpzioniCad* opzioni) const;
    // Paper colour: the layer's, black when white or when printing black.
    TColor coloreCarta(const OpzioniCad* opzioni) const;
    // Colour and line type on the device; false when there is nothing to draw with.
    bool preparaSchermo(uint8_t anteprima, const OpzioniCad* opzioni);
    const char* nomeLayer() const { return layer ? layer->nome.c_str() : ""; }
};

// Coordinate on paper: times the print scale, truncated toward zero.
int suCarta(double valore);

class LineaOGL : public FiguraOGL {
public:
    LineaOGL(GestElemBase* lista, LayerOGL* layer, float x1, float y1, float x2, float y2)
        : FiguraOGL(lista, layer), x1(x1), y1(y1), x2(x2), y2(y2) {}
    void disegna(uint8_t anteprima, const OpzioniCad* opzioni) override;
    void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) override;
    void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) override;
    float x1, y1, x2, y2;
};

class CerchioOGL : public FiguraOGL {
public:
    CerchioOGL(GestElemBase* lista, LayerOGL* layer, float cx, float cy, float raggio)
        : FiguraOGL(lista, layer), cx(cx), cy(cy), raggio(raggio) {}
    void disegna(uint8_t anteprima, const OpzioniCad* opzioni) override;
    void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) override;
    void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) override;
    float cx, cy, raggio;
};

// Counterclockwise from the start to the end angle, in degrees.
class ArcoOGL : public FiguraOGL {
public:
    ArcoOGL(GestElemBase* lista, LayerOGL* layer, float cx, float cy, float inizio, float fine,
            float raggio)
        : FiguraOGL(lista, layer), cx(cx), cy(cy), inizio(inizio), fine(fine), raggio(raggio) {}
    void disegna(uint8_t anteprima, const OpzioniCad* opzioni) override;
    void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) override;
    void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) override;
    float cx, cy, inizio, fine, raggio;
};
