#pragma once
// The surface the 2D context draws on, with the conventions of the desktop program's
// canvas: colours 0x00BBGGRR, pen and brush style codes, text-alignment flags and the
// escapement of a font in tenths of a degree. Pixels grow rightward and downward; a line
// leaves out its end pixel. A painter translates these once; a recorder keeps the calls.
#include <cstdint>
#include <string>
#include <vector>

using TColor = uint32_t;  // 0x00BBGGRR

// Pen styles (also the line types 0 to 3 of the drawings).
enum : int { psSolid = 0, psDash = 1, psDot = 2, psDashDot = 3, psDashDotDot = 4, psClear = 5 };
// Brush styles.
enum : int {
    bsSolid = 0, bsClear = 1, bsHorizontal = 2, bsVertical = 3,
    bsFDiagonal = 4, bsBDiagonal = 5, bsCross = 6, bsDiagCross = 7
};
// Text-alignment flags: horizontal 0 left, 2 right, 6 centre; vertical 0 top, 8 bottom,
// 24 baseline.
enum : int {
    TA_LEFT = 0, TA_RIGHT = 2, TA_CENTER = 6,
    TA_TOP = 0, TA_BOTTOM = 8, TA_BASELINE = 24
};
// Font style bits.
enum : uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
// Screen cursors by number: the default, then the drawing cursors 5 to 9.
enum : int {
    cursoreNormale = 0, cursoreZoomDinamico = 5, cursoreRuota = 6, cursorePan1 = 7, cursorePan2 = 8,
    cursoreCroce = 9
};
// Pen modes: paint in the pen colour, or invert the pixels beneath.
enum class ModoPenna { copia, inverti };

struct PixelPunto {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPunto&) const = default;
};

struct RettangoloPixel {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct FontTela {
    std::string nome = "Courier New";
    int dimensione = 10;      // points
    uint8_t stile = 0;        // fsBold ...
    uint8_t setCaratteri = 1;
    int escapement = 0;       // tenths of a degree, counter-clockwise
    int altezzaPixel = 0;     // cell height in pixels in place of the point size; 0: points
};

class Tela {
public:
    virtual ~Tela() = default;

    virtual RettangoloPixel rettangoloClient() const = 0;

    // Pen, brush and background mode.
    virtual void setPenna(TColor colore, int stile, int larghezza) = 0;
    virtual void setModoPenna(ModoPenna modo) = 0;
    virtual ModoPenna modoPenna() const = 0;
    virtual void setPennello(TColor colore, int stile) = 0;
    virtual TColor colorePennello() const = 0;
    virtual void setSfondoTrasparente(bool trasparente) = 0;

    // Font, text colour and alignment used by scriviTesto.
    virtual void setFont(const FontTela& font) = 0;
    virtual FontTela font() const = 0;
    virtual void setColoreTesto(TColor colore) = 0;
    virtual void setAllineamento(int flag) = 0;

    virtual void spostaA(int x, int y) = 0;
    virtual PixelPunto posizionePenna() const = 0;
    // A line from the pen position to (x, y), without the end pixel; the pen moves there.
    virtual void lineaA(int x, int y) = 0;
    // Outline with the pen, inside with the brush; the box leaves out right and bottom.
    virtual void ellisse(int x1, int y1, int x2, int y2) = 0;
    virtual void poligono(const std::vector<PixelPunto>& punti) = 0;
    // Fills with the brush from (x, y) outward until pixels of the border colour.
    virtual void riempiBordo(int x, int y, TColor bordo) = 0;
    // The text at (x, y) with the font, its escapement and the alignment.
    virtual void scriviTesto(int x, int y, const std::string& testo) = 0;

    // The screen cursor shown over the surface, by number (cursoreNormale ...).
    virtual void cursore(int numero) = 0;
    // Cell height and average character width of the font, in pixels. Without a real
    // font: the cell at 96 pixels an inch and half of it.
    virtual void metricheTesto(int& altezzaCella, int& larghezzaMedia) const
    {
        const FontTela f = font();
        altezzaCella = f.altezzaPixel > 0 ? f.altezzaPixel : f.dimensione * 96 / 72;
        larghezzaMedia = altezzaCella / 2;
    }
    // The advance of the text in the font, in pixels: the average width a character.
    virtual int larghezzaTesto(const std::string& testo) const
    {
        int cella = 0, media = 0;
        metricheTesto(cella, media);
        return static_cast<int>(testo.size()) * media;
    }
};
