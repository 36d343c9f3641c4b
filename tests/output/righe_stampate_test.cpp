// The report's lines against values worked by hand: each number in the unit printed
// beside it, in technical and in SI units, and a label whose formula gives the value.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "footing/confronti_ammissibili.h"
#include "footing/confronti_taglio.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "materials/unita.h"
#include "platform/interfaccia_utente.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

struct Righe : ::testing::Test {
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    RisulQuz r = LavoroRelazione::risultatiTipici();

    void SetUp() override
    {
        unita(1);
        sollecitazioniK = 0;
        metodoCalcolo = MetodoCalcolo::statiLimite;
        lavoro.vari.codiceNormativa = normativa::ntc2008;
        lavoro.vari.approccioGeotecnico = ApproccioGeotecnico::approccio2;
    }
    void TearDown() override
    {
        unita(1);
        metodoCalcolo = MetodoCalcolo::statiLimite;
    }
    static void unita(int sistema)
    {
        sistemaUnita = sistemaUnitaDaNumero(sistema);
        unitaTensioniMPa = 0;
        impostaEtichetteUnita();
    }
    std::string scrivi()
    {
        lavoro.scriviRisultati(r);
        EXPECT_EQ(writer.scriviRelazione(0), 1);
        return testoRtf(lavoro.dirDatiLavoro + "Relaz.rtf");
    }
};

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

// The detailed punching check keeps N and MPa. C25/30: fcd = 0.85·25/1.5 = 14.1667 MPa,
// vRd,max = 0.4·0.5·fcd = 2.8333 MPa = 28.882 kg/cm² (× 10.19368). VEd = 60000 kg = 588600 N.
TEST_F(Righe, PunchingValuesConvertOnceToTheirUnit)
{
    r.vRdMaxPunz = 2.83333;
    r.punzU0.vEd = r.punzU.vEd = 588600;
    r.punzU0.vEdRid = 500000;   // 500000 / 9.81 = 50968.4 kg
    r.punzU0.vEdTens = 1.5;     // 15.2905 kg/cm²
    r.punzU.mEd = {19.62e6, 9.81e6};  // N·mm: 2000 and 1000 kg·m = 2e6 and 1e6 kg·mm
    r.punzU.resistenza = 0.5;   // 5.0968 kg/cm²
    r.punzU.vEdTens = 0.4;
    std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "vRd max=0.4*ν*fcd=28.8821 Kg/cm², ν=")) << t;
    EXPECT_TRUE(contiene(t, "VEd=60000.0 Kg; VEd rid= VEd-ΔVEd=50968.4 Kg.")) << t;
    EXPECT_TRUE(contiene(t, "vEd=β*VEd rid/(u0*d)=15.2905 Kg/cm² < vRd max")) << t;
    EXPECT_TRUE(contiene(t, "Mx=2000000.0, My=1000000.0 Kgmm.")) << t;
    EXPECT_TRUE(contiene(t, "vRd,c=5.096840  Kg/cm²")) << t;
    unita(0);
    t = scrivi();
    EXPECT_TRUE(contiene(t, "vRd max=0.4*ν*fcd=2.8333 N/mm², ν=")) << t;
    EXPECT_TRUE(contiene(t, "VEd=588600.0 N; VEd rid= VEd-ΔVEd=500000.0 N.")) << t;
    EXPECT_TRUE(contiene(t, "Mx=19620000.0, My=9810000.0 Nmm.")) << t;
}

// Overturning: M = 981000 kg·cm = 9810.00 kg·m, Mstab = Kr·|M| = 2.5·9810 = 24525.00 kg·m;
// in SI 96236.10 and 240590.25 N·m. A negative moment prints its size.
TEST_F(Righe, OverturningMomentsInTheReportsUnitAndSize)
{
    for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        d->krRibaltamento = 2.5;
        d->krRichiesto = 1.15;
        d->momentoRibaltante = -981000;
        d->combRibaltamento = 1;
        d->idCombRibaltamento = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
    }
    std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Kr = Mstab/(M + T•Hquz) = 24525.00/9810.00 Kgm = 2.50 > 1.15")) << t;
    unita(0);
    t = scrivi();
    EXPECT_TRUE(contiene(t, "Kr = Mstab/(M + T•Hquz) = 240590.25/96236.10 Nm = 2.50 > 1.15")) << t;
}

