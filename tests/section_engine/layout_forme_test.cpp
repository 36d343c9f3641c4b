// The stirrup and tie layouts of the I, C, L, V and inverted-T families, point by point,
// against values worked by hand from the layout rules.
//
// Every section has cover c = 3, smallest offered bar 10 mm and required bar phiL = 16 mm:
// - the bar line B lies c + 0.05 * 10 = 3.5 cm inside the outline (B(j) the image of
//   vertex j), the tie line e lies c + 1 = 4 cm inside;
// - Hr = H - 2 c - 1 is the span of the points along a rib face;
// - the spans across a leg are L = t - 2 c - 0.1 phiL = t - 7.6 for a leg t thick.
// Stirrups side by side (staffeAffiancate 1): a side crossed by n stirrups gets n - 1
// points; ties are given by count (modoSpilli 0).
#include "section_engine/calc_comm.h"
#include "section_engine/vettori_sezione.h"

#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

struct Riga {
    int lato;
    std::vector<Punto2D> punti;
};

struct Caso {
    const char* nome;
    std::function<void(SezioneProva&)> prepara;
    std::vector<int> senzaFerroSpigolo;   // re-entrant corners
    std::vector<Riga> staffe;             // ferriStaffeLato; unlisted sides stay empty
    std::vector<Riga> spilli;             // ferriSpilliLato; unlisted sides hold no tie
};

constexpr Punto2D vuoto_{puntoVuoto, puntoVuoto};

// Cover 3, bars of 16, and the stirrup legs and ties asked in x and y.
void opzioni(SezioneProva& s, int bracciX, int bracciY, int spilliX, int spilliY)
{
    s.opz.copriferro = 3;
    s.opz.diamLongRichiesto = 16;
    s.opz.dimMinBracci = 10;
    s.opz.staffeAffiancate = 1;
    s.opz.modoSpilli = 0;
    s.opz.nBracciX = bracciX;
    s.opz.nBracciY = bracciY;
    s.opz.nSpilliX = spilliX;
    s.opz.nSpilliY = spilliY;
}

// The shape's dimensions in the order of its fields; a negative one stays as it is.
struct Dimensioni {
    TipoSezione tipo;
    double base, altezza, spessoreSup = -1, baseSup = -1, baseInf = -1, spessoreInf = -1;
};

void costruisci(SezioneProva& s, const Dimensioni& d)
{
    FormaSez& f = s.forma;
    f.tipoSezione = d.tipo;
    f.base = d.base;
    f.altezza = d.altezza;
    for (auto [campo, valore] : {std::pair{&f.spessoreSup, d.spessoreSup}, {&f.baseSup, d.baseSup},
                                 {&f.baseInf, d.baseInf}, {&f.spessoreInf, d.spessoreInf}})
        if (valore >= 0)
            *campo = valore;
    f.costruisciContorno();
}

// I: web 12, height 60, top flange 40 x 10, bottom flange 30 x 8 (vertices from
// (-15, -30) clockwise). eb = (30 - 12) / 2 = 9, et = (40 - 12) / 2 = 14.
void sezioneI(SezioneProva& s)
{
    costruisci(s, {sezI, 12, 60, 10, 40, 30, 8});
    opzioni(s, 2, 3, 1, 2);
}

// C open to the right: web 20, height 60, flanges 50 long and 12 thick; vertices (0, 0),
// (0, 60), (50, 60), (50, 48), (20, 48), (20, 12), (50, 12), (50, 0).
void sezioneC(SezioneProva& s)
{
    costruisci(s, {sezC, 20, 60, -1, -1, 50, 12});
    opzioni(s, 2, 3, 1, 2);
}

