// The record of the documents in a job's work folder ("documenti.imp") acts on the job's own
// documents only, whatever record a job brings (in a zip, or copied into the folder): never on
// a file outside the folder, never on the job's data. And the documents' names follow the
// results after any interruption: killed at any step of a rename, a job opened afterwards
// names each document after the results it holds.
#include "common/ucciso.h"
#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_soll.h"
#include "drawing/dati_cad.h"
#include "footing/risul_quz.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "lavori_riferimento.h"
#include "lavoro_descritto.h"
#include "shell/driver_calcolo.h"
#include "output/documenti_scritti.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "shell/cartelle_lavoro.h"
#include "shell/impronta_risultati.h"

#include "contenuto_cartella.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

const fs::path viaggio = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "tests/shell/viaggio";


// The folder's files, sorted, the time of a dated name written "<data>"; the marker of a
// job modified, which comes and goes with the data changes, left out.
std::vector<std::string> elenco(const std::string& cartella)
{
    static const std::regex data(R"(\d{4}-\d{2}-\d{2} \d{2}\.\d{2}( \(\d+\))?)");
    std::vector<std::string> r;
    for (const std::string& nome : nomiFileCartella(cartella))
        if (nome != "isdirty.qz2")
            r.push_back(std::regex_replace(nome, data, "<data>"));
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint8_t> byteDi(const std::string& testo)
{
    return {testo.begin(), testo.end()};
}

bool documento(const std::string& nome)
{
    const std::string e = fs::path(nome).extension().string();
    return e == ".rtf" || e == ".dxf" || e == ".pdf";
}

// The job "Plinto" with its results recorded as those of its data, and four documents the
// program wrote from them.
struct RegistroDocumenti : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f{t};
    std::string file, dir;
    const std::vector<std::string> documenti = {"Distinta.rtf", "Plinto.dxf", "Relaz.rtf", "Ris.rtf"};
    void SetUp() override
    {
        f.creaOggettiLavoro();
        f.nuovoLavoro();
        file = creaLavoro(f, t / "lavori/", "Plinto");
        dir = f.dirDatiLavoro;
        ASSERT_TRUE(impronta_risultati::registra(f));
        for (const std::string& d : documenti) {
            scriviByteFile(dir + d, byteDi("documento " + d));
            ASSERT_TRUE(documenti_scritti::registra(dir + d));
        }
    }
    // The job's own files beside the documents given.
    std::vector<std::string> conLavoro(std::vector<std::string> altri) const
    {
        for (const char* n : {"dati.dau", "dati.qz2", "documenti.imp", "materiali.mtr", "risultati.imp", "sezioni.sec"})
            altri.push_back(n);
        std::sort(altri.begin(), altri.end());
        return altri;
    }
};

}  // namespace

