/*
 * Checks how the recent-jobs list and two small companion files, the last job and the folder to
 * open from, are kept on disk and updated in memory. Files are built or inspected byte by byte, so
 * the fixed record layout is tested apart from the code that reads and writes it. The list is
 * ordered newest first, holds 11 entries and compares paths without regard to letter case. Menu
 * captions are derived from that order and from the job now open.
 */
#include "common/fixtures.h"
#include "platform/file_bin.h"
#include "shell/lista_recenti.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> listaSuDisco(const std::vector<std::string>& percorsi, int16_t conta)
{
    // The zero fill ends each shorter path with a null and pads its record to 256 bytes; a path
    // must fit its record.
    std::vector<uint8_t> b(2 + 256 * percorsi.size(), 0);
    // The count is passed apart from the paths so that a test can make the two disagree.
    le::put(b, 0, conta);
    for (size_t i = 0; i < percorsi.size(); ++i)
        std::copy(percorsi[i].begin(), percorsi[i].end(), b.begin() + 2 + 256 * i);
    return b;
}

ListaRecenti lista(std::initializer_list<std::string> percorsi)
{
    ListaRecenti l;
    // Fills the array directly, bypassing aggiorna, so the entries keep the order given.
    for (const auto& p : percorsi)
        l.lavoriRecenti[l.numeroRecenti++] = p;
    return l;
}

}  // namespace

TEST(ListaRecenti, LetturaTieneSoloILavoriEsistenti)
{
    CartellaTemporanea t;
    scriviByteFile(t / "a.quz", {});
    scriviByteFile(t / "c.quz", {});
    // b.quz is never created: the list must close the gap, moving c.quz from index 2 to 1. Empty
    // files suffice for the other two.
    scriviByteFile(t / "List_Prec.qz2", listaSuDisco({t / "a.quz", t / "b.quz", t / "c.quz"}, 3));
    ListaRecenti l;
    l.leggi(t / "List_Prec.qz2");
    ASSERT_EQ(l.numeroRecenti, 2);
    EXPECT_EQ(l.lavoriRecenti[0], t / "a.quz");
    EXPECT_EQ(l.lavoriRecenti[1], t / "c.quz");
}

TEST(ListaRecenti, ConteggioFuoriLimitiOFileMancanteDannoListaVuota)
{
    CartellaTemporanea t;
    scriviByteFile(t / "a.quz", {});
    // a.quz exists, so only the count can empty the list: 12 is one above the capacity of 11.
    for (int16_t conta : {0, 12, -1}) {
        scriviByteFile(t / "List_Prec.qz2", listaSuDisco({t / "a.quz"}, conta));
        ListaRecenti l;
        l.leggi(t / "List_Prec.qz2");
        EXPECT_EQ(l.numeroRecenti, 0) << conta;
    }
    ListaRecenti l;
    l.leggi(t / "nessuno.qz2");
    EXPECT_EQ(l.numeroRecenti, 0);
}

TEST(ListaRecenti, UnRecordSenzaTerminatoreSiFermaA255Byte)
{
    CartellaTemporanea t;
    auto prec = std::vector<uint8_t>(4, 0);
    // The record follows a 4-byte header and is filled to its last byte with no null; the reader
    // keeps 255 characters.
    prec.insert(prec.end(), 256, 'y');
    scriviByteFile(t / "Prec_nom.qz2", prec);
    std::string p;
    ASSERT_TRUE(leggiUltimoLavoro(t / "Prec_nom.qz2", p));
    EXPECT_EQ(p, std::string(255, 'y'));
}

TEST(ListaRecenti, ScritturaInRecordDa256Byte)
{
    CartellaTemporanea t;
    ListaRecenti l = lista({"/l/uno.quz", "/l/due.quz"});
    ASSERT_TRUE(l.scrivi(t / "List_Prec.qz2"));
    auto b = leggiByteFile(t / "List_Prec.qz2");
    ASSERT_EQ(b.size(), 2u + 2 * 256);
    EXPECT_EQ(le::i16(b.data()), 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2])), "/l/uno.quz");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[258])), "/l/due.quz");
    // Byte 257 = 2 + 255 is the last of the first record.
    EXPECT_EQ(b[257], 0);
}

