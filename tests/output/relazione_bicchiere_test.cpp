// The socket checks in the report: title and legend by code and method, both directions,
// the closing line, and a failure that turns the report's verdict.
#include "lavoro_relazione.h"
#include "testo_documento.h"

#include "footing/confronti_ammissibili.h"
#include "foundation/globali.h"
#include "foundation/testi.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

namespace {

struct Bicchiere : ::testing::Test {
    RegistratoreUtente utente;
    LavoroRelazione lavoro;
    OutQuzetRtf writer{&lavoro};
    RisulBicc rb;
    RisulQuz risultati = LavoroRelazione::risultatiTipici();

    // The results as a run by this method leaves them; the report follows their method.
    void perMetodo(MetodoCalcolo m)
    {
        metodoCalcolo = m;
        risultati.metodo = numeroMetodoCalcolo(m);
        // An allowable-stress run records its stresses against the material's limits.
        if (m == MetodoCalcolo::tensioniAmmissibili)
            registraConfrontiAmmissibili(risultati, lavoro.materiale());
        lavoro.scriviRisultati(risultati);
    }
    void SetUp() override
    {
        lavoro.vari.codiceNormativa = normativa::dm1996;
        lavoro.vari.normaBicchiere = MetodoBicchiere::cnr84;
        lavoro.bicc.presente = 1;
        risultati.qamm = 2.5;  // allowable pressure above the greatest, 2.0 kg/cm²
        risultati.idCombCarLim = {ApproccioGeotecnico::nessuno, -1, FamigliaCarichi::ta};  // an allowable-stress combination
        perMetodo(MetodoCalcolo::tensioniAmmissibili);
        rb.marcatore = 1234;
        rb.lp = 50;
        for (RisulBiccDir* d : {&rb.direzioneA, &rb.direzioneB}) {
            d->verAlloggio = d->verAltezzaMin = d->verSpessoreFrontale = d->verGiocoBase = d->verGiocoSommita = 1;
            d->rapportoAlloggio = 1.2;
            d->latoPilastro = 30;
            d->cmbFSdSup = 1;
            d->famigliaFSdSup = FamigliaCarichi::ta;
            for (double* cs : {&d->csSup, &d->csTiranti, &d->csTensCls, &d->csTensAcc, &d->csTensAccComp, &d->cs6, &d->csPuntoni})
                *cs = 2;
        }
    }
    void TearDown() override { metodoCalcolo = MetodoCalcolo::statiLimite; }
    std::string scrivi(int kind = 0)
    {
        EXPECT_TRUE(rb.scriviFile(RisulBicc::nomeFile(lavoro.dirDatiLavoro)));
        EXPECT_EQ(writer.scriviRelazione(kind), 1);
        return testoRtf(lavoro.dirDatiLavoro + (kind ? "Ris.rtf" : "Relaz.rtf"));
    }
};

bool contiene(const std::string& t, const std::string& s) { return t.find(s) != std::string::npos; }

TEST_F(Bicchiere, AllowableStressesByTheCode84)
{
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Verifiche del bicchiere (pozzetto) in c.a. (Metodo tensioni ammissibili - C.N.R 10025/84)"));
    EXPECT_TRUE(contiene(t, "Sup.: L - Tipo di superfici di contatto (L=lisce, S=scabre);"));
    EXPECT_TRUE(contiene(t, "α=0.30; α1=0.35; α2=0.27: coefficienti formule C.N.R. 10025/84")) << t;
    EXPECT_FALSE(contiene(t, "Tensioni di calcolo"));
    EXPECT_TRUE(contiene(t, "Verifiche direzione B"));
    // 1.2 x 30 = 36 cm needed against lp = 50 cm.
    EXPECT_TRUE(contiene(t, " lp=50.00 >= 1.2000*h=1.2000*30.00=36.00  cm   VERIFICA POSITIVA")) << t;
    EXPECT_TRUE(contiene(t, "F'Sd=|3/2*(Msd/lp +11*Vsd/12)|=0.00 < F'Rd=α*σcamm*bps*lp=0.00  Kg;   VERIFICA POSITIVA"));
    EXPECT_TRUE(contiene(t, "VERIFICHE BICCHIERE: TUTTE LE VERIFICHE SONO POSITIVE."));
    EXPECT_TRUE(contiene(t, "VERIFICHE TUTTE POSITIVE"));
}

TEST_F(Bicchiere, AFailedSocketCheckTurnsTheReportsVerdict)
{
    rb.direzioneB.csPuntoni = 0.8;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "***** VERIFICHE BICCHIERE: NON TUTTE LE VERIFICHE SONO POSITIVE. *****"));
    EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE POSITIVE **********"));
}

