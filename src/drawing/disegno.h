#pragma once
// One complete layered drawing: the construction drawing of the footing and its socket.
// It owns the layers and the figure lists and offers the whole-drawing operations: empty,
// draw on the window, paint on paper, write a DXF file, measure, move and place on the
// printed sheet. The two sheet lists hold only the preview sheet (border and caption):
// they are measured with the rest but never moved, printed or exported.
#include "drawing/quota_ogl.h"
#include "drawing/tela.h"

#include <memory>
#include <string>

class CartaStampa;
class FDCOGL;
class MisuraTesto;
struct OpzioniCad;

class Disegno {
public:
    Disegno(void* proprietario, FDCOGL* dispositivo, const MisuraTesto* misura, const OpzioniCad* opzioni);
    ~Disegno();
    Disegno(const Disegno&) = delete;
    Disegno& operator=(const Disegno&) = delete;

    void svuota();
    // A screen colour equal to the window background becomes black, or white on black.
    LayerOGL* nuovoLayer(const std::string& nome, TColor colore, int coloreDxf, uint8_t tipoLinea,
                         int larghezza);
    void setAltezzaTesto(float altezza);
    // In preview the sheet is drawn first, under the figures.
    void disegna(uint8_t anteprima);
    void disegnaSuDC(CartaStampa* carta);
    // true when the file was written whole (a failure is told to the user).
    bool scriviDxf(const std::string& nomeFile, float versione);
    // What the paper shows: every text's box and every dimension's lines, the sheet lists
    // included; an empty drawing gives 1e6 / -1e6.
    void calcEstensione(double& xMin, double& yMin, double& xMax, double& yMax) const;
    // Moves by (-dx, -dy), then turns clockwise by angolo (radians) about the origin.
    void rototrasla(double dx, double dy, double angolo);
    // Turns by quarter turns counterclockwise, then puts the extents' lower-left corner at
    // (x, y) (origine set) or centres them on a larghezza x altezza sheet.
    void posizionaSuFoglio(int origine, int x, int y, int quarti, int larghezza, int altezza);
    // Points every list at the window's device (null when the window closes).
    void collegaDispositivo(FDCOGL* dispositivo);
    // The settings every figure list reads.
    void impostaOpzioni(const OpzioniCad* opzioni);

    std::unique_ptr<GestLayersOGL> layers;
    std::unique_ptr<GestLineeOGL> linee;
    std::unique_ptr<GestQuoteOGL> quote;
    std::unique_ptr<GestCerchiOGL> cerchi;
    std::unique_ptr<GestArchiOGL> archi;
    std::unique_ptr<GestQuoteOGL> quote2;
    std::unique_ptr<GestLineeOGL> linee2;
    FDCOGL* dispositivo = nullptr;
    const OpzioniCad* opzioni = nullptr;
    const MisuraTesto* misura = nullptr;
};
