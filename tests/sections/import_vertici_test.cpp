// Vertex files: what a line gives, the units, and the files refused whole.
#include "sections/import_vertici.h"
#include "common/fixtures.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
std::string file(const CartellaTemporanea& c, const std::string& testo)
{
    std::ofstream(c / "v.txt", std::ios::binary) << testo;
    return c / "v.txt";
}
}  // namespace

TEST(ImportVertici, LinesGiveTheirFirstTwoNumbers)
{
    RegistratoreUtente ui;
    CartellaTemporanea c;
    struct Caso { const char* riga; double x, y; } casi[] = {
        {"10 20\n", 10, 20},
        {"x=10;y=20;z=5\n", 10, 20},
        {"X Y\n", 0, 0},           // a heading without digits
        {"12\n", 12, 0},
        {"12,5\n", 12, 5},         // a comma separates
        {"-1.5\t+2.25\r\n", -1.5, 2.25},
    };
    for (const auto& k : casi) {
        std::vector<Vertice> v;
        ASSERT_EQ(leggiFileVertici(file(c, k.riga), unitaCentimetri, v), 1) << k.riga;
        ASSERT_EQ(v.size(), 1u) << k.riga;
        EXPECT_EQ(v[0], (Vertice{k.x, k.y})) << k.riga;
    }
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(ImportVertici, UnitsAndSkippedLines)
{
    RegistratoreUtente ui;
    CartellaTemporanea c;
    std::vector<Vertice> v;
    ASSERT_EQ(leggiFileVertici(file(c, "10 20\n"), unitaMillimetri, v), 1);
    EXPECT_NEAR(v[0].x, 1, 1e-12);
    EXPECT_NEAR(v[0].y, 2, 1e-12);
    ASSERT_EQ(leggiFileVertici(file(c, "10 20\n"), unitaMetri, v), 1);
    EXPECT_EQ(v[0], (Vertice{1000, 2000}));
    // Empty lines (only their end) are skipped, and so is a line of two characters.
    ASSERT_EQ(leggiFileVertici(file(c, "\n\r\n1 1\n5\n2 2"), unitaCentimetri, v), 1);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[1], (Vertice{2, 2}));
}

TEST(ImportVertici, OutsideInputIsRefusedWhole)
{
    CartellaTemporanea c;
    std::string troppi;
    for (int i = 0; i < maxVerticiSezione + 1; ++i)
        troppi += std::to_string(i) + " 0\n";
    struct Caso { std::string testo; std::string messaggio; } casi[] = {
        {"0 0\n1.2.3 4\n", "Il valore '1.2.3' da importare non è valido."},
        {"0 0\n" + std::string(20, '1') + " 4\n",
         "Il valore '" + std::string(20, '1') + "' da importare non è valido."},
        {"0 0\n1 2" + std::string(300, ' ') + "\n",
         "Il valore '1 2" + std::string(37, ' ') + "...' da importare non è valido."},
        {troppi, "Il valore '120 0' da importare non è valido."},
    };
    for (const auto& k : casi) {
        RegistratoreUtente ui;
        std::vector<Vertice> v = {{9, 9}};
        EXPECT_EQ(leggiFileVertici(file(c, k.testo), unitaCentimetri, v), 0);
        EXPECT_TRUE(v.empty());
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, k.messaggio);
    }
    RegistratoreUtente ui;
    std::vector<Vertice> v;
    EXPECT_EQ(leggiFileVertici(c / "manca.txt", unitaCentimetri, v), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Impossibile aprire il file: " + c / "manca.txt");

    // Exactly 120 points fit.
    troppi.erase(troppi.rfind("120 0\n"));
    EXPECT_EQ(leggiFileVertici(file(c, troppi), unitaCentimetri, v), 1);
    EXPECT_EQ(v.size(), 120u);
}

// A shape beyond 1e6 cm (10 km) once came in through the import, aborted the hatch and,
// saved, cut the section archive short at its next read. The limit is the record's own,
// after the unit: 10000 m is the last coordinate taken.
TEST(ImportVertici, CoordinatesBeyondTheRecordsLimitAreRefused)
{
    CartellaTemporanea c;
    struct Caso { const char* testo; int unita; const char* fuori; } casi[] = {
        {"0 0\n20000000 0\n20000000 10\n0 10\n", unitaMetri, "2000000000"},
        {"0 0\n20000 0\n20000 10\n0 10\n", unitaMetri, "2000000"},
        {"0 0\n0 -10000001\n", unitaCentimetri, "-10000001"},
        {"0 0\n9999999999999999999 0\n", unitaMillimetri, "1e+18"},
    };
    for (const auto& k : casi) {
        RegistratoreUtente ui;
        std::vector<Vertice> v;
        EXPECT_EQ(leggiFileVertici(file(c, k.testo), k.unita, v), 0) << k.testo;
        EXPECT_TRUE(v.empty());
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.ultimo()->testo, std::string("La coordinata ") + k.fuori
                                          + " cm di un vertice è oltre il limite di una sezione "
                                            "(±1000000 cm): la sezione non è accettata.");
    }
    RegistratoreUtente ui;
    std::vector<Vertice> v;
    ASSERT_EQ(leggiFileVertici(file(c, "-10000 0\n10000 10000\n"), unitaMetri, v), 1);
    EXPECT_EQ(v[1], (Vertice{1e6, 1e6}));
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(ImportVertici, PointsReachTheOutlineUnlessTheyCross)
{
    RegistratoreUtente ui;
    FormaSez s;
    s.tipoSezione = sezGenerica;
    // Two points closer than 0.01 cm give one vertex; the closing point repeated is kept.
    std::vector<Vertice> quadrato = {{0, 0}, {0, 30}, {0.005, 30}, {30, 30}, {30, 0}, {0, 0}};
    ASSERT_EQ(impostaVerticiImportati(s, quadrato), 1);
    EXPECT_EQ(s.nVertici, 5);
    EXPECT_EQ(s.nLati, 4);
    EXPECT_EQ(s.vertici[2], (Vertice{30, 30}));
    EXPECT_EQ(s.vertici[5], Vertice{});

    // A bow tie crosses itself: refused, the outline as it was.
    std::vector<Vertice> farfalla = {{0, 0}, {30, 30}, {30, 0}, {0, 30}, {0, 0}};
    EXPECT_EQ(impostaVerticiImportati(s, farfalla), 0);
    EXPECT_EQ(ui.ultimo()->testo, "Il contorno della sezione si interseca: correggere i vertici.");
    EXPECT_EQ(s.nVertici, 5);
    EXPECT_EQ(s.vertici[1], (Vertice{0, 30}));
}

TEST(ImportVertici, TheUnitChosenIsKeptInFourBytes)
{
    CartellaTemporanea c;
    EXPECT_EQ(leggiUnitaVertici(c.percorso()), unitaCentimetri);
    scriviUnitaVertici(c.percorso(), unitaMetri);
    EXPECT_EQ(leggiByteFile(c / "importVert.dat"), (std::vector<uint8_t>{2, 0, 0, 0}));
    EXPECT_EQ(leggiUnitaVertici(c.percorso()), unitaMetri);
}
