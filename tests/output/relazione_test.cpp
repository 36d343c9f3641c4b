// The calculation report and the results summary written from a results file: the
// sections the options ask for, the verdicts, the numbers in the job's units, the
// missing-results refusal and the picture of the sketch.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "common/fixtures.h"
#include "footing/confronti_ammissibili.h"
#include "footing/confronti_cono.h"
#include "footing/confronti_taglio.h"
#include "editor/celle_unite.h"
#include "editor/lettore_rtf.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "platform/file_bin.h"
#include "platform/interfaccia_utente.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>

namespace {

// A writer whose sketch is a small bitmap, as the window's writer leaves one.
class WriterProva : public OutQuzetRtf {
public:
    using OutQuzetRtf::OutQuzetRtf;
    bool conSchizzo = false;
    std::string schizzo;

protected:
    bool catturaSchizzo(const std::string& percorso) override
    {
        if (!conSchizzo)
            return false;
        schizzo = percorso;
        // 2 x 2 pixels, 24 bits, bottom-up: red, green / blue, white.
        std::vector<uint8_t> b(54 + 16, 0);
        const uint8_t intestazione[] = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 2, 0, 0, 0,
                                        2,   0,   0,  0, 1, 0, 24, 0};
        std::copy(std::begin(intestazione), std::end(intestazione), b.begin());
        const uint8_t pixel[] = {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0};
        std::copy(std::begin(pixel), std::end(pixel), b.begin() + 54);
        scriviByteFile(percorso, b);
        return true;
    }
};

struct Relazione : ::testing::Test {
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    WriterProva writer{&lavoro};

    void SetUp() override
    {
        sistemaUnita = SistemaUnita::tecnico;
        impostaEtichetteUnita();
        sollecitazioniK = 0;
        metodoCalcolo = MetodoCalcolo::statiLimite;
        lavoro.vari.codiceNormativa = normativa::ntc2008;
        lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio2;
    }
    std::string relazione() const { return lavoro.dirDatiLavoro + "Relaz.rtf"; }
    std::string scrivi(int kind = 0)
    {
        EXPECT_EQ(writer.scriviRelazione(kind), 1);
        return testoRtf(lavoro.dirDatiLavoro + (kind ? "Ris.rtf" : "Relaz.rtf"));
    }
};

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

TEST_F(Relazione, LimitStateReportHoldsEverySectionAndTheResultsNumbers)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    for (const char* s : {"Quzeto: Prova", "METODO DI CALCOLO: Stati limite;", "Materiale quzeto: C25/30_B450C",
                          "Sezione pilastro sovrastante: 30x30", "SOLLECITAZIONI SLU A1",
                          "VERIFICHE DEL QUZETO BASSO", "(tra parentesi la combinazione piu' gravosa)",
                          "Sezione interamente reagente", "- Verifica allo scorrimento  S.L.U.",
                          "Forze orizzontali nulle", "VERIFICHE TUTTE POSITIVE"})
        EXPECT_TRUE(contiene(t, s)) << s;
    // Qlim = qlim B L = 6.5 x 200 x 200 = 260000 kg; Qlim / gammaR = 260000 / 2.3 = 113043.48 kg.
    EXPECT_TRUE(contiene(t, "Qlim=qlim•B•L=260000.00 Kg")) << t;
    EXPECT_TRUE(contiene(t, "Qlim/γR=260000.00/2.3000=113043.48  > N=60000.00 Kg   => VERIFICA POSITIVA")) << t;
    // The vertex table: vertex 3 at (Ad, Bs) carries the greatest pressure.
    EXPECT_TRUE(contiene(t, "3 |          100.00 |          100.00 |          2.0000")) << t;
    // The load table prints Mx with the sign the user typed.
    EXPECT_TRUE(contiene(t, "-1500")) << t;
    // V = 200 x 200 x 60 cm³ = 2.4 m³; P = 2.4 x 2500 kg/m³.
    EXPECT_TRUE(contiene(t, "V = 2.40 mc")) << t;
}

TEST_F(Relazione, StressesFollowTheJobsUnits)
{
    sistemaUnita = SistemaUnita::si;
    unitaTensioniMPa = 1;
    impostaEtichetteUnita();
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    // 2.0 kg/cm² x 0.0980665 = 0.1961 MPa (exact factor of the SI units).
    EXPECT_TRUE(contiene(t, "σt (MPa)")) << t;
    EXPECT_TRUE(contiene(t, "0.196")) << t;
    sistemaUnita = SistemaUnita::tecnico;
    impostaEtichetteUnita();
}

