/*
 * Covers a single material: the values a new one receives under each code, the strength reduction
 * factor, copying and comparison, steel names, and the editing dialogs. The owner is built with a
 * code number, and the material's constructor derives its properties from that code and the
 * current unit system, so both must be set beforehand. The editing tests replace the forms with
 * DialoghiProva, which feeds modificaProprieta a prepared series of answers and counts how often
 * each form opens.
 */
#include "materials/dialoghi_materiale.h"
#include "materials/formule_materiali.h"
#include "platform/interfaccia_utente.h"
#include "proprietario_materiali.h"
#include "unita_prova.h"

#include <gtest/gtest.h>

namespace {
// Installs dialog stand-ins that answer from a queue and count their openings.
struct DialoghiProva {
    // The installed functions capture this, so the object has to stay in place and alive while a
    // material is being edited.
    DialoghiProva()
    {
        dialoghiMateriale().nomeDescrizione = [this](Materiale& m, std::string& nome, int) {
            ++nomi;
            m.descrizione = descrizione;
            nome = nuovoNome;
            return prossima();
        };
        dialoghiMateriale().cls = [this](Materiale&, Normativa) {
            ++cls;
            return prossima();
        };
    }
    // Removes both functions, since they would otherwise point to a destroyed object and the test
    // that expects no forms would find them installed.
    ~DialoghiProva() { dialoghiMateriale() = {}; }
    // Hands out answers in the order queued, one per opening. The queue must hold enough of them:
    // front() on an empty vector is undefined.
    int prossima()
    {
        int r = risposte.front();
        risposte.erase(risposte.begin());
        return r;
    }
    std::vector<int> risposte;
    std::string descrizione = "descritto";
    std::string nuovoNome = "Nuovo";
    int nomi = 0, cls = 0;
};
}

TEST(Materiale, NewMaterialUnderNtc2008)
{
    UnitaProva u(1);
    ProprietarioMateriali p(2);
    Materiale m(&p.archivio);
    EXPECT_EQ(m.codiceClasseCls, 2530);
    EXPECT_EQ(m.rck, 300);
    EXPECT_EQ(m.rcm, 300);
    EXPECT_EQ(m.tipoAcciaioBarre, 5);
    EXPECT_EQ(m.tipoAcciaioStaffe, 5);
    EXPECT_EQ(m.gammaC, 1.5);
    EXPECT_EQ(m.gammaS, 1.15);
    EXPECT_EQ(m.leggeCls, 1);
    EXPECT_EQ(m.leggeAcciaio, 1);
    EXPECT_EQ(m.pivotC2, 1);
    EXPECT_EQ(m.espParabola, 2);
    EXPECT_EQ(m.verTensSempreParz, 1);
    EXPECT_DOUBLE_EQ(m.fck, 249);
    EXPECT_DOUBLE_EQ(m.fcm, 329);   // (24.9 + 8) MPa
    // Derived from the cylinder strength, 0.83 x 300 = 249: 0.85 x 249 / 1.5 = 141.1.
    EXPECT_DOUBLE_EQ(m.fcd, 0.85 * 249 / 1.5);
    EXPECT_DOUBLE_EQ(m.fyk, 450 * 10.19367991845056);
    EXPECT_DOUBLE_EQ(m.fyd, m.fyk / 1.15);
    // Yield strain of the bars at design strength: 3988.83 / 2100000 = 0.0019.
    EXPECT_DOUBLE_EQ(m.epsLimiteComp, m.fyd / 2100000);
    EXPECT_EQ(m.pesoSpecifico, 2500);
    EXPECT_EQ(m.beta1, 0.85);
    EXPECT_EQ(m.phiCompSpirale, 0.70);
    EXPECT_EQ(m.nomeClasseLegno, "GL24h");
    // The first elastic constant has to repeat the modulus, and costElastiche3[1] the Poisson
    // ratio.
    EXPECT_EQ(m.costElastiche2[0], m.moduloE);
    EXPECT_EQ(m.costElastiche3[1], 0.2);
    EXPECT_EQ(m.resProgA, 5);
}

