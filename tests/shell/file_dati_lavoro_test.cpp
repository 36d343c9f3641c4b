#include "common/fixtures.h"
#include "data/bicchiere_elem_quze.h"
#include "foundation/base_file.h"
#include "platform/file_bin.h"
#include "seismic/dati_sismici2.h"
#include "shell/file_dati_lavoro.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

namespace {

// A record with a small body: a tag, its own counter and a value; its new-job value is -1.
class RecordSemplice : public BaseFile {
public:
    explicit RecordSemplice(int32_t etichetta) : BaseFile(nullptr), etichetta(etichetta) {}
    int scriviDati(FileBin& f) override
    {
        f.scriviInt32(etichetta);
        f.scriviDouble(valore);
        return f.fallito() ? 0 : 1;
    }
    int leggiDati(FileBin& f) override
    {
        int32_t e = f.int32();
        double v = f.reale64();
        if (f.fallito())
            return 0;
        etichetta = e;
        valore = v;
        return 1;
    }
    int32_t etichetta;
    double valore = 0;
};

// Every record of a job: stand-ins for the input records, the real seismic and socket.
struct Lavoro {
    explicit Lavoro(Proprietario* p) : sismici(p), bicchiere(p, nullptr)
    {
        for (int i = 0; i < 14; ++i)
            semplici.push_back(std::make_unique<RecordSemplice>(100 + i));
    }
    VociLavoro voci()
    {
        VociLavoro v;
        auto voce = [](RecordSemplice& r) {
            return VoceLavoro{&r, [&r] { r.valore = -1; }};
        };
        v.scriviMaterialiVecchi = [](FileBin& f) { f.scriviInt32(125); };
        v.leggiMaterialiVecchi = [](FileBin& f) { f.int32(); };
        v.vari = voce(*semplici[0]);
        v.forma = voce(*semplici[1]);
        v.dime = voce(*semplici[2]);
        v.arma = voce(*semplici[3]);
        v.prez = voce(*semplici[4]);
        v.materiali = voce(*semplici[5]);
        for (int i = 0; i < 8; ++i)
            v.soll[i] = voce(*semplici[6 + i]);
        v.sismici = {&sismici, [this] { sismici.impostaDefault(); }};
        v.bicchiere = {&bicchiere, [this] { bicchiere.impostaDefault(); }};
        return v;
    }
    void cambia(double base)
    {
        for (size_t i = 0; i < semplici.size(); ++i)
            semplici[i]->valore = base + static_cast<double>(i);
        sismici.impostaDefault();
        sismici.ag[2] = base;
        bicchiere.presente = 1;
        bicchiere.He = base;
    }
    std::vector<uint8_t> salva()
    {
        FileBin f = FileBin::inMemoria();
        EXPECT_EQ(FileDatiLavoro(voci()).scrivi(f), 1);
        return f.byte();
    }
    int carica(std::vector<uint8_t> byte)
    {
        FileBin f = FileBin::daByte(std::move(byte));
        return FileDatiLavoro(voci()).leggi(f);
    }
    bool uguale(const Lavoro& o) const
    {
        for (size_t i = 0; i < semplici.size(); ++i)
            if (semplici[i]->valore != o.semplici[i]->valore)
                return false;
        return sismici == o.sismici && bicchiere.stessiDati(o.bicchiere);
    }
    std::vector<std::unique_ptr<RecordSemplice>> semplici;
    DatiSismici2 sismici;
    BicchiereElemQuze bicchiere;
};

// Offsets in a saved file of the stand-ins: old block 4, six records of 12, 40 reserved.
constexpr size_t fineVecchioLayout = 4 + 6 * 12 + 40;
constexpr size_t inizioSismici = fineVecchioLayout + 8 + 4 + 4 * 12;
constexpr size_t fineSismici = inizioSismici + 34387;
constexpr size_t fineBicchiere = fineSismici + 130;
constexpr size_t fineMateriali = fineBicchiere + 12;

}

TEST(FileDatiLavoro, SavedFileHasMarkerAndLayoutAndReloadsWhole)
{
    ProprietarioProva p;
    Lavoro scritto(&p);
    scritto.cambia(7.0);
    auto b = scritto.salva();
    ASSERT_EQ(b.size(), fineMateriali + 3 * 12);
    EXPECT_EQ(le::f64(&b[fineVecchioLayout]), 1234.0);
    EXPECT_EQ(le::i32(&b[fineVecchioLayout + 8]), 127);
    EXPECT_EQ(le::i32(&b[4 + 4 * 12]), 108);           // table 2 among the first records
    EXPECT_EQ(le::i32(&b[fineVecchioLayout + 12]), 109); // then tables 3, 4, 0, 1
    EXPECT_EQ(le::i32(&b[fineVecchioLayout + 12 + 2 * 12]), 106);
    EXPECT_EQ(le::i32(&b[inizioSismici]), 166);
    EXPECT_EQ(le::i32(&b[fineSismici]), 128);

    Lavoro letto(&p);
    ASSERT_EQ(letto.carica(b), 1);
    EXPECT_TRUE(letto.uguale(scritto));
}

