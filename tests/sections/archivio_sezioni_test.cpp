/*
 * Checks how section shapes are stored: first one shape's binary record, then the whole archive
 * file. The record tests serialise a shape to bytes in memory, or build older layouts by hand,
 * alter chosen offsets and read the result back into a fresh shape. The archive tests go through
 * real files in the owner's work folder, where each entry is a four-byte float marker followed by
 * one record. Offsets are written out as numbers, so a change to the record layout has to be
 * carried into these tests as well. Message boxes are caught by a recorder object that also
 * supplies the user's answer.
 */
#include "common/fixtures.h"
#include "foundation/griglia_archivio.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "sections/gest_forma_sez.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <random>

namespace {
std::vector<uint8_t> record(FormaSez& s)
{
    // The writer goes to a memory file, so the bytes can be checked or damaged without touching
    // the disk. The expectation on the return value is not fatal: after a failed write the caller
    // still gets whatever bytes were produced.
    FileBin f = FileBin::inMemoria();
    EXPECT_EQ(s.scriviDatiElementoVar(f), 1);
    return f.byte();
}

// An I with every kind of member set to something other than its default.
struct FormaProva : FormaSez {
    // Type and base come before costruisciContorno, which builds the outline from them. The
    // variant is assigned after it, so the value tested is the one set here, whatever the building
    // does to that field. calcProprieta closes the sequence so that the stored area belongs to the
    // final shape.
    FormaProva()
    {
        nome = "Pilastro A";
        ID_El = 7;
        tipoSezione = sezI;
        base = 12;
        costruisciContorno();
        sottotipo = SottotipoTRovescia::aliAlteSoloSinistraInclinata;
        angoloRotazione = 15;
        nomeProfilo = "HEA200";
        raggioRaccordo = 1.8;
        spessorePiattoInf = 1.1;
        curvaInstabilita = 2;
        coloreElemento = 0x00123456;
        calcProprieta();
    }
};

void aggiungiDouble(std::vector<uint8_t>& b, double v)
{
    // The old length is taken before the resize because it is the offset at which the new value
    // starts.
    size_t o = b.size();
    b.resize(o + 8);
    le::put(b, o, v);
}

void aggiungiInt(std::vector<uint8_t>& b, int32_t v)
{
    size_t o = b.size();
    b.resize(o + 4);
    le::put(b, o, v);
}

void aggiungiTesto(std::vector<uint8_t>& b, const std::string& t, size_t n)
{
    // Writes a fixed field of n bytes, filled with zeros after the text. The text must not be
    // longer than n: the copy follows the length of t, not that of the field.
    size_t o = b.size();
    b.resize(o + n, 0);
    std::copy(t.begin(), t.end(), b.begin() + o);
}

// The owner with a column section, as the job's shape data keep it.
class ProprietarioConPilastro : public ProprietarioProva {
public:
    std::string nomeSezionePilastro() const override { return pilastro; }
    void impostaNomeSezionePilastro(const std::string& n) override { pilastro = n; }
    std::string pilastro;
};

// A grid without a window: it keeps what the archive writes in maps keyed by column first and row
// second, the order of every call here. Row heights and default sizes are dropped because no test
// looks at them.
class GrigliaProva : public GrigliaArchivio {
public:
    void pulisci() override { celle.clear(); }
    void impostaDimensioni(int c, int r, int, int) override { colonne = c; righe = r; }
    // A fixed character width keeps the column widths independent of any font; with 10, column 3
    // is expected to come out 300 wide.
    int unitaCarattere() const override { return 10; }
    void impostaAltezzaRigheDefault(int) override {}
    void impostaAltezzaRiga(int, int) override {}
    void impostaLarghezzaColonneDefault(int) override {}
    void impostaLarghezzaColonna(int c, int px) override { larghezze[c] = px; }
    void impostaCella(int c, int r, const std::string& t) override { celle[{c, r}] = t; }
    std::string cella(int c, int r) const override
    {
        // A cell never written reads as empty text, and find is used so that looking at a cell
        // does not create it.
        auto i = celle.find({c, r});
        return i == celle.end() ? "" : i->second;
    }
    void adattaLarghezzaColonna(int, int) override {}
    void impostaColoreCella(int c, int r, int32_t colore) override { colori[{c, r}] = colore; }
    int colonne = 0, righe = 0;
    std::map<std::pair<int, int>, std::string> celle;
    std::map<std::pair<int, int>, int32_t> colori;
    std::map<int, int> larghezze;
};
}