TEST_F(Bicchiere, SummaryHasTheTitleAsALineAndNoLegend)
{
    const std::string t = scrivi(1);
    EXPECT_TRUE(contiene(t, "Verifiche del bicchiere (pozzetto) in c.a."));
    EXPECT_FALSE(contiene(t, "Sup.: L"));
    EXPECT_TRUE(contiene(t, "Verifiche direzione A"));
}

TEST_F(Bicchiere, ResultsWithoutTheMarkerSayTheSocketWasNotChecked)
{
    rb.marcatore = 0;
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "Materiale bicchiere: C25/30_B450C"));
    EXPECT_FALSE(contiene(t, "Verifiche direzione A"));
    EXPECT_TRUE(contiene(t, caricaTesto(20985)));
    // The socket not checked is a check not made, with the reason printed: the other checks
    // passed.
    EXPECT_EQ(motivoNonEseguita(writer.verdetto(0), NomeVerifica::bicchiere), caricaTesto(20985));
    EXPECT_TRUE(contiene(t, "********* VERIFICHE NON TUTTE ESEGUITE **********")) << t;
}

TEST_F(Bicchiere, CutOrMissingResultsFileIsNoPositiveVerdict)
{
    // Whole results pass; the same file cut after its marker (2,000 of 2,040 bytes) or
    // missing checks nothing, in the report and in the summary.
    const std::string percorso = RisulBicc::nomeFile(lavoro.dirDatiLavoro);
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(caso);
        ASSERT_TRUE(rb.scriviFile(percorso));
        if (caso == 0) {
            std::vector<uint8_t> b = leggiByteFile(percorso);
            b.resize(2000);
            scriviByteFile(percorso, b);
        } else {
            std::remove(percorso.c_str());
        }
        for (int kind : {0, 1}) {
            ASSERT_EQ(writer.scriviRelazione(kind), 1);
            const std::string t = testoRtf(lavoro.dirDatiLavoro + (kind ? "Ris.rtf" : "Relaz.rtf"));
            EXPECT_TRUE(contiene(t, caricaTesto(20985))) << t;
            EXPECT_FALSE(contiene(t, "VERIFICHE TUTTE POSITIVE"));
            EXPECT_EQ(motivoNonEseguita(writer.verdetto(kind), NomeVerifica::bicchiere), caricaTesto(20985));
        }
    }
}

TEST_F(Bicchiere, WhereTheBarsComeFromIsSaid)
{
    rb.origineBarre = RisulBicc::ProgettateInVerifica;
    std::string t = scrivi(1);
    EXPECT_TRUE(contiene(t, caricaTesto(20986)));
    EXPECT_TRUE(contiene(t, "VERIFICHE TUTTE POSITIVE"));   // passing checks, designed bars
    // A design that gave up: even checks that read as passed give no positive verdict.
    rb.origineBarre = RisulBicc::NonProgettabile;
    t = scrivi(1);
    EXPECT_TRUE(contiene(t, caricaTesto(20987)));
    EXPECT_TRUE(contiene(t, "***** VERIFICHE BICCHIERE: NON TUTTE LE VERIFICHE SONO POSITIVE. *****"));
    EXPECT_FALSE(contiene(t, "VERIFICHE TUTTE POSITIVE"));
    // The job keeps no socket bars: its socket is not checked, for the reason printed.
    EXPECT_EQ(motivoNonEseguita(writer.verdetto(1), NomeVerifica::bicchiere), caricaTesto(20987));
}

TEST_F(Bicchiere, LimitStatesByTheCode98)
{
    perMetodo(MetodoCalcolo::statiLimite);
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.vari.normaBicchiere = MetodoBicchiere::cnr98;
    lavoro.sismici.inZonaSismica = 1;
    rb.direzioneA.cmbFS2 = 1;
    rb.direzioneA.famigliaFS2 = FamigliaCarichi::slu;
    rb.direzioneA.cs3 = 1.0;  // exactly 1 passes
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "(Metodo stati limite - C.N.R 10025/98)"));
    EXPECT_TRUE(contiene(t, "moltiplicate per γ=1.20 (art. 7.4.5.2.1 NTC);")) << t;
    EXPECT_TRUE(contiene(t, "  FS2=|3/2*(Msd/h)|=0.00 < [tfi*(BPil+tpi) + αc*Aw]*fctd=0.00 Kg;   VERIFICA POSITIVA")) << t;
    // Direction B carries no action.
    EXPECT_TRUE(contiene(t, "Azioni sollecitanti nulle o trascurabili lungo la direzione."));
}

