#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_prez.h"
#include "data/bicchiere_elem_quze.h"
#include "footing/calc_arma_quzeto.h"
#include "shell/driver_calcolo.h"
#include "shell/file_dimensioni_fisse.h"
#include "platform/scrittura_sicura.h"
#include "footing/predim.h"
#include "materials/gest_materiali.h"
#include "materials/materiale.h"
#include "footing/snapshot_lavoro.h"
#include "lavoro_calcolo.h"
#include "materials/dati_mate2.h"
#include "seismic/dati_sismici2.h"
#include "shell/vista_lavoro.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

// 5 Ø16 and 4 Ø20 of the recording design pass: 5·π·16²/400 and 4·π·20²/400 cm².
const std::string areeProgetto = "10.053,12.566";

struct Driver : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    std::vector<std::string>& passi = l.registro.passi;
    // The gammaC question of the older codes is answered yes.
    void SetUp() override { l.ui.rispostaDomanda = IDYES; }
    void progetto(int p) { progettaVerifica(l.f.calcoli, p); }
};

TEST_F(Driver, StatiLimiteUnaPassataDiProgettoColDM96DueConLeAltreNorme)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.datiVari->codiceNormativa = normativa::dm1996;
    progetto(1);
    EXPECT_EQ(passi, (std::vector<std::string>{"SL(1,0.000,0.000,0)", "SL(0," + areeProgetto + ",1)"}));
    for (int codice : {1, 2, 3}) {
        passi.clear();
        l.f.datiVari->codiceNormativa = Normativa(codice);
        progetto(1);
        EXPECT_EQ(passi, (std::vector<std::string>{"SL(1,0.000,0.000,0)", "SL(1," + areeProgetto + ",0)",
                                                   "SL(0," + areeProgetto + ",1)"}))
            << codice;
    }
}

// What the calculators return is shown as their boxes, each as its pass returns: before the
// driver's own messages and its question.
TEST_F(Driver, IMessaggiDeiCalcolatoriComeRiquadriNelLoroOrdine)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.bicchiere->presente = 1;
    Diagnostiche primo, secondo, verifica;
    primo.errore("sezione", 20098, 1);
    secondo.erroreInterno("atan2: dissez");
    verifica.errore("sbalzoNegativo", 20096, 3, 2);
    verifica.errore("progettoVerificato", 20099, 2);
    l.registro.diagnostiche = {primo, secondo, verifica};
    l.registro.diagnosticheBicchiere.errore("bicchiere", 20989, "FS1 cls in sommità", "A");
    l.registro.esitoBicchiere = 0;
    progetto(1);
    EXPECT_EQ(l.testiBox(), (std::vector<std::string>{
                                caricaTesto(20098, 1), caricaTesto(20096, 3, 2), caricaTesto(20099, 2),
                                caricaTesto(20989, "FS1 cls in sommità", "A"), caricaTesto(20988),
                                caricaTesto(20051)}));
    ASSERT_EQ(l.ui.contaSegnalazioni(), 1);
    EXPECT_EQ(l.ui.eventi[1].testo, "atan2: dissez");   // between the two passes' boxes

    // A failed pass shows its message and stops: no results, no question; last, that the
    // run stopped and kept the results before it, which are those of the data still.
    l.ui.pulisci();
    Diagnostiche equilibrio;
    equilibrio.errore("equilibrio", 20069, 3);
    l.registro.diagnostiche = {equilibrio};
    l.registro.esiti = {-1};
    l.registro.diagnosticheBicchiere.svuota();
    l.registro.esitoBicchiere = 1;
    progetto(1);
    EXPECT_EQ(l.testiBox(), (std::vector<std::string>{caricaTesto(20069, 3),
                                                      caricaTesto(21812, caricaTesto(21817), caricaTesto(21815))}));
}

// The calculator's input is taken at the command: the configured method and copies of the
// job's load tables, ultimate and service, as many combinations as each holds.
TEST_F(Driver, IlCalcolatoreRiceveIlMetodoELeTabelleDelComando)
{
    DatiSoll& rara = *l.f.datiSoll[5];
    rara.numComb = 2;
    rara.N[1] = 7000;
    rara.Tx[1] = 40;
    const struct { MetodoCalcolo metodo; Normativa codice; } casi[] = {
        {MetodoCalcolo::statiLimite, normativa::ntc2018},
        {MetodoCalcolo::tensioniAmmissibili, normativa::dm1996}};
    for (const auto& c : casi) {
        metodoCalcolo = c.metodo;
        l.f.datiVari->codiceNormativa = c.codice;
        l.registro.dati.clear();
        progetto(0);
        ASSERT_EQ(l.registro.dati.size(), 1u);
        const DatiCalcolo& d = l.registro.dati[0];
        EXPECT_EQ(d.metodo, c.metodo);
        EXPECT_EQ(d.tabSlu.numComb, 1);
        EXPECT_EQ(d.tabSlu.N, std::vector<double>{10000});
        EXPECT_EQ(d.tabSlu.Mx, std::vector<double>{500});
        EXPECT_EQ(d.tabSlu.My, std::vector<double>{300});
        EXPECT_EQ(d.tabSlu.Tx, std::vector<double>{0});
        EXPECT_EQ(d.tabRara.numComb, 2);
        ASSERT_EQ(d.tabRara.N, (std::vector<double>{0, 7000}));
        EXPECT_EQ(d.tabRara.Tx, (std::vector<double>{0, 40}));
        EXPECT_EQ(d.tabSlv.numComb, 0);
        EXPECT_TRUE(d.tabSlv.N.empty());
    }
    // The copy is the calculation's own: a later edit of the job does not reach it.
    rara.N[1] = 1;
    EXPECT_EQ(l.registro.dati[0].tabRara.N[1], 7000);
}