TEST_F(Relazione, AFailedCheckTurnsTheVerdict)
{
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.caricoLimite = 100000;  // 100000 / 2.3 = 43478.26 < 60000
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Qlim/γR=100000.00/2.3000=43478.26  < N=60000.00 Kg")) << t;
    EXPECT_TRUE(contiene(t, caricaTesto(20782)));
    EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********"));
    EXPECT_FALSE(contiene(t, "VERIFICHE TUTTE POSITIVE\n"));
}

TEST_F(Relazione, PerimeterAlongTheColumnPrintsItsOwnBeta)
{
    // u0 takes the beta of its own perimeter: the line of u0 names it, since the beta
    // printed above belongs to the critical perimeter.
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.punzU.beta = 2.9473;
    r.punzU.letture.forma = FormaBeta::circolare;
    r.punzU0.beta = 5.0970;
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "β=1+0.6*π*e/(D+2a)=2.9473: ")) << t;
    EXPECT_TRUE(contiene(t, "< vRd max (β=5.0970 in u0)")) << t;
}

TEST_F(Relazione, CircularColumnPrintsTheBetaOfItsWholePerimeter)
{
    // The check of a circular inner column whose perimeter the base does not cut: EN
    // 1992-1-1 eq. 6.42, beta = 1 + 0.6 pi e / (D + 2a), e = My / VEd,red = 98.1e6 /
    // 500,000 = 196.2 mm, a = 2 d = 800 mm, D the column's 300 mm across:
    // 1 + 0.6 pi 196.2 / 1900 = 1.194641, as the check records it.
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.dPunz = 400;
    r.punzU.aSuD = 2;
    r.punzU.vEdRid = 500000;
    r.punzU.mEd = {0, 98.1e6};
    r.punzU.beta = 1.194641;
    LettureBeta& l = r.punzU.letture;
    l.forma = FormaBeta::circolare;
    l.azione = 500000;
    l.a = 800;
    l.diametro = 300;
    l.M = {0, 98.1e6};
    l.eCerchio = 196.2;
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "β=1+0.6*π*e/(D+2a)=1.1946: pilastro circolare, perimetro u intero (EN 1992-1-1 eq. 6.42)")) << t;
    // In the job's technical units: My = 10,000,000 kg·mm over VEd,red = 50,968.4 kg.
    EXPECT_TRUE(contiene(t, "Mx=0.0, My=10000000.0 Kgmm; e=sqrt(Mx²+My²)/VEd rid=196.2 mm; D=300.0 mm, a=800.0 mm;")) << t;
}

TEST_F(Relazione, ShearBarsCompareWholeAreasAndSayTheirUnits)
{
    // NTC: the demand Asw/s = 19.91 cm²/m over the 1.35 m the bent bars serve is
    // 19.91 x 1.35 = 26.88 cm² (the calculation keeps both); 10 Ø16 bent bars hold
    // 10 x 2.0106 = 20.11 cm² < 26.88: not enough, though more than 19.91.
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.risulDirX.statoArmTaglio = 1;
    r.risulDirX.verTaglio = 1;
    r.risulDirX.armTaglioCalc = 19.91;
    r.risulDirX.armTaglioRich = 19.91 * 1.35;
    lavoro.arma.armaturaX.numTaglio = 10;
    lavoro.arma.armaturaX.diamTaglio = 16;
    // The check compares the bars it ran with, as the calculation records it.
    registraConfrontiTaglio(r, lavoro.arma, true);
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "AfTgNec = Asw/s•L = 19.91 cm²/m • 1.35 m = 26.88 cm²")) << t;
    EXPECT_TRUE(contiene(t, "= 20.11 cm²  <  AfTgNec")) << t;
    EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********"));
}

TEST_F(Relazione, OutcomesWithoutABearingCapacityFailTheReport)
{
    for (int esito : {-1, -7}) {
        RisulQuz r = LavoroRelazione::risultatiTipici();
        r.esitoCarLim = esito;
        lavoro.scriviRisultati(r);
        const std::string t = scrivi();
        EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********")) << esito;
        if (esito == -7) {
            EXPECT_TRUE(contiene(t, "La formula di Terzaghi non può essere applicata in quanto  D>B."));
        }
    }
}

