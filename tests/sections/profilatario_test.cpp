/*
 * Writes profilib.csv into a test program folder, reads it back and checks which lines become
 * profiles, which are skipped and which empty the whole library. Text goes through the local
 * helper to leggiProfilatario and ends in the profilati vector; scriviProfilatario goes the other
 * way. A profile reaches a shape through applicaProfilato, which turns millimetres into
 * centimetres and needs tipoSezione set first, because the family decides which field takes which
 * dimension. costruisciProfilo then draws the outline from those fields.
 */
#include "common/fixtures.h"
#include "platform/interfaccia_utente.h"
#include "sections/forma_sez.h"
#include "sections/profilatario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {
// Bytes are taken as they lie on disk, so a carriage return written by mistake stays visible to
// the checks.
std::string testoFile(const std::string& percorso)
{
    auto b = leggiByteFile(percorso);
    return {b.begin(), b.end()};
}

void scriviTesto(const std::string& percorso, const std::string& testo)
{
    scriviByteFile(percorso, std::vector<uint8_t>(testo.begin(), testo.end()));
}

struct Libreria {
    ProprietarioProva p;
    Profilatario lib;
    // Replaces the file and reads it into the same lib, returning the reader's result. The folder
    // name already ends with its separator, so the file name is simply appended.
    int leggi(const std::string& testo)
    {
        scriviTesto(p.dirProgramma + "profilib.csv", testo);
        return lib.leggiProfilatario(p.dirProgramma);
    }
};
}

TEST(Profilatario, WrittenLibraryReadsBackWithItsZeros)
{
    Libreria l;
    DatiProfilato hea;
    hea.nome = "HEA200";
    hea.famiglia = profI;
    hea.classe = 2;
    // Height, web, top flange width and thickness, bottom flange width and thickness, root radius,
    // in millimetres.
    hea.dimensioni = {190, 6.5, 200, 10, 200, 10, 18};
    DatiProfilato tubo;
    tubo.nome = "CHS168.3x5";
    tubo.famiglia = profTubo;
    tubo.classe = 3;
    // A tube gives its outer radius, 168.3 / 2 = 84.15, and its wall.
    tubo.dimensioni = {84.15, 5};
    l.lib.profilati = {hea, tubo};
    ASSERT_EQ(l.lib.scriviProfilatario(l.p.dirProgramma), 1);
    std::string testo = testoFile(l.p.dirProgramma + "profilib.csv");
    // Class 2 is written as the letter c, and the eight unused places of the fifteen as -1, which
    // the reader turns back into 0; that is why the dimension arrays compare equal below.
    EXPECT_EQ(testo.substr(0, testo.find('\n')),
              "H; HEA200; c;    190;    6.5;    200;     10;    200;     10;     18;     -1;     -1;"
              "     -1;     -1;     -1;     -1;     -1;     -1");
    EXPECT_EQ(testo.find('\r'), std::string::npos);

    // A second object, so nothing can be left over from the writer's memory.
    Profilatario letto;
    ASSERT_EQ(letto.leggiProfilatario(l.p.dirProgramma), 1);
    ASSERT_EQ(letto.numProfilati(), 2);
    EXPECT_EQ(letto.profilati[0].nome, "HEA200");
    EXPECT_EQ(letto.profilati[0].famiglia, profI);
    EXPECT_EQ(letto.profilati[0].classe, 2);
    EXPECT_EQ(letto.profilati[0].dimensioni, hea.dimensioni);
    EXPECT_EQ(letto.profilati[1].dimensioni, tubo.dimensioni);
    EXPECT_EQ(letto.profilati[1].classe, 3);
}

