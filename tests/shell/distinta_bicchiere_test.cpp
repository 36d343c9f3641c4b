// The reference socket job run through the design driver: every socket bar the DXF labels
// is one bill row with the label's count and one bar's length, as ezdxf reads the file;
// the precast column has no starter bars; no cause is reported twice.
#include "lavori_riferimento.h"

#include "data/bicchiere_elem_quze.h"
#include "common/fixtures.h"
#include "foundation/testi.h"
#include "output/testo_documento.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// One bar shape: mark, count, diameter (mm), one bar's length (cm).
using Sagoma = std::tuple<int, int, int, int>;

std::string lavoroBicchiere()
{
    for (const Riferimento& r : lavoriRiferimento())
        if (std::string(r.nome) == "bicchiere")
            return r.lavoro;
    return {};
}

// The labels "n@d pos. m  L=l" of the drawing, from the first mark of the socket on.
std::multiset<Sagoma> etichette(const std::vector<std::string>& dxf, int primaPosizione)
{
    std::multiset<Sagoma> s;
    for (const std::string& r : dxf) {
        int n = 0, m = 0, d = 0, l = 0;
        if (std::sscanf(r.c_str(), "QUOTEFERRI|%d@%d pos. %d L=%d", &n, &d, &m, &l) == 4 && m >= primaPosizione)
            s.insert({m, n, d, l});
    }
    return s;
}

// The bill's rows " m | description | nØd | l" whose description names the socket.
std::multiset<Sagoma> righeBicchiere(const std::string& distinta)
{
    std::multiset<Sagoma> s;
    std::istringstream righe(distinta);
    for (std::string r; std::getline(righe, r);) {
        if (r.find("bicchiere") == std::string::npos)
            continue;
        int m = 0, n = 0, d = 0, l = 0;
        const size_t barre = r.find(" | ", r.find(" | ") + 3);
        if (std::sscanf(r.c_str(), "%d", &m) == 1 && barre != std::string::npos &&
            std::sscanf(r.c_str() + barre + 3, "%dØ%d | %d", &n, &d, &l) == 3)
            s.insert({m, n, d, l});
    }
    return s;
}

// The default socket (70 x 60 outside at the top, 50 x 40 inside) has 8 mm bars: its
// vertical hairpins, one over each wall a section cuts, are about 160 cm each. Before,
// the bill listed a section's two hairpins as one bar of their sum ("2Ø8 318") and the
// drawing labelled them "2 X 1Ø8 L=318"; the starter bars were drawn under the precast
// column and billed nowhere.
TEST(DistintaBicchiere, TheBillListsTheSocketBarsAsTheDrawingLabelsThem)
{
    CartellaTemporanea prova;
    // Its pocket widened from 35 to 36 cm along B: 6 cm of play round the 30 cm column at
    // the base, without which the socket is not designed.
    const auto gioco6 = [](FormaProva& f) {
        f.bicchiere->Bii = 36;
        f.bicchiere->Bei = 71;
    };
    const EsitoLavoro e = eseguiLavoro(lavoroBicchiere() + "dxf 1\n", prova / "bicchiere", gioco6);
    ASSERT_TRUE(e.risultati);
    const std::vector<std::string> dxf = testiDxf(e.cartella + "Lavoro.dxf");
    ASSERT_FALSE(dxf.empty());
    EXPECT_EQ(dxf[0], "errori 0");
    const int primo = e.barreBicc[0].posVertPilastrini;
    ASSERT_GT(primo, 0);
    const std::multiset<Sagoma> disegno = etichette(dxf, primo);
    const std::multiset<Sagoma> distinta = righeBicchiere(testoRtf(e.cartella + "Distinta.rtf"));
    EXPECT_FALSE(disegno.empty());
    EXPECT_EQ(distinta, disegno);
    // A workshop cuts by mark: one mark, one shape (diameter and length). Before, the
    // upper U-bars of the walls were "4Ø8 L=89" and "4Ø8 L=99", both pos. 12.
    std::map<int, std::set<std::pair<int, int>>> forme;
    for (const auto& [m, n, d, l] : disegno)
        forme[m].insert({d, l});
    for (const auto& [m, f] : forme)
        EXPECT_EQ(f.size(), 1u) << "pos. " << m;
    // Each section shows two hairpins, mirror images of one length: 4 bars for the two
    // corner pillars of each of two walls, 2 for the walls between them, never their sum.
    for (const auto& [m, n, d, l] : disegno)
        if (m == primo) {
            EXPECT_EQ(n, 4 * e.barreBicc[0].nVertPilastrini);
            EXPECT_LT(l, 200) << l;
        }
    // No starter bars under a precast column: none drawn, none billed.
    for (const std::string& r : dxf)
        EXPECT_EQ(r.find("ferri di ripresa"), std::string::npos) << r;
    EXPECT_EQ(testoRtf(e.cartella + "Distinta.rtf").find("Ferri di ripresa"), std::string::npos);
}

}  // namespace

namespace {

// No calculation reports one cause twice: the reference socket job checked by CNR
// 10025/98, whose walls cannot be designed (before, 400 reports of a bend of radius 0),
// and under the Eurocodes, which the calculators do not compute: one message says so and
// nothing runs (before, the section check reported an internal fault 34 times).
TEST(DistintaBicchiere, NoCalculationTellsOneCauseTwice)
{
    CartellaTemporanea prova;
    for (const char* aggiunta : {"cnr 1\n", "normativa 35\n"}) {
        SCOPED_TRACE(aggiunta);
        const EsitoLavoro e = eseguiLavoro(lavoroBicchiere() + aggiunta, prova / (aggiunta[0] == 'c' ? "cnr" : "ec"));
        std::map<std::string, int> volte;
        for (const EventoUtente& v : e.eventi)
            if (v.genere == EventoUtente::Box || v.genere == EventoUtente::Segnalazione)
                ++volte[v.testo];
        for (const auto& [testo, n] : volte)
            EXPECT_EQ(n, 1) << testo;
        // The run ends with its question, which says the checks the socket failed.
        const bool domanda = std::any_of(e.eventi.begin(), e.eventi.end(), [](const EventoUtente& v) {
            return v.genere == EventoUtente::Box && v.tipoBox == TipoBox::DomandaAvviso &&
                   v.testo.rfind("Calcoli eseguiti: ", 0) == 0;
        });
        EXPECT_TRUE(aggiunta[0] == 'c' ? domanda : e.mostrato(caricaTesto(20100, std::string("Eurocodici"))));
    }
}

}  // namespace
