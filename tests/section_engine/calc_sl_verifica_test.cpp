#include "section_engine/calc_sl.h"

#include "foundation/testi.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"
#include "section_engine/risolvi_eq2.h"
#include "section_engine/verifica_sezione.h"
#include "motore_prova.h"
#include "verifica_sul_motore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using std::numbers::pi;

namespace {

// The 30 x 50 strip of C25/30 with 4 bars of 16 mm on each long face, as a footing
// section with bent bars for shear.
void striscia30x50(SezioneProva& s)
{
    s.rettangolo(30, 50);
    s.materialeNtc2008();
    for (double y : {-21.0, 21.0})
        for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
            s.ferro(x, y, 16);
}

// Shear without shear reinforcement, worked by hand with d = 46, bw = 30, As = 8.04 cm²:
// k = 1.659, rho_l = 0.00583, VRd,c = 0.18 k (100 rho_l fck)^(1/3) / 1.5 bw d = 6841.5 kg
// (v_min gives 5262.2 kg). Above it the bent bars at 45 degrees with cot theta = 2.5 need
// 100 VEd / (0.9 d fyd sin 45 (1 + 2.5)) = 2.4468 cm²/m for VEd = 10 t.
TEST(CalcSlVerifica, StrisciaDiPlintoFlessioneETaglio)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 5000);
    s.combinazione(0, 1000000, 0, 0, 10000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_NEAR(r.coefficienteSicurezza, 1.3808, 0.005);
    EXPECT_EQ(r.combGovernante, 1);   // equal factors: the first one stays
    EXPECT_EQ(r.esitoPressoflessione, 1);
    EXPECT_NEAR(r.areaTesaMin, 8.0425, 1e-3);
    EXPECT_NEAR(r.areaBarreTese, 8.0425, 1e-3);
    EXPECT_NEAR(v.ultimi.taglio.cls.vRdc1, 6841.5, 0.5);
    EXPECT_NEAR(v.ultimi.taglio.cls.vRdc2, 5262.2, 0.5);
    EXPECT_EQ(r.esitoArmaturaTaglio, 3);   // the second one needs shear bars
    EXPECT_EQ(r.esitoTaglio, 1);
    EXPECT_EQ(r.combTaglio, 2);
    EXPECT_DOUBLE_EQ(v.ultimi.taglio.cotTheta, 2.5);
    // The governing values kept in the record.
    EXPECT_EQ(r.taglio.taglioSdGov, 10000);             // VEd
    EXPECT_NEAR(r.taglio.coeffK, 1.659, 1e-3);     // k
    EXPECT_NEAR(r.taglio.taglioRdc1, 6841.5, 0.5);     // VRd,c1
    EXPECT_NEAR(r.taglio.taglioRdc2, 5262.2, 0.5);     // VRd,c2
    EXPECT_EQ(r.taglio.tensCompMedia, 0);                 // sigma_cp
    EXPECT_EQ(r.taglio.alfaCw, 1);                 // alpha_c
    EXPECT_EQ(r.taglio.cotThetaTaglio, 2.5);               // cot theta
    EXPECT_NEAR(r.taglio.armTaglioRich, 2.4468, 1e-3);   // required shear bars, cm²/m
    EXPECT_EQ(r.combStaffe, 2);
    EXPECT_NEAR(r.altezzaUtileTaglio, 46, 1e-9);
    EXPECT_NEAR(r.larghezzaTaglio, 30, 1e-9);
    // d and x/d of the governing plane: x + u = 46.
    EXPECT_NEAR(r.altezzaUtileGovernante, 46, 1e-6);
    EXPECT_GT(r.rapportoAsseNeutro, 0.05);
    EXPECT_LT(r.rapportoAsseNeutro, 0.2);
}