// The pre-dimensioning takes the job's prices and least height in its input.
TEST_F(Driver, IlPredimensionamentoRiceveIPrezziEL_AltezzaMinimaDelLavoro)
{
    l.f.datiPrez->prezzoAcciaio = 1.2;
    l.f.datiPrez->prezzoScavo = 9;
    l.f.datiVari->hMinima = 60;
    predimensiona(l.f.calcoli);
    ASSERT_EQ(l.registro.dati.size(), 1u);
    const DatiCalcolo& d = l.registro.dati[0];
    EXPECT_EQ(d.prezziPredim.acciaio, 1.2);
    EXPECT_EQ(d.prezziPredim.scavo, 9);
    EXPECT_EQ(d.altezzaMinima, 60);
}

TEST_F(Driver, ProgettoRiuscitoScriveIRisultatiEMemorizzaLeBarre)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.datiArma->diamBarre[0] = 14;
    l.f.datiArma->diamFerriL = 8;
    progetto(1);
    ASSERT_TRUE(esisteFile(l.risultati()));
    EXPECT_EQ(fs::file_size(l.risultati()), 7056u);
    RisulQuz letto;
    ASSERT_TRUE(letto.leggiFile(l.risultati()));
    EXPECT_EQ(letto.progetto, 1);
    EXPECT_EQ(letto.metodo, 1);
    EXPECT_EQ(letto.risulDirY.numDritti, 4);
    EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 5);
    EXPECT_EQ(l.f.datiArma->armaturaY.diamDritti, 20);
    EXPECT_EQ(l.f.datiArma->diamFerriL, 14);   // the first listed diameter
    EXPECT_TRUE(l.f.leggiModificato());
    EXPECT_TRUE(l.mostrato(caricaTesto(20051)));   // the results are offered
}

// The passes give their records back and the driver keeps them: each pass starts from the
// bars the one before returned (with the designed bars put in), the results file holds the
// results of the last pass, and a design stores the last bars in the job; a verification
// never changes the job's bars.
TEST_F(Driver, ConservaIRecordCheIPassiRestituiscono)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    int n = 0;
    l.registro.ritocco = [&n](PassoArmatura& p) {
        p.barre.distMaxBarre = 30 + ++n;   // 31, 32, 33: the bars each pass returns
        p.risul.nMax = 1000 * n;
    };
    progetto(1);
    ASSERT_EQ(passi.size(), 3u);
    const std::vector<DatiArmaQuz>& ricevute = l.registro.barre;
    EXPECT_EQ(ricevute[0].distMaxBarre, 40);   // the job's own
    EXPECT_EQ(ricevute[0].armaturaX.numDritti, 0);
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(ricevute[i].distMaxBarre, 30 + static_cast<double>(i)) << i;
        EXPECT_EQ(ricevute[i].armaturaX.numDritti, 5) << i;   // the designed bars put in
        EXPECT_EQ(ricevute[i].armaturaY.diamDritti, 20) << i;
    }
    RisulQuz letto;
    ASSERT_TRUE(letto.leggiFile(l.risultati()));
    EXPECT_EQ(letto.nMax, 3000);
    EXPECT_EQ(letto.progetto, 1);
    EXPECT_EQ(l.f.datiArma->distMaxBarre, 33);
    EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 5);

    passi.clear();
    progetto(0);
    ASSERT_EQ(passi.size(), 1u);
    EXPECT_EQ(l.registro.barre.back().distMaxBarre, 33);
    ASSERT_TRUE(letto.leggiFile(l.risultati()));
    EXPECT_EQ(letto.nMax, 4000);
    EXPECT_EQ(letto.progetto, 0);
    EXPECT_EQ(l.f.datiArma->distMaxBarre, 33);   // not the 34 the verification returned
}

