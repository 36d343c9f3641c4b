#include "common/ucciso.h"
#include "data/dati_dime.h"
#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "platform/scrittura_sicura.h"
#include "output/documenti_scritti.h"
#include "shell/cartelle_lavoro.h"
#include "shell/impronta_risultati.h"
#include "shell/sostituzione_lavoro.h"
#include "shell/zip_lavoro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cerrno>
#include <deque>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {
// The import's folder chooser and name input answer from queues.
class FormaZip : public FormaProva {
public:
    using FormaProva::FormaProva;
    std::string scegliCartella(int didascalia, const std::string&) override
    {
        didascalie.push_back(didascalia);
        return cartella;
    }
    bool chiediNome(std::string& nome) override
    {
        if (nomi.empty())
            return false;
        nome = nomi.front();
        nomi.pop_front();
        ++richiesteNome;
        return true;
    }
    std::string cartella;
    std::deque<std::string> nomi;
    std::vector<int> didascalie;
    int richiesteNome = 0;
};

struct Voce {
    std::string nome;
    std::string dati;
    mode_t modo;  // Unix type and permissions
};

// Stored entries keep their bytes as they are in the zip.
void scriviZip(const std::string& percorso, const std::vector<Voce>& voci, bool memorizzate = false)
{
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    ASSERT_NE(z, nullptr);
    for (const Voce& v : voci) {
        zip_source_t* s = zip_source_buffer(z, v.dati.data(), v.dati.size(), 0);
        zip_int64_t i = zip_file_add(z, v.nome.c_str(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << v.nome;
        if (memorizzate)
            zip_set_file_compression(z, zip_uint64_t(i), ZIP_CM_STORE, 0);
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(v.modo) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// The entries of a zip, in order, with their bytes.
std::vector<Voce> vociDi(const std::string& percorso)
{
    std::vector<Voce> r;
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_RDONLY, &errore);
    if (!z)
        return r;
    for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(z, zip_uint64_t(i), 0, &st);
        std::string dati(st.size, '\0');
        zip_file_t* f = zip_fopen_index(z, zip_uint64_t(i), 0);
        zip_fread(f, dati.data(), dati.size());
        zip_fclose(f);
        r.push_back({st.name, dati, S_IFREG | 0644});
    }
    zip_discard(z);
    return r;
}

// Every file under the folder with its bytes, and every folder: what a refused import must not touch.
std::map<std::string, std::vector<uint8_t>> contenuto(const std::string& cartella)
{
    std::map<std::string, std::vector<uint8_t>> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        r[fs::relative(e.path(), cartella).string()] =
            e.is_regular_file() ? leggiByteFile(e.path()) : std::vector<uint8_t>{'/'};
    return r;
}

// Every path under the folder, links included and not followed.
std::vector<std::string> albero(const std::string& cartella)
{
    std::vector<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(cartella))
        r.push_back(fs::relative(e.path(), cartella).string());
    std::sort(r.begin(), r.end());
    return r;
}
}

TEST(ZipLavoro, ExportThenImportElsewhereGivesTheSameJobFiles)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaZip f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    scriviByteFile(f.dirDatiLavoro + "altro.bin", {0, 1, 2, 255});
    scriviByteFile(f.fileInstallazione("Dati_cfg"), {9, 9});
    f.risposteFile = {t / "Plinto.zip"};
    ASSERT_EQ(f.esportaLavoroZip(), 1);
    EXPECT_EQ(f.dialoghi.back().titolo, caricaTesto(10899));
    EXPECT_EQ(f.dialoghi.back().nomeFile, "Plinto.zip");

    fs::create_directories(t / "altrove");
    f.risposteFile = {t / "Plinto.zip"};
    f.cartella = t / "altrove/";
    ASSERT_EQ(f.importaLavoroZip(), 1);
    EXPECT_EQ(f.didascalie, std::vector<int>{10478});
    EXPECT_EQ(f.fileLavoro, t / "altrove/Plinto.quz");
    EXPECT_EQ(f.dirDatiLavoro, t / "altrove/Plinto.lav/");
    for (const char* nome : {"dati.qz2", "dati.dau", "altro.bin", "Dati_cfg.qz2"})
        EXPECT_EQ(leggiByteFile(t / "altrove/Plinto.lav/" + nome), leggiByteFile(t / "lavori/Plinto.lav/" + nome))
            << nome;
    EXPECT_EQ(leggiByteFile(t / "altrove/Plinto.lav/Dati_cfg.qz2"), (std::vector<uint8_t>{9, 9}));
}

