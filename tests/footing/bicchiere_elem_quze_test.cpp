/*
 * Checks the socket of a footing: its starting values, its byte image, its volume and weight, the
 * height at which the actions are taken, and its plan sides fitted to a column. Each test builds
 * its own socket on a fresh owner or on none, so no test depends on another. The fitting is tried
 * twice, from an outline given as points and from a named section looked up in a small stand-alone
 * archive.
 */
#include "common/fixtures.h"
#include "data/dati_form.h"
#include "data/dati_vari.h"
#include "data/sezioni_colonna.h"
#include "data/bicchiere_elem_quze.h"
#include "materials/dati_mate2.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "platform/file_bin.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(BicchiereElemQuze, NewJobValuesAndDefaultsFile)
{
    ProprietarioProva p;
    int abilitato = 1;
    BicchiereElemQuze b(&p, &abilitato);
    EXPECT_EQ(b.presente, 0);
    EXPECT_EQ(b.Aei, 80.0);
    EXPECT_EQ(b.SpazioSup, 5.0);
    EXPECT_EQ(leggiByteFile(p.dirProgramma + "bicch.def").size(), 4u + 130u + 2u);
}

TEST(BicchiereElemQuze, BodyLayoutAndOldVersion)
{
    ProprietarioProva p;
    BicchiereElemQuze b(&p, nullptr);
    b.presente = 1;
    b.superfici = 1;
    b.He = 60;
    b.Bii = 36;
    b.adattaPilastro = 1;
    b.SpazioInf = 4;
    b.SpazioSotto = 5;
    FileBin f = FileBin::inMemoria();
    ASSERT_EQ(b.scriviDati(f), 1);
    auto byte = f.byte();
    // 4 bytes of length, 4 of integer, ten doubles from 8, a byte at 88, five doubles from 89 and
    // a byte at 129 make 130. The stored length is 2 less than the total.
    ASSERT_EQ(byte.size(), 130u);
    EXPECT_EQ(le::i32(&byte[0]), 128);
    EXPECT_EQ(le::i32(&byte[4]), 1);
    EXPECT_EQ(le::f64(&byte[8]), 60.0);
    EXPECT_EQ(le::f64(&byte[80]), 36.0);
    EXPECT_EQ(byte[88], 1);
    EXPECT_EQ(le::f64(&byte[89]), 4.0);
    EXPECT_EQ(le::f64(&byte[121]), 5.0);
    EXPECT_EQ(byte[129], 1);

    BicchiereElemQuze letto(&p, nullptr);
    FileBin r = FileBin::daByte(byte);
    ASSERT_EQ(letto.leggiDati(r), 1);
    EXPECT_TRUE(letto.stessiDati(b));

    auto vecchio = byte;
    // The older body lacks the last byte, presente, so its length drops to 127. The object read
    // into still holds presente 1 from the read above: the 0 expected below shows that the reader
    // resets it.
    vecchio.pop_back();
    le::put(vecchio, 0, int32_t{127});
    FileBin rv = FileBin::daByte(vecchio);
    ASSERT_EQ(letto.leggiDati(rv), 1);
    EXPECT_EQ(letto.presente, 0);
    EXPECT_EQ(letto.He, 60.0);
    EXPECT_TRUE(rv.fineFile());

    // The cut falls inside the double at 97, well after He at 8. A failed read must still leave He
    // at its starting 50, so nothing read before the failure may stay in the object.
    byte.resize(100);
    FileBin corto = FileBin::daByte(byte);
    BicchiereElemQuze intatto(&p, nullptr);
    EXPECT_EQ(intatto.leggiDati(corto), 0);
    EXPECT_EQ(intatto.He, 50.0);
}

TEST(BicchiereElemQuze, VolumeWeightAndHeightOfActions)
{
    ProprietarioProva p;
    BicchiereElemQuze b(&p, nullptr);
    // Outer frustum 80x70 to 70x60, pocket 45x35 to 50x40, both 50 high.
    EXPECT_NEAR(b.calcVolume(), 154998.63877105, 1e-6);
    // 154,998.64 cm³ is 0.15499864 m³, times 2500 kg/m³.
    EXPECT_NEAR(b.calcPeso(2500.0), 387.4965969, 1e-6);
    b.SpazioSotto = 10;
    EXPECT_EQ(b.calcAltezzaAzioni(MetodoBicchiere::cnr98), 40.0);
    EXPECT_EQ(b.calcAltezzaAzioni(MetodoBicchiere::cnr84), 50.0);
}

