// What became of the file a window loaded, as the main program treats a report: written over
// in place or through a temporary file, renamed aside (a new one written under its name or
// not), removed; a copy that looks the same, its time of change included, is not the file.
#include "common/fixtures.h"
#include "editor/file_seguito.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

TEST(FileSeguito, TrovaIlFileDopoOgniCambioDiUnAltroProgramma)
{
    struct Caso {
        const char* nome;
        std::function<void(const std::string& dir)> cambio;
        FileSeguito::Esito esito;
        const char* dove;  // file name where the file is now
    };
    auto scrivi = [](const std::string& p, const char* testo) { std::ofstream(p, std::ios::binary) << testo; };
    const Caso casi[] = {
        {"untouched", [](const std::string&) {}, FileSeguito::invariato, "Relaz.rtf"},
        {"appended in place",
         [](const std::string& d) { std::ofstream(d + "Relaz.rtf", std::ios::app) << " altro"; },
         FileSeguito::riscritto, "Relaz.rtf"},
        {"temporary renamed over",
         [&](const std::string& d) {
             scrivi(d + "Relaz.tmp", "{\\rtf1 relazione}");  // same size as the first
             fs::rename(d + "Relaz.tmp", d + "Relaz.rtf");
         },
         FileSeguito::riscritto, "Relaz.rtf"},
        {"set aside", [](const std::string& d) { fs::rename(d + "Relaz.rtf", d + "Relaz - non aggiornato.rtf"); },
         FileSeguito::rinominato, "Relaz - non aggiornato.rtf"},
        {"set aside, a new one written",
         [&](const std::string& d) {
             fs::rename(d + "Relaz.rtf", d + "Relaz 2026-12-14 18.47.rtf");
             scrivi(d + "Relaz.rtf", "{\\rtf1 nuova}");
         },
         FileSeguito::rinominato, "Relaz 2026-12-14 18.47.rtf"},
        {"removed", [](const std::string& d) { fs::remove(d + "Relaz.rtf"); }, FileSeguito::rimosso, "Relaz.rtf"},
        {"a copy left, the file removed",
         [](const std::string& d) {
             fs::copy_file(d + "Relaz.rtf", d + "Copia.rtf");
             fs::last_write_time(d + "Copia.rtf", fs::last_write_time(d + "Relaz.rtf"));
             fs::remove(d + "Relaz.rtf");
         },
         FileSeguito::rimosso, "Relaz.rtf"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        CartellaTemporanea t;
        const std::string relazione = t / "Relaz.rtf", dir = fs::path(relazione).parent_path().string() + "/";
        scrivi(relazione, "{\\rtf1 Relazione}");
        const std::optional<StatoFile> noto = statoFile(relazione);
        ASSERT_TRUE(noto);
        c.cambio(dir);
        const FileSeguito s = seguiFile(relazione, *noto);
        EXPECT_EQ(s.esito, c.esito);
        EXPECT_EQ(s.percorso, dir + c.dove);
    }
    EXPECT_FALSE(statoFile(""));
}