TEST(ZipLavoro, AFailedExportIsTold)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaZip f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    // A job file not yet made is no failure: the import makes its own.
    fs::remove(f.fileLavoro);
    f.risposteFile = {t / "Plinto.zip"};
    EXPECT_EQ(f.esportaLavoroZip(), 1);
    // Written: the user is told where, as an outcome, never as a failure.
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Informazione);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(21405, t / "Plinto.zip"));
    ui.pulisci();
    f.risposteFile = {t / "manca/Plinto.zip"};
    EXPECT_EQ(f.esportaLavoroZip(), 0);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, caricaTesto(10317, t / "manca/Plinto.zip"));
}

TEST(ZipLavoro, AHostileZipWritesNothingOutsideTheWorkFolder)
{
    CartellaTemporanea t;
    const std::string lavoro = t / "casa/J.lav/";
    fs::create_directories(lavoro);
    scriviByteFile(t / "segreto", {1, 2, 3});
    // A link already in the folder, in the place of an entry: replaced, never written through.
    fs::create_symlink(t / "segreto", lavoro + "dati.qz2");
    const std::string zip = t / "ostile.zip";
    scriviZip(zip, {{"../x", "uno", S_IFREG | 0644},
                    {"/etc/x2", "due", S_IFREG | 0644},
                    {"a\\..\\b", "tre", S_IFREG | 0644},
                    {"link", t / "segreto", S_IFLNK | 0777},
                    {"dispositivo", "", S_IFCHR | 0644},
                    {"..", "quattro", S_IFREG | 0644},
                    {"cartella/", "", S_IFDIR | 0755},
                    {"cartella/dati.qz2", "cinque", S_IFREG | 0755}});
    EsitoEstrazione e = estraiLavoro(zip, lavoro);
    EXPECT_TRUE(e.letto);
    EXPECT_EQ(e.estratti, 4);
    EXPECT_EQ(e.rifiutati, 3);
    EXPECT_EQ(albero(t / "casa/"),
              (std::vector<std::string>{"J.lav", "J.lav/b", "J.lav/dati.qz2", "J.lav/x", "J.lav/x2"}));
    EXPECT_EQ(leggiByteFile(t / "segreto"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(fs::is_symlink(lavoro + "dati.qz2"));
    EXPECT_EQ(leggiByteFile(lavoro + "dati.qz2"), (std::vector<uint8_t>{'c', 'i', 'n', 'q', 'u', 'e'}));
    EXPECT_EQ(fs::status(lavoro + "dati.qz2").permissions() &
                  (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec),
              fs::perms::none);
    EXPECT_EQ(leggiByteFile(lavoro + "b"), (std::vector<uint8_t>{'t', 'r', 'e'}));

    // A work folder that is itself a link is not unpacked into.
    fs::create_directories(t / "altrove");
    fs::create_directory_symlink(t / "altrove", t / "casa/K.lav");
    EXPECT_FALSE(estraiLavoro(zip, t / "casa/K.lav/").letto);
    EXPECT_TRUE(fs::is_empty(t / "altrove"));
}

TEST(ZipLavoro, TypedJobNamesThatLeaveTheFolderAreRefused)
{
    for (const char* nome : {"", ".", "..", ".nascosto", "../su", "a/b", "a\\b"})
        EXPECT_FALSE(nomeLavoroAccettabile(nome)) << nome;
    EXPECT_FALSE(nomeLavoroAccettabile(std::string("a\0b", 3)));
    for (const char* nome : {"Plinto", "plinto 2.bis", "a..b"})
        EXPECT_TRUE(nomeLavoroAccettabile(nome)) << nome;
}

TEST(ZipLavoro, ImportOverAnExistingJobAsksForAnotherName)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaZip f(t);
    creaLavoro(f, t / "lavori/", "Plinto");
    f.risposteFile = {t / "Plinto.zip"};
    ASSERT_EQ(f.esportaLavoroZip(), 1);
    ui.pulisci();
    creaLavoro(f, t / "lavori/", "Nuovo");
    // No to overwriting Plinto; a name with a folder is refused; Nuovo exists too, No; then Terzo.
    ui.risposte = {IDNO, IDOK, IDNO};
    f.nomi = {"../fuori", "Nuovo", "Terzo"};
    f.risposteFile = {t / "Plinto.zip"};
    f.cartella = t / "lavori/";
    ASSERT_EQ(f.importaLavoroZip(), 1);
    EXPECT_EQ(f.richiesteNome, 3);
    EXPECT_EQ(f.fileLavoro, t / "lavori/Terzo.quz");
    EXPECT_TRUE(esisteFile(t / "lavori/Terzo.lav/dati.qz2"));
    EXPECT_FALSE(fs::exists(t / "fuori.lav"));
    EXPECT_EQ(ui.eventi[1].testo, caricaTesto(11902, "../fuori"));

    // Cancelling the name input leaves everything as it was.
    f.risposteFile = {t / "Plinto.zip"};
    ui.risposte = {IDNO};
    EXPECT_EQ(f.importaLavoroZip(), 0);
    EXPECT_EQ(f.fileLavoro, t / "lavori/Terzo.quz");
}

namespace {
// The job "Plinto" saved by the program with all its records and exported by command 551: the
// zip every refused archive below is made from.
struct Importazione : ::testing::Test {
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaZip f{t};
    std::vector<Voce> buone;
    void SetUp() override
    {
        f.creaOggettiLavoro();
        f.nuovoLavoro();
        creaLavoro(f, t / "lavori/", "Plinto");
        scriviByteFile(f.dirDatiLavoro + "solo_qui.txt", {'v', 'e', 'c', 'c', 'h', 'i', 'o'});
        f.risposteFile = {t / "Plinto.zip"};
        ASSERT_EQ(f.esportaLavoroZip(), 1);
        buone = vociDi(t / "Plinto.zip");
        ASSERT_GE(buone.size(), 3u);
    }
    Voce& voce(std::vector<Voce>& voci, const std::string& nome)
    {
        for (Voce& v : voci)
            if (v.nome == "Plinto.lav/" + nome)
                return v;
        throw std::runtime_error(nome);
    }
    // Command 552 on the zip, into the destination; the answers of the boxes given.
    int importa(const std::string& zip, const std::string& destinazione, std::deque<int> risposte)
    {
        ui.pulisci();
        ui.risposte = std::move(risposte);
        f.risposteFile = {zip};
        f.cartella = destinazione;
        return f.importaLavoroZip();
    }
};
}  // namespace

TEST_F(Importazione, ARefusedArchiveLeavesTheDestinationAsItWas)
{
    const std::string zeri(size_t{30} << 20, '\0');
    struct Caso {
        const char* nome;
        std::function<void(const std::string& zip)> scrivi;
        std::function<std::string(const std::string& zip)> messaggio;
    };
    const std::vector<Caso> casi = {
        {"data file the program refuses",
         [&](const std::string& zip) {
             auto voci = buone;
             std::string& dati = voce(voci, "dati.qz2").dati;
             dati.resize(dati.size() / 2);
             scriviZip(zip, voci);
         },
         [](const std::string&) { return caricaTesto(10400); }},
        {"data member failing its checksum",
         [&](const std::string& zip) {
             // Stored, not compressed: a byte of the data changes and its CRC no longer matches.
             scriviZip(zip, buone, true);
             auto byte = leggiByteFile(zip);
             const std::string& dati = voce(buone, "dati.qz2").dati;
             const std::vector<uint8_t> testa(dati.begin(), dati.begin() + 200);
             auto inizio = std::search(byte.begin(), byte.end(), testa.begin(), testa.end());
             ASSERT_NE(inizio, byte.end());
             inizio[100] ^= 0x40;
             scriviByteFile(zip, byte);
         },
         [](const std::string& zip) { return caricaTesto(11940, zip); }},
        {"one member beyond what a job holds",
         [&](const std::string& zip) {
             auto voci = buone;
             voci.push_back({"Plinto.lav/risultati.bin", zeri + std::string(size_t{3} << 20, '\0'), S_IFREG | 0644});
             scriviZip(zip, voci);
         },
         [](const std::string& zip) { return caricaTesto(11941, zip, 64); }},
        {"members together beyond what a job holds",
         [&](const std::string& zip) {
             auto voci = buone;
             for (const char* nome : {"a.bin", "b.bin", "c.bin"})
                 voci.push_back({std::string("Plinto.lav/") + nome, zeri, S_IFREG | 0644});
             scriviZip(zip, voci);
         },
         [](const std::string& zip) { return caricaTesto(11941, zip, 64); }},
        {"no zip at all",
         [](const std::string& zip) { scriviByteFile(zip, {'P', 'K', 3, 4, 0, 0}); },
         [](const std::string& zip) { return caricaTesto(11903, zip); }},
        {"a zip holding no job",
         [&](const std::string& zip) {
             scriviZip(zip, {{"Relaz.rtf", "{\\rtf1 Relazione\\par}", S_IFREG | 0644}});
         },
         [](const std::string& zip) { return caricaTesto(21475, zip); }},
    };
    fs::create_directories(t / "nuova");
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::string zip = t / ("casi/" + std::string(c.nome) + "/Plinto.zip");
        fs::create_directories(fs::path(zip).parent_path());
        c.scrivi(zip);
        if (HasFatalFailure())
            return;
        const auto lavori = contenuto(t / "lavori/");
        // Over the open job itself, "Sì" to overwriting it.
        EXPECT_EQ(importa(zip, t / "lavori/", {IDYES}), 0);
        ASSERT_NE(ui.ultimo(), nullptr);
        EXPECT_EQ(ui.ultimo()->testo, c.messaggio(zip));
        EXPECT_EQ(contenuto(t / "lavori/"), lavori);
        EXPECT_EQ(f.fileLavoro, t / "lavori/Plinto.quz");
        // Into a new name: no half-made work folder, no empty job file.
        EXPECT_EQ(importa(zip, t / "nuova/", {}), 0);
        EXPECT_EQ(ui.ultimo()->testo, c.messaggio(zip));
        EXPECT_TRUE(fs::is_empty(t / "nuova"));
    }
}

