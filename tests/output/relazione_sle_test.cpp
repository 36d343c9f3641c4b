// The service checks of one direction: stress lines against the code's fractions of fck
// and fyk, the crack checks by environment and sensitivity, and their verdict.
#include "lavoro_relazione.h"

#include "foundation/globali.h"
#include "foundation/normativa.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "output/file_rtf.h"
#include "testo_documento.h"

#include <gtest/gtest.h>

namespace {

struct Sle : ::testing::Test {
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    VistaRelazione vista;
    FileRtf doc{&vista, "x.rtf", 1, 1000, false, 47};
    RisulDir d;

    void SetUp() override
    {
        lavoro.vari.codiceNormativa = normativa::ntc2008;
        writer.umForzaRelazione = "Kg";
    }
    std::string testo() { return testoParagrafi(vista); }
};

TEST_F(Sle, StressesAgainstTheCodesFractions)
{
    d.combServizio = {2, 3, 2, 0, 0, 0};
    // Kept in kg·cm, printed per metre: 150000 kg·cm = 1500 kg·m.
    d.momentiServizio = {150000, 100000, 150000, 0, 0, 0};
    d.verTensioni = {0, 1, 1};
    d.tensServizio = {160, -2000, 90};
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 1);
    const std::string t = testo();
    // NTC: rare concrete 0.6 fck; 0.6 x 249 = 149.40 kg/cm² < 160.
    EXPECT_NE(t.find(formatta("Comb. rara n.ro 2: M=1500 Kgm;  Tens. cls= 160.00 > 0.60•fck = %.2f Kg/cm²", 0.6 * m.fck)),
              std::string::npos) << t;
    EXPECT_NE(t.find("Comb. q. per. n.ro 3: M=1000 Kgm;   Tens. cls= 90.00 < 0.45•fck"), std::string::npos) << t;
    EXPECT_NE(t.find(caricaTesto(20782)), std::string::npos);
}

// A quasi-permanent combination that cracks a hogged face without top bars has no stress:
// the line says why, the check is counted as not made, the others' verdict is of the checks
// made, and the block is no failure.
TEST_F(Sle, AStressThatCannotBeWorkedIsNotMade)
{
    d.combServizio = {2, 3, 2, 1, 1, 1};
    d.momentiServizio = {150000, -100000, 150000, 0, 0, 0};
    d.verTensioni = {1, -1, 1};
    d.verFess = {1, 1, 1};
    d.tensServizio = {60, -2000, 0};
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("Comb. q. per. n.ro 3: M=-1000 Kgm; momento negativo senza armatura superiore (Af'=0): nessuna barra "
                     "tesa nella sezione fessurata, la tensione nel cls non si può calcolare: verifica non eseguita"),
              std::string::npos) << t;
    EXPECT_EQ(t.find("Tens. cls= 0.00"), std::string::npos) << t;
    EXPECT_NE(t.find("VERIFICHE ESEGUITE POSITIVE"), std::string::npos) << t;
    EXPECT_EQ(t.find(caricaTesto(20782)), std::string::npos) << t;
    EXPECT_EQ(doc.verdetti.nonEseguite(), 1);
}

// 1.9e6 kg·cm = 19000 kg·m = 186390 N·m (× 9.81), in the stress lines and the crack lines.
TEST_F(Sle, ServiceMomentsPerMetreInEitherUnitSystem)
{
    d.combServizio = {1, 0, 0, 0, 0, 2};
    d.momentiServizio = {1.9e6, 0, 0, 0, 0, 1.9e6};
    d.verTensioni = {1, 1, 1};
    d.verFess = {1, 1, 1};
    const Materiale& m = lavoro.materiale();
    sistemaUnita = SistemaUnita::si;
    impostaEtichetteUnita();
    writer.umForzaRelazione = umForza;
    writer.scriviVerificheSLE(&doc, d, &m, 0);
    sistemaUnita = SistemaUnita::tecnico;
    impostaEtichetteUnita();
    const std::string t = testo();
    EXPECT_NE(t.find("Comb. rara n.ro 1: M=186390 Nm;"), std::string::npos) << t;
    EXPECT_NE(t.find("Comb. freq. n.ro 2: M=186390 Nm;"), std::string::npos) << t;
}

TEST_F(Sle, AnUncrackedSectionPrintsItsTextWithATab)
{
    lavoro.vari.ambiente = 0;
    lavoro.vari.sensibArma = 1;
    d.combServizio = {1, 1, 1, 0, 4, 5};
    d.verTensioni = {1, 1, 1};
    d.verFess = {1, 1, 1};
    d.aperturaFess = {0, 0, 0};
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("Verifiche S.L.E. fessurazione"), std::string::npos);
    EXPECT_NE(t.find("wk=0.0   Sezione non fessurata\t=> VERIFICA POSITIVA"), std::string::npos) << t;
    EXPECT_EQ(t.find("posto (per gli altri simboli"), std::string::npos);
}