TEST(Profilatario, LineRules)
{
    Libreria l;
    RegistratoreUtente ui;
    // The first three lines give no profile, the other six do. Semicolons, blanks and tabs all
    // separate, blanks around a field are dropped, and the last line counts without a line end.
    ASSERT_EQ(l.leggi("ALIAS HEA200 IPE\n"
                      "ab\r\n"
                      ";;  ;\n"
                      "H;HEA100;a;96;5;100;8;100;8;12\n"
                      "  H\tHEA120 ; b\t114 5 120 8 120 8 12\r\n"
                      "L; L50x5; bx; 50; 5; 50; 7; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 0; 99\n"
                      "C UPN80 z 80 6 45 8 8\n"
                      "; SENZA a 1 2\n"
                      "T T40 c 40 5 40 5 -1"),
              1);
    ASSERT_EQ(l.lib.numProfilati(), 6);
    const auto& p = l.lib.profilati;
    EXPECT_EQ(p[0].nome, "HEA100");
    EXPECT_EQ(p[0].dimensioni[6], 12);
    EXPECT_EQ(p[1].nome, "HEA120");
    EXPECT_EQ(p[1].classe, 1);
    EXPECT_EQ(p[1].dimensioni[0], 114);
    EXPECT_EQ(p[2].classe, 1);                // "bx" counts by its first letter
    EXPECT_EQ(p[2].dimensioni[14], 0);        // a sixteenth number is dropped
    EXPECT_EQ(p[3].classe, 0);                // "z" is no class
    EXPECT_EQ(p[3].famiglia, profC);
    EXPECT_EQ(p[4].famiglia, sezNessuna);     // empty keyword
    EXPECT_EQ(p[4].nome, "SENZA");
    EXPECT_EQ(p[5].dimensioni[4], 0);         // a negative dimension is no dimension
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Tipo profilato non valido.");
}

TEST(Profilatario, BadNumbersEmptyTheLibrary)
{
    // A decimal comma, a word, a non-finite value, an overflow and a hexadecimal number are
    // refused alike. The good first line is lost too: a library is taken whole or not at all.
    for (const char* campo : {"12,5", "x", "nan", "1e999", "0x10"}) {
        Libreria l;
        RegistratoreUtente ui;
        EXPECT_EQ(l.leggi(std::string("H; HEA100; a; 96\nH; HEA120; a; ") + campo + "; 5\n"), 0);
        EXPECT_EQ(l.lib.numProfilati(), 0) << campo;
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, std::string("Il coefficiente inserito ") + campo + " non è valido.");
    }
    Libreria l;
    RegistratoreUtente ui;
    // The 1 is the sixteenth number and would only be dropped, but the text after it is still
    // checked and refuses the file.
    EXPECT_EQ(l.leggi("H; HEA100; a; 96; 5; 100; 8; 100; 8; 12; 0; 0; 0; 0; 0; 0; 0; 0; 1; no\n"), 0);
    EXPECT_EQ(l.lib.numProfilati(), 0);
}

