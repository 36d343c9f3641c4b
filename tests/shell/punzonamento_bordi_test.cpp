// Punching of a column at or near a base edge, through the whole run: the class of the
// column (inner, edge, corner) does not move on a millimetre, the eccentricity factor of a
// perimeter cut by an edge counts the column's offset from the perimeter's centroid
// whatever the class, and every beta the summary prints recomputes from its lines.
// NTC 2018, the built-in C25/30 (fck = 24.9 MPa) unless a job says otherwise.
//
// Units of the descriptions: kg, cm, kg·m.
#include "data/dati_dime.h"
#include "footing/perimetro_punzonamento.h"
#include "footing/risul_aggiunti.h"
#include "footing/risul_quz.h"
#include "confronto_unita.h"
#include "lavoro_descritto.h"
#include "output/out_quzet_rtf.h"
#include "output/testo_documento.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>

namespace {

const std::string positive = "VERIFICHE TUTTE POSITIVE";

struct PunzonamentoBordi : ::testing::Test {
    CartellaTemporanea t;
    int lavori = 0;
    EsitoLavoro esegui(const std::string& descrizione)
    {
        return eseguiLavoro(descrizione, t / ("lavori" + std::to_string(++lavori) + "/"));
    }
};

std::string numero(double x)
{
    std::ostringstream s;
    s << x;
    return s.str();
}

// The corner column 40 x 40 of a 200 x 160 x 90 base (cover 5 cm, C25/30 by Rck 30, three
// combinations with moments), off both edges of its corner by the gap (cm).
std::string angolo40(double luce)
{
    return "metodo 1\nnormativa 3\napproccio 0\npilastro 40 40\ndimensioni " + numero(20 + luce) + " " +
           numero(180 - luce) + " " + numero(140 - luce) + " " + numero(20 + luce) +
           " 90\nterreno 33.2 24.3 2000 2.45\nquota 50\ncls 30\ncopriferro 5\n"
           "comb 2 58313.6 -21155.9 -13668.5 -2132.9 0.0\ncomb 2 20908.5 -1218.6 -2291.3 0.0 0.0\n"
           "comb 3 14724.6 -4417.2 6413.7 -1289.4 -164.1\n"
           "progetto 0\nbarre x 12 16\nbarre y 14 14\nchiusi 1\n";
}

// The corner column 30 x 30 of a 150 x 150 x 60 base, N = 50 t and no moment.
std::string angolo30(double luce)
{
    return "metodo 1\nnormativa 3\napproccio 1\npilastro 30 30\ndimensioni " + numero(15 + luce) + " " +
           numero(135 - luce) + " " + numero(15 + luce) + " " + numero(135 - luce) +
           " 60\nterreno 30 20 1800 2.5\ncomb 2 50000 0 0 0 0\nprogetto 0\nbarre x 12 16\nbarre y 12 16\n"
           "staffoni x 6 12\nstaffoni y 6 12\nchiusi 1\n";
}

// A 40 x 40 column on a 260 x 260 x 50 base, its face luce mm from the left edge, N = 60 t
// and no moment, 12 Ø16 each way: d = 500 - 40 - 16 = 444 mm.
std::string soglia(double luce)
{
    const double as = 20 + luce / 10;
    return "metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\ndimensioni " + numero(as) + " " + numero(260 - as) +
           " 130 130 50\nterreno 30 20 1800 2.5\ncomb 2 60000 0 0 0 0\nprogetto 0\nbarre x 12 16\nbarre y 12 16\n";
}

// The soglia column at the bottom-left corner of the same base, its face sinistra mm from
// the left edge and sotto mm from the bottom one.
std::string angoloSoglia(double sinistra, double sotto)
{
    const double as = 20 + sinistra / 10, bg = 20 + sotto / 10;
    return "metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\ndimensioni " + numero(as) + " " + numero(260 - as) +
           " " + numero(260 - bg) + " " + numero(bg) +
           " 50\nterreno 30 20 1800 2.5\ncomb 2 60000 0 0 0 0\nprogetto 0\nbarre x 12 16\nbarre y 12 16\n";
}

}  // namespace