TEST_F(Relazione, ABearingCapacityThatIsNotANumberChecksNothing)
{
    // A NaN compares false both ways: Qlim/γR >= N and σmax > σamm must not read as passed.
    // The allowable pressure is checked here under allowable stresses (D.M. 1996).
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    lavoro.vari.codiceNormativa = normativa::dm1996;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        RisulQuz r = LavoroRelazione::risultatiTipici();
        r.metodo = 0;
        r.idCombCarLim = {ApproccioGeotecnico::nessuno, -1, FamigliaCarichi::ta};
        (caso == 0 ? r.caricoLimite : r.qamm) = nan;
        lavoro.scriviRisultati(r);
        const std::string t = scrivi(1);
        EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********")) << t;
        EXPECT_FALSE(contiene(t, "VERIFICHE TUTTE POSITIVE\n"));
    }
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

// The report says and checks by the method its results were calculated by, whatever the
// configuration says now: the method may have been changed since the calculation.
TEST_F(Relazione, TheMethodIsTheOneOfTheResultsNotTheConfiguredOne)
{
    lavoro.vari.codiceNormativa = normativa::dm1996;
    struct Caso { MetodoCalcolo configurato; int risultati; const char* metodo; const char* carichi; } casi[] = {
        {MetodoCalcolo::tensioniAmmissibili, 1, "METODO DI CALCOLO: Stati limite;", "SOLLECITAZIONI Combinazioni SLU statiche"},
        {MetodoCalcolo::statiLimite, 0, "METODO DI CALCOLO: Tensioni Ammissibili;", "SOLLECITAZIONI Combinazioni T.A. statiche"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.metodo);
        metodoCalcolo = c.configurato;
        RisulQuz r = LavoroRelazione::risultatiTipici();
        r.metodo = c.risultati;
        lavoro.scriviRisultati(r);
        const std::string t = scrivi();
        EXPECT_TRUE(contiene(t, c.metodo)) << t;
        EXPECT_TRUE(contiene(t, c.carichi));
        // Limit-state results read by allowable stresses name a combination no table of that
        // method has, and record no stresses: those checks are not made, for the reasons
        // printed.
        if (c.risultati == 0) {
            const OutQuzetRtf::Verdetto v = writer.verdetto(0);
            EXPECT_EQ(motivoNonEseguita(v, NomeVerifica::caricoLimite), "- Impossibile eseguire la Verifica carico limite verticale");
            EXPECT_EQ(motivoNonEseguita(v, NomeVerifica::flessione), caricaTesto(21928));
            EXPECT_EQ(v.negative, 0);
            EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE ESEGUITE **********")) << t;
        }
    }
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

TEST_F(Relazione, OptionsLeaveTheirPartsOut)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    writer.impostazioni.parti = {0, 1, 0, 0, 0};
    const std::string t = scrivi();
    EXPECT_FALSE(contiene(t, "Quzeto: Prova"));
    EXPECT_FALSE(contiene(t, "SOLLECITAZIONI"));
    EXPECT_FALSE(contiene(t, "VERIFICHE DEL QUZETO"));
    EXPECT_FALSE(contiene(t, "Pressioni sul terreno nei vertici"));
    // Without the checks no verdict is given.
    EXPECT_FALSE(contiene(t, "VERIFICHE TUTTE POSITIVE"));
    EXPECT_TRUE(contiene(t, "METODO DI CALCOLO"));
}

TEST_F(Relazione, SummaryStartsWithTheChecksWhateverTheOptions)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    writer.impostazioni.parti = {1, 1, 1, 0, 1};
    const std::string t = scrivi(1);
    EXPECT_EQ(t.find("VERIFICHE DEL QUZETO BASSO"), t.find_first_not_of(" \n"));
    EXPECT_FALSE(contiene(t, "(tra parentesi la combinazione piu' gravosa)"));
    EXPECT_FALSE(contiene(t, "Pressioni sul terreno nei vertici"));
    EXPECT_TRUE(contiene(t, "VERIFICHE TUTTE POSITIVE"));
}