// The two records of a received job (the reproducers' files), and records naming the job's own
// data or a place outside the folder as the name a document was written under: the job opens,
// and opens again; nothing outside its folder changes, nor its data. With the received
// fingerprint of results, which is not that of these data, the documents are named as not up
// to date, inside the folder.
TEST_F(RegistroDocumenti, AReceivedRecordActsOnlyOnTheJobsDocuments)
{
    const std::string corrente = impronta_risultati::calcola(f);
    const std::string relaz = documenti_scritti::leggiRegistro(dir)["Relaz.rtf"].impronta;
    struct Caso {
        const char* nome;
        std::map<std::string, std::string> file;  // into the work folder
        std::vector<std::string> dopo;             // the documents afterwards
        std::string estranei;                      // the names the box says are left alone
        std::vector<std::string> tolti = {};       // the job's documents not in the folder
    };
    const std::vector<std::string> superati = {"Distinta - non aggiornato <data>.rtf", "Plinto - non aggiornato <data>.dxf",
                                               "Relaz - non aggiornato <data>.rtf", "Ris - non aggiornato <data>.rtf"};
    auto daFile = [](const char* fixture, const char* nome) {
        const auto b = leggiByteFile(viaggio / fixture / nome);
        return std::string(b.begin(), b.end());
    };
    const std::vector<Caso> casi = {
        {"registro_fuori",
         {{"documenti.imp", daFile("registro_fuori", "documenti.imp")},
          {"risultati.imp", daFile("registro_fuori", "risultati.imp")}},
         superati,
         "\"../../vittima/v.txt\""},
        {"registro_dati",
         {{"documenti.imp", daFile("registro_dati", "documenti.imp")},
          {"risultati.imp", daFile("registro_dati", "risultati.imp")}},
         superati,
         "\"dati.qz2\""},
        // The engineer's own files beside the job's documents: never renamed.
        {"registro_file_utente",
         {{"documenti.imp", daFile("registro_file_utente", "documenti.imp")},
          {"risultati.imp", daFile("registro_file_utente", "risultati.imp")},
          {"Perizia.pdf", "perizia"},
          {"Relazione geotecnica.rtf", "relazione geotecnica"}},
         {"Distinta - non aggiornato <data>.rtf", "Perizia.pdf", "Plinto - non aggiornato <data>.dxf",
          "Relaz - non aggiornato <data>.rtf", "Relazione geotecnica.rtf", "Ris - non aggiornato <data>.rtf"},
         "\"Perizia.pdf\" e \"Relazione geotecnica.rtf\""},
        // The results of these data: a copy of the summary set aside would be named back as the
        // report, which the next calculation writes over as the program's own.
        {"summary named back as the report",
         {{"documenti.imp", "Ris - non aggiornato.rtf\t" + relaz + "\t" + corrente + "\tRelaz.rtf\n"},
          {"Ris - non aggiornato.rtf", "sintesi"}},
         {"Distinta.rtf", "Plinto.dxf", "Ris - non aggiornato.rtf", "Ris.rtf"},
         "\"Ris - non aggiornato.rtf\"",
         {"Relaz.rtf"}},
        // Its own set-aside name, dated, goes back (the only line the record acts on).
        {"report named back from its dated set-aside name",
         {{"documenti.imp", "Relaz - non aggiornato 2026-01-02 03.04 (2).rtf\t" + relaz + "\t" + corrente + "\tRelaz.rtf\n"},
          {"Relaz - non aggiornato 2026-01-02 03.04 (2).rtf", "documento Relaz.rtf"}},
         documenti,
         "",
         {"Relaz.rtf"}},
        // A document under its own name "going back" to another's, and a set-aside name going back
        // to nothing: left as they are.
        {"a document named back as another",
         {{"documenti.imp", "Distinta.rtf\t" + relaz + "\t" + corrente + "\tRelaz.rtf\n" +
                                "Relaz - non aggiornato.rtf\t" + relaz + "\t" + corrente + "\t\n"},
          {"Relaz - non aggiornato.rtf", "vecchio"}},
         {"Distinta.rtf", "Plinto.dxf", "Relaz - non aggiornato.rtf", "Ris.rtf"},
         "\"Distinta.rtf\" e \"Relaz - non aggiornato.rtf\"",
         {"Relaz.rtf"}},
        // The results of these data: the report would be "named back" out of the folder.
        {"report named back outside",
         {{"documenti.imp", "Relaz.rtf\t" + relaz + "\t" + corrente + "\t../../fuori/Relaz.rtf\n"}},
         documenti,
         "\"Relaz.rtf\""},
        {"data file as a document's own name",
         {{"documenti.imp", "Ris - non aggiornato.rtf\t" + relaz + "\t" + corrente + "\tdati.qz2\n" +
                                "dati.dau\t" + relaz + "\tffffffffffffffff\t\n"},
          {"Ris - non aggiornato.rtf", "vecchio"}},
         {"Distinta.rtf", "Plinto.dxf", "Relaz.rtf", "Ris - non aggiornato.rtf", "Ris.rtf"},
         "\"Ris - non aggiornato.rtf\" e \"dati.dau\""},
    };
    const Contenuto lavoro = contenuto(dir);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ripristina(dir, lavoro);
        for (const std::string& tolto : c.tolti)
            fs::remove(dir + tolto);
        for (const auto& [nome, testo] : c.file)
            scriviByteFile(dir + nome, byteDi(testo));
        fs::create_directories(t / "vittima");
        scriviByteFile(t / "vittima/v.txt", byteDi("vittima"));
        fs::create_directories(t / "fuori");
        const Contenuto fuori = contenuto(t.percorso()), lavori = contenuto(t / "lavori");
        const Contenuto prima = contenuto(dir);

        ui.pulisci();
        EXPECT_EQ(f.apriLavoro(file), 1);
        EXPECT_EQ(elenco(dir), conLavoro(c.dopo));
        // Every file but the job's own documents keeps its name and its bytes.
        const Contenuto dopo = contenuto(dir);
        for (const auto& [nome, byte] : prima)
            if (nome != "documenti.imp" && dopo.count(nome)) {
                EXPECT_EQ(dopo.at(nome), byte) << nome;
            }
        for (const char* utente : {"Perizia.pdf", "Relazione geotecnica.rtf", "Ris - non aggiornato.rtf"})
            if (prima.count(utente)) {
                EXPECT_EQ(dopo.count(utente), 1u) << utente;
            }
        if (c.estranei.empty()) {
            EXPECT_EQ(ui.contaBox(), 0);
        } else {
            EXPECT_EQ(ui.contaBox(), 1);
            if (ui.ultimo()) {
                EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21466, dir + "documenti.imp", c.estranei));
            }
        }
        ui.pulisci();
        EXPECT_EQ(contenuto(t / "vittima"), (Contenuto{{"v.txt", byteDi("vittima")}}));
        EXPECT_TRUE(fs::is_empty(t / "fuori"));
        for (const char* proprio : {"dati.qz2", "dati.dau", "sezioni.sec", "materiali.mtr"})
            EXPECT_EQ(leggiByteFile(dir + proprio), lavoro.at(proprio)) << proprio;
        EXPECT_EQ(contenuto(t / "lavori").count("Plinto.quz"), lavori.count("Plinto.quz"));
        // The record left names documents of the folder only.
        for (const auto& [nome, v] : documenti_scritti::leggiRegistro(dir)) {
            EXPECT_TRUE(documento(nome) && fs::exists(dir + nome)) << nome;
            EXPECT_TRUE(v.origine.empty() || documento(v.origine)) << v.origine;
        }
        EXPECT_EQ(f.apriLavoro(file), 1);
        EXPECT_EQ(ui.contaBox(), 0);
    }
}

