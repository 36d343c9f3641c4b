#include "section_engine/verifica_sezione_ta.h"

#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"
#include "sezione_prova.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

std::vector<uint8_t> corpo(RisulSez2 r)
{
    FileBin f = FileBin::inMemoria();
    EXPECT_EQ(r.scriviDati(f), 1);
    return f.byte();
}

EsitoSezione verifica(const SezioneProva& s)
{
    return verificaSezioneTa(s.forma, Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data()),
                             s.mat, s.soll, s.opz);
}

// 30 x 50 with 4 bars of 16 mm 4 cm from each long face, n = 15, M = 10 t m. The cracked
// section by hand: b x² / 2 + n A's (x - 4) = n As (46 - x) gives x = 13.563 cm;
// I = b x³ / 3 + n A's (x - 4)² + n As (46 - x)² = 159 982 cm⁴; sigma_c = M x / I =
// 84.78 kg/cm², sigma_s = n M (46 - x) / I = 3041 kg/cm².
TEST(CalcTa, RettangoloFessuratoInFlessione)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 2600;
    s.mat.coeffOmogeneizzazione = 15;
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
    s.combinazione(0, 1000000, 0);
    const EsitoSezione e = verifica(s);
    ASSERT_EQ(e.esito, 1);
    const RisulSez2& r = e.risultati;
    double as = 4 * 16 * 16 * std::numbers::pi * 0.0025;
    double x = (-2 * 15 * as + std::sqrt(4 * 225 * as * as + 4 * 15 * 15 * as * 50)) / 30;
    EXPECT_NEAR(x, 13.563, 1e-3);
    double i = 30 * x * x * x / 3 + 15 * as * (x - 4) * (x - 4) + 15 * as * (46 - x) * (46 - x);
    // The neutral axis lies x below the compressed face, whichever face that is.
    double yAsse = -r.pianoC / r.pianoB;
    EXPECT_NEAR(25 - std::fabs(yAsse), x, 0.01);
    EXPECT_NEAR(r.pianoA, 0, 1e-9);
    double sMax = *std::max_element(r.valVertici.begin(), r.valVertici.end());
    double sAcc = *std::min_element(r.valPunti.begin(), r.valPunti.end());
    EXPECT_NEAR(sMax, 1e6 * x / i, 0.01);
    EXPECT_NEAR(sAcc, -15e6 * (46 - x) / i, 0.1);
    // The steel governs: 3041 / 2600 beats 84.8 / 97.5.
    EXPECT_EQ(r.combGovernante, 1);
    EXPECT_EQ(r.esitoPressoflessione, -2);
    EXPECT_NEAR(r.areaTesaMin, as, 1e-9);
    EXPECT_NEAR(r.altezzaUtileGovernante, 46, 1e-6);
}

TEST(CalcTa, SforzoNormaleNegatoECompressioneMedia)
{
    SezioneProva s;
    s.rettangolo(30, 50);
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 0;   // replaced by 1000
    s.combinazione(-150000, 0, 0);   // compression, positive once in the engine
    const EsitoSezione e = verifica(s);
    ASSERT_EQ(e.esito, 1);
    EXPECT_NEAR(e.risultati.estremoTa, 100, 1e-9);   // 150 t over 1500 cm²
    EXPECT_EQ(e.risultati.esitoCompressioneCentrata, 0);       // above 0.7 x 97.5
    EXPECT_NEAR(e.risultati.valVertici[0], 100, 1e-6);
}

// The shear on the bars is checked against the allowable steel stress, 1000 kg/cm² when the
// material gives none: 4 bars of 16 mm (8.04 cm²) take 6 t at 746 kg/cm², not 9 t at 1119.
TEST(CalcTa, TaglioSulleBarreConLaTensioneAmmessaDiRipiego)
{
    const struct { double taglio; int esito; } casi[] = {{6000, 1}, {9000, 0}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.taglio);
        SezioneProva s;
        s.rettangolo(30, 50);
        s.mat.tensAmmCls = 97.5;
        for (double x : {-11.0, 11.0})
            for (double y : {-21.0, 21.0})
                s.ferro(x, y, 16);
        s.combinazione(-150000, 0, 0, c.taglio, 0);
        const EsitoSezione e = verifica(s);
        ASSERT_EQ(e.esito, 1);
        EXPECT_EQ(e.risultati.esitoStaffe, c.esito);
    }
}