// L: upright leg 30 wide and 60 high, lower leg to x = 70 and 25 thick; vertices (0, 0),
// (0, 60), (30, 60), (30, 25), (70, 25), (70, 0). Stirrups overlapping by half.
void sezioneL(SezioneProva& s)
{
    costruisci(s, {sezL, 30, 60, -1, -1, 70, 25});
    opzioni(s, 1, 2, 1, 2);
    s.opz.staffeAffiancate = 0;
    s.opz.dimMinBracci = 20;
    // The lower leg's stirrup legs and ties.
    s.opz.nBracciX2 = s.opz.nSpilliX2 = 2;
    s.opz.nBracciY2 = s.opz.nSpilliY2 = 1;
}

// V with legs rising 4 in 3 (cos 0.6, sin 0.8): left leg 50 long and 15 thick, right leg
// 40 long and 15 thick. Vertices (0, 0), (-30, 40), (-18, 49), inner corner (0, 25),
// (12, 41), (24, 32).
void sezioneV(SezioneProva& s)
{
    s.forma.angoloV = std::atan2(0.8, 0.6) * 180 / std::numbers::pi;
    costruisci(s, {sezV, 15, 50, -1, -1, 40, 15});
    opzioni(s, 3, 3, 0, 0);
    s.opz.nSpilliX2 = 2;
}

// Inverted T: rib 40 wide, H 80; t the wing's end thickness, h its rise, wL and wR the
// wings' lengths.
void sezioneTRovescia(SezioneProva& s, double H, double t, double h, double wL, double wR)
{
    costruisci(s, {sezTRovescia, 40, H, t, wL, wR, h});
    opzioni(s, 2, 3, 1, 2);
}