// A verification's outcome is that of its own combinations: a combination too small for the
// domain (M = 100 kg cm) takes no bar strains from the plane an earlier verification found,
// whether it starts, as a design's trial does, from the record and the domain's cache the
// earlier one left, or runs on the same engine after it; so its shear counts no stretched
// bars in rho_l, as in a verification of its own.
TEST(CalcSlVerifica, VerificaNonRisenteDellaPrecedente)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 5000);
    const SezioneAnalizzata analizzata = analizzaSezione(s.forma, CalcComm::maxLati);
    const SezioneDaVerificare sezione{s.forma, analizzata, s.mat};
    const Barre barre = Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data());
    const OpzioniVerifica opzioni{OpzioniCalcSl{}, s.opz, false};
    const LayoutLati perLato;
    CalcSl::CacheDominio cache;
    // The first starts from the record a verification of the section left, the second from
    // the first's; both keep their boundary states and widths in the same cache.
    const EsitoSezione impostata = verificaComeValore(s);
    const StatoDiProgetto primo{impostata.risultati, perLato, cache};
    const EsitoSezione prima = verificaSezione(sezione, barre, {s.soll, {}, {}, {}}, opzioni, &primo);
    ASSERT_EQ(prima.esito, 1);
    EXPECT_GT(prima.risultati.taglio.rhoL, 0);
    s.soll.numComb = 0;
    s.combinazione(0, 100, 0, 0, 3000);
    const StatoDiProgetto secondo{prima.risultati, perLato, cache};
    const EsitoSezione dopo = verificaSezione(sezione, barre, {s.soll, {}, {}, {}}, opzioni, &secondo);
    ASSERT_EQ(dopo.esito, 1);

    SezioneProva nuova;
    striscia30x50(nuova);
    nuova.combinazione(0, 100, 0, 0, 3000);
    const EsitoSezione sola = verificaComeValore(nuova);
    ASSERT_EQ(sola.esito, 1);
    EXPECT_EQ(dopo.risultati.combTaglio, 1);
    EXPECT_EQ(dopo.risultati.taglio.rhoL, sola.risultati.taglio.rhoL);
    EXPECT_EQ(dopo.risultati.taglio.taglioRdc1, sola.risultati.taglio.taglioRdc1);
    EXPECT_EQ(dopo.risultati.taglio.cotThetaTaglio, sola.risultati.taglio.cotThetaTaglio);
    EXPECT_EQ(dopo.risultati.areaTesaMin, sola.risultati.areaTesaMin);

    SezioneProva stesso;
    striscia30x50(stesso);
    stesso.combinazione(0, 1000000, 0, 0, 5000);
    auto c = creaMotore(stesso);
    ASSERT_EQ(VerificaSulMotore::verifica(*c, 0, ModoVerifica::armaturaRichiesta), 1);
    EXPECT_GT(stesso.risul.taglio.rhoL, 0);
    stesso.soll.numComb = 0;
    stesso.combinazione(0, 100, 0, 0, 3000);
    ASSERT_EQ(VerificaSulMotore::verifica(*c, 0, ModoVerifica::armaturaRichiesta), 1);
    EXPECT_EQ(stesso.risul.combTaglio, 1);
    EXPECT_EQ(stesso.risul.taglio.rhoL, sola.risultati.taglio.rhoL);
    EXPECT_EQ(stesso.risul.taglio.taglioRdc1, sola.risultati.taglio.taglioRdc1);
    EXPECT_EQ(stesso.risul.taglio.cotThetaTaglio, sola.risultati.taglio.cotThetaTaglio);
    EXPECT_EQ(stesso.risul.areaTesaMin, sola.risultati.areaTesaMin);
}