TEST_F(Driver, TensioniAmmissibiliProgettoPoiVerificaLaVerificaDaSola)
{
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    l.f.datiVari->codiceNormativa = normativa::dm1996;
    l.f.commonSez.abilitaComandiMetodo();
    EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, 432));
    EXPECT_EQ(passi, (std::vector<std::string>{"TA(1,0)", "TA(0,1)"}));
    passi.clear();
    EXPECT_TRUE(l.f.comandi.esegui(Menu::Calcoli, 437));
    EXPECT_EQ(passi, (std::vector<std::string>{"TA(0,1)"}));
}

TEST_F(Driver, VerificaSenzaArmaturaInferioreSiFermaCon10389)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    DatiArmaQuz& a = *l.f.datiArma;
    a.armaturaX.numDritti = 6;
    a.armaturaX.diamDritti = 12;
    a.armaturaY.numDritti = 0;
    a.armaturaY.numStaffoni = 3;
    a.armaturaY.diamStaffoni = 10;
    a.staffoniChiusi = 0;
    progetto(0);
    EXPECT_EQ(passi, (std::vector<std::string>{}));
    EXPECT_TRUE(l.mostrato(caricaTesto(10389)));
    EXPECT_FALSE(esisteFile(l.risultati()));
    EXPECT_FALSE(l.mostrato(caricaTesto(20051)));

    // Closed stirrup-bars lie at the bottom too: 6·π·12²/400 and 3·π·10²/400 (+ 3 Ø10 on x).
    a.staffoniChiusi = 1;
    a.armaturaX.numStaffoni = 0;
    passi.clear();
    progetto(0);
    EXPECT_EQ(passi, (std::vector<std::string>{"SL(0,6.786,2.356,1)"}));
    EXPECT_TRUE(esisteFile(l.risultati()));
}

TEST_F(Driver, PrimaPassataFallitaLasciaLeBarreENessunRisultato)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    scriviByteFile(l.risultati(), {1, 2, 3});
    l.f.datiArma->diamFerriL = 8;
    l.f.cancellaSegnaleModifica();
    l.registro.esiti = {-1};
    progetto(1);
    EXPECT_EQ(passi, (std::vector<std::string>{"SL(1,0.000,0.000,0)"}));
    EXPECT_EQ(leggiByteFile(l.risultati()), (std::vector<uint8_t>{1, 2, 3}));   // kept as it was
    EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 0);
    EXPECT_EQ(l.f.datiArma->diamFerriL, 8);
    EXPECT_TRUE(l.f.leggiModificato());   // marked after the first pass, failed or not
    EXPECT_FALSE(l.mostrato(caricaTesto(20051)));

    // A lower failure code stops the run just the same.
    passi.clear();
    l.registro.esiti = {1, -3};
    progetto(1);
    EXPECT_EQ(passi.size(), 2u);
    EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 0);
}

TEST_F(Driver, LavoroSenzanomeSalvatoPrimaInQualunqueMaiuscola)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.nomeLavoro = "sEnZaNoMe";
    progetto(1);
    EXPECT_EQ(l.f.dialoghi.size(), 1u);   // the unnamed job asks for a name
    EXPECT_TRUE(l.f.dialoghi[0].salva);
    l.f.dialoghi.clear();
    l.f.nomeLavoro = "Plinto";
    progetto(1);
    EXPECT_TRUE(l.f.dialoghi.empty());
}

TEST_F(Driver, FileDeiRisultatiNonScrivibileSegnalatoENessunEsito)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    fs::create_directories(l.risultati() + "/occupato");
    progetto(1);
    EXPECT_TRUE(l.mostrato(caricaTesto(20963, l.risultati())));
    EXPECT_FALSE(l.mostrato(caricaTesto(20051)));
}

TEST_F(Driver, SenzaBicchiereIlSuoFileNonSiTocca)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    scriviByteFile(l.risultatiBicchiere(), {9, 9});
    progetto(1);
    EXPECT_EQ(leggiByteFile(l.risultatiBicchiere()), (std::vector<uint8_t>{9, 9}));
    EXPECT_TRUE(l.registro.bicchieri.empty());
}

