#include "forma_prova.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"
#include "shell/zip_lavoro.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <deque>
#include <filesystem>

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

void scriviZip(const std::string& percorso, const std::vector<Voce>& voci)
{
    int errore = 0;
    zip_t* z = zip_open(percorso.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &errore);
    ASSERT_NE(z, nullptr);
    for (const Voce& v : voci) {
        zip_source_t* s = zip_source_buffer(z, v.dati.data(), v.dati.size(), 0);
        zip_int64_t i = zip_file_add(z, v.nome.c_str(), s, ZIP_FL_ENC_RAW);
        ASSERT_GE(i, 0) << v.nome;
        zip_file_set_external_attributes(z, zip_uint64_t(i), 0, ZIP_OPSYS_UNIX, zip_uint32_t(v.modo) << 16);
    }
    ASSERT_EQ(zip_close(z), 0);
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
    EXPECT_EQ(ui.contaBox(), 0);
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
