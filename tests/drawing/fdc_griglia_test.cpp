/*
 * Tests the grid, axes, snap and view files of FDC against a canvas that records its calls.
 * Drawing tests set the window and step, draw, then inspect the recorded lines and texts;
 * disegnaAssi may also rewrite passoGriglia, which later drawing uses. File tests write a .vst
 * file, check bytes at fixed offsets and, for the grid, read it into a fresh FDC.
 */
#include "common/fixtures.h"
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <set>

namespace {
// 400 pixels over 40 units give 10 pixels a unit. The canvas is declared before the FDC that keeps
// a pointer to it, so it is built first and destroyed last.
struct Contesto {
    TelaRegistro tela{{0, 0, 400, 400}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
};

// The world points of the dots drawn: each is a one-pixel line.
std::set<std::pair<int, int>> punti(const TelaRegistro& tela)
{
    // Holds pixel positions. Being a set it merges nodes drawn twice, so its size can be smaller
    // than the number of recorded lines.
    std::set<std::pair<int, int>> p;
    for (const auto& l : tela.linee) {
        EXPECT_EQ(l.a.x, l.da.x + 1);
        p.insert({l.da.x, l.da.y});
    }
    return p;
}
}

TEST(FDCGriglia, PresetDieciDaTrediciPerTrediciPunti)
{
    Contesto c;
    // Thirteen nodes at step 10 span 120 units, which fit in this window of 140.
    c.fdc.impostaFinestra(-70, 70, -70, 70);
    c.fdc.vistaPredefinita(10);
    EXPECT_EQ(c.fdc.passoGriglia, 10);
    EXPECT_EQ(c.fdc.passoSnap, 1);
    c.fdc.disegnaGriglia(0x123456);
    const auto p = punti(c.tela);
    EXPECT_EQ(p.size(), 13u * 13u);
    // 169 distinct nodes plus 13 repeated ones make 182 lines.
    EXPECT_EQ(c.tela.linee.size(), 13u * 13u + 13) << "the y axis's nodes come twice";
    EXPECT_EQ(c.tela.linee.front().colore, 0x123456u);
}

TEST(FDCGriglia, PresetUnoVaDaMenoCinqueAVenti)
{
    Contesto c;
    c.fdc.impostaFinestra(-30, 30, -30, 30);
    c.fdc.vistaPredefinita(1);
    EXPECT_EQ(c.fdc.passoSnap, 0.1);
    c.fdc.disegnaGriglia(0);
    const auto p = punti(c.tela);
    EXPECT_EQ(p.size(), 26u * 26u);
    // Pairs sort by x, then by y, and screen y grows downwards: the first is the top left node
    // (-5, 20), the last the bottom right one (20, -5). From -5 to 20 at step 1 there are 26 nodes
    // a side.
    EXPECT_EQ(*p.begin(), (std::pair{c.fdc.pianoSchermo(-5, 0).x, c.fdc.pianoSchermo(0, 20).y}));
    EXPECT_EQ(*p.rbegin(), (std::pair{c.fdc.pianoSchermo(20, 0).x, c.fdc.pianoSchermo(0, -5).y}));
}

TEST(FDCGriglia, PassoAutomaticoDegliAssi)
{
    // A negative step asks disegnaAssi to choose one and store it back: width 40 with -1 gives 4,
    // widths 14 and 25 with -5 give 5. The positive 2 is kept.
    const struct { double larghezza, passo, atteso; } casi[] = {
        {40, -1, 4}, {14, -5, 5}, {25, -5, 5}, {40, 2, 2},
    };
    for (const auto& k : casi) {
        SCOPED_TRACE(k.larghezza);
        Contesto c;
        c.fdc.impostaFinestra(-k.larghezza / 2, k.larghezza / 2, -k.larghezza / 2, k.larghezza / 2);
        c.fdc.passoGriglia = k.passo;
        c.fdc.disegnaAssi("X", "Y", 1);
        EXPECT_DOUBLE_EQ(c.fdc.passoGriglia, k.atteso);
    }
}

TEST(FDCGriglia, AssiConTaccheEtichetteENomi)
{
    Contesto c;  // window -20..20, step 4 with preset -1
    c.fdc.passoGriglia = 4;
    // The last upward tick must stay below 17.6 - 4 = 13.6, so 12 is drawn and 16 is not;
    // downwards, -18.8 + 4 = -14.8 stops at -12.
    c.fdc.disegnaAssi("X", "Y", 1);
    // Ticks stop a step short of the axis ends: yt 17.6, yb -18.8, xr 16.4, xl -17.6.
    EXPECT_EQ(c.tela.soloTesti(), (std::vector<std::string>{"Y", "4", "8", "12", "-4", "-8", "-12",
                                                           "X", "4", "8", "12", "-4", "-8", "-12"}));
    c.tela.azzera();
    // Mode 3 leaves only the axis names.
    c.fdc.disegnaAssi("X", "Y", 3);
    EXPECT_EQ(c.tela.soloTesti(), (std::vector<std::string>{"Y", "X"}));
    c.tela.azzera();
    c.fdc.passoGriglia = 0.5;
    c.fdc.impostaFinestra(-3, 3, -3, 3);
    c.fdc.disegnaAssi("X", "Y", 1);
    EXPECT_NE(c.tela.cercaTesto("1.50"), nullptr);  // y axis, two decimals
    EXPECT_NE(c.tela.cercaTesto("1.5"), nullptr);   // x axis, one
}

TEST(FDCGriglia, UnAsseFuoriFinestraNonSiDisegna)
{
    Contesto c;
    c.fdc.passoGriglia = 4;
    // x = 0 is outside 5..45, while y = 0 is inside -20..20, so only the x axis remains.
    c.fdc.impostaFinestra(5, 45, -20, 20);  // xl > 0: no y axis
    c.fdc.disegnaAssi("X", "Y", 1);
    EXPECT_EQ(c.tela.cercaTesto("Y"), nullptr);
    EXPECT_NE(c.tela.cercaTesto("X"), nullptr);
}

TEST(FDCGriglia, UnPassoNulloNonBloccaGrigliaEAssi)
{
    Contesto c;
    // A loop advancing by zero would never end, so a failure here could show up as a hang.
    c.fdc.passoGriglia = 0;
    c.fdc.disegnaGriglia(0);
    c.fdc.disegnaAssi("X", "Y", 0);
    EXPECT_EQ(c.tela.soloTesti(), (std::vector<std::string>{"Y", "X"}));
}

TEST(FDCGriglia, SnapAlPassoSulPianoDiLavoro)
{
    Contesto c;
    c.fdc.passoSnap = 0.1;
    // 1.25 is 12.5 steps of 0.1; the tie goes to 12 for both signs. The tolerance is needed
    // because multiples of 0.1 are not exact in binary.
    double x = 1.25, y = -1.25, z = 7;
    c.fdc.agganciaSnap(x, y, z);
    EXPECT_NEAR(x, 1.2, 1e-12);
    EXPECT_NEAR(y, -1.2, 1e-12);
    EXPECT_EQ(z, 7);
    x = 1.26, y = 1e-7;
    c.fdc.agganciaSnap(x, y, z);
    EXPECT_NEAR(x, 1.3, 1e-12);
    EXPECT_EQ(y, 0);
    // On plane 1 the y coordinate is off the working plane and stays as it was, as z did before.
    c.fdc.piano = 1;
    x = 1.26, y = 1.26, z = 1.26;
    c.fdc.agganciaSnap(x, y, z);
    EXPECT_EQ(y, 1.26);
    EXPECT_NEAR(z, 1.3, 1e-12);
}

TEST(FDCGriglia, FileDellaGrigliaDi66ByteTornaUguale)
{
    CartellaTemporanea dir;
    Contesto a;
    a.fdc.passoGriglia = 2.5;
    a.fdc.passoSnap = 0.25;
    a.fdc.grigliaAttiva = 0;
    a.fdc.snapAttivo = 1;
    a.fdc.piano = 2;
    const double limiti[4] = {-7.125, 13.5, 21.75, -3.0625};
    std::copy(limiti, limiti + 4, a.fdc.limitiGriglia);
    a.fdc.terzaCoordinata = 1.0 / 3;
    // The folder is passed here without its last character and to leggiGriglia whole; both must
    // reach the same file.
    a.fdc.scriviGriglia(dir.percorso().substr(0, dir.percorso().size() - 1), "ParVisSez");

    const auto b = leggiByteFile(dir / "ParVisSez.vst");
    // Layout: the two steps at 0 and 8, a flag at 16, the plane at 18, four limits from 22, the
    // third coordinate at 54 and the marker 12 at 62. The fourth limit is thus at 22 + 3 * 8 = 46.
    ASSERT_EQ(b.size(), 66u);
    EXPECT_EQ(le::f64(&b[0]), 2.5);
    EXPECT_EQ(b[16], 0);
    EXPECT_EQ(le::i32(&b[18]), 2);
    EXPECT_EQ(le::f64(&b[46]), -3.0625);
    EXPECT_EQ(le::i32(&b[62]), 12);

    Contesto c;
    ASSERT_EQ(c.fdc.leggiGriglia(dir.percorso(), "ParVisSez"), 1);
    EXPECT_EQ(c.fdc.passoGriglia, 2.5);
    EXPECT_EQ(c.fdc.passoSnap, 0.25);
    EXPECT_EQ(c.fdc.grigliaAttiva, 0);
    EXPECT_EQ(c.fdc.snapAttivo, 1);
    EXPECT_EQ(c.fdc.piano, 2);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(c.fdc.limitiGriglia[i], limiti[i]);
    EXPECT_EQ(c.fdc.terzaCoordinata, 1.0 / 3);
}

TEST(FDCGriglia, UnFileDellaGrigliaGuastoLegge0)
{
    CartellaTemporanea dir;
    Contesto a;
    a.fdc.scriviGriglia(dir.percorso(), "g");
    const auto buono = leggiByteFile(dir / "g.vst");

    // Overwrites the file and reads it into a new FDC, so no case inherits values from the one
    // before.
    auto prova = [&](std::vector<uint8_t> byte) {
        scriviByteFile(dir / "g.vst", byte);
        Contesto c;
        return c.fdc.leggiGriglia(dir.percorso(), "g");
    };
    auto marca = buono;
    marca[62] = 13;
    EXPECT_EQ(prova(marca), 0);
    EXPECT_EQ(prova(std::vector<uint8_t>(buono.begin(), buono.end() - 2)), 0);
    // Steps that could never advance are as bad as a wrong marker.
    for (int campo : {0, 8}) {
        for (double passo : {0.0, -1.0}) {
            auto b = buono;
            uint64_t bit;
            // Takes the bits of the double; the shifts then store them lowest byte first, as the
            // file does.
            std::memcpy(&bit, &passo, 8);
            for (int i = 0; i < 8; ++i)
                b[campo + i] = static_cast<uint8_t>(bit >> (8 * i));
            EXPECT_EQ(prova(b), 0) << campo << " " << passo;
        }
    }
    Contesto c;
    EXPECT_EQ(c.fdc.leggiGriglia(dir.percorso(), "manca"), 0);
    // A failed read leaves the initial step in place.
    EXPECT_EQ(c.fdc.passoGriglia, 1);
}

TEST(FDCGriglia, FileDellaVistaDi180Byte)
{
    CartellaTemporanea dir;
    Contesto c;
    // Shares the .vst extension and the marker 12 with the grid file, so using one name for both
    // in a folder would make them collide; here the length is 180 bytes, not 66.
    c.fdc.scriviVista(dir.percorso(), "dati");
    const auto b = leggiByteFile(dir / "dati.vst");
    ASSERT_EQ(b.size(), 180u);
    EXPECT_EQ(le::f64(&b[0]), std::numbers::pi / 2);
    EXPECT_EQ(le::f64(&b[8]), -std::numbers::pi / 2);
    EXPECT_EQ(le::f64(&b[16]), -20);  // xMin, xMax, yMax, yMin
    EXPECT_EQ(le::f64(&b[24]), 20);
    EXPECT_EQ(le::f64(&b[32]), 20);
    EXPECT_EQ(le::f64(&b[40]), -20);
    EXPECT_EQ(le::f64(&b[96]), 10);
    EXPECT_EQ(le::i32(&b[104]), 200);
    EXPECT_EQ(le::i32(&b[112]), 200);
    for (int i = 116; i < 176; ++i)
        EXPECT_EQ(b[i], 0) << i;
    EXPECT_EQ(le::i32(&b[176]), 12);
}
