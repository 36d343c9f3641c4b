// What every job record shares: defaults files made at first use and read back, and
// readers that survive cut and random bodies.
#include "common/fixtures.h"
#include "data/corpo.h"
#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/dati_prez.h"
#include "data/dati_soll.h"
#include "data/dati_vari.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

namespace {
// A job whose owner, shape record and dimensions record are wired together. Members are built in
// the order written, so p must come first: forma and dime are given addresses inside it, and dime
// also takes the address of forma.
struct Lavoro {
    Lavoro() { p.datiDime = &dime; }
    ProprietarioProva p;
    DatiForm forma{&p, &p.dialogoFormaAperto, &p.disegnoAbilitato};
    DatiDime dime{&p, &forma, &p.disegnoAbilitato, &p.dialogoFormaAperto};
};

// One record with a defaults file: how to make it, one field to change, the built-in
// value of that field, and how to save it as the defaults.
struct Predefiniti {
    const char* file;
    std::function<std::unique_ptr<BaseFile>(Lavoro&)> crea;
    // The reference points into the record, so one function both reads the field and changes it
    // while the record lives.
    std::function<double&(BaseFile&)> campo;
    double predefinito;
    std::function<void(BaseFile&)> salva;
};

// The static_casts are unchecked, so campo and salva may be given nothing but a record made by
// crea of the same row.
std::vector<Predefiniti> recordConPredefiniti()
{
    return {
        {"dimen.def",
         [](Lavoro& l) { return std::make_unique<DatiDime>(&l.p, &l.forma, nullptr, nullptr); },
         [](BaseFile& r) -> double& { return static_cast<DatiDime&>(r).st; }, 8,
         [](BaseFile& r) { static_cast<DatiDime&>(r).salvaDefault(); }},
        {"forma.def",
         [](Lavoro& l) { return std::make_unique<DatiForm>(&l.p, nullptr, nullptr); },
         [](BaseFile& r) -> double& { return static_cast<DatiForm&>(r).rotazione; }, 0,
         [](BaseFile& r) { static_cast<DatiForm&>(r).salvaDefault(); }},
        {"vari.def", [](Lavoro& l) { return std::make_unique<DatiVari>(&l.p); },
         [](BaseFile& r) -> double& { return static_cast<DatiVari&>(r).alfa2Bic; }, 0.27,
         [](BaseFile& r) { static_cast<DatiVari&>(r).salvaDefault(); }},
        {"prez.def", [](Lavoro& l) { return std::make_unique<DatiPrez>(&l.p); },
         [](BaseFile& r) -> double& { return static_cast<DatiPrez&>(r).prezzoClsBicchiere; },
         0, [](BaseFile& r) { static_cast<DatiPrez&>(r).salvaDefault(); }},
        {"arma.def", [](Lavoro& l) { return std::make_unique<DatiArmaQuz>(&l.p); },
         [](BaseFile& r) -> double& { return static_cast<DatiArmaQuz&>(r).distMaxFerriVertBicc; },
         10, [](BaseFile& r) { static_cast<DatiArmaQuz&>(r).salvaDefault(); }},
    };
}
}

// Takes each defaults file through its life: missing, made by the constructor, read by a second
// record, then overwritten through salva and read by a third.
TEST(RecordPredefiniti, CreatedAtFirstUseSavedAndReadBack)
{
    for (const Predefiniti& r : recordConPredefiniti()) {
        Lavoro l;
        std::string percorso = l.p.dirProgramma + r.file;
        // Building l has already constructed a DatiForm and a DatiDime, so the removal must come
        // after it. A file left here would be read, and the first-use path would go untried.
        std::remove(percorso.c_str());
        auto primo = r.crea(l);
        ASSERT_TRUE(esisteFile(percorso)) << r.file;
        EXPECT_EQ(r.campo(*primo), r.predefinito) << r.file;
        auto creato = leggiByteFile(percorso);
        // The file is the record's body with 4 bytes before it and 2 after.
        EXPECT_EQ(creato.size(), 4 + corpoDi(*primo).size() + 2) << r.file;

        auto secondo = r.crea(l);
        EXPECT_EQ(corpoDi(*secondo), corpoDi(*primo)) << r.file;

        // 1.25 differs from the built-in value of each row and is exact in binary, so finding it
        // again with an exact comparison shows that it came through the file.
        r.campo(*primo) = 1.25;
        r.salva(*primo);
        EXPECT_EQ(r.campo(*r.crea(l)), 1.25) << r.file;
    }
}

TEST(RecordPredefiniti, TruncatedFileIsReplacedByTheBuiltIns)
{
    for (const Predefiniti& r : recordConPredefiniti()) {
        Lavoro l;
        std::string percorso = l.p.dirProgramma + r.file;
        auto record = r.crea(l);
        r.campo(*record) = 1.25;
        r.salva(*record);
        auto byte = leggiByteFile(percorso);
        // Three bytes are more than the 2 that follow the body, so the body itself loses its last
        // byte.
        byte.resize(byte.size() - 3);
        scriviByteFile(percorso, byte);
        EXPECT_EQ(r.campo(*r.crea(l)), r.predefinito) << r.file;
        // byte is already shortened here, so adding 3 gives the full length: the cut file was
        // written anew, not just ignored.
        EXPECT_EQ(leggiByteFile(percorso).size(), byte.size() + 3) << r.file;
    }
}