const std::vector<Caso>& casi()
{
    static const std::vector<Caso> tabella = {
        {"I", sezioneI, {2, 3, 8, 9},
         {
             // web faces: P = B(0) + eb = (-2.5, -26.5), Q = B(5) + et = (-2.5, 26.5);
             // nY - 1 = 2 points at thirds of 53, then P and Q
             {2, {{-2.5, -26.5 + 53.0 / 3}, {-2.5, -26.5 + 106.0 / 3},
                  {-2.5, -26.5}, {-2.5, 26.5}}},
             {8, {{2.5, -26.5 + 53.0 / 3}, {2.5, -26.5 + 106.0 / 3}, {2.5, -26.5}, {2.5, 26.5}}},
             // top [B(5) + et, B(6) - et] = [(-2.5, 26.5), (2.5, 26.5)]: nX - 1 = 1 point
             {5, {{0, 26.5}}},
             // bottom [B(0) + eb, B(11) - eb]
             {11, {{0, -26.5}}},
         },
         {
             // web faces on the tie line x = -2, y from -26 to 26, two ties at thirds of 52
             {2, {{-2, -26 + 52.0 / 3}, {-2, -26 + 104.0 / 3}}},
             {8, {{2, -26 + 52.0 / 3}, {2, -26 + 104.0 / 3}}},
             // top and bottom tie lines shortened by et and eb: from x = -2 to 2
             {5, {{0, 26}}},
             {11, {{0, -26}}},
         }},
        {"C", sezioneC, {4, 5},
         {
             // outer web face B(0) = (3.5, 3.5) to B(1) = (3.5, 56.5): two points, then the
             // flanges' inner bar levels B(0) + |B(7) - B(6)| = 3.5 + 5, B(1) - |B(3) - B(2)|
             {0, {{3.5, 3.5 + 53.0 / 3}, {3.5, 3.5 + 106.0 / 3}, {3.5, 8.5}, {3.5, 51.5}}},
             // top: Lw = 20 - 7.6 = 12.4, Q = B(1) + Lw = (15.9, 56.5); one point, then Q
             {1, {{3.5 + 6.2, 56.5}, {15.9, 56.5}}},
             // inner web face [B(0) + Lw, B(1) + Lw] at x = 15.9
             {4, {{15.9, 3.5 + 53.0 / 3}, {15.9, 3.5 + 106.0 / 3}}},
             // bottom: Q = B(0) + Lw along the bottom
             {7, {{3.5 + 6.2, 3.5}, {15.9, 3.5}}},
         },
         {
             // outer web face e(0) = (4, 4) to e(1) = (4, 56)
             {0, {{4, 4 + 52.0 / 3}, {4, 4 + 104.0 / 3}}},
             // top and bottom: 12.4 from e(1), e(0) along the flange; one tie in the middle
             {1, {{4 + 6.2, 56}}},
             {7, {{4 + 6.2, 4}}},
             // inner web face, across the web from side 0: x = 4 + 12.4
             {4, {{16.4, 4 + 52.0 / 3}, {16.4, 4 + 104.0 / 3}}},
         }},
        {"L", sezioneL, {},
         {
             // outer face of the upright leg, B(0) = (3.5, 3.5) to B(1) = (3.5, 56.5):
             // nBracciY + 1 = 3 parts of 53, then nBracciY2 = 1 part of Lh = 25 - 7.6
             {0, {{3.5, 3.5 + 53.0 / 3}, {3.5, 3.5 + 106.0 / 3}, {3.5, 3.5 + 17.4}}},
             // inner face of the upright leg: [B(0) + Lv, B(2)] = [(25.9, 3.5), (26.5, 56.5)],
             // nY - 1 + 1 = 2 points
             {2, {{25.9 + 0.6 / 3, 3.5 + 53.0 / 3}, {25.9 + 1.2 / 3, 3.5 + 106.0 / 3}}},
             // top of the lower leg: [B(0) + Lh, B(4)] = [(3.5, 20.9), (66.5, 21.5)]
             {3, {{3.5 + 63.0 / 3, 20.9 + 0.6 / 3}, {3.5 + 126.0 / 3, 20.9 + 1.2 / 3}}},
             // bottom, B(0) to B(5) = (66.5, 3.5): nBracciX2 + 1 = 3 parts of 63, then
             // nBracciX = 1 part of Lv = 30 - 7.6
             {5, {{3.5 + 63.0 / 3, 3.5}, {3.5 + 126.0 / 3, 3.5}, {3.5 + 22.4, 3.5}}},
         },
         {
             // side 0: cY + cY2 = 3 ties over 25 - 7.6 = 17.4 from e(0) = (4, 4) upwards
             {0, {{4, 4 + 17.4 / 4}, {4, 4 + 17.4 / 2}, {4, 4 + 17.4 * 3 / 4}}},
             // top of the upright leg e(1) = (4, 56) to e(2) = (26, 56)
             {1, {{15, 56}}},
             // side 2: cY = 2 ties over 30 - 7.6 = 22.4 from e(0) along the bottom
             {2, {{4 + 22.4 / 3, 4}, {4 + 44.8 / 3, 4}}},
             // side 3: cX2 = 2 ties over 17.4 from e(0) upwards
             {3, {{4, 4 + 17.4 / 3}, {4, 4 + 34.8 / 3}}},
             // end of the lower leg e(5) = (66, 4) to e(4) = (66, 21)
             {4, {{66, 12.5}}},
             // side 5: cX + cX2 = 3 ties over 22.4 from e(0) along the bottom
             {5, {{4 + 5.6, 4}, {4 + 11.2, 4}, {4 + 16.8, 4}}},
         }},
        {"V", sezioneV, {},
         {},   // no stirrup pattern: corner bars only
         {
             // e(2) = (-18.8, 43.4) (vertex 2 moved 4 along both leg directions), e(3) =
             // (0, 25 - 4 / 0.6), e(4) = (12.8, 35.4); nSpilliX2 = 2 ties on sides 0, 2, 3, 5:
             // on the inner faces at thirds of e(2) to e(3) and of e(3) to e(4)
             {2, {{-18.8 + 18.8 / 3, 43.4 - (43.4 - 55.0 / 3) / 3},
                  {-18.8 + 37.6 / 3, 43.4 - 2 * (43.4 - 55.0 / 3) / 3}}},
             {3, {{12.8 / 3, 55.0 / 3 + (35.4 - 55.0 / 3) / 3},
                  {25.6 / 3, 55.0 / 3 + 2 * (35.4 - 55.0 / 3) / 3}}},
             // the outer faces hold the far ends of those ties, 15 - 8 = 7 across the leg:
             // from e(1) = (-24.4, 39.2) along e(3) - e(2), from e(5) = (18.4, 31.2) along
             // e(3) - e(4)
             {0, {{-24.4 + 18.8 / 3, 39.2 - (43.4 - 55.0 / 3) / 3},
                  {-24.4 + 37.6 / 3, 39.2 - 2 * (43.4 - 55.0 / 3) / 3}}},
             {5, {{18.4 - 12.8 / 3, 31.2 - (35.4 - 55.0 / 3) / 3},
                  {18.4 - 25.6 / 3, 31.2 - 2 * (35.4 - 55.0 / 3) / 3}}},
         }},
        // Right wing 30 long, 20 thick at its end, rising 10 (variant 9): vertices
        // (-20, -40), (-20, 40), (20, 40), (20, -10), (50, -20), (50, -40).
        // Hr = 80 - 7 = 73, the wing's level H - t - h = 50 below the top bar line.
        {"T rovescia 9", [](SezioneProva& s) { sezioneTRovescia(s, 80, 20, 10, 0, 30); }, {3},
         {
             {0, {{-16.5, 36.5 - 50}, {-16.5, -36.5 + 73.0 / 3}, {-16.5, -36.5 + 146.0 / 3}}},
             {1, {{0, 36.5}}},
             {2, {{16.5, 36.5 - 50}, {16.5, 36.5 - 73.0 / 3}, {16.5, 36.5 - 146.0 / 3}}},
             // bottom [B(0), B(5) - wR] = [(-16.5, -36.5), (16.5, -36.5)]
             {5, {{0, -36.5}}},
         },
         // the ties are counted but no segment is laid for this variant
         {{0, {vuoto_, vuoto_}}, {2, {vuoto_, vuoto_}}, {1, {vuoto_}}, {5, {vuoto_}}}},
        // Flat right wing (variant 10): the left face keeps the point at the wing's level
        // H - t = 60 below the top bar line, the right face has none.
        {"T rovescia 10", [](SezioneProva& s) { sezioneTRovescia(s, 80, 20, 0, 0, 30); }, {3},
         {
             {0, {{-16.5, 36.5 - 60}, {-16.5, -36.5 + 73.0 / 3}, {-16.5, -36.5 + 146.0 / 3}}},
             {1, {{0, 36.5}}},
             {2, {{16.5, 36.5 - 73.0 / 3}, {16.5, 36.5 - 146.0 / 3}}},
             {5, {{0, -36.5}}},
         },
         {{0, {vuoto_, vuoto_}}, {2, {vuoto_, vuoto_}}, {1, {vuoto_}}, {5, {vuoto_}}}},
        // Flat left wing 30 long and 20 thick (variant 12): vertices (-50, -40), (-50, -20),
        // (-20, -20), (-20, 40), (20, 40), (20, -40). The wing's level: H - t = 60.
        {"T rovescia 12", [](SezioneProva& s) { sezioneTRovescia(s, 80, 20, 0, 30, 0); }, {2},
         {
             {2, {{-16.5, 36.5 - 73.0 / 3}, {-16.5, 36.5 - 146.0 / 3}}},
             {3, {{0, 36.5}}},
             {4, {{16.5, 36.5 - 60}, {16.5, -36.5 + 73.0 / 3}, {16.5, -36.5 + 146.0 / 3}}},
             // bottom [B(0) + wL, B(5)] = [(-16.5, -36.5), (16.5, -36.5)]
             {5, {{0, -36.5}}},
         },
         {
             // side 2 from e(3) = (-16, 36) down over 80 - 2 c - 1 = 73
             {2, {{-16, 36 - 73.0 / 3}, {-16, 36 - 146.0 / 3}}},
             {3, {{0, 36}}},
             // side 4 counted back from e(5) = (16, -36) to e(4) = (16, 36)
             {4, {{16, -36 + 24}, {16, -36 + 48}}},
             // bottom from e(0) = (-46, -36) to e(5)
             {5, {{-15, -36}}},
         }},
        // Left wing 30 long, 20 thick, rising 10 (variant 11): as variant 12, with the
        // wing's level H - t - h = 50 below the top bar line on the left rib face too.
        {"T rovescia 11", [](SezioneProva& s) { sezioneTRovescia(s, 80, 20, 10, 30, 0); }, {2},
         {
             {2, {{-16.5, 36.5 - 50}, {-16.5, 36.5 - 73.0 / 3}, {-16.5, 36.5 - 146.0 / 3}}},
             {3, {{0, 36.5}}},
             {4, {{16.5, 36.5 - 50}, {16.5, -36.5 + 73.0 / 3}, {16.5, -36.5 + 146.0 / 3}}},
             {5, {{0, -36.5}}},
         },
         {
             {2, {{-16, 36 - 73.0 / 3}, {-16, 36 - 146.0 / 3}}},
             {3, {{0, 36}}},
             {4, {{16, -12}, {16, 12}}},
             {5, {{-15, -36}}},
         }},
        // Left wing as tall as the rib (variant 4), H 60, wing 30 long, 40 thick rising 20:
        // vertices (-50, -30), (-50, 10), (-20, 30), (20, 30), (20, -30). Rib rectangle
        // R0 = V0 + (30 - 2.5) = (-22.5, -30), R1 = V2 - 2.5 = (-22.5, 30), R2 = V3, R3 = V4:
        // 42.5 x 60.
        {"T rovescia 4", [](SezioneProva& s) { sezioneTRovescia(s, 60, 40, 20, 30, 0); }, {},
         {
             // ny = 3 stirrups as in variant 0; their right stretches 3.5 inside x = 20
             {0, {{-19, -26.5}, {-19, -30 + 52.0 / 3 + 4.5},
                  {-19, -30 + 52.0 / 3 + 3.5}, {-19, -30 + 104.0 / 3 + 4.5},
                  {-19, -30 + 104.0 / 3 + 3.5}, {-19, 26.5}}},
             {2, {{16.5, -30 + 52.0 / 3 + 4.5}, {16.5, -26.5},
                  {16.5, -30 + 104.0 / 3 + 4.5}, {16.5, -30 + 52.0 / 3 + 3.5},
                  {16.5, 26.5}, {16.5, -30 + 104.0 / 3 + 3.5}}},
             // nx = 2 stirrups 2 (17.25 / 2 + 4) = 25.25 wide, 17.25 apart ((42.5 - 8) / 2)
             {1, {{-19, 26.5}, {-0.75, 26.5}, {-1.75, 26.5}, {16.5, 26.5}}},
             {3, {{-19, -26.5}, {-0.75, -26.5}, {-1.75, -26.5}, {16.5, -26.5}}},
         },
         {
             // one tie at 4 + 34.5 / 2 from R0 across x; two at 4 + k 52 / 3 across y,
             // 42.5 - 8 long
             {1, {{-1.25, 26}}},
             {3, {{-1.25, -26}}},
             {0, {{-18.5, -26 + 52.0 / 3}, {-18.5, -26 + 104.0 / 3}}},
             {2, {{16, -26 + 52.0 / 3}, {16, -26 + 104.0 / 3}}},
         }},
        // Wings as tall as the rib (variant 0): H 60, wings 30 and 20 long, 40 thick at
        // their ends rising 20; vertices (-50, -30), (-50, 10), (-20, 30), (20, 30),
        // (40, 10), (40, -30). Rib rectangle, d = 3.5: R0 = V0 + (30 - 2.5) = (-22.5, -30),
        // R1 = V2 - 2.5 = (-22.5, 30), R2 = V3 + 2.5 = (22.5, 30), R3 = V5 - 17.5.
        {"T rovescia 0", [](SezioneProva& s) { sezioneTRovescia(s, 60, 40, 20, 30, 20); }, {},
         {
             // nx = 2 stirrups 2 w = 2 (18.5 / 2 + 4) = 26.5 wide, 18.5 apart (off = 4,
             // (45 - 8) / 2 = 18.5), each moved in by 3.5: their top and bottom stretches
             {1, {{-19, 26.5}, {0.5, 26.5}, {-0.5, 26.5}, {19, 26.5}}},
             {3, {{-19, -26.5}, {0.5, -26.5}, {-0.5, -26.5}, {19, -26.5}}},
             // ny = 3 stirrups 2 w = 52 / 3 + 8 high, 52 / 3 apart ((60 - 8) / 3): their
             // left stretches (bottom, top) on side 0, right ones (top, bottom) on side 2
             {0, {{-19, -26.5}, {-19, -30 + 52.0 / 3 + 4.5},
                  {-19, -30 + 52.0 / 3 + 3.5}, {-19, -30 + 104.0 / 3 + 4.5},
                  {-19, -30 + 104.0 / 3 + 3.5}, {-19, 26.5}}},
             {2, {{19, -30 + 52.0 / 3 + 4.5}, {19, -26.5},
                  {19, -30 + 104.0 / 3 + 4.5}, {19, -30 + 52.0 / 3 + 3.5},
                  {19, 26.5}, {19, -30 + 104.0 / 3 + 3.5}}},
         },
         {
             // one tie across x at 4 + (45 - 8) / 2 from R0: x = 0, ends 4 inside
             {1, {{0, 26}}},
             {3, {{0, -26}}},
             // two ties across y at 4 + k (60 - 8) / 3 from R0, ends 4 inside R0-R1, R2-R3
             {0, {{-18.5, -26 + 52.0 / 3}, {-18.5, -26 + 104.0 / 3}}},
             {2, {{18.5, -26 + 52.0 / 3}, {18.5, -26 + 104.0 / 3}}},
         }},
        // Flat wings as tall as the rib (variant 1), H 80, wings 30 and 20 long: vertices
        // (-50, -40), (-50, 40), (40, 40), (40, -40); rib rectangle R0 = V0 + wL = (-20, -40),
        // R1 = V1 + wL, R2 = V2 - wR = (20, 40), R3 = V3 - wR.
        {"T rovescia 1", [](SezioneProva& s) { sezioneTRovescia(s, 80, 80, 0, 30, 20); }, {},
         {
             // ny = 3 stirrups 2 (24 / 2 + 4) = 32 high, 24 apart ((80 - 8) / 3), moved in
             // by 3.5: left stretches on side 0, right ones on side 2
             {0, {{-16.5, -36.5}, {-16.5, -11.5}, {-16.5, -12.5}, {-16.5, 12.5}, {-16.5, 11.5},
                  {-16.5, 36.5}}},
             {2, {{16.5, -11.5}, {16.5, -36.5}, {16.5, 12.5}, {16.5, -12.5}, {16.5, 36.5},
                  {16.5, 11.5}}},
             // nx = 2 stirrups 2 (16 / 2 + 4) = 24 wide, 16 apart ((40 - 8) / 2)
             {1, {{-16.5, 36.5}, {0.5, 36.5}, {-0.5, 36.5}, {16.5, 36.5}}},
             {3, {{-16.5, -36.5}, {0.5, -36.5}, {-0.5, -36.5}, {16.5, -36.5}}},
         },
         {
             // one tie at 4 + (40 - 8) / 2 from R0 across x, two at 4 + k (80 - 8) / 3 across y
             {1, {{0, 36}}},
             {3, {{0, -36}}},
             {0, {{-16, -12}, {-16, 12}}},
             {2, {{16, -12}, {16, 12}}},
         }},
        // T (web 30, H 60, flange 80 x 12), ties only: e(0) = (-11, -26), e(1) = (-11, 22),
        // e(3) = (-36, 26), e(4) = (36, 26), e(6) = (11, 22), e(7) = (11, -26).
        {"T",
         [](SezioneProva& s) {
             costruisci(s, {sezT, 30, 60, 12, 80});
             opzioni(s, 0, 0, 1, 2);
         },
         {1, 6},
         {},
         {
             {0, {{-11, -10}, {-11, 6}}},
             // the flange's top shortened by (80 - 30) / 2 at both ends
             {3, {{0, 26}}},
             {6, {{11, -10}, {11, 6}}},
             {7, {{0, -26}}},
         }},
    };
    return tabella;
}