TEST_F(Driver, BicchiereInZonaSismicaCombinazioniSLUPoiSLVConLaSovraresistenza)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.bicchiere->presente = 1;
    l.f.datiVari->normaBicchiere = MetodoBicchiere::cnr98;
    l.f.datiVari->codiceNormativa = normativa::ntc2018;
    l.f.datiSismici->inZonaSismica = 1;
    l.f.datiSismici->fattoreSovraresistenza = 1.3;
    DatiSoll& slv = *l.f.datiSoll[4];
    slv.numComb = 2;
    slv.N[0] = 7000, slv.N[1] = 8000;
    // Bottom bars to verify: a verification without them stops before the socket.
    l.f.datiArma->armaturaX.numDritti = l.f.datiArma->armaturaY.numDritti = 6;
    progetto(0);
    ASSERT_EQ(l.registro.bicchieri.size(), 1u);
    const DatiProgettoBicchiere& d = l.registro.bicchieri[0];
    EXPECT_EQ(d.normativa, normativa::ntc2018);
    EXPECT_EQ(d.combinazioni.famiglia,
              (std::vector<FamigliaCarichi>{FamigliaCarichi::slu, FamigliaCarichi::slv, FamigliaCarichi::slv}));
    EXPECT_EQ(d.combinazioni.indice, (std::vector<int>{1, 1, 2}));
    EXPECT_EQ(d.combinazioni.N, (std::vector<double>{10000, 7000, 8000}));
    EXPECT_EQ(d.combinazioni.moltiplicatore, (std::vector<double>{1.0, 1.3, 1.3}));
    ASSERT_TRUE(esisteFile(l.risultatiBicchiere()));
    std::vector<uint8_t> b = leggiByteFile(l.risultatiBicchiere());
    ASSERT_EQ(b.size(), 2040u);
    RisulBicc r;
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.marcatore, 1234);
    EXPECT_DOUBLE_EQ(r.volumeCls, l.f.bicchiere->calcVolume());
}

// The socket design works on copies taken at the command (the socket's sizes, the job's bars
// and options, the results it starts from) and what it gives back is written and stored.
TEST_F(Driver, IlBicchiereRiceveCopieDelLavoroEIRisultatiTornanoComeValore)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    BicchiereElemQuze& b = *l.f.bicchiere;
    b.presente = 1;
    b.He = 70;
    b.superfici = 1;
    l.f.datiVari->alfaBic = 0.4;
    l.f.datiVari->ambiente = 2;
    l.f.datiArma->copriferroBicc = 3;
    progetto(1);
    ASSERT_EQ(l.registro.bicchieri.size(), 1u);
    const DatiProgettoBicchiere& d = l.registro.bicchieri[0];
    EXPECT_EQ(d.bicchiere.He, 70);
    EXPECT_EQ(d.bicchiere.superfici, 1);
    EXPECT_EQ(d.alfa, 0.4);
    EXPECT_EQ(d.ambiente, 2);
    EXPECT_EQ(d.barre.copriferroBicc, 3);
    EXPECT_DOUBLE_EQ(d.risultati.volumeCls, b.calcVolume());
    EXPECT_EQ(d.risultati.origineBarre, RisulBicc::Progettate);
    b.He = 90;   // the copy is the design's own
    EXPECT_EQ(l.registro.bicchieri[0].bicchiere.He, 70);
    RisulBicc r;
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.direzioneA.nBarreFront, 430);   // as the design returned them
    EXPECT_EQ(r.origineBarre, RisulBicc::Progettate);
    EXPECT_EQ(l.f.datiArma->barreBicc1.nOrizz1, 430);
}

// The socket's weight comes from the job's socket material and its action height from the
// job's socket code; a material the archive lacks weighs nothing. An 80 x 80 x 60 socket
// with a 50 x 50 pocket 50 deep over 10 cm of filling: 80·80·60 - 50·50·40 = 284,000 cm³,
// 681.6 kg at 2400 kg/m³; actions at 60 cm, or with CNR 10025/98 a quarter of the
// embedded 40 cm lower, at 50 cm.
TEST_F(Driver, IlCalcoloRiceveIlPesoEL_AltezzaDelBicchiere)
{
    BicchiereElemQuze& b = *l.f.bicchiere;
    b.presente = 1;
    b.He = 60, b.Hi = 50, b.SpazioSotto = 10;
    b.Aei = b.Aes = b.Bei = b.Bes = 80;
    b.Aii = b.Ais = b.Bii = b.Bis = 50;
    auto* m = dynamic_cast<Materiale*>(l.f.gestMateriali->cercaNome(l.f.datiMate->nomeMaterialeBicchiere));
    ASSERT_NE(m, nullptr);
    m->pesoSpecifico = 2400;
    l.f.datiVari->normaBicchiere = MetodoBicchiere::cnr98;
    DatiCalcolo d;
    Diagnostiche diagnostiche;
    ASSERT_TRUE(raccogliDatiCalcolo(vistaLavoro(l.f), MetodoCalcolo::statiLimite, 1, d, diagnostiche));
    EXPECT_NEAR(d.pesoBicchiere, 681.6, 1e-9);
    EXPECT_EQ(d.hBicchiere, 50);
    l.f.datiVari->normaBicchiere = MetodoBicchiere::cnr84;
    l.f.datiMate->nomeMaterialeBicchiere = "nessuno";
    ASSERT_TRUE(raccogliDatiCalcolo(vistaLavoro(l.f), MetodoCalcolo::statiLimite, 1, d, diagnostiche));
    EXPECT_EQ(d.pesoBicchiere, 0);
    EXPECT_EQ(d.hBicchiere, 60);
}

