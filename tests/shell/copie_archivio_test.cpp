// A job keeps a copy of the archive elements it names, so that it computes the same on a
// profile whose archives lack them.
#include "data/bicchiere_elem_quze.h"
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
#include "output/out_quzet_rtf.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"
#include "shell/copie_archivio.h"

#include <cmath>
#include <cstring>
#include <algorithm>
#include <filesystem>
#include <functional>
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

namespace {

// Jobs that travelled from one profile to another, as the program saved them: "Plinto25",
// whose column "25x25" is 25 × 25 cm in its copy, and the section archive of another
// profile, whose "25x25" is 60 × 60 cm.
const std::filesystem::path viaggio = std::filesystem::path(QUZ_SOURCE_DATA_DIR) / ".." / "tests/shell/viaggio";
const std::filesystem::path stessoNome = viaggio / "sezione_stesso_nome";

// A profile whose library holds the given archives before its first job.
struct ProfiloConArchivi {
    CartellaTemporanea radice;
    FormaProva f{radice};
    OutQuzetRtf relazione{&f};   // whose verdict the design's last question says
    explicit ProfiloConArchivi(const std::filesystem::path& sezioni, const std::filesystem::path& materiali = {})
    {
        f.relazioneProva = &relazione;
        const std::filesystem::path libreria = f.dirProgramma + "Library/";
        std::filesystem::create_directories(libreria);
        std::filesystem::copy_file(sezioni, libreria / "dati.sec");
        if (!materiali.empty())
            std::filesystem::copy_file(materiali, libreria / "dati.mtr");
        f.creaOggettiLavoro();
        f.nuovoLavoro();
    }
};

// The job "Plinto25" copied into a folder of the test; its job file.
std::string copiaLavoro(const CartellaTemporanea& cartella)
{
    const std::filesystem::path dove = cartella / "lavoro";
    std::filesystem::copy(stessoNome / "lavoro", dove, std::filesystem::copy_options::recursive);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dove))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    return (dove / "Plinto25.quz").string();
}

// Designs by limit states through the Calculation menu and its guard: the results record,
// empty when none was written.
std::vector<uint8_t> progettaSL(FormaProva& f)
{
    std::filesystem::remove(RisulQuz::nomeFile(f.dirDatiLavoro));
    EXPECT_TRUE(f.comandi.esegui(Menu::Calcoli, 433));
    if (!esisteFile(RisulQuz::nomeFile(f.dirDatiLavoro)))
        return {};
    return leggiByteFile(RisulQuz::nomeFile(f.dirDatiLavoro));
}

// The closing box of a calculation ends with its verdict, whatever it says before it.
bool esito(const RegistratoreUtente& ui, const std::string& testo)
{
    return std::any_of(ui.eventi.begin(), ui.eventi.end(), [&](const EventoUtente& e) {
        return e.testo.size() >= testo.size() &&
               e.testo.compare(e.testo.size() - testo.size(), testo.size(), testo) == 0;
    });
}

struct Viaggio : Copie {
    // The author's results: the job opened where the archives hold its own elements.
    std::vector<uint8_t> risultatiAutore;
    void SetUp() override
    {
        Copie::SetUp();
        metodoCalcolo = MetodoCalcolo::statiLimite;
        const std::filesystem::path copie = stessoNome / "lavoro/Plinto25.lav";
        ProfiloConArchivi autore(copie / "sezioni.sec", copie / "materiali.mtr");
        CartellaTemporanea suoi;
        apriDalMenu(autore.f, copiaLavoro(suoi));
        ui.pulisci();
        risultatiAutore = progettaSL(autore.f);
        // Its own verdict: one check, punching at the column's perimeter, fails, and the four
        // its seismic site asks of a seismic table it leaves empty are not made (the box may
        // say first that the bill was not written: these jobs build no drawing).
        ASSERT_TRUE(esito(ui, caricaTesto(21963, 4)));
        ui.pulisci();
    }
};

}  // namespace

// The profile's "25x25" is 60 × 60: the job computes with its own 25 × 25, renamed, and the
// difference is said; the results are the author's, byte for byte.
TEST_F(Viaggio, ASectionOfTheSameNameComputesTheAuthorsResults)
{
    ASSERT_FALSE(risultatiAutore.empty());
    ProfiloConArchivi altro(stessoNome / "profilo_Library_dati.sec");
    ui.risposte = {IDNO, IDNO};   // neither the materials this profile lacks nor the renamed section
    const std::string file = copiaLavoro(lavori);
    apriDalMenu(altro.f, file);
    EXPECT_EQ(boxRinominate(ui),
              caricaTesto(21610, "\n" + caricaTesto(21612, std::string("sezione"), std::string("25x25"),
                                                    std::string("25x25 (2)"),
                                                    std::string("Base (cm): 25 nel lavoro, 60 nell'archivio; "
                                                                "Altezza (cm): 25 nel lavoro, 60 "
                                                                "nell'archivio"))));
    EXPECT_EQ(progettaSL(altro.f), risultatiAutore);
    EXPECT_TRUE(esito(ui, caricaTesto(21963, 4)));
}