TEST_F(Importazione, AnAcceptedArchiveReplacesTheFilesOfItsNamesAndKeepsTheOthers)
{
    auto voci = buone;
    voce(voci, "solo_qui.txt").nome = "Plinto.lav/nuovo.txt";
    const std::string zip = t / "arrivo/Plinto.zip";
    fs::create_directories(t / "arrivo");
    scriviZip(zip, voci);
    scriviByteFile(f.dirDatiLavoro + "dati.qz2", {0, 0, 0xA0, 0x40});  // replaced by the zip's
    ASSERT_EQ(importa(zip, t / "lavori/", {IDYES}), 1);
    EXPECT_EQ(ui.contaBox(), 1);  // the question only
    EXPECT_EQ(f.fileLavoro, t / "lavori/Plinto.quz");
    const std::string lavoro = t / "lavori/Plinto.lav/";
    const std::string& dati = voce(voci, "dati.qz2").dati;
    EXPECT_EQ(leggiByteFile(lavoro + "dati.qz2"), std::vector<uint8_t>(dati.begin(), dati.end()));
    EXPECT_EQ(leggiByteFile(lavoro + "nuovo.txt"), (std::vector<uint8_t>{'v', 'e', 'c', 'c', 'h', 'i', 'o'}));
    EXPECT_TRUE(esisteFile(lavoro + "solo_qui.txt"));  // not in the zip: kept
    // The zip's entry "Plinto.quz" is the job file beside the folder, not an empty copy in it.
    // Nothing of the import is left beside the job.
    EXPECT_EQ(albero(t / "lavori/"),
              (std::vector<std::string>{"Plinto.lav", "Plinto.lav/dati.dau",
                                        "Plinto.lav/dati.qz2", "Plinto.lav/materiali.mtr", "Plinto.lav/nuovo.txt",
                                        "Plinto.lav/sezioni.sec", "Plinto.lav/solo_qui.txt", "Plinto.quz"}));
}

