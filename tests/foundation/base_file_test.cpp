/*
 * Checks how a record reaches disk and comes back: a small record goes through scriviFile and
 * leggiFile in the folders of a ProprietarioProva, and some tests build or damage the bytes by
 * hand. Together they fix the 18-byte layout, the rule that joins folder, name and extension, the
 * folder salvaDati chooses, and what is left on disk when a read or a write fails.
 */
#include "common/fixtures.h"
#include "foundation/base_file.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
// The body takes 12 bytes, 4 for the integer and then 8 for the double, so reading must follow the
// order of writing.
class RecordProva : public BaseFile {
public:
    using BaseFile::BaseFile;
    int scriviDati(FileBin& f) override
    {
        f.scriviInt32(a);
        f.scriviDouble(b);
        return 1;
    }
    int leggiDati(FileBin& f) override
    {
        f.leggiInt32(a);
        f.leggiDouble(b);
        return 1;
    }
    int32_t a = 7;
    double b = 2.5;
};
}

TEST(BaseFile, WholeFileIsHeaderBodyTrailer)
{
    ProprietarioProva p;
    RecordProva r(&p);
    ASSERT_EQ(r.scriviFile(p.dirProgramma, "dimen", ".def"), 1);
    auto byte = leggiByteFile(p.dirProgramma + "dimen.def");
    // 12 bytes of body, plus a 4-byte header before it and a 2-byte trailer after it.
    ASSERT_EQ(byte.size(), 12u + 6u);
    EXPECT_EQ(std::vector<uint8_t>(byte.begin(), byte.begin() + 4),
              (std::vector<uint8_t>{0x00, 0x00, 0xA0, 0x40}));
    // The trailer starts at 4 + 12 = 16 and is the 16-bit number 1, low byte first.
    EXPECT_EQ(byte[16], 0x01);
    EXPECT_EQ(byte[17], 0x00);

    RecordProva letto(&p);
    // Cleared so that the defaults 7 and 2.5 cannot pass for values read from the file.
    letto.a = 0;
    letto.b = 0;
    EXPECT_EQ(letto.leggiFile(p.dirProgramma, "dimen", ".def"), 1);
    EXPECT_EQ(letto.a, 7);
    EXPECT_EQ(letto.b, 2.5);
}

TEST(BaseFile, TruncatedFileFailsAndIsDeleted)
{
    ProprietarioProva p;
    RecordProva r(&p);
    r.scriviFile(p.dirProgramma, "dimen", ".def");
    std::string percorso = p.dirProgramma + "dimen.def";
    auto byte = leggiByteFile(percorso);
    // 17 bytes remain: header and body are whole and only the trailer is cut, which is enough for
    // the read to return 0 and remove the file.
    byte.pop_back();
    scriviByteFile(percorso, byte);
    EXPECT_EQ(r.leggiFile(p.dirProgramma, "dimen", ".def"), 0);
    EXPECT_FALSE(esisteFile(percorso));
}

TEST(BaseFile, OtherHeaderVersionsReadTheSame)
{
    ProprietarioProva p;
    for (float versione : {4.0f, 6.0f}) {
        std::vector<uint8_t> byte;
        le::put(byte, 0, versione);
        le::put(byte, 4, int32_t{42});
        le::put(byte, 8, 9.0);
        le::put(byte, 16, int16_t{1});
        scriviByteFile(p.dirProgramma + "x.def", byte);
        RecordProva r(&p);
        EXPECT_EQ(r.leggiFile(p.dirProgramma, "x", "def"), 1);
        EXPECT_EQ(r.a, 42);
    }
}

// A separator or a dot is added only where the caller left it out.
TEST(BaseFile, PathNaming)
{
    EXPECT_EQ(BaseFile::percorsoFile("/a/b", "dimen", ".def"), "/a/b/dimen.def");
    EXPECT_EQ(BaseFile::percorsoFile("/a/b/", "dimen", ".def"), "/a/b/dimen.def");
    EXPECT_EQ(BaseFile::percorsoFile("/a/b/", "dati", "ssm"), "/a/b/dati.ssm");
}

TEST(BaseFile, SalvaDatiScope)
{
    ProprietarioProva p;
    RecordProva r(&p);
    r.estensione = "ssm";
    r.salvaDati("loc", p.dirDatiLavoro);
    EXPECT_TRUE(esisteFile(p.dirDatiLavoro + "dati.ssm"));
    // Removed so that the later check can tell whether "glo" or "LOC" writes here. The scope is
    // matched by case: "LOC" does not act as "loc".
    std::filesystem::remove(p.dirDatiLavoro + "dati.ssm");
    r.salvaDati("glo", p.dirDatiLavoro);
    r.salvaDati("LOC", p.dirDatiLavoro);
    EXPECT_FALSE(esisteFile(p.dirDatiLavoro + "dati.ssm"));
    EXPECT_TRUE(esisteFile(p.dirLibreria + "dati.ssm"));
}

TEST(BaseFile, ReadOnlyTargetReportsAndKeepsOldFile)
{
    ProprietarioProva p;
    RecordProva r(&p);
    r.scriviFile(p.dirProgramma, "dimen", ".def");
    std::string percorso = p.dirProgramma + "dimen.def";
    auto prima = leggiByteFile(percorso);
    // Makes the write fail for an ordinary user; a process running as root is not held back by
    // these bits.
    std::filesystem::permissions(percorso, std::filesystem::perms::owner_read |
                                               std::filesystem::perms::group_read);
    RegistratoreUtente ui;
    r.a = 99;
    EXPECT_EQ(r.scriviFile(p.dirProgramma, "dimen", ".def"), 0);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_NE(ui.ultimo()->testo.find("Impossibile scrivere il file: " + percorso), std::string::npos);
    // The same bytes as before show that the failed write neither emptied the file nor stored the
    // 99.
    EXPECT_EQ(leggiByteFile(percorso), prima);
}