// A design's trials share the turned sections and boundary states of one cache: a trial whose
// bars moved is worked on its own bars, also once the cache has given the room of a section
// to another (it keeps eight). The 30 x 50 strip under 57 t of tension and a moment, its bars
// 4 cm from the faces, then 12, 5, 6 ... 11 and 4 again, each verified on the shared cache:
// the factor and the resisting moment of a verification on a cache of its own.
TEST(CalcSlVerifica, CacheCondivisaDaBarreDiverse)
{
    CalcSl::CacheDominio cache;
    const LayoutLati perLato;
    std::vector<double> fattori;
    for (double yFerri : {21.0, 13.0, 20.0, 19.0, 18.0, 17.0, 16.0, 15.0, 14.0, 21.0}) {
        SCOPED_TRACE(yFerri);
        SezioneProva s;
        s.rettangolo(30, 50);
        s.materialeNtc2008();
        for (double y : {-yFerri, yFerri})
            for (double x : {-11.0, -11.0 / 3, 11.0 / 3, 11.0})
                s.ferro(x, y, 16);
        s.combinazione(57000, 1000000, 0, 0, 5000);
        const EsitoSezione sola = verificaComeValore(s);
        ASSERT_EQ(sola.esito, 1);
        const SezioneAnalizzata analizzata = analizzaSezione(s.forma, CalcComm::maxLati);
        const StatoDiProgetto stato{sola.risultati, perLato, cache};
        const EsitoSezione condivisa =
            verificaSezione({s.forma, analizzata, s.mat}, Barre::prime(s.nFerri, s.pFerri.data(), s.aree.data()),
                            {s.soll, {}, {}, {}}, {OpzioniCalcSl{}, s.opz, false}, &stato);
        ASSERT_EQ(condivisa.esito, 1);
        EXPECT_EQ(condivisa.risultati.coefficienteSicurezza, sola.risultati.coefficienteSicurezza);
        EXPECT_EQ(condivisa.risultati.mxResistente, sola.risultati.mxResistente);
        fattori.push_back(sola.risultati.coefficienteSicurezza);
    }
    EXPECT_NE(fattori[0], fattori[1]);   // the bars' lever arm 42 against 26 cm
}

TEST(CalcSlVerifica, TaglioSottoLaResistenzaSenzaArmatura)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 5000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_EQ(v.risultati.esitoArmaturaTaglio, 2);
    EXPECT_EQ(v.risultati.taglio.armTaglioRich, 0);
}

// The shear outcome a verification ends with is its last combination's, the steps that
// combination did not reach keeping the values of the one before it. VEd = 10 t goes past
// VRd,c = 6841.5 kg to the struts, whose VRd,max at cot theta 2.5 with the bent bars at 45
// degrees is 0.9 d bw nu fcd (cot alpha + cot theta) / (1 + cot² theta) (NTC 2018 eq.
// 4.1.28) = 89679 x 3.5 / 7.25 = 43293.3 kg; VEd = 5 t after it stops at the concrete and
// has no strut resistance of its own.
TEST(CalcSlVerifica, IlTaglioFinaleTieneLeBielleDellaCombinazionePrecedente)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 10000);
    s.combinazione(0, 1000000, 0, 0, 5000);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisultatoTaglio& t = v.ultimi.taglio;
    EXPECT_NEAR(t.cls.vRdc1, 6841.5, 0.5);
    EXPECT_EQ(t.vRdMax45, 0);
    EXPECT_EQ(t.armRich, 0);
    EXPECT_TRUE(t.conBielle);
    EXPECT_DOUBLE_EQ(t.cotTheta, 2.5);
    EXPECT_NEAR(t.vRdMax25, 89679 * 3.5 / 7.25, 1);
}

TEST(CalcSlVerifica, BielleSchiacciate)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 1000000, 0, 0, 95000);   // above VRd,max = 89 679 kg at 45 degrees
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    EXPECT_EQ(v.risultati.esitoTaglio, -3);
    EXPECT_EQ(v.ultimi.taglio.armRich, 100);   // the strut crushes at any angle
}

TEST(CalcSlVerifica, CombinazioniScartateEPriveDiAzioni)
{
    SezioneProva s;
    striscia30x50(s);
    s.combinazione(0, 0, 0);               // nothing: factor 60, named as governing
    s.combinazione(-400000, 100000, 0);    // beyond the compressive resistance
    s.combinazione(80000, 0, 0);           // beyond the tensile resistance
    s.combinazione(-20000, 500000, 0);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_EQ(r.esitoCompressione, 0);
    EXPECT_EQ(r.esitoTrazione, 0);
    EXPECT_EQ(r.combGovernante2, 2);   // largest compression
    EXPECT_EQ(r.combGovernante, 4);    // the only one that reached the domain, below 60
    EXPECT_GT(r.coefficienteSicurezza, 1);
    EXPECT_LT(r.coefficienteSicurezza, 60);

    SezioneProva z;
    striscia30x50(z);
    z.combinazione(0, 0, 0);
    const EsitoSezione vz = verificaComeValore(z);
    ASSERT_EQ(vz.esito, 1);
    EXPECT_EQ(vz.risultati.coefficienteSicurezza, 60);
    EXPECT_EQ(vz.risultati.combGovernante, 1);
    // Stored results mark a combination without any action, before every shear
    // combination, by this VEd; the shear depth is the governing one's (0 without a
    // plane), not the 50 cm taken when none governs.
    EXPECT_EQ(vz.risultati.taglio.taglioSdGov, 0.12345678);
    EXPECT_EQ(vz.risultati.altezzaUtileTaglio, 0);

    // No combination reaches the domain: no governing one, and the shear depth 50 cm.
    SezioneProva n;
    striscia30x50(n);
    n.combinazione(80000, 0, 0);
    const EsitoSezione vn = verificaComeValore(n);
    ASSERT_EQ(vn.esito, 1);
    EXPECT_EQ(vn.risultati.esitoTrazione, 0);
    EXPECT_EQ(vn.risultati.combGovernante, 0);
    EXPECT_EQ(vn.risultati.taglio.taglioSdGov, 0);
    EXPECT_EQ(vn.risultati.altezzaUtileTaglio, 50);
}