// NTC 2008 eq. 4.1.14 in technical units: vmin = 0.035·2^1.5·5 = 0.49497 MPa kept through
// the exact N-to-kg factor, 5.0456 kg/cm²; sigma_cp 5 kg/cm² = 0.4905 MPa, back to 5
// kg/cm². VRd2 = (0.49497 + 0.15·0.4905)·200·555·100 N = 64331.32 kg, which the printed
// stresses reproduce: (5.0456 + 0.15·5)·200·55.5 = 64331.16 kg.
TEST_F(Righe, ShearStressesReproduceThePrintedResistance)
{
    const double vmin = 0.035 * std::pow(2.0, 1.5) * 5;
    RisulDir& d = r.risulDirX;
    d.vMin = convKnTonEsatta(vmin);
    d.tensCompMedia = 5;
    d.bwTaglio = 200;
    d.altezzaUtileTaglio = 55.5;
    d.taglioRdc2 = convKnTonEsatta(100 * 55.5 * 200 * (vmin + 0.15 * convKgcm2MpaEsatta(5)));
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "d=55.50 cm; bw=200.00 cm;")) << t;
    EXPECT_TRUE(contiene(t, "σcp=5.0000 Kg/cm², Vmin=5.0456 Kg/cm²")) << t;
    EXPECT_TRUE(contiene(t, "VRd2=( Vmin  +  0.15•σcp)•bw•d = 64331.32 Kg")) << t;
}

// The governing bearing-capacity block: a refusal gives its reason, with delta where the
// test takes the footing-soil friction.
TEST_F(Righe, ARefusedBearingCapacityGivesItsReasonNotPlaceholders)
{
    r.esitoCarLim = -1;
    r.qlim = 0.001;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Metodo non applicabile poiché H>=(V•tan(δ) + Af•ca) " + caricaTesto(20782))) << t;
    EXPECT_FALSE(contiene(t, "Pressione limite: qlim=")) << t;
    EXPECT_FALSE(contiene(t, "Fattori :")) << t;
}

// A combination the calculation did not take is said so, and is no failure.
TEST_F(Righe, AnOutcomeOfZeroIsNotAFailure)
{
    r.esitoCarLim = 0;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Carico limite non calcolato per questa combinazione")) << t;
    EXPECT_TRUE(contiene(t, "VERIFICHE TUTTE POSITIVE")) << t;
}

// Eccentricities beside the moments they come from: eB = |ML/N| = 180000/60000 = 3 cm;
// the inclination exponents only for the methods that use them; gamma' when the water
// table is under the base: 1.8 and 0.8 t/m³ as 1800.00 and 800.00 kg/m³.
TEST_F(Righe, BearingCapacityPrintsWhatItsMethodUses)
{
    r.eccB = 3;
    r.eccL = 1;
    r.bEff = 194;
    r.lEff = 198;
    r.carichiCarLim = {60000, 60000, 180000, 500, 0};
    r.gammaCarLim = 1.8e-3;
    r.gammaNgamma = 0.8e-3;
    r.thetaH = 90;
    lavoro.vari.metodoCarl = 0;
    std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "eccB=|ML/N|=3.00; eccL=|MB/N|=1.00; B'=B-2•eccB=194.00; L'=L-2•eccL=198.00;")) << t;
    EXPECT_TRUE(contiene(t, "MB=60000.00; ML=180000.00;")) << t;
    EXPECT_TRUE(contiene(t, "peso spec. terreno=1800.00 Kg/m³; peso spec. efficace nel termine Nγ (falda) γ'=800.00 Kg/m³"))
        << t;
    EXPECT_FALSE(contiene(t, "angolo forza orizz.")) << t;
    lavoro.vari.metodoCarl = 2;
    t = scrivi();
    EXPECT_TRUE(contiene(t, "angolo forza orizz. direz. L  αL=90.00000°")) << t;
}

