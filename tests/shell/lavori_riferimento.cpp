// The reference jobs' data, results and independent checks: see lavori_riferimento.h.
//
// The built-in material weighs 25 kN/m³ = 2548.42 kg/m³; fck 253.8 and fyd 3988.8 kg/cm²,
// allowable steel stress 2599.4 kg/cm². The column is 30 x 30. Hand checks use, for a
// 200 x 200 base, A = 40000 cm², W = 200·200²/6 = 1.3333e6 cm³, and for an overhang of
// length L = 85 from the face at c = 15 with a net pressure p0 + g·x (x from the column
// axis):
//   M = B·[p0·L²/2 + g·(L³/3 + c·L²/2)] = 200·[3612.5·p0 + 258895.8·g].
// The footing's own weight is taken off the soil pressure unfactored (the favourable
// factor 1.0 of A1 and of the 1996 code).
//
// The y bars lie on the x bars (as the construction drawing lays them): d of direction y is
// one x diameter (Ø10) less than that of x, and its resisting moment drops with the lever
// arm z = d − 0.4x. With x ≈ 1.1 cm, z = 55.06 → 54.06 in a 60 cm footing (ratio 0.98184)
// and 65.06 → 64.06 in a 70 cm one (0.98463): the y safety factors of the limit-state
// jobs are the former ones times about that ratio (the engine's parabola-rectangle gives
// 0.98216 and 0.98485).
#include "lavori_riferimento.h"
#include "lavori_strade.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace {

double sigmaMax(const EsitoLavoro& e)
{
    return *std::max_element(e.risul.tensVertici.begin(), e.risul.tensVertici.end());
}

double sigmaMedia(const EsitoLavoro& e)
{
    return std::accumulate(e.risul.tensVertici.begin(), e.risul.tensVertici.end(), 0.0) / 4;
}

double momentoX(const EsitoLavoro& e) { return e.risul.risulDirX.momentoFilo; }
double momentoY(const EsitoLavoro& e) { return e.risul.risulDirY.momentoFilo; }
double areaX(const EsitoLavoro& e) { return e.risul.risulDirX.areaInf; }
double altezzaUtileX(const EsitoLavoro& e) { return e.risul.risulDirX.altezzaUtile; }
double altezzaUtileY(const EsitoLavoro& e) { return e.risul.risulDirY.altezzaUtile; }
double volumeBicchiere(const EsitoLavoro& e) { return e.risulBicc.volumeCls; }
double caricoLimite(const EsitoLavoro& e) { return e.risul.caricoLimite; }

// The hand calculations several jobs share.
constexpr const char* W_NTC =
    "(60000 + 1.3·6116.2)/40000 + 200000/W + 100000/W, peso 200·200·60·2548.42e-6 = 6116.2 kg, "
    "W = 200·200²/6 (Navier, calcolo a mano)";
constexpr const char* M_NTC =
    "200·(3612.5·(1.69878 − 0.152905) + 258895.8·0.00075), pressione netta lineare sullo "
    "sbalzo di 85 cm (calcolo a mano)";
constexpr const char* A_7F10 = "5 Ø10 diritti + 2 staffe chiuse Ø10 = 7·π·1²/4 (calcolo a mano)";

}  // namespace