TEST(CalcSlVerifica, RegoleDelleBarreDelPilastro)
{
    struct Caso {
        int codice, zona;
        double diametro;
        int nBarre, atteso;
    };
    const Caso casi[] = {
        {2, 0, 16, 4, 1},    // 8.04 cm² between 2.7 and 36
        {2, 1, 16, 4, -1},   // the seismic minimum 1 % = 9 cm²
        {0, 0, 10, 4, -3},   // bars below 12 mm
        {2, 0, 16, 3, -4},   // fewer than 4 bars
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "code " << k.codice << " bars " << k.nBarre);
        RegistratoreUtente ui;
        SezioneProva s;
        s.rettangolo(30, 30);
        s.materialeNtc2008();
        s.opz.tipoElemento = TipoElemento::pilastro;
        s.opz.codiceNormativa = Normativa(k.codice);
        s.opz.zonaSismica = k.zona;
        s.opz.diamStaffe = 8;
        const Vertice angoli[4] = {{-11, -11}, {-11, 11}, {11, 11}, {11, -11}};
        for (int b = 0; b < k.nBarre; ++b)
            s.ferro(angoli[b].x, angoli[b].y, k.diametro);
        s.combinazione(-50000, 0, 0);
        const EsitoSezione v = verificaComeValore(s);
        EXPECT_EQ(v.risultati.esitoTensioni, k.atteso);
    }
}

// Ties of a column by the foreign codes, from the largest bar dL: CIRSOC 201 6 mm up to
// 16, 8 up to 25, 10 up to 32, else 12; NCh 430 10 mm up to 32, else 12; ACI 318 7.10.5.1
// No. 3 (9.525 mm) for bars up to No. 10, No. 4 (12.7 mm) above, and the same by
// soft-metric sizes 10 and 13.
TEST(CalcSlVerifica, DiametroDelleStaffeDelPilastroNormeEstere)
{
    struct Caso {
        int codice, unita;
        double barra, staffa, richiesto;
    };
    const Caso casi[] = {
        {200, 0, 20, 6, 8},           {200, 0, 16, 6, 0},      {200, 0, 34, 10, 12},
        {300, 0, 20, 8, 10},          {300, 0, 34, 10, 12},    {105, 1, 25.4, 8, 9.525},
        {105, 1, 35.814, 10, 12.7},   {105, 2, 35.814, 12.7, 0}, {105, 0, 25.4, 9.525, 0},
    };
    const int unitaPrima = unitaDiametri;
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "code " << k.codice << " bar " << k.barra);
        RegistratoreUtente ui;
        unitaDiametri = k.unita;
        SezioneProva s;
        s.rettangolo(40, 40);
        s.materialeNtc2008();
        s.opz.tipoElemento = TipoElemento::pilastro;
        s.opz.codiceNormativa = Normativa(k.codice);
        s.opz.diamStaffe = k.staffa;
        for (Vertice v : {Vertice{-15, -15}, Vertice{-15, 15}, Vertice{15, 15}, Vertice{15, -15}})
            s.ferro(v.x, v.y, k.barra);
        s.combinazione(-50000, 0, 0);
        const EsitoSezione v = verificaComeValore(s);
        EXPECT_EQ(v.risultati.esitoDiametroStaffe, k.richiesto == 0 ? 1 : 0);
        EXPECT_NEAR(v.risultati.diametroStaffeMinimo, k.richiesto, 1e-9);
    }
    unitaDiametri = unitaPrima;
}