// The formulas' labels give the values the socket design computed: the strut force is
// F'Sd/(2 cos beta), the base resistance takes the width at the base bpi, the allowable
// stresses are named concrete and steel; a beam the section engine refused shows no
// resisting moment and does not pass.
TEST_F(Bicchiere, LabelsGiveTheComputedValues)
{
    lavoro.vari.verifFsBase = 1;
    rb.direzioneA.cmbFSdBase = 1;
    rb.direzioneA.famigliaFSdBase = FamigliaCarichi::ta;
    rb.direzioneA.csBase = 2;
    std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "NcSd=0.5*F'Sd/cos(β)=")) << t;
    EXPECT_TRUE(contiene(t, "FRd=α1*Nsd + α2*σcamm*bpi*lp=")) << t;
    const Materiale& m = *dynamic_cast<Materiale*>(lavoro.archivio.cercaNome(lavoro.mate.nomeMaterialeBicchiere));
    EXPECT_TRUE(contiene(t, formatta("Tensioni ammissibili: σcamm=%0.2f; σctamm=σcamm/10=%0.2f; σsamm=%.2f; (in Kg/cm²)",
                                     m.tensAmmCls, m.tensAmmCls * 0.1, m.tensAmmAcc)))
        << t;
    // The front beam's stresses each beside the allowable one it is held to.
    EXPECT_TRUE(contiene(t, formatta("σs=0.00 Kg/cm² < σsamm = %.2f Kg/cm²   VERIFICA POSITIVA", m.tensAmmAcc))) << t;
    EXPECT_TRUE(contiene(t, formatta("σc=0.00 Kg/cm² < σcamm = %.2f Kg/cm²", m.tensAmmCls))) << t;

    perMetodo(MetodoCalcolo::statiLimite);
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    for (RisulBiccDir* d : {&rb.direzioneA, &rb.direzioneB}) {
        d->famigliaFSdSup = FamigliaCarichi::slu;
        d->cs1 = 0;
        d->mResTrave = 139061877.14;
    }
    t = scrivi();
    EXPECT_TRUE(contiene(t, "Mr non determinato: verifica a flessione della trave frontale non eseguita   " +
                                caricaTesto(20782)))
        << t;
    EXPECT_FALSE(contiene(t, "139061877")) << t;
}

// CNR 10025/98: the concrete of the top edge divides by 1 + lambda², the lateral walls by
// lambda_o and take tps; each lateral wall has its line beside its verdict.
TEST_F(Bicchiere, Code98LabelsAndOneVerdictPerWall)
{
    perMetodo(MetodoCalcolo::statiLimite);
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.vari.normaBicchiere = MetodoBicchiere::cnr98;
    RisulBiccDir& a = rb.direzioneA;
    a.cmbFS1 = 1;
    a.famigliaFS1 = FamigliaCarichi::slu;
    a.cs1 = a.cs2 = a.cs4 = a.cs5 = a.cs6 = a.cs7 = 2;
    a.verSpessoreLaterale = 0;
    a.tpi = 12;
    a.terzoLatoIntBase = 10;   // passes
    a.tps = 8;
    a.terzoLatoIntSommita = 10;   // fails
    const std::string t = scrivi();
    EXPECT_TRUE(contiene(t, "2*0.4*d*(h/2)*fcd/(1+λ²)=")) << t;
    EXPECT_TRUE(contiene(t, "2*Av*fyd/λo=")) << t;
    EXPECT_TRUE(contiene(t, "2*0.4*do*tps*fcd/(1+λo²)=")) << t;
    EXPECT_TRUE(contiene(t, " tpi=12.00 >= bpi/3=10.00 cm   VERIFICA POSITIVA")) << t;
    EXPECT_TRUE(contiene(t, " tps=8.00 < bps/3=10.00 cm   " + caricaTesto(20782))) << t;
}

// In a seismic job the socket is checked on the static combinations followed by the
// seismic ones: the second of the joined list after one static combination is the
// first of the seismic table.
TEST_F(Bicchiere, SeismicChecksNameTheirOwnTablesCombination)
{
    perMetodo(MetodoCalcolo::statiLimite);
    lavoro.vari.codiceNormativa = normativa::ntc2008;
    lavoro.sismici.inZonaSismica = 1;
    for (RisulBiccDir* d : {&rb.direzioneA, &rb.direzioneB}) {
        d->cmbFSdSup = 2;
        d->famigliaFSdSup = FamigliaCarichi::slv;
        d->cs1 = 2;
    }
    const std::string t = scrivi();
    ASSERT_EQ(lavoro.soll[2]->numComb, 1);
    EXPECT_TRUE(contiene(t, "- Verifica bordo superiore.  comb. 1 SLV sismica;")) << t;
    // The results' bearing capacity names an allowable-stress combination, which limit
    // states have not: the check cannot be made, and is recorded so.
    EXPECT_EQ(motivoNonEseguita(writer.verdetto(0), NomeVerifica::caricoLimite),
              "- Impossibile eseguire la Verifica carico limite verticale");
}

}  // namespace
