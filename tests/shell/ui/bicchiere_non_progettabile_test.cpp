// A socket the design cannot reinforce, designed from the main window's Calculation menu:
// the calculation writes its report, summary, bill and drawing with no internal-error
// report and no box twice for one cause. Before, the socket's bars of diameter 0 made
// every build of the drawing report a bend of radius 0, 400 times a run.
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/testi.h"
#include "seismic/dati_sismici2.h"
#include "shell/tabella_comandi.h"
#include "shell/ui/finestra_prova.h"
#include "shell/ui/lavoro_finestra.h"

#include <map>

namespace {

// The reference socket job: the calculable job by limit states with the socket of the
// default size.
void lavoroBicchiere(TQuzeto2& f)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    lavoroCalcolabile(f);
    f.bicchiere->presente = 1;
}

}  // namespace

TEST_F(Finestra, UnBicchiereNonProgettabileNonApreBoxDiErroreInterno)
{
    struct Caso {
        const char* nome;
        int normaBicchiere;     // 1 CNR 10025/98: its 10 cm walls cannot be designed
        double sovraresistenza; // seismic, with this overstrength factor of the column's actions
    };
    for (const Caso& c : {Caso{"CNR 10025/98", 1, 0}, Caso{"sismico, sovraresistenza 1.6", 0, 1.6}}) {
        SCOPED_TRACE(c.nome);
        lavoroBicchiere(*f);
        f->datiVari->normaBicchiere = metodoBicchiereDaNumero(c.normaBicchiere);
        if (c.sovraresistenza > 0) {
            f->datiSismici->inZonaSismica = 1;
            f->datiSismici->fattoreSovraresistenza = c.sovraresistenza;
            DatiSoll& s = *f->datiSoll[4];
            s.numComb = 1;
            s.N[0] = 45000, s.Mx[0] = 6000, s.My[0] = 3000, s.Tx[0] = 2000, s.Ty[0] = 1000;
        }
        f->risposteFile.push_back(t / (std::string("Bicchiere ") + std::to_string(c.normaBicchiere) + ".quz"));
        ui.pulisci();
        ASSERT_TRUE(f->comandi.esegui(Menu::Calcoli, 433));
        std::map<std::string, int> volte;
        int segnalazioni = 0;
        for (const EventoUtente& e : ui.eventi) {
            if (e.genere == EventoUtente::Segnalazione)
                ++segnalazioni;
            if (e.genere == EventoUtente::Box)
                ++volte[e.testo];
        }
        EXPECT_EQ(segnalazioni, 0);
        for (const auto& [testo, n] : volte)
            EXPECT_EQ(n, 1) << testo;
        // The socket was not designable, said once; the run ends as every run does.
        EXPECT_EQ(ui.contaBox(), 3) << ui.ultimo()->testo;
        EXPECT_EQ(volte.count(caricaTesto(20988)), 1u);
        // A socket left without bars fails its checks: the last question says so.
        EXPECT_EQ(ui.ultimo()->testo.rfind("Calcoli eseguiti: ", 0), 0u) << ui.ultimo()->testo;
        EXPECT_NE(ui.ultimo()->testo.find("NEGATIV"), std::string::npos) << ui.ultimo()->testo;
        EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaAvviso);
    }
}
