#pragma once
// The canvas of the 2D context painted into an image: lines pixel by pixel as the
// desktop canvas draws them (end pixel left out, dotted and dashed patterns, inverting
// pen), shapes and texts with a painter, border flood fill on the pixels themselves.
// The same image serves the paint box on screen, the report and the tests.
#include "drawing/tela.h"

#include <QImage>
#include <functional>

class TelaQt : public Tela {
public:
    explicit TelaQt(int larghezza = 1, int altezza = 1, TColor sfondo = 0xFFFFFF);

    QImage& immagine() { return immagine_; }
    const QImage& immagine() const { return immagine_; }
    // A new image of the given size, filled with the colour.
    void ridimensiona(int larghezza, int altezza, TColor sfondo);
    void pulisci(TColor sfondo);
    // The pixel's colour as 0x00BBGGRR.
    TColor pixel(int x, int y) const;

    static QColor colore(TColor c);

    RettangoloPixel rettangoloClient() const override;
    void setPenna(TColor colore, int stile, int larghezza) override;
    void setModoPenna(ModoPenna modo) override { modo_ = modo; }
    ModoPenna modoPenna() const override { return modo_; }
    void setPennello(TColor colore, int stile) override;
    TColor colorePennello() const override { return pennello_; }
    void setSfondoTrasparente(bool trasparente) override { trasparente_ = trasparente; }
    void setFont(const FontTela& font) override { font_ = font; }
    FontTela font() const override { return font_; }
    void setColoreTesto(TColor colore) override { coloreTesto_ = colore; }
    void setAllineamento(int flag) override { allineamento_ = flag; }
    void spostaA(int x, int y) override { penna_ = {x, y}; }
    PixelPunto posizionePenna() const override { return penna_; }
    void lineaA(int x, int y) override;
    void ellisse(int x1, int y1, int x2, int y2) override;
    void poligono(const std::vector<PixelPunto>& punti) override;
    void riempiBordo(int x, int y, TColor bordo) override;
    void scriviTesto(int x, int y, const std::string& testo) override;
    // Passed to the widget that shows the image, if any.
    void cursore(int numero) override
    {
        if (suCursore)
            suCursore(numero);
    }
    std::function<void(int numero)> suCursore;
    void metricheTesto(int& altezzaCella, int& larghezzaMedia) const override;
    int larghezzaTesto(const std::string& testo) const override;

private:
    void puntoPenna(int x, int y);
    bool accesoNelMotivo(int passo) const;
    bool pixelDelPennello(int x, int y) const;
    void preparaPittore(class QPainter& p) const;
    class QFont fontQt() const;

    QImage immagine_;
    TColor colorePenna_ = 0, pennello_ = 0xFFFFFF, coloreTesto_ = 0;
    int stilePenna_ = psSolid, larghezzaPenna_ = 1, stilePennello_ = bsSolid;
    int allineamento_ = 0;
    bool trasparente_ = false;
    ModoPenna modo_ = ModoPenna::copia;
    FontTela font_;
    PixelPunto penna_;
};