TEST(RecordSezione, Layout231FieldsAtTheirOffsets)
{
    FormaProva s;
    auto b = record(s);
    // The fixed part is 312 bytes: 4 for the layout number, 30 for the name, 4 for the id, 17
    // doubles from 38 to 174, four integers, 50 bytes of profile name from 190, eight doubles from
    // 240, the curve at 304 and the colour at the end. The vertices, 16 bytes each, stand between
    // curve and colour, so 13 of them put the colour at 516 and the end at 520.
    ASSERT_EQ(b.size(), 312u + 16 * 13);
    EXPECT_EQ(le::i32(&b[0]), 231);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[4])), "Pilastro A");
    EXPECT_EQ(le::i32(&b[34]), 7);
    EXPECT_EQ(le::f64(&b[38]), 12);                  // base
    EXPECT_EQ(le::f64(&b[38 + 8 * 8]), 15);          // rotation
    EXPECT_EQ(le::f64(&b[110]), s.area);
    EXPECT_EQ(le::f64(&b[158]), 30);                 // equivalent diameter
    EXPECT_EQ(le::i32(&b[174]), static_cast<int32_t>(sezI));
    EXPECT_EQ(le::i32(&b[178]), 4);
    EXPECT_EQ(le::i32(&b[186]), 13);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(&b[190])), "HEA200");
    EXPECT_EQ(le::f64(&b[240]), 1.8);
    EXPECT_EQ(le::f64(&b[296]), 1.1);
    EXPECT_EQ(le::i32(&b[304]), 2);
    EXPECT_EQ(le::f64(&b[308]), s.vertici[0].x);
    EXPECT_EQ(le::f64(&b[308 + 16 * 12 + 8]), s.vertici[12].y);
    EXPECT_EQ(le::i32(&b[308 + 16 * 13]), 0x00123456);
}

TEST(RecordSezione, ReadsBackEveryMemberButTheDescription)
{
    FormaProva s;
    s.descrizione = "non salvata";
    FileBin f = FileBin::daByte(record(s));
    FormaSez letta;
    ASSERT_EQ(letta.leggiDatiElementoVar(f), 1);
    EXPECT_EQ(letta.nome, "Pilastro A");
    EXPECT_EQ(letta.ID_El, 7);
    EXPECT_EQ(letta.sottotipo, SottotipoTRovescia::aliAlteSoloSinistraInclinata);
    EXPECT_TRUE(letta.descrizione.empty());
    // The record carries no description, so the source must lose its own before uguale can find
    // the two shapes alike.
    s.descrizione.clear();
    EXPECT_EQ(letta.uguale(s), 1);
}

TEST(RecordSezione, OlderLayoutsHaveAShortNameAndMayLackTheColour)
{
    FormaProva s;
    auto b = record(s);
    // Layout 230: a 13-byte name.
    auto b230 = b;
    le::put(b230, 0, int32_t{230});
    // Cutting 17 bytes shortens the name field from 30 to 13 and moves each later field down by
    // 17, as in the older layout. "Pilastro A" needs 11 bytes with its closing zero, so it
    // survives the cut.
    b230.erase(b230.begin() + 4 + 13, b230.begin() + 4 + 30);
    FormaSez l230;
    FileBin f230 = FileBin::daByte(b230);
    ASSERT_EQ(l230.leggiDatiElementoVar(f230), 1);
    EXPECT_EQ(l230.nome, "Pilastro A");
    EXPECT_EQ(l230.coloreElemento, 0x00123456);
    EXPECT_TRUE(f230.fineFile());
    // Layout 229: no colour at the end; the shape keeps its own.
    auto b229 = b230;
    le::put(b229, 0, int32_t{229});
    // The colour is the last integer of the record, so dropping four bytes removes it and nothing
    // else.
    b229.resize(b229.size() - 4);
    FormaSez l229;
    // The default colour is noted before reading, since afterwards there would be nothing to show
    // whether the reader had changed it.
    int32_t proprio = l229.coloreElemento;
    FileBin f229 = FileBin::daByte(b229);
    ASSERT_EQ(l229.leggiDatiElementoVar(f229), 1);
    EXPECT_EQ(l229.coloreElemento, proprio);
    EXPECT_EQ(l229.vertici, s.vertici);
}