// A seismic column loaded beyond its compressive resistance (Ac·fcd + As·fyd = 900·144.5 +
// 8.04·3988.8 = 162,100 kg) fails the seismic axial limit too: NTC 2008 7.4.4.2.2.1,
// ductility class A, N above 0.55·fcd·Ac = 0.55·144.5·900 = 71,500 kg; N = 400,000 kg.
TEST(CalcSlVerifica, LimiteAssialeSismicoAncheOltreLaResistenza)
{
    SezioneProva s;
    s.rettangolo(30, 30);
    s.materialeNtc2008();
    s.opz.tipoElemento = TipoElemento::pilastro;
    s.opz.codiceNormativa = normativa::ntc2008;
    s.opz.zonaSismica = 1;
    s.opz.classeDuttilita = ClasseDuttilita::alta;
    for (Vertice v : {Vertice{-11, -11}, Vertice{-11, 11}, Vertice{11, 11}, Vertice{11, -11}})
        s.ferro(v.x, v.y, 16);
    s.combinazione(-400000, 0, 0);
    const EsitoSezione v = verificaComeValore(s);
    EXPECT_EQ(v.risultati.esitoCompressione, 0);
    EXPECT_EQ(v.risultati.esitoCompressioneSismica, 0);
}

// The seismic axial limit by ductility class (NTC 2008 7.4.4.2.2.1): 0.55 fcd Ac = 71,527 kg
// in class A, 0.65 fcd Ac = 84,532 kg in class B (fcd = 144.5 kg/cm², Ac = 900 cm²), both
// within the compressive resistance of 162,100 kg; class A with its ductility rules left
// out has no limit.
TEST(CalcSlVerifica, LimiteAssialeSismicoPerClasse)
{
    struct Caso {
        ClasseDuttilita classe;
        bool saltaRegole;
        double n;
        int esito;
    } casi[] = {
        {ClasseDuttilita::alta, false, -78000, 0},
        {ClasseDuttilita::alta, false, -70000, 1},
        {ClasseDuttilita::bassa, false, -78000, 1},
        {ClasseDuttilita::bassa, false, -90000, 0},
        {ClasseDuttilita::alta, true, -90000, 1},
        {ClasseDuttilita::bassa, true, -90000, 0},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "N " << k.n << " salta " << k.saltaRegole);
        SezioneProva s;
        s.rettangolo(30, 30);
        s.materialeNtc2008();
        s.opz.tipoElemento = TipoElemento::pilastro;
        s.opz.codiceNormativa = normativa::ntc2008;
        s.opz.zonaSismica = 1;
        s.opz.classeDuttilita = k.classe;
        s.opz.saltaRegoleDuttilita = k.saltaRegole;
        for (Vertice v : {Vertice{-11, -11}, Vertice{-11, 11}, Vertice{11, 11}, Vertice{11, -11}})
            s.ferro(v.x, v.y, 16);
        s.combinazione(k.n, 0, 0);
        const EsitoSezione v = verificaComeValore(s);
        EXPECT_EQ(v.risultati.esitoCompressioneSismica, k.esito);
        EXPECT_EQ(v.risultati.esitoCompressione, 1);
    }
}

// The x / d limit of the governing combination (0.45 with fck = 255 kg/cm²) holds by the
// codes before the NTC 2008 only, and only in bending with little axial force (M / |N| above
// 1000 cm; N = 0 counts as beyond). A 30 x 50 strip with 8 bars of 26 mm (42.5 cm²) at
// d = 46 cm is over-reinforced: with the stress block 0.8 x · 30 · 144.5 = 42.5 · 3990, x
// would be 48.9 cm > d, so the steel stays elastic and x / d is well above 0.45.
TEST(CalcSlVerifica, DuttilitaDellaSezioneInflessa)
{
    struct Caso {
        Normativa codice;
        double n;
        int esito;
    } casi[] = {
        {normativa::dm1996, 0, 0},
        {normativa::nt2005, 0, 0},
        {normativa::ntc2008, 0, 1},
        {normativa::dm1996, -2000, 0},     // M / |N| = 1500 cm
        {normativa::dm1996, -6000, 1},     // M / |N| = 500 cm
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(testing::Message() << "codice " << k.codice.numero() << " N " << k.n);
        SezioneProva s;
        striscia30x50(s);
        s.nFerri = 0;
        for (int j = 0; j < 8; ++j)
            s.ferro(-12 + j * 24.0 / 7, -21, 26);
        s.opz.codiceNormativa = k.codice;
        s.combinazione(k.n, 3000000, 0);
        const EsitoSezione v = verificaComeValore(s);
        EXPECT_GT(v.risultati.rapportoAsseNeutro, 0.45);
        EXPECT_EQ(v.risultati.esitoDuttilita, k.esito);
    }
}