TEST_F(Sle, AWideCrackFailsAndTheLegendFollows)
{
    // The D.M. 1996 formula for the NTC 2005 (limits 0.1, 0.2, 0.4 mm) with its terms: Ac,eff,
    // As,eff, s, phi, k2, k3, srm, zeta, ...
    lavoro.vari.codiceNormativa = normativa::nt2005;
    lavoro.vari.ambiente = 1;
    lavoro.vari.sensibArma = 0;
    d.combServizio = {0, 0, 0, 0, 4, 5};
    d.verFess = {0, 1, 1};
    d.aperturaFess = {0.35, 0.1, 0};
    d.fessFreq = {200, 4, 15, 1.6, 0.4, 0.125, 20, 0.8, -25, 2000, 1, 0.5, 0.001};
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 1);
    const std::string t = testo();
    // Environment 1, not sensitive: the frequent width against w2.
    EXPECT_NE(t.find("wk=1.7•srm•esm=0.3500 mm > w2=0.2 mm\t" + caricaTesto(20782)), std::string::npos) << t;
    EXPECT_NE(t.find("c=4.00 cm; Aceff=200.00 cm²; As=4.00 cm²; r=As/Aceff=0.020000; s=15.00 cm"), std::string::npos) << t;
    EXPECT_NE(t.find("posto (per gli altri simboli vedere la normativa):"), std::string::npos);
    EXPECT_NE(t.find("z = 1-b1•b2•(fc/st)²"), std::string::npos) << t;
}

// The NTC 2008 and 2018 by EN 1992-1-1 7.3.4, its terms in the results: Ac,eff, As, s,
// phi_eq, k2, alpha_e, sr,max, hc,ef, sMin, sigma_s, kt, h - x, eps_sm - eps_cm. Each line
// recomputes from what it prints: rho = 4 / 200 = 0.02; sr,max = 3.4 x 4 + 0.8 x 0.5 x
// 0.425 x 1.6 / 0.02 = 27.2 cm (eq. 7.11, s = 15 within 5 (c + phi/2) = 24); with s = 30
// beyond it, 1.3 (h - x) = 1.3 x 40 = 52 cm (eq. 7.14); wk = 27.2 x 0.001 x 10 = 0.272 mm.
TEST_F(Sle, ACrackOfTheNtcPrintsTheTermsOfEurocode2)
{
    lavoro.vari.ambiente = 1;
    lavoro.vari.sensibArma = 0;
    for (double s : {15.0, 30.0}) {
        SCOPED_TRACE(s);
        vista.Clear();
        const double srMax = s == 15 ? 27.2 : 52;
        // The stress checks made and passed, so that the verdict is the crack check's.
        d.combServizio = {1, 1, 1, 0, 4, 5};
        d.verTensioni = {1, 1, 1};
        d.verFess = {1, 1, 1};
        d.aperturaFess = {srMax * 0.001 * 10, 0.1, 0};
        d.fessFreq = {200, 4, s, 1.6, 0.5, 6.354087, srMax, 2.5, -25, -2000, 0.4, 40, 0.001};
        const Materiale& m = lavoro.materiale();
        EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 0);
        const std::string t = testo();
        EXPECT_NE(t.find(formatta("wk=sr,max•(esm-ecm)=%.4f mm < w2=0.3 mm", srMax * 0.01)), std::string::npos) << t;
        EXPECT_NE(t.find(formatta("c=4.00 cm; hc,ef=2.50 cm; Ac,eff=200.00 cm²; As=4.00 cm²; r=As/Ac,eff=0.020000; "
                                  "s=%.2f cm", s)),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find(s == 15 ? "f=1.60 cm; k1=0.8; k2=0.5000; k3=3.4; k4=0.425; sr,max=k3•c+k1•k2•k4•f/r=27.2000 cm"
                                 : "f=1.60 cm; s > 5•(c+f/2): sr,max=1.3•(h-x)=52.0000 cm; h-x=40.00 cm"),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find(formatta("ss=-2000.00 Kg/cm²; kt=0.4; fct,eff=fctm=%.2f Kg/cm²; ae=Es/Ecm=6.3541; Es=%.0f Kg/cm²",
                                  m.fctm, m.es)),
                  std::string::npos)
            << t;
        EXPECT_NE(t.find("esm-ecm=max[(|ss|-kt•fct,eff/r•(1+ae•r))/Es; 0.6•|ss|/Es]=0.001000"), std::string::npos) << t;
        EXPECT_NE(t.find("hc,ef = min[2.5•(h-d); (h-x)/3; h/2]"), std::string::npos) << t;
        EXPECT_EQ(t.find("srm"), std::string::npos) << t;
    }
}

