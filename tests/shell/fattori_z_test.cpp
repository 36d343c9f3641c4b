// The seismic correction factors of the bearing capacity: worked out from the SLV kh and the
// soil's friction angle unless the user typed them; typed ones hold through save and reopen,
// the calculation takes them, and the report says which they were.
#include "data/dati_vari.h"
#include "footing/snapshot_lavoro.h"
#include "lavoro_calcolo.h"
#include "lavoro_descritto.h"
#include "output/testo_documento.h"
#include "seismic/coefficienti_sismici.h"
#include "seismic/dati_sismici2.h"
#include "shell/vista_lavoro.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

struct FattoriZ : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    DatiSismici2& s = *l.f.datiSismici;
    void SetUp() override
    {
        l.f.datiVari->angAttrTer = 30;
        s.kh[2] = 0.1;
    }
    double zcDelCalcolo()
    {
        DatiCalcolo d;
        Diagnostiche diagnostiche;
        EXPECT_TRUE(raccogliDatiCalcolo(vistaLavoro(l.f), MetodoCalcolo::statiLimite, 1, d, diagnostiche));
        return d.zc;
    }
    void riapri()
    {
        const std::string lavoro = l.f.fileLavoro;
        ASSERT_EQ(l.f.salvaLavoro(), 1);
        ASSERT_EQ(l.f.apriLavoro(lavoro), 1);
    }
};

// Computed: zc = 1 − 0.32 kh = 0.968 with kh 0.1 (NTC 2008 7.11.6); typed 0.9 holds through
// save and reopen, in a file of the work folder, and back to computed the file goes.
TEST_F(FattoriZ, DigitatiRestanoDopoSalvataggioERiaperturaEIlCalcoloLiUsa)
{
    s.zc = s.zq = s.zg = 0.9;
    EXPECT_DOUBLE_EQ(zcDelCalcolo(), 0.968);
    s.fattoriZDigitati = digitatiTutti;
    EXPECT_DOUBLE_EQ(zcDelCalcolo(), 0.9);
    riapri();
    EXPECT_EQ(s.fattoriZDigitati, digitatiTutti);
    EXPECT_TRUE(std::filesystem::exists(l.f.dirDatiLavoro + fileFattoriZDigitati));
    EXPECT_DOUBLE_EQ(zcDelCalcolo(), 0.9);
    s.fattoriZDigitati = 0;
    riapri();
    EXPECT_EQ(s.fattoriZDigitati, 0);
    EXPECT_FALSE(std::filesystem::exists(l.f.dirDatiLavoro + fileFattoriZDigitati));
    EXPECT_DOUBLE_EQ(zcDelCalcolo(), 0.968);
    // Zq alone typed: Zc stays computed, and the job keeps which one is typed.
    s.fattoriZDigitati = digitatoZq;
    riapri();
    EXPECT_EQ(s.fattoriZDigitati, digitatoZq);
    EXPECT_DOUBLE_EQ(zcDelCalcolo(), 0.968);
    // A new job starts computed.
    s.fattoriZDigitati = digitatiTutti;
    l.ui.rispostaDomanda = IDNO;
    l.f.nuovoLavoro();
    EXPECT_EQ(s.fattoriZDigitati, 0);
}

// The report prints the typed factors as the user's; computed ones keep their formula line.
TEST(FattoriZRelazione, LaRelazioneDiceSeSonoDigitati)
{
    CartellaTemporanea t;
    const std::string lavoro = R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
sismico 1
kh 0.1 0.9
comb 2 60000 2000 1000 0 0
comb 4 45000 6000 3000 2000 1000
)";
    for (bool digitati : {false, true}) {
        EsitoLavoro e = eseguiLavoro(lavoro, t / (digitati ? "d/" : "c/"), [&](FormaProva& f) {
            f.datiSismici->fattoriZDigitati = digitati ? digitatiTutti : 0;
        });
        ASSERT_TRUE(e.risultati) << digitati;
        const std::string testo = testoRtf(e.cartella + "Relaz.rtf");
        const bool riga = testo.find("Zc= 0.9000; Zq= 0.9000;") != std::string::npos &&
                          testo.find("(valori inseriti dall'utente);") != std::string::npos;
        EXPECT_EQ(riga, digitati) << testo.substr(0, 4000);
        EXPECT_EQ(testo.find("Zc=(1-0.32•kh)=") != std::string::npos, !digitati);
    }
    // Zq alone typed, 0.8: only it is said the user's; Zc = 1 - 0.32 x 0.1 = 0.9680 and
    // Zγ = (1 - 0.1/tan 30°)^0.35 = 0.9356 keep their formulas.
    EsitoLavoro e = eseguiLavoro(lavoro, t / "q/", [&](FormaProva& f) {
        f.datiSismici->zq = 0.8;
        f.datiSismici->fattoriZDigitati = digitatoZq;
    });
    ASSERT_TRUE(e.risultati);
    const std::string testo = testoRtf(e.cartella + "Relaz.rtf");
    EXPECT_NE(testo.find("Zc=(1-0.32•kh)= 0.9680; Zq= 0.8000 (valore inserito dall'utente); "
                         "Zγ=(1-kh/tan(φ))^0.35= 0.9356;"),
              std::string::npos)
        << testo.substr(0, 4000);
    EXPECT_EQ(testo.find("valori inseriti dall'utente"), std::string::npos);
}

// The file of the typed factors: the names of those typed; an older job's "1", all three.
TEST(FattoriZFile, ScrittiELettiUnoPerUno)
{
    CartellaTemporanea t;
    const std::string cartella = t / "";
    for (uint8_t digitati = 0; digitati <= digitatiTutti; ++digitati) {
        ASSERT_TRUE(scriviFattoriZDigitati(cartella, digitati));
        EXPECT_EQ(leggiFattoriZDigitati(cartella), digitati) << int(digitati);
    }
    scriviByteFile(cartella + fileFattoriZDigitati, {'1', '\n'});
    EXPECT_EQ(leggiFattoriZDigitati(cartella), digitatiTutti);
    scriviByteFile(cartella + fileFattoriZDigitati, {});
    EXPECT_EQ(leggiFattoriZDigitati(cartella), digitatiTutti);   // present: typed, as before
}

}  // namespace
