// The record of the documents in a job's work folder ("documenti.imp") acts on the job's own
// documents only, whatever record a job brings (in a zip, or copied into the folder): never on
// a file outside the folder, never on the job's data. And the documents' names follow the
// results after any interruption: killed at any step of a rename, a job opened afterwards
// names each document after the results it holds.
#include "common/ucciso.h"
#include "data/armatura_direzione.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "drawing/dati_cad.h"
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