TEST(RecordSezione, LegacyNewRecordOfLayout226)
{
    std::vector<uint8_t> b;
    // The 20-byte word at the head marks a record that carries its layout number right after it.
    // It is in capitals here and in small letters in the later tests, and the reader has to take
    // both.
    aggiungiTesto(b, "NEW", 20);
    aggiungiInt(b, 226);
    for (int i = 0; i < 17; ++i)
        aggiungiDouble(b, i == 0 ? 40 : i == 1 ? 50 : 0);
    // The last of the four integers is the vertex count, and it must agree with the five points
    // appended next.
    for (int32_t v : {2, 0, 4, 5})
        aggiungiInt(b, v);
    for (auto [x, y] : {std::pair{-20.0, -25.0}, {-20.0, 25.0}, {20.0, 25.0}, {20.0, -25.0},
                        {-20.0, -25.0}})
        aggiungiDouble(b, x), aggiungiDouble(b, y);
    aggiungiTesto(b, "IPE300", 50);
    FormaSez s;
    s.raggioRaccordo = 9;   // not in a 226 record: the default stays
    // Resetting after the 9 was assigned brings the radius back to its default of 2. Reading must
    // then leave it alone, which is why 2 is expected below and not 9.
    s.azzeraDati();
    FileBin f = FileBin::daByte(b);
    ASSERT_EQ(s.leggiDatiElementoVarVecchio(f), 1);
    EXPECT_TRUE(f.fineFile());
    EXPECT_EQ(s.nomeProfilo, "IPE300");
    EXPECT_EQ(s.base, 40);
    EXPECT_EQ(s.nVertici, 5);
    EXPECT_EQ(s.vertici[2], (Vertice{20, 25}));
    EXPECT_EQ(s.raggioRaccordo, 2);
    EXPECT_EQ(s.basePiattoSup, 40);
    EXPECT_EQ(s.curvaInstabilita, 0);
}

TEST(RecordSezione, OldestRecordOfAnInvertedTDerivesItsVariant)
{
    std::vector<uint8_t> b;
    aggiungiTesto(b, "vecchio", 20);
    aggiungiTesto(b, "", 20);
    // b 40, h 60, bs 0, bi 10, ss 20, si 10: not full height, no left projection: 9.
    for (double v : {40.0, 60.0, 0.0, 10.0, 20.0, 10.0})
        aggiungiDouble(b, v);
    for (int i = 0; i < 11; ++i)
        aggiungiDouble(b, 0);
    // This double sits right after the 17 dimensions and tells the reader which tail follows: here
    // 125, the variant, then type, sides and vertex count.
    aggiungiDouble(b, 123.0);
    aggiungiInt(b, 125);
    aggiungiInt(b, 3);   // the variant the file claims
    for (int32_t v : {14, 4, 0})
        aggiungiInt(b, v);
    FormaSez s;
    FileBin f = FileBin::daByte(b);
    ASSERT_EQ(s.leggiDatiElementoVarVecchio(f), 1);
    EXPECT_EQ(s.tipoSezione, sezTRovescia);
    EXPECT_EQ(s.sottotipo, SottotipoTRovescia::aliBasseSoloDestraInclinata);
    EXPECT_EQ(s.nVertici, 0);

    // Without the 123 mark: 23 doubles and 6 integers are skipped.
    std::vector<uint8_t> c(b.begin(), b.begin() + 40 + 17 * 8);
    aggiungiDouble(c, 5.0);
    // The 208 skipped bytes are filled with 0xEE and not zero, so a reader that skips too few
    // takes the type from the filler and fails the test.
    c.resize(c.size() + 23 * 8 + 6 * 4, 0xEE);
    for (int32_t v : {2, 4, 0})
        aggiungiInt(c, v);
    FormaSez t;
    FileBin g = FileBin::daByte(c);
    ASSERT_EQ(t.leggiDatiElementoVarVecchio(g), 1);
    EXPECT_EQ(t.tipoSezione, sezRettangolare);
    EXPECT_EQ(t.base, 40);
}