const std::vector<Riferimento>& lavoriRiferimento()
{
    static const std::vector<Riferimento> r = {
    // NTC 2018, Approach 2. Soil: W = 200·200·60·2548.42e-6 = 6116.2 kg, ×1.3 = 7951.0;
    // σ = (60000 + 7951.0)/40000 ± 200000/W ± 100000/W = 1.69878 ± 0.15 ± 0.075, max
    // 1.92378. Face moment x: p0 = 1.69878 − 0.152905, g = 0.075/100:
    // 200·(3612.5·1.545875 + 258895.8·0.00075) = 1.15572e6. Bars: 5 Ø10 + 2 closed
    // stirrup-bars Ø10 = 7·0.7854 = 5.498 cm²; MRd ≈ 5.498·4587·(55.5 − 0.4·1.10) =
    // 1.389e6 = 1.20·MEd (the engine's parabola-rectangle: 1.203). Direction y, d = 54.5:
    // MRd ≈ 5.498·4587·(54.5 − 0.44) = 1.3633e6 = 1.141·MEd,y (1.19455e6; the engine 1.1486
    // with the top y bars under the top x ones, 1.1433 with them at the x bars' depth, 1.1641
    // when both bottom layers took d = 55.5).
    {"NTC 2018", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 21422, {1.77377676, 1.47377676, 1.62377676, 1.92377676}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.14862864},
     "NTC 2018, approccio 2, carico centrato con due momenti",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.92378, W_NTC},
      {"momento al filo, dir. x (kg·cm)", momentoX, 1.15572e6, M_NTC},
      {"area inferiore, dir. x (cm²)", areaX, 5.4978, A_7F10},
      {"altezza utile, dir. x (cm)", altezzaUtileX, 55.5, "60 − 4 − 1.0/2, copriferro 4, Ø10 (calcolo a mano)"},
      {"altezza utile, dir. y (cm)", altezzaUtileY, 54.5,
       "60 − 4 − 1.0 − 1.0/2: i ferri y poggiano sui ferri x Ø10, come nel disegno esecutivo (calcolo a mano)"}}},
    // NTC 2008 on an eccentric 200 x 200 base, 70 high, with shears. Soil: W =
    // 200·200·70·2548.42e-6 = 7135.6 kg, ×1.3; the mean of the corners is
    // (80000 + 9276.3)/40000 = 2.2319. The bars: 7 Ø10 = 5.498 cm² as above.
    // The bearing capacity of combination 1 fails: its horizontal load is the resultant of
    // Tx 1,000 and Ty 500 kg, H = 1,118.03 kg (EN 1997-1 D.4), not the 500 kg along the side
    // y that governs (before: positive).
    {"NTC 2008", R"(metodo 1
normativa 2
dimensioni 90 110 80 120 70
terreno 28 20 1900 2.5
comb 2 80000 3000 -1500 1000 500
comb 2 50000 1000 2500 0 0
)", 21423, {1.89065622, 3.89315622, 2.57315622, 0.570656218}, {1446309.15, 1546558.78},
     {5.49778714, 5.49778714}, {5, 5}, {1.13317597, 1.04779308},
     "NTC 2008, plinto eccentrico 200 x 200, due combinazioni con tagli",
     {{"media delle tensioni ai vertici (kg/cm²)", sigmaMedia, 2.2319,
       "(80000 + 1.3·7135.6)/40000, peso 200·200·70·2548.42e-6 = 7135.6 kg; la media dei "
       "vertici di un piano di pressione lineare è N/A (calcolo a mano)"},
      {"area inferiore, dir. x (cm²)", areaX, 5.4978, A_7F10},
      {"carico limite, comb. 1 (kg)", caricoLimite, 202968.37,
       "Brinch-Hansen, phi 28°, D = 85: V = 89276.25 kg; B' = 200 − 2·1335000/V = 170.093 "
       "(lato y), L' = 200 − 2·880000/V = 180.286; H = (1000² + 500²)^0.5 = 1118.03 kg a theta = atan(500/1000) = "
       "26.565° da L', m = mL cos² + mB sin² = 1.49127 (EN 1997-1 D.4); iq = (1 − H/V)^m = "
       "0.98138, igamma = 0.96909, sq = sgamma = 1.26132, dq = 1.12721; qlim = 6.61882 kg/cm² "
       "(calcolo a mano)"}}},
    // NTC 2005 takes the A1 factors of the later codes: the numbers of the NTC 2018 job.
    {"NTC 2005", R"(metodo 1
normativa 1
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 21422, {1.77377676, 1.47377676, 1.62377676, 1.92377676}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.14862864},
     "NTC 2005: coefficienti A1 come le norme successive, stessi numeri del lavoro NTC 2018",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.92378, W_NTC},
      {"momento al filo, dir. x (kg·cm)", momentoX, 1.15572e6, M_NTC}}},
    // D.M. 1996, limit states: weight ×1.5, σ = (60000 + 9174.4)/40000 ± 0.15 ± 0.075,
    // max 1.95436. Face moment x: 200·(3612.5·(1.72936 − 0.152905) + 194.17) = 1.17782e6.
    {"DM 1996 SL", R"(metodo 1
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 21422, {1.8043578, 1.5043578, 1.6543578, 1.9543578}, {1177818.31, 1216649.61},
     {5.49778714, 5.49778714}, {5, 5}, {1.18060244, 1.12776913},
     "D.M. 1996, stati limite: peso proprio per 1.5",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.95436,
       "(60000 + 1.5·6116.2)/40000 + 200000/W + 100000/W, W = 200·200²/6 (Navier, calcolo a mano)"},
      {"momento al filo, dir. x (kg·cm)", momentoX, 1.17782e6,
       "200·(3612.5·(1.72936 − 0.152905) + 258895.8·0.00075), pressione netta lineare sullo "
       "sbalzo di 85 cm (calcolo a mano)"}}},
    // D.M. 1996, allowable stresses: weight unfactored, σ = 51116.2/40000 ± 150000/W ±
    // 80000/W = 1.27791 ± 0.1125 ± 0.06, max 1.45041. Face moment x:
    // 200·(3612.5·1.125 + 258895.8·0.0006) = 843880. Bars: As = M/(0.9·d·σs) =
    // 843878/(0.9·55.5·2599.4) = 6.50 cm² ≤ 7 Ø10 + 2 Ø10 = 7.069 cm². The y bars lie on
    // the x bars, d = 54.5: on 7.069 cm² their stress is 2364.2 kg/cm², just above the
    // 2600/1.1 = 2363.6 the design keeps to, so 8 Ø10 + 2 Ø10 = 7.854 cm².
    {"DM 1996 TA", R"(metodo 0
normativa 0
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
comb 2 45000 1500 800 0 0
)", 21422, {1.3304052, 1.1054052, 1.2254052, 1.4504052}, {843877.543, 871059.457},
     {7.06858347, 7.85398163}, {7, 8}, {0, 0},
     "D.M. 1996, tensioni ammissibili: peso proprio non amplificato",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.45041,
       "51116.2/40000 + 150000/W + 80000/W, W = 200·200²/6 (Navier, calcolo a mano)"},
      {"momento al filo, dir. x (kg·cm)", momentoX, 843880,
       "200·(3612.5·1.125 + 258895.8·0.0006), pressione netta lineare sullo sbalzo di 85 cm "
       "(calcolo a mano); As = M/(0.9·d·σs) = 6.50 cm² ≤ 9 Ø10 = 7.069 cm²"}}},
    // Truncated pyramid 200 x 200 to 50 x 50, 30 + 30 high. Concrete: 200·200·30 +
    // 30/3·(40000 + 2500 + 10000) = 1.725e6 cm³ = 4396.0 kg; soil over the slopes:
    // (40000·60 − 1.725e6)·1800e-6 = 1215.0 kg; σ = (60000 + 1.3·5611.0)/40000 ± 0.15 ±
    // 0.075, max 1.90736. Bars: 6 Ø10 + 2 Ø10 = 6.283 cm². The face moment is the
    // calculator's own (the weight over the slopes varies along the overhang).
    {"tronco di piramide", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
tronco 25 25 25 25 30
terreno 30 20 1800 2.5
comb 2 60000 2000 1000 0 0
)", 21422, {1.7573583, 1.4573583, 1.6073583, 1.9073583}, {1155259.37, 1194090.67},
     {6.28318531, 6.28318531}, {6, 6}, {1.26803065, 1.20100678},
     "tronco di piramide da 200 x 200 a 50 x 50, altezze 30 + 30",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.90736,
       "(60000 + 1.3·(4396.0 + 1215.0))/40000 + 0.15 + 0.075; calcestruzzo 200·200·30 + "
       "30/3·(40000 + 2500 + 10000) = 1.725e6 cm³, terreno sulle falde (40000·60 − 1.725e6)·"
       "1800e-6 (calcolo a mano)"}}},
    // Partial contact: N = 40000 + 7951.0, e = 1.8e6/47951 = 37.54 > 200/6, u = 100 − e =
    // 62.46; σmax = 2N/(3·u·B) = 2.55896, the stress plane reaches 0 at 3u = 187.4 cm
    // (−0.1723 extrapolated to the far corners). Face moment y: p = 2.55896·(s + 102.38)/
    // 187.38 over s = 0..85, less 0.152905: 200·(0.0136565·(85³/3 + 102.38·85²/2) −
    // 0.152905·3612.5) = 1.45880e6. Bars y: 6 Ø10 + 2 Ø10 = 6.283 cm².
    {"contatto parziale", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 4
comb 2 40000 18000 0 0 0
)", 21422, {2.55895713, -0.172269321, -0.172269321, 2.55895713}, {755632.879, 1458764.2},
     {5.49778714, 6.28318531}, {5, 6}, {1.84022587, 1.07093149},
     "parzializzazione: eccentricità oltre il terzo medio",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 2.55896,
       "2N/(3·u·B), N = 40000 + 7951.0, u = 100 − 1.8e6/47951 = 62.46 (sezione parzializzata, "
       "calcolo a mano)"},
      {"momento al filo, dir. y (kg·cm)", momentoY, 1.45880e6,
       "200·(0.0136565·(85³/3 + 102.38·85²/2) − 0.152905·3612.5), pressione triangolare che "
       "si annulla a 3u = 187.4 cm (calcolo a mano)"}}},
    // Seismic: the seismic combination governs the soil, weight unfactored: N = 51116.2,
    // moments at the base Mx − Ty·60 = 540000 and My + Tx·60 = 420000, σ = 1.27791 ±
    // 0.405 ± 0.315, max 1.99791. Bending is governed by the static combination: the
    // numbers of the NTC 2018 job.
    {"sismico", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sismico 1
comb 2 60000 2000 1000 0 0
comb 4 45000 6000 3000 2000 1000
)", 21422, {1.3679052, 0.557905199, 1.1879052, 1.9979052}, {1155723.51, 1194554.81},
     {5.49778714, 5.49778714}, {5, 5}, {1.20317287, 1.14862864},
     "zona sismica: la combinazione sismica governa il terreno",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.99791,
       "51116.2/40000 + 540000/W + 420000/W, momenti alla base Mx − Ty·60 e My + Tx·60, "
       "W = 200·200²/6 (Navier, calcolo a mano)"},
      {"momento al filo, dir. x (kg·cm)", momentoX, 1.15572e6, M_NTC}}},
    // Socket of the default size: walls 50/6·(5600 + 4200 + 4·4875) − 50/6·(1575 + 2000 +
    // 4·1781.25) = 155000 cm³ = 395.0 kg on the column, ×1.3; σ = (60000 + 7951.0 +
    // 513.5)/40000 ± 0.15 ± 0.075, max 1.93661. Face moment x: 200·(3612.5·(1.71161 −
    // 0.152905) + 194.17) = 1.16500e6. The socket is not designed: its 35 cm pocket along B
    // leaves less than the 6 cm of play round the 30 cm column at the base that a design
    // needs (the test of the designed socket widens it); its results file holds its geometry.
    {"bicchiere", R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
comb 2 60000 2000 1000 0 0
)", 21423, {1.78661431, 1.48661431, 1.63661431, 1.93661431}, {1164998.64, 1203829.94},
     {5.49778714, 5.49778714}, {5, 5}, {1.19359382, 1.13977882},
     "plinto con bicchiere di dimensioni predefinite",
     {{"tensione massima al vertice (kg/cm²)", sigmaMax, 1.93661,
       "(60000 + 7951.0 + 1.3·395.0)/40000 + 0.15 + 0.075, pareti del bicchiere 155000 cm³ "
       "(calcolo a mano)"},
      {"momento al filo, dir. x (kg·cm)", momentoX, 1.16500e6,
       "200·(3612.5·(1.71161 − 0.152905) + 194.17), pressione netta lineare sullo sbalzo di "
       "85 cm (calcolo a mano)"},
      {"volume del bicchiere (cm³)", volumeBicchiere, 154998.6,
       "due tronchi di piramide h/3·(A1 + A2 + √(A1·A2)): 80 x 70 a 70 x 60 esterno, 45 x 35 "
       "a 50 x 40 interno, h = 50 (calcolo a mano)"}}},
    };
    return r;
}

