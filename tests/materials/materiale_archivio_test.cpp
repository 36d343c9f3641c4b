/*
 * Tests the binary form of a material and how the archive reads current, older, legacy and damaged
 * files. The helpers build byte images: record serializes one material, archivio puts a marker
 * before each record, recordVecchio imitates an older layout, and leggi writes the bytes to a work
 * file and loads it. A test then compares the loaded entries, the owner's change counter and any
 * message with what went in. Sizes matter throughout: a current record is 1272 bytes, or 1276 with
 * its marker.
 */
#include "foundation/testi.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "proprietario_materiali.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {
// Returns the record alone, beginning with its layout number; the marker is added by archivio.
std::vector<uint8_t> record(Materiale& m)
{
    FileBin f = FileBin::inMemoria();
    m.scriviDatiElementoVar(f);
    return f.byte();
}

// A marked archive of records, each after its marker.
std::vector<uint8_t> archivio(const std::vector<std::vector<uint8_t>>& record)
{
    std::vector<uint8_t> b;
    for (const auto& r : record) {
        // Writing at the current size appends the four marker bytes.
        le::put(b, b.size(), 123456.0f);
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

// A marked record cut to the length of an older layout, with that layout number.
std::vector<uint8_t> recordVecchio(Materiale& m, int versione, size_t lunghezza)
{
    // Works because the older layouts tested here are a leading part of the current one: cutting
    // the tail and replacing the number in the first four bytes is enough. The length must match
    // the layout number, or the reader would lose its place.
    auto r = record(m);
    r.resize(lunghezza);
    le::put(r, 0, int32_t(versione));
    return r;
}

// Reuses one file name and replaces what the archive held, so a test can call it repeatedly. The
// returned reference belongs to p and must not outlive it.
GestMateriali& leggi(ProprietarioMateriali& p, const std::vector<uint8_t>& byte)
{
    scriviByteFile(p.dirDatiLavoro + "x.mtr", byte);
    p.archivio.leggiArchivio(p.dirDatiLavoro + "x.mtr");
    return p.archivio;
}
}

TEST(RecordMateriale, CurrentLayoutRoundTrips)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    Materiale m(&p.archivio);
    m.nome = "C30/37_B450C";
    m.ID_El = 9;
    m.descrizione = "Calcestruzzo è armato";
    m.nomeAltroAccStaffe = "Staffa";
    m.tipoAcciaioStaffe = 100;
    m.coloreElemento = 0x00112233;
    m.kdef[1] = 0.9;
    m.tabelleAusiliarie[2][4] = 5;
    auto r = record(m);
    // The offsets below are the file format, so a field that moves makes existing archives
    // unreadable. For example, 4 bytes of layout and 30 of name put the id at 34; 4 of id, 51 of
    // description and 4 more put rck at 93.
    ASSERT_EQ(r.size(), 1272u);
    EXPECT_EQ(le::i32(&r[0]), 145);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&r[4])), "C30/37_B450C");
    EXPECT_EQ(le::i32(&r[34]), 9);
    EXPECT_EQ(le::f64(&r[93]), 300);
    EXPECT_EQ(le::f64(&r[101]), 44.0);
    EXPECT_EQ(le::i32(&r[381]), 2530);
    // The auxiliary tables are stored by rows of nine doubles, so element [2][4] is number 22, at
    // byte 549 + 176 = 725.
    EXPECT_EQ(le::f64(&r[549 + (2 * 9 + 4) * 8]), 5);
    EXPECT_EQ(le::i32(&r[994]), 0x00112233);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&r[1002])), "GL24h");
    EXPECT_EQ(le::f64(&r[1223 + 8]), 0.9);
    EXPECT_EQ(le::i32(&r[1248]), 100);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&r[1252])), "Staffa");

    Materiale letto(&p.archivio);
    FileBin f = FileBin::daByte(r);
    EXPECT_EQ(letto.leggiDatiElementoVar(f), 1);
    EXPECT_TRUE(letto.uguale(m));
    // Compared separately because uguale ignores the name.
    EXPECT_EQ(letto.nome, m.nome);
    EXPECT_EQ(p.modifiche, 0);
}