// A count beyond the 120 slots is refused before a single vertex is read; so is a record
// cut short.
TEST(RecordSezione, BadCountsAndShortRecordsAreRefused)
{
    FormaProva s;
    auto b = record(s);
    // 121 is the first count that no longer fits the 120 slots. The negative count must be caught
    // too, since a check on the upper limit alone would let it through.
    for (int32_t conto : {121, -1, 100000}) {
        auto c = b;
        le::put(c, 186, conto);
        FormaSez l;
        FileBin f = FileBin::daByte(c);
        EXPECT_EQ(l.leggiDatiElementoVar(f), 0) << conto;
        EXPECT_LE(l.nVertici, 120);
    }
    // The cuts fall inside different fields: 3 in the layout number, 100 in the middle of a
    // double, 189 one byte short of the vertex count, and five bytes off the end leaves the last
    // vertex without its final byte and the colour missing.
    for (size_t taglio : {size_t{3}, size_t{100}, size_t{189}, b.size() - 5}) {
        FormaSez l;
        FileBin f = FileBin::daByte(std::vector<uint8_t>(b.begin(), b.begin() + taglio));
        EXPECT_EQ(l.leggiDatiElementoVar(f), 0) << taglio;
    }
    std::vector<uint8_t> vecchio;
    aggiungiTesto(vecchio, "new", 20);
    aggiungiInt(vecchio, 229);
    vecchio.resize(vecchio.size() + 17 * 8, 0);
    for (int32_t v : {1, 0, 3, 500})
        aggiungiInt(vecchio, v);
    FormaSez l;
    FileBin f = FileBin::daByte(vecchio);
    EXPECT_EQ(l.leggiDatiElementoVarVecchio(f), 0);
}

// A vertex that is not a number or lies beyond 1e6 cm is damage: the sketch would walk
// billions of pixels to draw it. The record is refused alone, in the current and the older
// layout, and read to its end.
TEST(RecordSezione, VerticesThatAreNotSensibleCoordinatesAreRefused)
{
    FormaProva s;
    auto b = record(s);
    const size_t secondoY = 308 + 16 + 8;  // after 304 bytes of fields and the curve int32
    // The last value is only 0.1 cm past the limit, while -1e6 is accepted further down: the limit
    // itself is allowed, on either side of zero.
    for (double v : {std::nan(""), double(INFINITY), -1e300, 1.0000001e6}) {
        auto c = b;
        le::put(c, secondoY, v);
        FormaSez l;
        FileBin f = FileBin::daByte(c);
        // A refused element has its own return value, distinct from the 0 of an unreadable record.
        // It tells the archive that the file position is still good and the next entry can be
        // read.
        EXPECT_EQ(l.leggiDatiElementoVar(f), ElemBase2::elementoRifiutato) << v;
        EXPECT_EQ(l.nVertici, 0);
        EXPECT_EQ(size_t(f.posizione()), c.size()) << "read whole: the archive goes on after it";
    }
    auto c = b;
    le::put(c, secondoY, -1e6);
    FormaSez l;
    FileBin f = FileBin::daByte(c);
    EXPECT_EQ(l.leggiDatiElementoVar(f), 1);

    std::vector<uint8_t> vecchio;
    aggiungiTesto(vecchio, "new", 20);
    aggiungiInt(vecchio, 225);
    vecchio.resize(vecchio.size() + 17 * 8, 0);
    for (int32_t v : {1, 0, 3, 2})
        aggiungiInt(vecchio, v);
    for (double v : {0.0, 0.0, 10.0, std::nan("")})
        aggiungiDouble(vecchio, v);
    FileBin g = FileBin::daByte(vecchio);
    EXPECT_EQ(l.leggiDatiElementoVarVecchio(g), ElemBase2::elementoRifiutato);
}

