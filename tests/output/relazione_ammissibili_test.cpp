// The allowable-stress checks of the face sections and the cone: each stress against the
// limit of the material the check ran with, printed as the check compared and recorded it,
// whatever the job's material became after the run; results of an earlier version say the
// comparisons were not recorded and count the check as not made.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "footing/confronti_ammissibili.h"
#include "foundation/normativa.h"
#include "output/file_rtf.h"

#include <gtest/gtest.h>

namespace {

struct Ammissibili : ::testing::Test {
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    RisulQuz r = LavoroRelazione::risultatiTipici();

    // A low footing by allowable stresses, concrete Rck 250 kg/cm² and FeB44k steel
    // (D.M. 14.2.1992 with D.M. 9.1.1996):
    //   σc amm = 60 + (Rck - 150)/4 = 60 + 100/4 = 85 kg/cm²
    //   τc0 = 4 + (Rck - 150)/75 = 5.33 kg/cm²;  τc1 = 14 + (Rck - 150)/35 = 16.86 kg/cm²
    //   σf amm = 2600 kg/cm² (FeB44k)
    // x: σc 70 < 85, σf -1890 within 2600, τ 4.5 < τc0 (no bars asked);
    // y: σc 90 > 85, σf -2700 beyond 2600, σf' 300 within, τ 3 < τc0.
    // The cone (FSu 150000 kg on u h = 9000 cm²): τmax = 1.5 FSu/(u h) = 25 kg/cm² > τc1.
    void SetUp() override
    {
        writer.umForzaRelazione = "kg";
        lavoro.vari.codiceNormativa = normativa::dm1996;
        r.metodo = 0;
        r.quzetoAlto = 0;
        impostaClasse(85, 5.3333333333333339, 16.857142857142858, 2600);
        sezione(r.risulDirX, 70, -1890, 0, 0, 4.5);
        sezione(r.risulDirY, 90, -2700, 4.5, 300, 3);
        r.combPunzTA = 1;
        r.idCombPunzTA.famiglia = FamigliaCarichi::ta;
        r.forzaPunz = 150000;
        r.superficiePunz = 9000;
        r.tauPunzMax = 1.5 * 150000 / 9000.0;
    }
    void impostaClasse(double sc, double tc0, double tc1, double sf)
    {
        Materiale& m = lavoro.materiale();
        m.tensAmmCls = sc;
        m.tauC0 = tc0;
        m.tauC1 = tc1;
        m.tensAmmAcc = sf;
    }
    static void sezione(RisulDir& d, double sc, double sf, double areaSup, double sfc, double tau)
    {
        d.idCombFlessione.famiglia = FamigliaCarichi::ta;
        d.tensCls = sc;
        d.tensAcciaio = sf;
        d.areaSup = areaSup;
        d.tensAcciaioCompr = sfc;
        d.tensTaglio = tau;
        d.armTaglioRich = 0;
        d.esitoNegativo = RisulDir::nessunNegativo;
    }
    std::pair<int, std::string> scrivi(int* nonEseguite = nullptr)
    {
        writer.risultati = r;
        const Materiale& m = lavoro.materiale();
        VistaRelazione vista;
        FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
        const int e = writer.scriviVerificheTA(&doc, &m, r);
        if (nonEseguite)
            *nonEseguite = doc.verdetti.nonEseguite();
        return {e, testoParagrafi(vista)};
    }
};

// The material changed after the run to Rck 150 (σc amm 60, τc0 4, τc1 14) and FeB22k
// (σf amm 1200): a report that compared anew would fail x's σc (70 > 60) and σf (1890 >
// 1200) and find x's τ 4.5 beyond τc0 4; the verdicts printed stay those of Rck 250 and FeB44k.
TEST_F(Ammissibili, MaterialChangedAfterTheRunLeavesTheVerdicts)
{
    registraConfrontiAmmissibili(r, lavoro.materiale());
    impostaClasse(60, 4, 14, 1200);
    const auto [esito, t] = scrivi();
    for (const char* riga : {
             "       Tensioni: sc =    70.00 Kg/cm² < sc amm = 85.00 Kg/cm²",
             "sf = |-1890.00|   (Kg/cm²)   < sf amm = 2600.00 Kg/cm²",
             "       Tensione: t = T/(0.9•d•b) =     4.50 Kg/cm² < tc1 = 16.86 Kg/cm²",
             "       Tensione: t =     4.50 Kg/cm² < tc0 = 5.33 Kg/cm²  =>  Armatura non necessaria",
             "       Tensioni: sc =    90.00 Kg/cm² > sc amm = 85.00 Kg/cm²\n *** VERIFICA NEGATIVA ***",
             "sf = |-2700.00|  (Kg/cm²)   > sf amm = 2600.00 Kg/cm²\n *** VERIFICA NEGATIVA ***",
             "sf'= |  300.00|   (Kg/cm²)   < sf amm = 2600.00 Kg/cm²",
             "       Tensione: t = T/(0.9•d•b) =     3.00 Kg/cm² < tc1 = 16.86 Kg/cm²",
             "       Tensione: t =     3.00 Kg/cm² < tc0 = 5.33 Kg/cm²  =>  Armatura non necessaria",
             "       tmax = 1.5•FSu/(u•h) =    25.00 Kg/cm² > tc1 = 16.86 Kg/cm²\n *** VERIFICA NEGATIVA ***",
         })
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    for (const char* riga : {"amm = 60.00", "amm = 1200.00", "¥tc1 = 14.00", "¥tc0 = 4.00"})
        EXPECT_EQ(t.find(riga), std::string::npos) << riga << "\n" << t;
    // y fails its σc and σf.
    EXPECT_EQ(esito, 1) << t;
}

// An overhang that hogs, checked with its top bars (Af' 4.52 cm²): x at M = -3,000,000
// kg·cm, σc 40 < 85 and |σf| 2000 within 2600, passed; y at M = -5,000,000 kg·cm, σc 95 >
// 85, failed. The material changed after the run to Rck 150 and FeB22k: a report comparing
// anew would fail x's σf (2000 > 1200) and print the limits 60 and 1200; the lines stay those
// the check compared, and so the verdicts. Results without the overhangs' record print that
// the comparison was not recorded, the check's own verdict after it.
TEST_F(Ammissibili, ALiftedOverhangPrintsTheLimitsItWasCheckedAgainst)
{
    auto sbalzo = [](RisulDir& d, double m, double sc, double sf, int32_t esito) {
        d.momentoNegativo = m;
        d.latoNegativo = 1;
        d.combNegativo = 1;
        d.idCombNegativo.famiglia = FamigliaCarichi::ta;
        d.areaSup = 4.52;
        d.tensClsNegativo = sc;
        d.sicNegativo = sf;
        d.esitoNegativo = esito;
    };
    sbalzo(r.risulDirX, -3e6, 40, -2000, RisulDir::negativoVerificato);
    sbalzo(r.risulDirY, -5e6, 95, -1500, RisulDir::armaturaSuperioreInsufficiente);
    registraConfrontiAmmissibili(r, lavoro.materiale());
    registraConfrontiSbalzi(r, lavoro.materiale());
    impostaClasse(60, 4, 14, 1200);
    const auto [esito, t] = scrivi();
    for (const char* riga : {
             "   Armatura superiore (Af'=4.52 cm²): sc =    40.00 Kg/cm² < sc amm = 85.00 Kg/cm²",
             "sf = |-2000.00|   (Kg/cm²)   < sf amm = 2600.00 Kg/cm²  => VERIFICA POSITIVA",
             "   Armatura superiore (Af'=4.52 cm²): sc =    95.00 Kg/cm² > sc amm = 85.00 Kg/cm²",
             "sf = |-1500.00|   (Kg/cm²)   < sf amm = 2600.00 Kg/cm²  => *** VERIFICA NEGATIVA ***",
         })
        EXPECT_NE(t.find(riga), std::string::npos) << riga << "\n" << t;
    for (const char* riga : {"amm = 60.00", "amm = 1200.00"})
        EXPECT_EQ(t.find(riga), std::string::npos) << riga << "\n" << t;
    EXPECT_EQ(esito, 1) << t;
    // An earlier version's results: the sections' comparisons recorded, the overhangs' not.
    // Each overhang's check is said not made and counted so, once: no verdict follows its
    // line, so the y overhang, which failed, is not counted failed as well (before, each
    // overhang printed the run's verdict after the line, and y counted both failed and not
    // made). The sections' own verdicts stand: y still fails.
    int nonEseguite = 0;
    r.aggiunti.erase(ListaSbalziAmmissibili::nome);
    const auto [prima, vecchio] = scrivi(&nonEseguite);
    const std::string nonRiportato = "Confronto delle tensioni con quelle ammissibili non riportato";
    EXPECT_NE(vecchio.find("Sbalzo 1 sollevato (comb. 1): M = -30000.00 kgm"), std::string::npos) << vecchio;
    EXPECT_NE(vecchio.find(nonRiportato), std::string::npos) << vecchio;
    EXPECT_EQ(vecchio.find("Armatura superiore (Af'"), std::string::npos) << vecchio;
    EXPECT_EQ(nonEseguite, 2) << vecchio;
    auto quante = [](const std::string& testo, const std::string& x) {
        int n = 0;
        for (size_t p = testo.find(x); p != std::string::npos; p = testo.find(x, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(quante(vecchio, "VERIFICA NEGATIVA"), quante(t, "VERIFICA NEGATIVA") - 1) << vecchio;
    EXPECT_EQ(quante(vecchio, "VERIFICA POSITIVA"), quante(t, "VERIFICA POSITIVA") - 1) << vecchio;
    EXPECT_EQ(vecchio.find(nonRiportato + "; un nuovo calcolo lo esegue\n *** VERIFICA"), std::string::npos) << vecchio;
    EXPECT_EQ(prima, 1) << vecchio;
}

// The compressed bars' stress σf' of y (300 kg/cm²) is a line of y's face section, printed
// with σc and σf, above the block of y's lifted overhang, never under it. (Before, it
// followed the overhang's lines.)
TEST_F(Ammissibili, TheCompressedBarsStressStandsWithTheSectionAboveTheOverhang)
{
    RisulDir& y = r.risulDirY;
    y.momentoNegativo = -3e6;
    y.latoNegativo = 1;
    y.combNegativo = 1;
    y.idCombNegativo.famiglia = FamigliaCarichi::ta;
    y.areaSup = 4.52;
    y.tensClsNegativo = 40;
    y.sicNegativo = -2000;
    y.esitoNegativo = RisulDir::negativoVerificato;
    registraConfrontiAmmissibili(r, lavoro.materiale());
    registraConfrontiSbalzi(r, lavoro.materiale());
    const std::string t = scrivi().second;
    const std::string sf = "sf = |-2700.00|  (Kg/cm²)   > sf amm = 2600.00 Kg/cm²\n *** VERIFICA NEGATIVA ***\n";
    const size_t i = t.find(sf);
    ASSERT_NE(i, std::string::npos) << t;
    const size_t riga = i + sf.size();
    const std::string dopo = t.substr(riga, t.find('\n', riga) - riga);
    EXPECT_EQ(dopo.substr(dopo.find_first_not_of(' ')), "sf'= |  300.00|   (Kg/cm²)   < sf amm = 2600.00 Kg/cm²") << t;
    EXPECT_NE(t.find("  Sbalzo 1 sollevato (comb. 1)", riga), std::string::npos) << t;
}

// The cone within τc1 but beyond τc0 asks for bars; within τc0 it needs none. Equal stresses
// pass: τmax exactly τc1 is within it.
TEST_F(Ammissibili, ConeAgainstTauC1AndTauC0)
{
    r.tauPunzMax = 16.857142857142858;
    ConfrontiAmmissibili c = confrontaAmmissibili(r, lavoro.materiale());
    EXPECT_TRUE(c.cono.ok);
    EXPECT_FALSE(c.conoSenzaArmatura.ok);
    r.tauPunzMax = 5;
    c = confrontaAmmissibili(r, lavoro.materiale());
    EXPECT_TRUE(c.conoSenzaArmatura.ok);
    // No combination checked the cone: no comparison made.
    r.combPunzTA = 0;
    EXPECT_FALSE(confrontaAmmissibili(r, lavoro.materiale()).cono.fatta);
}

// A tall footing compares the tie's steel alone; σf' only where top bars are compressed.
TEST_F(Ammissibili, TallFootingComparesTheSteelAlone)
{
    r.quzetoAlto = 1;
    const ConfrontiSezioneTA s = confrontaAmmissibili(r, lavoro.materiale()).sezioni[1];
    EXPECT_TRUE(s.acciaio.fatta);
    EXPECT_FALSE(s.acciaio.ok);
    for (const Confronto* x : {&s.cls, &s.acciaioCompr, &s.taglio, &s.taglioSenzaArmatura})
        EXPECT_FALSE(x->fatta);
    r.quzetoAlto = 0;
    EXPECT_FALSE(confrontaAmmissibili(r, lavoro.materiale()).sezioni[0].acciaioCompr.fatta);
}

// Results of an earlier version: each section and the cone say the comparisons were not
// recorded, none is made from the job's material, and none counts as made.
TEST_F(Ammissibili, EarlierResultsSayTheComparisonsWereNotRecorded)
{
    int nonEseguite = 0;
    const auto [esito, t] = scrivi(&nonEseguite);
    const std::string riga = "Confronto delle tensioni con quelle ammissibili non riportato: i risultati sono di una "
                             "versione precedente";
    size_t n = 0;
    for (size_t p = t.find(riga); p != std::string::npos; p = t.find(riga, p + 1))
        ++n;
    EXPECT_EQ(n, 3u) << t;
    EXPECT_EQ(nonEseguite, 3);
    for (const char* parola : {"amm =", "tc1", "VERIFICA"})
        EXPECT_EQ(t.find(parola), std::string::npos) << parola << "\n" << t;
    EXPECT_EQ(esito, 0) << t;
}

}  // namespace
