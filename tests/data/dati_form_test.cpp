/*
 * Checks how DatiForm stores the footing shape and column section name, and how it finds the
 * column's bounding box. The record holds just the name; calcIngombroPilastro looks it up in a
 * section archive, either the owner's or one given through usaSezioni, and applies the rotation. A
 * name that is not found makes it return 0 but still fill the box, first from the section 30x30
 * and, failing that, from a built-in square. The name itself stays as it was.
 */
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_form.h"
#include "data/sezioni_colonna.h"
#include "sections/gest_forma_sez.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {
// An archive of rectangles centred on their origin, by name.
class ArchivioRettangoli : public SezioniColonna {
public:
    // Turns the four corners by angolo, in radians, and takes the extremes, so a 30 x 30 square at
    // 45 degrees measures 42.43 each way. An unknown name returns false and leaves ingombro
    // untouched. The lookup is an exact match, case included.
    bool ingombroRuotato(const std::string& nome, double angolo,
                         IngombroSezione& ingombro) const override
    {
        auto it = lati.find(nome);
        if (it == lati.end())
            return false;
        auto [b, h] = it->second;
        std::vector<double> xs, ys;
        // Spelling out the first pair fixes the element type of the list; the other braces convert
        // to it.
        for (auto [x, y] : {std::pair{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2},
                            {-b / 2, h / 2}}) {
            xs.push_back(x * std::cos(angolo) - y * std::sin(angolo));
            ys.push_back(x * std::sin(angolo) + y * std::cos(angolo));
        }
        auto [x0, x1] = std::minmax_element(xs.begin(), xs.end());
        auto [y0, y1] = std::minmax_element(ys.begin(), ys.end());
        ingombro = {*x1 - *x0, *y1 - *y0, (*x0 + *x1) / 2, (*y0 + *y1) / 2};
        return true;
    }
    // Name to side along x, then side along y, before rotation.
    std::map<std::string, std::pair<double, double>> lati;
};

struct Forma {
    ProprietarioProva p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
};
}

TEST(DatiForm, BodyIs127BytesWithTheNameAt80)
{
    Forma f;
    f.forma.larghezzaPilastro = 40;
    f.forma.tipoForma = FormaPlinto::troncoPiramide;
    f.forma.improntaMensola = 1;
    f.forma.rotazione = 12.5;
    f.forma.nomeSezione = "P40x60";
    auto b = corpoDi(f.forma);
    // 80 bytes of fixed fields, 31 for the name and two 8-byte offsets make 127. The six letters
    // of the name fill 80 to 85, and the rest of its field up to 110 must be zero.
    ASSERT_EQ(b.size(), 127u);
    EXPECT_EQ(le::f64(&b[0]), 40);
    EXPECT_EQ(le::i32(&b[24]), 1);
    EXPECT_EQ(le::i32(&b[28]), 1);
    EXPECT_EQ(le::i32(&b[32]), 1256789);
    EXPECT_EQ(le::i32(&b[36]), 121);
    EXPECT_EQ(le::f64(&b[48]), 12.5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[80])), "P40x60");
    for (size_t i = 86; i < 111; ++i)
        EXPECT_EQ(b[i], 0) << i;

    Forma letto;
    EXPECT_EQ(leggiCorpo(letto.forma, b), 1);
    EXPECT_EQ(letto.forma.nomeSezione, "P40x60");
    EXPECT_EQ(letto.forma.rotazione, 12.5);
    EXPECT_EQ(letto.forma.tipoForma, FormaPlinto::troncoPiramide);
}

TEST(DatiForm, OffsetsAreZeroAfterEveryRead)
{
    Forma f;
    f.forma.dx = 5;
    f.forma.dy = -3;
    auto b = corpoDi(f.forma);
    // The offsets do reach the file, dx at 111, but reading discards them. letto starts with dx 7
    // to show that the read clears the field and does not merely skip it.
    EXPECT_EQ(le::f64(&b[111]), 5);
    Forma letto;
    letto.forma.dx = 7;
    ASSERT_EQ(leggiCorpo(letto.forma, b), 1);
    EXPECT_EQ(letto.forma.dx, 0);
    EXPECT_EQ(letto.forma.dy, 0);
}

TEST(DatiForm, BodyWithoutMarkerEndsAt80AndGives30x30)
{
    Forma f;
    f.forma.nomeSezione = "P40x60";
    auto b = corpoDi(f.forma);
    // Any other value in place of the marker 1256789 ends the read at 80, before the name. The old
    // name must not survive, so "Altro" becomes "30x30" even though "P40x60" is still in the
    // bytes.
    le::put(b, 32, int32_t{7});
    Forma letto;
    letto.forma.nomeSezione = "Altro";
    EXPECT_EQ(byteLetti(letto.forma, b), 80);
    EXPECT_EQ(letto.forma.nomeSezione, "30x30");
}