TEST_F(Relazione, AllowableStressReportPrintsItsOwnChecks)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    lavoro.vari.verifSempreSigT = false;
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.metodo = 0;   // the run was by allowable stresses
    r.qamm = 2.5;
    r.tauPunzMax = 1;
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "METODO DI CALCOLO: Tensioni Ammissibili;"));
    EXPECT_TRUE(contiene(t, "SOLLECITAZIONI Combinazioni T.A. statiche"));
    EXPECT_TRUE(contiene(t, "Decreto Ministeriale 9-01-1996 e D.M. 11-03-1988 per i terreni"));
    // The greatest pressure 2.0 against the hand value 2.5 kg/cm² typed in the job.
    EXPECT_TRUE(contiene(t, "max= 2.0000 < ")) << t;
    EXPECT_TRUE(contiene(t, "- Verifica al punzonamento"));
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

TEST_F(Relazione, AllowableStressPunchingCountsThePunchingBarsEnteredBesideTheBentOnes)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.metodo = 0;   // the run was by allowable stresses
    const Materiale& m = lavoro.materiale();
    r.tauPunzMax = (m.tauC0 + m.tauC1) / 2;   // over tc0, under tc1: bars are needed
    // The check of combination 1 as the calculation records it: its force on the cone.
    lavoro.vari.codiceNormativa = normativa::dm1996;
    r.combPunzTA = 1;
    r.idCombPunzTA.famiglia = FamigliaCarichi::ta;
    r.forzaPunz = r.tauPunzMax * 18000 / 1.5;
    r.superficiePunz = 18000;
    r.risulDirX.areaPunzSempl = r.risulDirY.areaPunzSempl = 5;
    // x: 2Ø12 bent = 2.26 cm², with 2 rows of 2Ø14 punching bars 4·1.539 = 6.16: 8.42 cm² > 5.
    // y: 2Ø12 bent alone, 2.26 cm² < 5.
    for (ArmaturaDirezione* a : {&lavoro.arma.armaturaX, &lavoro.arma.armaturaY})
        a->numTaglio = 2, a->diamTaglio = 12;
    lavoro.arma.armaturaX.numPunzonamento = 2;
    lavoro.arma.armaturaX.diamPunzonamento = 14;
    lavoro.arma.numFilePunz = 2;
    // The check compares the bars it ran with, as the calculation records it.
    registraConfrontiCono(r, lavoro.arma);
    registraConfrontiAmmissibili(r, m);
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "AfpIns (2Ø12 + 4Ø14) = 8.42  >  Afpx")) << t;
    EXPECT_TRUE(contiene(t, "AfpIns (2Ø12) = 2.26  <  Afpy"));
    EXPECT_TRUE(contiene(t, "Ferri piegati a punzonamento direzione X : 4Ø14"));
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

TEST_F(Relazione, MissingOrShortResultsGiveNoDocument)
{
    EXPECT_EQ(writer.scriviRelazione(0), 0);
    scriviByteFile(RisulQuz::nomeFile(lavoro.dirDatiLavoro), std::vector<uint8_t>(100, 0));
    EXPECT_EQ(writer.scriviRelazione(0), 0);
    EXPECT_EQ(utente.contaBox(), 2);
    EXPECT_EQ(utente.ultimo()->testo, "Risultati mancanti. Eseguire i calcoli.");
    EXPECT_FALSE(esisteFile(relazione()));
}

TEST_F(Relazione, AMissingMaterialIsNamedAndStopsTheReport)
{
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    lavoro.mate.nomeMaterialeFondazione = "C99";
    EXPECT_EQ(writer.scriviRelazione(0), 0);
    EXPECT_TRUE(contiene(utente.ultimo()->testo, "C99"));
    EXPECT_FALSE(esisteFile(relazione()));
}

TEST_F(Relazione, TheSketchGoesInAsAPictureAndItsFileGoes)
{
    writer.conSchizzo = true;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "[immagine]"));
    const std::vector<uint8_t> b = leggiByteFile(relazione());
    EXPECT_TRUE(contiene(std::string(b.begin(), b.end()), "\\pict\\jpegblip"));
    EXPECT_EQ(writer.schizzo, lavoro.dirDatiLavoro + "imgQuzeto.bmp");
    EXPECT_FALSE(esisteFile(writer.schizzo));
    EXPECT_TRUE(utente.eventi.empty());
}