// The neutral axis from the column axis, as the vertex table: the base centre lies
// (120 − 80)/2 = 20 cm right of the column, so (−50, −100) becomes (−30, −100).
TEST_F(Righe, NeutralAxisFromTheColumnAxis)
{
    lavoro.dime.As = 80;
    lavoro.dime.Ad = 120;
    lavoro.dime.Bs = lavoro.dime.Bg = 100;
    r.nIntersezioniAsse = 2;
    r.xAsseNeutro = {-50, 30};
    r.yAsseNeutro = {-100, 100};
    r.combTensMax = 1;
    r.idCombTensMax = {ApproccioGeotecnico::approccio2, 1, FamigliaCarichi::slu};
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "   (-30.00 , -100.00)  (50.00 , 100.00) cm (origine al centro del pilastro)")) << t;
    EXPECT_TRUE(contiene(t, "origine al centro del pilastro) (N.B.")) << t;
}

// Allowable stresses: a tall footing whose punching cone ends outside the base made no
// punching check and says so; each comparison names its allowable value; no S.L.U.
TEST_F(Righe, AllowableStressesSayWhatWasCheckedAgainstWhat)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    lavoro.vari.codiceNormativa = normativa::dm1996;
    lavoro.vari.verifSempreSigT = false;
    r.metodo = 0;
    r.qamm = 2.5;
    r.quzetoAlto = 1;
    r.tauPunzMax = 0;
    r.forzaPunz = 0;
    for (RisulDir* d : {&r.risulDirX, &r.risulDirY}) {
        d->idCombFlessione = {ApproccioGeotecnico::nessuno, -1, FamigliaCarichi::ta, 1};
        d->krRibaltamento = 3;
        d->krRichiesto = 1.5;
        d->momentoRibaltante = 100000;
        d->combRibaltamento = 1;
        d->idCombRibaltamento = {ApproccioGeotecnico::nessuno, -1, FamigliaCarichi::ta};
        d->tensAcciaio = -1200;
    }
    // The stresses against the material's limits, as the calculation records them.
    registraConfrontiAmmissibili(r, lavoro.materiale());
    std::string t = scrivi();
    // The bearing capacity of these results names a limit-state combination, which allowable
    // stresses have not: not made, for the reason printed.
    EXPECT_EQ(motivoNonEseguita(writer.verdetto(0), NomeVerifica::caricoLimite),
              "- Impossibile eseguire la Verifica carico limite verticale");
    // No cone within the base: the check is not needed, and no figure is printed.
    EXPECT_TRUE(contiene(t, "Il cono a 45° dal pilastro esce dalla base su ogni lato")) << t;
    EXPECT_FALSE(contiene(t, "FSu")) << t;
    EXPECT_FALSE(contiene(t, "Armature non necessaria")) << t;
    EXPECT_TRUE(contiene(t, "- Verifiche al ribaltamento:\n")) << t;
    EXPECT_TRUE(contiene(t, "- Verifica allo scorrimento\n")) << t;
    EXPECT_FALSE(contiene(t, "S.L.U.")) << t;
    const Materiale& m = lavoro.materiale();
    EXPECT_TRUE(contiene(t, formatta("< σf amm = %.2f Kg/cm²", m.tensAmmAcc))) << t;
    // A low footing: the concrete stress against its allowable value.
    r.quzetoAlto = 0;
    r.tauPunzMax = 3;
    r.forzaPunz = 1000;
    r.superficiePunz = 500;
    r.combPunzTA = 1;
    r.idCombPunzTA.famiglia = FamigliaCarichi::ta;
    r.risulDirX.tensCls = 40;
    registraConfrontiAmmissibili(r, lavoro.materiale());
    t = scrivi();
    EXPECT_EQ(motivoNonEseguita(writer.verdetto(0), NomeVerifica::caricoLimite),
              "- Impossibile eseguire la Verifica carico limite verticale");
    EXPECT_TRUE(contiene(t, formatta("σc =    40.00 Kg/cm² < σc amm = %.2f Kg/cm²", m.tensAmmCls))) << t;
    // The punching stress with the force and the surface it comes from: 1.5 FSu / (u h).
    EXPECT_TRUE(contiene(t, "FSu = 1000.00 Kg; superficie laterale u•h = 500.00 cm²")) << t;
    EXPECT_TRUE(contiene(t, formatta("τmax = 1.5•FSu/(u•h) =     3.00 Kg/cm² < τc1 = %.2f Kg/cm²", m.tauC1))) << t;

    // Shear bars: 2 Ø16 = 4.02 cm² against 3 cm² needed along x, none along y.
    r.risulDirX.armTaglioRich = r.risulDirY.armTaglioRich = 3;
    lavoro.arma.armaturaX.numTaglio = 2;
    lavoro.arma.armaturaX.diamTaglio = 16;
    lavoro.arma.armaturaY.numTaglio = 0;
    lavoro.arma.armaturaY.diamTaglio = 16;
    // The check compares the bars it ran with, as the calculation records it.
    registraConfrontiTaglio(r, lavoro.arma, false);
    t = scrivi();
    EXPECT_TRUE(contiene(t, " AfpIns (2Ø16) =4.02 cm²   >  AfpNec\n  L'armatura a taglio e punzonamento inserita è "
                            "sufficiente => VERIFICA POSITIVA")) << t;
    EXPECT_TRUE(contiene(t, " AfpIns (0) =0.00 cm²")) << t;
}

