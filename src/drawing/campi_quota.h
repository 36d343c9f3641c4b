#pragma once
// What the two dimension figures share, the construction drawing's (OpenGL) and the
// section editor's (2D canvas): the record of a dimension or text along a segment, how
// its points are ordered, and the drawings built from it. The drawings compute lines and
// the text's place in drawing units and hand every segment to the caller's output.
#include "drawing/disposizione_testi.h"
#include "drawing/tela.h"

#include <functional>
#include <string>

class CartaStampa;
class FDCDxf_dxflib;
struct OpzioniCad;

// The text of a measured length: to the tenth, without a trailing ".0".
std::string testoMisura(double lunghezza);

struct CampiQuota {
    CampiQuota(float larghezzaCarattere, float altezzaTesto, int allineamentoOrizz, int allineamentoVert)
        : allineamentoOrizz(allineamentoOrizz), allineamentoVert(allineamentoVert),
          larghezzaCarattere(larghezzaCarattere), altezzaTesto(altezzaTesto) {}

    // Points, type and text of a dimension: types 6 and 7 become 4 or 5 on the caller's
    // side, the points run rightward (upward when vertical) and the angle follows them.
    // True when the text was empty and now holds the measured length.
    bool impostaQuota(float x1, float y1, float x2, float y2, int tipo, const std::string& testo);

    int tipoQuota = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int allineamentoOrizz = 0;
    int allineamentoVert = 8;
    double angolo = 0;
    std::string testo;
    float larghezzaCarattere = 10;
    float altezzaTesto = 10;
    // Where the placement of the drawing's texts moved the text from the place its type
    // gives it (drawing units); the lines stay. Every output draws the text there.
    double dxTesto = 0, dyTesto = 0;
};

// The style a dimension list gives the figures it creates.
struct StileListaQuote {
    void impostaStile(float angoloGradi, float larghezza, float altezza, int orizzontale, int verticale);

    float larghezzaCarattere = 10;
    float altezzaTesto = 10;
    double angoloTesto = 0;  // radians
    int allineamentoOrizz = 0;
    int allineamentoVert = 8;
};

bool eQuota(int tipo);
bool eTestoSuSegmento(int tipo);

// The DXF text: the at sign, our diameter sign, becomes the DXF code "%%c".
std::string convertiTestoDxf(const std::string& testo);
// The text as a font shows it: the at sign is our diameter sign; at most 299 characters.
std::string testoFont(const std::string& testo);

// A local frame at a base point: alpha along the direction, beta to its left.
struct RiferimentoQuota {
    double x, y, coseno, seno;
    double xLocale(double alfa, double beta) const { return x + alfa * coseno - beta * seno; }
    double yLocale(double alfa, double beta) const { return y + alfa * seno + beta * coseno; }
};
RiferimentoQuota riferimentoQuota(double bx, double by, double direzione);

// End marks and text position of dimensions.
struct StileEstremi {
    bool testoEsterno = true;  // the dimension line runs whole under the text
    bool tacche = true;        // oblique ticks, else open arrows
};
StileEstremi stileEstremi(const OpzioniCad* opzioni);

// One straight segment of a drawing, from (x1, y1) to (x2, y2) in drawing units.
using Segmento = std::function<void(double x1, double y1, double x2, double y2)>;
// Segments on paper: times the print scale, the end point painted too.
Segmento segmentoSuCarta(CartaStampa* carta, TColor colore);

// The stroke text with its dimension line, marks and strokes; the length of the figure is
// given by the caller. A text too long for its dimension shrinks the figure's sizes.
void tracciaTratti(CampiQuota& q, StileEstremi stile, double lunghezza, const Segmento& segmento);
// Its lines, and where its text starts: the lower left of the first character's cell, local
// to P1 along the direction of the points (the move of the placement not counted).
struct PostoTratti {
    double alfa0, beta0;
};
PostoTratti posaTratti(CampiQuota& q, StileEstremi stile, double lunghezza, const Segmento& segmento);

// A dimension whose text is longer than 0.6 of it does not fit (false); when one character
// is wider than 0.4 of it, the figure's text sizes shrink to that.
bool restringiTesto(CampiQuota& q, double lunghezza);

// The dimension line, end marks and extension strokes of a dimension of that length.
struct LineeQuota {
    double lunghezza;
    double t;         // offset of the line from the points, to the left
    double hc;        // size of the marks and strokes
    double vuoto;     // the gap left in the line for a text inside it
    double freccia;   // arrow length per size, before the arrow factor
    bool entra;       // the text fits
};
// True when the text lies outside the line.
bool tracciaLineeQuota(const RiferimentoQuota& p1, const RiferimentoQuota& p2, StileEstremi stile,
                       const LineeQuota& linee, const Segmento& segmento);
constexpr double frecciaFont = 0.866666666;

// The font renderings draw types 1 to 3 as dimensions, 2 and 3 with the line one text
// height to the left or right.
bool eQuotaFont(int tipo);
double scostamentoLineaFont(int tipo, double h);

// The lines of a font rendering and where its text goes, for a font whose cell is H high
// and whose characters are e wide (drawing units). Sets the figure's alignment codes.
struct PostoTesto {
    double x, y;
    int allineamento;  // text-alignment flags
};
PostoTesto posaTestoFont(CampiQuota& q, StileEstremi stile, double lunghezza, double H, double e,
                         const Segmento& segmento);

// The cell (ascent and descent) of the font of a text h high, on paper and in the window:
// the 1.5 h of the Windows font's height, its capitals then about h high.
inline double cellaTestoFont(double h) { return 1.5 * h; }

// The rectangle a figure's text covers as the window and the paper draw it (the font's
// letters, or the stroke text's cells when the options ask for no font), moved where the
// placement put it; a dimension's lines go through the segment when one is given.
RettangoloTesto rettangoloTestoQuota(const CampiQuota& q, const OpzioniCad* opzioni, const Segmento& linee = {});

// Where the DXF writes the text of a dimension or of a text on a segment: its middle at
// this many text heights from the segment, across it.
double scostamentoTestoDxf(int tipo);
// The rectangle the DXF's text of a dimension or of a text on a segment covers in a CAD
// program (letters of the drawings' font, capitals as high as the text), moved where the
// placement put it; false for the other texts, which the DXF writes as the paper does.
bool rettangoloTestoDxf(const CampiQuota& q, RettangoloTesto& r);

// The Windows-font rendering on paper (print scale set): font from the options, "Arial"
// without them.
void disegnaFontSuCarta(CampiQuota& q, StileEstremi stile, double lunghezza, CartaStampa* carta, TColor colore,
                        const OpzioniCad* opzioni);

// The older DXF output: lines turned by the stored angle and a centred TEXT. The family
// tells which types are texts along the segment; the others but 1 are labels.
void scriviQuotaLinee(FDCDxf_dxflib* dxf, CampiQuota& q, const std::string& layer, StileEstremi stile,
                      bool (*testoSuSegmento)(int));