// A received archive carrying the program's own list of files written together, and
// temporaries: none is taken. Nothing outside the job's folder changes, at the import nor at
// the opening that follows it, and the job opened holds the data file the import checked.
TEST_F(Importazione, TheProgramsOwnListsAndTemporariesAreNotTakenFromAnArchive)
{
    // A file outside, beside what a save killed half-way left of it.
    const std::string fuori = t / "fuori/";
    fs::create_directories(fuori);
    scriviByteFile(fuori + "vittima", {1});
    scriviByteFile(fuori + "vittima.tmp~", {2});
    const auto primaFuori = contenuto(fuori);
    // The same job with another footing side: what the temporary of its data file holds.
    const double lato = f.datiDime->As;
    f.datiDime->As = lato + 53;
    ASSERT_TRUE(f.salvaDatiLavoro());
    const std::vector<uint8_t> altri = leggiByteFile(f.dirDatiLavoro + "dati.qz2");
    f.datiDime->As = lato;
    ASSERT_TRUE(f.salvaDatiLavoro());

    auto voci = buone;
    const std::string elenco = "dati.qz2\n" + fuori + "vittima\n";
    voci.push_back({"Plinto.lav/dati.qz2.insieme~", elenco, S_IFREG | 0644});
    voci.push_back({"Plinto.lav/dati.qz2.tmp~", std::string(altri.begin(), altri.end()), S_IFREG | 0644});
    voci.push_back({"Plinto.lav/sezioni.sec.estrazione", "x", S_IFREG | 0644});
    const std::string zip = t / "arrivo/Plinto.zip";
    fs::create_directories(t / "arrivo");
    scriviZip(zip, voci);

    fs::create_directories(t / "nuova");
    ASSERT_EQ(importa(zip, t / "nuova/", {}), 1);
    EXPECT_EQ(contenuto(fuori), primaFuori);
    EXPECT_EQ(f.dirDatiLavoro, t / "nuova/Plinto.lav/");
    EXPECT_EQ(f.datiDime->As, lato);
    for (const std::string& nome : nomiFileCartella(f.dirDatiLavoro))
        EXPECT_FALSE(nomeProvvisorio(nome)) << nome;
    // Opened again: still the archive's data file, and nothing outside changed.
    ASSERT_EQ(f.apriLavoro(f.fileLavoro), 1);
    EXPECT_EQ(f.datiDime->As, lato);
    EXPECT_EQ(contenuto(fuori), primaFuori);
}