// A column stands on an edge, or near it, or inside: no gap falls between touching an
// edge and standing near it. The corner column 40 x 40 of a 200 x 160 x 90 base, d = (842 +
// 826)/2 = 834 mm: from on its two edges to 5 mm off them it is the same corner column.
// On them u0 = min(3d; c1 + c2) = min(2502; 800) = 800 mm (EN 1992-1-1 6.4.5(3)); a gap g
// of 1 mm or more (a column within 1 mm of an edge touches it) weighs each edge by w = g /
// limit, the limit 2d while the opposite edge lies beyond 2d, else twice the clear gap to
// it less 2d (the gaps opposite 1600 - g along x, 1200 - g along y), and u0 takes (1 - w) of the length with the strip to that
// edge left out and w of the one with it: 800 (1 - w1)(1 - w2) + (400 + min(800, 3d))
// (w1 (1 - w2) + (1 - w1) w2) + 1600 w1 w2 = 800 + 400 (w1 + w2) mm. Its stress along the
// column moves by no more than that and the 5 mm move of the column within the base give
// (the soil under the base, the basic perimeter u1 at 2d). The corner column 30 x 30 of a
// 150 x 150 x 60 base, d = 544 mm, on its edges and 1 mm off them: u0 = min(1632; 600) =
// 600 mm on them, 600 + 300 (w1 + w2) off, limits min(2d, 2 (1200 - g) - 2d). Before, a column exactly
// 1.000 mm off was neither touching (under 1 mm) nor near (over 1 mm): an inner column, u0
// = 1600 mm and vEd0 0.526 against 1.726 MPa. At 1.000 mm itself the column may touch or
// stand off by the last bit of its coordinates, and a face within a millimetre of an edge
// runs along it: u0 lies between the two readings, 1.2 mm apart.
TEST_F(PunzonamentoBordi, UnMillimetroDalBordoStessaClasse)
{
    struct Caso {
        std::string (*lavoro)(double);
        double u0, crescita;        // on the edges, and per unit of weight of each edge
        double luceX, luceY;        // clear gaps to the opposite edges on the edges (mm)
        std::vector<double> luci;   // cm
    };
    const Caso casi[] = {{angolo40, 800, 400, 1600, 1200, {0, 0.05, 0.09, 0.1, 0.11, 0.2, 0.5}},
                         {angolo30, 600, 300, 1200, 1200, {0, 0.1}}};
    for (const Caso& c : casi) {
        double vEd0 = 0;
        bool esitoAlBordo = false;
        for (double luce : c.luci) {
            SCOPED_TRACE(c.lavoro(luce));
            const EsitoLavoro e = esegui(c.lavoro(luce));
            ASSERT_TRUE(e.risultati);
            const RisulPunz& u0 = e.risul.punzU0;
            ASSERT_NE(u0.comb, 0);
            EXPECT_EQ(u0.posizione, pilastroAngolo);
            const double g = 10 * luce;
            const double d = e.risul.dPunz;
            auto limite = [&](double opposta) { return std::min(2 * d, std::max(0.1 * d, 2 * opposta - 2 * d)); };
            const double staccato = c.u0 + c.crescita * (g / limite(c.luceX - g) + g / limite(c.luceY - g));
            // The column the shape form makes is 40 cm to 1e-7.
            if (g < 0.999)
                EXPECT_NEAR(u0.u, c.u0, 1e-3);
            else if (g < 1.001)
                EXPECT_TRUE(u0.u > c.u0 - 1e-3 && u0.u < staccato + 1e-3) << u0.u;
            else
                EXPECT_NEAR(u0.u, staccato, 1e-3);
            EXPECT_TRUE(e.nelRiepilogo("Pilastro d'angolo: i due bordi più vicini distano")) << e.riepilogo;
            if (luce == 0) {
                vEd0 = u0.vEdTens;
                esitoAlBordo = e.nelRiepilogo(positive);
                continue;
            }
            EXPECT_NEAR(u0.vEdTens, vEd0, (0.01 + (staccato - c.u0) / c.u0) * vEd0);
            EXPECT_EQ(e.nelRiepilogo(positive), esitoAlBordo);
        }
    }
}

namespace {

// A formula as the summary prints it (+ - * /, brackets, |x| and max[a; b; ...]) evaluated on
// the values of its names.
class Formula {
public:
    Formula(const std::string& testo, const std::map<std::string, double>& valori) : s(testo), v(valori) {}
    double valore()
    {
        double x = somma();
        if (i != s.size())
            ADD_FAILURE() << "formula non letta fino in fondo: " << s;
        return x;
    }

private:
    std::string s;
    std::map<std::string, double> v;
    size_t i = 0;

