/*
 * Creates the section editor's dimensions and writes them to a DXF file. A call to setStileQuota
 * sets the layer and text style that inserisciQuota gives to the figures created after it. End
 * marks and text position are instead read from the list at each output, so changing them there
 * affects existing dimensions too.
 */
#include "drawing/quota.h"

#include "drawing/fdc_dxf_dxflib.h"
#include "foundation/geometria_piana.h"

namespace {
// In the older DXF output of these figures only 4 and 5 are texts along the segment.
bool eTestoSopraSotto(int tipo)
{
    return tipo == 4 || tipo == 5;
}
}

Quota::Quota(GestElemBase* lista, float ax1, float ay1, float ax2, float ay2, Layer* layer, float larghezza,
             float altezza, int orizzontale, int verticale, int tipo, const std::string& t)
    : Figura(lista, layer), CampiQuota(larghezza, altezza, orizzontale, verticale)
{
    impostaQuota(ax1, ay1, ax2, ay2, tipo, t);
}

StileEstremi Quota::stile() const
{
    auto* lista = static_cast<const GestQuote*>(listaProprietaria);
    return {lista->posTestoQuote == 1, lista->estremiQuote == 1};
}

double Quota::lunghezza() const
{
    return distanza2D(x1, y1, x2, y2);
}

void Quota::scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy)
{
    x1 += dx;
    y1 += dy;
    x2 += dx;
    y2 += dy;
    // The file needs the layer's name, so a dimension without a layer writes nothing. Types 4 and
    // 5 are offset by one text height to either side of the segment.
    if (layer)
        scriviQuotaLinee(dxf, *this, layer->nome, stile(), eTestoSopraSotto);
}

void GestQuote::setStileQuota(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                              int orizzontale, int verticale)
{
    setLayerCorrente(layer);
    impostaStile(angoloGradi, larghezza, altezza, orizzontale, verticale);
}

double GestQuote::inserisciQuota(float x1, float y1, float x2, float y2, int tipo, const std::string& testo)
{
    aggiungi(new Quota(this, x1, y1, x2, y2, layerCorrente, larghezzaCarattere, altezzaTesto, allineamentoOrizz,
                       allineamentoVert, tipo, testo));
    return distanza2D(x1, y1, x2, y2);
}