// D.M. 1996 5.3.1: a beam's tension bars at least 0.15 % of the concrete, 0.0015 x 2400 =
// 3.6 cm². So little steel keeps the neutral axis above the upper bars too: all four
// bars of 10 mm (3.1416 cm²) are stretched, and still fall short.
TEST(CalcSlVerifica, MinimoDiBarreDellaTrave)
{
    SezioneProva s;
    s.rettangolo(30, 80);
    s.materialeNtc2008();
    s.opz.tipoElemento = TipoElemento::trave;
    s.opz.codiceNormativa = normativa::dm1996;
    for (double y : {-36.0, 36.0})
        for (double x : {-11.0, 11.0})
            s.ferro(x, y, 10);
    s.combinazione(0, 300000, 0);
    const EsitoSezione v = verificaComeValore(s);
    ASSERT_EQ(v.esito, 1);
    const RisulSez2& r = v.risultati;
    EXPECT_NEAR(r.areaTesaMin, 3.1416, 1e-4);
    EXPECT_EQ(r.flagDominio, 1);        // verArmaMinEseguita
    EXPECT_EQ(r.esitoDominio, -1);      // verArmaMin
    EXPECT_EQ(r.esitoTensioni, -1);     // verArmaLong
    EXPECT_NEAR(r.valoreDominio, 3.6, 1e-12);   // armaMinRichiesta
}

TEST(Equazione2Grado, RadiciEMessaggi)
{
    // The solver opens no box: an equation without roots names the message its caller shows.
    RegistratoreUtente ui;
    struct Caso {
        double a, b, c;
        bool trovate;
        double t1, t2;
        int testo;
    } casi[] = {
        {1, -3, 2, true, 2, 1, 0},        // (t - 2)(t - 1)
        {1, 1, -2, true, 1, -2, 0},       // (t + 2)(t - 1): the non-negative root first
        {0, 2, -4, true, 2, 2, 0},        // linear: 2 t - 4 = 0
        {1, 0, 1, false, 0, 0, 10322},    // t² + 1: complex roots
        {0, 0, 0, false, 0, 0, 10323},    // null coefficients
        {1e9, 1, 1, false, 0, 0, 0},      // a beyond 1e8: no roots, no message
    };
    for (const Caso& k : casi) {
        const RadiciEq2 r = risolviEq2Grado(k.a, k.b, k.c);
        EXPECT_EQ(r.trovate, k.trovate) << k.a << " " << k.b << " " << k.c;
        EXPECT_DOUBLE_EQ(r.t1, k.t1) << k.a << " " << k.b << " " << k.c;
        EXPECT_DOUBLE_EQ(r.t2, k.t2) << k.a << " " << k.b << " " << k.c;
        EXPECT_EQ(r.testoErrore, k.testo) << k.a << " " << k.b << " " << k.c;
    }
    EXPECT_EQ(ui.contaBox(), 0);
    EXPECT_EQ(testoGrezzo(10322), "L'equazione ha radici complesse");
    EXPECT_EQ(testoGrezzo(10323), "Equazione di 2^ grado con coefficienti nulli");
}