// With the loads typed in tonnes every force of the checks is in tonnes, as the loads
// and the soil checks: 1.2e6 kg·cm = 12.00 t·m; N = 60000 kg = 60.00 t.
TEST_F(Righe, LoadsInTonnesGiveEveryForceInTonnes)
{
    sollecitazioniK = 1;
    const std::string t = scrivi();
    sollecitazioniK = 0;
    EXPECT_TRUE(contiene(t, "Flessione S.L.U.  (comb. 1 SLU A1+M1+R3): M=   12.00 Tonm; T=     0.00 Ton")) << t;
    EXPECT_TRUE(contiene(t, "> N=60.00 Ton")) << t;
    EXPECT_TRUE(contiene(t, "VEd=0.0 Ton; VEd rid")) << t;
    EXPECT_FALSE(contiene(t, " Kg;")) << t;
}

// The smaller items: the Eurocodes' name, the NTC 2018 clause, the punching bar text and
// a count of 0, the seismic zone without a hazard.
TEST_F(Righe, NamesCitationsAndBarTexts)
{
    lavoro.vari.codiceNormativa = normativa::eurocodici;
    std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Eurocodici (EN 1992-1-1, EN 1997-1); ")) << t;

    lavoro.vari.codiceNormativa = normativa::ntc2018;
    lavoro.sismici.inZonaSismica = 1;
    lavoro.sismici.tipoDatiSismici = 2;
    lavoro.sismici.ag = {};
    lavoro.sismici.kh = {};
    RisulDir& d = r.risulDirX;
    d.statoArmTaglio = 1;
    d.armTaglioRich = 5;
    lavoro.arma.numFilePunz = 2;
    lavoro.arma.armaturaX.numPunzonamento = 3;
    lavoro.arma.armaturaX.diamPunzonamento = 12;
    lavoro.arma.armaturaX.numTaglio = 0;
    lavoro.arma.armaturaX.diamTaglio = 16;
    registraConfrontiTaglio(r, lavoro.arma, true);
    t = scrivi();
    EXPECT_TRUE(contiene(t, "Tipo di costruzione (Art. 2.4.1. NTC 2018): ")) << t;
    EXPECT_TRUE(contiene(t, "Attenzione: zona sismica senza pericolosità di sito calcolata")) << t;
    // 2 rows of 3 Ø12: 6·1.131 = 6.79 cm²; no shear bars: "0".
    EXPECT_TRUE(contiene(t, "AfTgIns (0) + AfPunzIns (2*3Ø12) = 6.79 cm²")) << t;
}

