#pragma once
// The section editor's dimensions: a length written along a segment (or an aligned
// dimension, or a label) drawn on the 2D context's canvas. The list keeps the style of the
// figures it creates and its own choice of end marks and text position: ticks, text
// outside.
#include "drawing/campi_quota.h"
#include "drawing/figura.h"

#include <string>

class Quota : public Figura, public CampiQuota {
public:
    // A dimension or text placement; an empty text shows the measured length.
    Quota(GestElemBase* lista, float x1, float y1, float x2, float y2, Layer* layer, float larghezzaCarattere,
          float altezzaTesto, int allineamentoOrizz, int allineamentoVert, int tipoQuota, const std::string& testo);

    void disegna(const OpzioniCad* opzioni, uint8_t anteprima) override;
    // Always lines and a TEXT, whatever the file's version.
    void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) override;
    void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) override;

private:
    // The Windows-font rendering on the canvas: the font sized from the text height at the
    // context's scale, "Arial" without options.
    void disegnaFontTela(const OpzioniCad* opzioni);
    // Segments on the canvas in the list's current colour and the layer's pen style.
    Segmento segmentoTela() const;
    StileEstremi stile() const;
    double lunghezza() const;
    bool puntiCoincidenti() const { return x1 == x2 && y1 == y2; }
};

class GestQuote : public GestFigure, public StileListaQuote {
public:
    using GestFigure::GestFigure;

    // Angle in degrees; the layer is chosen first and the style is stored even without it.
    void setStileQuota(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                       int orizzontale, int verticale);
    // The distance between the points.
    double inserisciQuota(float x1, float y1, float x2, float y2, int tipo, const std::string& testo);

    int estremiQuote = 1;   // 1 oblique ticks, else arrows
    int posTestoQuote = 1;  // 1 text outside the dimension line, else inside
    TColor coloreCorrente = 0;
};