TEST(BicchiereElemQuze, PlanSidesFollowTheColumn)
{
    ProprietarioProva p;
    BicchiereElemQuze b(&p, nullptr);
    const std::vector<double> x = {-15, 15, 15, -15, -15};
    const std::vector<double> y = {-20, -20, 20, 20, -20};
    // The angle is in degrees: at 90 the 30 x 40 column measures 40 along x. Aii = 40 + 2 x 3 = 46
    // and Ais = 40 + 2 x 5 = 50; walls of 10 give Aei = 66 and Aes = 70.
    b.adattaAlPilastro(x, y, 90.0);
    EXPECT_NEAR(b.Aii, 46.0, 1e-9);
    EXPECT_NEAR(b.Bii, 36.0, 1e-9);
    EXPECT_NEAR(b.Aei, 66.0, 1e-9);
    EXPECT_NEAR(b.Bei, 56.0, 1e-9);
    EXPECT_NEAR(b.Ais, 50.0, 1e-9);
    EXPECT_NEAR(b.Bis, 40.0, 1e-9);
    EXPECT_NEAR(b.Aes, 70.0, 1e-9);
    EXPECT_NEAR(b.Bes, 60.0, 1e-9);
    b.adattaAlPilastro(x, y, 0.0);
    EXPECT_NEAR(b.Aii, 36.0, 1e-9);
    EXPECT_NEAR(b.Bii, 46.0, 1e-9);
}

namespace {
// An archive holding one 30 x 40 column.
class ArchivioProva : public SezioniColonna {
public:
    bool ingombroRuotato(const std::string& nome, double angolo, IngombroSezione& box) const override
    {
        if (nome != "P30x40")
            return false;
        // The angle arrives here in radians, although the tests pass degrees to adattaAlPilastro.
        const double c = std::abs(std::cos(angolo)), s = std::abs(std::sin(angolo));
        box.larghezza = 30 * c + 40 * s;
        box.altezza = 30 * s + 40 * c;
        return true;
    }
};
}

TEST(BicchiereElemQuze, PlanSidesFromTheJobColumnAndSocketCode)
{
    ProprietarioProva p;
    int aperto = 0, abilitato = 1;
    DatiForm forma(&p, &aperto, &abilitato);
    DatiVari vari(&p);
    p.datiForm = &forma;
    p.datiVari = &vari;
    BicchiereElemQuze b(&p, &abilitato);
    ArchivioProva archivio;

    b.adattaAlPilastro(archivio, "P30x40", 0.0);
    EXPECT_NEAR(b.Aii, 36.0, 1e-9);
    EXPECT_NEAR(b.Bii, 46.0, 1e-9);
    b.adattaAlPilastro(archivio, "P30x40", 90.0);
    EXPECT_NEAR(b.Aii, 46.0, 1e-9);
    EXPECT_NEAR(b.Bes, 60.0, 1e-9);
    // No fit of this column gives 12, so finding it afterwards proves that an unknown section name
    // leaves the sides alone.
    b.Aii = 12;
    b.adattaAlPilastro(archivio, "manca", 90.0);
    EXPECT_EQ(b.Aii, 12.0);

    // He 50, a quarter of the embedded 50 - 10 below the top with CNR 10025/98.
    b.SpazioSotto = 10;
    EXPECT_EQ(b.calcAltezzaAzioni(MetodoBicchiere::cnr98), 40.0);
    EXPECT_EQ(b.calcAltezzaAzioni(MetodoBicchiere::cnr84), 50.0);
}

// The default socket: 154,998.64 cm³ of concrete, at 2400 kg/m³. The job's material is
// looked up at the command (Driver.IlCalcoloRiceveIlPesoEL_AltezzaDelBicchiere).
TEST(BicchiereElemQuze, WeightFromTheUnitWeightOfItsMaterial)
{
    // With no owner, the weight can come only from the socket's own sides and the unit weight
    // passed in.
    BicchiereElemQuze b(nullptr, nullptr);
    EXPECT_NEAR(b.calcPeso(2400.0), 2400.0 * 154998.63877105e-6, 1e-6);
}
