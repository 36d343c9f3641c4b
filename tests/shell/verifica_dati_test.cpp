#include "data/dati_arma_quz.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "data/bicchiere_elem_quze.h"
#include "shell/driver_calcolo.h"
#include "footing/verifica_dati.h"
#include "foundation/metodo_configurato.h"
#include "data/dati_vari.h"
#include "lavoro_calcolo.h"
#include "materials/dati_mate2.h"
#include "materials/materiale.h"
#include "shell/vista_lavoro.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

struct VerificaDati : ::testing::Test {
    CartellaTemporanea t;
    LavoroCalcolo l{t};
    EsitoVerificaDati esito;
    // 1 when the calculation may start; the check itself shows nothing.
    int verifica(MetodoCalcolo metodo = MetodoCalcolo::statiLimite, BarreDelCalcolo barre = BarreDelCalcolo::posate)
    {
        esito = l.f.commonSez.verificaDatiPerCalcolo(metodo, barre);
        EXPECT_EQ(l.ui.contaBox(), 0);
        return esito.valido ? 1 : 0;
    }
    // The text of the one message that says why not, empty when none.
    std::string box() const
    {
        EXPECT_LE(esito.diagnostiche.size(), 1u);
        return esito.diagnostiche.vuota() ? std::string() : esito.diagnostiche[0].testoMostrato();
    }
};

TEST_F(VerificaDati, AzioniSotto10RifiutateUnValoreDa10InValoreAssolutoBasta)
{
    l.carico(9.99, 0, 0);
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20050));
    for (double N : {-10.0, 10.0}) {
        l.ui.pulisci();
        l.carico(N, 0, 0);
        EXPECT_EQ(verifica(), 1) << N;
        EXPECT_EQ(box(), "");
    }
    l.ui.pulisci();
    l.carico(0, 0, 0);
    l.f.datiSoll[2]->Ty[0] = -10;  // a shear alone is enough
    EXPECT_EQ(verifica(), 1);
}

TEST_F(VerificaDati, LavoroChiusoOTabellaVuota)
{
    l.f.lavoroAperto = 0;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(20062));
    l.ui.pulisci();
    l.f.lavoroAperto = 1;
    l.f.datiSoll[2]->numComb = 0;
    // The empty table named as the loads dialog titles its page, by method and code.
    struct Caso {
        MetodoCalcolo metodo;
        Normativa codice;
        const char* tabella;
    };
    for (const Caso& c : {Caso{MetodoCalcolo::statiLimite, normativa::ntc2018, "SLU A1"},
                          Caso{MetodoCalcolo::statiLimite, normativa::dm1996, "Combinazioni SLU statiche"},
                          Caso{MetodoCalcolo::tensioniAmmissibili, normativa::dm1996, "Combinazioni T.A. statiche"}}) {
        l.ui.pulisci();
        l.f.datiVari->codiceNormativa = c.codice;
        EXPECT_EQ(verifica(c.metodo), 0);
        EXPECT_EQ(box(), "Mancano le azioni sollecitanti: la tabella \"" + std::string(c.tabella) +
                             "\" di Dati => Sollecitazioni non ha combinazioni.");
    }
}

TEST_F(VerificaDati, TensioniAmmissibiliConLeNTCPrimaDiCercareIlMateriale)
{
    l.f.datiMate->nomeMaterialeFondazione = "Inesistente";
    const MetodoCalcolo ta = MetodoCalcolo::tensioniAmmissibili;
    for (int codice : {1, 2, 3}) {
        l.ui.pulisci();
        l.f.datiVari->codiceNormativa = Normativa(codice);
        EXPECT_EQ(verifica(ta), 0);
        EXPECT_EQ(box(), caricaTesto(20072)) << codice;
    }
    l.ui.pulisci();
    l.f.datiVari->codiceNormativa = normativa::dm1996;   // the 1996 code allows them: now the material
    EXPECT_EQ(verifica(ta), 0);
    EXPECT_EQ(box(), caricaTesto(10386, std::string("Inesistente")));
}

TEST_F(VerificaDati, MaterialeDelBicchiereSoloConIlBicchiere)
{
    l.f.datiMate->nomeMaterialeBicchiere = "Cls bicchiere";
    EXPECT_EQ(verifica(), 1);
    l.f.bicchiere->presente = 1;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(10386, std::string("Cls bicchiere")));
}

