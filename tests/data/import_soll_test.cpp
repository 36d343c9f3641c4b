/*
 * Checks the import of load combinations from free text files and from .csp files, along with the
 * settings that guide it. campiRigaTesto splits a text line into up to six fields, leggiFileTesto
 * assigns them to N, Mx and the rest by the chosen columns, and convertiUnita scales them to the
 * program's units. Those units depend on the global sistemaUnita, which tests change through
 * UnitaTecniche. A bad value in a text file rejects the whole file, whereas headings and very
 * short lines are passed over.
 */
#include "common/fixtures.h"
#include "data/import_soll.h"
#include "materials/unita.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {
void scriviTesto(const std::string& percorso, const std::string& testo)
{
    // Binary mode keeps "\r\n" as written. The temporary stream is closed at the end of the
    // statement, so the file is complete before anyone reads it.
    std::ofstream(percorso, std::ios::binary) << testo;
}

// Switches the global unit system, 1 for technical and 0 for SI, and puts the old one back on
// destruction, even when a failed ASSERT leaves the test early. prima is initialised before the
// constructor body overwrites the global.
struct UnitaTecniche {
    SistemaUnita prima = sistemaUnita;
    explicit UnitaTecniche(int s = 1) { sistemaUnita = sistemaUnitaDaNumero(s); }
    ~UnitaTecniche() { sistemaUnita = prima; }
};
}

TEST(RigaTesto, FieldsSeparatorsAndSkippedLines)
{
    // The rows fix these rules: a line needs at least three significant characters, so 12 is
    // skipped and 120 kept; a decimal comma becomes a point; letters are dropped except e, which
    // may belong to an exponent. With semicolons an empty field counts, as in N;10;20. With blanks
    // it does not, as in N 10 20. After a leading semicolon blanks no longer split, so ;10 20 ends
    // in 1020.
    struct Caso {
        const char* riga;
        bool combinazione;
        std::array<const char*, 6> campi;
    } casi[] = {
        {"10000;500;-200\n", true, {"10000", "500", "-200", "", "", ""}},
        {"1,5 2,5\n", true, {"1.5", "2.5", "", "", "", ""}},
        {"12\n", false, {}},
        {"120\n", true, {"120", "", "", "", "", ""}},
        {" 1 \t ;\n", false, {}},
        {"N 10 20\n", true, {"10", "20", "", "", "", ""}},
        {"N;10;20\n", true, {"", "10", "20", "", "", ""}},
        {";10 20\n", true, {"", "1020", "", "", "", ""}},
        {"1 ;; 2 x; 3\n", true, {"1", "2", "3", "", "", ""}},
        {"1 2 3 4 5 6 7 8\n", true, {"1", "2", "3", "4", "5", "6"}},
        {"N Mx My\n", false, {}},   // headings without a digit are skipped
        {"Momento flettente (kNm)\n", false, {}},
        {"Momento 5\n", true, {"e", "5", "", "", "", ""}},
    };
    for (const Caso& c : casi) {
        std::array<std::string, 6> campi;
        ASSERT_EQ(campiRigaTesto(c.riga, campi), c.combinazione) << c.riga;
        // Skipped lines have null pointers in c.campi, and comparing a std::string with a null
        // pointer is undefined.
        if (!c.combinazione)
            continue;
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(campi[k], c.campi[k]) << c.riga << " field " << k;
    }
}

TEST(LetturaTesto, ConvertsByPositionAndUnits)
{
    UnitaTecniche u(1);
    CartellaTemporanea t;
    scriviTesto(t / "a.txt", "N Mx My\r\n10000;500;-200\r\n12\r\n");
    OpzioniImportSoll o = OpzioniImportSoll::predefinite();
    std::vector<CombinazioneImport> c;
    ASSERT_EQ(leggiFileTesto(t / "a.txt", o, c), 1);
    ASSERT_EQ(c.size(), 1u);   // the heading is skipped, and so is the short line
    EXPECT_EQ(c[0], (CombinazioneImport{10000, 500, -200, 0, 0, 0}));

    // Positions swapped, tonnes and centimetres: N 2 t, Mx 300 t·cm.
    o.colonna[0] = 1;
    o.colonna[1] = 0;
    o.unitaForze = 4;
    o.unitaLunghezze = 1;
    scriviTesto(t / "b.txt", "300 2\n");
    // The same vector is passed again and c[0] must now be the new row, so a read replaces earlier
    // results and does not append to them.
    ASSERT_EQ(leggiFileTesto(t / "b.txt", o, c), 1);
    EXPECT_DOUBLE_EQ(c[0][0], 2000);
    EXPECT_DOUBLE_EQ(c[0][1], 3000);
}