    bool prendi(const std::string& t)
    {
        if (s.compare(i, t.size(), t) != 0)
            return false;
        i += t.size();
        return true;
    }
    double somma()
    {
        double x = prodotto();
        for (;;) {
            if (prendi("+"))
                x += prodotto();
            else if (prendi("-"))
                x -= prodotto();
            else
                return x;
        }
    }
    double prodotto()
    {
        double x = fattore();
        for (;;) {
            if (prendi("*"))
                x *= fattore();
            else if (prendi("/"))
                x /= fattore();
            else
                return x;
        }
    }
    double fattore()
    {
        for (const bool massimo : {true, false})
            if (prendi(massimo ? "max[" : "min[")) {
                double a = somma();
                while (prendi("; ")) {
                    const double b = somma();
                    a = massimo ? std::max(a, b) : std::min(a, b);
                }
                prendi("]");
                return a;
            }
        if (prendi("(")) {
            const double a = somma();
            prendi(")");
            return a;
        }
        if (prendi("|")) {
            const double a = somma();
            prendi("|");
            return std::fabs(a);
        }
        // The longest name that starts here ("VEd rid" before "VEd", "u*" before "u").
        std::string nome;
        for (const auto& [n, x] : v)
            if (n.size() > nome.size() && s.compare(i, n.size(), n) == 0)
                nome = n;
        if (!nome.empty()) {
            i += nome.size();
            return v.at(nome);
        }
        size_t fine = 0;
        const double x = std::stod(s.substr(i), &fine);
        i += fine;
        return x;
    }
};

double leggi(const std::string& testo, const std::string& schema)
{
    std::smatch m;
    if (!std::regex_search(testo, m, std::regex(schema))) {
        ADD_FAILURE() << "manca " << schema << " in:\n" << testo;
        return NAN;
    }
    return std::stod(m[1]);
}

// k of EN 1992-1-1 Table 6.1 for c1/c2: 0.45, 0.6, 0.7, 0.8 at 0.5 and below, 1, 2, 3 and
// above, linearly between.
double kTabella61(double c1SuC2)
{
    const double r[] = {0.5, 1, 2, 3}, k[] = {0.45, 0.6, 0.7, 0.8};
    if (c1SuC2 <= r[0])
        return k[0];
    for (int j = 1; j < 4; ++j)
        if (c1SuC2 <= r[j])
            return k[j - 1] + (k[j] - k[j - 1]) * (c1SuC2 - r[j - 1]) / (r[j] - r[j - 1]);
    return k[3];
}

// A reading of beta of a column off its edges (the inner column's, or an edge column's that
// a corner column weighs), "formula=values=value" with what the line says after it: the
// values give the value to its printed digits, and the formula gives it on the moments,
// perimeter, u* and action of the other lines (v), each k of Table 6.1 on the sides printed
// after it (c1/c2, or c1/(2c2) for an edge column's), and W as its line prints it (as the
// values do where no line of its own does). The value.
double letturaSiRicalcola(const std::string& riga, const std::string& coda, std::map<std::string, double> v)
{
    const size_t primo = riga.find('='), ultimo = riga.rfind('=');
    if (primo == ultimo) {
        ADD_FAILURE() << "lettura senza la formula e i suoi valori: " << riga;
        return NAN;
    }
    // The values with their units (N or Kg, mm) beside them, read without.
    const std::string formula = riga.substr(0, primo),
                      valori = std::regex_replace(riga.substr(primo + 1, ultimo - primo - 1), std::regex(" [A-Za-z²]+"), "");
    const double valore = std::stod(riga.substr(ultimo + 1));
    EXPECT_NEAR(Formula(valori, {}).valore(), valore, 6e-5) << riga;
    const std::regex lati("k([12])_([a-z]+) di c[12]/(?:\\(2c[12]\\)|c[12])=([0-9.]+)/([0-9.]+)");
    for (auto i = std::sregex_iterator(coda.begin(), coda.end(), lati); i != std::sregex_iterator(); ++i)
        v["k" + (*i)[1].str() + "_" + (*i)[2].str()] = kTabella61(std::stod((*i)[3]) / std::stod((*i)[4]));
    // The terms of the formula and of the values, in the same order: k, M, u, action, W.
    const std::regex simbolo("\\+k([12])_([a-z]+)\\*"),
        termine("\\+([0-9.]+)\\*[0-9.]+\\*[0-9.]+/\\([0-9.]+\\*([0-9]+)\\)");
    auto s = std::sregex_iterator(formula.begin(), formula.end(), simbolo);
    auto t = std::sregex_iterator(valori.begin(), valori.end(), termine);
    for (; s != std::sregex_iterator() && t != std::sregex_iterator(); ++s, ++t) {
        const std::string n = (*s)[1];
        // The sides are printed to 0.1 mm: k to 1e-4.
        EXPECT_NEAR(std::stod((*t)[1]), v["k" + n + "_" + (*s)[2].str()], 1e-4) << riga;
        const double W = std::stod((*t)[2]);
        if (v.count("W" + n)) {
            EXPECT_NEAR(W, v["W" + n], 0.5) << riga;
        }
        v["W" + n] = W;
    }
    EXPECT_TRUE(s == std::sregex_iterator() && t == std::sregex_iterator()) << riga;
    EXPECT_NEAR(Formula(formula, v).valore(), valore, 1e-3 * valore) << riga;
    return valore;
}

// The beta of one perimeter as the summary prints it, recomputed from its lines: the
// formula on the printed u, u*, action, k, W and moments, and each moment from the printed
// offset and column moment. p names the perimeter ("u", "u1"), forza its action.
void betaSiRicalcola(const std::string& blocco, const std::string& p, const std::string& forza,
                     double u, double uRidotto, double azione, double beta)
{
    std::map<std::string, double> v = {{p, u}, {p + "*", uRidotto}, {forza, azione}};
    for (int i = 1; i <= 2; ++i) {
        const std::string n = std::to_string(i);
        std::smatch m;
        const std::regex momento("e" + n + "=(-?[0-9.]+) mm[^;]*; (M[xy])=(-?[0-9.]+) (?:N|Kg)mm; M" + n +
                                 "=([^=]+)=(-?[0-9.]+) (?:N|Kg)mm");
        if (std::regex_search(blocco, m, momento)) {
            std::map<std::string, double> w = {{forza, azione}, {"e" + n, std::stod(m[1])}, {m[2], std::stod(m[3])}};
            const double M = std::stod(m[5]);
            EXPECT_NEAR(Formula(m[4], w).valore(), M, 1e-3 * std::fabs(M) + 0.1 * azione) << m[0];
            v["M" + n] = M;
        }
        if (std::regex_search(blocco, m, std::regex("W" + n + "=([0-9]+), k" + n + "=([0-9.]+): distribuzione"))) {
            v["W" + n] = std::stod(m[1]);
            v["k" + n] = std::stod(m[2]);
        }
    }
    std::smatch m;
    if (std::regex_search(blocco, m, std::regex("β=([0-9.]+): nessun momento rispetto al baricentro di " + p + ";"))) {
        EXPECT_EQ(std::stod(m[1]), 1);
        EXPECT_EQ(beta, 1);
        return;
    }
    ASSERT_TRUE(std::regex_search(blocco, m, std::regex("β=([^:]+): coefficiente di amplificazione per eccentricità "
                                                        "di carico nel perimetro " + p + ";")))
        << blocco;
    const std::string riga = m[1];
    const size_t uguale = riga.rfind('=');
    ASSERT_NE(uguale, std::string::npos) << riga;
    const double stampato = std::stod(riga.substr(uguale + 1));
    EXPECT_NEAR(stampato, beta, 1e-4);
    // A column off its edges: the weight from the printed gaps and limits, the edge
    // reading from its own formula, and the inner one as printed.
    if (std::regex_search(blocco, m, std::regex("w=([^=]+)=([0-9.]+): pilastro staccato dal bordo"))) {
        v["w"] = std::stod(m[2]);
        EXPECT_NEAR(Formula(m[1], v).valore(), v["w"], 1e-4) << m[0];
        ASSERT_TRUE(std::regex_search(blocco, m, std::regex("β_b=([^=]+)=([0-9.]+); β_i=([^:]+): ([^;]*);"))) << blocco;
        v["β_b"] = std::stod(m[2]);
        EXPECT_NEAR(Formula(m[1], v).valore(), v["β_b"], 1e-3 * v["β_b"]) << m[0];
        v["β_i"] = letturaSiRicalcola(m[3], m[4], v);
    }
    // A corner column off its edges: each edge's weight, the corner reading from its own
    // formula, and each other reading it weighs as printed.
    if (std::regex_search(blocco, m, std::regex("w1=([^=]+)=([0-9.]+), w2=([^=]+)=([0-9.]+): pilastro staccato dai bordi"))) {
        for (int i : {1, 2}) {
            const std::string w = "w" + std::to_string(i);
            v[w] = std::stod(m[2 * i]);
            EXPECT_NEAR(Formula(m[2 * i - 1], v).valore(), v[w], 1e-4) << m[0];
        }
        const std::string letture = riga.substr(0, uguale);
        if (letture.find("β_a") != std::string::npos) {
            ASSERT_TRUE(std::regex_search(blocco, m, std::regex("β_a=([^=]+)=([0-9.]+): pilastro d'angolo"))) << blocco;
            v["β_a"] = std::stod(m[2]);
            EXPECT_NEAR(Formula(m[1], v).valore(), v["β_a"], 1e-3 * v["β_a"]) << m[0];
        }
        for (const std::string nome : {"β_b1", "β_b2", "β_i"})
            if (letture.find(nome) != std::string::npos) {
                ASSERT_TRUE(std::regex_search(blocco, m, std::regex("(?:\\n|; ) *" + nome + "=([^:]+): ([^;]*);"))) << blocco;
                v[nome] = letturaSiRicalcola(m[1], m[2], v);
            }
    }
    EXPECT_NEAR(Formula(riga.substr(0, uguale), v).valore(), stampato, 1e-3 * stampato) << riga;
}

}  // namespace