TEST(Profilatario, MissingFileAndUnwritableFolder)
{
    RegistratoreUtente ui;
    ProprietarioProva p;
    Profilatario lib;
    // Three old entries, so that the check for 0 shows a failed read emptying the library.
    lib.profilati.resize(3);
    EXPECT_EQ(lib.leggiProfilatario(p.dirProgramma), 0);
    EXPECT_EQ(lib.numProfilati(), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Profilatario non trovato (file " + p.dirProgramma + "profilib.csv)");

    scriviTesto(p.dirProgramma + "profilib.csv", "H; VECCHIO; a; 1\n");
    lib.profilati.resize(1);
    lib.profilati[0].famiglia = profI;
    // Only the folder loses its write permission; the file keeps its own. The write must then fail
    // with a message and leave the old text whole.
    std::filesystem::permissions(p.dirProgramma, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::remove);
    EXPECT_EQ(lib.scriviProfilatario(p.dirProgramma), 0);
    std::filesystem::permissions(p.dirProgramma, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(ui.contaBox(), 2);
    EXPECT_EQ(testoFile(p.dirProgramma + "profilib.csv"), "H; VECCHIO; a; 1\n");
}

TEST(Profilatario, ProfilesForPairedSections)
{
    EXPECT_TRUE(profiloPerSezione(profC, profDueCEsterne));
    // A paired section takes the single profile it is made of, not another pair, and no family
    // matches nothing, not even itself.
    EXPECT_FALSE(profiloPerSezione(profDueCEsterne, profDueCEsterne));
    EXPECT_TRUE(profiloPerSezione(profL, profQuattroLCroce));
    EXPECT_TRUE(profiloPerSezione(profI, profI));
    EXPECT_FALSE(profiloPerSezione(sezNessuna, sezNessuna));

    FormaSez s;
    s.tipoSezione = profCavoQuadrato;
    // The one side of a square tube fills both height and width: 120 mm gives 12 cm twice.
    applicaProfilato(s, {120, 6});
    EXPECT_DOUBLE_EQ(s.altezza, 12);
    EXPECT_DOUBLE_EQ(s.base, 12);
    EXPECT_DOUBLE_EQ(s.spessoreSup, 0.6);
    s.tipoSezione = profDueCInterne;
    s.distanzaProfili = 7;
    applicaProfilato(s, {80, 6, 45, 8, 8});
    EXPECT_DOUBLE_EQ(s.raggioRaccordo, 0.8);
    // The gap between paired profiles is not a library dimension, so the value set by the user
    // survives.
    EXPECT_EQ(s.distanzaProfili, 7);
}

// Every profile the install ships becomes a closed clockwise outline of positive area,
// and two published areas come out of it.
TEST(Profilatario, ShippedLibrary)
{
    RegistratoreUtente ui;
    Profilatario lib;
    ASSERT_EQ(lib.leggiProfilatario(QUZ_SOURCE_DATA_DIR "/"), 1);
    std::ifstream in(QUZ_SOURCE_DATA_DIR "/profilib.csv");
    int righe = 0;
    // Counting the non-empty lines separately shows that the reader neither skipped a shipped
    // profile nor made one up.
    for (std::string r; std::getline(in, r);)
        righe += !r.empty();
    EXPECT_EQ(lib.numProfilati(), righe);
    EXPECT_EQ(ui.contaBox(), 0);
    for (const DatiProfilato& p : lib.profilati) {
        FormaSez s;
        s.tipoSezione = p.famiglia;
        applicaProfilato(s, p.dimensioni);
        ASSERT_TRUE(costruisciProfilo(s)) << p.nome;
        EXPECT_EQ(s.vertici[s.nVertici - 1], s.vertici[0]) << p.nome;
        // Changed only after the outline is drawn: the family is needed for drawing, the generic
        // type for summing over the vertices. A positive sum means clockwise, and no message means
        // nothing had to be turned.
        s.tipoSezione = sezGenerica;   // the shoelace sum, signed
        EXPECT_GT(s.orientaOrario(), 0) << p.nome;
        EXPECT_EQ(ui.contaBox(), 0) << p.nome;
    }
    auto area = [&lib](const std::string& nome) {
        for (const DatiProfilato& p : lib.profilati)
            if (p.nome == nome) {
                FormaSez s;
                s.tipoSezione = p.famiglia;
                applicaProfilato(s, p.dimensioni);
                costruisciProfilo(s);
                s.tipoSezione = sezGenerica;
                return s.calcArea();
            }
        // An unknown name gives 0, which falls outside the tolerance and fails the check.
        return 0.0;
    };
    EXPECT_NEAR(area("HEA200"), 53.8, 53.8 * 0.01);          // cm²
    EXPECT_NEAR(area("CHS168.3x5"), 25.65, 25.65 * 0.01);
    EXPECT_NEAR(area("L100x100x10"), 19.2, 19.2 * 0.01);
}

// Written and read back, the library holds the same profiles: a long unknown keyword once
// made a written line longer than the reader takes whole, so the rest came back as one more
// profile at every rewrite; a blank typed in a name split it into fields.
TEST(Profilatario, RewritingKeepsTheCountAndTheNames)
{
    Libreria l;
    RegistratoreUtente ui;
    ASSERT_EQ(l.leggi(std::string(400, 'Z') + "; NOME; a; 1; 2; 3\n"
                      "H; HEA100; a; 96; 5; 100; 8; 100; 8; 12\n"),
              1);
    ASSERT_EQ(l.lib.numProfilati(), 2);
    // A blank and a semicolon would each split the name in two, so both are written as
    // underscores; an empty name becomes one underscore to keep its place in the line.
    l.lib.profilati[1].nome = "HEA 100;bis";
    l.lib.profilati.push_back(l.lib.profilati[1]);
    l.lib.profilati[2].nome = "";
    for (int giro = 0; giro < 2; ++giro) {
        ASSERT_EQ(l.lib.scriviProfilatario(l.p.dirProgramma), 1);
        Profilatario letto;
        ASSERT_EQ(letto.leggiProfilatario(l.p.dirProgramma), 1);
        ASSERT_EQ(letto.numProfilati(), 3) << giro;
        EXPECT_EQ(letto.profilati[0].parolaChiave, std::string(51, 'Z'));
        EXPECT_EQ(letto.profilati[0].dimensioni[2], 3);
        EXPECT_EQ(letto.profilati[1].nome, "HEA_100_bis");
        EXPECT_EQ(letto.profilati[1].dimensioni[6], 12);
        EXPECT_EQ(letto.profilati[2].nome, "_");
        // The second round writes what the first one read, so a profile added by a rewrite would
        // show as a count above 3.
        l.lib = letto;
    }
}
