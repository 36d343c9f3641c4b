// The jobs of the calculation's further roads, with their numbers worked by hand: see
// lavori_strade.h. Units as in lavori_riferimento.h: kg, cm, kg/cm²; the punching values
// are the engine's own N and mm.
//
// The built-in material: fck 24.9 MPa = 253.82 kg/cm², fcd = 0.85·fck/1.5 = 143.83 kg/cm²,
// fyd = 450/1.15 MPa = 3988.8 kg/cm², the allowable steel stress 2599.4 kg/cm², concrete
// weighing 2548.42 kg/m³. The column is 30 x 30 and the base 200 x 200 unless a job says
// otherwise; lean concrete 15 cm thick under the base.
#include "lavori_strade.h"

#include "footing/puntoni_nodi.h"
#include "footing/risul_quz.h"

namespace {

const RisulBiccDir& bicchiereA(const EsitoLavoro& e) { return e.risulBicc.direzioneA; }

// A tall footing's strut at the node under the column, and that node's face under it, as
// recorded (footing/puntoni_nodi.h); -1 where nothing is.
double puntone(const EsitoLavoro& e, size_t k)
{
    const auto p = puntoniNodiDi(e.risul);
    const PuntoniCombinazione* g = p ? (*p)[k].governante() : nullptr;
    return g ? g->puntoni.sPuntone : -1;
}
double nodo(const EsitoLavoro& e, size_t k)
{
    const auto p = puntoniNodiDi(e.risul);
    const PuntoniCombinazione* g = p ? (*p)[k].governante() : nullptr;
    return g ? g->puntoni.sNodo : -1;
}

}  // namespace