// The marker of a calculation under way in the program folder, looked for at the command,
// has the section engine name its internal faults: it reaches the footing's input, the
// footing's sections and the socket's input.
TEST_F(Driver, IlMarcatoreDelleSegnalazioniInterneArrivaDalComando)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.bicchiere->presente = 1;
    for (bool marcatore : {false, true}) {
        SCOPED_TRACE(marcatore);
        if (marcatore)
            scriviByteFile(l.f.dirProgramma + "calcoliInProgress.txt", {});
        l.registro.dati.clear();
        l.registro.bicchieri.clear();
        progetto(1);
        ASSERT_EQ(l.registro.dati.size(), 1u);
        ASSERT_EQ(l.registro.bicchieri.size(), 1u);
        EXPECT_EQ(l.registro.dati[0].avvisiInterni, marcatore);
        EXPECT_EQ(CalcArmaQuzeto(l.registro.dati[0]).opzioniSezione(1, true).avvisiInterni, marcatore);
        EXPECT_EQ(l.registro.bicchieri[0].avvisiInterni, marcatore);
    }
}

TEST_F(Driver, BicchiereNonProgettabileScriveComunqueIRisultatiEOffreLaRelazione)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.bicchiere->presente = 1;
    l.registro.esitoBicchiere = 0;
    progetto(1);
    ASSERT_EQ(l.registro.bicchieri.size(), 1u);
    EXPECT_TRUE(esisteFile(l.risultatiBicchiere()));   // its report shows the failing checks
    EXPECT_TRUE(esisteFile(l.risultati()));
    EXPECT_TRUE(l.mostrato(caricaTesto(20051)));
    // The runaway bars of the last design step are not stored, and the run says so; the
    // results record it for the report.
    EXPECT_EQ(l.f.datiArma->barreBicc1.nOrizz1, 0);
    EXPECT_EQ(l.f.datiArma->datiBicc.diamOrizzSup1, 0);
    EXPECT_TRUE(l.mostrato(caricaTesto(20988)));
    RisulBicc r;
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.origineBarre, RisulBicc::NonProgettabile);

    // A socket the designer does not find stops the run before it writes anything: the
    // results before it stay as they were, and the run says where it stopped.
    const std::vector<uint8_t> bicchiere = leggiByteFile(l.risultatiBicchiere()), risultati = leggiByteFile(l.risultati());
    l.registro.esitoBicchiere = -1;
    l.ui.pulisci();
    progetto(1);
    EXPECT_EQ(leggiByteFile(l.risultatiBicchiere()), bicchiere);
    EXPECT_EQ(leggiByteFile(l.risultati()), risultati);
    EXPECT_FALSE(l.mostrato(caricaTesto(20051)));
    EXPECT_TRUE(l.mostrato(caricaTesto(21812, caricaTesto(21818), caricaTesto(21815))));
}

TEST_F(Driver, LeBarreDelLavoroCambianoSoloSeTuttoIlCalcoloRiesce)
{
    // Typed bars: 3 Ø12 each way. The design passes succeed, the verification that follows
    // fails: the designed 5 Ø16 / 4 Ø20 never passed and the job keeps its own.
    for (int metodo : {1, 0}) {
        SCOPED_TRACE(metodo);
        metodoCalcolo = metodoCalcoloDaNumero(metodo);
        l.f.datiVari->codiceNormativa = metodo == 1 ? normativa::ntc2008 : normativa::dm1996;   // allowable stresses: D.M. 1996
        for (ArmaturaDirezione* a : {&l.f.datiArma->armaturaX, &l.f.datiArma->armaturaY}) {
            a->numDritti = 3;
            a->diamDritti = 12;
        }
        passi.clear();
        l.registro.esiti = metodo == 1 ? std::deque<int>{1, 1, -1} : std::deque<int>{0, -1};
        progetto(1);
        ASSERT_FALSE(passi.empty());
        EXPECT_EQ(passi.back(), metodo == 1 ? "SL(0," + areeProgetto + ",1)" : "TA(0,1)");
        EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 3);
        EXPECT_EQ(l.f.datiArma->armaturaY.diamDritti, 12);
        EXPECT_FALSE(esisteFile(l.risultati()));
    }
    // The whole run succeeding stores them.
    l.registro.esiti = {0, 0};
    progetto(1);
    EXPECT_EQ(l.f.datiArma->armaturaX.numDritti, 5);
    EXPECT_EQ(l.f.datiArma->armaturaY.diamDritti, 20);
}

TEST_F(Driver, VerificaTensioniAmmissibiliSenzaArmaturaInferioreSiFermaCon10389)
{
    // As by limit states: no bars, no verification (the engine would find no equilibrium
    // and report zero stresses).
    metodoCalcolo = MetodoCalcolo::tensioniAmmissibili;
    l.f.datiVari->codiceNormativa = normativa::dm1996;
    progetto(0);
    EXPECT_TRUE(passi.empty());
    EXPECT_TRUE(l.mostrato(caricaTesto(10389)));
    EXPECT_FALSE(esisteFile(l.risultati()));
    EXPECT_FALSE(l.mostrato(caricaTesto(20051)));
}