// A received archive carrying a record of documents that names a file outside the job's
// folder ("../../vittima/v.txt") or the job's own data file, as the reproducers bring them:
// imported and opened, and opened again, the job is whole and nothing outside its folder
// changed. The work folder holds what the archive brought, and nothing else.
TEST_F(Importazione, AReceivedRecordOfDocumentsActsOnNothingButTheJobsDocuments)
{
    const fs::path viaggio = fs::path(QUZ_SOURCE_DATA_DIR) / ".." / "tests/shell/viaggio";
    for (const auto& [riproduzione, estranei] :
         {std::pair{"registro_fuori", "\"../../vittima/v.txt\""}, std::pair{"registro_dati", "\"dati.qz2\""}}) {
        SCOPED_TRACE(riproduzione);
        auto voci = buone;
        for (const char* nome : {"documenti.imp", "risultati.imp"}) {
            const auto b = leggiByteFile(viaggio / riproduzione / nome);
            voci.push_back({std::string("Plinto.lav/") + nome, std::string(b.begin(), b.end()), S_IFREG | 0644});
        }
        const fs::path radice = t / riproduzione;
        const std::string zip = radice / "arrivo/Plinto.zip", destinazione = radice / "lavori/";
        fs::create_directories(radice / "arrivo");
        fs::create_directories(destinazione);
        scriviZip(zip, voci);
        // Two levels above the work folder "lavori/Plinto.lav/".
        fs::create_directories(radice / "vittima");
        scriviByteFile(radice / "vittima/v.txt", {'v'});
        const auto fuori = contenuto(radice / "vittima");

        ui.pulisci();
        ASSERT_EQ(importa(zip, destinazione, {}), 1);
        EXPECT_EQ(contenuto(radice / "vittima"), fuori);
        // The line is left alone, and said.
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo,
                  caricaTesto(21466, (fs::path(destinazione) / "Plinto.lav/documenti.imp").string(), std::string(estranei)));
        const std::vector<std::string> attesi = {"Plinto.lav", "Plinto.lav/dati.dau",
                                                 "Plinto.lav/dati.qz2", "Plinto.lav/documenti.imp",
                                                 "Plinto.lav/materiali.mtr", "Plinto.lav/risultati.imp",
                                                 "Plinto.lav/sezioni.sec", "Plinto.lav/solo_qui.txt", "Plinto.quz"};
        EXPECT_EQ(albero(destinazione), attesi);
        ui.pulisci();
        ASSERT_EQ(f.apriLavoro(f.fileLavoro), 1);
        EXPECT_EQ(albero(destinazione), attesi);
        EXPECT_EQ(contenuto(radice / "vittima"), fuori);
        EXPECT_EQ(ui.contaBox(), 0);
    }
}

