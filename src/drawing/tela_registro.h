#pragma once
// A canvas that paints nothing and keeps every line, shape, fill and text it is asked
// for, with the pen, brush and font in force: what a sketch draws can be read back
// without a display.
#include "drawing/tela.h"

#include <string>
#include <vector>

class TelaRegistro : public Tela {
public:
    struct Linea {
        PixelPunto da, a;
        TColor colore;
        int stile, larghezza;
        ModoPenna modo;
    };
    struct Ellisse {
        int x1, y1, x2, y2;
        TColor penna, pennello;
    };
    struct Poligono {
        std::vector<PixelPunto> punti;
        TColor penna, pennello;
        int stilePennello;
    };
    struct Riempimento {
        PixelPunto da;
        TColor bordo, pennello;
        int stilePennello;
    };
    struct Testo {
        PixelPunto a;
        std::string testo;
        FontTela font;
        TColor colore;
        int allineamento;
        bool trasparente;
    };

    explicit TelaRegistro(RettangoloPixel client) : client_(client) {}
    void cambiaClient(RettangoloPixel client) { client_ = client; }

    RettangoloPixel rettangoloClient() const override { return client_; }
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
    void cursore(int numero) override { cursori.push_back(numero); }

    // The texts written, in order, and the first text equal to the given one (or null).
    std::vector<std::string> soloTesti() const;
    const Testo* cercaTesto(const std::string& testo) const;
    void azzera();

    std::vector<Linea> linee;
    std::vector<Ellisse> ellissi;
    std::vector<Poligono> poligoni;
    std::vector<Riempimento> riempimenti;
    std::vector<Testo> testi;
    std::vector<int> cursori;  // every cursor set, in order

private:
    RettangoloPixel client_;
    TColor colorePenna_ = 0, pennello_ = 0xFFFFFF, coloreTesto_ = 0;
    int stilePenna_ = psSolid, larghezzaPenna_ = 1, stilePennello_ = bsSolid;
    int allineamento_ = 0;
    bool trasparente_ = false;
    ModoPenna modo_ = ModoPenna::copia;
    FontTela font_;
    PixelPunto penna_;
};