// The copy takes the whole shape: every value the archive record keeps (its bytes but the
// name and the id), the description and the slots beyond the outline (uguale), the
// inverted-T variant and the bounding box. The name and the id stay the copy's own.
TEST(FormaSez, CopyTakesTheWholeShapeButNotTheNameAndId)
{
    FormaProva a;
    a.descrizione = "HEA 200 ruotato";
    // The box is worked out before copying and later checked to be non-zero; otherwise two boxes
    // never computed would compare equal and prove nothing.
    a.calcIngombro();
    FormaSez b;
    b.nome = "Altro";
    b.ID_El = 3;
    b.sottotipo = SottotipoTRovescia::aliAlteEntrambePiane;
    b.inputPropElemento(a);
    EXPECT_EQ(b.nome, "Altro");
    EXPECT_EQ(b.ID_El, 3);
    EXPECT_EQ(b.sottotipo, SottotipoTRovescia::aliAlteSoloSinistraInclinata);
    EXPECT_EQ(b.nomeProfilo, "HEA200");
    EXPECT_EQ(b.descrizione, a.descrizione);
    EXPECT_NE(a.xMax, 0);
    EXPECT_EQ((std::array{b.xMin, b.xMax, b.yMin, b.yMax}), (std::array{a.xMin, a.xMax, a.yMin, a.yMax}));
    auto senzaNomeNeId = [](FormaSez& s) {
        std::vector<uint8_t> r = record(s);
        // Bytes 4 to 37 are the 30 of the name and the 4 of the id, the two fields the copy keeps
        // for itself.
        r.erase(r.begin() + 4, r.begin() + 38);
        return r;
    };
    EXPECT_EQ(senzaNomeNeId(b), senzaNomeNeId(a));
    EXPECT_EQ(b.uguale(a), 1);
    b.vertici[100].x = 1e-9;   // a slot beyond the outline still counts
    EXPECT_EQ(b.uguale(a), 0);
}

// Moving a shape down the archive swaps the data of two neighbours: each inverted T keeps
// the variant its outline was built for.
TEST(ArchivioSezioni, MovingAShapeTakesItsInvertedTVariantAlong)
{
    ProprietarioConPilastro p;
    GestFormaSez g(&p);
    auto tRovescia = [&](const std::string& nome, double baseInf) {
        auto e = std::make_unique<FormaSez>(&g);
        e->nome = nome;
        e->tipoSezione = sezTRovescia;
        e->azzeraDati();
        e->baseInf = baseInf;
        e->costruisciContorno();
        // The variant is read once the outline is built, because costruisciContorno settles it
        // from the dimensions, and before the move, which leaves e empty.
        const SottotipoTRovescia v = e->sottotipo;
        g.inserisci(std::move(e));
        return v;
    };
    const SottotipoTRovescia dueAli = tRovescia("DUE ALI", 10), unaAla = tRovescia("UNA ALA", 0);
    // If both outlines gave the same variant, a swap that forgot it would pass unnoticed.
    ASSERT_NE(dueAli, unaAla);
    g.spostaGiu(1);
    ASSERT_EQ(g.primo()->nome, "UNA ALA");
    EXPECT_EQ(g.cercaSezione("UNA ALA")->sottotipo, unaAla);
    EXPECT_EQ(g.cercaSezione("DUE ALI")->sottotipo, dueAli);
}

TEST(ArchivioSezioni, WritesMarkedEntriesAndReadsThemBackWithTheirBoxes)
{
    ProprietarioConPilastro p;
    GestFormaSez g(&p);
    g.creaSezioneBase();
    auto e = std::make_unique<FormaSez>(&g);
    e->nome = "Circolare";
    e->tipoSezione = sezCircolare;
    e->base = 20;
    e->costruisciContorno();
    g.inserisci(std::move(e));
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    ASSERT_EQ(g.scriviArchivio(percorso), 1);
    auto b = leggiByteFile(percorso);
    // Two markers of 4 bytes, a circle of 36 points and a square of 5. The file has no header or
    // trailer, which is what lets another test join single-entry files into one archive.
    ASSERT_EQ(b.size(), 2 * 4 + 312 + 16 * 36 + 312 + 16 * 5);
    EXPECT_EQ(le::f32(&b[0]), 123456.0f);

    GestFormaSez letto(&p);
    letto.leggiArchivio(percorso);
    ASSERT_EQ(letto.conta(), 2);
    // Searches ignore case: the shape was stored as "Circolare", and "30X30" below finds "30x30".
    FormaSez* c = letto.cercaSezione("CIRCOLARE");
    ASSERT_NE(c, nullptr);
    // The 36 points close on the first, leaving a polygon of 35 sides inscribed in a radius of 20.
    // With an odd number of sides the lowest part is a side, not a corner, so the bottom is at
    // -19.919 and not -20. The test never calls calcIngombro, so reading has to provide the box.
    EXPECT_NEAR(c->yMin, -20 * std::cos(std::numbers::pi / 35), 1e-9);
    EXPECT_EQ(letto.cercaVertici("30X30")[2], (Vertice{15, 15}));
    EXPECT_EQ(letto.cercaVertici("manca"), nullptr);
}