TEST(FileDatiLavoro, OlderLayoutsReadWhatTheyHoldAndGiveNewJobValuesToTheRest)
{
    ProprietarioProva p;
    Lavoro scritto(&p);
    scritto.cambia(7.0);
    const auto completo = scritto.salva();

    struct Caso {
        int32_t layout;     // 0: no marker at all
        size_t fine;
        bool sismici, bicchiere, materiali;
    } casi[] = {
        {0, fineVecchioLayout, false, false, false},
        {123, inizioSismici, false, false, false},
        {124, fineSismici, true, false, false},
        {125, fineBicchiere, true, true, false},
        {126, fineMateriali, true, true, true},
    };
    for (const auto& c : casi) {
        std::vector<uint8_t> b(completo.begin(), completo.begin() + c.fine);
        if (c.layout)
            le::put(b, fineVecchioLayout + 8, c.layout);
        Lavoro l(&p);
        l.cambia(3.0);   // the job open before, with seismic data of its own
        ASSERT_EQ(l.carica(b), 1) << c.layout;
        EXPECT_EQ(l.semplici[4]->valore, 11.0) << c.layout;    // prices always there
        EXPECT_EQ(l.semplici[8]->valore, 15.0) << c.layout;            // table 2 too
        EXPECT_EQ(l.semplici[9]->valore, c.layout ? 16.0 : -1.0) << c.layout;
        EXPECT_EQ(l.sismici.ag[2], c.sismici ? 7.0 : 0.0) << c.layout;
        EXPECT_EQ(l.bicchiere.He, c.bicchiere ? 7.0 : 50.0) << c.layout;
        EXPECT_EQ(l.semplici[5]->valore, c.materiali ? 12.0 : -1.0) << c.layout;
        EXPECT_EQ(l.semplici[13]->valore, -1.0) << c.layout;
    }
}

// A saved job, the job open before, and a job to load damaged files into.
struct Danni : ::testing::Test {
    Danni()
    {
        scritto.cambia(7.0);
        completo = scritto.salva();
        prima.cambia(3.0);
    }
    // The load result; a refused load must leave the job as it was.
    int carica(std::vector<uint8_t> b)
    {
        l.cambia(3.0);
        const int esito = l.carica(std::move(b));
        if (!esito) {
            EXPECT_TRUE(l.uguale(prima));
        }
        return esito;
    }
    ProprietarioProva p;
    Lavoro scritto{&p}, prima{&p}, l{&p};
    std::vector<uint8_t> completo;
};

TEST_F(Danni, EveryCutRefusesCleanlyOrEndsAtALayoutGate)
{
    for (size_t n = 0; n < completo.size(); n += (n > inizioSismici + 64 && n < fineSismici - 64) ? 97 : 1) {
        SCOPED_TRACE(n);
        EXPECT_EQ(carica({completo.begin(), completo.begin() + n}), n == fineVecchioLayout ? 1 : 0);
    }
}

// One damaged byte of the marker or the layout number must not pass for an older layout
// that would drop the records after it; nor may a layout older than 127 go on past its end.
TEST_F(Danni, ADamagedMarkerOrLayoutIsRefusedNotReadAsAnOlderLayout)
{
    for (size_t o = fineVecchioLayout; o < fineVecchioLayout + 12; ++o) {
        for (uint8_t guasto : {0x01, 0x80, 0xFF}) {
            SCOPED_TRACE(std::to_string(o) + " " + std::to_string(guasto));
            auto b = completo;
            b[o] ^= guasto;
            EXPECT_EQ(carica(b), 0);
        }
    }
    for (int32_t layout : {122, 124, 128, 1000}) {
        SCOPED_TRACE(layout);
        auto b = completo;
        le::put(b, fineVecchioLayout + 8, layout);
        EXPECT_EQ(carica(b), 0);
    }
}

TEST(FileDatiLavoro, RandomBytesNeverHalfLoad)
{
    ProprietarioProva p;
    Lavoro prima(&p);
    prima.cambia(3.0);
    Lavoro l(&p);
    std::mt19937 gen(11);
    for (size_t n : {0u, 1u, 50u, 116u, 124u, 200u, 5000u, 40000u}) {
        std::vector<uint8_t> b(n);
        for (auto& x : b)
            x = static_cast<uint8_t>(gen());
        l.cambia(3.0);
        if (l.carica(b) == 0) {
            EXPECT_TRUE(l.uguale(prima)) << n;
        }
    }
}

// The materials too: a new job starts from the ones saved as default.
TEST(FileDatiLavoro, NewJobValuesIncludeTheMaterials)
{
    ProprietarioProva p;
    Lavoro l(&p);
    l.cambia(3.0);
    FileDatiLavoro(l.voci()).datiDefault();
    for (int i : {0, 1, 2, 3, 4, 5, 6, 13})
        EXPECT_EQ(l.semplici[i]->valore, -1.0) << i;
    EXPECT_TRUE(l.sismici == DatiSismici2(&p));
    EXPECT_EQ(l.bicchiere.presente, 0);
}
