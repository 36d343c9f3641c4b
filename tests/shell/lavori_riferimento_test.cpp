// Reference jobs run end to end through the design driver with the program's own footing
// calculator; their results files are read back and compared field by field.
//
// The jobs, their numbers and the hand checks are in lavori_riferimento.cpp.
#include "data/bicchiere_elem_quze.h"
#include "foundation/testi.h"
#include "lavori_riferimento.h"
#include "materials/unita.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <gtest/gtest.h>

namespace {

void vicino(double atteso, double valore, const char* campo)
{
    EXPECT_NEAR(valore, atteso, 1e-6 * std::max(1.0, std::abs(atteso))) << campo;
}

TEST(LavoriRiferimento, RisultatiCampoPerCampo)
{
    for (const Riferimento& r : lavoriRiferimento()) {
        SCOPED_TRACE(r.nome);
        // Each job's folder stays under the test's working folder for inspection.
        const std::string cartella = "lavori_riferimento/" + std::string(r.nome) + "/";
        std::filesystem::remove_all(cartella);
        const EsitoLavoro e = eseguiLavoro(r.lavoro, cartella);
        ASSERT_TRUE(e.risultati);
        EXPECT_TRUE(std::any_of(e.eventi.begin(), e.eventi.end(), [&](const EventoUtente& u) {
            return u.genere == EventoUtente::Box && u.testo == caricaTesto(r.testoFinale);
        }));
        EXPECT_EQ(e.risul.progetto, 1);
        for (size_t i = 0; i < 4; ++i)
            vicino(r.vertici[i], e.risul.tensVertici[i], "tensione al vertice");
        const RisulDir* dir[2] = {&e.risul.risulDirX, &e.risul.risulDirY};
        for (int d = 0; d < 2; ++d) {
            vicino(r.momento[d], dir[d]->momentoFilo, "momento al filo");
            vicino(r.areaInf[d], dir[d]->areaInf, "area inferiore");
            vicino(r.sicurezza[d], dir[d]->sicMin, "sicurezza");
            EXPECT_EQ(dir[d]->numDritti, r.dritti[d]);
            EXPECT_EQ(dir[d]->diamDritti, 10);
        }
        // The values worked by hand that the validation report shows beside the program's.
        for (const ControlloIndipendente& c : r.controlli)
            EXPECT_NEAR(c.programma(e), c.valore, scartoAmmesso * std::abs(c.valore)) << c.grandezza;
    }
}

// The same job computes the same in SI and in technical units: every field of its
// results record, byte for byte. The technical units are chosen once the job is made, so
// that both runs work on the same material (the built-in one takes its Rck from the unit
// system it is made in).
TEST(LavoriRiferimento, StessiRisultatiNeiDueSistemiDiUnita)
{
    std::vector<std::pair<std::string, std::string>> lavori;
    for (const Riferimento& r : lavoriRiferimento())
        lavori.emplace_back(r.nome, r.lavoro);
    lavori.emplace_back("servizio", lavoroServizio);
    const SistemaUnita unita = sistemaUnita;
    for (const auto& [nome, lavoro] : lavori) {
        SCOPED_TRACE(nome);
        sistemaUnita = SistemaUnita::si;
        impostaEtichetteUnita();
        const EsitoLavoro si = eseguiLavoro(lavoro, "unita/" + nome + "/si/");
        const EsitoLavoro tecniche = eseguiLavoro(lavoro, "unita/" + nome + "/tecniche/", [](FormaProva&) {
            sistemaUnita = SistemaUnita::tecnico;
            impostaEtichetteUnita();
        });
        ASSERT_TRUE(si.risultati);
        ASSERT_TRUE(tecniche.risultati);
        EXPECT_TRUE(si.risul.immagine() == tecniche.risul.immagine());
        EXPECT_EQ(si.risul.risulDirX.taglioRdc1, tecniche.risul.risulDirX.taglioRdc1);
    }
    sistemaUnita = unita;
    impostaEtichetteUnita();
}

// ρL of the NTC shear is the bottom bars' (NTC 2018 4.1.2.3.5.1, EN 1992-1-1 6.2.2(1)):
// in the NTC 2018 job 5 Ø10 straight and the 2 bottom legs of the closed stirrup-bars,
// 7 x 0.7854 = 5.4978 cm² over bw d = 200 x 55.5: ρL = 0.00049530 (the top legs, stretched
// too above the neutral axis, made it 9 Ø10, 0.00063682). With k = 1 + √(200/555) =
// 1.600300 and fck = 0.83 x 30 = 24.9 MPa: VRd1 = 0.18 k (100 ρL fck)^(1/3) / 1.5 bw d =
// 0.205938 MPa x 1,110,000 mm² = 228,591 N = 23,301.9 kg (eq. 4.1.23).
TEST(LavoriRiferimento, RhoLDelleSoleBarreInferiori)
{
    const EsitoLavoro e = eseguiLavoro(lavoriRiferimento()[0].lavoro, "lavori_riferimento/rho/");
    ASSERT_TRUE(e.risultati);
    const RisulDir& x = e.risul.risulDirX;
    EXPECT_NEAR(x.rhoL, 7 * 0.785398163 / (200 * 55.5), 1e-9);
    const double k = 1 + std::sqrt(200 / 555.0);
    const double vrd1 = 0.18 * k * std::cbrt(100 * x.rhoL * 24.9) / 1.5 * 2000 * 555 / 9.81;
    EXPECT_NEAR(x.taglioRdc1, vrd1, 1e-6 * vrd1);
    EXPECT_NEAR(x.taglioRdc1, 23301.9, 0.5);
}

std::string testoFile(const std::string& percorso)
{
    std::ifstream f(percorso, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The socket of the reference job above, designed by the program's socket designer: its
// results file is written whether or not every socket check passes.
TEST(LavoriRiferimento, BicchiereProgettatoScriveIlSuoFile)
{
    const std::string cartella = "lavori_riferimento/bicchiere progettato/";
    std::filesystem::remove_all(cartella);
    const EsitoLavoro e = eseguiLavoro(R"(metodo 1
normativa 3
dimensioni 100 100 100 100 60
terreno 30 20 1800 2.5
bicchiere 1
comb 2 60000 2000 1000 0 0
)", cartella, [](FormaProva& f) {
        // The pocket widened from 35 to 36 cm along B, for the 6 cm of play round the
        // 30 cm column at the base that a designed socket needs.
        f.bicchiere->Bii = 36;
        f.bicchiere->Bei = 71;
    });
    ASSERT_TRUE(e.risultati);
    ASSERT_TRUE(e.risultatiBicc);
    EXPECT_EQ(std::filesystem::file_size(RisulBicc::nomeFile(e.cartella)), 2040u);
    EXPECT_EQ(e.risulBicc.marcatore, 1234);
    EXPECT_EQ(e.risulBicc.origineBarre, RisulBicc::Progettate);
    // The walls as two frusta, h/3·(A1 + A2 + √(A1·A2)): 80 x 71 to 70 x 60 outside, 45 x 36
    // to 50 x 40 inside, 50 high.
    const double volume = 50.0 / 3 * (5680 + 4200 + std::sqrt(5680.0 * 4200)) -
                          50.0 / 3 * (1620 + 2000 + std::sqrt(1620.0 * 2000));
    vicino(volume, e.risulBicc.volumeCls, "volume del bicchiere");
    vicino(50, e.risulBicc.lp, "tratto di pilastro nel bicchiere");  // Hi 50 − 0 below the column
    EXPECT_GT(e.risulBicc.diamPrimo, 0);
    // The report carries the socket's checks.
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("Verifiche del bicchiere"), std::string::npos);
}