// An archive whose entries are not in the order of their names (another program's, or one
// whose names were edited) is read in that order and numbered in the list's: written, read
// and written again, it is written the same, each element with the id of its place.
TEST(ArchivioSezioni, AnArchiveReadAndWrittenAgainKeepsItsIds)
{
    ProprietarioConPilastro p;
    std::vector<uint8_t> byte;
    for (const char* nome : {"b", "a", "C"}) {
        // Each shape is written by an archive of its own, because a single archive would put the
        // three in its own order and the file would no longer be out of order.
        GestFormaSez uno(&p);
        auto e = std::make_unique<FormaSez>(&uno);
        e->nome = nome;
        e->tipoSezione = sezCircolare;
        e->base = 20;
        e->costruisciContorno();
        uno.inserisci(std::move(e));
        ASSERT_EQ(uno.scriviArchivio(p.dirDatiLavoro + "uno.sec"), 1);
        const auto entrata = leggiByteFile(p.dirDatiLavoro + "uno.sec");
        byte.insert(byte.end(), entrata.begin(), entrata.end());
    }
    scriviByteFile(p.dirDatiLavoro + "disordinato.sec", byte);
    std::vector<std::vector<uint8_t>> scritti;
    std::string da = p.dirDatiLavoro + "disordinato.sec";
    for (int giro = 0; giro < 3; ++giro) {
        GestFormaSez g(&p);
        g.leggiArchivio(da);
        ASSERT_EQ(g.conta(), 3);
        int id = 1;
        for (ElemBase2* e = g.primo(); e; e = e->successivo(), ++id) {
            EXPECT_EQ(e->ID_El, id) << e->nome;
            EXPECT_EQ(g.elementoDaID(id), e);
        }
        da = p.dirDatiLavoro + "copia" + std::to_string(giro) + ".sec";
        ASSERT_EQ(g.scriviArchivio(da), 1);
        scritti.push_back(leggiByteFile(da));
    }
    // The first copy is already in the list's order, so from then on reading and writing must
    // change no byte.
    EXPECT_EQ(scritti[1], scritti[0]);
    EXPECT_EQ(scritti[2], scritti[0]);
}

TEST(ArchivioSezioni, CutAndRandomFilesNeverBreakTheReader)
{
    ProprietarioConPilastro p;
    GestFormaSez g(&p);
    g.creaSezioneBase();
    auto e = std::make_unique<FormaSez>(&g);
    e->nome = "A";
    g.inserisci(std::move(e));
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    g.scriviArchivio(percorso);
    auto intero = leggiByteFile(percorso);
    // Length of the first entry, 396 bytes: marker, fixed part and five vertices.
    size_t primo = 4 + 312 + 16 * 5;
    // The steps alternate 3 and 5, so cuts fall on and off multiples of eight, starting with an
    // empty file. Around the end of the first entry they are 395, which must give no shape, and
    // 400, which must give one although the second entry has begun.
    for (size_t n = 0; n < intero.size(); n += (n % 8 == 0 ? 3 : 5)) {
        scriviByteFile(percorso, std::vector<uint8_t>(intero.begin(), intero.begin() + n));
        GestFormaSez l(&p);
        l.leggiArchivio(percorso);
        EXPECT_EQ(l.conta(), n >= primo ? 1 : 0) << n;
    }
    // A fixed seed makes a failing trial repeat itself on the next run.
    std::mt19937 caso(4);
    for (int prova = 0; prova < 100; ++prova) {
        auto b = intero;
        for (int k = 0; k < 8; ++k)
            b[caso() % b.size()] = static_cast<uint8_t>(caso());
        // Two trials in three damage up to eight bytes and keep most of the structure, so the
        // reader gets deep into the file; the third replaces every byte.
        if (prova % 3 == 0)
            for (auto& x : b)
                x = static_cast<uint8_t>(caso());
        scriviByteFile(percorso, b);
        GestFormaSez l(&p);
        l.leggiArchivio(percorso);
        for (ElemBase2* x = l.primo(); x; x = x->successivo())
            EXPECT_LE(static_cast<FormaSez*>(x)->nVertici, 120);
    }
}

