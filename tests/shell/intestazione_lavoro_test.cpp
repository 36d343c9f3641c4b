/*
 * Exercises the job header kept in a job's data folder: saving it, reading it back, building its
 * information lines and updating its texts. The file cases go through salva or raw bytes, then
 * leggi, with the fixture's job folder as the shared state. Since leggi overwrites an existing
 * object, what a short file leaves untouched depends on what the object held before.
 */
#include "common/fixtures.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "shell/intestazione_lavoro.h"

#include <gtest/gtest.h>

TEST(IntestazioneLavoro, SavedHeaderHasItsLayoutAndReloads)
{
    ProprietarioProva p;
    IntestazioneLavoro h;
    h.abilitata = 1;
    h.autore = "Ing. Rossi è";
    h.note = "Plinto B3";
    // Saving takes the version first and the program date second, but the file holds them the
    // other way round: date at 0, version at 12.
    ASSERT_EQ(h.salva(p.dirDatiLavoro, {5, 5, 0, 12}, {6, 10, 2026}), 1);
    auto b = leggiByteFile(IntestazioneLavoro::nomeFile(p.dirDatiLavoro));
    // 52 bytes of integers (13 x 4), then 100 for the author and 1000 for the notes make 1152.
    ASSERT_EQ(b.size(), 1152u);
    EXPECT_EQ(le::i32(&b[0]), 6);
    EXPECT_EQ(le::i32(&b[8]), 2026);
    EXPECT_EQ(le::i32(&b[24]), 12);
    EXPECT_EQ(le::i32(&b[28]), h.dataSalvataggio[0]);
    EXPECT_EQ(le::i32(&b[48]), h.oraSalvataggio[2]);
    // "Ing. Rossi " fills bytes 0 to 10, so the accented letter is byte 11, stored as one byte in
    // the ANSI code page.
    EXPECT_EQ(b[52 + 11], 0xE8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[152])), "Plinto B3");

    IntestazioneLavoro letto;
    letto.leggi(p.dirDatiLavoro);
    EXPECT_EQ(letto.autore, "Ing. Rossi è");
    EXPECT_EQ(letto.note, "Plinto B3");
    EXPECT_EQ(letto.versioneSalvataggio, h.versioneSalvataggio);
    EXPECT_EQ(letto.dataSalvataggio, h.dataSalvataggio);
    EXPECT_EQ(letto.oraSalvataggio, h.oraSalvataggio);
    EXPECT_EQ(letto.rigaVersione(), "Con la versione 5.5.0  Build 12 - 6/10/2026");
}

TEST(IntestazioneLavoro, SwitchOffKeepsTheHeaderOnDisk)
{
    ProprietarioProva p;
    IntestazioneLavoro h;
    ASSERT_EQ(h.salva(p.dirDatiLavoro, {5, 5, 0, 12}, {1, 1, 2026}), 1);
    // A save with the header switched off still returns 1, yet leaves no bytes to read.
    EXPECT_EQ(leggiByteFile(IntestazioneLavoro::nomeFile(p.dirDatiLavoro)).size(), 0u);
    h.abilitata = 1;
    h.salva(p.dirDatiLavoro, {5, 5, 0, 12}, {1, 1, 2026});
    h.abilitata = 0;
    h.salva(p.dirDatiLavoro, {5, 5, 0, 12}, {1, 1, 2026});
    EXPECT_EQ(leggiByteFile(IntestazioneLavoro::nomeFile(p.dirDatiLavoro)).size(), 1152u);
}

TEST(IntestazioneLavoro, EmptyOrShortFileKeepsWhatItLacks)
{
    ProprietarioProva p;
    IntestazioneLavoro h;
    h.autore = "Bianchi";
    h.dataSalvataggio = {2025, 3, 14};
    scriviByteFile(IntestazioneLavoro::nomeFile(p.dirDatiLavoro), {});
    h.leggi(p.dirDatiLavoro);
    EXPECT_EQ(h.autore, "Bianchi");
    EXPECT_EQ(h.dataSalvataggio[2], 14);

    // 20 bytes hold the program date and two version numbers; the save date would start at 28.
    std::vector<uint8_t> corto(20, 0);
    le::put(corto, 0, int32_t{9});
    le::put(corto, 12, int32_t{4});
    scriviByteFile(IntestazioneLavoro::nomeFile(p.dirDatiLavoro), corto);
    h.leggi(p.dirDatiLavoro);
    EXPECT_EQ(h.dataProgramma[0], 9);
    EXPECT_EQ(h.versioneSalvataggio[0], 4);
    // The missing save date is zeroed, not kept at 14, whereas the author survives.
    EXPECT_EQ(h.dataSalvataggio[2], 0);
    EXPECT_EQ(h.autore, "Bianchi");
    EXPECT_EQ(h.rigaModifica(), "Lavoro creato prima del 6/10/2003");
    EXPECT_EQ(h.rigaVersione(), "");
}

TEST(IntestazioneLavoro, InformationLines)
{
    IntestazioneLavoro h;
    // The save date runs year, month, day; the program date runs day, month, year.
    h.dataSalvataggio = {2026, 12, 13};
    h.oraSalvataggio = {9, 5, 7};
    h.dataProgramma = {1, 12, 2026};
    h.versioneSalvataggio = {5, 5, 0, 1};
    EXPECT_EQ(h.rigaModifica(), "Ultima modifica: 13/12/2026 - 9:05:07");
    EXPECT_EQ(h.rigaVersione(), "Con la versione del 1/12/2026");
    // A negative day blanks the line, while day 0 gives the "prima del" text.
    h.dataSalvataggio[2] = -1;
    EXPECT_EQ(h.rigaModifica(), "");
}

TEST(IntestazioneLavoro, TextsChangeOnlyBeyondLetterCaseAndNewJobClearsThem)
{
    IntestazioneLavoro h;
    h.autore = "Rossi";
    h.note = "Nota";
    EXPECT_FALSE(h.aggiornaTesti("ROSSI", "nota"));
    EXPECT_EQ(h.autore, "Rossi");
    EXPECT_TRUE(h.aggiornaTesti("Rossi", std::string(1200, 'x')));
    // The 1000-byte field keeps one byte for the terminator.
    EXPECT_EQ(h.note.size(), 999u);
    h.nuovoLavoro();
    EXPECT_EQ(h.autore, "");
    EXPECT_EQ(h.note, "");
}

TEST(IntestazioneLavoro, ProgramFileDate)
{
    ProprietarioProva p;
    std::array<int32_t, 3> data = {1, 2, 3};
    // Must exist before the failing call, whose message box it counts.
    RegistratoreUtente ui;
    EXPECT_FALSE(IntestazioneLavoro::dataFile(p.dirProgramma + "manca", data));
    EXPECT_EQ(data, (std::array<int32_t, 3>{1, 2, 3}));
    EXPECT_EQ(ui.contaBox(), 1);
    scriviByteFile(p.dirProgramma + "prog", {1});
    EXPECT_TRUE(IntestazioneLavoro::dataFile(p.dirProgramma + "prog", data));
    EXPECT_GE(data[2], 2024);
}