TEST(RecordMateriale, UserNamesKeepNineteenCharacters)
{
    ProprietarioMateriali p;
    Materiale m(&p.archivio);
    m.nomeAltroCls = std::string(30, 'c');
    m.nome = std::string(40, 'n');
    FileBin f = FileBin::daByte(record(m));
    Materiale letto(&p.archivio);
    letto.leggiDatiElementoVar(f);
    // The field has 20 bytes with its terminator, so 19 characters remain; the material name has
    // 30 and keeps 29.
    EXPECT_EQ(letto.nomeAltroCls, std::string(19, 'c'));
    EXPECT_EQ(letto.nome, std::string(29, 'n'));
}

TEST(RecordMateriale, Layout140GetsStirrupSteelAndGlulamDefaults)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    Materiale m(&p.archivio);
    m.nome = "vecchio";
    m.gammaS = 1.25;
    // Lost on purpose: stirrup steel is stored at byte 1248, past the cut at 998, so the reader
    // has to supply the default type 5.
    m.tipoAcciaioStaffe = 3;
    m.fmk = 1;
    m.coloreElemento = 0x00030201;
    Materiale dopo(&p.archivio);
    dopo.nome = "zeta";
    // A current record follows the short one. It is found only if the reader advances by the old
    // length and not by 1272 bytes.
    leggi(p, archivio({recordVecchio(m, 140, 998), record(dopo)}));
    ASSERT_EQ(p.archivio.conta(), 2);
    auto* letto = static_cast<Materiale*>(p.archivio.cercaNome("vecchio"));
    EXPECT_EQ(letto->coloreElemento, 0x00030201);
    EXPECT_EQ(letto->tipoAcciaioStaffe, 5);
    EXPECT_DOUBLE_EQ(letto->fyks, 450 * 10.19367991845056);
    // The design strength of the default stirrup steel uses the factor that was read, not the
    // usual 1.15: 4587.16 / 1.25 = 3669.72.
    EXPECT_DOUBLE_EQ(letto->fyds, letto->fyks / 1.25);
    EXPECT_DOUBLE_EQ(letto->fmk, 24 * 10.19367991845056);
    EXPECT_NE(p.archivio.cercaNome("zeta"), nullptr);
}

TEST(RecordMateriale, Layout136IsRescaledOnlyInSiUnitsOfTheItalianEdition)
{
    struct Caso { int sistema, ed; double fattore; int modifiche; };
    // The factor is 10.19367991845056 / 10, which replaces the round conversion with the exact
    // one: 300 becomes 305.81. Steel strength is left as stored, and the rescaling counts as a
    // change to the archive.
    for (Caso c : {Caso{0, 0, 1.019367991845056, 1}, Caso{1, 0, 1, 0}, Caso{0, 1, 1, 0}}) {
        UnitaProva u(c.sistema, c.ed);
        ProprietarioMateriali p;
        Materiale m(&p.archivio);
        m.nome = "m";
        m.rck = 300;
        m.tauC1 = 20;
        m.fyk = 4000;
        leggi(p, archivio({recordVecchio(m, 136, 914)}));
        ASSERT_EQ(p.archivio.conta(), 1);
        auto* letto = static_cast<Materiale*>(p.archivio.primo());
        EXPECT_DOUBLE_EQ(letto->rck, 300 * c.fattore);
        EXPECT_DOUBLE_EQ(letto->tauC1, 20 * c.fattore);
        EXPECT_EQ(letto->fyk, 4000);
        EXPECT_EQ(p.modifiche, c.modifiche);
    }
}