TEST(RecordPredefiniti, ReinforcementDefaultsWithBadCountsAreReplaced)
{
    Lavoro l;
    DatiArmaQuz a(&l.p);
    std::string percorso = l.p.dirProgramma + "arma.def";
    auto byte = leggiByteFile(percorso);
    // The count lies 140 bytes into the body, after the 4 leading bytes. The file keeps its
    // length, so the 1000 has to be caught by its value and not by the size.
    le::put(byte, 4 + 140, int32_t{1000});
    scriviByteFile(percorso, byte);
    DatiArmaQuz b(&l.p);
    EXPECT_EQ(b.numDiamBarre, 3);
    // The repair must reach the disk too, or the next record would meet the same 1000.
    EXPECT_EQ(le::i32(&leggiByteFile(percorso)[4 + 140]), 3);
}

namespace {
// Every record, filled with a valid body to cut and fuzz.
struct Lettore {
    const char* nome;
    std::function<std::unique_ptr<BaseFile>(Lavoro&)> crea;
    // What a record must satisfy after any accepted read.
    std::function<bool(BaseFile&)> valido;
};

std::vector<Lettore> tuttiIRecord()
{
    auto sempre = [](BaseFile&) { return true; };
    return {
        {"DatiDime",
         [](Lavoro& l) { return std::make_unique<DatiDime>(&l.p, &l.forma, nullptr, nullptr); },
         sempre},
        {"DatiForm",
         [](Lavoro& l) { return std::make_unique<DatiForm>(&l.p, nullptr, nullptr); },
         [](BaseFile& r) {
             return DatiForm::nomeSezioneAmmesso(static_cast<DatiForm&>(r).nomeSezione);
         }},
        {"DatiVari", [](Lavoro& l) { return std::make_unique<DatiVari>(&l.p); }, sempre},
        {"DatiPrez", [](Lavoro& l) { return std::make_unique<DatiPrez>(&l.p); }, sempre},
        {"DatiSoll",
         [](Lavoro& l) {
             // Three combinations give the body some rows to cut and change; index 2 is the last
             // of them.
             auto t = std::make_unique<DatiSoll>(&l.p, 1, 1, 50);
             t->numComb = 3;
             t->N[2] = 4;
             return t;
         },
         [](BaseFile& r) {
             auto& t = static_cast<DatiSoll&>(r);
             return t.numComb >= 0 && t.numComb <= t.maxComb;
         }},
        {"DatiArmaQuz", [](Lavoro& l) { return std::make_unique<DatiArmaQuz>(&l.p); },
         [](BaseFile& r) {
             auto& a = static_cast<DatiArmaQuz&>(r);
             return a.numDiamBarre >= 0 && a.numDiamBarre <= 6 && a.numDiamBicc <= 6 &&
                    a.numFilePunz <= 50 && a.armaturaX.numTaglio <= 100;
         }},
    };
}
}

TEST(RecordLetture, EveryCutBodyIsRefusedAndChangesNothing)
{
    for (const Lettore& r : tuttiIRecord()) {
        Lavoro l;
        auto record = r.crea(l);
        auto intero = corpoDi(*record);
        // Step through long bodies; the cuts at their block boundaries lie on the step.
        size_t passo = intero.size() > 1000 ? 7 : 1;
        // n starts at 0, the empty body, and stops short of the full length, which is a valid
        // body.
        for (size_t n = 0; n < intero.size(); n += passo) {
            auto letto = r.crea(l);
            auto prima = corpoDi(*letto);
            std::vector<uint8_t> tagliato(intero.begin(), intero.begin() + n);
            // A refused read returns 0, and the record must then write the same body as before the
            // try.
            EXPECT_EQ(leggiCorpo(*letto, tagliato), 0) << r.nome << " cut at " << n;
            EXPECT_EQ(corpoDi(*letto), prima) << r.nome << " cut at " << n;
        }
    }
}

TEST(RecordLetture, RandomBodiesAreRefusedOrGiveValidRecords)
{
    // The fixed seed makes each run try the same bodies, so a failing try number can be
    // reproduced.
    std::mt19937 caso(20261213);
    for (const Lettore& r : tuttiIRecord()) {
        Lavoro l;
        auto intero = corpoDi(*r.crea(l));
        for (int prova = 0; prova < 300; ++prova) {
            std::vector<uint8_t> byte;
            if (prova % 2) {
                // A valid body with a few bytes changed reaches the deeper branches.
                byte = intero;
                // Two draws can hit the same place or repeat the old value, so at most four bytes
                // change.
                for (int k = 0; k < 4; ++k)
                    byte[caso() % byte.size()] = static_cast<uint8_t>(caso());
            } else {
                // Lengths run from 0 to 63 bytes past a valid body, which covers both short and
                // overlong input.
                byte.resize(caso() % (intero.size() + 64));
                for (auto& b : byte)
                    b = static_cast<uint8_t>(caso());
            }
            auto letto = r.crea(l);
            // A refusal needs no further check; what counts then is that the reader came back from
            // it.
            if (leggiCorpo(*letto, byte) == 1) {
                EXPECT_TRUE(r.valido(*letto)) << r.nome << " try " << prova;
            }
        }
    }
}