// At the limit of the near edges the edge column and the inner column meet. A 40 x 40
// column on a 260 x 260 x 50 base, N = 60 t, no moment, d = 444 mm, its face g mm from the
// left edge. The edge is near while the basic perimeter at 2d = 888 reaches it: the
// opposite edge, 2200 - g off, lies beyond 2d, and the limit is 2d itself (EN 1992-1-1
// 6.4.2(1), (4)). Off its edge by the weight w = g / 888:
//   u0 = (1 - w) min(c2 + 3d; c2 + 2c1) + w 2 (c1 + c2) = 1200 + 400 w mm (EN 1992-1-1
//   6.4.5(3) on the edge, the whole outline at the limit);
//   the candidates at a (6.4.2(4)): the whole outline, 1600 + 2 pi a, while a < g; the
//   outline cut by the edge, 1200 + pi a + 2 a asin(g / a), past it; Fig. 6.15's towards
//   the edge while it is near, 1200 + pi a + 2 g, shorter than the cut outline (asin x >
//   x): u is the shorter of the whole outline and Fig. 6.15's. On Fig. 6.15's u* keeps of Fig. 6.20's cut, at
//   e - min(e/2, 1.5 d) = e/2 from the edge (e = g + 400), the share 1 - w: u* = 3 x 400 +
//   pi a + 2 g', g' = g - (1 - w) e/2; beta is never below u/u* (6.4.3(4), eccentricity
//   towards the inside), which here, with no moment, is larger than the weighed readings.
// At the old limit d, 443.9 and 444.1 mm, both are edge columns, w = 443.9/888 and
// 444.1/888, and the ratios meet. At the limit 2d, 887.9 mm (w = 0.999887) and 888.1 mm: an
// edge column and an inner one, u0 1599.95 and 1600 mm. Before, the limit was half the clear
// gap to the opposite edge, (2200 - g)/2, and the column turned inner at g = 733.3 mm: an
// edge 1,467 mm off, beyond every perimeter, moved its class.
TEST_F(PunzonamentoBordi, AllaSogliaDelBordoIDueLatiSiIncontrano)
{
    struct Caso {
        double luce;   // mm
        int posizione;
    };
    const Caso casi[] = {{443.9, pilastroBordo}, {444.1, pilastroBordo}, {887.9, pilastroBordo}, {888.1, pilastroInterno}};
    double rapporto = 0, u0 = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.luce);
        const EsitoLavoro e = esegui(soglia(c.luce));
        ASSERT_TRUE(e.risultati);
        const RisulPunz &u = e.risul.punzU, &p0 = e.risul.punzU0;
        EXPECT_NEAR(e.risul.dPunz, 444, 1e-9);
        EXPECT_EQ(u.posizione, c.posizione);
        const double g = c.luce, w = c.posizione == pilastroBordo ? g / 888 : 1;
        // The column the shape form makes is 40 cm to 1e-7.
        EXPECT_NEAR(p0.u, 1200 + 400 * w, 1e-3);
        const double a = u.aSuD * 444, pi = std::numbers::pi;
        // Fig. 6.15's a candidate while the edge is near (within 2d).
        const double fig615 = g < 888 ? 1200 + pi * a + 2 * g : 1e30, intero = a < g ? 1600 + 2 * pi * a : 1e30;
        const double lunghezza = std::min(fig615, intero);
        EXPECT_NEAR(u.u, lunghezza, 1e-6 * lunghezza);
        if (c.posizione == pilastroBordo && fig615 < intero) {
            const double g1 = g - (1 - w) * (g + 400) / 2;
            const double ridotto = 1200 + pi * a + 2 * g1;
            EXPECT_NEAR(u.uRidotto, ridotto, 1e-6 * ridotto);
            EXPECT_GE(u.beta, lunghezza / ridotto - 1e-9);
        } else {
            EXPECT_GE(u.beta, 1);
        }
        // u0 meets across both limits; the old limit is within the band, where the two sides
        // meet in every figure.
        if (c.luce == 444.1) {
            EXPECT_NEAR(u.rapporto, rapporto, 1e-3 * rapporto);
        }
        if (c.luce == 444.1 || c.luce == 888.1) {
            EXPECT_NEAR(p0.u, u0, 0.2);
        }
        rapporto = u.rapporto;
        u0 = p0.u;
    }
    const EsitoLavoro bordo = esegui(soglia(887.9)), interno = esegui(soglia(888.1));
    EXPECT_TRUE(bordo.nelRiepilogo("Pilastro di bordo: il bordo più vicino dista 887.9 mm <= 888.0 mm")) << bordo.riepilogo;
    EXPECT_TRUE(interno.nelRiepilogo("Pilastro interno: il bordo più vicino dista 888.1 mm > 888.0 mm")) << interno.riepilogo;
}