TEST(DatiForm, NameWithoutTerminatorIsCutTo30Characters)
{
    Forma f;
    auto b = corpoDi(f.forma);
    // Fills all 31 bytes of the name, leaving no zero to stop at; the last byte is reserved for
    // the terminator, hence 30 characters.
    std::fill(b.begin() + 80, b.begin() + 111, uint8_t{'A'});
    ASSERT_EQ(leggiCorpo(f.forma, b), 1);
    EXPECT_EQ(f.forma.nomeSezione, std::string(30, 'A'));
    EXPECT_TRUE(DatiForm::nomeSezioneAmmesso(std::string(30, 'A')));
    EXPECT_FALSE(DatiForm::nomeSezioneAmmesso(std::string(31, 'A')));
    std::string accentate;
    for (int i = 0; i < 30; ++i)
        accentate += "è";   // two bytes in memory, one in the file
    EXPECT_TRUE(DatiForm::nomeSezioneAmmesso(accentate));
}

TEST(DatiForm, ColumnBoxComesFromTheOwnersArchiveTurnedByTheRotation)
{
    Forma f;
    GestFormaSez archivio(&f.p);
    archivio.creaSezioneBase();
    auto s = std::make_unique<FormaSez>(&archivio);
    s->nome = "P30x50";
    s->tipoSezione = sezRettangolare;
    s->base = 30;
    s->altezza = 50;
    s->costruisciContorno();
    archivio.inserisci(std::move(s));
    f.p.gestFormaSez = &archivio;   // made after the record, as the owner may

    // Differs from the archived "P30x50" in case and is still found. The archive was attached
    // after the record was built, so it has to be looked up through the owner at the time of the
    // call.
    f.forma.nomeSezione = "p30X50";
    double w, h, cx, cy;
    EXPECT_EQ(f.forma.calcIngombroPilastro(w, h, cx, cy), 1);
    EXPECT_NEAR(w, 30, 1e-9);
    EXPECT_NEAR(h, 50, 1e-9);
    f.forma.rotazione = 90;
    f.forma.calcIngombroPilastro(w, h, cx, cy);
    EXPECT_NEAR(w, 50, 1e-9);
    EXPECT_NEAR(h, 30, 1e-9);
    EXPECT_NEAR(cx, 0, 1e-9);

    // The rotation is still 90 here, which a 30 x 30 square does not show: the width stays 30.
    f.forma.nomeSezione = "Sparita";
    EXPECT_EQ(f.forma.calcIngombroPilastro(w, h, cx, cy), 0);
    EXPECT_NEAR(w, 30, 1e-9);
    EXPECT_EQ(f.forma.nomeSezione, "Sparita");

    std::vector<double> x, y;
    ASSERT_TRUE(f.forma.sezioniUsate()->contorno("30x30", x, y));
    // Four corners plus the first one repeated to close the outline; centred on the origin, a 30
    // side reaches y = 15.
    ASSERT_EQ(x.size(), 5u);
    EXPECT_EQ(x.front(), x.back());
    EXPECT_EQ(y.front(), y.back());
    EXPECT_EQ(*std::max_element(y.begin(), y.end()), 15);
    EXPECT_FALSE(f.forma.sezioniUsate()->contorno("Sparita", x, y));
}

TEST(DatiForm, MissingSectionIsSizedAs30x30AndKeepsItsName)
{
    Forma f;
    ArchivioRettangoli a;
    a.lati = {{"30x30", {30, 30}}};
    f.forma.usaSezioni(&a);
    f.forma.nomeSezione = "Sparita";
    f.forma.rotazione = 45;
    double w, h, cx, cy;
    EXPECT_EQ(f.forma.calcIngombroPilastro(w, h, cx, cy), 0);
    // The substitute section is turned as well: 30·√2 is about 42.43, not 30.
    EXPECT_NEAR(w, 30 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(f.forma.nomeSezione, "Sparita");

    // A job read back keeps the name the archive lacks.
    auto b = corpoDi(f.forma);
    Forma letto;
    letto.forma.usaSezioni(&a);
    ASSERT_EQ(leggiCorpo(letto.forma, b), 1);
    EXPECT_EQ(letto.forma.nomeSezione, "Sparita");
}

TEST(DatiForm, WithoutEven30x30TheColumnIsTheBuiltInSquare)
{
    Forma f;
    ArchivioRettangoli vuoto;
    // Covers an archive lacking even 30x30 and no archive at all; the casts give both list
    // elements one type. The outputs start at 0 and 1 so that a call leaving them unwritten would
    // fail.
    for (const SezioniColonna* archivio : {static_cast<const SezioniColonna*>(&vuoto),
                                           static_cast<const SezioniColonna*>(nullptr)}) {
        f.forma.usaSezioni(archivio);
        f.forma.rotazione = 90;
        double w = 0, h = 0, cx = 1, cy = 1;
        EXPECT_EQ(f.forma.calcIngombroPilastro(w, h, cx, cy), 0);
        EXPECT_NEAR(w, 30, 1e-9);
        EXPECT_NEAR(h, 30, 1e-9);
        EXPECT_NEAR(cx, 0, 1e-9);
        EXPECT_NEAR(cy, 0, 1e-9);
    }
}