TEST(LetturaTesto, SiUnitsMomentsInCentimetres)
{
    UnitaTecniche u(0);
    CartellaTemporanea t;
    scriviTesto(t / "a.txt", "0 250\n");
    OpzioniImportSoll o = OpzioniImportSoll::predefinite();
    o.unitaForze = 2;
    o.unitaLunghezze = 1;
    std::vector<CombinazioneImport> c;
    ASSERT_EQ(leggiFileTesto(t / "a.txt", o, c), 1);
    // 250 kN·cm is 250 · 1000 / 100 = 2500 N·m.
    EXPECT_DOUBLE_EQ(c[0][1], 2500);
}

TEST(LetturaTesto, BadValueImportsNothing)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    struct Caso {
        const char* testo;
        const char* valore;
    } casi[] = {
        {"1 2 3\nMomento 5\n", "e"},
        {"1-2 3\n", "1-2"},
        // Longer than a field holds: refused whole, never read as a shorter number.
        {"12345678901234567890 1\n", "12345678901234567890"},
    };
    for (const Caso& c : casi) {
        scriviTesto(t / "a.txt", c.testo);
        std::vector<CombinazioneImport> lette;
        // ui collects messages across all the cases, so the count before the call shows that
        // exactly one was added.
        size_t prima = ui.eventi.size();
        EXPECT_EQ(leggiFileTesto(t / "a.txt", OpzioniImportSoll::predefinite(), lette), 0);
        EXPECT_TRUE(lette.empty());
        ASSERT_EQ(ui.eventi.size(), prima + 1);
        EXPECT_EQ(ui.ultimo()->testo,
                  std::string("Il valore '") + c.valore + "' da importare non è valido.");
    }
    std::vector<CombinazioneImport> lette;
    EXPECT_EQ(leggiFileTesto(t / "manca.txt", OpzioniImportSoll::predefinite(), lette), 0);
}

TEST(LetturaTesto, LongLinesAreCutAndCapacityIsKept)
{
    CartellaTemporanea t;
    // 300 characters without a line break: read as a 255-character line and the rest.
    scriviTesto(t / "lunga.txt", std::string(150, ' ') + "7" + std::string(148, ' ') + "8\n");
    std::vector<CombinazioneImport> c;
    ASSERT_EQ(leggiFileTesto(t / "lunga.txt", OpzioniImportSoll::predefinite(), c), 1);
    EXPECT_TRUE(c.empty());   // each piece holds one significant character

    std::string molte;
    // The added "00" gives even the first line three digits; a bare 1 would be skipped as too
    // short. The ten lines in excess are dropped and the read still succeeds.
    for (int i = 1; i <= maxCombImport + 10; ++i)
        molte += std::to_string(i) + "00\n";
    scriviTesto(t / "molte.txt", molte);
    ASSERT_EQ(leggiFileTesto(t / "molte.txt", OpzioniImportSoll::predefinite(), c), 1);
    ASSERT_EQ(c.size(), static_cast<size_t>(maxCombImport));
    EXPECT_EQ(c.back()[0], maxCombImport * 100.0);
}