TEST_F(VerificaDati, PianoDiCampagnaSottoLaBaseConIlMagrone)
{
    // Htot 40 + lean concrete 15 = 55 cm: a ground 55 cm below the top still reaches the base.
    l.f.datiDime->Htot = 40;
    l.f.datiDime->sp = 15;
    l.f.datiVari->quotaRelTerr = -55;
    EXPECT_EQ(verifica(), 1);
    l.f.datiVari->quotaRelTerr = -55.5;
    EXPECT_EQ(verifica(), 0);
    // The message names the fields to correct, their values and the depth's bound.
    EXPECT_EQ(box(), "Il piano di campagna è sotto la base del quzeto (inclusa sottofondazione)! Correggere in Dati => "
                     "Dati terreno ed altri dati la profondità della base superiore dal piano di campagna (ora -55.5 cm; almeno "
                     "-55.0 cm), oppure in Dati => Dimensioni quzeto l'altezza Htot (ora 40.0 cm) o lo spessore del "
                     "magrone sp (ora 15.0 cm).");
}

// The column's box (its section turned as the job turns it) about the centre the distances
// As, Ad, Bs, Bg run from: a 30 x 30 column reaches 15 cm each way, turned 45° 15 √2 =
// 21.21 cm; a socket's walls (Aei 80 by Bei 70, the new job's) 40 cm along x and 35 along y.
// An outline past an edge is refused before any run with the fields to correct and the
// least value of each to the dialog's 0.1 cm; on the edge (a column flush with it) it runs.
TEST_F(VerificaDati, UnPilastroFuoriDallaBaseERifiutatoConICampiDaCorreggere)
{
    struct Caso {
        const char* nome;
        double As, Ad, Bs, Bg, rotazione;
        bool bicchiere;
        const char* righe;   // "" when the run may start
    } casi[] = {
        {"sul bordo", 15, 100, 100, 100, 0, false, ""},
        {"oltre As", 14.9, 100, 100, 100, 0, false, "\nAs (cm) vale 14.9: deve valere almeno 15.0."},
        {"oltre Ad e Bg", 100, 10, 100, 12, 0, false,
         "\nAd (cm) vale 10.0: deve valere almeno 15.0.\nBg (cm) vale 12.0: deve valere almeno 15.0."},
        {"ruotato", 21.2, 100, 100, 100, 45, false, "\nAs (cm) vale 21.2: deve valere almeno 21.3."},
        {"ruotato sul bordo", 21.3, 100, 100, 100, 45, false, ""},
        {"bicchiere", 39.9, 100, 100, 35, 0, true, "\nAs (cm) vale 39.9: deve valere almeno 40.0."},
        {"bicchiere sul bordo", 40, 100, 100, 35, 0, true, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        l.ui.pulisci();
        DatiDime& d = *l.f.datiDime;
        d.As = c.As, d.Ad = c.Ad, d.Bs = c.Bs, d.Bg = c.Bg;
        l.f.datiForm->rotazione = c.rotazione;
        l.f.bicchiere->presente = c.bicchiere;
        l.f.bicchiere->Aei = l.f.bicchiere->Aes = 80;
        l.f.bicchiere->Bei = l.f.bicchiere->Bes = 70;
        const std::string righe = c.righe;
        EXPECT_EQ(verifica(), righe.empty() ? 1 : 0);
        if (righe.empty()) {
            EXPECT_EQ(box(), "");
            continue;
        }
        const std::string larghezze = c.bicchiere ? "80.0" : c.rotazione ? "42.4" : "30.0";
        EXPECT_EQ(box(), caricaTesto(21870, caricaTesto(c.bicchiere ? 21872 : 21871), larghezze,
                                     c.bicchiere ? std::string("70.0") : larghezze, righe) +
                             "\n" + caricaTesto(21874));
        // The command shows it and runs nothing.
        l.ui.pulisci();
        progettaVerifica(l.f.calcoli, 1);
        EXPECT_EQ(l.ui.contaBox(), 1);
        EXPECT_TRUE(l.registro.passi.empty());
    }
}

// A truncated pyramid's column stands on its top face: as, ad, bs, bg, from the same centre,
// are held to half the column's box as the base's distances are (the 30 x 30 column, 15 cm
// each way). A top face past the column is refused in its own paragraph after the base's;
// a socket's walls (80 x 70) wider than the top face are not held to it; a parallelepiped
// has no top face of its own and runs whatever its as.
TEST_F(VerificaDati, UnPilastroFuoriDallaFacciaSuperioreDelTroncoERifiutato)
{
    struct Caso {
        const char* nome;
        FormaPlinto forma;
        bool bicchiere;
        double As, as, bg;
        int paragrafi[2];   // the texts of the paragraphs, 0 where none
        const char* righe[2];
    } casi[] = {
        {"sulla faccia", FormaPlinto::troncoPiramide, false, 100, 15, 20, {0, 0}, {"", ""}},
        {"oltre as", FormaPlinto::troncoPiramide, false, 100, 14.9, 20, {21882, 0},
         {"\nas (cm) vale 14.9: deve valere almeno 15.0.", ""}},
        {"oltre As e bg", FormaPlinto::troncoPiramide, false, 14.9, 20, 10, {21870, 21882},
         {"\nAs (cm) vale 14.9: deve valere almeno 15.0.", "\nbg (cm) vale 10.0: deve valere almeno 15.0."}},
        {"bicchiere piu largo della faccia", FormaPlinto::troncoPiramide, true, 100, 20, 20, {0, 0}, {"", ""}},
        {"parallelepipedo", FormaPlinto::parallelepipedo, false, 100, 5, 5, {0, 0}, {"", ""}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        l.ui.pulisci();
        DatiDime& d = *l.f.datiDime;
        d.As = c.As, d.Ad = d.Bs = d.Bg = 100;
        d.as = c.as, d.ad = d.bs = 20, d.bg = c.bg;
        d.Htot = 60, d.Hmin = 30;
        l.f.datiForm->tipoForma = c.forma;
        l.f.bicchiere->presente = c.bicchiere;
        l.f.bicchiere->Aei = l.f.bicchiere->Aes = 80;
        l.f.bicchiere->Bei = l.f.bicchiere->Bes = 70;
        std::string atteso;
        for (int k = 0; k < 2; ++k)
            if (c.paragrafi[k])
                atteso += caricaTesto(c.paragrafi[k], caricaTesto(21871), std::string("30.0"), std::string("30.0"),
                                      std::string(c.righe[k])) +
                          "\n";
        EXPECT_EQ(verifica(), atteso.empty() ? 1 : 0);
        EXPECT_EQ(box(), atteso.empty() ? "" : atteso + caricaTesto(21874));
    }
}

// A verification checks the bars the job holds: its two crossed layers of bottom bars, each
// as thick as its thickest bar, must fit with both covers. Ø26 both ways under a 4 cm
// cover: 2 x 4 + 2.6 + 2.6 = 13.2 cm, so Htot 12 cm is refused (it ran: d = 4.10 cm, 2.8 cm
// of concrete over the bars); 13.3 cm is not. A design of the same job lays bars of its
// list (thinnest Ø10: 2 x 4 + 2 x 1.0 = 10 cm), so 12 cm is no refusal for it. The x layer
// takes the closed stirrup-bars' bottom legs where they are thicker: Ø20 straight and Ø26
// closed ones under Ø16 y bars, 2 x 4 + 2.6 + 1.6 = 12.2 cm.
TEST_F(VerificaDati, LaVerificaGiudicaLoSpessoreSulleBarreVerificate)
{
    DatiArmaQuz& a = *l.f.datiArma;
    for (ArmaturaDirezione* d : {&a.armaturaX, &a.armaturaY})
        d->numDritti = 8, d->diamDritti = 26;
    a.copriferro = 4;
    l.f.datiDime->Htot = 12;
    EXPECT_EQ(verifica(MetodoCalcolo::statiLimite, BarreDelCalcolo::date), 0);
    EXPECT_EQ(box(), caricaTesto(21878, std::string("12"), std::string("26"), std::string("26"), std::string("4"),
                                 std::string("2.6"), std::string("2.6"), std::string("13.2")));
    EXPECT_EQ(verifica(MetodoCalcolo::statiLimite, BarreDelCalcolo::posate), 1);
    l.f.datiDime->Htot = 13.3;
    EXPECT_EQ(verifica(MetodoCalcolo::statiLimite, BarreDelCalcolo::date), 1);

    a.armaturaX.diamDritti = 20;
    a.armaturaY.diamDritti = 16;
    a.armaturaX.numStaffoni = 2, a.armaturaX.diamStaffoni = 26;
    a.staffoniChiusi = 1;
    l.f.datiDime->Htot = 12.2;
    EXPECT_EQ(verifica(MetodoCalcolo::statiLimite, BarreDelCalcolo::date), 0);
    EXPECT_EQ(box(), caricaTesto(21878, std::string("12.2"), std::string("26"), std::string("16"), std::string("4"),
                                 std::string("2.6"), std::string("1.6"), std::string("12.2")));
    a.staffoniChiusi = 0;   // open ones lie at the top only
    EXPECT_EQ(verifica(MetodoCalcolo::statiLimite, BarreDelCalcolo::date), 1);

    // The command: a verification is refused, a design runs.
    a.staffoniChiusi = 1;
    l.ui.pulisci();
    l.ui.risposte = {IDNO};   // the question after the results
    progettaVerifica(l.f.calcoli, 0);
    EXPECT_EQ(l.ui.contaBox(), 1);
    EXPECT_TRUE(l.registro.passi.empty());
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_FALSE(l.registro.passi.empty());
}

TEST_F(VerificaDati, GammaCDiversoDaQuelloDellaNormaChiedeConferma)
{
    Materiale* m = materialeFondazione(vistaLavoro(l.f));
    ASSERT_TRUE(m);
    struct Caso { int codice; double gammaC; double norma; } casi[] = {
        {2, 1.55, 0}, {2, 1.5, 0}, {2, 1.6, 1.5}, {3, 1.6, 1.5},
        {0, 1.5, 1.6}, {1, 1.5, 1.6}, {0, 1.6, 0},
    };
    for (const Caso& c : casi) {
        l.f.datiVari->codiceNormativa = Normativa(c.codice);
        m->gammaC = c.gammaC;
        EXPECT_EQ(verifica(), 1) << c.codice << " " << c.gammaC;
        EXPECT_EQ(esito.chiedeGammaC(), c.norma > 0) << c.codice << " " << c.gammaC;
        EXPECT_EQ(esito.gammaCNorma, c.norma) << c.codice << " " << c.gammaC;
        EXPECT_TRUE(esito.diagnostiche.vuota());
    }
    // The command asks; No stops it before any calculator, Yes lets it run.
    l.f.datiVari->codiceNormativa = normativa::ntc2008;
    m->gammaC = 1.6;
    l.ui.risposte = {IDNO};
    progettaVerifica(l.f.calcoli, 1);
    ASSERT_EQ(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.eventi.back().tipoBox, TipoBox::Domanda);
    EXPECT_EQ(l.ui.eventi.back().testo, caricaTesto(10423, 1.6, 1.5));
    EXPECT_TRUE(l.registro.passi.empty());
    l.ui.pulisci();
    l.ui.risposte = {IDYES, IDNO};   // the second: the question after the results
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_EQ(l.ui.eventi.front().testo, caricaTesto(10423, 1.6, 1.5));
    EXPECT_FALSE(l.registro.passi.empty());
    // Under the 1996 code a factor of 1.50, lower than its 1.60, is asked with No the default:
    // Return never designs with the lower factor.
    l.ui.pulisci();
    l.registro.passi.clear();
    l.f.datiVari->codiceNormativa = normativa::dm1996;
    m->gammaC = 1.5;
    progettaVerifica(l.f.calcoli, 1);
    ASSERT_GE(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.eventi.front().tipoBox, TipoBox::DomandaNo);
    EXPECT_EQ(l.ui.eventi.front().testo, caricaTesto(10423, 1.5, 1.6));
    EXPECT_TRUE(l.registro.passi.empty());
}

// The command shows the check's message as the box it stood for: the same kind and caption
// as the one the check used to open.
TEST_F(VerificaDati, IlComandoMostraIlMessaggioComeRiquadro)
{
    // The page of the first load table, by the method the commands run and the job's code.
    auto paginaSlu = [&] {
        const bool ta = metodoConfigurato() == MetodoCalcolo::tensioniAmmissibili;
        return ta ? 20320 : l.f.datiVari->codiceNormativa == normativa::dm1996 ? 20329 : 20336;
    };
    struct Caso { const char* nome; std::function<void()> prepara; TipoBox tipo; std::string testo; } casi[] = {
        {"azioni", [&] { l.carico(9.99, 0, 0); }, TipoBox::Avviso, caricaTesto(20050)},
        {"tabella", [&] { l.f.datiSoll[2]->numComb = 0; }, TipoBox::Errore,
         caricaTesto(21952, caricaTesto(paginaSlu()))},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        l.carico(10000, 500, 300);
        c.prepara();
        for (auto comando : {+[](FormCalcolo& f) { predimensiona(f); },
                             +[](FormCalcolo& f) { progettaVerifica(f, 1); }}) {
            l.ui.pulisci();
            comando(l.f.calcoli);
            ASSERT_EQ(l.ui.contaBox(), 1);
            EXPECT_EQ(l.ui.eventi.back().tipoBox, c.tipo);
            EXPECT_EQ(l.ui.eventi.back().testo, c.testo);
            EXPECT_EQ(l.ui.eventi.back().titolo, c.tipo == TipoBox::Avviso ? titoloAvviso : titoloErrore);
        }
    }
    EXPECT_TRUE(l.registro.passi.empty());
}

}  // namespace

// A value no footing carries (typed before the grid refused it, or from a damaged file)
// stops the calculation at once with one message naming the combination and its page,
// instead of one internal-error report per geometric step.
TEST_F(VerificaDati, UnValoreFuoriMisuraFermaIlCalcoloConUnSoloMessaggio)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct { double n, mx, my; bool ok; } casi[] = {
        {1e12, 0, 0, false}, {10000, nan, 0, false}, {10000, 0, -inf, false}, {10000, 0, -1.01e9, false},
        {1e9, -1e9, 0, true},   // the bound itself is a load
    };
    for (const auto& c : casi) {
        l.ui.pulisci();
        l.carico(c.n, c.mx, c.my);
        l.f.datiSoll[2]->numComb = 2;   // the second combination is the wrong one
        l.f.datiSoll[2]->N[1] = c.n, l.f.datiSoll[2]->Mx[1] = c.mx, l.f.datiSoll[2]->My[1] = c.my;
        l.f.datiSoll[2]->N[0] = 5000, l.f.datiSoll[2]->Mx[0] = 0, l.f.datiSoll[2]->My[0] = 0;
        EXPECT_EQ(verifica(), c.ok ? 1 : 0) << c.n << " " << c.mx << " " << c.my;
        // NTC 2008 by limit states, Approach 2: the first page is "SLU A1".
        EXPECT_EQ(box(), c.ok ? "" : caricaTesto(21311, 2, std::string("SLU A1")));
    }
    // A table the loads dialog does not show (no service checks) cannot be mended there:
    // it does not stop the calculation.
    l.ui.pulisci();
    l.carico(10000, 0, 0);
    l.f.datiSoll[5]->numComb = 1;
    l.f.datiSoll[5]->N[0] = nan;
    EXPECT_EQ(verifica(), 1);
    l.f.datiVari->verificheSLE = true;
    EXPECT_EQ(verifica(), 0);
    EXPECT_EQ(box(), caricaTesto(21311, 1, std::string("SLE Rare")));
}

// The whole design with the program's own calculators: one box, no internal-error report.
TEST_F(VerificaDati, IlProgettoConUnCaricoFuoriMisuraDaUnSoloMessaggio)
{
    calcolatori() = calcolatoriProgramma();
    l.carico(1e12, 0, 0);   // 1e9 t, typed in tonnes as kg
    progettaVerifica(l.f.calcoli, 1);
    EXPECT_EQ(l.ui.contaBox(), 1);
    EXPECT_EQ(l.ui.contaSegnalazioni(), 0);
    EXPECT_TRUE(l.mostrato(caricaTesto(21311, 1, std::string("SLU A1"))));
    // The bound itself is a load the calculation carries through without internal errors.
    l.ui.pulisci();
    l.carico(1e9, 0, 0);
    predimensiona(l.f.calcoli);
    EXPECT_EQ(l.ui.contaSegnalazioni(), 0);
}