TEST(Materiale, NewMaterialUnderForeignCodes)
{
    UnitaProva u(1);
    ProprietarioMateriali p(200);
    Materiale m(&p.archivio);
    EXPECT_EQ(m.tipoAcciaioBarre, 42);
    EXPECT_DOUBLE_EQ(m.fyk, 420 * 10.19367991845056);
    // No partial factor is applied to steel here, unlike the 1.15 of the Italian codes.
    EXPECT_EQ(m.fyd, m.fyk);
    EXPECT_DOUBLE_EQ(m.fyks, 420 * 10.19367991845056);
    EXPECT_EQ(m.fyds, m.fyks);
    EXPECT_EQ(m.leggeCls, 0);
    EXPECT_EQ(m.leggeAcciaio, 0);
    EXPECT_EQ(m.pivotC2, 0);
    EXPECT_EQ(m.phiCompSpirale, 0.70);
    EXPECT_DOUBLE_EQ(m.fck, 25 * 10.19367991845056);
    EXPECT_EQ(m.beta1, 0.85);
    EXPECT_EQ(m.epsLimiteComp, m.fyd / m.es);   // the selector is the code, not the bar standard

    // The code also picks the default bar: 20 under 108, 42 under 200 and 60 under 300.
    ProprietarioMateriali aci(108);
    Materiale n(&aci.archivio);
    EXPECT_EQ(n.tipoAcciaioBarre, 20);
    EXPECT_EQ(n.phiCompSpirale, 0.75);
    ProprietarioMateriali cile(300);
    EXPECT_EQ(Materiale(&cile.archivio).tipoAcciaioBarre, 60);
}

// A foreign code's new material is the same concrete and steel in both unit systems: f'c
// 25 MPa (not the 250 kg/cm² = 24.5 MPa the Italian classes' rounded factor gives), and
// every value derived from it (ACI 318M-08 8.5.1 Ec = 4700 sqrt(f'c), 10.2.7.3 beta1).
TEST(Materiale, ForeignMaterialTheSameInBothUnitSystems)
{
    for (int codice : {105, 108, 200, 300}) {
        SCOPED_TRACE(codice);
        double valori[2][6] = {};
        for (int unita : {0, 1}) {
            // Must precede the owner and the material, because the values are computed on
            // construction.
            UnitaProva u(unita);
            ProprietarioMateriali p(codice);
            Materiale m(&p.archivio);
            const double v[6] = {m.fck, m.moduloE, m.fcd, m.fyd, m.beta1, m.epsLimiteComp};
            std::copy(std::begin(v), std::end(v), valori[unita]);
        }
        for (int i = 0; i < 6; ++i)
            EXPECT_DOUBLE_EQ(valori[0][i], valori[1][i]) << i;
        // Comparing the two systems alone would miss an error common to both, so the strength and
        // the modulus are also tied to fixed values: 4700 x sqrt(25) = 23500 MPa.
        EXPECT_DOUBLE_EQ(valori[0][0], 25 * 10.19367991845056);
        EXPECT_NEAR(valori[0][1], 4700 * 5 * 10.19367991845056, 1e-9);
    }
}

TEST(Materiale, SiUnitWeight)
{
    UnitaProva u(0);
    ProprietarioMateriali p(2);
    Materiale m(&p.archivio);
    // 25000 N/m³ divided by 9.81, instead of the round 2500 of technical units.
    EXPECT_NEAR(m.pesoSpecifico, 2548.42, 0.005);
    EXPECT_DOUBLE_EQ(m.rck, 30 * 10.19367991845056);
}

TEST(Materiale, PhiFactorAtTheStrainLimits)
{
    ProprietarioMateriali p(108);
    Materiale m(&p.archivio);
    // Fixed by hand so that the transition runs from 0.002 to 0.005. Halfway, at 0.0035, the
    // factor is 0.65 + 0.25 / 2 = 0.775; the second argument selects the higher spiral value at
    // the lower end.
    m.epsLimiteComp = 0.002;
    EXPECT_EQ(m.calcPhiACI(0.005, 0), 0.9);
    EXPECT_EQ(m.calcPhiACI(0.002, 0), 0.65);
    EXPECT_EQ(m.calcPhiACI(0.002, 1), 0.75);
    EXPECT_DOUBLE_EQ(m.calcPhiACI(0.0035, 0), 0.775);
}