TEST_F(Driver, VerificaDelBicchiereSulleBarreMemorizzateOProgettoDichiarato)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.bicchiere->presente = 1;
    DatiArmaQuz& a = *l.f.datiArma;
    a.armaturaX.numDritti = a.armaturaY.numDritti = 6;
    // Stored socket bars: 3 Ø12 frontal bars each way.
    a.barreBicc1.nOrizz1 = a.barreBicc2.nOrizz1 = 3;
    a.barreBicc1.areaOrizz1 = a.barreBicc2.areaOrizz1 = 3.393;
    a.datiBicc.diamOrizzSup1 = a.datiBicc.diamOrizzSup2 = 12;
    progetto(0);
    ASSERT_EQ(l.registro.bicchieri.size(), 1u);
    EXPECT_EQ(l.registro.bicchieri[0].soloVerifica, 1);
    EXPECT_EQ(a.barreBicc1.nOrizz1, 3);   // verified as they are, not replaced
    RisulBicc r;
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.origineBarre, RisulBicc::Verificate);
    EXPECT_EQ(r.direzioneB.nBarreFront, 3);
    EXPECT_DOUBLE_EQ(r.diamFrontA, 12);

    // A job without socket bars has them designed, and the results say so.
    a.barreBicc1 = a.barreBicc2 = {};
    a.datiBicc = {};
    progetto(0);
    EXPECT_EQ(l.registro.bicchieri[1].soloVerifica, 0);
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.origineBarre, RisulBicc::ProgettateInVerifica);
    EXPECT_EQ(a.barreBicc1.nOrizz1, 430);

    // A design run designs them again; when its footing passes failed, the run stops before
    // the socket: the socket's results before it stay, and no bars are stored.
    a.barreBicc1 = {};
    l.registro.esiti = {1, 1, -1};
    progetto(1);
    EXPECT_EQ(l.registro.bicchieri.size(), 2u);
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.origineBarre, RisulBicc::ProgettateInVerifica);
    EXPECT_EQ(a.barreBicc1.nOrizz1, 0);
    progetto(1);
    EXPECT_EQ(l.registro.bicchieri[2].soloVerifica, 0);
    ASSERT_TRUE(r.leggiFile(l.risultatiBicchiere()));
    EXPECT_EQ(r.origineBarre, RisulBicc::Progettate);
    EXPECT_EQ(a.barreBicc1.nOrizz1, 430);
}

TEST_F(Driver, SezioneDelPilastroMancante)
{
    metodoCalcolo = MetodoCalcolo::statiLimite;
    l.f.impostaNomeSezionePilastro("P99");
    progetto(1);
    EXPECT_TRUE(passi.empty());
    EXPECT_TRUE(l.mostrato(caricaTesto(10379, std::string("P99"))));
}

// The input of a calculation says what it cannot find in the archives as its message and
// shows no box: the command shows it.
TEST_F(Driver, LInputDelCalcoloRendeIlSuoMessaggioSenzaMostrarlo)
{
    struct Caso {
        const char* sezione;
        const char* materiale;
        int testo;
        const char* argomento;
    };
    const std::string sezione = l.f.nomeSezionePilastro();
    const std::string materiale = l.f.datiMate->nomeMaterialeFondazione;
    for (const Caso& c : {Caso{"P99", materiale.c_str(), 10379, "P99"},
                          Caso{sezione.c_str(), "Inesistente", 10386, "Inesistente"}}) {
        l.f.impostaNomeSezionePilastro(c.sezione);
        l.f.datiMate->nomeMaterialeFondazione = c.materiale;
        l.ui.pulisci();
        DatiCalcolo d;
        Diagnostiche diagnostiche;
        EXPECT_FALSE(raccogliDatiCalcolo(vistaLavoro(l.f), MetodoCalcolo::statiLimite, 1, d, diagnostiche));
        ASSERT_EQ(diagnostiche.size(), 1u);
        EXPECT_EQ(diagnostiche[0].gravita, Gravita::errore);
        EXPECT_EQ(diagnostiche[0].testoMostrato(), caricaTesto(c.testo, std::string(c.argomento)));
        EXPECT_TRUE(l.ui.eventi.empty());
    }
}