TEST_F(Relazione, LabelsOfTheCombinations)
{
    struct Caso {
        int codice, metodo, numero;
        IdCombinazione id;
        const char* atteso;
    };
    using enum FamigliaCarichi;
    const Caso casi[] = {{0, 0, 3, {ApproccioGeotecnico::nessuno, -1, ta}, "comb. 3"},
                         {0, 0, 3, {ApproccioGeotecnico::nessuno, -1, slv}, "comb. 3 sism"},
                         {2, 1, 4, {ApproccioGeotecnico::approccio1, 2, slu}, "comb. 4 SLU A2+M2+R2"},
                         {2, 1, 4, {ApproccioGeotecnico::approccio1, 3, slu}, "XXXXXXXXXXX"},
                         {2, 1, 2, {ApproccioGeotecnico::approccio2, 1, slv}, "comb. 2 SLV sismica+M1+R3"},
                         {2, 1, 5, {ApproccioGeotecnico::approccio1, 1, slv}, "comb. 5 SLV sismica+M1+R1"}};
    for (const Caso& c : casi) {
        lavoro.vari.codiceNormativa = Normativa(c.codice);
        metodoCalcolo = metodoCalcoloDaNumero(c.metodo);
        std::string t;
        EXPECT_EQ(writer.nomeCombinazione(t, c.numero, c.id), 1);
        EXPECT_EQ(t, c.atteso);
    }
    // A service table, and a number no family has (a file from elsewhere), name nothing.
    for (FamigliaCarichi f : {sleRara, static_cast<FamigliaCarichi>(7)}) {
        std::string t = "prima";
        EXPECT_EQ(writer.nomeCombinazione(t, 1, {ApproccioGeotecnico::approccio2, 1, f}), 0);
        EXPECT_EQ(t, "prima");
    }
    metodoCalcolo = MetodoCalcolo::statiLimite;
}

TEST_F(Relazione, EverySingleCombinationOfAFamilyIsWritten)
{
    lavoro.vari.visualizzaRisTutteComb = true;
    lavoro.soll[2]->numComb = 3;
    for (const char* base : {nomeRisultCarLim, nomeRisultSigPunz}) {
        FileBin f;
        ASSERT_TRUE(f.apri(nomeFileRisulComb(lavoro.dirDatiLavoro, base, FamigliaCarichi::slu, 1), "wb"));
        for (int i = 0; i < 3; ++i) {
            RisulQuz r = LavoroRelazione::risultatiTipici();
            r.qlim = 5 + i;  // the bearing capacity comes from the first file
            scriviRisulComb(f, i, r);
        }
    }
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Combinazioni SLU Approccio 2 - Combinazioni: A1+M1+R3"));
    EXPECT_TRUE(contiene(t, "----------- Comb. nro 3"));
    EXPECT_TRUE(contiene(t, "qlim=7.00000 Kg/cm²"));
}

// The seismic combinations take no A factors: their families are headed as their lines
// are labelled ("comb. 1 SLV sismica+M1+R1").
TEST_F(Relazione, TheSeismicFamiliesAreHeadedAsTheirLines)
{
    lavoro.vari.visualizzaRisTutteComb = true;
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio1;
    lavoro.sismici.inZonaSismica = 1;
    for (int k : {2, 3, 4})
        lavoro.soll[k]->numComb = 1;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Combinazioni SLU Approccio 1 - Combinazioni 1: A1+M1+R1")) << t;
    EXPECT_TRUE(contiene(t, "Combinazioni SLV Approccio 1 - Combinazioni 1: sismica+M1+R1")) << t;
    EXPECT_TRUE(contiene(t, "Combinazioni SLV Approccio 1 - Combinazioni 2: sismica+M2+R2")) << t;
    EXPECT_FALSE(contiene(t, "SLV Approccio 1 - Combinazioni 1: A1")) << t;
}

TEST_F(Relazione, LibreOfficeReadsTheSameHeadingsAndNumbers)
{
    if (!libreOfficePresente())
        GTEST_SKIP() << "LibreOffice is not installed";
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    ASSERT_EQ(writer.scriviRelazione(0), 1);
    const std::string t = testoLibreOffice(relazione());
    for (const char* s : {"Quzeto: Prova", "VERIFICHE DEL QUZETO BASSO", "260000.00", "113043.48",
                          "VERIFICHE TUTTE POSITIVE"})
        EXPECT_TRUE(contiene(t, s)) << s << "\n" << t;
}

}  // namespace