TEST(Materiale, CopyAndComparisonLeaveNameAndIdAside)
{
    ProprietarioMateriali p(2);
    Materiale a(&p.archivio), b(&p.archivio);
    a.nome = "A";
    a.ID_El = 3;
    a.fyk = 1234;
    a.tabelleAusiliarie[3][8] = 7;
    a.nomeAltroAccBarre = "Mio";
    a.descrizione = "d";
    b.inputPropElemento(a);
    EXPECT_TRUE(b.uguale(a));
    EXPECT_EQ(b.nome, "");
    EXPECT_EQ(b.ID_El, 0);
    EXPECT_EQ(b.coloreElemento, a.coloreElemento);
    // The user's steel name is compared without regard to case, but the description is not.
    b.nomeAltroAccBarre = "MIO";
    EXPECT_TRUE(b.uguale(a));
    b.descrizione = "D";
    EXPECT_FALSE(b.uguale(a));
    // Restored so that the element of kdef is the only difference left.
    b.descrizione = "d";
    b.kdef[2] = 3;
    EXPECT_FALSE(b.uguale(a));
}

TEST(Materiale, SteelNames)
{
    UnitaProva u(1);
    ProprietarioMateriali p(2);
    Materiale m(&p.archivio);
    m.tipoAcciaioStaffe = 100;
    // Stirrups have their own type and strength, so their name must not be taken from the bars.
    m.fyks = 3000;
    EXPECT_EQ(m.creaNomeAcciaio(), "B450C");
    EXPECT_EQ(m.creaNomeAcciaioStaffe(), "fy=3000.00 Kg/cm²");
}

TEST(Materiale, EditLoopByKind)
{
    ProprietarioMateriali p(2);
    DialoghiProva d;
    std::string nome;

    Materiale acciaioNuovo(&p.archivio);
    acciaioNuovo.tipoMateriale = 1;
    // One answer is enough: a material of kind 1 doesn't open the concrete form.
    d.risposte = {IDOK};
    EXPECT_EQ(acciaioNuovo.modificaProprieta(0, nome, 1), IDOK);
    EXPECT_EQ(nome, "Nuovo");
    // A new steel replaces the concrete values with its own, whereas the existing one below keeps
    // the 0.25 it had.
    EXPECT_EQ(acciaioNuovo.poisson, 0.3);
    EXPECT_EQ(acciaioNuovo.pesoSpecifico, 7850);
    EXPECT_EQ(acciaioNuovo.costElastiche2[2], 0.000012);
    EXPECT_EQ(d.cls, 0);

    Materiale acciaio(&p.archivio);
    acciaio.tipoMateriale = 1;
    acciaio.poisson = 0.25;
    d.risposte = {IDOK};
    EXPECT_EQ(acciaio.modificaProprieta(1, nome, 0), IDOK);
    EXPECT_EQ(acciaio.poisson, 0.25);

    // The back button of the concrete form reopens the name dialog; Cancel there ends.
    Materiale cls(&p.archivio);
    d.risposte = {IDOK, 4, IDCANCEL};
    EXPECT_EQ(cls.modificaProprieta(1, nome, 0), IDCANCEL);
    // The counters add up over the whole test: one opening for each steel material and two for the
    // concrete one.
    EXPECT_EQ(d.nomi, 4);
    EXPECT_EQ(d.cls, 1);
}

TEST(Materiale, NewConcreteKeepsTheDescriptionTyped)
{
    ProprietarioMateriali p(2);
    DialoghiProva d;
    Materiale m(&p.archivio);
    // An impossible strength that the defaults have to overwrite, while the description typed in
    // the first form survives.
    m.rck = 1;
    std::string nome;
    d.risposte = {IDOK, IDOK};
    EXPECT_EQ(m.modificaProprieta(0, nome, 1), IDOK);
    EXPECT_EQ(m.descrizione, "descritto");
    EXPECT_NE(m.rck, 1);
}

TEST(Materiale, EditWithoutFormsReportsAndCancels)
{
    RegistratoreUtente ui;
    ProprietarioMateriali p(2);
    Materiale m(&p.archivio);
    std::string nome;
    // With no name form installed the edit can't start, so it reports once and returns as if
    // cancelled.
    EXPECT_EQ(m.modificaProprieta(1, nome, 0), IDCANCEL);
    EXPECT_EQ(ui.contaSegnalazioni(), 1);
}