namespace {
// Writes the folder's files back as contenuto read them, after removing what is there.
void ripristina(const std::string& cartella, const std::map<std::string, std::vector<uint8_t>>& stato)
{
    fs::remove_all(cartella);
    fs::create_directories(cartella);
    for (const auto& [nome, byte] : stato)
        if (byte == std::vector<uint8_t>{'/'})
            fs::create_directories(cartella + nome);
    for (const auto& [nome, byte] : stato)
        if (byte != std::vector<uint8_t>{'/'})
            scriviByteFile(cartella + nome, byte);
}
}  // namespace

// The program killed before each change the import makes on disk, unpacking included. At
// the next start (from the note the import leaves) or at the next opening of the job, the
// job is the old one or the new one, whole, nothing of the import is left beside it, and
// the recovery says what became of the import.
TEST_F(Importazione, KilledAtAnyStepTheJobComesBackOldOrNewAndNothingIsLeft)
{
    const std::string lavori = t / "lavori/", zip = t / "arrivo/Plinto.zip";
    // The new job: another footing side in its data file, and a file the old one lacks.
    const std::string file = f.fileLavoro;
    f.datiDime->As = 123;
    ASSERT_TRUE(f.salvaDatiLavoro());
    fs::create_directories(t / "arrivo");
    f.risposteFile = {zip};
    ASSERT_EQ(f.esportaLavoroZip(), 1);
    auto voci = vociDi(zip);
    voci.push_back({"Plinto.lav/nuovo.txt", "nuovo", S_IFREG | 0644});
    scriviZip(zip, voci);
    f.datiDime->As = 70;
    ASSERT_TRUE(f.salvaDatiLavoro());
    const auto vecchio = contenuto(lavori);

    int passi = 0;
    passoImportazione() = [&passi] { ++passi; };
    ASSERT_EQ(importa(zip, lavori, {IDYES}), 1);
    passoImportazione() = nullptr;
    const auto nuovo = contenuto(lavori);
    ASSERT_NE(nuovo, vecchio);
    ASSERT_GT(passi, 10);

    for (int k = 0; k < passi; ++k) {
        SCOPED_TRACE(k);
        ripristina(lavori, vecchio);
        ASSERT_EQ(f.apriLavoro(file), 1);
        ASSERT_TRUE(uccisoAlPasso(passoImportazione(), k, [&] {
            ui.risposte = {IDYES};
            f.risposteFile = {zip};
            f.cartella = lavori;
            f.importaLavoroZip();
        }));
        ui.pulisci();
        if (k % 2 == 0) {
            recuperaDaNota(f.fileInstallazione("importazione"), f.estLavoro);
        } else {
            fs::remove(f.fileInstallazione("importazione"));
            ASSERT_EQ(f.apriLavoro(file), 1);
        }
        const auto dopo = contenuto(lavori);
        EXPECT_TRUE(dopo == vecchio || dopo == nuovo);
        EXPECT_FALSE(esisteFile(f.fileInstallazione("importazione")));
        ASSERT_FALSE(ui.eventi.empty());
        EXPECT_EQ(ui.eventi.front().testo, caricaTesto(dopo == vecchio ? 21619 : 21620, file));
        ui.pulisci();
        ASSERT_EQ(f.apriLavoro(file), 1);
        EXPECT_EQ(f.datiDime->As, dopo == nuovo ? 123 : 70);
    }
}