// The job's own "25x25" cannot be read (a vertex of its copy is not a number; the copy is
// missing, empty, cut; its base is not a number): the archive's 60 × 60 "25x25" does not
// compute the job until the user chooses it, and the box says both things.
TEST_F(Viaggio, ACopyThatCannotBeReadNeverHandsTheJobToTheArchivesElement)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::filesystem::path&)> guasta;
        int motivo;
    } casi[] = {
        {"vertice NaN", [](const std::filesystem::path& c) {
             std::filesystem::copy_file(viaggio / "sezione_copia_danneggiata/sezioni.sec", c,
                                        std::filesystem::copy_options::overwrite_existing);
         }, 21648},
        {"copia mancante", [](const std::filesystem::path& c) { std::filesystem::remove(c); }, 21647},
        {"copia vuota", [](const std::filesystem::path& c) { std::filesystem::resize_file(c, 0); }, 21649},
        {"copia tagliata", [](const std::filesystem::path& c) { std::filesystem::resize_file(c, 200); }, 21648},
        {"base NaN", [](const std::filesystem::path& c) {
             std::vector<uint8_t> b = leggiByteFile(c.string());
             const double nan = std::nan("");
             std::memcpy(b.data() + 42, &nan, sizeof nan);   // marker, layout, name (30), id, then the base
             scriviByteFile(c.string(), b);
         }, 21648},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ProfiloConArchivi altro(stessoNome / "profilo_Library_dati.sec");
        CartellaTemporanea cartella;
        const std::string file = copiaLavoro(cartella);
        k.guasta(cartella / "lavoro/Plinto25.lav/sezioni.sec");
        ui.pulisci();
        ui.risposte = {IDNO};   // not the materials this profile lacks into its archive
        apriDalMenu(altro.f, file);
        EXPECT_EQ(ui.eventi.front().testo,
                  caricaTesto(21644, "\n" + caricaTesto(21646, std::string("sezione"), std::string("25x25"),
                                                        caricaTesto(k.motivo),
                                                        std::string("Forma: Rett; Base (cm): 60; Altezza (cm): 60; "
                                                                    "Rotazione: 0"))));
        for (const EventoUtente& e : ui.eventi) {
            EXPECT_EQ(e.testo.find("nan"), std::string::npos) << e.testo;
            EXPECT_EQ(e.testo.find("(2)"), std::string::npos) << e.testo;   // nothing offered to the archive
        }
        ui.pulisci();
        EXPECT_TRUE(progettaSL(altro.f).empty());
        EXPECT_EQ(ui.eventi.back().testo, caricaTesto(21645, std::string("\nsezione \"25x25\"")));
    }
}

// The job has no socket, and its copy of the materials is missing: only the footing's concrete
// waits to be chosen, named alone by the box at the opening and by the calculation's refusal.
// Once the job has a socket, its concrete waits as well.
TEST_F(Viaggio, WithoutASocketItsMaterialDoesNotWaitToBeChosen)
{
    const std::filesystem::path copie = stessoNome / "lavoro/Plinto25.lav";
    ProfiloConArchivi altro(copie / "sezioni.sec", copie / "materiali.mtr");
    const std::string file = copiaLavoro(lavori);
    std::filesystem::remove(lavori / "lavoro/Plinto25.lav/materiali.mtr");
    ui.pulisci();
    apriDalMenu(altro.f, file);
    ASSERT_FALSE(altro.f.bicchierePresente());
    const std::string fondazione = altro.f.datiMate->nomeMaterialeFondazione;
    const std::string bicchiere = altro.f.datiMate->nomeMaterialeBicchiere;
    ASSERT_NE(fondazione, bicchiere);
    ASSERT_FALSE(ui.eventi.empty());
    const std::string inizio = testoGrezzo(21644).substr(0, testoGrezzo(21644).find("%s"));
    EXPECT_EQ(ui.eventi.front().testo.rfind(inizio, 0), 0u) << ui.eventi.front().testo;
    EXPECT_NE(ui.eventi.front().testo.find("materiale \"" + fondazione + "\""), std::string::npos);
    EXPECT_EQ(ui.eventi.front().testo.find(bicchiere), std::string::npos) << ui.eventi.front().testo;
    ui.pulisci();
    EXPECT_TRUE(progettaSL(altro.f).empty());
    EXPECT_EQ(ui.eventi.back().testo, caricaTesto(21645, "\nmateriale \"" + fondazione + "\""));

    altro.f.bicchiere->presente = 1;
    ui.pulisci();
    EXPECT_TRUE(progettaSL(altro.f).empty());
    EXPECT_EQ(ui.eventi.back().testo,
              caricaTesto(21645, "\nmateriale \"" + fondazione + "\"\nmateriale \"" + bicchiere + "\""));
}