// Where a corner column reaches the limit of one of its edges it turns into the edge column
// of the other: u0 meets, and the control perimeter steps from Fig. 6.15's towards the
// corner to the edge column's outline, as the clause's "near" does (EN 1992-1-1 6.4.2(1),
// (4): an edge is near while the basic perimeter at 2d crosses it). The soglia column (d =
// 444 mm) on the bottom edge of its base, its face 887.9 mm from the left edge (within 2d =
// 888, the right edge beyond it: limit 2d): a corner column, w = 887.9/888 = 0.999887 off
// the left edge and 0 off the bottom one, whose perimeter at a is Fig. 6.15's towards the
// corner, straight from the column's sides to the left edge, the column's far side and a
// quarter arc: u = 400 + (887.9 + 400) + pi a / 2, shorter than the edge column's pi a + 3 x
// 400 past a = 310 mm. 888.1 mm off: an edge column on the bottom edge alone, the left edge
// beyond every perimeter the search looks at (a <= 2d): pi a + 1200, and past a = 887.1,
// where the search goes, the leg along the left edge within a millimetre of it is the
// edge: u = pi a + 800. u0 meets: (1 - w)
// min(3d; c1 + c2) + w (c2 + min(2 c1; 3d)) = 800 + 400 w = 1199.955 mm at the corner, 1200
// mm at the edge. Before, the limit was half the clear gap to the right edge, 733.3 mm. The
// column turned about the corner's diagonal meets in the same numbers.
TEST_F(PunzonamentoBordi, DallAngoloAlBordoIDueLatiSiIncontrano)
{
    for (const bool sinistra : {true, false}) {
        auto lavoro = [&](double g) { return sinistra ? angoloSoglia(g, 0) : angoloSoglia(0, g); };
        SCOPED_TRACE(lavoro(887.9));
        const EsitoLavoro angolo = esegui(lavoro(887.9)), bordo = esegui(lavoro(888.1));
        ASSERT_TRUE(angolo.risultati);
        ASSERT_TRUE(bordo.risultati);
        const RisulPunz &ua = angolo.risul.punzU, &ub = bordo.risul.punzU;
        EXPECT_EQ(ua.posizione, pilastroAngolo);
        EXPECT_EQ(ub.posizione, pilastroBordo);
        const double pi = std::numbers::pi;
        // Within a millimetre of the left edge its left leg is the edge, left out; the
        // search, drawn to the larger ratio, ends there.
        ASSERT_LE(888.1 - 444 * ub.aSuD, 1 + 1e-6);
        EXPECT_NEAR(ub.u, pi * 444 * ub.aSuD + 800, 1e-4);
        EXPECT_GE(ub.beta, ub.u / ub.uRidotto - 1e-9);
        ASSERT_GT(ua.aSuD * 444, 310);
        EXPECT_NEAR(ua.u, 1687.9 + pi * 444 * ua.aSuD / 2, 1e-4);
        EXPECT_GE(ua.beta, ua.u / ua.uRidotto - 1e-9);
        // x of the corner's frame runs along the bottom edge (across c1): w1 is its weight.
        EXPECT_TRUE(angolo.nelRiepilogo(sinistra ? "w1=0.0/888.0=0.0000, w2=887.9/888.0=0.9999: pilastro staccato dai bordi"
                                                 : "w1=887.9/888.0=0.9999, w2=0.0/888.0=0.0000: pilastro staccato dai bordi"))
            << angolo.riepilogo;
        EXPECT_NEAR(angolo.risul.punzU0.u, 800 + 400 * 887.9 / 888, 1e-3);
        EXPECT_NEAR(bordo.risul.punzU0.u, 1200, 1e-3);
        EXPECT_TRUE(angolo.nelRiepilogo("Pilastro d'angolo: i due bordi più vicini distano")) << angolo.riepilogo;
        EXPECT_TRUE(angolo.nelRiepilogo("0.0 e 887.9 mm <= 888.0 e 888.0 mm")) << angolo.riepilogo;
        EXPECT_TRUE(bordo.nelRiepilogo("0.0 mm <= 888.0 mm (2d;")) << bordo.riepilogo;
    }
    // Off both edges by as much, the corner column takes Fig. 6.15's perimeter towards the
    // corner, 2 (887.9 + 400) + pi a / 2, where the inner column beyond both limits keeps
    // its whole outline: the near side asks the more. u0 meets.
    const EsitoLavoro angolo = esegui(angoloSoglia(887.9, 887.9)), interno = esegui(angoloSoglia(888.1, 888.1));
    ASSERT_TRUE(angolo.risultati);
    ASSERT_TRUE(interno.risultati);
    const RisulPunz &ua = angolo.risul.punzU, &ui = interno.risul.punzU;
    EXPECT_EQ(ua.posizione, pilastroAngolo);
    EXPECT_EQ(ui.posizione, pilastroInterno);
    EXPECT_NEAR(ua.u, 2 * (887.9 + 400) + std::numbers::pi * 444 * ua.aSuD / 2, 1e-4);
    EXPECT_GT(ua.rapporto, ui.rapporto);
    EXPECT_NEAR(angolo.risul.punzU0.u, interno.risul.punzU0.u, 0.5);
}

