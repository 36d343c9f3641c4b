// The reference socket job run through the design driver: every socket bar the DXF labels
// is one bill row with the label's count and one bar's length, as ezdxf reads the file;
// the precast column has no starter bars; a socket redesigned into failure keeps no bars
// of its earlier design; no cause is reported twice.
#include "lavori_riferimento.h"

#include "data/bicchiere_elem_quze.h"
#include "data/dati_arma_quz.h"
#include "drawing/esec_base.h"
#include "output/out_quzet_rtf.h"
#include "shell/driver_calcolo.h"
#include "shell/impronta_risultati.h"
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

// What a site receives of the socket: whether the job holds socket bars, the labels of the
// DXF the calculation writes (read by ezdxf), and the bill.
struct DocumentiBicchiere {
    bool barre = false;
    std::vector<std::string> dxf;
    std::string distinta;
};

DocumentiBicchiere documenti(FormaProva& f)
{
    DocumentiBicchiere d;
    d.barre = f.datiArma->haBarreBicchiere();
    d.dxf = testiDxf(f.dirDatiLavoro + f.nomeLavoro + ".dxf");
    d.distinta = testoRtf(f.dirDatiLavoro + "Distinta.rtf");
    return d;
}

// The labels of the socket's bar details, which every detail of a socket with bars has.
bool etichetteBarreBicchiere(const std::vector<std::string>& dxf)
{
    return std::any_of(dxf.begin(), dxf.end(), [](const std::string& r) {
        return r.find("verticali nei pilastrini") != std::string::npos || r.find("orizz. metà") != std::string::npos;
    });
}

// A socket designed, then made shallower and designed again, which it cannot be: the bars of
// the first design were verified by no calculation of the socket as it now is. Before, the
// job kept them: the DXF and the bill carried them re-cut to the new socket with no word,
// also after the job was opened again. Now the drawing shows the socket's outline with the
// note of a socket without bars, the bill lists none and says why, saved and reopened alike.
TEST(DistintaBicchiere, ASocketRedesignedIntoFailureKeepsNoBarsOfItsOldDesign)
{
    CartellaTemporanea prova;
    // A 60 x 60 column in a socket fitted to it (gaps 3 and 5 cm, walls 10 cm), N 1000 kN,
    // My 150 kN·m (101,971.62 kg and 15,295.74 kg·m).
    const std::string lavoro = "pilastro 60 60\nbicchiere 1\npareti 3 5 10 10\ncomb 2 101971.62 0 15295.74 0 0\ndxf 1\n";
    const auto alto80 = [](FormaProva& f) { f.bicchiere->He = f.bicchiere->Hi = 80; };
    DocumentiBicchiere progettato, fallito, riaperto;
    bool aggiornati = false;
    const EsitoLavoro e = eseguiLavoro(lavoro, prova / "bicchiere", alto80, [&](FormaProva& f) {
        progettato = documenti(f);
        f.bicchiere->He = f.bicchiere->Hi = 50;
        f.segnaModificato();
        progettaVerifica(f.calcoli, 1);
        fallito = documenti(f);
        // Saved and opened again: the drawing's DXF and the bill written anew from the job.
        const std::string file = f.fileLavoro;
        ASSERT_TRUE(f.salvaLavoro());
        ASSERT_EQ(f.apriLavoro(file), 1);
        aggiornati = impronta_risultati::aggiornati(f);
        std::remove((f.dirDatiLavoro + f.nomeLavoro + ".dxf").c_str());
        std::remove((f.dirDatiLavoro + "Distinta.rtf").c_str());
        f.esecutivo()->creaDxfAutomatico();
        ASSERT_EQ(f.relazione()->scriviDistinta(), 1);
        riaperto = documenti(f);
    });
    ASSERT_TRUE(progettato.barre);
    EXPECT_TRUE(etichetteBarreBicchiere(progettato.dxf));
    EXPECT_FALSE(righeBicchiere(progettato.distinta).empty()) << progettato.distinta;

    EXPECT_TRUE(e.mostrato(caricaTesto(20988)));
    ASSERT_TRUE(e.risultatiBicc);
    EXPECT_NE(e.risulBicc.origineBarre, RisulBicc::Progettate);
    // The results of the failed run stay those of the job's data, which it can print.
    EXPECT_TRUE(aggiornati);
    const struct {
        const char* nome;
        const DocumentiBicchiere& d;
    } casi[] = {{"dopo il progetto non riuscito", fallito}, {"riaperto", riaperto}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(c.d.barre);
        ASSERT_FALSE(c.d.dxf.empty());
        EXPECT_EQ(c.d.dxf[0], "errori 0");
        EXPECT_FALSE(etichetteBarreBicchiere(c.d.dxf));
        EXPECT_TRUE(std::find(c.d.dxf.begin(), c.d.dxf.end(), "TESTO1|" + caricaTesto(21700)) != c.d.dxf.end());
        EXPECT_TRUE(std::find(c.d.dxf.begin(), c.d.dxf.end(), "TESTO1|Sezione A-A") != c.d.dxf.end());
        EXPECT_TRUE(righeBicchiere(c.d.distinta).empty()) << c.d.distinta;
        EXPECT_NE(c.d.distinta.find(caricaTesto(21700)), std::string::npos) << c.d.distinta;
    }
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