void stessiPunti(const std::vector<Punto2D>& trovati, const std::vector<Punto2D>& attesi)
{
    ASSERT_EQ(trovati.size(), attesi.size());
    for (size_t i = 0; i < attesi.size(); ++i) {
        EXPECT_NEAR(trovati[i].x, attesi[i].x, 1e-9) << "point " << i;
        EXPECT_NEAR(trovati[i].y, attesi[i].y, 1e-9) << "point " << i;
    }
}

std::vector<Punto2D> rigaAttesa(const std::vector<Riga>& righe, int lato)
{
    for (const Riga& r : righe)
        if (r.lato == lato)
            return r.punti;
    return {};
}

CalcComm crea(SezioneProva& s)
{
    return CalcComm(&s.mat, &s.forma, &s.nFerri, s.pFerri.data(), s.aree.data(), &s.soll,
                    &s.risul, s.opz);
}

// A section prepared, then its engine built with a recorder watching.
struct Costruita {
    SezioneProva s;
    RegistratoreUtente ui;
    CalcComm c;
    explicit Costruita(const std::function<void(SezioneProva&)>& prepara)
        : c(crea((prepara(s), s))) {}
};

TEST(LayoutForme, StaffeESpilliPuntoPerPunto)
{
    for (const Caso& k : casi()) {
        SCOPED_TRACE(k.nome);
        Costruita x(k.prepara);
        const SezioneProva& s = x.s;
        const CalcComm& c = x.c;
        EXPECT_EQ(x.ui.contaSegnalazioni(), 0);
        EXPECT_TRUE(c.messaggi().vuota());
        for (int j = 0; j < s.forma.nLati; ++j) {
            SCOPED_TRACE(testing::Message() << "side " << j);
            bool rientrante = std::find(k.senzaFerroSpigolo.begin(), k.senzaFerroSpigolo.end(),
                                        j) != k.senzaFerroSpigolo.end();
            EXPECT_EQ(c.layoutLati().ferroSpigolo[j], rientrante ? 0 : 1);
            auto staffe = rigaAttesa(k.staffe, j);
            EXPECT_EQ(c.layoutLati().bracciLato[j], static_cast<int>(staffe.size()));
            stessiPunti(c.layoutLati().ferriStaffeLato[j], staffe);
            auto spilli = rigaAttesa(k.spilli, j);
            EXPECT_EQ(c.layoutLati().spilliLato[j], static_cast<int>(spilli.size()));
            stessiPunti(c.layoutLati().ferriSpilliLato[j], spilli);
        }
    }
}

