#include "platform/file_bin.h"
#include "proprietario_materiali.h"

#include <gtest/gtest.h>

TEST(DatiMate2, BodyRoundTrips)
{
    ProprietarioMateriali p;
    p.aggiungi("Fondo");
    p.aggiungi("Bicchiere 1");
    p.mate.nomeMaterialeFondazione = "Fondo";
    p.mate.nomeMaterialeBicchiere = "Bicchiere 1";
    FileBin f = FileBin::inMemoria();
    p.mate.scriviDati(f);
    auto byte = f.byte();
    ASSERT_EQ(byte.size(), 64u);
    EXPECT_EQ(le::i32(&byte[0]), 120);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&byte[4])), "Fondo");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&byte[34])), "Bicchiere 1");

    DatiMate2 letto(&p);
    FileBin g = FileBin::daByte(byte);
    EXPECT_EQ(letto.leggiDati(g), 1);
    EXPECT_EQ(letto.nomeMaterialeFondazione, "Fondo");
    EXPECT_EQ(letto.nomeMaterialeBicchiere, "Bicchiere 1");
}

// A job names its material even when the archive has lost it (the shell then takes the
// job's own copy or says what is missing); only the defaults of a new job fall back to the
// built-in material.
TEST(DatiMate2, AJobKeepsADeletedMaterialsNameTheDefaultsFallBack)
{
    ProprietarioMateriali p;
    p.aggiungi("Fondo");
    p.aggiungi("Bicchiere 1");
    p.mate.nomeMaterialeFondazione = "Fondo";
    p.mate.nomeMaterialeBicchiere = "Bicchiere 1";
    FileBin f = FileBin::inMemoria();
    p.mate.scriviDati(f);
    ASSERT_EQ(p.mate.salvaDefault(), 1);
    p.archivio.eliminaNome("Fondo");
    FileBin g = FileBin::daByte(f.byte());
    p.mate.leggiDati(g);
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "Fondo");
    p.mate.leggiDefault();
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "C25/30_B450C");
    EXPECT_EQ(p.mate.nomeMaterialeBicchiere, "Bicchiere 1");
}

TEST(DatiMate2, LongNamesKeepTwentyNineCharacters)
{
    ProprietarioProva p;   // no archive: the names are kept as read
    DatiMate2 d(&p);
    d.nomeMaterialeFondazione = std::string(40, 'x');
    FileBin f = FileBin::inMemoria();
    d.scriviDati(f);
    FileBin g = FileBin::daByte(f.byte());
    d.leggiDati(g);
    EXPECT_EQ(d.nomeMaterialeFondazione, std::string(29, 'x'));
}

// The defaults are read once the archive is loaded, so a saved choice takes effect in the
// next new job.
TEST(DatiMate2, DefaultsReadAfterTheArchiveIsLoaded)
{
    ProprietarioMateriali p;
    p.aggiungi("Scelto");
    p.mate.nomeMaterialeFondazione = "Scelto";
    ASSERT_EQ(p.mate.salvaDefault(), 1);

    DatiMate2 nuovo(&p);
    EXPECT_EQ(nuovo.nomeMaterialeFondazione, "C25/30_B450C");
    nuovo.leggiDefault();
    EXPECT_EQ(nuovo.nomeMaterialeFondazione, "Scelto");
    EXPECT_EQ(nuovo.nomeMaterialeBicchiere, "C25/30_B450C");

    p.mate.nomeMaterialeFondazione = "altro lavoro";
    std::remove((p.dirProgramma + "materiali.def").c_str());
    p.mate.leggiDefault();
    EXPECT_EQ(p.mate.nomeMaterialeFondazione, "C25/30_B450C");
    EXPECT_EQ(p.modifiche, 0);
}

TEST(DatiMate2, LegacyBlock)
{
    FileBin f = FileBin::inMemoria();
    DatiMate2::scriviDatiVecchi(f);
    auto byte = f.byte();
    ASSERT_EQ(byte.size(), 565u);
    EXPECT_EQ(le::i32(&byte[124]), 125);
    EXPECT_EQ(le::i32(&byte[168]), 142);

    struct Caso { int32_t segno, versione; long letti; };
    for (Caso c : {Caso{125, 142, 565}, Caso{7, 142, 168}, Caso{125, 126, 412}, Caso{125, 131, 474},
                   Caso{125, 137, 543}, Caso{125, 140, 564}}) {
        auto b = byte;
        b.resize(600);
        le::put(b, 124, c.segno);
        le::put(b, 168, c.versione);
        FileBin g = FileBin::daByte(b);
        EXPECT_EQ(DatiMate2::leggiDatiVecchi(g), 1);
        EXPECT_EQ(g.posizione(), c.letti) << c.versione;
    }
}