namespace {

TEST_F(Relazione, ShearTermsAreStressesInTheJobsUnit)
{
    RisulQuz r = LavoroRelazione::risultatiTipici();
    // NTC 2018 eq. 4.1.15: vmin = 0.035 k^1.5 fck^0.5 = 0.035 x 2^1.5 x 25^0.5 = 0.49497 MPa,
    // kept by the calculation through the exact N-to-kg factor; sigma_cp = 0.5 kg/cm².
    const double vmin = 0.035 * std::pow(2.0, 1.5) * 5;
    r.risulDirX.vMin = convKnTonEsatta(vmin);
    r.risulDirX.tensCompMedia = 0.5;
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    // In the technical units: vmin 0.49497 MPa = 5.0456 kg/cm² and sigma_cp 0.5 kg/cm² as it
    // is, the stresses the resistances were worked with.
    EXPECT_TRUE(contiene(t, "σcp=0.5000 Kg/cm², Vmin=5.0456 Kg/cm²")) << t;
}

}  // namespace

namespace {

TEST_F(Relazione, ACriticalPerimeterOverItsResistanceWithoutUOutFails)
{
    RisulQuz r = LavoroRelazione::risultatiTipici();
    r.punzU.vEdTens = 0.6;  // MPa, above vRd,c = 0.5
    lavoro.scriviRisultati(r);
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "E' necessario inserire l'armatura a punzonamento " + caricaTesto(20782))) << t;
    EXPECT_TRUE(contiene(t, "Lo spessore della base è insufficiente."));
    EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********"));
}

}  // namespace

namespace {

TEST_F(Relazione, SeismicDataFromTheSiteHazard)
{
    lavoro.sismici.inZonaSismica = 1;
    lavoro.sismici.tipoDatiSismici = 7;
    lavoro.sismici.sitoDaCoordinate = 0;
    lavoro.sismici.indiceIsola = 3;
    lavoro.sismici.catSottosuolo = 9;
    lavoro.sismici.ag = {0.5, 0.6, 1.5, 1.9};
    lavoro.soll[4]->numComb = 1;
    lavoro.vari.angAttrTer = 0;
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Considera la sismicità: Si"));
    EXPECT_TRUE(contiene(t, "Classe d'uso (Art. 2.4.2.): Classe II"));
    EXPECT_TRUE(contiene(t, "Isola:: Pantelleria")) << t;
    EXPECT_TRUE(contiene(t, "Categoria di sottosuolo (Art. 3.2.2): E"));
    EXPECT_TRUE(contiene(t, "SLV |   1.5000"));
    EXPECT_TRUE(contiene(t, "Zc=Zq=Zγ=1;"));
    // The SLV table follows the SLU one.
    EXPECT_TRUE(contiene(t, "SOLLECITAZIONI SLV"));
}

// The text of a cell, its paragraphs run together.
std::string testoCella(const Cella& c)
{
    std::string r;
    for (const Paragrafo& p : c.paragrafi)
        for (const Segmento& s : p.segmenti)
            r += s.testo;
    return r;
}

std::string unBlancoPerSpazio(const std::string& testo)
{
    std::string r;
    for (char c : testo) {
        const bool spazio = std::isspace(static_cast<unsigned char>(c));
        if (!spazio)
            r += c;
        else if (r.empty() || r.back() != ' ')
            r += ' ';
    }
    return r;
}

TEST_F(Relazione, EveryTableTitleIsOneCellOverTheWholeTable)
{
    lavoro.sismici.inZonaSismica = 1;
    lavoro.sismici.tipoDatiSismici = 7;
    lavoro.soll[2]->numComb = 3;  // the SLU A1 combinations
    lavoro.soll[4]->numComb = 1;  // the SLV ones
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    ASSERT_EQ(writer.scriviRelazione(0), 1);
    struct Attesa { std::string titolo; size_t righe, colonne; };
    // Title and heading rows above the values: 4 limit states, 3 and 1 combinations, 4 vertices.
    const Attesa attese[] = {{"Parametri di pericolosità sismica", 6, 4},
                             {"Parametri spettri orizzontali e Fv", 6, 6},
                             {"Coefficienti sismici fondazioni", 6, 5},
                             {"SOLLECITAZIONI SLU A1", 5, 6},
                             {"SOLLECITAZIONI SLV", 3, 6},
                             {"Pressioni sul terreno nei vertici della base (origine al centro del pilastro) (N.B. Le "
                              "parti in trazione non sono reagenti)", 6, 4}};
    const auto byte = leggiByteFile(relazione());
    const DocumentoRtf letto = leggiRtf(std::string(byte.begin(), byte.end()));
    for (const Attesa& a : attese) {
        const Tabella* trovata = nullptr;
        for (const Blocco& b : letto.blocchi)
            if (const auto* t = std::get_if<Tabella>(&b); t && testoCella(t->righe.at(0).at(0)) == a.titolo)
                trovata = t;
        ASSERT_NE(trovata, nullptr) << a.titolo;
        EXPECT_EQ(trovata->righe.size(), a.righe) << a.titolo;
        EXPECT_EQ(trovata->righe[0].size(), a.colonne) << a.titolo;
        EXPECT_EQ(celleUnite(*trovata, 0, 0, Direzione::Orizzontale), static_cast<int>(a.colonne)) << a.titolo;
    }

    // LibreOffice shows each title as the only cell of its row, spanning every column.
    // It breaks long lines of text, so any run of white space is read as one blank.
    const std::string html = unBlancoPerSpazio(htmlLibreOffice(relazione()));
    if (html.empty())
        GTEST_SKIP() << "LibreOffice is not installed";
    for (const Attesa& a : attese) {
        // The first 18 letters tell the titles apart and hold no accented one, which
        // LibreOffice may write as an entity.
        const size_t dove = html.find(a.titolo.substr(0, 18));
        ASSERT_NE(dove, std::string::npos) << a.titolo;
        const size_t inizio = html.rfind("<tr", dove);
        const std::string riga = html.substr(inizio, html.find("</tr>", dove) - inizio);
        size_t celle = 0;
        for (size_t i = riga.find("<td"); i != std::string::npos; i = riga.find("<td", i + 1))
            ++celle;
        EXPECT_EQ(celle, 1u) << riga;
        EXPECT_TRUE(contiene(riga, "colspan=\"" + std::to_string(a.colonne) + "\"")) << riga;
    }
}

}  // namespace