// A variant read from a file that no outline sets belongs to no group: the inverted T whose
// right wing takes ties as variant 9 gets none.
TEST(LayoutForme, TRovesciaDiVarianteIgnotaSenzaSpilli)
{
    auto conVariante = [](int32_t numero) {
        return [numero](SezioneProva& s) {
            sezioneTRovescia(s, 80, 20, 10, 0, 30);
            s.forma.sottotipo = static_cast<SottotipoTRovescia>(numero);
        };
    };
    auto spilli = [](const CalcComm& c, int nLati) {
        int n = 0;
        for (int j = 0; j < nLati; ++j)
            n += c.layoutLati().spilliLato[j];
        return n;
    };
    Costruita nota(conVariante(9));
    EXPECT_GT(spilli(nota.c, nota.s.forma.nLati), 0);
    for (int32_t numero : {14, -1}) {
        Costruita ignota(conVariante(numero));
        EXPECT_EQ(spilli(ignota.c, ignota.s.forma.nLati), 0) << numero;
    }
}

// Dimensions that do not fit together: the layout is refused with a report naming the
// routine, and no point lands outside the concrete.
TEST(LayoutForme, SezioniDegeneriSenzaPuntiFuori)
{
    struct Degenere {
        const char* nome;
        std::function<void(SezioneProva&)> prepara;
        const char* messaggio;
    };
    const std::vector<Degenere> casiDegeneri = {
        // web 50 wider than both flanges: P = B(0) + (30 - 50) / 2 = (-21.5, -26.5), but
        // the bottom flange ends at x = -15
        {"I", [](SezioneProva& s) { sezioneI(s); s.forma.base = 50; s.forma.costruisciI(); },
         "CalcComm::calcPosFerriStaffe() punto fuori sezione"},
        // flanges of no thickness: vertices 2 and 3 coincide
        {"C", [](SezioneProva& s) { sezioneC(s); s.forma.spessoreInf = 0; s.forma.costruisciC(); },
         "atan(0//0) commsezSp3 6calcCopriferro()"},
        // web 5 thick: Lw = 5 - 7.6 < 0 would put the inner web face's bars at x = 3.5 - 2.6,
        // in the cover of the outer face
        {"C sottile", [](SezioneProva& s) { sezioneC(s); s.forma.base = 5; s.forma.costruisciC(); },
         "CalcComm::calcPosFerriStaffe() punto fuori sezione"},
        // lower leg 70 thick in a height of 60: B(0) + Lh = 3.5 + 62.4 lies above the top
        {"L", [](SezioneProva& s) { sezioneL(s); s.forma.spessoreInf = 70; s.forma.costruisciL(); },
         "CalcComm::calcPosFerriStaffe() punto fuori sezione"},
        // parallel legs: the inner corner does not exist
        {"V", [](SezioneProva& s) { sezioneV(s); s.forma.angoloV = 90; s.forma.costruisciV(); },
         "Atan(0//0) commsezSp3 calcCopriferro() 3"},
        // wing 60 thick rising 30 in a height of 80: the wing's level on the rib face,
        // H - t - h = -10 below B(3) = (-16.5, 36.5), lies 6.5 above the top
        {"T rovescia", [](SezioneProva& s) { sezioneTRovescia(s, 80, 60, 30, 30, 30); },
         "CalcComm::calcPosFerriStaffe() punto fuori sezione"},
    };
    for (const Degenere& k : casiDegeneri) {
        SCOPED_TRACE(k.nome);
        Costruita x(k.prepara);
        EXPECT_EQ(x.ui.contaSegnalazioni(), 0);
        ASSERT_GE(x.c.messaggi().size(), 1u);
        EXPECT_EQ(x.c.messaggi()[0].gravita, Gravita::erroreInterno);
        EXPECT_EQ(x.c.messaggi()[0].messaggio, k.messaggio);
        for (int j = 0; j < x.s.forma.nLati; ++j) {
            EXPECT_EQ(x.c.layoutLati().bracciLato[j], 0) << j;
            EXPECT_TRUE(x.c.layoutLati().ferriStaffeLato[j].empty()) << j;
        }
        EXPECT_TRUE(x.c.puntiNellaSezione(x.c.layoutLati().ferriSpilliLato));
    }
}

} // namespace