// On a full disk or in a folder that cannot be written the import says so, naming the folder
// as a folder, not that the archive is damaged; the destination stays as it was.
TEST_F(Importazione, AFullDiskOrAFolderThatCannotBeWrittenIsSaidAsSuch)
{
    const std::string zip = t / "arrivo/Plinto.zip", lavori = t / "lavori/";
    fs::create_directories(t / "arrivo");
    scriviZip(zip, buone);
    const auto prima = contenuto(lavori);
    for (const auto& [erroreCaso, testo] : {std::pair{ENOSPC, 21609}, std::pair{EROFS, 21621}}) {
        const int errore = erroreCaso;   // a lambda captures a variable, not a binding
        guastoScrittura() = [errore](const std::string& p) {
            return p.find(".importazione-") != std::string::npos ? errore : 0;
        };
        EXPECT_EQ(importa(zip, lavori, {IDYES}), 0);
        guastoScrittura() = nullptr;
        ASSERT_NE(ui.ultimo(), nullptr);
        EXPECT_EQ(ui.ultimo()->testo, caricaTesto(testo, lavori));
        EXPECT_EQ(contenuto(lavori), prima);
    }
}

// A received job imported under a name other than the sender's ("Plinto" taken as "Ricevuto",
// the folder of that name being there already): its drawing, set aside or not, takes the new
// name with its line of the record, and the documents are named for the data that came with
// them: as they were when the results are those of the data; all four set aside, the drawing
// among them, when the data were saved after their results. No box calls any of them foreign.
// (Before, the record lost the drawing, which kept its plain name beside the reports set aside.)
TEST_F(Importazione, AJobImportedUnderAnotherNameKeepsItsDrawingInTheRecord)
{
    for (const bool superati : {false, true}) {
        SCOPED_TRACE(superati);
        const std::string dir = f.dirDatiLavoro;
        ASSERT_TRUE(impronta_risultati::registra(f));
        for (const std::string d : {"Distinta.rtf", "Plinto.dxf", "Relaz.rtf", "Ris.rtf"}) {
            scriviByteFile(dir + d, {'d', static_cast<uint8_t>(d[0])});
            ASSERT_TRUE(documenti_scritti::registra(dir + d));
        }
        if (superati) {
            f.datiDime->As += 20;
            ASSERT_TRUE(f.salvaDatiLavoro());
        }
        const fs::path radice = t / (superati ? "superati" : "aggiornati");
        const std::string zip = radice / "arrivo/Plinto.zip", destinazione = radice / "lavori/";
        fs::create_directories(radice / "arrivo");
        fs::create_directories(destinazione + "Plinto.lav");
        f.risposteFile = {zip};
        ASSERT_EQ(f.esportaLavoroZip(), 1);

        f.nomi = {"Ricevuto"};
        ASSERT_EQ(importa(zip, destinazione, {IDNO}), 1);
        EXPECT_EQ(f.dirDatiLavoro, destinazione + "Ricevuto.lav/");
        EXPECT_EQ(ui.contaBox(), 1);   // whether to write over the job "Plinto": no
        const std::string ricevuto = f.dirDatiLavoro;
        const std::vector<std::string> attesi =
            superati ? std::vector<std::string>{"Distinta - non aggiornato.rtf", "Relaz - non aggiornato.rtf",
                                                "Ricevuto - non aggiornato.dxf", "Ris - non aggiornato.rtf"}
                     : std::vector<std::string>{"Distinta.rtf", "Relaz.rtf", "Ricevuto.dxf", "Ris.rtf"};
        std::vector<std::string> documenti;
        for (const std::string& n : nomiFileCartella(ricevuto))
            if (fs::path(n).extension() == ".rtf" || fs::path(n).extension() == ".dxf")
                documenti.push_back(n);
        EXPECT_EQ(documenti, attesi);
        const documenti_scritti::Registro registro = documenti_scritti::leggiRegistro(ricevuto);
        EXPECT_EQ(registro.size(), 4u);
        const std::string disegno = superati ? "Ricevuto - non aggiornato.dxf" : "Ricevuto.dxf";
        ASSERT_TRUE(registro.count(disegno));
        EXPECT_EQ(registro.at(disegno).origine, superati ? "Ricevuto.dxf" : "");
        EXPECT_TRUE(documenti_scritti::comeNellaVoce(ricevuto + disegno, registro.at(disegno)));
        ui.pulisci();
        ASSERT_EQ(f.apriLavoro(f.fileLavoro), 1);
        EXPECT_EQ(ui.contaBox(), 0);
        EXPECT_EQ(documenti_scritti::leggiRegistro(ricevuto), registro);
        // Back to the sender's job for the next case.
        ASSERT_EQ(f.apriLavoro(t / "lavori/Plinto.quz"), 1);
    }
}

