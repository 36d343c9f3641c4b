/*
 * Creates the construction drawing's layers and adds each to its list before returning it. Equal
 * names are accepted, and layerPerNome then finds the first; a name over 31 characters matches
 * only in its cut form.
 */
#include "drawing/layer_ogl.h"

LayerOGL::LayerOGL(GestElemBase* lista, const std::string& nome, TColor colore, int coloreDxf,
                   uint8_t tipoLinea, int larghezza, int riservato)
    : ElemBase(lista), riservato(riservato), coloreDxf(coloreDxf), colore(colore),
      tipoLinea(tipoLinea), larghezza(larghezza), nome(nome.substr(0, lunghezzaNome))
{
}

LayerOGL* GestLayersOGL::nuovoLayer(const std::string& nome, TColor colore, int coloreDxf,
                                    uint8_t tipoLinea, int larghezza, int riservato)
{
    auto* layer = new LayerOGL(this, nome, colore, coloreDxf, tipoLinea, larghezza, riservato);
    aggiungi(layer);
    return layer;
}
