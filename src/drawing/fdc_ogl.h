#pragma once
// The drawing device of the construction-drawing window. It keeps colour and line style
// and turns circles and arcs into line strips; the strips reach the window through the
// output hooks, which the OpenGL window implements and which do nothing here.
#include "drawing/tela.h"

#include <cstdint>
#include <vector>

struct VerticeOGL {
    double x = 0, y = 0, z = 0;
};

class FDCOGL {
public:
    virtual ~FDCOGL() = default;

    void setColore(TColor colore);
    void setStileLinea(uint8_t tipo, int larghezza);
    void linea(double x1, double y1, double z1, double x2, double y2, double z2);
    void cerchio(double cx, double cy, double cz, double raggio);
    // Counterclockwise from inizio to fine (radians) at z = 0.
    void arco(double cx, double cy, double inizio, double fine, double raggio);

    TColor colore() const { return colore_; }
    uint8_t tipoLinea() const { return tipoLinea_; }
    int larghezzaLinea() const { return larghezza_; }

    // Stipple pattern of a line type; 0 for continuous.
    static uint16_t motivoTratteggio(uint8_t tipo);

protected:
    virtual void emettiColore(TColor) {}
    // motivo 0 turns the stipple off.
    virtual void emettiStile(int /*larghezza*/, uint16_t /*motivo*/) {}
    virtual void emettiStriscia(const std::vector<VerticeOGL>&) {}

private:
    void pezzoArco(double cx, double cy, double da, double a, double raggio);

    TColor colore_ = 0xFFFFFF;
    uint8_t tipoLinea_ = 0;
    int larghezza_ = 1;
    uint16_t motivo_ = 0;
};