// The verification as a value gives the record the engine leaves, and leaves its inputs as
// they were: a round section (whose exact area the engine keeps in the shape it holds) and a
// flat rectangle, whose principal frame is a quarter turn from the shape's (the engine turns
// the combinations it holds).
TEST(CalcSlVerifica, VerificaSezioneComeIlMotoreSenzaToccareIDati)
{
    for (bool tondo : {true, false}) {
        SCOPED_TRACE(tondo ? "cerchio" : "rettangolo 50 x 30");
        SezioneProva s;
        s.materialeNtc2008();
        if (tondo) {
            s.cerchio(25);
            for (int k = 0; k < 8; ++k)
                s.ferro(20 * std::cos(k * pi / 4), 20 * std::sin(k * pi / 4), 16);
        } else {
            s.rettangolo(50, 30);
            for (double x : {-21.0, 21.0})
                for (double y : {-11.0, 11.0})
                    s.ferro(x, y, 16);
        }
        s.combinazione(-20000, 1500000, 300000, 4000, 2000);
        s.combinazione(-5000, -800000, 0, 0, 6000);
        const double areaForma = s.forma.area;

        const EsitoSezione v = verificaComeValore(s);
        EXPECT_EQ(s.forma.area, areaForma);
        EXPECT_EQ(s.soll.Mx[0], 1500000);
        EXPECT_EQ(s.soll.My[0], 300000);
        EXPECT_EQ(s.soll.Ty[1], 6000);

        auto c = creaMotore(s);
        ASSERT_EQ(VerificaSulMotore::verifica(*c, 0, ModoVerifica::armaturaRichiesta), 1);
        const RisulSez2& r = s.risul;
        EXPECT_EQ(v.esito, 1);
        EXPECT_GT(r.coefficienteSicurezza, 0.1);   // a plane was found
        EXPECT_EQ(v.risultati.coefficienteSicurezza, r.coefficienteSicurezza);
        EXPECT_EQ(v.risultati.combGovernante, r.combGovernante);
        EXPECT_EQ(v.risultati.mxResistente, r.mxResistente);
        EXPECT_EQ(v.risultati.areaTesaMin, r.areaTesaMin);
        EXPECT_EQ(v.risultati.combTaglio, r.combTaglio);
        EXPECT_EQ(v.risultati.taglio.taglioRdc1, r.taglio.taglioRdc1);
        EXPECT_EQ(v.risultati.areaSezione, r.areaSezione);
        EXPECT_EQ(v.messaggi.size(), c->messaggi().size());
    }
}

} // namespace

// Struts that crush under one combination end no walk: every combination's bending is still
// checked, so the safety factor is the least of all of them and the shear lines those of the
// combination that crushes the struts most, whatever order the combinations come in. The
// first combination's shear, 2,000 kN on a 30 x 50 section, is far beyond any strut
// resistance 0.5 ν fcd bw 0.9 d; the second bends the section more than the first.
TEST(CalcSlVerifica, BielleSchiacciateNonFermanoLaVerificaDelleAltreCombinazioni)
{
    auto verifica = [](bool taglioPrima) {
        SezioneProva s;
        s.materialeNtc2008();
        s.rettangolo(50, 30);
        for (double x : {-21.0, 21.0})
            for (double y : {-11.0, 11.0})
                s.ferro(x, y, 16);
        const double taglio[5] = {-5000, 100000, 0, 0, 200000};
        const double flessione[5] = {-5000, 1500000, 0, 0, 1000};
        for (const double* c : taglioPrima ? std::array{taglio, flessione} : std::array{flessione, taglio})
            s.combinazione(c[0], c[1], c[2], c[3], c[4]);
        return verificaComeValore(s);
    };
    const EsitoSezione a = verifica(true), b = verifica(false);
    EXPECT_EQ(a.risultati.esitoTaglio, -3);
    EXPECT_EQ(b.risultati.esitoTaglio, -3);
    EXPECT_GT(a.risultati.coefficienteSicurezza, 0.1);
    EXPECT_EQ(a.risultati.coefficienteSicurezza, b.risultati.coefficienteSicurezza);
    EXPECT_EQ(a.risultati.mxResistente, b.risultati.mxResistente);
    EXPECT_EQ(a.risultati.combTaglio, 1);
    EXPECT_EQ(b.risultati.combTaglio, 2);
    EXPECT_EQ(a.risultati.taglio.taglioRdc2, b.risultati.taglio.taglioRdc2);
}