// A design from the driver leaves every document of the job and, with the option set, the
// construction drawing's DXF named after the job.
TEST(LavoriRiferimento, ProgettoScriveRelazioneRiepilogoDistintaEDxf)
{
    const std::string cartella = "lavori_riferimento/documenti/";
    std::filesystem::remove_all(cartella);
    const EsitoLavoro e = eseguiLavoro(std::string(lavoriRiferimento()[0].lavoro) + "dxf 1\n", cartella);
    ASSERT_TRUE(e.risultati);
    for (const char* nome : {"Relaz.rtf", "Ris.rtf", "Distinta.rtf", "Lavoro.dxf"})
        EXPECT_TRUE(esisteFile(e.cartella + nome)) << nome;
    // The largest corner stress of the NTC 2018 job, 1.92378 kg/cm² = 0.1887 N/mm².
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("0.1887"), std::string::npos);
    // Each direction's own effective depth: 60 - 4 - 0.5 for x, one Ø10 less for y on top.
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("d=55.50 cm"), std::string::npos);
    EXPECT_NE(testoFile(e.cartella + "Relaz.rtf").find("d=54.50 cm"), std::string::npos);
    // The bill has the drawing's lengths: no refusal, and the straight bars are listed.
    EXPECT_FALSE(std::any_of(e.eventi.begin(), e.eventi.end(),
                             [](const EventoUtente& u) { return u.testo == caricaTesto(10381); }));
    EXPECT_NE(testoFile(e.cartella + "Distinta.rtf").find("Inferiori dir. A-A"), std::string::npos);

    // Without the option no DXF is written.
    const EsitoLavoro senza = eseguiLavoro(lavoriRiferimento()[0].lavoro, "lavori_riferimento/senza dxf/");
    EXPECT_FALSE(esisteFile(senza.cartella + "Lavoro.dxf"));
}

