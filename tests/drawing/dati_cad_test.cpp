/*
 * Checks the fixed byte layout of the CAD settings, their defaults and the dialog hook. The first
 * test changes some fields, writes them to an in-memory file and looks at known offsets, then
 * reads the bytes into a second object and writes that out again. The second test registers a
 * dialog for the whole class and takes it away again.
 */
#include "drawing/dati_cad.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

TEST(DatiCad, CorpoDi732ByteAlleSuePosizioni)
{
    DatiCad c(nullptr, 0);
    c.nomeCad = "/usr/bin/librecad";
    c.scala[0] = 0;
    c.colSchermo[5] = 0x123456;
    c.disStaffe = 0;
    c.metQuot = -1;
    c.fontCad = "Verdana";
    c.riservatoCad2 = 33;
    FileBin f = FileBin::inMemoria();
    c.scriviDati(f);
    const auto& b = f.byte();
    ASSERT_EQ(b.size(), 732u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[0])), "/usr/bin/librecad");
    EXPECT_EQ(le::f32(&b[256]), 2000.0f);
    EXPECT_EQ(le::f32(&b[272]), 0.0f);
    EXPECT_EQ(le::i32(&b[292]), 1);
    // The colours take four bytes each from offset 344, so index 5 lies at 344 + 20 = 364.
    EXPECT_EQ(le::i32(&b[344 + 5 * 4]), 0x123456);
    EXPECT_EQ(le::i32(&b[396]), 0);
    EXPECT_EQ(le::i32(&b[408]), 50);
    EXPECT_EQ(b[416], 1);
    // fontWindows, then the font name's first three characters.
    EXPECT_EQ(b[420], 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[421]), 3), "Ver");
    EXPECT_EQ(le::i32(&b[424]), 33);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[428])), "Verdana");
    EXPECT_EQ(b[684], 1);
    EXPECT_EQ(le::i32(&b[688]), -1);

    DatiCad letto(nullptr, 1);
    FileBin r = FileBin::daByte(b);
    EXPECT_EQ(letto.leggiDati(r), 1);
    EXPECT_FALSE(r.fallito());
    EXPECT_TRUE(r.fineFile());
    FileBin ancora = FileBin::inMemoria();
    letto.scriviDati(ancora);
    // Equality over all 732 bytes also covers the fields with no check of their own.
    EXPECT_EQ(ancora.byte(), b);
    EXPECT_EQ(letto.mostraDisStaffe, 1);
}

TEST(DatiCad, DefaultEDialogoRegistrato)
{
    DatiCad c(nullptr, 0);
    EXPECT_EQ(c.nomeCad, "");
    EXPECT_EQ(c.colDxf, (std::array<int32_t, 6>{1, 5, 9, 4, 3, 7}));
    EXPECT_EQ(c.colSchermo[1], 0xFF0000u);
    EXPECT_EQ(c.fontCad, "Arial");
    EXPECT_EQ(c.inputDati(), 2);  // no dialog: nothing changes
    int chiamate = 0;
    DatiCad::impostaDialogo([&](DatiCad& d) { ++chiamate; d.scala[0] = 0; return 1; });
    EXPECT_EQ(c.inputDati(), 1);
    // The hook is shared by the class and the lambda refers to the local chiamate, so it is
    // emptied before this test ends.
    DatiCad::impostaDialogo({});
    EXPECT_EQ(chiamate, 1);
    EXPECT_EQ(c.scala[0], 0.0f);
}