TEST(RecordMateriale, LegacyConcreteRecordIsRecomputed)
{
    UnitaProva u(1);
    ProprietarioMateriali p(2);
    // Legacy framing: marker 1234.0, 13-byte name, id, five spare values, then a body of
    // layout 123 that carries only the first group.
    Materiale m(&p.archivio);
    m.rck = 350;
    m.alfaCC = 0.5;
    FileBin f = FileBin::inMemoria();
    // The legacy marker differs from the current 123456.0 and announces a different header before
    // the body.
    f.scriviFloat(1234.0f);
    f.scriviTesto("Vecchio", 13);
    f.scriviInt32(4);
    f.scriviZeri(20);
    f.scriviInt32(123);
    f.scriviTesto("vecchia descrizione", 51);
    f.scriviInt32(0);
    // The cube strength is the value that must survive; the rest of the concrete data is rebuilt
    // from it.
    f.scriviDouble(350);
    f.scriviZeri(8 * 4 + 4 + 8 * 12 + 4);
    leggi(p, f.byte());
    ASSERT_EQ(p.archivio.conta(), 1);
    auto* letto = static_cast<Materiale*>(p.archivio.primo());
    EXPECT_EQ(letto->nome, "Vecchio");
    EXPECT_EQ(letto->descrizione, "vecchia descrizione");
    // Below layout 129 the record takes the concrete of the defaults and recomputes.
    EXPECT_EQ(letto->codiceClasseCls, 2530);
    EXPECT_EQ(letto->alfaCC, 0.85);
    EXPECT_EQ(letto->poisson, 0.2);
    // 0.83 x 350 = 290.5: recomputed from the stored cube strength, although the class is now the
    // default 2530.
    EXPECT_DOUBLE_EQ(letto->fck, 0.83 * 350);
    EXPECT_DOUBLE_EQ(letto->tauC1, 350 / 12.0);
    EXPECT_EQ(letto->tipoAcciaioBarre, 5);
    EXPECT_EQ(letto->leggeCls, 1);
    EXPECT_EQ(letto->verTensSempreParz, 1);
    EXPECT_EQ(p.modifiche, 1);
}

TEST(RecordMateriale, DamagedArchiveKeepsEntriesBeforeTheDamage)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    Materiale a(&p.archivio), b(&p.archivio);
    a.nome = "alfa";
    b.nome = "beta";
    auto intero = archivio({record(a), record(b)});
    // The cuts fall in an empty file, inside the marker, inside the first record, exactly at its
    // end, one byte beyond, inside the second record, and one byte before the end. An entry counts
    // only when complete, so alfa appears from 1276 bytes on.
    for (size_t n : {size_t(0), size_t(2), size_t(100), size_t(1276), size_t(1277), size_t(2000),
                     intero.size() - 1}) {
        leggi(p, std::vector<uint8_t>(intero.begin(), intero.begin() + n));
        EXPECT_EQ(p.archivio.nomi(), n >= 1276 ? std::vector<std::string>{"alfa"}
                                               : std::vector<std::string>{})
            << n;
    }
    leggi(p, intero);
    EXPECT_EQ(p.archivio.nomi(), (std::vector<std::string>{"alfa", "beta"}));

    // A fixed seed repeats the same byte sequences on each run, so a failure can be reproduced.
    std::mt19937 caso(11);
    for (int prova = 0; prova < 100; ++prova) {
        std::vector<uint8_t> byte(caso() % 3000);
        for (auto& x : byte)
            x = static_cast<uint8_t>(caso());
        if (prova % 2)   // damage after a whole entry
            byte.insert(byte.begin(), intero.begin(), intero.begin() + 1276);
        leggi(p, byte);
        EXPECT_LE(p.archivio.conta(), 2);
        if (prova % 2) {
            // primo() may return null on an empty archive, so the name is read only after that
            // check.
            EXPECT_EQ(p.archivio.primo() ? p.archivio.primo()->nome : "", "alfa");
        }
    }
}

// A number that is not finite would pass a check made against it (a NaN allowable stress
// compares false with every stress): such an entry is left out and named, the others read.
TEST(RecordMateriale, EntriesWithANumberNotFiniteAreLeftOutAndNamed)
{
    UnitaProva u(1);
    ProprietarioMateriali p;
    RegistratoreUtente ui;
    Materiale a(&p.archivio), b(&p.archivio), c(&p.archivio), d(&p.archivio);
    a.nome = "alfa";
    a.tensAmmCls = std::nan("");
    b.nome = "beta";
    // One bad element inside an array is enough to reject the entry.
    b.kdef[2] = INFINITY;
    c.nome = "gamma";
    d.nome = "delta";
    d.es = 2e9;   // beyond any material: a damaged number
    leggi(p, archivio({record(a), record(b), record(c), record(d)}));
    EXPECT_EQ(p.archivio.nomi(), std::vector<std::string>{"gamma"});
    // The rejected entries share one message, which carries the file, their number and their
    // names. The assertion stops the test before eventi[0] is read from an empty list.
    ASSERT_EQ(ui.eventi.size(), 1u);
    const std::string dove = p.dirDatiLavoro + "x.mtr";
    EXPECT_EQ(ui.eventi[0].testo, caricaTesto(20793, dove, 3, std::string("alfa, beta, delta")));
}