// A job may bring a code the calculators cannot compute (35, the Eurocodes, has no item in
// the code dialog). The reader refuses numbers that are no code, but the
// guard holds for any number set in memory: every calculation command says so once and
// computes nothing, whatever results the job had stay as they were.
TEST_F(Driver, NormativaNonCalcolabileFermaOgniComandoDiCalcolo)
{
    for (int codice : {35, 70}) {
        SCOPED_TRACE(codice);
        l.f.datiVari->codiceNormativa = Normativa(codice);
        for (int metodo : {1, 0}) {
            metodoCalcolo = metodoCalcoloDaNumero(metodo);
            l.ui.pulisci();
            progetto(1);
            progetto(0);
            predimensiona(l.f.calcoli);
            EXPECT_TRUE(passi.empty());
            EXPECT_EQ(l.ui.contaBox(), 3);
            EXPECT_TRUE(l.mostrato(caricaTesto(20100, nomeCodice(Normativa(codice)))));
            EXPECT_FALSE(fs::exists(l.risultati()));
        }
    }
}

TEST_F(Driver, PredimensionamentoMostraLeDimensioniCalcolateSoloSeRiesce)
{
    predimensiona(l.f.calcoli);
    EXPECT_EQ(passi, (std::vector<std::string>{"predim"}));
    EXPECT_EQ(l.f.disegnoAbilitato, 1);
    EXPECT_EQ(l.f.dialoghiDati, (std::vector<DialogoDati>{DialogoDati::DimensioniCalcolate}));

    // The sizes that come back go into the job, all ten, and OK keeps them.
    l.registro.predim = {0, true, false, {110, 120, 90, 100, 30, 31, 32, 33, 70, 40}};
    l.f.esitoDialoghi = 1;
    predimensiona(l.f.calcoli);
    const DatiDime& dime = *l.f.datiDime;
    EXPECT_EQ((std::vector<double>{dime.As, dime.Ad, dime.Bs, dime.Bg, dime.as, dime.ad, dime.bs, dime.bg,
                                   dime.Htot, dime.Hmin}),
              (std::vector<double>{110, 120, 90, 100, 30, 31, 32, 33, 70, 40}));
    l.f.esitoDialoghi = 2;

    // The program's pre-dimensioning sizes the footing for its load; its fixed-dimensions
    // dialog is accepted with nothing fixed.
    calcolatori().predimensiona = calcolatoriProgramma().predimensiona;
    l.f.dialoghiDati.clear();
    const DatiDime utente(*l.f.datiDime);
    // Cancel on the calculated dimensions gives the user's own back, every one of them.
    predimensiona(l.f.calcoli);
    EXPECT_EQ(l.f.dialoghiDati, (std::vector<DialogoDati>{DialogoDati::DimensioniCalcolate}));
    for (double DatiDime::*m : {&DatiDime::As, &DatiDime::Ad, &DatiDime::Bs, &DatiDime::Bg, &DatiDime::as,
                                &DatiDime::ad, &DatiDime::bs, &DatiDime::bg, &DatiDime::Htot, &DatiDime::Hmin})
        EXPECT_EQ(l.f.datiDime->*m, utente.*m);
    // OK keeps the calculated ones.
    l.f.esitoDialoghi = 1;
    predimensiona(l.f.calcoli);
    EXPECT_NE(l.f.datiDime->As, utente.As);
}

// The fixed dimensions are asked by the command, between taking the drawing away and any
// box or the calculated dimensions, starting from the ones the last run stored; OK marks the
// job changed and sizes with them, Cancel ends the command with nothing changed.
TEST_F(Driver, PredimensionamentoChiedeLeDimensioniFisseMemorizzatePrimaDiDimensionare)
{
    predimensiona(l.f.calcoli);   // the recorder: what the calculator is given
    const DatiCalcolo input = l.registro.dati.back();
    calcolatori().predimensiona = calcolatoriProgramma().predimensiona;
    l.f.domandeDimFisse.clear();
    l.f.dialoghiDati.clear();
    l.f.modificato = 0;
    l.ui.pulisci();
    l.f.rispostaDimFisse = [&](DomandaDimensioniFisse& d) {
        EXPECT_EQ(l.f.disegnoAbilitato, 0);
        EXPECT_TRUE(l.f.dialoghiDati.empty());
        EXPECT_EQ(l.ui.contaBox(), 0);
        d.valori.Htot = 70;
        return true;
    };
    l.f.esitoDialoghi = 1;
    predimensiona(l.f.calcoli);
    ASSERT_EQ(l.f.domandeDimFisse.size(), 1u);
    const DomandaDimensioniFisse& prima = l.f.domandeDimFisse[0];
    EXPECT_EQ(prima.formaQuzeto, input.formaQuzeto);
    EXPECT_EQ(prima.ingPilX, input.ingPilX);
    EXPECT_EQ(prima.ingPilY, input.ingPilY);
    EXPECT_EQ(prima.valori, DimensioniFisse{});
    EXPECT_EQ(l.f.dialoghiDati, (std::vector<DialogoDati>{DialogoDati::DimensioniCalcolate}));
    EXPECT_EQ(l.f.datiDime->Htot, 70);
    EXPECT_EQ(l.f.modificato, 1);

    // The next run asks from Htot 70; Cancel sizes nothing and keeps the job as it was.
    const DatiDime prima70(*l.f.datiDime);
    l.f.dialoghiDati.clear();
    l.f.modificato = 0;
    l.f.rispostaDimFisse = [](DomandaDimensioniFisse& d) {
        d.valori.Htot = 90;
        return false;
    };
    predimensiona(l.f.calcoli);
    ASSERT_EQ(l.f.domandeDimFisse.size(), 2u);
    EXPECT_EQ(l.f.domandeDimFisse[1].valori.Htot, 70);
    EXPECT_TRUE(l.f.dialoghiDati.empty());
    EXPECT_EQ(l.ui.contaBox(), 0);
    EXPECT_EQ(l.f.modificato, 0);
    EXPECT_EQ(l.f.datiDime->Htot, prima70.Htot);
    EXPECT_EQ(l.f.datiDime->As, prima70.As);
    EXPECT_EQ(l.f.disegnoAbilitato, 1);
}