// A footing's section stores the largest shear reinforcement demand whatever the order of
// the combinations. The first combination, squeezed by a large axial force, has the higher
// concrete resistance over its shear, so the second governs the concrete; the first still
// asks for more reinforcement, as its shear is the larger.
namespace {

// A footing's 100 x 40 section with 5 Ø16 at 5 cm from the bottom (NTC 2008), verified
// under two combinations N, Mx, My, Tx, Ty in the order given.
EsitoSezione plintoDueCombinazioni(const std::array<double, 5>& prima, const std::array<double, 5>& seconda)
{
    SezioneProva s;
    s.materialeNtc2008();
    s.opz.tipoElemento = TipoElemento::plinto;
    s.rettangolo(100, 40);
    for (double x : {-40.0, -20.0, 0.0, 20.0, 40.0})
        s.ferro(x, -15, 16);
    for (const std::array<double, 5>& c : {prima, seconda})
        s.combinazione(c[0], c[1], c[2], c[3], c[4]);
    return verificaComeValore(s);
}

}  // namespace

TEST(CalcSlVerifica, PlintoTieneLaDomandaDiArmaturaATaglioMaggioreInOgniOrdine)
{
    const std::array<double, 5> compressa{-300000, -1500000, 0, 0, 60000}, semplice{0, -1500000, 0, 0, 40000};
    const EsitoSezione a = plintoDueCombinazioni(compressa, semplice), b = plintoDueCombinazioni(semplice, compressa);
    EXPECT_GT(a.risultati.taglio.armTaglioRich, 0);
    EXPECT_EQ(a.risultati.taglio.armTaglioRich, b.risultati.taglio.armTaglioRich);
    EXPECT_EQ(a.risultati.taglio.armTaglioCalc, b.risultati.taglio.armTaglioCalc);
    EXPECT_EQ(a.risultati.combStaffe, 1);
    EXPECT_EQ(b.risultati.combStaffe, 2);
    // The shear lines stay those of the combination that governs the concrete.
    EXPECT_EQ(a.risultati.combTaglio, 2);
    EXPECT_EQ(b.risultati.combTaglio, 1);
    EXPECT_EQ(a.risultati.taglio.taglioSdGov, b.risultati.taglio.taglioSdGov);
}

// Struts that crush under one combination leave the demand of the others as it is, whatever
// the order: it was stored only when the crushing came last (22 cm² against 0). The 100 x 40
// section, d = 20 + 15 = 35, bent bars at 45° (cot beta = 1), fcd = 0.85 x 25 / 1.5 MPa:
// A = 0.9 d bw alpha_c 0.5 fcd, VRd,max(cot theta = 1) = A (1 + 1) / 2 = A = 227,447 kg < 300
// t, which crush the struts (NTC 2008 eq. 4.1.19); 60 t stay below A (1 + 2.5) / 7.25 =
// 109,802 kg, cot theta = 2.5, and ask for Asw/s = 100 VEd / (0.9 d fyd sin 45° (1 + 2.5))
// = 19.295 cm²/m (eq. 4.1.18).
TEST(CalcSlVerifica, PlintoTieneLaDomandaAncheConLeBielleSchiacciate)
{
    const std::array<double, 5> schiaccia{0, -1500000, 0, 0, 300000}, domanda{0, -1500000, 0, 0, 60000};
    const EsitoSezione a = plintoDueCombinazioni(schiaccia, domanda), b = plintoDueCombinazioni(domanda, schiaccia);
    const double fyd = 450 / 1.15 * 10.19367991845056;   // kg/cm², the fixture's B450C
    const double asw = 100 * 60000 / (0.9 * 35 * fyd * std::sqrt(0.5) * 3.5);
    for (const EsitoSezione* v : {&a, &b}) {
        EXPECT_EQ(v->risultati.esitoTaglio, -3);
        EXPECT_NEAR(v->risultati.taglio.armTaglioRich, asw, 1e-9 * asw);
    }
    EXPECT_NEAR(asw, 19.295, 0.001);
    EXPECT_EQ(a.risultati.combStaffe, 2);
    EXPECT_EQ(b.risultati.combStaffe, 1);
    // The shear lines are those of the combination that crushes the struts.
    EXPECT_EQ(a.risultati.combTaglio, 1);
    EXPECT_EQ(b.risultati.combTaglio, 2);
}