// The closing verdict counts the verdicts the checks recorded, one for each check: not the
// text the document happens to print. A name that says "VERIFICA NEGATIVA" fails nothing, an
// overturning check failed about both directions is one failed check, and the single
// combinations' verdicts, which detail the governing ones, count in no total.
namespace {

size_t quante(const std::string& t, const std::string& x)
{
    size_t n = 0;
    for (size_t p = t.find(x); p != std::string::npos; p = t.find(x, p + 1))
        ++n;
    return n;
}

// Results that pass every check, overturned in both directions with Kr = 1.1 < 1.5 about the
// edge each moment turns the footing towards.
RisulQuz ribaltatiInDueDirezioni()
{
    RisulQuz r = LavoroRelazione::risultatiTipici();
    for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        d->combRibaltamento = 1;
        d->idCombRibaltamento = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
        d->krRibaltamento = 1.1;
        d->krRichiesto = 1.5;
        d->momentoRibaltante = 1e5;
    }
    LavoroRelazione::registraEquilibrio(r);
    return r;
}

}  // namespace

// The material's name is the engineer's text: printed in the report's data, it is no check.
TEST_F(Relazione, UnNomeCheDiceVerificaNegativaNonENessunaVerifica)
{
    lavoro.materiale().nome = "VERIFICA NEGATIVA";
    lavoro.mate.nomeMaterialeFondazione = "VERIFICA NEGATIVA";
    lavoro.scriviRisultati(LavoroRelazione::risultatiTipici());
    const std::string t = scrivi(0);
    ASSERT_NE(t.find("Materiale quzeto: VERIFICA NEGATIVA"), std::string::npos) << t;
    EXPECT_NE(t.find("VERIFICHE TUTTE POSITIVE"), std::string::npos) << t;
    const OutQuzetRtf::Verdetto v = writer.verdetto(0);
    EXPECT_TRUE(v.positive);
    EXPECT_EQ(v.negative, 0);
    EXPECT_EQ(v.nonEseguite, 0);
    for (const VerdettoVerifica& x : v.verifiche)
        EXPECT_EQ(x.esito, EsitoVerifica::positiva);
}

// Kr = 1.1 < 1.5 about an edge of x and one of y: two lines fail, one check fails.
TEST_F(Relazione, IlRibaltamentoFallitoInDueDirezioniEUnaVerifica)
{
    lavoro.scriviRisultati(ribaltatiInDueDirezioni());
    const std::string t = scrivi(1);
    ASSERT_EQ(quante(t, "= 1.10 < 1.50"), 2u) << t;
    EXPECT_EQ(quante(t, "VERIFICA NEGATIVA"), 2u) << t;
    EXPECT_NE(t.find("********* VERIFICHE NON TUTTE POSITIVE **********"), std::string::npos) << t;
    const OutQuzetRtf::Verdetto v = writer.verdetto(1);
    EXPECT_FALSE(v.positive);
    EXPECT_EQ(v.negative, 1);
    EXPECT_EQ(v.nonEseguite, 0);
}