TEST(ListaRecenti, Aggiornamento)
{
    ListaRecenti l = lista({"/l/A.quz", "/l/B.quz", "/l/C.quz"});
    EXPECT_EQ(l.aggiorna("/l/c.QUZ", 1), 1);  // another letter case: moved, not doubled
    EXPECT_EQ(l.numeroRecenti, 3);
    EXPECT_EQ(l.lavoriRecenti[0], "/l/c.QUZ");
    EXPECT_EQ(l.lavoriRecenti[1], "/l/A.quz");
    EXPECT_EQ(l.lavoriRecenti[2], "/l/B.quz");

    // A second argument of 0 removes the entry, again ignoring case, and B moves up to index 1.
    EXPECT_EQ(l.aggiorna("/l/a.quz", 0), 1);
    EXPECT_EQ(l.numeroRecenti, 2);
    EXPECT_EQ(l.lavoriRecenti[1], "/l/B.quz");

    // The placeholder name for an unnamed job is refused in any folder and letter case, leaving
    // the count at 2.
    EXPECT_EQ(l.aggiorna("/l/SENZANOME.quz", 1), 0);
    EXPECT_EQ(l.aggiorna("/inst/Senzanome.quz", 1), 0);
    EXPECT_EQ(l.numeroRecenti, 2);
}

TEST(ListaRecenti, IlDodicesimoFaUscireIlPiuVecchio)
{
    ListaRecenti l;
    for (int i = 1; i <= 12; ++i)
        l.aggiorna("/l/j" + std::to_string(i) + ".quz", 1);
    EXPECT_EQ(l.numeroRecenti, 11);
    EXPECT_EQ(l.lavoriRecenti[0], "/l/j12.quz");
    EXPECT_EQ(l.lavoriRecenti[10], "/l/j2.quz");

    ListaRecenti prima = l;
    // Removing an absent path must neither drop nor reorder entries, even when the list is full or
    // empty.
    l.aggiorna("/l/assente.quz", 0);
    EXPECT_EQ(l.numeroRecenti, 11);
    EXPECT_EQ(l.lavoriRecenti, prima.lavoriRecenti);
    ListaRecenti vuota;
    vuota.aggiorna("/l/assente.quz", 0);
    EXPECT_EQ(vuota.numeroRecenti, 0);
}

TEST(ListaRecenti, VociDelMenuSaltanoIlLavoroAperto)
{
    ListaRecenti l = lista({"/l/aperto.quz", "/l/A.quz", "/l/B.quz"});
    auto v = l.voci("/l/APERTO.quz");
    // The open job keeps its index but is hidden, and numbering starts from the next entry, so
    // index 1 shows "&1)".
    EXPECT_FALSE(v[0].visibile);
    EXPECT_TRUE(v[1].visibile);
    EXPECT_EQ(v[1].didascalia, "&1) /l/A.quz");
    EXPECT_EQ(v[2].didascalia, "&2) /l/B.quz");
    EXPECT_FALSE(v[3].visibile);

    ListaRecenti piena;
    // Inserting from 11 down to 1 leaves j1 first and j11 last.
    for (int i = 11; i >= 1; --i)
        piena.aggiorna("/l/j" + std::to_string(i) + ".quz", 1);
    auto w = piena.voci("/l/altro.quz");
    EXPECT_TRUE(w[9].visibile);
    EXPECT_EQ(w[9].didascalia, "&10) /l/j10.quz");
    // With no open job in the list, the eleventh entry stays hidden: the menu shows ten at most.
    EXPECT_FALSE(w[10].visibile);
}

TEST(ListaRecenti, UltimoLavoroECartellaDiApertura)
{
    CartellaTemporanea t;
    std::string p;
    EXPECT_FALSE(leggiUltimoLavoro(t / "Prec_nom.qz2", p));
    // Failure still sets the output, to the unnamed job's placeholder.
    EXPECT_EQ(p, "Senzanome");

    ASSERT_TRUE(scriviUltimoLavoro(t / "Prec_nom.qz2", "/l/Plinto.quz"));
    auto b = leggiByteFile(t / "Prec_nom.qz2");
    ASSERT_EQ(b.size(), 4u + 256);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[4])), "/l/Plinto.quz");
    ASSERT_TRUE(leggiUltimoLavoro(t / "Prec_nom.qz2", p));
    EXPECT_EQ(p, "/l/Plinto.quz");

    EXPECT_EQ(leggiCartellaApertura(t / "nome_dir_open.qz2", "/inst/"), "/inst/");
    scriviCartellaApertura(t / "nome_dir_open.qz2", t.percorso());
    EXPECT_EQ(leggiCartellaApertura(t / "nome_dir_open.qz2", "/inst/"), t.percorso());
    // This folder is never created, so reading falls back to the default although a path was
    // saved.
    scriviCartellaApertura(t / "nome_dir_open.qz2", t / "sparita/");
    EXPECT_EQ(leggiCartellaApertura(t / "nome_dir_open.qz2", "/inst/"), "/inst/");
}
