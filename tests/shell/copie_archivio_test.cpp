// A job keeps a copy of the archive elements it names, so that it computes the same on a
// profile whose archives lack them.
#include "data/dati_form.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"
#include "shell/driver_calcolo.h"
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

// Another "40x40" in the profile's archive: 60 × 60.
void altra40x40(FormaProva& f)
{
    auto s = std::make_unique<FormaSez>(f.gestFormaSez);
    s->tipoSezione = sezRettangolare;
    s->nome = "40x40";
    s->base = s->altezza = 60;
    s->costruisciRettangolo();
    f.gestFormaSez->inserisci(std::move(s));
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

// The job renamed its column on another profile ("40x40 (2)", beside that profile's other
// "40x40") and comes back to its author: it names the author's own "40x40" again, which
// computes alike, and offers nothing to the author's archive.
TEST_F(Copie, ACopyRenamedElsewhereComesBackAsTheAuthorsOwnElement)
{
    Profilo autore, altro;
    lavoroDellAutore(autore);
    ASSERT_EQ(autore.f.salvaLavoro(), 1);
    altra40x40(altro.f);
    ui.risposte = {IDNO, IDNO};   // neither the material nor the renamed section into that archive
    ASSERT_EQ(altro.f.apriLavoro(file), 1);
    ASSERT_EQ(altro.f.datiForm->nomeSezione, "40x40 (2)");
    ASSERT_EQ(altro.f.salvaLavoro(), 1);
    const std::vector<uint8_t> risultati = progetta(altro.f);
    ASSERT_FALSE(risultati.empty());

    // The design elsewhere marked the job, whose folder both profiles share, as modified:
    // the author does not save it over.
    ui.pulisci();
    ui.risposte = {IDNO};
    ASSERT_EQ(autore.f.apriLavoro(file), 1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.eventi.front().testo, caricaTesto(10396));
    EXPECT_EQ(autore.f.datiForm->nomeSezione, "40x40");
    EXPECT_EQ(autore.f.gestFormaSez->cercaNome("40x40 (2)"), nullptr);
    EXPECT_EQ(progetta(autore.f), risultati);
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

namespace {

// Opens the job by File => Apri, as the user does.
void apriDalMenu(FormaProva& f, const std::string& file)
{
    f.risposteFile.push_back(file);
    ASSERT_TRUE(f.comandi.esegui(Menu::File, 102));
    ASSERT_EQ(f.fileLavoro, file);
}

// Designs by allowable stresses through the Calculation menu and its guard.
std::vector<uint8_t> progettaDalMenu(FormaProva& f)
{
    std::filesystem::remove(RisulQuz::nomeFile(f.dirDatiLavoro));
    EXPECT_TRUE(f.comandi.esegui(Menu::Calcoli, 432));
    return leggiByteFile(RisulQuz::nomeFile(f.dirDatiLavoro));
}

// The text of the box that says which copies were renamed, or empty.
std::string boxRinominate(const RegistratoreUtente& ui)
{
    const std::string inizio = caricaTesto(21610, std::string()).substr(0, 80);
    for (const EventoUtente& e : ui.eventi)
        if (e.testo.rfind(inizio, 0) == 0)
            return e.testo;
    return {};
}

}  // namespace

// Column sections are named by the engineer: another profile may hold another "40x40".
// The job computes with its own, under a name of its own, and the box says what differs.
TEST_F(Copie, ASectionOfTheSameNameInTheArchiveDoesNotComputeTheJob)
{
    Profilo autore, altro;
    const std::vector<uint8_t> risultati = lavoroDellAutore(autore);
    ASSERT_FALSE(risultati.empty());
    altra40x40(altro.f);

    ui.pulisci();
    ui.risposte = {IDNO, IDNO};   // neither the material this profile lacks nor the section
    apriDalMenu(altro.f, file);
    EXPECT_EQ(boxRinominate(ui),
              caricaTesto(21610, "\n" + caricaTesto(21612, std::string("sezione"), std::string("40x40"),
                                                    std::string("40x40 (2)"),
                                                    std::string("Base (cm): 40 nel lavoro, 60 nell'archivio; "
                                                                "Altezza (cm): 40 nel lavoro, 60 nell'archivio"))));
    EXPECT_EQ(altro.f.datiForm->nomeSezione, "40x40 (2)");
    EXPECT_EQ(progettaDalMenu(altro.f), progettaDalMenu(autore.f));

    // The profile's own "40x40" is untouched, in memory and on disk.
    const auto* proprio = static_cast<const FormaSez*>(altro.f.gestFormaSez->cercaNome("40x40"));
    ASSERT_NE(proprio, nullptr);
    EXPECT_EQ(proprio->base, 60);
    altro.f.salvaDatiLavoro();
    GestFormaSez libreria(&altro.f);
    libreria.leggiArchivio(altro.f.dirLibreria + "dati.sec");
    EXPECT_EQ(libreria.cercaNome("40x40 (2)"), nullptr);
}

// A material of the same name with other strengths: the job's own copy computes, and once
// added to the archive under its new name the job opens without a word.
TEST_F(Copie, AMaterialOfTheSameNameInTheArchiveDoesNotComputeTheJob)
{
    Profilo autore, altro;
    lavoroDellAutore(autore);
    auto m = std::make_unique<Materiale>(altro.f.gestMateriali);
    m->impostaDefault();
    m->nome = "C25_FeB44k";
    m->rck = m->rcm = 300;
    m->tipoAcciaioBarre = m->tipoAcciaioStaffe = 3;
    m->calcDerivati();
    altro.f.gestMateriali->inserisci(std::move(m));

    ui.pulisci();
    ui.risposte = {IDNO, IDYES};   // not the section this profile lacks; the material under its new name
    apriDalMenu(altro.f, file);
    const std::string testo = boxRinominate(ui);
    EXPECT_NE(testo.find("\nmateriale \"C25_FeB44k\" del lavoro, ora \"C25_FeB44k (2)\": "), std::string::npos)
        << testo;
    // 250 and 300 kg/cm² as the dialog shows them in N/mm² (× 0.0981).
    EXPECT_NE(testo.find("; Rck (N/mm²): 24.525 nel lavoro, 29.43 nell'archivio;"), std::string::npos) << testo;
    EXPECT_EQ(altro.f.datiMate->nomeMaterialeFondazione, "C25_FeB44k (2)");
    EXPECT_EQ(altro.f.datiMate->nomeMaterialeBicchiere, "C25_FeB44k (2)");
    EXPECT_EQ(progettaDalMenu(altro.f), progettaDalMenu(autore.f));

    GestMateriali libreria(&altro.f);
    libreria.leggiArchivio(altro.f.dirLibreria + "dati.mtr");
    const auto* aggiunto = static_cast<const Materiale*>(libreria.cercaNome("C25_FeB44k (2)"));
    ASSERT_NE(aggiunto, nullptr);
    EXPECT_EQ(aggiunto->rck, 250);
    EXPECT_EQ(static_cast<const Materiale*>(libreria.cercaNome("C25_FeB44k"))->rck, 300);

    // Saved and opened again: the archive holds the job's own under the job's name.
    altro.f.salvaDatiLavoro();
    ui.pulisci();
    apriDalMenu(altro.f, file);
    EXPECT_EQ(boxRinominate(ui), "");
    EXPECT_EQ(altro.f.datiMate->nomeMaterialeFondazione, "C25_FeB44k (2)");
}