TEST(LetturaCsp, ValuesCountsAndMissingLines)
{
    UnitaTecniche u(1);
    CartellaTemporanea t;
    OpzioniImportSoll o = OpzioniImportSoll::predefinite();

    // The second line announces the number of combinations, 10 here, but two rows follow and the
    // file is still valid. Unlike in text files, a comma separates values: 1,5 2,5 gives 1, 5, 2,
    // 5.
    scriviTesto(t / "a.csp", "4\n10\n1,5 2,5\n10 20 30 40 50\n");
    LetturaCsp l = leggiFileCsp(t / "a.csp", o);
    ASSERT_TRUE(l.valida);
    EXPECT_EQ(l.annunciate, 10);
    ASSERT_EQ(l.lette, 2);
    EXPECT_EQ(l.combinazioni[0], (CombinazioneImport{1, 5, 2, 5, 0, 0}));
    // Only the first four values of a line are looked at.
    EXPECT_EQ(l.combinazioni[1], (CombinazioneImport{10, 20, 30, 40, 0, 0}));

    // In turn: an empty file, a first line that is no number, a blank line where the count
    // belongs, and a file that ends before the count.
    for (const char* testo : {"", "abc\n3\n1 2 3\n", "3\n\n1 2 3\n", "3\n"}) {
        scriviTesto(t / "b.csp", testo);
        EXPECT_FALSE(leggiFileCsp(t / "b.csp", o).valida) << testo;
    }
    EXPECT_FALSE(leggiFileCsp(t / "manca.csp", o).valida);

    // More lines than announced: only those announced are read.
    scriviTesto(t / "c.csp", "2\n1\n7 8\n9 10\n");
    l = leggiFileCsp(t / "c.csp", o);
    EXPECT_EQ(l.lette, 1);
}

TEST(OpzioniImport, SettingsFile)
{
    UnitaTecniche u(0);
    ProprietarioProva p;
    OpzioniImportSoll o = OpzioniImportSoll::leggi(p.dirProgramma);
    EXPECT_EQ(o.unitaForze, 0);   // newtons in SI when there is no file
    // Swapping 0 and 4 keeps every column number used once.
    o.colonna[0] = 4;
    o.colonna[4] = 0;
    o.unitaForze = 2;
    o.unitaLunghezze = 1;
    ASSERT_TRUE(o.scrivi(p.dirProgramma));
    std::vector<uint8_t> b = leggiByteFile(p.dirProgramma + "importSoll2.dat");
    // Eight 32-bit integers: six column numbers from 0, then the force unit at 24 and the length
    // unit at 28.
    ASSERT_EQ(b.size(), 32u);
    EXPECT_EQ(le::i32(b.data() + 0), 4);
    EXPECT_EQ(le::i32(b.data() + 16), 0);
    EXPECT_EQ(le::i32(b.data() + 20), 5);
    EXPECT_EQ(le::i32(b.data() + 24), 2);
    EXPECT_EQ(le::i32(b.data() + 28), 1);
    OpzioniImportSoll r = OpzioniImportSoll::leggi(p.dirProgramma);
    EXPECT_EQ(r.colonna[0], 4);
    EXPECT_EQ(r.unitaLunghezze, 1);

    // A short file, or values no dialog can show, give the defaults.
    for (auto guasta : {std::vector<uint8_t>(b.begin(), b.begin() + 20), b}) {
        // The size tells the two cases apart: the 20-byte copy is already too short, while the
        // full one gets a force unit of 9. Its column numbers remain valid, yet colonna[0] must go
        // back to 0, so one bad value discards all the settings.
        if (guasta.size() == 32)
            le::put(guasta, 24, int32_t{9});
        scriviByteFile(p.dirProgramma + "importSoll2.dat", guasta);
        r = OpzioniImportSoll::leggi(p.dirProgramma);
        EXPECT_EQ(r.colonna[0], 0);
        EXPECT_EQ(r.unitaForze, 0);
    }
}

TEST(ConvertiUnita, ForceUnitsInBothSystems)
{
    // Units 0 to 4 are N, daN, kN, kg and t. The target is kg in system 1 and N in system 0, so
    // 100 kN becomes 100 / 0.00981, about 10194 kg, or 100000 N.
    struct Caso {
        int sistema, unita;
        double atteso;
    } casi[] = {
        {1, 0, 100 / 9.81}, {1, 1, 100 / 0.981}, {1, 2, 100 / 0.00981}, {1, 3, 100}, {1, 4, 100000},
        {0, 0, 100}, {0, 1, 1000}, {0, 2, 100000}, {0, 3, 981}, {0, 4, 981000},
    };
    for (const Caso& c : casi) {
        UnitaTecniche u(c.sistema);
        OpzioniImportSoll o;
        o.unitaForze = c.unita;
        CombinazioneImport v{100, 100, 0, 0, 0, 0};
        convertiUnita(o, v);
        EXPECT_NEAR(v[0], c.atteso, 1e-9 * c.atteso) << c.sistema << " " << c.unita;
        // With the default length unit a moment is scaled by the force factor alone.
        EXPECT_EQ(v[1], v[0]);
    }
}