// A data change renames the documents of the results it leaves behind; killed before any of
// the changes it makes on disk, the job opened afterwards names every document after the
// results it holds: as not up to date with the changed data, under its own name again with the
// data of its results. Never a current document under a name that says it is not.
TEST_F(RegistroDocumenti, KilledAtAnyStepOfARenameTheNamesFollowTheResults)
{
    const double as = f.datiDime->As;
    const Contenuto lavoro = contenuto(dir);
    int passi = 0;
    passoScrittura() = [&passi] { ++passi; };
    f.datiDime->As = as + 20;
    f.segnaModificato();
    passoScrittura() = nullptr;
    const std::vector<std::string> superati = {"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                               "Relaz - non aggiornato.rtf", "Ris - non aggiornato.rtf"};
    ASSERT_EQ(elenco(dir), conLavoro(superati));
    // Four renames and the record (its temporary, its rename) at least.
    ASSERT_GE(passi, 4 + 2);

    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        ripristina(dir, lavoro);
        f.datiDime->As = as;
        ASSERT_EQ(f.apriLavoro(file), 1);
        // The change told as a dialog tells it, killed at step k.
        ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, [&] {
            f.datiDime->As = as + 20;
            f.segnaModificato();
        }));
        // Opened with the changed data: every document set aside, each with its bytes.
        f.datiDime->As = as + 20;
        ASSERT_TRUE(f.salvaDatiLavoro());
        ASSERT_EQ(f.apriLavoro(file), 1);
        EXPECT_EQ(elenco(dir), conLavoro(superati));
        for (const std::string& d : documenti) {
            const fs::path p(d);
            EXPECT_EQ(leggiByteFile(dir + p.stem().string() + " - non aggiornato" + p.extension().string()),
                      lavoro.at(d));
        }
        // And with the data of their results again: every one under its own name.
        f.datiDime->As = as;
        ASSERT_TRUE(f.salvaDatiLavoro());
        ASSERT_EQ(f.apriLavoro(file), 1);
        EXPECT_EQ(elenco(dir), conLavoro(documenti));
        // Nothing is asked but whether to save the job left modified.
        for (const EventoUtente& e : ui.eventi)
            EXPECT_EQ(e.testo, caricaTesto(10396));
        ui.pulisci();
    }
}

