#pragma once
// The figure lists of the construction drawing: each creates its figures on the current
// layer and draws, writes or paints them all in list order.
#include "drawing/figura_ogl.h"

#include <string>

class GestFigureOGL : public GestElemBase {
public:
    GestFigureOGL(void* proprietario, GestLayersOGL* layers, const OpzioniCad* opzioni);

    // The first layer of that name, without regard to case; none reports the name.
    void setLayerCorrente(const std::string& nome);
    void disegnaTutti(uint8_t anteprima);
    void scriviDxfTutti(FDCDxf_dxflib* dxf, float dx, float dy);
    void disegnaSuDCTutti(CartaStampa* carta);

    const OpzioniCad* opzioni = nullptr;
    GestLayersOGL* layers = nullptr;
    LayerOGL* layerCorrente = nullptr;

protected:
    // An empty name keeps the current layer.
    void scegliLayer(const std::string& nome);
};

class GestLineeOGL : public GestFigureOGL {
public:
    using GestFigureOGL::GestFigureOGL;

    // The pen moves to the end point.
    LineaOGL* inserisciLinea(float x1, float y1, float x2, float y2, const std::string& layer = {});
    void spostaPenna(float x, float y);
    LineaOGL* lineaRelativa(float dx, float dy);
    // Hatches a closed polygon on the current layer; 1.
    int tratteggia(int pendenzaNegativa, const double* x, const double* y, int n);
    void estensione(double& xMin, double& yMin, double& xMax, double& yMax, int& punti) const;

    double pennaX = 0;
    double pennaY = 0;
};

class GestCerchiOGL : public GestFigureOGL {
public:
    using GestFigureOGL::GestFigureOGL;
    CerchioOGL* inserisciCerchio(float cx, float cy, float raggio, const std::string& layer = {});
    // Only the centres count.
    void estensione(double& xMin, double& yMin, double& xMax, double& yMax, int& punti) const;
};

class GestArchiOGL : public GestFigureOGL {
public:
    using GestFigureOGL::GestFigureOGL;
    // The arc of that radius from P2 counterclockwise to P1, bulging to the left of P1->P2;
    // null for a zero radius or equal points.
    ArcoOGL* inserisci_(float x1, float y1, float x2, float y2, float raggio);
};

// Widens the box with a point.
void allargaEstensione(double x, double y, double& xMin, double& yMin, double& xMax, double& yMax);
