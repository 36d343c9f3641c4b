// A job keeps a copy of the archive elements it names, so that it computes the same on a
// profile whose archives lack them.
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "footing/driver_calcolo.h"
#include "footing/risul_quz.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"
#include "shell/copie_archivio.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// A profile of its own (install folder, library) on which the job is opened.
struct Profilo {
    CartellaTemporanea radice;
    FormaProva f{radice};
    Profilo()
    {
        f.creaOggettiLavoro();
        f.nuovoLavoro();
    }
};

// The engineer's own column and material: a 40 × 40 section, a C25 with FeB44k bars
// (Rck 250 kg/cm²: allowable stresses 60 + 100/4 = 85 kg/cm² in compression, D.M. 1996).
void elementiPropri(FormaProva& f)
{
    auto s = std::make_unique<FormaSez>(f.gestFormaSez);
    s->tipoSezione = sezRettangolare;
    s->nome = "40x40";
    s->base = s->altezza = 40;
    s->costruisciRettangolo();
    f.gestFormaSez->inserisci(std::move(s));
    auto m = std::make_unique<Materiale>(f.gestMateriali);
    m->impostaDefault();
    m->nome = "C25_FeB44k";
    m->rck = m->rcm = 250;
    m->tipoAcciaioBarre = m->tipoAcciaioStaffe = 3;
    m->calcDerivati();
    f.gestMateriali->inserisci(std::move(m));
}

void usa(FormaProva& f, const std::string& sezione, const std::string& materiale)
{
    f.datiForm->nomeSezione = sezione;
    f.datiMate->nomeMaterialeFondazione = f.datiMate->nomeMaterialeBicchiere = materiale;
}

// Designs the open job by allowable stresses and gives the bytes of its results record.
std::vector<uint8_t> progetta(FormaProva& f)
{
    progettaVerifica(f.calcoli, 1);
    return leggiByteFile(RisulQuz::nomeFile(f.dirDatiLavoro));
}

struct Copie : ::testing::Test {
    CartellaTemporanea lavori;
    RegistratoreUtente ui;
    MetodoCalcolo metodo = metodoCalcolo;
    std::string file;

    void SetUp() override
    {
        metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
        ui.rispostaDomanda = IDYES;   // the gammaC question of the older code
    }
    void TearDown() override { metodoCalcolo = metodo; }

    // The job, saved by its author's profile with the author's section and material.
    std::vector<uint8_t> lavoroDellAutore(Profilo& autore)
    {
        FormaProva& f = autore.f;
        elementiPropri(f);
        file = creaLavoro(f, lavori / "lavori/", "Plinto");
        usa(f, "40x40", "C25_FeB44k");
        f.datiVari->codiceNormativa = normativa::dm1996;
        DatiSoll& t = *f.datiSoll[2];
        t.numComb = 1;
        t.N[0] = 60000, t.Mx[0] = 3000, t.My[0] = 1500;
        EXPECT_TRUE(f.salvaDatiLavoro());
        return progetta(f);
    }
};

}  // namespace

TEST_F(Copie, AJobOpenedWhereTheArchivesLackItsElementsComputesTheSameResults)
{
    Profilo autore, altro;
    const std::vector<uint8_t> risultati = lavoroDellAutore(autore);
    ASSERT_FALSE(risultati.empty());

    ui.pulisci();
    ui.risposte.push_back(IDNO);   // not into this profile's archive
    ASSERT_EQ(altro.f.apriLavoro(file), 1);
    EXPECT_EQ(ui.eventi.front().testo, caricaTesto(21603, std::string("\nsezione \"40x40\"\nmateriale \"C25_FeB44k\"")));
    EXPECT_EQ(altro.f.datiMate->nomeMaterialeFondazione, "C25_FeB44k");
    EXPECT_EQ(progetta(altro.f), risultati);

    // The profile's own archives stay without them; the job's copy keeps them.
    altro.f.salvaDatiLavoro();
    GestMateriali libreria(&altro.f), copia(&altro.f);
    libreria.leggiArchivio(altro.f.dirLibreria + "dati.mtr");
    copia.leggiArchivio(altro.f.dirDatiLavoro + fileCopiaMateriali);
    EXPECT_EQ(libreria.cercaNome("C25_FeB44k"), nullptr);
    EXPECT_NE(copia.cercaNome("C25_FeB44k"), nullptr);

    // What the built-in column and material would have given: other results.
    usa(altro.f, "30x30", "C25/30_B450C");
    EXPECT_NE(progetta(altro.f), risultati);
}

TEST_F(Copie, ElementsAddedToTheArchiveStayThere)
{
    Profilo autore, altro;
    lavoroDellAutore(autore);
    ui.risposte.push_back(IDYES);
    ASSERT_EQ(altro.f.apriLavoro(file), 1);
    GestFormaSez libreria(&altro.f);
    libreria.leggiArchivio(altro.f.dirLibreria + "dati.sec");
    EXPECT_NE(libreria.cercaNome("40x40"), nullptr);
}

// An older job, saved without the copy: it opens as before, says what is missing and what
// the sketch shows instead, and no calculation runs on a stand-in.
TEST_F(Copie, AJobWithoutItsCopyNamesWhatIsMissingAndDoesNotCalculate)
{
    Profilo autore, altro;
    lavoroDellAutore(autore);
    std::filesystem::remove(autore.f.dirDatiLavoro + fileCopiaSezioni);
    std::filesystem::remove(autore.f.dirDatiLavoro + fileCopiaMateriali);
    std::filesystem::remove(RisulQuz::nomeFile(autore.f.dirDatiLavoro));
    ui.pulisci();
    ASSERT_EQ(altro.f.apriLavoro(file), 1);
    EXPECT_EQ(altro.f.datiForm->nomeSezione, "40x40");
    EXPECT_EQ(altro.f.datiMate->nomeMaterialeFondazione, "C25_FeB44k");
    ASSERT_EQ(ui.eventi.size(), 1u);
    EXPECT_EQ(ui.eventi[0].testo,
              caricaTesto(21604, "\nsezione \"40x40\": " + caricaTesto(21605) + "\nmateriale \"C25_FeB44k\": " +
                                     caricaTesto(21606)));
    progettaVerifica(altro.f.calcoli, 1);
    EXPECT_FALSE(esisteFile(RisulQuz::nomeFile(altro.f.dirDatiLavoro)));
    EXPECT_EQ(ui.eventi.back().testo, caricaTesto(10386, std::string("C25_FeB44k")));
}