// Two single combinations listed under the governing checks: their verdicts are recorded as
// detail, and the totals stay those of the governing checks (one failure, none not made).
TEST_F(Relazione, LeSingoleCombinazioniSonoDettaglioENonContano)
{
    lavoro.vari.visualizzaRisTutteComb = true;
    lavoro.soll[2]->numComb = 2;
    const RisulQuz r = ribaltatiInDueDirezioni();
    for (const char* base : {nomeRisultCarLim, nomeRisultSigPunz}) {
        FileBin f;
        ASSERT_TRUE(f.apri(nomeFileRisulComb(lavoro.dirDatiLavoro, base, FamigliaCarichi::slu, 1), "wb"));
        for (int i = 0; i < 2; ++i)
            scriviRisulComb(f, i, r);
    }
    lavoro.scriviRisultati(r);
    const std::string t = scrivi(1);
    ASSERT_NE(t.find("----------- Comb. nro 2"), std::string::npos) << t;
    const OutQuzetRtf::Verdetto v = writer.verdetto(1);
    EXPECT_EQ(v.negative, 1) << t;
    EXPECT_EQ(v.nonEseguite, 0) << t;
    int dettaglio = 0;
    for (const VerdettoVerifica& x : v.verifiche)
        dettaglio += x.dettaglio ? 1 : 0;
    EXPECT_GT(dettaglio, 0);
}

// A check written over several lines, each with its verdict, is one check: failed where one
// line failed, else not made where one was not made, else passed.
TEST(RegistroVerdetti, UnaVerificaSuPiuRigheEUnVerdetto)
{
    using E = EsitoVerifica;
    struct Caso {
        std::vector<E> righe;
        E uno;
    };
    for (const Caso& c : {Caso{{E::positiva, E::negativa, E::negativa}, E::negativa},
                          Caso{{E::nonEseguita, E::negativa}, E::negativa},
                          Caso{{E::positiva, E::nonEseguita}, E::nonEseguita},
                          Caso{{E::positiva, E::positiva}, E::positiva}}) {
        RegistroVerdetti r;
        r.apri(NomeVerifica::caricoLimite);
        r.registra(E::positiva);  // a check before, left alone
        r.chiudi();
        r.apri(NomeVerifica::ribaltamento);
        for (E e : c.righe)
            r.registra(e, e == E::nonEseguita ? "perché" : "");
        r.chiudi();
        ASSERT_EQ(r.verdetti().size(), 2u);
        EXPECT_EQ(r.verdetti()[0].esito, E::positiva);
        EXPECT_EQ(r.verdetti()[1].esito, c.uno);
        EXPECT_EQ(r.verdetti()[1].verifica, NomeVerifica::ribaltamento);
        EXPECT_EQ(r.verdetti()[1].motivo, c.uno == E::nonEseguita ? "perché" : "");
    }
}

// A check opened inside another (a load table's check said not made within the governing
// soil-pressure check) keeps its own verdict and combinations; the outer one gets its own
// back, one however many lines it had.
TEST(RegistroVerdetti, UnaVerificaDentroUnAltraResta)
{
    using E = EsitoVerifica;
    RegistroVerdetti r;
    r.apri(NomeVerifica::pressioni);
    r.registra(E::positiva);
    const CombinazioneVerdetto a2{CombinazioneVerdetto::tabella, FamigliaCarichi::slu, 2, 0};
    r.apri(NomeVerifica::pressioni, -1, a2);
    r.registra(E::nonEseguita, "nessuna combinazione");
    r.chiudi();
    r.registra(E::negativa);
    r.chiudi();
    ASSERT_EQ(r.verdetti().size(), 2u);
    EXPECT_EQ(r.verdetti()[0].esito, E::negativa);
    EXPECT_EQ(r.verdetti()[0].combinazione.ambito, CombinazioneVerdetto::governanti);
    EXPECT_EQ(r.verdetti()[1].esito, E::nonEseguita);
    EXPECT_TRUE(r.verdetti()[1].combinazione == a2);
    EXPECT_EQ(r.negative(), 1);
    EXPECT_EQ(r.nonEseguite(), 1);
}