// The table keeps the caller's sign of N, the bars, shape and material stay as they were,
// and a run leaves nothing behind: the same verification gives the same record after a
// verification and after a design. The bars a design laid pass a verification of their own.
TEST(CalcTa, DatiDelChiamanteIntatti)
{
    SezioneProva s;
    s.poligono({{0, 0}, {0, 60}, {250, 60}, {250, 0}});
    s.opz.metodo = MetodoCalcolo::tensioniAmmissibili;
    s.mat.tensAmmCls = 97.5;
    s.mat.tensAmmAcc = 0;   // the engine takes 1000 for both in its own copy
    s.mat.coeffOmogeneizzazione = 15;
    for (double x : {5.0, 125.0, 245.0})
        s.ferro(x, 5, 16);
    s.combinazione(-20000, -15e5, 0, 3000, 0);
    s.combinazione(-5000, -25e5, 0, 1000, 500);
    const Barre barre = Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data());
    DatiSoll tabella(nullptr, 1, 1, 20);
    tabella.copia(s.soll);
    FormaSez forma;
    forma.copiaDa(s.forma);
    auto intatti = [&] {
        EXPECT_EQ(s.soll.confronta(tabella), 1);
        EXPECT_EQ(s.soll.N[0], -20000);
        const Barre dopo = Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data());
        EXPECT_EQ(dopo.aree, barre.aree);
        for (size_t i = 0; i < barre.posizioni.size(); ++i)
            EXPECT_TRUE(dopo.posizioni[i].x == barre.posizioni[i].x && dopo.posizioni[i].y == barre.posizioni[i].y);
        EXPECT_EQ(s.forma.uguale(forma), 1);
        EXPECT_EQ(s.mat.tensAmmAcc, 0);
        EXPECT_EQ(s.mat.tensAmmStaffe, 0);
    };

    const EsitoSezione prima = verificaSezioneTa(s.forma, barre, s.mat, s.soll, s.opz);
    ASSERT_EQ(prima.esito, 1);
    const std::vector<uint8_t> record = corpo(prima.risultati);
    intatti();
    EXPECT_EQ(corpo(verificaSezioneTa(s.forma, barre, s.mat, s.soll, s.opz).risultati), record);

    const ProgettoSezioneTa p = progettaSezioneTa(s.forma, s.mat, s.soll, s.opz);
    ASSERT_EQ(p.esito.esito, 1);
    intatti();
    EXPECT_EQ(corpo(verificaSezioneTa(s.forma, barre, s.mat, s.soll, s.opz).risultati), record);
    EXPECT_EQ(corpo(prima.risultati), record);

    const EsitoSezione posate = verificaSezioneTa(s.forma, p.barre, s.mat, s.soll, s.opz);
    ASSERT_EQ(posate.esito, 1);
    EXPECT_EQ(posate.risultati.esitoPressoflessione, 1);
    EXPECT_EQ(posate.risultati.esitoCompressioneCentrata, 1);
    double area = 0;
    for (double a : p.barre.aree)
        area += a;
    double perLati = 0;
    for (size_t i = 0; i < p.areeLati.size(); ++i)
        perLati += p.areeLati[i] + p.areeSpigoli[i];
    EXPECT_NEAR(perLati, area, 1e-9);
}

TEST(CalcTa, BaseSenzaTrazioni)
{
    // A 200 x 200 base under N = 40 t at 50 cm from the centre: beyond the core (33 cm),
    // the pressure triangle is 3 (100 - 50) = 150 cm long with a peak of
    // 2 N / (150 x 200) = 2.667 kg/cm².
    SezioneProva s;
    s.rettangolo(200, 200);
    s.opz.tipoElemento = TipoElemento::baseTerreno;
    s.nFerri = 0;
    s.combinazione(-40000, 40000 * 50, 0);
    const EsitoSezione e = verifica(s);
    ASSERT_EQ(e.esito, 1);
    const RisulSez2& r = e.risultati;
    double sMax = *std::max_element(r.valVertici.begin(), r.valVertici.end());
    EXPECT_NEAR(sMax, 2 * 40000.0 / (150 * 200), 1e-4);
    ASSERT_EQ(r.nVertPoligono, 2);
    EXPECT_NEAR(std::fabs(r.yPoligono[0]), 50, 1e-3);   // 150 cm from the pressed edge
}

} // namespace