// Three shapes saved, the middle one beyond the limit: the reader leaves that one out with
// a message and keeps the two others; the file is rewritten without it only when the user
// says so.
TEST(ArchivioSezioni, AShapeBeyondTheLimitIsLeftOutAndTheFileKeptUntilTheUserAgrees)
{
    ProprietarioConPilastro p;
    GestFormaSez g(&p);
    for (const char* nome : {"A", "B", "C"}) {
        auto e = std::make_unique<FormaSez>(&g);
        e->nome = nome;
        g.inserisci(std::move(e));
    }
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    ASSERT_EQ(g.scriviArchivio(percorso), 1);
    auto b = leggiByteFile(percorso);
    const size_t voce = 4 + 312 + 16 * 5;            // a 30 x 60 rectangle
    le::put(b, voce + 4 + 308, 20000.0 * 100);        // B's first x: 20000 m
    scriviByteFile(percorso, b);

    RegistratoreUtente ui;
    GestFormaSez letto(&p);
    // The result is 0 even though two shapes were kept: it reports that the archive was not read
    // whole, not that nothing was loaded.
    EXPECT_EQ(letto.leggiArchivio(percorso), 0);
    EXPECT_EQ(letto.nomi(), (std::vector<std::string>{"A", "C"}));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Archivio " + percorso + ": 1 elementi danneggiati non sono stati "
                                  "letti (B); gli altri elementi sono stati letti.");

    ui.pulisci();
    // After a No the write must return 0 and leave the damaged file byte for byte as it was, so
    // the shape left out can still be recovered.
    ui.rispostaDomanda = IDNO;
    EXPECT_EQ(letto.scriviArchivio(percorso), 0);
    EXPECT_EQ(leggiByteFile(percorso), b);
    ASSERT_EQ(ui.contaBox(), 1);
    // No is the default answer: Return keeps the shapes that were not read.
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::DomandaNo);
    EXPECT_EQ(ui.ultimo()->testo, "L'archivio " + percorso + " non è stato letto per intero: "
                                  "riscrivendolo si perderebbero gli elementi non letti. "
                                  "Riscriverlo comunque?");
    // Another file takes the archive as it is, without a question.
    EXPECT_EQ(letto.scriviArchivio(p.dirDatiLavoro + "copia.sec"), 1);
    EXPECT_EQ(ui.contaBox(), 1);

    ui.rispostaDomanda = IDYES;
    EXPECT_EQ(letto.scriviArchivio(percorso), 1);
    EXPECT_EQ(leggiByteFile(percorso).size(), 2 * voce);
    // The Yes above rewrote the file whole, so this second write to the same path asks nothing:
    // the two boxes counted are the one answered No and the one answered Yes.
    EXPECT_EQ(letto.scriviArchivio(percorso), 1);
    EXPECT_EQ(ui.contaBox(), 2) << "asked once";
}

