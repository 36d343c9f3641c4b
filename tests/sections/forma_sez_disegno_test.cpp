#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "sections/forma_sez.h"

#include <gtest/gtest.h>

namespace {
struct Vista {
    TelaRegistro tela{{0, 0, 420, 720}};
    FDC fdc{nullptr, &tela, -20, 20, 20, -20};
};

void rettangolo(FormaSez& f, bool cavo)
{
    f.base = 30;
    f.altezza = 60;
    f.spessoreSup = f.spessoreInf = 5;
    if (cavo)
        f.costruisciRettangoloCavo();
    else
        f.costruisciRettangolo();
}
}

TEST(FormaSezDisegno, RettangoloEDueAnelliSenzaPonte)
{
    const struct { bool cavo; int vertici, lati; } casi[] = {{false, 5, 4}, {true, 11, 8}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cavo);
        Vista v;
        FormaSez f;
        rettangolo(f, c.cavo);
        ASSERT_EQ(f.nVertici, c.vertici);
        f.fdc = &v.fdc;
        f.disegna();
        EXPECT_EQ(static_cast<int>(v.tela.linee.size()), c.lati);
        v.tela.azzera();
        f.disegnaQuoteLati();
        EXPECT_EQ(static_cast<int>(v.tela.testi.size()), c.lati);
        v.tela.azzera();
        f.numeraVertici();
        EXPECT_EQ(static_cast<int>(v.tela.testi.size()), c.vertici);
    }
}

TEST(FormaSezDisegno, AdattaLaFinestraAlContorno)
{
    Vista v;
    FormaSez f;
    rettangolo(f, false);
    f.fdc = &v.fdc;
    f.adattaFinestra(0);
    EXPECT_DOUBLE_EQ(v.fdc.finestraMondo[0], -21);
    EXPECT_DOUBLE_EQ(v.fdc.finestraMondo[1], 36);
    EXPECT_DOUBLE_EQ(v.fdc.finestraMondo[2], 21);
    EXPECT_DOUBLE_EQ(v.fdc.finestraMondo[3], -36);
}

TEST(FormaSezDisegno, DisegnaSezioneTieneIlContesto)
{
    Vista v;
    FormaSez f;
    rettangolo(f, false);
    EXPECT_EQ(f.fdc, nullptr);
    f.disegnaSezione(&v.fdc, 10, 0, 0);
    EXPECT_EQ(f.fdc, &v.fdc);
    ASSERT_GT(v.tela.linee.size(), 4u) << "outline and hatch";
    EXPECT_EQ(v.tela.linee[0].da, v.fdc.pianoSchermo(-5, -30));
}
