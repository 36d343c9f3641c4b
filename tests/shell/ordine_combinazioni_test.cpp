// Results that must not hang on the order the combinations are typed in.
#include "common/fixtures.h"
#include "footing/risul_quz.h"
#include "lavoro_descritto.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The description with its combination lines in reverse order, everything else as it stands.
std::string combinazioniInversa(const std::string& descrizione)
{
    std::istringstream in(descrizione);
    std::vector<std::string> righe, comb;
    for (std::string r; std::getline(in, r);) {
        if (r.rfind("comb ", 0) == 0) {
            if (comb.empty())
                righe.push_back("");   // where the combinations go
            comb.push_back(r);
        } else {
            righe.push_back(r);
        }
    }
    std::string s;
    for (const std::string& r : righe) {
        if (!r.empty()) {
            s += r + "\n";
            continue;
        }
        for (auto c = comb.rbegin(); c != comb.rend(); ++c)
            s += *c + "\n";
    }
    return s;
}

}  // namespace

// A combination that bends a section by less than the section check finds a plane for (200
// kg·cm) has no strains of its own: its bars in tension were read on the plane the previous
// combination left, so that the y section's least area in tension was 20.81 cm² with the
// combinations as typed and 0 with them reversed (and the least-ratio rule read 0). Such a
// combination takes half the bars in tension, as one with no action at all does, in any order.
TEST(OrdineCombinazioni, UnaCombinazioneSenzaPianoNonLeggeIlPianoDiUnAltra)
{
    CartellaTemporanea t;
    const std::string descrizione = lavoroRiprodotto("ordine_combinazioni", "piccole");
    ASSERT_FALSE(descrizione.empty());
    const EsitoLavoro a = eseguiLavoro(descrizione, t / "come_scritte/");
    const EsitoLavoro b = eseguiLavoro(combinazioniInversa(descrizione), t / "inverse/");
    ASSERT_TRUE(a.risultati);
    ASSERT_TRUE(b.risultati);
    EXPECT_GT(a.risul.risulDirY.areaTesaMin, 0);
    EXPECT_EQ(a.risul.risulDirY.areaTesaMin, b.risul.risulDirY.areaTesaMin);
    EXPECT_EQ(a.risul.risulDirX.areaTesaMin, b.risul.risulDirX.areaTesaMin);
}
