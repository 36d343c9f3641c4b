#pragma once
// Named layers of the construction drawing. The layer alone decides a figure's colour
// number and line type in a DXF file and its pen on paper; on screen its colour unless
// the figure overrides it. Layers are never changed once created.
#include "drawing/elem_base.h"
#include "drawing/tela.h"

#include <cstdint>
#include <string>

class LayerOGL : public ElemBase {
public:
    // Names are kept to 31 characters, the length of the record's field.
    static constexpr std::size_t lunghezzaNome = 31;

    LayerOGL(GestElemBase* lista, const std::string& nome, TColor colore, int coloreDxf,
             uint8_t tipoLinea, int larghezza, int riservato);

    int riservato = 0;
    int coloreDxf = 0;
    TColor colore = 0;
    uint8_t tipoLinea = 0;  // 0 continuous, 1 dashed, 2 dotted, 3 dash-dot
    int larghezza = 0;      // pen width on paper
    std::string nome;
};

class GestLayersOGL : public GestElemBase {
public:
    explicit GestLayersOGL(void* proprietario, FDCOGL* fdcOgl = nullptr)
        : GestElemBase(proprietario, fdcOgl) {}

    LayerOGL* nuovoLayer(const std::string& nome, TColor colore, int coloreDxf, uint8_t tipoLinea,
                         int larghezza, int riservato);
    LayerOGL* primoLayer() const { return static_cast<LayerOGL*>(primo()); }
};

inline LayerOGL* prossimoLayer(const LayerOGL* layer)
{
    return static_cast<LayerOGL*>(layer->prossimo);
}