const std::vector<LavoroStrada>& lavoriStrade()
{
    static const std::vector<LavoroStrada> l = {
    // Socket by allowable stresses (CNR 10025/84) whose design passes every check: the
    // sides follow the 30 x 30 column with gaps of 3 (base) and 5 (top) and walls 15 thick,
    // so that the inner sides 36 and 40 leave the gaps the checks ask (6 and 10). Direction
    // A takes Mx = 1500 kg·m with Ty = 300 kg over the pocket depth lp = 50.
    {"bicchiere TA", R"(metodo 0
normativa 0
pilastro 30 30
pareti 3 5 15 15
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
comb 2 45000 1500 800 500 300
)",
     "bicchiere alle tensioni ammissibili (CNR 10025/84), progetto con tutte le verifiche positive",
     {{"volume del bicchiere (cm³)", [](const EsitoLavoro& e) { return e.risulBicc.volumeCls; }, 159000,
       "due tronchi di piramide h/3·(A1 + A2 + √(A1·A2)), h = 50: 66 x 66 a 70 x 70 esterno, 36 x 36 a "
       "40 x 40 interno: 50/3·(13876 − 4336) (calcolo a mano)"},
      {"forza sul bordo superiore F'Sd, dir. A (kg)", [](const EsitoLavoro& e) { return bicchiereA(e).fSdSup; },
       4912.5, "3/2·(M/lp + 11·V/12) = 1.5·(150000/50 + 11·300/12) (CNR 10025/84, bicchiere)"},
      {"momento della trave frontale, dir. A (kg·cm)", [](const EsitoLavoro& e) { return bicchiereA(e).mSolTrave; },
       30958.984, "q·L²/12, q = F'Sd/bps = 4912.5/40, L = bps + tfs = 55 (trave incastrata, calcolo a mano)"},
      {"forza resistente dei tiranti orizzontali, dir. A (kg)",
       [](const EsitoLavoro& e) { return bicchiereA(e).ftTiranti; }, 2613.19,
       "Ast·σs,amm, Ast = 2Ø8 dei due rami del tirante = 1.00531 cm², σs,amm = 2599.4 (calcolo a mano)"},
      {"sicurezza dei tiranti orizzontali, dir. A", [](const EsitoLavoro& e) { return bicchiereA(e).csTiranti; },
       1.06389, "Ft/(F'Sd/2) = 2613.19/2456.25 (calcolo a mano)"}}},
    // The same socket by limit states after CNR 10025/98 (NTC 2018), passing too. Direction
    // A: Mx = 2000 kg·m, Ty = 400 kg, h = 50; the frontal walls d = tfs − 2.4 = 12.6, z =
    // 0.9·d = 11.34 and, as the report prints them, c = 20 and λ = c/z = 1.76367.
    {"bicchiere CNR 98", R"(metodo 1
normativa 3
pilastro 30 30
pareti 3 5 15 15
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
cnr 1
comb 2 60000 2000 1000 600 400
)",
     "bicchiere agli stati limite (CNR 10025/98), progetto con tutte le verifiche positive",
     {{"forza sul bordo superiore FS1, dir. A (kg)", [](const EsitoLavoro& e) { return bicchiereA(e).fS1; }, 6400,
       "V + 3/2·M/h = 400 + 1.5·200000/50 (CNR 10025/98, bicchiere)"},
      {"forza alla base FS2, dir. A (kg)", [](const EsitoLavoro& e) { return bicchiereA(e).fS2; }, 6000,
       "3/2·M/h = 1.5·200000/50 (CNR 10025/98, bicchiere)"},
      {"resistenza dei ferri del bordo superiore, dir. A (kg)",
       [](const EsitoLavoro& e) { return bicchiereA(e).fRdFerriSup; }, 9094.70,
       "2·As·(1 + α)·fyd/λ = 2·1.00531·2·3988.8/1.76367, As 2Ø8, α = 1 (CNR 10025/98)"},
      {"resistenza del calcestruzzo del bordo superiore, dir. A (kg)",
       [](const EsitoLavoro& e) { return bicchiereA(e).fRdClsSup; }, 8817.8,
       "0.8·d·(h/2)·fcd/(1 + λ²) = 0.8·12.6·25·143.83/4.11053 (CNR 10025/98)"},
      {"sicurezza dei ferri del bordo superiore, dir. A", [](const EsitoLavoro& e) { return bicchiereA(e).cs1; },
       1.42105, "9094.70/6400 (calcolo a mano)"}}},
    // A water table 70 cm below the ground, above the base: the footing top 40 below the
    // ground, so the base lies at D = 40 + 60 + 15 (lean concrete) = 115, 45 cm under the
    // water. Brinch-Hansen, φ 30° (M1), a centred load: no inclination and B' = B = 200.
    {"falda", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
quota 40
terreno 30 20 1800 2.5
falda 70 2000
comb 2 60000 0 0 0 0
)",
     "falda sopra il piano di posa: peso alleggerito e pressione dell'acqua tolta dal carico",
     {{"sovraccarico q sul piano di posa (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qDrenato; }, 0.171,
       "γ·zw + γ'·(D − zw) = 0.0018·70 + (0.0020 − 0.0010)·45 (tensioni efficaci, calcolo a mano)"},
      {"peso di volume del termine Nγ (kg/cm³)", [](const EsitoLavoro& e) { return e.risul.gammaNgamma; }, 0.001,
       "γ' = γsat − γw = 0.0020 − 0.0010: la falda sopra il piano di posa (calcolo a mano)"},
      {"pressione dell'acqua al piano di posa (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qwCarLim; },
       0.045, "γw·(D − zw) = 0.001·45 (calcolo a mano)"},
      {"fattore di profondità dq", [](const EsitoLavoro& e) { return e.risul.fattoriQ[2]; }, 1.165988,
       "1 + 2·tan φ·(1 − sin φ)²·D/B = 1 + 2·0.57735·0.25·0.575 (Brinch Hansen 1970)"},
      {"pressione limite qlim (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qlim; }, 7.68187,
       "q·Nq·sq·dq + ½·γ'·B·Nγ·sγ = 0.171·18.4011·1.3·1.165988 + 0.5·0.001·200·22.4025·1.3; la "
       "pressione dell'acqua è un'azione tolta dal carico (EN 1997-1 6.5.2.1), non sommata a qlim; Nq = "
       "e^(π tan φ)·tan²(45° + φ/2), Nγ = 2·(Nq + 1)·tan φ, sq = sγ = 1 + 0.1·Kp·B/L (Kp = 3) "
       "(calcolo a mano)"}}},
    // An undrained clay: φ = 0, cu = 0.5 kg/cm², adhesion 0.3. The base at D = 60 + 15 = 75,
    // k = D/B = 0.375; the centred load leaves ic = 1. R3: γR = 2.3.
    {"coesivo", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 0 0 1900 2.5
coesione 0 0.5 0.3
comb 2 40000 0 0 0 0
)",
     "terreno coesivo in condizione non drenata (φ = 0, cu)",
     {{"fattore di profondità dc", [](const EsitoLavoro& e) { return e.risul.fattoriC[2]; }, 1.15,
       "1 + 0.4·D/B = 1 + 0.4·75/200 (Brinch Hansen 1970, φ = 0)"},
      {"sovraccarico totale qu (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qNonDrenato; }, 0.1425,
       "γsat·D = 0.0019·75 (tensioni totali, calcolo a mano)"},
      {"pressione limite qlim (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qlim; }, 3.6891,
       "cu·Nc·sc·dc + qu = 0.5·5.14·1.2·1.15 + 0.1425, Nc = π + 2, sc = 1 + 0.2·B/L (EN 1997-1 D.3)"},
      {"tensione ammissibile (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.qamm; }, 1.6845,
       "(qlim − qu)/γR + qu = 3.5466/2.3 + 0.1425 (NTC 2018 tab. 6.4.I, R3)"},
      {"rapporto N·γR/Qlim", [](const EsitoLavoro& e) { return e.risul.rapportoCarLim; }, 0.747387,
       "(40000 + 1.3·6116.21)·2.3/(3.6891·40000) = 47951.07·2.3/147564 (calcolo a mano)"}}},
    // A footing as high as its overhang (90 ≥ 85): struts and a tie. Top bars instead of
    // closed stirrups. Its struts carry N and the column's moment My = 1000 kg·m (e = 1.667
    // cm along x): the heavier one fails, which the struts that carried N alone hid.
    {"plinto alto", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 90
terreno 30 20 1800 2.5
chiusi 0
comb 2 60000 2000 1000 0 0
)",
     "plinto alto (puntone e tirante) con ferri superiori in luogo degli staffoni",
     {{"plinto alto", [](const EsitoLavoro& e) { return double(e.risul.quzetoAlto); }, 1,
       "Htot/sbalzo = 90/85 ≥ 1 (calcolo a mano)"},
      {"tiro del tirante, dir. x (kg)", [](const EsitoLavoro& e) { return e.risul.risulDirX.tiro; }, 15317.444,
       "terreno senza trazioni, e = 100·My/N = 1.6667: R+ = N/2·(1 + 3e/L) = 30750 a s+ = (N·L/8 + M/2)/R+ = "
       "50.406504; pilastro 30 x 30, N/c·(1 ∓ 6e/c) = 1333.33 e 2666.67 kg/cm, la parte verso x+ che porta R+ lunga c+ = "
       "12.922936, risultante a p+ = 8.798473; x+ = s+ − p+ = 41.608031, T·z = R+·x+ = 1279446.95 (più di M = "
       "1.17229e6); z = d − a/2 = 85.5 − 3.942499/2 = 83.528751, a = T/(b·σRd), b = 30, σRd = (1 − 24.9/250)·fcd = "
       "0.9004·143.8328 = 129.50707 kg/cm² (puntone e tirante, EN 1992-1-1 5.6.4, 6.5.4(4)a)"},
      {"area del tirante, dir. x (cm²)", [](const EsitoLavoro& e) { return e.risul.risulDirX.areaInf; }, 3.840083,
       "T/fyd = 15317.44/3988.83 (calcolo a mano)"},
      {"tensione nel tirante, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.risulDirX.tensAcciaio; },
       3250.462, "T/(6 Ø10) = 15317.44/4.71239 (calcolo a mano)"},
      {"puntone al nodo sotto il pilastro, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return puntone(e, 0); },
       85.937514,
       "C/(w·b), il puntone del lato più caricato: θ = atan(83.528751/41.608031) = 63.5208°, C = T/cos θ = 34353.84, "
       "w = c+·sin θ + a·cos θ = 13.325125, b = 30: > 0.6·0.9004·143.8328 = 77.70 (EN 1992-1-1 6.5.2(2), eq. 6.56; "
       "con N solo, x = 42.5 per due puntoni uguali: 74.06)"},
      {"faccia del nodo sotto il pilastro, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return nodo(e, 0); },
       79.316344, "R+/(c+·b) = 30750/(12.922936·30) ≤ 129.51 (EN 1992-1-1 6.5.4(4)a, eq. 6.60)"},
      {"tensione massima al vertice (kg/cm²)",
       [](const EsitoLavoro& e) {
           double m = e.risul.tensVertici[0];
           for (double t : e.risul.tensVertici)
               m = t > m ? t : m;
           return m;
       },
       2.023165,
       "(60000 + 1.3·9174.31)/40000 + 0.15 + 0.075, peso 200·200·90·2548.42e-6 = 9174.31 kg "
       "(Navier, calcolo a mano)"}},
     false},
    // A column 35 cm from the left edge of a 235 x 200 base, 45 high (d = 400 mm), with a
    // moment that brings the soil's resultant back towards the middle: the control
    // perimeters of an edge column, punching bars and the perimeter u_out where they stop.
    // The column stands 200 mm off the edge, within 2d = 800 (where the edge cuts the basic
    // perimeter): an edge column off its edge by w = 200/800 = 0.25, of the way from the edge
    // column's readings (EN 1992-1-1 6.4.3(4), 6.4.5(3)) to the inner column's.
    {"punzonamento al bordo", R"(metodo 1
normativa 3
dimensioni 35 200 100 100 45
terreno 30 20 1800 4
comb 2 80000 0 40000 0 0
)",
     "pilastro vicino al bordo: perimetri di bordo, ferri a punzonamento e u_out",
     {{"vRd,max (N/mm²)", [](const EsitoLavoro& e) { return e.risul.vRdMaxPunz; }, 2.822,
       "0.4·ν·fcd = 0.4·0.5·0.85·24.9/1.5 (EN 1992-1-1 6.4.5(3))"},
      {"u0 del pilastro staccato dal bordo (mm)", [](const EsitoLavoro& e) { return e.risul.punzU0.u; }, 975,
       "(1 − w)·min(c2 + 3d, c2 + 2c1) + w·2(c1 + c2) = 0.75·min(300 + 1200, 300 + 600) + 0.25·1200, w = 200/800 "
       "(EN 1992-1-1 6.4.5(3) sul bordo, il contorno intero al limite dei bordi vicini)"},
      // u1 at a = 800 is Fig. 6.15's (EN 1992-1-1 6.4.2(4)), shorter than the outline cut
      // by the edge at x = -350 (column at the origin, its face at -150; 3817.56 mm): the
      // right side 300, the two right quarter arcs 2 x 400 pi and the straight top and
      // bottom from the edge to the column's far face, 2 x 500: u1 = 3813.27 mm. u1* keeps of
      // the edge cut (e - min(e/2, 1.5d)) = 500 - 250 the share 1 - w = 0.75: the base from
      // x = -162.5 on, u1* = 300 + 800 pi + 2 x 312.5 = 3438.27 mm; u1/u1* = 1.109066.
      // Inside u1: 500 x 1900 + 800 x 300 + 800² pi / 2 = 2,195,310 mm², its centroid
      // 241.027 mm right of the column; M1 = VEd e1 + Mx = 784,800 x 241.027 - 392.4e6 =
      // -203,241,695 N·mm, towards the inside: the edge reading is u1/u1*. W1 = ∫|x -
      // 241.027| along u1 = 300 x 708.97 (right side) + 2 x 170,514 (top and bottom) + 2 x
      // ∫|150 + 800 cos t - 241.027| 800 dt over the quarter arcs = 1,621,532 mm²; k = 0.6
      // (c1/c2 = 1, Table 6.1): the inner reading eq. 6.39 1 + 0.6 x 203,241,695 x 3813.27 /
      // (784,800 x 1,621,532) = 1.365408. β = 0.75 x 1.109066 + 0.25 x 1.365408 = 1.173152,
      // above u1/u1*.
      {"β in u0", [](const EsitoLavoro& e) { return e.risul.punzU0.beta; }, 1.173152,
       "(1 − w)·u1/u1* + w·(1 + k·|VEd·e1 + Mx|·u1/(VEd·W1)) = 0.75·3813.27/3438.27 + 0.25·1.365408, w = 200/800 "
       "(EN 1992-1-1 6.4.3(3), (4), eq. 6.39, 6.46)", 1e-4},
      // u_out (EN 1992-1-1 6.4.5(4), with the footing's vRd,c of 6.4.4(2)): the farthest
      // perimeter where beta(a) VEd,rid(a) / (u(a) d) = vRd,c 2d/a. Past a = 850 the
      // perimeters leave the base on the y edges, which are then near (6.4.2(4)), and of the
      // candidates the shortest is Fig. 6.15's towards the top edge (or its twin towards the
      // bottom one; towards the corner with the left edge, the same line in the base): the
      // run x = 150 + a from y = -150 up to the top edge, 1150, and the arc round the
      // column's bottom right corner down to the bottom edge, a asin(850/a); towards the left
      // edge, 300 + 2 a asin(850/a), longer since asin(x) > x. Before, the outline cut by
      // the base, 2097.64 mm at a_out = 1559.72.
      {"u_out − a·asin(850/a) (mm)",
       [](const EsitoLavoro& e) {
           const double a = e.risul.punzUout.aSuD * e.risul.dPunz;
           return e.risul.punzUout.u - a * std::asin(850 / a);
       },
       1150, "la corsa x = 150 + a da y = −150 al bordo superiore (EN 1992-1-1 6.4.2(4), Fig. 6.15)", 1e-6},
      // The rows laid out to that u_out (EN 1992-1-1 9.4.3): two bars a row each way, so they
      // stay within the column less the covers, st = (300 − 2·40)/(2 − 1), under 1.5 d.
      {"st (mm)", [](const EsitoLavoro& e) { return e.risul.stPunz; }, 220,
       "(c − 2·copriferro)/(nf − 1) = (300 − 80)/1, nf = 2 ferri per fila e direzione ≤ 1.5 d "
       "(EN 1992-1-1 9.4.3(2))"},
      // Three rows to that u_out, sr = (a_out − 1.5d − 0.5d − (d − c))/(3 − 1).
      {"Asw1,min / sr (mm)",
       [](const EsitoLavoro& e) {
           const double d = e.risul.dPunz, aOut = e.risul.punzUout.aSuD * d;
           return e.risul.aswMin / ((aOut - 1.5 * d - 0.5 * d - (d - 40)) / 2);
       },
       0.110401,
       "0.08·√fck·st/((cos α + 1.5 sin α)·fyk) = 0.08·√24.9·220/(1.76777·450), sr = (a_out − 600 − 200 − 360)/2 "
       "(EN 1992-1-1 eq. 9.11, 6.4.5(4), 9.4.3(1))",
       1e-4},
      {"fywd,ef (N/mm²)", [](const EsitoLavoro& e) { return e.risul.fywdEff; }, 350,
       "250 + 0.25·d = 250 + 0.25·400 ≤ fywd (EN 1992-1-1 6.4.5(1), eq. 6.52)"}}},
    // A seismic site by its coordinates: L'Aquila (13.3995 E, 42.3498 N), soil C, flat
    // ground, VN 50 and class II, so the SLV's return period is 475 years. The grid's four
    // corners give ag = 2.607429 g/10, F0 = 2.3636, TC* = 0.3465 s (the published 0.261 g,
    // 2.364, 0.347 s). The seismic combination of the seismic job governs the bearing
    // capacity, with the correction factors of that kh.
    {"sito sismico", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sito 13.3995 42.3498 2
comb 2 60000 2000 1000 0 0
comb 4 45000 6000 3000 2000 1000
)",
     "pericolosità, spettro e kh dalle coordinate del sito; fattori sismici nel carico limite",
     {{"S allo SLV", [](const EsitoLavoro& e) { return e.sismici.S[2]; }, 1.33,
       "Ss·St = (1.70 − 0.60·F0·ag/g)·1 = 1.70 − 0.60·2.3636·0.2607429, entro 1 ≤ Ss ≤ 1.5 "
       "(NTC 2018 tab. 3.2.IV, categoria C)"},
      {"TC allo SLV (s)", [](const EsitoLavoro& e) { return e.sismici.TC[2]; }, 0.516,
       "Cc·TC*, Cc = 1.05·TC*^(−0.33) = 1.05·0.3465^(−0.33) = 1.490 (NTC 2018 tab. 3.2.IV, eq. 3.2.5)"},
      {"amax allo SLV (m/s²)", [](const EsitoLavoro& e) { return e.sismici.amax[2]; }, 3.40083,
       "S·ag = 1.33·0.2607429·9.80665 (NTC 2018 eq. 7.11.3)"},
      {"kh allo SLV", [](const EsitoLavoro& e) { return e.sismici.kh[2]; }, 0.0971007,
       "βs·amax/g = 0.28·1.33·0.2607429, βs 0.28 per ag > 0.2 g su suolo C (NTC 2008 tab. 7.11.I, "
       "eq. 7.11.3)"},
      {"Zq = Zγ del carico limite", [](const EsitoLavoro& e) { return e.risul.fattoriSismici[1]; }, 0.937583,
       "(1 − kh/tan φ)^0.35 = (1 − 0.097101/0.57735)^0.35 (Paolucci e Pecker 1997; Zc = 1 − 0.32·kh = "
       "0.968928)"}}},
    // ACI 318-08 tall footing (the tie of a strut-and-tie model), f'c 28 MPa, Grade 60:
    // base 130 x 130 x 60 on a 40 x 40 column, overhang 45 <= 60; Pu = 400 t on a soil
    // whose cohesion carries it. The bars end in hooks of 12 diameters (7.1.2).
    {"ACI 318-08 plinto alto", R"(metodo 1
normativa 108
pilastro 40 40
estero 28 21
dimensioni 65 65 65 65 60
terreno 30 20 1800 30
coesione 3 0 0
tensamm 1 0
ancoraggio 12
comb 2 400000 0 0 0 0
)",
     "plinto alto di normativa estera: tirante con φ·fy e ancoraggio oltre il nodo",
     {{"forza del tirante, dir. x (kg)", [](const EsitoLavoro& e) { return e.risul.risulDirX.tiro; }, 91427.852,
       "T·z = l·N/8 = 90·400,000/8 = 4.5e6, z = d − a/2 = 55.5 − 12.561726/2 = 49.219137, a = T/(b·φ·0.85·βn·f'c), "
       "b = 40, 0.75·0.85·1.0·285.42 = 181.957 kg/cm² (modello tirante-puntone, ACI 318M-08 A.5.2, A.5.2.1, 9.3.2.6)"},
      {"area del tirante richiesta, dir. x (cm²)", [](const EsitoLavoro& e) { return e.risul.risulDirX.areaInf; },
       28.473245, "T/(φ·fy) = 91,427.85/(0.75·4281.35) (ACI 318M-08 9.3.2.6, A.4.1)"},
      {"tensione del tirante, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.risulDirX.tensAcciaio; },
       3146.204, "T/As, As = 35 Ø10 + 2 staffoni chiusi Ø10 = 37·0.785398 = 29.0597 cm² ≤ φ·fy = 3211.01 kg/cm²"},
      // The struts from the node under the column to the soil under each half base fail,
      // and so does the node's face under the column: no bar cures them.
      {"puntone al nodo sotto il pilastro, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return puntone(e, 0); },
       234.821457,
       "C/(w·b), x = 2·90/8 = 22.5, θ = atan(49.219137/22.5) = 65.4330°, C = T/cos θ = 219906.92, w = "
       "(40/2)·sin θ + 12.561726·cos θ = 23.412140, b = 40: > φ·0.85·βs·f'c = 0.75·0.85·0.60·285.42 = 109.17 "
       "(ACI 318M-08 A.3.2.2(b), rapporto 2.15)"},
      {"faccia del nodo sotto il pilastro, dir. x (kg/cm²)", [](const EsitoLavoro& e) { return nodo(e, 0); }, 250,
       "Pu/(c·b) = 400000/(40·40) > φ·0.85·βn·f'c = 0.75·0.85·1.0·285.42 = 181.96 (ACI 318M-08 A.5.2.1)"},
      // The slab fails the punching check at the column: vEd = 3,552,497 / (1600·550) =
      // 4.0369 MPa > vRd,max = 0.4·0.5·0.85·28/1.5 = 3.1733 MPa (EN 1992-1-1 6.4.5(3), on
      // the fcd of vRd,c's gammaC).
      {"vRd,max (N/mm²)", [](const EsitoLavoro& e) { return e.risul.vRdMaxPunz; }, 3.173333,
       "0.4·ν·0.85·f'c/γc = 0.4·0.5·0.85·28/1.5"}},
     false},
    // ACI 318-05 (code 105), f'c 28 MPa, Grade 60: base 240 x 240 x 35 on a 40 x 40 column,
    // Pu = 150 t, designed. The one-way shear on the section d from the column face
    // (11.12.1.1(a), 11.1.3.1), Vc by eq. 11-3 of the 2005 text, (1/6) sqrt(f'c) bw d: no
    // shear bars. The net pressure on the overhangs p = 150,000/57,600 + 0.3·35·2548.42e-6
    // = 2.630925 kg/cm² (the footing's weight factored 1.3 on the soil, 1.0 on the overhang).
    {"ACI 318-05 taglio a d", R"(metodo 1
normativa 105
pilastro 40 40
estero 28 21
dimensioni 120 120 120 120 35
terreno 30 20 1800 3
tensamm 1 0
sigtsl 1
comb 2 150000 0 0 0 0
)",
     "normativa ACI 318-05: taglio a d dal filo con la formula della propria edizione",
     {{"tensione massima al vertice (kg/cm²)", [](const EsitoLavoro& e) { return e.risul.tensVertici[0]; }, 2.72012,
       "(150,000 + 1.3·240·240·35·2548.42e-6)/57,600 (carico centrato, calcolo a mano)"},
      {"altezza utile a taglio, dir. x (cm)", [](const EsitoLavoro& e) { return e.risul.risulDirX.altezzaUtileTaglio; },
       30.5, "35 − 4 − 1.0/2, ferri Ø10"},
      {"taglio a d dal filo, dir. x (kg)", [](const EsitoLavoro& e) { return e.risul.risulDirX.vEd; }, 43883.83,
       "p·(100 − d)·240 = 2.630925·69.5·240 = 430,500 N (ACI 318M-05 11.12.1.1(a))"},
      {"Vc, dir. x (kg)", [](const EsitoLavoro& e) { return e.risul.risulDirX.taglioCls; }, 65806.66,
       "(1/6)·√28·2400·305 = 645,563 N (ACI 318M-05 eq. 11-3); φVc = 0.75·Vc = 484,172 N > Vu"}},
     // Kept for its one-way shear: the 35 cm slab fails its own edition's two-way shear at
     // d/2 (ACI 318M-05 11.12.2.1: vu 1.6028 > φvc = 0.75·(1/3)·√28 = 1.3229 N/mm²).
     false},
    };
    return l;
}