// Every beta the summary prints recomputes from its lines: the formula the column's class
// gives, on the printed u, u*, action, k and W, and the moments it takes from the printed
// offset of the column from the perimeter's centroid and the column's moment. An edge
// column without a moment (the soglia base, its face on the edge): u/u* would give about
// 1.2, the offset taken as an eccentricity (eq. 6.39) more, and the summary says that this
// reading is kept; 443.9 and 444.1 mm off the edge, where the weighed readings fall below
// u/u*, beta is u/u*. Before, such a line read "β=max[u/u*; 1+k(Med*u)/(Ved*W)]
// =2.0946" with MEd = 0 and no offset: nothing on it gave the value. Also a corner column
// without a moment, an edge column whose moment points inwards (u/u*), an inner column
// whose perimeter an edge cuts, one with moments about both axes, a corner column 10 cm
// off both its edges, whose beta weighs the corner reading, the edge reading of each edge
// and the inner one by w1 = g1/limit1 and w2 = g2/limit2 (each edge reading with k of
// c1/2c2, Table 6.1), and the soglia column on the left edge 300 mm off the bottom one
// (w1 = 300/888, w2 = 0: the corner reading and the left edge's alone).
// A column off its edges prints its inner reading beta_i as eq. 6.39 with its values, each
// k of Table 6.1 on the column's own sides along and across the eccentricity (the edge
// reading halves c1): the 30 x 30 column 200 mm off the left edge with its moment
// pointing inwards (the edge reading u/u* takes no W, the inner one W1 of the same
// perimeter), also in technical units; a 30 x 50 column 200 mm off the left edge with
// its moment outwards and one along the edge (x along the edge: c2 = 500, c1 = 300, k1_i =
// k(0.6) = 0.48, k2_i = k(5/3) = 0.6667, where the edge reading takes k(0.3) = 0.45 and
// k(0.833) = 0.55); and that column 100 mm off both edges of the top-right corner (x along
// the top edge: c2 = 300, c1 = 500, k1_i = k(5/3), k2_i = k(0.6)), with moments about both
// axes, the one across the top edge pointing inwards at u (the corner reading takes no W1
// there) and outwards at u1. Before, beta_i was a bare value.
// A circular column (D = 400) 220 mm off the left edge of a base whose right edge is 550
// mm off: the limit of the near edges is min(2d; 550/2) = 275 mm and w = 220/275 = 0.80 for
// u and u1 alike (its k is Table 6.1's for the sides of its outline, 0.6001). Before, u1,
// worked in a base of its own without the far edges, weighed by 220/d = 0.55 while the
// line printed 0.80: beta at u0 1.3847 where the printed w, beta_b and beta_i give 1.4118.
TEST_F(PunzonamentoBordi, OgniBetaStampatoSiRicalcola)
{
    const std::string angolo = "metodo 1\nnormativa 3\napproccio 1\ndimensioni 15 135 15 135 50\n"
                               "terreno 35 25 1900 20\ntensamm 1 0\nridecc 0\ncomb 2 30000 0 0 0 0\n"
                               "progetto 0\nbarre x 12 16\nbarre y 12 16\n";
    const std::string versoInterno = "metodo 1\nnormativa 3\ndimensioni 35 200 100 100 45\n"
                                     "terreno 30 20 1800 4\ncomb 2 80000 0 25000 0 0\n";
    const std::string momenti = "metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\n"
                                "dimensioni 200 200 200 200 65\nterreno 30 20 1800 2.5\n"
                                "comb 2 156000 -12000 30000 0 0\nprogetto 0\nbarre x 12 16\nbarre y 12 16\n";
    std::string staccato = angolo;
    staccato.replace(staccato.find("15 135 15 135"), 13, "25 125 25 125");
    const std::string versoEsterno = "metodo 1\nnormativa 3\npilastro 30 50\ndimensioni 35 200 100 100 45\n"
                                     "terreno 30 20 1800 4\ncomb 2 60000 6000 -20000 0 0\n";
    const std::string angoloMomenti = "metodo 1\nnormativa 3\napproccio 1\npilastro 30 50\ndimensioni 135 25 35 135 50\n"
                                      "terreno 35 25 1900 20\ntensamm 1 0\nridecc 0\ncomb 2 30000 8000 -1000 0 0\n"
                                      "progetto 0\nbarre x 12 16\nbarre y 12 16\n";
    const std::string cerchio = "metodo 1\nnormativa 3\ncerchio 20\ndimensioni 42 75 50 50 45\nterreno 30 20 1800 4\n"
                                "comb 2 60000 3000 -5000 0 0\n";
    const std::vector<std::string> staccati = {staccato, versoInterno, "unita 1\n" + versoInterno, versoEsterno,
                                               angoloMomenti, cerchio, angoloSoglia(0, 300)};
    // The lines of the two readings of versoInterno, in technical units and in SI.
    std::map<std::string, std::vector<std::string>> righeBeta;
    for (const std::string& lavoro : {soglia(0), soglia(443.9), angolo, versoInterno, soglia(444.1), momenti, staccato,
                                      "unita 1\n" + versoInterno, versoEsterno, angoloMomenti, cerchio,
                                      angoloSoglia(0, 300)}) {
        SCOPED_TRACE(lavoro);
        const EsitoLavoro e = esegui(lavoro);
        ASSERT_TRUE(e.risultati);
        const RisulQuz& r = e.risul;
        const std::string& t = e.riepilogo;
        const size_t inizio = t.find("Verifiche a punzonamento S.L.U."), u0 = t.find("Verifica nel perimetro in adiacenza"),
                     critico = t.find("Verifica nel perimetro critico u=");
        ASSERT_NE(inizio, std::string::npos) << t;
        ASSERT_NE(u0, std::string::npos) << t;
        ASSERT_NE(critico, std::string::npos) << t;
        const std::string testa = t.substr(inizio, u0 - inizio), bloccoU0 = t.substr(u0, critico - u0),
                          bloccoU = t.substr(critico, t.find("VERIFICA", critico) - critico);
        const double u = leggi(testa, "u=([0-9]+) mm. Perimetro di verifica critico");
        const double uRidotto = r.punzU.uRidotto != 0 ? leggi(bloccoU, "u\\*=([0-9]+) mm \\(u/u") : 0;
        betaSiRicalcola(testa, "u", "VEd rid", u, uRidotto, leggi(bloccoU, "VEd rid= VEd-ΔVEd=([0-9.]+) (?:N|Kg)"),
                        r.punzU.beta);
        const double u1 = leggi(bloccoU0, "u1=([0-9]+) mm, con VEd");
        const double u1Ridotto = r.punzU0.uRidotto != 0 ? leggi(bloccoU0, "u1\\*=([0-9]+) mm") : 0;
        betaSiRicalcola(bloccoU0, "u1", "VEd", u1, u1Ridotto, leggi(bloccoU0, "VEd=([0-9.]+) (?:N|Kg);"), r.punzU0.beta);
        if (std::find(staccati.begin(), staccati.end(), lavoro) != staccati.end())
            for (const std::string* blocco : {&testa, &bloccoU0}) {
                EXPECT_NE(blocco->find("pilastro staccato da"), std::string::npos) << *blocco;
            }
        if (lavoro.ends_with(versoInterno))
            for (const std::string& riga : righeTesto(t))
                if (riga.find("β_b=") != std::string::npos)
                    righeBeta[lavoro].push_back(riga);
        if (lavoro == staccato) {
            EXPECT_EQ(r.punzU.posizione, pilastroAngolo);
            EXPECT_NE(testa.find("w1=100.0/"), std::string::npos) << testa;
        }
        if (lavoro == soglia(0)) {
            EXPECT_EQ(r.punzU.posizione, pilastroBordo);
            EXPECT_GT(r.punzU.beta, r.punzU.u / r.punzU.uRidotto + 0.01);
            EXPECT_NE(testa.find("la lettura a favore di sicurezza"), std::string::npos) << testa;
        }
        if (lavoro == soglia(443.9) || lavoro == soglia(444.1)) {
            EXPECT_NEAR(r.punzU.beta, r.punzU.u / r.punzU.uRidotto, 1e-9);
            EXPECT_NE(testa.find("u*: lettura del programma"), std::string::npos) << testa;
        }
    }
    // Every number of those lines converts by the unit printed beside it.
    ASSERT_EQ(righeBeta[versoInterno].size(), 2u);
    for (const std::string& d : differenzeUnita(righeBeta["unita 1\n" + versoInterno], righeBeta[versoInterno]))
        ADD_FAILURE() << d;
}