// Results of an earlier calculation are never current. The job's results and documents as the
// version before wrote them (its fingerprint the 16 digits alone, with no mark of the
// calculation's version, and the documents recorded as of it), the data unchanged: the job
// opens with its documents named "- non aggiornato", the Results menu refuses them with the
// message that says why, and a run of this version makes them current again. A numbered
// mark other than this version's is the same.
TEST_F(RegistroDocumenti, ResultsOfAnEarlierCalculationOpenOutOfDate)
{
    const std::string corrente = impronta_risultati::calcola(f);
    ASSERT_EQ(impronta_risultati::versioneDi(corrente), impronta_risultati::marcaVersione());
    const std::string vecchia = corrente.substr(0, 16);
    documenti_scritti::Registro registro = documenti_scritti::leggiRegistro(dir);
    for (auto& voce : registro)
        voce.second.risultati = vecchia;
    ASSERT_TRUE(documenti_scritti::scriviRegistro(dir, registro));
    scriviByteFile(dir + impronta_risultati::nomeFile, byteDi(vecchia));
    scriviByteFile(dir + "risult.ris", std::vector<uint8_t>(RisulQuz::dimensione));
    ASSERT_EQ(f.salvaLavoro(), 1);
    ui.pulisci();
    ASSERT_EQ(f.apriLavoro(file), 1);
    EXPECT_EQ(elenco(dir), conLavoro({"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                      "Relaz - non aggiornato.rtf", "Ris - non aggiornato.rtf", "risult.ris"}));
    EXPECT_FALSE(impronta_risultati::aggiornati(f));
    ui.pulisci();
    f.comandi.esegui(Menu::Risultati, 501);
    bool detto = false;
    for (const EventoUtente& e : ui.eventi)
        detto = detto || (e.genere == EventoUtente::Box && e.testo == caricaTesto(21961));
    EXPECT_TRUE(detto);
    // Another version's numbered mark is the same; this version's results of these data are
    // current.
    scriviByteFile(dir + impronta_risultati::nomeFile, byteDi(vecchia + ":c1"));
    EXPECT_TRUE(impronta_risultati::dellaVersionePrecedente(f));
    EXPECT_FALSE(impronta_risultati::aggiornati(f));
    ASSERT_TRUE(impronta_risultati::registra(f));
    EXPECT_FALSE(impronta_risultati::dellaVersionePrecedente(f));
    EXPECT_TRUE(impronta_risultati::aggiornati(f));
}


// Documents set aside twice under one name: the report of the first results, left unedited
// under "Relaz - non aggiornato.rtf", is never written over by the report of later results the
// data leave behind in turn; that one goes under a dated name, and both stay recorded as the
// program's, so that neither is called foreign at the next opening. (Before, the older one was
// replaced by the newer.)
TEST_F(RegistroDocumenti, AnOlderDocumentSetAsideIsNeverWrittenOverByANewerOne)
{
    f.datiDime->As += 20;
    f.segnaModificato();
    ASSERT_TRUE(fs::exists(dir + "Relaz - non aggiornato.rtf"));
    // A calculation of the changed data writes its own report.
    ASSERT_TRUE(impronta_risultati::registra(f));
    scriviByteFile(dir + "Relaz.rtf", byteDi("secondo Relaz.rtf"));
    ASSERT_TRUE(documenti_scritti::registra(dir + "Relaz.rtf"));
    ui.pulisci();
    f.datiDime->As += 20;
    f.segnaModificato();
    EXPECT_EQ(elenco(dir), conLavoro({"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                      "Relaz - non aggiornato <data>.rtf", "Relaz - non aggiornato.rtf",
                                      "Ris - non aggiornato.rtf"}));
    EXPECT_EQ(leggiByteFile(dir + "Relaz - non aggiornato.rtf"), byteDi("documento Relaz.rtf"));
    for (const std::string& nome : nomiFileCartella(dir))
        if (nome.rfind("Relaz - non aggiornato 2", 0) == 0) {
            EXPECT_EQ(leggiByteFile(dir + nome), byteDi("secondo Relaz.rtf"));
        }
    ASSERT_TRUE(f.salvaDatiLavoro());
    EXPECT_EQ(f.apriLavoro(file), 1);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(documenti_scritti::leggiRegistro(dir).size(), 5u);
}

// The first save of a new job calculated with its drawing: the drawing becomes "Plinto.dxf",
// and so does its line of the record, with one set aside under the unnamed job's name. Opened
// again, nothing is called foreign, the drawing is the program's as written, and the results are
// still those of the data. (Before, the record kept "Senzanome.dxf": at the opening a box called
// the drawing foreign, and the next calculation asked whether it had been changed.)
TEST(RegistroDocumentiSalvataggio, TheFirstSaveOfANewJobCarriesItsDrawingsRecord)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f{t};
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    const std::string senzanome = f.dirDatiLavoro;
    ASSERT_EQ(f.nomeLavoro, "Senzanome");
    ASSERT_TRUE(impronta_risultati::registra(f));
    for (const std::string d : {"Relaz.rtf", "Senzanome.dxf"}) {
        scriviByteFile(senzanome + d, byteDi("documento " + d));
        ASSERT_TRUE(documenti_scritti::registra(senzanome + d));
    }
    // A drawing of earlier results set aside under the unnamed job's name.
    documenti_scritti::Registro r = documenti_scritti::leggiRegistro(senzanome);
    r["Senzanome - non aggiornato.dxf"] = {r["Senzanome.dxf"].impronta, "0123456789abcdef", "Senzanome.dxf"};
    ASSERT_TRUE(documenti_scritti::scriviRegistro(senzanome, r));
    scriviByteFile(senzanome + "Senzanome - non aggiornato.dxf", byteDi("documento Senzanome.dxf"));

    fs::create_directories(t / "lavori");
    f.risposteFile = {t / "lavori/Plinto.quz"};
    ASSERT_EQ(f.salvaLavoro(), 1);
    const std::string dir = f.dirDatiLavoro;
    ASSERT_EQ(dir, t / "lavori/Plinto.lav/");
    EXPECT_EQ(elenco(dir), (std::vector<std::string>{"Plinto - non aggiornato.dxf", "Plinto.dxf", "Relaz.rtf", "dati.dau",
                                                     "dati.qz2", "documenti.imp", "materiali.mtr", "risultati.imp",
                                                     "sezioni.sec"}));
    const documenti_scritti::Registro dopo = documenti_scritti::leggiRegistro(dir);
    ASSERT_EQ(dopo.size(), 3u);
    EXPECT_EQ(dopo.at("Plinto - non aggiornato.dxf").origine, "Plinto.dxf");
    EXPECT_TRUE(documenti_scritti::comeScritto(dir + "Plinto.dxf"));
    EXPECT_FALSE(documenti_scritti::modificato(dir + "Plinto.dxf"));
    ui.pulisci();
    ASSERT_EQ(f.apriLavoro(f.fileLavoro), 1);
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_TRUE(impronta_risultati::aggiornati(f));
    EXPECT_EQ(documenti_scritti::leggiRegistro(dir), dopo);
}

// "Salva con nome" of Plinto over the job Altro, with data Plinto's folder does not hold (a
// change saved, then undone without saving, so that its documents bear their names again). At
// the save, Altro's documents and results, of Altro's data, are no longer beside their data:
// its documents are set aside, recorded as the program's, and its results removed; Plinto's
// documents, beside data saved that are not those of their results, are set aside too. Opened
// again, each job names its documents for what they are, and no box calls any of them foreign.
// (Before, both kept their names until each job was opened again, and Altro's results stayed
// beside Plinto's data.)
TEST_F(RegistroDocumenti, SaveAsOverAnotherJobAlignsTheDocumentsOfBothFolders)
{
    const double as = f.datiDime->As;
    // The job Altro: other data, its own results and documents.
    f.datiDime->As = as + 30;
    f.risposteFile = {t / "lavori/Altro.quz"};
    ASSERT_EQ(f.salvaLavoroConNome(false), 1);
    const std::string altro = f.dirDatiLavoro;
    ASSERT_EQ(altro, t / "lavori/Altro.lav/");
    ASSERT_TRUE(impronta_risultati::registra(f));
    for (const std::string d : {"Relaz.rtf", "Altro.dxf"}) {
        scriviByteFile(altro + d, byteDi("documento di Altro " + d));
        ASSERT_TRUE(documenti_scritti::registra(altro + d));
    }
    scriviByteFile(altro + "risult.ris", byteDi("risultati di Altro"));
    // Plinto: a change saved, then undone without saving.
    f.datiDime->As = as;
    ASSERT_EQ(f.apriLavoro(file), 1);
    f.datiDime->As = as + 20;
    f.segnaModificato();
    ASSERT_TRUE(f.salvaDatiLavoro());
    f.datiDime->As = as;
    f.segnaModificato();
    ASSERT_EQ(elenco(dir), conLavoro(documenti));

    ui.pulisci();
    f.risposteFile = {t / "lavori/Altro.quz"};
    ASSERT_EQ(f.salvaLavoroConNome(false), 1);
    ASSERT_EQ(f.dirDatiLavoro, altro);
    const std::vector<std::string> altroDopo = {"Altro - non aggiornato.dxf", "Relaz - non aggiornato.rtf", "dati.dau", "dati.qz2",
                                                "documenti.imp", "materiali.mtr", "sezioni.sec"};
    EXPECT_EQ(elenco(altro), altroDopo);
    EXPECT_EQ(leggiByteFile(altro + "Relaz - non aggiornato.rtf"), byteDi("documento di Altro Relaz.rtf"));
    EXPECT_EQ(elenco(dir), conLavoro({"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                      "Relaz - non aggiornato.rtf", "Ris - non aggiornato.rtf"}));
    EXPECT_EQ(ui.contaBox(), 0);
    // Opened again: no document called foreign, none renamed; Plinto's saved data are not
    // those of its results, and its documents stay aside.
    ASSERT_EQ(f.apriLavoro(t / "lavori/Altro.quz"), 1);
    EXPECT_EQ(elenco(altro), altroDopo);
    EXPECT_EQ(documenti_scritti::leggiRegistro(altro).size(), 2u);
    ASSERT_EQ(f.apriLavoro(file), 1);
    EXPECT_EQ(elenco(dir), conLavoro({"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                      "Relaz - non aggiornato.rtf", "Ris - non aggiornato.rtf"}));
    EXPECT_EQ(ui.contaBox(), 0);
    // With the data of its results saved, Plinto's documents take their names back.
    f.datiDime->As = as;
    ASSERT_TRUE(f.salvaDatiLavoro());
    ASSERT_EQ(f.apriLavoro(file), 1);
    EXPECT_EQ(elenco(dir), conLavoro(documenti));
}

// A record that cannot be written (a full disk, a folder that cannot be written): nothing is
// renamed, and the box names the documents whose names no longer say what they are, once.
TEST_F(RegistroDocumenti, ARecordThatCannotBeWrittenRenamesNothingAndIsSaid)
{
    for (const auto& [erroreCaso, causa] : {std::pair{ENOSPC, 21455}, std::pair{EROFS, 21456}}) {
        const int errore = erroreCaso;
        SCOPED_TRACE(errore);
        ui.pulisci();
        guastoScrittura() = [errore](const std::string& p) {
            return p.find(documenti_scritti::nomeFile) != std::string::npos ? errore : 0;
        };
        f.datiDime->As += 20;
        f.segnaModificato();
        f.segnaModificato();
        guastoScrittura() = nullptr;
        EXPECT_EQ(elenco(dir), conLavoro(documenti));
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21452, dir + "documenti.imp", caricaTesto(causa),
                                                   std::string("Distinta.rtf, Plinto.dxf, Relaz.rtf e Ris.rtf")));
        // Once it can be written, the next change names them.
        f.datiDime->As -= 20;
        f.segnaModificato();
        EXPECT_EQ(elenco(dir), conLavoro(documenti));
        f.datiDime->As += 20;
        f.segnaModificato();
        EXPECT_EQ(elenco(dir), conLavoro({"Distinta - non aggiornato.rtf", "Plinto - non aggiornato.dxf",
                                          "Relaz - non aggiornato.rtf", "Ris - non aggiornato.rtf"}));
        f.datiDime->As -= 20;
        f.segnaModificato();
        EXPECT_EQ(elenco(dir), conLavoro(documenti));
    }
}

// A job whose name leaves no room for the words that set its drawing aside (240 characters:
// "<name> - non aggiornato.dxf" is longer than a file name may be): the other documents are
// set aside, and the box says that the drawing keeps its name, and why.
TEST(RegistroDocumentiNomeLungo, ARenameThatFailsIsSaid)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f{t};
    f.creaOggettiLavoro();
    f.nuovoLavoro();
    const std::string nome(240, 'P');
    creaLavoro(f, t / "lavori/", nome);
    const std::string dir = f.dirDatiLavoro;
    ASSERT_TRUE(impronta_risultati::registra(f));
    for (const std::string& d : {std::string("Relaz.rtf"), nome + ".dxf"}) {
        scriviByteFile(dir + d, byteDi("documento " + d));
        ASSERT_TRUE(documenti_scritti::registra(dir + d));
    }
    ui.pulisci();
    f.datiDime->As += 20;
    f.segnaModificato();
    EXPECT_TRUE(fs::exists(dir + "Relaz - non aggiornato.rtf"));
    EXPECT_TRUE(fs::exists(dir + nome + ".dxf"));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo,
              caricaTesto(21470, "\n" + caricaTesto(21472, dir + nome + ".dxf", nome + " - non aggiornato.dxf",
                                                      caricaTesto(21471))));
    // Said once, not at every change.
    f.datiDime->As += 1;
    f.segnaModificato();
    EXPECT_EQ(ui.contaBox(), 1);
}

namespace {

// The documents of a work folder by name, with their bytes.
Contenuto documentiDi(const std::string& cartella)
{
    Contenuto r;
    for (const std::string& nome : nomiFileCartella(cartella))
        if (documento(nome))
            r[nome] = leggiByteFile(cartella + nome);
    return r;
}

}  // namespace

// A calculation whose data changed while the job had no record of results (the run before
// stopped when its results were already gone): the record of the documents still names the
// old ones, and the old drawing lies under its own name. Killed before each change the run
// makes on disk (its results, each document, the record of the documents), the job opened
// afterwards has every document of the new results under its own name, and, once those results
// are recorded, no old one under its own.
TEST(RegistroDocumentiCalcolo, KilledAtAnyStepOfACalculationTheNamesFollowTheResults)
{
    int uccisioni = 0;
    eseguiLavoro(lavoriRiferimento().front().lavoro, "calcolo_ucciso/", [&](FormaProva& f) {
        f.datiCad->creaSempreDxf = 1;
        // 2 Ø8 each way: a verification that writes its documents.
        for (ArmaturaDirezione* a : {&f.datiArma->armaturaX, &f.datiArma->armaturaY})
            a->numDritti = 2, a->diamDritti = 8;
        ASSERT_TRUE(f.salvaDatiLavoro());
        progettaVerifica(f.calcoli, 0);
        const std::string dir = f.dirDatiLavoro;
        const Contenuto vecchi = documentiDi(dir);
        ASSERT_EQ(vecchi.size(), 4u);
        // A run stopped once the old results were gone (an earlier program removed them
        // before it wrote the new ones, and could not write those), then the data changed
        // and saved.
        f.commonSez.cancellaRisultati();
        ASSERT_FALSE(impronta_risultati::presente(f));
        f.datiDime->As += 20;
        f.segnaModificato();
        ASSERT_TRUE(f.salvaDatiLavoro());
        const Contenuto prima = contenuto(dir);
        int passi = 0;
        passoScrittura() = [&passi] { ++passi; };
        progettaVerifica(f.calcoli, 0);
        passoScrittura() = nullptr;
        ASSERT_GT(passi, 10);
        for (int k = 0; k < passi; ++k) {
            SCOPED_TRACE(k);
            ripristina(dir, prima);
            ASSERT_EQ(f.caricaLavoro(), 1);
            ASSERT_TRUE(uccisoAlPasso(passoScrittura(), k, [&f] { progettaVerifica(f.calcoli, 0); }));
            ++uccisioni;
            ASSERT_EQ(f.caricaLavoro(), 1);
            const bool registrati = impronta_risultati::aggiornati(f);
            for (const auto& [nome, byte] : documentiDi(dir)) {
                bool vecchio = false;
                for (const auto& v : vecchi)
                    vecchio = vecchio || v.second == byte;
                if (!vecchio) {
                    EXPECT_TRUE(vecchi.count(nome)) << nome;  // the names the run writes
                } else if (registrati) {
                    EXPECT_NE(nome.find(" - non aggiornato"), std::string::npos) << nome;
                }
            }
        }
    });
    EXPECT_GT(uccisioni, 10);
}

namespace {

// The results files of a work folder by name, with their bytes.
Contenuto risultatiDi(const std::string& cartella)
{
    Contenuto r;
    for (const std::string& nome : nomiFileCartella(cartella))
        if (fs::path(nome).extension() == ".ris")
            r[nome] = leggiByteFile(cartella + nome);
    return r;
}

}  // namespace

// A designed, saved job with a socket whose first load the engineer raised without saving,
// designed anew and killed before each change the run makes on disk: the job opened afterwards
// holds either the old results, every file of them as it was, called current, or results the
// program does not call current. A report is thus never written from the killed run's loads as
// the results of the loads the job holds. (Before, the run's per-combination files and results
// landed beside the old fingerprint, which the currency test took for theirs.)
TEST(RisultatiCalcoloUcciso, KilledAtAnyStepOfADesignTheKilledRunsResultsAreNeverCurrent)
{
    const Riferimento* bicchiere = nullptr;
    for (const Riferimento& r : lavoriRiferimento())
        if (std::string(r.nome) == "bicchiere")
            bicchiere = &r;
    ASSERT_TRUE(bicchiere);
    int uccisioni = 0;
    eseguiLavoro(bicchiere->lavoro, "progetto_ucciso/", [&](FormaProva& f) {
        progettaVerifica(f.calcoli, 1);
        ASSERT_TRUE(f.salvaDatiLavoro());
        ASSERT_TRUE(impronta_risultati::aggiornati(f));
        const std::string dir = f.dirDatiLavoro;
        const Contenuto vecchi = risultatiDi(dir);
        ASSERT_TRUE(vecchi.count("risult.ris") && vecchi.count("risultAggiunti.ris") && vecchi.count("risultBicc.ris"));
        ASSERT_GT(vecchi.size(), 3u);   // per-combination files beside them
        const Contenuto prima = contenuto(dir);
        auto cambiaCarico = [&f] {
            f.datiSoll[2]->N[0] *= 1.1;
            f.segnaModificato();
        };
        int passi = 0;
        cambiaCarico();
        passoScrittura() = [&passi] { ++passi; };
        progettaVerifica(f.calcoli, 1);
        passoScrittura() = nullptr;
        ASSERT_GT(passi, 5);
        for (int k = 0; k <= passi; ++k) {
            SCOPED_TRACE(k);
            ripristina(dir, prima);
            ASSERT_EQ(f.caricaLavoro(), 1);
            cambiaCarico();
            const bool ucciso = uccisoAlPasso(passoScrittura(), k, [&f] { progettaVerifica(f.calcoli, 1); });
            ASSERT_EQ(ucciso, k < passi);
            uccisioni += ucciso;
            ASSERT_EQ(f.caricaLavoro(), 1);
            if (impronta_risultati::aggiornati(f)) {
                EXPECT_EQ(risultatiDi(dir), vecchi);
            }
        }
    });
    EXPECT_GT(uccisioni, 5);
}
