// The DXF of the construction drawing read back by ezdxf: footings 160 to 180 cm wide with
// bent shear bars, designed by limit states (NTC 2018) or verified by allowable stresses
// (D.M. 1996), whose bent-bar shapes crowd their lengths and labels most at 1:100. No text of
// the file, in the model space or in a dimension's block, covers another where a CAD program
// writes it.
#include "common/fixtures.h"
#include "drawing/dati_cad.h"
#include "drawing/disposizione_testi.h"
#include "drawing/metriche_font.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace {

// Every TEXT as "x|y|rotation|height|halign|valign|text": its alignment point (the insertion
// point for the left-aligned ones) and its plain characters ("%%c" read as "Ø").
const char* const testiEzdxf = R"(
import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
def scrivi(entita):
    for e in entita:
        if e.dxftype() == "TEXT":
            h, v = e.dxf.halign, e.dxf.valign
            p = e.dxf.insert if h == 0 and v == 0 else e.dxf.align_point
            print("%.4f|%.4f|%.4f|%.4f|%d|%d|%s" % (p[0], p[1], e.dxf.rotation, e.dxf.height, h, v, e.plain_text()))
scrivi(doc.modelspace())
for d in doc.modelspace().query("DIMENSION"):
    scrivi(d.get_geometry_block())
)";

struct TestoDxf {
    std::string testo;
    RettangoloTesto lettere;
};

// The letters' box as a CAD program sets an Arial text: the height is that of the capitals,
// the middle alignment is half of it, the descenders below the baseline.
std::vector<TestoDxf> testiDxfLetti(const std::string& file)
{
    const MetricheFont& arial = metricheFont("Arial");
    std::istringstream righe(esegui({"/usr/bin/python3", "-c", testiEzdxf, file}));
    std::vector<TestoDxf> t;
    for (std::string r; std::getline(righe, r);) {
        double x, y, gradi, h;
        int ho, ve, n = 0;
        if (std::sscanf(r.c_str(), "%lf|%lf|%lf|%lf|%d|%d|%n", &x, &y, &gradi, &h, &ho, &ve, &n) != 6 || n == 0)
            continue;
        const std::string testo = r.substr(n);
        const double em = h / arial.inchiostroSu;
        const double lungo = arial.larghezza(testo) * em, su = h, giu = arial.inchiostroGiu * em;
        // From the alignment point to the centre of the letters, along and across the baseline.
        const double lungo0 = ho == 1 || ho == 4 ? 0 : ho == 2 ? -lungo / 2 : lungo / 2;
        const double base = ve == 3 ? -su : ve == 2 ? -su / 2 : ve == 1 ? giu : 0;
        const double across = base + (su - giu) / 2;
        const double c = std::cos(gradi * std::numbers::pi / 180), s = std::sin(gradi * std::numbers::pi / 180);
        RettangoloTesto l{x + lungo0 * c - across * s, y + lungo0 * s + across * c, c, s, lungo / 2, (su + giu) / 2};
        t.push_back({testo, l});
    }
    return t;
}

}  // namespace

TEST(TestiDxf, NessunTestoDelFileNeCopreUnAltro)
{
    struct Caso {
        const char* metodo;  // "metodo" and "normativa" items
        const char* dimensioni;
    };
    // Centred and eccentric, 160 to 180 cm wide; NTC 2018 limit states designing the bars,
    // and D.M. 1996 allowable stresses verifying the bars typed (its design needs no bent bar).
    const Caso casi[] = {
        {"metodo 1\nnormativa 3", "80 80 80 80 60"},  {"metodo 1\nnormativa 3", "85 85 85 85 60"},
        {"metodo 1\nnormativa 3", "90 90 90 90 60"},  {"metodo 1\nnormativa 3", "60 100 80 80 60"},
        {"metodo 1\nnormativa 3", "60 100 60 100 60"}, {"metodo 1\nnormativa 3", "80 100 80 80 60"},
        {"metodo 0\nnormativa 0\nprogetto 0\nbarre x 8 12\nbarre y 8 12", "80 80 80 80 60"},
        {"metodo 0\nnormativa 0\nprogetto 0\nbarre x 8 12\nbarre y 8 12", "60 100 80 80 60"},
    };
    CartellaTemporanea cartella;
    int n = 0;
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.metodo) + ", dimensioni " + c.dimensioni);
        const EsitoLavoro e = eseguiLavoro(std::string(c.metodo) + "\ndimensioni " + c.dimensioni +
                                               "\nterreno 30 20 1800 2.5\ncomb 2 90000 2000 1000 0 0\n"
                                               "piegati x 2 10 2\npiegati y 2 10 2\ndxf 1\n",
                                           cartella / std::to_string(n++),
                                           [](FormaProva& f) { f.datiCad->scala[0] = 100; });
        ASSERT_TRUE(e.risultati);
        const std::vector<TestoDxf> t = testiDxfLetti(e.cartella + "Lavoro.dxf");
        ASSERT_GT(t.size(), 60u);
        const auto piegati = [](const TestoDxf& x) { return x.testo.find("Piegati a taglio") == 0; };
        EXPECT_TRUE(std::any_of(t.begin(), t.end(), piegati)) << "the bent bars are drawn";
        int coppie = 0;
        for (std::size_t i = 0; i < t.size(); ++i)
            for (std::size_t j = i + 1; j < t.size(); ++j) {
                const RettangoloTesto &a = t[i].lettere, &b = t[j].lettere;
                // One shape's two bars drawn one over the other read as one text.
                const bool gemelli =
                    t[i].testo == t[j].testo && std::fabs(a.cx - b.cx) < 1e-3 && std::fabs(a.cy - b.cy) < 1e-3;
                if (!gemelli && sovrapposti(a, b) && ++coppie <= 10)
                    ADD_FAILURE() << "\"" << t[i].testo << "\" at " << a.cx << ", " << a.cy << " over \""
                                  << t[j].testo << "\" at " << b.cx << ", " << b.cy;
            }
        EXPECT_EQ(coppie, 0);
    }
}