// The lines of beta and of the column's class print the readings the check recorded with
// the results, and read nothing of the job as it stands. The corner column 40 x 40 10 cm off
// both edges of its corner, computed; then the job's base made 200 x 160 round the column's
// axis (the column in the middle, an inner column) and the summary written again without a
// new calculation: its punching check is the one of the results, line for line (before, its
// class line took the gaps of the base as typed, 600 and 800 mm). Results written by an
// earlier version keep no readings: beta's value alone, and a line that says so.
TEST_F(PunzonamentoBordi, LetturePreseDaiRisultati)
{
    auto punzonamento = [](const std::string& riepilogo) {
        const size_t inizio = riepilogo.find("Verifiche a punzonamento S.L.U.");
        return inizio == std::string::npos ? std::string()
                                           : riepilogo.substr(inizio, riepilogo.find("VERIFICA", inizio) - inizio);
    };
    std::string calcolato, spostato, senzaLetture;
    eseguiLavoro(angolo40(10), t / "letture/", {}, [&](FormaProva& f) {
        const std::string ris = f.dirDatiLavoro + "Ris.rtf";
        calcolato = punzonamento(testoRtf(ris));
        f.datiDime->As = f.datiDime->Ad = 100;
        f.datiDime->Bs = f.datiDime->Bg = 80;
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        spostato = punzonamento(testoRtf(ris));
        std::filesystem::remove(risul_aggiunti::nomeFile(f.dirDatiLavoro));
        ASSERT_EQ(f.relazioneProva->scriviRelazione(1), 1);
        senzaLetture = punzonamento(testoRtf(ris));
    });
    ASSERT_NE(calcolato.find("Pilastro d'angolo: i due bordi più vicini distano 100.0 e 100.0 mm"), std::string::npos)
        << calcolato;
    EXPECT_NE(calcolato.find("pilastro staccato dai bordi dell'angolo"), std::string::npos) << calcolato;
    EXPECT_EQ(spostato, calcolato);
    const std::string avviso = "Le letture di β e la posizione del pilastro rispetto ai bordi non sono in questi "
                               "risultati, scritti da una versione precedente: un nuovo calcolo le riporta;";
    EXPECT_NE(senzaLetture.find(avviso), std::string::npos) << senzaLetture;
    EXPECT_EQ(senzaLetture.find(avviso), senzaLetture.rfind(avviso)) << senzaLetture;
    EXPECT_EQ(senzaLetture.find("Pilastro d'angolo"), std::string::npos) << senzaLetture;
    EXPECT_NE(senzaLetture.find("coefficiente di amplificazione per eccentricità di carico nel perimetro u;"),
              std::string::npos)
        << senzaLetture;
    EXPECT_NE(senzaLetture.find("quello del perimetro di base u1="), std::string::npos) << senzaLetture;
}

// A circular inner column's beta (EN 1992-1-1 eq. 6.42, 1 + 0.6 pi e / (D + 2a)) prints the
// column's own D: a column of radius 20 cm is D = 400 mm, where its outline, a 35-sided
// polygon, is 399.6 mm wide (200 (1 + cos(pi/35))), which the line printed before. The
// beta of u and of u1 recomputes from the printed e, D and a.
TEST_F(PunzonamentoBordi, CerchioConIlSuoDiametro)
{
    const EsitoLavoro e = esegui("metodo 1\nnormativa 3\ncerchio 20\ndimensioni 150 150 150 150 45\n"
                                 "terreno 30 20 1800 4\ncomb 2 60000 0 8000 0 0\n");
    ASSERT_TRUE(e.risultati);
    const std::regex riga("β=1\\+0.6\\*π\\*e/\\(D\\+2a\\)=([0-9.]+): pilastro circolare[^\\n]*\\n[^\\n]*e=sqrt\\(Mx²\\+My²\\)/"
                          "[^=]+=([0-9.]+) mm; D=([0-9.]+) mm, a=([0-9.]+) mm;");
    int righe = 0;
    for (auto i = std::sregex_iterator(e.riepilogo.begin(), e.riepilogo.end(), riga); i != std::sregex_iterator();
         ++i, ++righe) {
        const double beta = std::stod((*i)[1]), ecc = std::stod((*i)[2]), D = std::stod((*i)[3]), a = std::stod((*i)[4]);
        EXPECT_EQ(D, 400) << (*i)[0];
        EXPECT_NEAR(1 + 0.6 * std::numbers::pi * ecc / (D + 2 * a), beta, 1e-4) << (*i)[0];
    }
    EXPECT_EQ(righe, 2) << e.riepilogo;
}

