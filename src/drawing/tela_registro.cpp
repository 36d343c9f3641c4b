/*
 * Records drawing calls in one vector per kind, each entry copying the pen, brush or font state
 * that applies to it. Setters affect only later entries, so set the state before drawing.
 */
#include "drawing/tela_registro.h"

void TelaRegistro::setPenna(TColor colore, int stile, int larghezza)
{
    colorePenna_ = colore;
    stilePenna_ = stile;
    larghezzaPenna_ = larghezza;
}

void TelaRegistro::setPennello(TColor colore, int stile)
{
    pennello_ = colore;
    stilePennello_ = stile;
}

void TelaRegistro::lineaA(int x, int y)
{
    // Store the line before moving the pen, since its start is the old position: from (0,0), lines
    // to (10,0) and (10,5) chain.
    linee.push_back({penna_, {x, y}, colorePenna_, stilePenna_, larghezzaPenna_, modo_});
    penna_ = {x, y};
}

void TelaRegistro::ellisse(int x1, int y1, int x2, int y2)
{
    ellissi.push_back({x1, y1, x2, y2, colorePenna_, pennello_});
}

void TelaRegistro::poligono(const std::vector<PixelPunto>& punti)
{
    poligoni.push_back({punti, colorePenna_, pennello_, stilePennello_});
}

void TelaRegistro::riempiBordo(int x, int y, TColor bordo)
{
    riempimenti.push_back({{x, y}, bordo, pennello_, stilePennello_});
}

void TelaRegistro::scriviTesto(int x, int y, const std::string& testo)
{
    testi.push_back({{x, y}, testo, font_, coloreTesto_, allineamento_, trasparente_});
}

std::vector<std::string> TelaRegistro::soloTesti() const
{
    std::vector<std::string> t;
    for (const Testo& x : testi)
        t.push_back(x.testo);
    return t;
}

// The pointer refers into testi, so a later scriviTesto or azzera can invalidate it.
const TelaRegistro::Testo* TelaRegistro::cercaTesto(const std::string& testo) const
{
    for (const Testo& t : testi)
        if (t.testo == testo)
            return &t;
    return nullptr;
}

// Drops the records but keeps pen, brush, font and pen position.
void TelaRegistro::azzera()
{
    linee.clear();
    ellissi.clear();
    poligoni.clear();
    riempimenti.clear();
    testi.clear();
    cursori.clear();
}
