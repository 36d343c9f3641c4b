#pragma once
// Dimensions and texts of the construction drawing: an aligned dimension between two
// points, a text along a segment above or below it, or a label at a point. The list
// keeps the style (layer, sizes, angle, alignment) of the figures it creates.
#include "drawing/campi_quota.h"
#include "drawing/gest_figure_ogl.h"

#include <string>

class GestQuoteOGL;

class QuotaOGL : public FiguraOGL, public CampiQuota {
public:
    // A dimension or text placement; an empty text shows the measured length.
    QuotaOGL(GestElemBase* lista, float x1, float y1, float x2, float y2, LayerOGL* layer,
             float larghezzaCarattere, float altezzaTesto, int allineamentoOrizz, int allineamentoVert,
             int tipoQuota, const std::string& testo, uint8_t misurata);
    // A label at a point along a direction in radians.
    QuotaOGL(GestElemBase* lista, float x, float y, float angolo, LayerOGL* layer, float larghezzaCarattere,
             float altezzaTesto, int allineamentoOrizz, int allineamentoVert, const std::string& testo);

    void disegna(uint8_t anteprima, const OpzioniCad* opzioni) override;
    void scriviDxf(FDCDxf_dxflib* dxf, float dx, float dy) override;
    void disegnaSuDC(CartaStampa* carta, const OpzioniCad* opzioni) override;

    // The stroke-text drawing, on paper when carta is given, else on the device.
    void disegnaTratti(CartaStampa* carta, const OpzioniCad* opzioni);
    void scriviDxfLinee(FDCDxf_dxflib* dxf);
    // The Windows-font drawing on paper, and the panel's text in the window.
    void disegnaFontDC(CartaStampa* carta, const OpzioniCad* opzioni);
    void disegnaFontGL(const OpzioniCad* opzioni);

    uint8_t testoEsplicito = 1;

private:
    using Riferimento = RiferimentoQuota;
    Riferimento riferimento(double bx, double by, double direzione) const
    {
        return riferimentoQuota(bx, by, direzione);
    }
    // The length of the figure as drawn; coinciding points first move x2 by 0.01.
    double lunghezzaDisegno();
    // Where the segments of a drawing go: paper, or the window's device.
    Segmento tracciatore(CartaStampa* carta, const OpzioniCad* opzioni);
};

class GestQuoteOGL : public GestFigureOGL, public StileListaQuote {
public:
    using GestFigureOGL::GestFigureOGL;

    void setAltezzaTesto(float dimensione);
    void setStileQuota(const std::string& layer, float angoloGradi, float larghezza, float altezza,
                       int orizzontale, int verticale);
    QuotaOGL* inserisciTesto(float x, float y, const std::string& testo);
    QuotaOGL* inserisciTestoH(float x, float y, const std::string& testo, int orizzontale);
    QuotaOGL* inserisciTestoHV(float x, float y, const std::string& testo, int orizzontale, int verticale);
    // The distance between the points.
    double inserisciQuota(float x1, float y1, float x2, float y2, int tipo, const std::string& testo,
                          uint8_t misurata);
    double inserisciQuotaMisura(float x1, float y1, float x2, float y2, int tipo);
    void estensione(double& xMin, double& xMax, double& yMin, double& yMax, int& punti) const;

    TColor coloreCorrente = 0;
};

// Extents of a drawing over its lists (any may be null); the number of points counted.
int calcEstensioneDisegno(GestQuoteOGL* quote1, GestQuoteOGL* quote2, GestQuoteOGL* quote3,
                          GestLineeOGL* linee1, GestLineeOGL* linee2, GestCerchiOGL* cerchi,
                          double& xMin, double& yMin, double& xMax, double& yMax);
