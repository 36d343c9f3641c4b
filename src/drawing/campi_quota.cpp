/*
 * Settles the record of a dimension or of a text along a segment before it is drawn. impostaQuota
 * takes the points as the caller gives them, fixes type, text, order and angle, and leaves them in
 * the record; the other functions recognise types, format a measured length, turn the text into
 * its DXF or font form and hold the style.
 */
#include "drawing/campi_quota.h"

#include "drawing/opzioni_cad.h"
#include "foundation/geometria_piana.h"
#include "foundation/testi.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {
constexpr std::size_t lunghezzaMassimaTestoFont = 299;
}

bool eQuota(int tipo)
{
    return tipo == 1;
}

bool eTestoSuSegmento(int tipo)
{
    return tipo == 4 || tipo == 5 || (tipo >= 8 && tipo <= 11);
}

std::string testoMisura(double lunghezza)
{
    // One decimal, dropped when it is zero: a 12.5 cm overhang reads "12.5", never "12",
    // and a whole length stays "30". Lengths kept in single precision (12.4999) come back.
    std::string t = formatta("%.1f", lunghezza);
    if (t.size() > 2 && t.compare(t.size() - 2, 2, ".0") == 0)
        t.resize(t.size() - 2);
    // A length such as -0.04 prints as "-0.0" and loses its decimal above, so the sign is dropped
    // here too.
    return t == "-0" ? "0" : t;
}

std::string convertiTestoDxf(const std::string& testo)
{
    std::string r;
    for (char c : testo) {
        if (c == '@')
            r += "%%c";
        else
            r += c;
    }
    // The limit counts the expanded text: each at sign uses three of the 199 characters.
    return r.substr(0, 199);
}

std::string testoFont(const std::string& testo)
{
    std::string t;
    // The cut comes before the replacement, so the result can exceed 299 bytes: each at sign
    // becomes two bytes of UTF-8.
    for (char c : testo.substr(0, lunghezzaMassimaTestoFont))
        t += c == '@' ? std::string("\xC3\x98") : std::string(1, c);
    return t;
}

bool CampiQuota::impostaQuota(float ax1, float ay1, float ax2, float ay2, int tipo, const std::string& t)
{
    tipoQuota = tipo;
    x1 = ax1, y1 = ay1, x2 = ax2, y2 = ay2;
    const bool misurato = t.empty();
    testo = misurato ? testoMisura(distanza2D(x1, y1, x2, y2)) : t;
    double dx = double(x2) - x1, dy = double(y2) - y1;
    if (tipo == 6 || tipo == 7) {
        // The side must be settled before the swaps below lose the caller's direction. Type 6
        // drawn rightward becomes 4, drawn leftward 5; type 7 gives the opposite.
        bool sinistra = dx > 0.01 ? true : dx < -0.01 ? false : dy > 0.01;
        tipoQuota = (sinistra == (tipo == 6)) ? 4 : 5;
    }
    // In single precision, as the points are kept.
    float fx = x2 - x1, fy = y2 - y1;
    if (fx > 0.01f) {
        angolo = std::atan2(fy, fx);
    } else if (fx < -0.01f) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        // fx and fy still hold the direction before the swap, hence the signs: from (10, 0) to (0,
        // 5) they are -10 and 5, and the angle is atan2(-5, 10), about -0.46.
        angolo = std::atan2(-fy, -fx);
    } else if (fy > 0.01f) {
        angolo = std::numbers::pi / 2;
    } else if (fy < -0.01f) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        angolo = std::numbers::pi / 2;
    } else {
        angolo = 0;
        // Coincident points are set a hundredth apart so that the segment keeps a direction; a
        // text measured above still reads "0".
        x2 = x1 + 0.01f;
    }
    return misurato;
}

void StileListaQuote::impostaStile(float angoloGradi, float larghezza, float altezza, int orizzontale,
                                   int verticale)
{
    angoloTesto = angoloGradi * std::numbers::pi * (1.0 / 180.0);
    larghezzaCarattere = larghezza;
    altezzaTesto = altezza;
    allineamentoOrizz = orizzontale;
    allineamentoVert = verticale;
}

RiferimentoQuota riferimentoQuota(double bx, double by, double direzione)
{
    return {bx, by, std::cos(direzione), std::sin(direzione)};
}

StileEstremi stileEstremi(const OpzioniCad* opzioni)
{
    // Without options both choices fall back to code 1, text outside and ticks.
    return {!opzioni || opzioni->posTestoQuote == 1, !opzioni || opzioni->estremiQuote == 1};
}