// Labels whose formula gives the printed value. Terzaghi applies sq to the surcharge term,
// so it is printed; under a water table the water's pressure on the base, U = 2,250 kg, is
// taken off the load and the limit pressure holds no qw, which the safety factor does not
// divide: qamm = (qlim - q)/FS + q + qw = (3 - 0.2)/2.3 + 0.2 + 0.1 = 1.51739 kg/cm².
TEST_F(Righe, LabelsOfTheBearingCapacityGiveTheirValue)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    lavoro.vari.codiceNormativa = normativa::dm1996;
    lavoro.vari.metodoCarl = 0;
    r.metodo = 0;
    r.phiCarLim = 30;
    r.fattoriC = {30.14, 1.3, 1, 1, 1, 1};
    r.fattoriQ = {18.4, 1.0, 1, 1, 1, 1};
    r.fattoriGamma = {15.07, 0.8, 1, 1, 1, 1};
    r.qwCarLim = 0.1;
    r.spintaAcqua = 2250;
    r.qDrenato = 0.2;
    r.qlim = r.qlimQamm = 3;
    r.fattoreSicurezza = 2.3;
    r.qamm = (3 - 0.2) / 2.3 + 0.2 + 0.1;
    r.combQamm = r.combCarLim;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "sc=1.30; sq=1.00; sγ=0.80;")) << t;
    EXPECT_TRUE(contiene(t, "Spinta dell'acqua sulla base U=2250.00 Kg, azione tolta dal carico: N=N+pesi-γG,fav•U con "
                            "γG,fav=1.00 e il terreno saturo sotto la falda; qlim non comprende la pressione dell'acqua "
                            "qw=0.10000 Kg/cm²;"))
        << t;
    EXPECT_TRUE(contiene(t, "Pressione ammissibile: qamm=(qlim-q)/2.3000 + q + qw= 1.51739 Kg/cm²")) << t;
}

// Each verdict with the value it is compared with, in its unit: the tie's steel stress
// against fyd (3988.8 kg/cm² of the built-in steel, 391.30 N/mm²).
TEST_F(Righe, TheTiesSteelStressIsHeldToFyd)
{
    r.quzetoAlto = 1;
    r.risulDirX.tensAcciaio = -2000;
    std::string t = scrivi();
    const Materiale& m = lavoro.materiale();
    EXPECT_TRUE(contiene(t, formatta("σf = | 2000.00| Kg/cm² < fyd = %.2f Kg/cm²", m.fyd))) << t;
    unita(0);
    t = scrivi();
    EXPECT_TRUE(contiene(t, formatta("σf = |  196.20| N/mm² < fyd = %.2f N/mm²", m.fyd * 0.0981))) << t;
}

// The bent bars the shear needs did not fit in the overhang: the report says that none was
// placed, and the checks are not positive.
TEST_F(Righe, TooManyBentBarsAreSaidAndFailTheChecks)
{
    r.troppiPiegatiTaglio = 1;
    RisulDir& d = r.risulDirX;
    d.statoArmTaglio = 1;
    d.armTaglioRich = 5;
    d.armTaglioCalc = 5;
    for (int codice : {3, 0}) {
        SCOPED_TRACE(codice);
        lavoro.vari.codiceNormativa = Normativa(codice);
        const std::string t = scrivi();
        EXPECT_TRUE(contiene(t, "****** Troppi ferri piegati - Ferri non inseriti - VERIFICA NEGATIVA ******")) << t;
        EXPECT_FALSE(contiene(t, "AfTgIns (")) << t;
        EXPECT_TRUE(contiene(t, "VERIFICHE NON TUTTE POSITIVE")) << t;
    }
}

}  // namespace

namespace {

// By allowable stresses the bent bars are laid for the shear or for the punching, whichever
// needs more: bent bars that did not fit for the punching alone fail the checks too.
TEST_F(Righe, TooManyBentBarsForThePunchingFailTheAllowableStressChecks)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    lavoro.vari.codiceNormativa = normativa::dm1996;
    r.metodo = 0;
    r.troppiPiegatiTaglio = 1;
    RisulDir& d = r.risulDirX;
    d.armTaglioRich = 0;
    d.areaPunzSempl = 5;
    d.tensTaglio = 1;
    registraConfrontiAmmissibili(r, lavoro.materiale());
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "****** Troppi ferri piegati - Ferri non inseriti - VERIFICA NEGATIVA ******")) << t;
    EXPECT_TRUE(contiene(t, "VERIFICHE NON TUTTE POSITIVE")) << t;
}

}  // namespace