// A record cut inside the file stops the reading: what was read is kept, the user is told,
// and the file is not rewritten smaller without a question.
TEST(ArchivioSezioni, AnUnreadableEntryStopsTheReadingAndIsReported)
{
    ProprietarioConPilastro p;
    GestFormaSez g(&p);
    g.creaSezioneBase();
    std::string percorso = p.dirDatiLavoro + "dati.sec";
    ASSERT_EQ(g.scriviArchivio(percorso), 1);
    auto b = leggiByteFile(percorso);
    // Three bytes are fewer than the layout number needs, so the reader cannot tell where a
    // following entry would begin and has to stop, unlike with a refused vertex.
    b.insert(b.end(), {0x00, 0x20, 0xF1, 0x47, 1, 2, 3});   // a marker, then 3 bytes
    scriviByteFile(percorso, b);
    RegistratoreUtente ui;
    GestFormaSez letto(&p);
    EXPECT_EQ(letto.leggiArchivio(percorso), 0);
    EXPECT_EQ(letto.conta(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Archivio " + percorso + ": la lettura si è fermata a un "
                                  "elemento illeggibile; gli elementi che lo seguono non sono "
                                  "stati letti.");
    EXPECT_EQ(letto.scriviArchivio(percorso), 0);
    EXPECT_EQ(leggiByteFile(percorso), b);
}

TEST(ArchivioSezioni, BuiltInSectionIsMadeOnce)
{
    // The archive is given no owner here, so making the built-in section must not depend on one.
    GestFormaSez g(nullptr);
    g.creaSezioneBase();
    g.creaSezioneBase();
    ASSERT_EQ(g.conta(), 1);
    auto* s = static_cast<FormaSez*>(g.primo());
    EXPECT_EQ(s->nome, "30x30");
    EXPECT_EQ(s->base, 30);
    EXPECT_EQ(s->altezza, 30);
    EXPECT_EQ(s->nLati, 4);
    EXPECT_EQ(s->calcArea(), 900);
    // The outline is centred on the origin and goes up the left side first, so the second point is
    // the top left corner.
    EXPECT_EQ(s->vertici[1], (Vertice{-15, 15}));
}

TEST(ArchivioSezioni, BuiltInAndColumnSectionsAreProtected)
{
    RegistratoreUtente ui;
    ProprietarioConPilastro p;
    p.pilastro = "P1";
    GestFormaSez g(&p);
    EXPECT_FALSE(g.controllaModifica("30x30", true, "Nuovo"));
    EXPECT_EQ(ui.ultimo()->testo, "L'elemento 30x30 non è rinominabile in quanto di base.");
    EXPECT_TRUE(g.controllaModifica("Altro", true, "Nuovo"));
    EXPECT_EQ(p.pilastro, "P1");
    EXPECT_EQ(p.modifiche, 0);
    // The column's section is matched without regard to case. Renaming it is allowed, but the
    // owner's reference has to follow the new name and the job be marked as modified, or the
    // column would point to a section that no longer exists.
    EXPECT_TRUE(g.controllaModifica("p1", true, "P2"));
    EXPECT_EQ(p.pilastro, "P2");
    EXPECT_EQ(p.modifiche, 1);

    ui.pulisci();
    // With the flag false, the section now used by the column is refused along with the built-in
    // one, and neither refusal shows a message.
    EXPECT_FALSE(g.controllaModifica("P2", false, ""));
    EXPECT_FALSE(g.controllaModifica("30X30", false, ""));
    EXPECT_TRUE(g.controllaModifica("Altro", false, ""));
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST(ArchivioSezioni, GridRowsAndIds)
{
    GestFormaSez g(nullptr);
    GrigliaProva vuota;
    g.riempiGriglia(vuota);
    // An empty archive still gets a row under the header; with three shapes the grid has four
    // rows, so that spare row is not added on top.
    EXPECT_EQ(vuota.righe, 2);
    EXPECT_EQ(vuota.colonne, 5);
    EXPECT_EQ(vuota.cella(2, 0),
              "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\">Forma</FONT></P>");
    EXPECT_EQ(vuota.cella(0, 0),
              "<P align=\"center\"> <FONT face=\"Arial\" color=\"clred\"> Nome</FONT></P>");

    for (auto [nome, tipo] : {std::pair{"c", profI}, {"A", sezRettangolare}, {"b", profCroce}}) {
        auto e = std::make_unique<FormaSez>(&g);
        e->nome = nome;
        e->tipoSezione = tipo;
        // All three shapes carry a profile name, but the rectangle must show its dimensions
        // instead: the last column goes by the type, not by whether a name is present.
        e->nomeProfilo = "HEB300";
        g.inserisci(std::move(e));
    }
    GrigliaProva gr;
    g.riempiGriglia(gr);
    EXPECT_EQ(gr.righe, 4);
    // Inserted as c, A, b, the shapes are listed by name, and a shape's row equals its id because
    // row 0 is the header.
    EXPECT_EQ(gr.cella(0, 1), "A");
    EXPECT_EQ(gr.cella(2, 1), "Rett");
    EXPECT_EQ(gr.cella(3, 1), "b= 30.0, h= 60.0, r=  0.0");
    EXPECT_EQ(gr.cella(2, 2), "Prof. a croce");
    EXPECT_EQ(gr.cella(2, 3), "Prof. ad I");
    EXPECT_EQ(gr.cella(3, 3), "HEB300");
    EXPECT_EQ(gr.larghezze[3], 300);
    int id = 1;
    for (ElemBase2* e = g.primo(); e; e = e->successivo(), ++id) {
        EXPECT_EQ(e->ID_El, id);
        EXPECT_EQ(g.elementoDaID(id), e);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments. Column 4 shows no text in these checks, only the shape's own colour.
        EXPECT_EQ((gr.colori[{4, id}]), e->coloreElemento);
    }
}