TEST_F(Sle, ACheckWhoseTableHasNoCombinationIsSaidNotMadeAndNeitherPassesNorFails)
{
    // Rare and quasi-permanent tables with combinations, the frequent one empty: the
    // results hold no frequent combination (0). Environment 0, not sensitive: the frequent
    // width against w3 is asked for and cannot be made: said so and counted as not made,
    // with no verdict of its own (neither passed nor failed); the quasi-permanent one
    // against w2 = 0.3 mm passes.
    lavoro.vari.ambiente = 0;
    lavoro.vari.sensibArma = 0;
    d.combServizio = {1, 2, 1, 1, 2, 0};
    d.momentiServizio = {1500, 1000, 1500, 1500, 1000, 0};
    d.verTensioni = {1, 1, 1};
    d.tensServizio = {60, -1200, 40};
    d.verFess = {1, 1, 1};
    d.aperturaFess = {0, 0.12, 0.15};
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 0);
    const std::string t = testo();
    EXPECT_NE(t.find("Comb. freq.: nessuna combinazione, verifica a fessurazione non eseguita\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("NEGATIVA"), std::string::npos) << t;
    EXPECT_EQ(t.find("w3="), std::string::npos) << t;
    EXPECT_NE(t.find("wk=sr,max•(esm-ecm)=0.1200 mm < w2=0.3 mm  => VERIFICA POSITIVA"), std::string::npos) << t;
    EXPECT_EQ(doc.verdetti.nonEseguite(), 1);
    EXPECT_EQ(doc.verdetti.negative(), 0);

    // No quasi-permanent table either: its stress check and both crack checks are said not
    // made, the rare ones keep their lines, and the stress block says that only the checks
    // made passed.
    vista.documento.blocchi.clear();
    d.combServizio = {1, 0, 1, 0, 0, 0};
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 0);
    const std::string t2 = testo();
    EXPECT_NE(t2.find("Comb. q. per.: nessuna combinazione, verifica della tensione nel cls non eseguita"), std::string::npos)
        << t2;
    EXPECT_NE(t2.find("Comb. rara n.ro 1:"), std::string::npos) << t2;
    EXPECT_NE(t2.find(" VERIFICHE ESEGUITE POSITIVE\n"), std::string::npos) << t2;
    EXPECT_EQ(t2.find("NEGATIVA"), std::string::npos) << t2;
    // The section's stresses are one check and its cracks another: each not made.
    EXPECT_EQ(doc.verdetti.nonEseguite(), 1 + 2);

    // A made check that fails still fails beside one not made.
    vista.documento.blocchi.clear();
    d.verTensioni = {0, 1, 1};
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 1);
    EXPECT_NE(testo().find(caricaTesto(20782)), std::string::npos) << testo();
}

// zeta = 1 - beta1 beta2 (fc/sigma_t)² has the floor 0.4: where the floor holds, the line
// says so, since the formula beside it gives another value.
TEST_F(Sle, TheFloorOfZetaIsSaid)
{
    // The D.M. 1996 formula: the NTC 2008 and 2018 take EN 1992-1-1 7.3.4, which has no zeta.
    lavoro.vari.codiceNormativa = normativa::dm1996;
    lavoro.vari.ambiente = 0;
    d.combServizio = {0, 0, 0, 0, 0, 1};
    d.verFess = {1, 1, 1};
    d.aperturaFess = {0.1, 0, 0};
    d.fessFreq = {100, 5, 10, 1.2, 0.4, 0.125, 20, 0.4, 10, 2000, 1, 0.5, 0.0005};
    const Materiale& m = lavoro.materiale();
    writer.scriviVerificheSLE(&doc, d, &m, 0);
    EXPECT_NE(testo().find("srm=20.0000 cm; z=0.40000 (minimo 0.4)\n"), std::string::npos) << testo();
    vista.Clear();
    d.fessFreq[7] = 0.65;
    writer.scriviVerificheSLE(&doc, d, &m, 0);
    EXPECT_NE(testo().find("z=0.65000\n"), std::string::npos) << testo();
}

// A cracked section with no stretched bar within hc,ef: the engine keeps the spacing
// 1000 cm and the conventional width 10 mm. The report says what that is, in place of the
// formula lines that would not give it.
TEST_F(Sle, NoStretchedBarInTheEffectiveAreaIsSaid)
{
    d.combServizio = {0, 0, 0, 0, 0, 1};
    d.momentiServizio = {0, 0, 0, 0, 0, 1000000};
    d.verFess = {0, 1, 1};
    d.aperturaFess = {10, 0, 0};
    d.tensMinServizio = {-50, 0, 0};
    d.fessFreq[6] = 1000;
    d.fessFreq[7] = 12.5;
    const Materiale& m = lavoro.materiale();
    EXPECT_EQ(writer.scriviVerificheSLE(&doc, d, &m, 0), 1);
    const std::string t = testo();
    EXPECT_NE(t.find("Nessuna barra tesa entro hc,ef=12.50 cm dal lembo teso: l'ampiezza delle fessure non si può calcolare"),
              std::string::npos) << t;
    EXPECT_NE(t.find("wk=10.0000 mm convenzionale (nessuna barra tesa nell'area efficace) > w=0.4 mm"), std::string::npos) << t;
    EXPECT_EQ(t.find("sr,max"), std::string::npos) << t;
}

}  // namespace