// The rows reach the farthest u_out, however far from the column. An inner 40 x 40 column
// on a 600 x 600 x 30 base, N = 60 t, no moment, 20 Ø16 each way: d = 300 - 40 - 16 = 244
// mm; vRd,c = vmin 2d/a (EN 1992-1-1 6.4.4(2)), vmin = 0.035 k^1.5 fck^0.5 = 0.459338 MPa
// (k = 1 + (200/244)^0.5 = 1.905357) above CRd,c k (100 rho fck)^(1/3) = 0.293942 with rho =
// 4021.2 (1864 / 6000) / (6000 x 244) = 0.000853 over the width 6d + c (6.4.4(1)). The
// perimeter stays whole up to the far edges (2800 mm from the column):
// u = 1600 + 2 pi a, A = 400² + 1600 a + pi a², VEd,red = VEd (1 - A / 6000²), beta = 1,
// vEd = VEd,red / (u d). vEd/vRd,c is 1.073 at 2d (bars needed) and 1.150 at 5d, and falls
// through 1 at a/d = 6.917351 (bisection by hand): a_out = 1687.83 mm. Rows (EN 1992-1-1
// 9.4.3(1), 6.4.5(4)): L = a_out - 1.5 d = 1321.8, the first row at 0.5 d = 122, a 45°
// bar reaching d - c = 204 beyond it, rows at most 0.75 d = 183 apart: 7 rows, sr =
// (1321.8 - 326) / 6 = 165.97 mm. A search that stops at 5d finds no u_out there (the
// ratio 1.150) and lays no rows.
TEST_F(PunzonamentoBordi, UoutOltreCinqueD)
{
    const EsitoLavoro e = esegui("metodo 1\nnormativa 3\napproccio 1\npilastro 40 40\n"
                                 "dimensioni 300 300 300 300 30\nterreno 30 20 1800 2.5\ncomb 2 60000 0 0 0 0\n"
                                 "progetto 0\nbarre x 20 16\nbarre y 20 16\n");
    ASSERT_TRUE(e.risultati);
    const RisulQuz& r = e.risul;
    EXPECT_NEAR(r.dPunz, 244, 1e-9);
    EXPECT_GT(r.punzU.rapporto, 1);
    ASSERT_NE(r.punzUout.comb, 0);
    EXPECT_NEAR(r.punzUout.aSuD, 6.917351, 1e-3);
    EXPECT_LT(r.punzUout.rapporto, 1);
    EXPECT_EQ(r.nFilePunz, 7);
    EXPECT_NEAR(r.srPunz, 165.97, 0.3);
    EXPECT_EQ(r.spessoreInsuffPunz, 0);
}

// u_out does not move on a millimetre either. An NCh 430 footing (the random footings'
// seed 23, no. 969): a 35 x 60 column with its face on the left edge of a 160 x 150 x 40
// base, 220 mm from the bottom one (a corner column), three combinations with moments,
// 15 Ø24 along x; the same column 1 mm inwards. Before, the touching column's perimeters
// ran in the base as given and the other's in the base taken back to its face: two
// different searches for u_out, and only the first failed. Now both run to the real
// edges, 1 mm apart: the critical ratio moves by the millimetre's share (0.835 and 0.834,
// below 1, so neither needs punching bars nor a u_out), and the verdict is the same.
TEST_F(PunzonamentoBordi, UoutUnMillimetroDalBordo)
{
    auto lavoro = [](double as) {
        return "metodo 1\nprogetto 0\nnormativa 300\napproccio 0\npilastro 35 60\ndimensioni " + numero(as) + " " +
               numero(160 - as) + " 98 52 40\nestero 28 62\nterreno 30 28 2000 2.5\ntensamm 1 0\nridecc 0\nquota 20\n"
               "comb 2 31595 -3520 -6545 19 -3\ncomb 3 24195 0 -0 1770 -2011\ncomb 3 32889 0 -5935 2458 -1836\n"
               "sismico 0\nbicchiere 0\ncopriferro 4\nbarre x 15 24\nbarre y 6 12\nstaffoni x 5 16\nstaffoni y 5 16\n"
               "chiusi 0\nsle 0\n";
    };
    const EsitoLavoro sul = esegui(lavoro(17.5)), dentro = esegui(lavoro(17.6));
    ASSERT_TRUE(sul.risultati);
    ASSERT_TRUE(dentro.risultati);
    const RisulQuz &a = sul.risul, &b = dentro.risul;
    EXPECT_EQ(a.punzU.posizione, pilastroAngolo);
    EXPECT_EQ(b.punzU.posizione, pilastroAngolo);
    EXPECT_NEAR(a.punzU.rapporto, b.punzU.rapporto, 0.005 * a.punzU.rapporto);
    EXPECT_NEAR(a.punzU0.vEdTens, b.punzU0.vEdTens, 0.005 * a.punzU0.vEdTens);
    EXPECT_EQ(a.punzU.rapporto > 1, b.punzU.rapporto > 1);
    // The check at u_out: made and failed, made and passed, or not needed.
    auto esitoUout = [](const RisulQuz& r) { return r.punzUout.comb == 0 ? 0 : r.punzUout.rapporto < 1 ? 1 : 2; };
    EXPECT_EQ(esitoUout(a), esitoUout(b));
    if (a.punzUout.comb != 0 && b.punzUout.comb != 0) {
        EXPECT_NEAR(a.punzUout.u, b.punzUout.u, 10);
    }
    EXPECT_EQ(sul.nelRiepilogo(positive), dentro.nelRiepilogo(positive));
}