// A zip imported over the job (answered Yes) carries its own report. The job's report, as
// the program wrote it, is replaced; one the engineer edited since (notes added) comes along
// under a dated name, with its bytes, recorded as set aside from "Relaz.rtf", so that the job
// opened again calls nothing foreign. (Before, the edited report was deleted with no copy.)
TEST_F(Importazione, AnEditedReportReplacedByAReceivedOneIsKeptUnderADatedName)
{
    auto byte = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    for (const bool modificato : {true, false}) {
        SCOPED_TRACE(modificato);
        const std::string lavoro = t / "lavori/Plinto.lav/";
        ASSERT_EQ(f.apriLavoro(t / "lavori/Plinto.quz"), 1);
        scriviByteFile(lavoro + "Relaz.rtf", byte("{\\rtf1 scritta dal programma}"));
        ASSERT_TRUE(documenti_scritti::registra(lavoro + "Relaz.rtf"));
        if (modificato)
            scriviByteFile(lavoro + "Relaz.rtf", byte("{\\rtf1 con le note dell'ingegnere}"));
        auto voci = buone;
        voci.push_back({"Plinto.lav/Relaz.rtf", "{\\rtf1 ricevuta}", S_IFREG | 0644});
        const std::string zip = t / "arrivo/Plinto.zip";
        fs::create_directories(t / "arrivo");
        scriviZip(zip, voci);
        ASSERT_EQ(importa(zip, t / "lavori/", {IDYES}), 1);
        EXPECT_EQ(ui.contaBox(), 1);   // the question only
        EXPECT_EQ(leggiByteFile(lavoro + "Relaz.rtf"), byte("{\\rtf1 ricevuta}"));
        std::vector<std::string> datati;
        for (const std::string& n : nomiFileCartella(lavoro))
            if (n.rfind("Relaz ", 0) == 0)
                datati.push_back(n);
        if (!modificato) {
            EXPECT_TRUE(datati.empty());
            continue;
        }
        ASSERT_EQ(datati.size(), 1u);
        EXPECT_EQ(datati[0].size(), std::string("Relaz 2026-12-17 21.40.rtf").size()) << datati[0];
        EXPECT_EQ(leggiByteFile(lavoro + datati[0]), byte("{\\rtf1 con le note dell'ingegnere}"));
        EXPECT_EQ(documenti_scritti::leggiRegistro(lavoro).at(datati[0]).origine, "Relaz.rtf");
        ui.pulisci();
        ASSERT_EQ(f.apriLavoro(t / "lavori/Plinto.quz"), 1);
        EXPECT_EQ(ui.contaBox(), 0);
        EXPECT_EQ(leggiByteFile(lavoro + datati[0]), byte("{\\rtf1 con le note dell'ingegnere}"));
        fs::remove(lavoro + datati[0]);
    }
}