// Saved before a choice, the job keeps waiting for it when opened again; once the user
// confirms the archive's element (OK in Dati => Tipo forma) the job computes with it, and
// naming another element is a choice too.
TEST_F(Viaggio, TheJobWaitsForTheChoiceAcrossASaveAndComputesWithTheElementChosen)
{
    ProfiloConArchivi altro(stessoNome / "profilo_Library_dati.sec");
    const std::string file = copiaLavoro(lavori);
    std::filesystem::copy_file(viaggio / "sezione_copia_danneggiata/sezioni.sec",
                               lavori / "lavoro/Plinto25.lav/sezioni.sec",
                               std::filesystem::copy_options::overwrite_existing);
    ui.risposte = {IDNO};
    apriDalMenu(altro.f, file);
    ASSERT_TRUE(altro.f.salvaDatiLavoro());
    // The archive's element was not written as the job's own.
    GestFormaSez copia(&altro.f);
    copia.leggiArchivio(altro.f.dirDatiLavoro + fileCopiaSezioni);
    EXPECT_EQ(copia.cercaNome("25x25"), nullptr);

    ui.pulisci();
    apriDalMenu(altro.f, file);
    EXPECT_NE(ui.eventi.front().testo.find(caricaTesto(21649)), std::string::npos) << ui.eventi.front().testo;
    EXPECT_TRUE(progettaSL(altro.f).empty());

    altro.f.daScegliere.scelti(genereSezione);   // what OK in Dati => Tipo forma does
    ui.pulisci();
    const std::vector<uint8_t> risultati = progettaSL(altro.f);
    EXPECT_FALSE(risultati.empty());
    EXPECT_NE(risultati, risultatiAutore);
    // The 60 × 60 column: every check made passes; the four of the empty seismic table are not made.
    EXPECT_TRUE(esito(ui, caricaTesto(21450, 4)));

    // Chosen, it is the job's own from the next save on: no question at the next opening.
    ASSERT_TRUE(altro.f.salvaDatiLavoro());
    ui.pulisci();
    apriDalMenu(altro.f, file);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(progettaSL(altro.f), risultati);

    // Another job of the same kind: naming another section is choosing it.
    CartellaTemporanea altri;
    const std::string secondo = copiaLavoro(altri);
    std::filesystem::remove(altri / "lavoro/Plinto25.lav/sezioni.sec");
    ui.pulisci();
    apriDalMenu(altro.f, secondo);
    EXPECT_TRUE(progettaSL(altro.f).empty());
    altro.f.datiForm->nomeSezione = "30x30";
    EXPECT_FALSE(progettaSL(altro.f).empty());
}

// A job the program saved under the Eurocodes: its elements come from its copy, no internal
// error is reported, and the calculation is refused with its message.
TEST_F(Copie, AJobOfTheEurocodesOpensWithoutInternalErrorsAndIsRefusedWithItsMessage)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    Profilo altro;
    std::filesystem::copy(viaggio / "normativa_35", lavori / "normativa_35", std::filesystem::copy_options::recursive);
    for (const auto& e : std::filesystem::recursive_directory_iterator(lavori / "normativa_35"))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    ui.pulisci();
    ui.risposte = {IDNO};
    apriDalMenu(altro.f, lavori / "normativa_35/Lavoro.quz");
    EXPECT_EQ(altro.f.getNormativa(), normativa::eurocodici);
    EXPECT_EQ(ui.contaSegnalazioni(), 0);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.eventi[0].testo, caricaTesto(21603, std::string("\nsezione \"45x35\"\nmateriale \"C28/35_B450C\"")));
    ui.pulisci();
    for (int comando : {433, 438, 431}) {
        EXPECT_TRUE(altro.f.comandi.esegui(Menu::Calcoli, comando));
        EXPECT_EQ(ui.contaSegnalazioni(), 0);
        EXPECT_EQ(ui.eventi.back().testo, caricaTesto(20100, std::string("Eurocodici")));
    }
    EXPECT_FALSE(esisteFile(RisulQuz::nomeFile(altro.f.dirDatiLavoro)));
}