// The confirmed fixed dimensions are the ones the sizing takes and the ones the command stores
// (a whole-record file, renamed into place); a file that cannot be written is said with its
// path, and the sizing goes on with the values confirmed.
TEST_F(Driver, PredimensionamentoScriveLeDimensioniFisseConfermate)
{
    const std::string vin = l.f.dirDatiLavoro + "dati.vin";
    l.f.rispostaDimFisse = [](DomandaDimensioniFisse& d) {
        d.valori.As = 120;
        d.valori.Htot = 60;
        return true;
    };
    predimensiona(l.f.calcoli);
    const DimensioniFisse confermate{.As = 120, .Htot = 60};
    ASSERT_EQ(l.registro.dimFisse.size(), 1u);
    EXPECT_EQ(l.registro.dimFisse[0], confermate);
    EXPECT_EQ(leggiDimensioniFisse(l.f.dirDatiLavoro), confermate);
    EXPECT_FALSE(esisteFile(percorsoTemporaneo(vin)));
    EXPECT_EQ(l.ui.contaBox(), 0);

    const std::vector<uint8_t> scritti = leggiByteFile(vin);
    guastoScrittura() = [](const std::string&) { return ENOSPC; };
    l.f.rispostaDimFisse = [](DomandaDimensioniFisse& d) {
        d.valori.Htot = 90;
        return true;
    };
    predimensiona(l.f.calcoli);
    guastoScrittura() = nullptr;
    EXPECT_EQ(l.f.domandeDimFisse[1].valori, confermate);
    ASSERT_EQ(l.registro.dimFisse.size(), 2u);
    EXPECT_EQ(l.registro.dimFisse[1], (DimensioniFisse{.As = 120, .Htot = 90}));
    EXPECT_EQ(leggiByteFile(vin), scritti);
    ASSERT_EQ(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.ultimo()->testo, caricaTesto(21607, vin));
}

// A sizing that fails tells so after the question, and shows no calculated dimensions.
TEST_F(Driver, PredimensionamentoDiceIlFallimentoDopoLaDomanda)
{
    calcolatori().predimensiona = calcolatoriProgramma().predimensiona;
    l.carico(1e9, 0, 0);   // the largest load the data check lets through
    l.f.rispostaDimFisse = [&](DomandaDimensioniFisse&) {
        EXPECT_EQ(l.ui.contaBox(), 0);
        return true;
    };
    predimensiona(l.f.calcoli);
    EXPECT_EQ(l.f.domandeDimFisse.size(), 1u);
    ASSERT_EQ(l.ui.contaBox(), 1);
    EXPECT_TRUE(l.ui.ultimo()->testo == caricaTesto(20973) || l.ui.ultimo()->testo == caricaTesto(20974))
        << l.ui.ultimo()->testo;
    EXPECT_TRUE(l.f.dialoghiDati.empty());
}

}  // namespace

TEST(SequenzaDati, DieciDialoghiInOrdineAncheAnnullandoPoiIlMenuDeiCalcoli)
{
    CartellaTemporanea t;
    RegistratoreUtente ui;
    FormaProva f(t);
    f.comandi.esegui(Menu::Dati, 321);
    using D = DialogoDati;
    const std::vector<D> attesi = {D::Norma, D::Sismici, D::Vari, D::Materiali, D::Forma,
                                   D::Dimensioni, D::Bicchiere, D::Armature, D::Sollecitazioni, D::Prezzi};
    EXPECT_EQ(f.dialoghiDati, attesi);   // each one cancelled
    EXPECT_EQ(f.menuCalcoli, 0);
    f.dialoghiDati.clear();
    f.comandi.esegui(Menu::File, 211);
    EXPECT_EQ(f.dialoghiDati, attesi);
    EXPECT_EQ(f.menuCalcoli, 1);
}