// Sliding of the NTC 2008 job: its first combination governs (H = √(1000² + 500²) =
// 1118.03 kg). The weights resist, so they enter with their favourable factor 1.0:
// V = 80000 + 7135.6 = 87135.6 kg (concrete 200·200·70·2548.42e-6), R = V·tan 20° =
// 31714.76 kg, Ks = R/H = 28.3665. The printed line recomputes: R and H in N (× 9.81)
// 311121.76/10967.91 = 28.37 (the factored weight gave 318765.13 beside the same Ks).
TEST(LavoriRiferimento, ScorrimentoStampatoConIPesiDelFattore)
{
    const EsitoLavoro e = eseguiLavoro(lavoriRiferimento()[1].lavoro, "lavori_riferimento/scorrimento/");
    ASSERT_TRUE(e.risultati);
    vicino(87135.576, e.risul.nTotScorr, "Ntot dello scorrimento");
    vicino(28.3665401, e.risul.ksScorr, "Ks");
    const std::string ris = testoFile(e.cartella + "Ris.rtf");
    EXPECT_NE(ris.find("311121.76/10967.91 N = 28.37"), std::string::npos) << ris;
    EXPECT_EQ(ris.find("318765.13"), std::string::npos);
}

// The seismic factors follow the friction angle the calculation runs with, not the one of
// the moment the seismic data were asked (φ 22° gave 0.9273 stored): with kh of the SLV
// 0.0784 and φ 30°, Zq = Zγ = (1 − 0.0784/tan 30°)^0.35 = 0.864208^0.35 = 0.950203 and
// Zc = 1 − 0.32·0.0784 = 0.974912 (Circolare NTC 2008 C7.11.5.3.1, after Paolucci and Pecker).
TEST(LavoriRiferimento, FattoriSismiciDalTerrenoDelCalcolo)
{
    const EsitoLavoro e = eseguiLavoro(std::string(lavoriRiferimento()[7].lavoro) + "kh 0.0784 0.9272748\n",
                                       "lavori_riferimento/fattori sismici/");
    ASSERT_TRUE(e.risultati);
    // The bearing capacity of the seismic combination governs and ran with them.
    vicino(0.974912, e.risul.fattoriSismici[0], "Zc");
    vicino(0.9502027, e.risul.fattoriSismici[1], "Zq");
    vicino(0.9502027, e.risul.fattoriSismici[2], "Zγ");
    const std::string relazione = testoFile(e.cartella + "Relaz.rtf");
    EXPECT_NE(relazione.find("0.9749; Zq="), std::string::npos);
    EXPECT_NE(relazione.find("0.9502;"), std::string::npos);
    EXPECT_EQ(relazione.find("0.9273"), std::string::npos);
}

}  // namespace