const char* const lavoroServizio = R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sle 1
comb 2 60000 2000 1000 0 0
comb 5 45000 1500 800 0 0
comb 6 40000 1200 600 0 0
comb 7 35000 1000 500 0 0
)";

namespace {

// A job's name as a folder name: lower case, a '_' for each run of other characters.
std::string nomeCartella(const std::string& nome)
{
    std::string c;
    for (char x : nome) {
        const auto u = static_cast<unsigned char>(x);
        if (std::isalnum(u))
            c += static_cast<char>(std::tolower(u));
        else if (!c.empty() && c.back() != '_')
            c += '_';
    }
    return c;
}

}  // namespace

std::vector<LavoroDocumenti> lavoriDocumenti()
{
    std::vector<std::pair<std::string, std::string>> lavori{{"servizio", lavoroServizio}, {"aci_318_08", lavoroEstero}};
    for (const Riferimento& r : lavoriRiferimento())
        lavori.emplace_back(nomeCartella(r.nome), r.lavoro);
    for (const LavoroStrada& s : lavoriStrade())
        lavori.emplace_back(nomeCartella(s.nome), s.lavoro);
    std::vector<LavoroDocumenti> d;
    for (const auto& [nome, lavoro] : lavori)
        for (const auto& [unita, voce] : {std::pair{"si", "unita 0\n"}, std::pair{"tecniche", "unita 1\n"}})
            d.push_back({nome + "/" + unita, voce + lavoro + "dxf 1\n"});
    return d;
}
