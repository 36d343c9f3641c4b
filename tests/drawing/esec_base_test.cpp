#include "esecutivo_prova.h"

#include "common/fixtures.h"
#include "drawing/colori_grafici.h"
#include "foundation/globali.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {
struct Uscita : ::testing::Test {
    CartellaTemporanea cartella;
    PrincipaleProva principale;
    DatiCad dati{nullptr, 0};
    StampanteProva stampante;
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    EsecProva esec{&principale, &dati, &disegno, &stampante};
    FinestraProva finestra;
    RegistratoreUtente ui;
    void SetUp() override
    {
        dati.valoriDefault();
        principale.cartella = cartella.percorso();
        esec.finestra = &finestra;
        disegno.collegaDispositivo(finestra.dispositivo());
    }
    std::array<double, 4> estensioneFigure()
    {
        std::array<double, 4> e{1e6, 1e6, -1e6, -1e6};
        int punti = 0;
        disegno.linee->estensione(e[0], e[1], e[2], e[3], punti);
        return e;
    }
};

// The audit of ezdxf and the entities per layer, one "LAYER TYPE count" a line.
const char* const letturaEzdxf = R"(
import sys, collections
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
print("errori", len(auditor.errors))
c = collections.Counter((e.dxf.layer, e.dxftype()) for e in doc.modelspace())
for (l, t), n in sorted(c.items()): print(l, t, n)
for d in doc.modelspace().query("DIMENSION"):
    b = d.get_geometry_block()
    print("blocco", d.dxf.geometry, b.block.dxf.flags, sorted((e.dxftype(), e.dxf.layer, e.dxf.color) for e in b)[-1],
          sum(1 for e in b if e.dxftype() == "LINE"), [e.dxf.text for e in b if e.dxftype() == "TEXT"])
)";
}  // namespace

TEST(FoglioInUnitaDiDisegno, MillimetriPerScalaPerUnDecimoTroncati)
{
    struct Caso {
        int mm;
        float scala;
        int unita;
    };
    // 297 * 50 * 0.1 = 1485; 210 * 33 * 0.1 = 693 exactly; 211 * 33 * 0.1 = 696.3.
    for (const Caso& c : {Caso{297, 50, 1485}, Caso{200, 50, 1000}, Caso{210, 33, 693}, Caso{211, 33, 696}})
        EXPECT_EQ(unitaFoglio(c.mm, c.scala), c.unita) << c.mm << " " << c.scala;
}

TEST_F(Uscita, DxfAutomaticoNominatoDalLavoroLettoDaEzdxfEDisegnoSvuotato)
{
    for (float versione : {2000.0f, 12.0f}) {
        dati.versAcad = versione;
        esec.creaDxfAutomatico();
        std::string file = cartella / "Prova.dxf";
        ASSERT_TRUE(esisteFile(file)) << versione;
        EXPECT_EQ(disegno.linee->conta(), 0);
        std::string letto = esegui({"/usr/bin/python3", "-c", letturaEzdxf, file});
        // Four outline lines, the bar's circle and bend, and the dimension: lines and a
        // text in the older format; from 2000 a DIMENSION whose anonymous block holds the
        // same five lines and text on layer 0 by block (colour 0), so that it survives the
        // audit and shows in readers that do not rebuild dimensions.
        EXPECT_NE(letto.find("errori 0\n"), std::string::npos) << letto;
        EXPECT_NE(letto.find("CLS LINE 4\n"), std::string::npos) << letto;
        EXPECT_NE(letto.find("BARRE ARC 1\nBARRE CIRCLE 1\n"), std::string::npos) << letto;
        if (versione < 2000)
            EXPECT_NE(letto.find("QUOTE LINE 5\nQUOTE TEXT 1\n"), std::string::npos) << letto;
        else
            EXPECT_NE(letto.find("QUOTE DIMENSION 1\nblocco *D1 1 ('TEXT', '0', 0) 5 ['200']"), std::string::npos)
                << letto;
    }
}

TEST_F(Uscita, EsportazioneScriveIlFileSceltoEAnnullataNulla)
{
    esec.comando(851);
    EXPECT_EQ(esec.costruzioni, 0);
    finestra.fileScelto = cartella / "scelto.dxf";
    esec.comando(851);
    EXPECT_EQ(esec.costruzioni, 1);
    EXPECT_TRUE(esisteFile(cartella / "scelto.dxf"));
    EXPECT_NE(esegui({"/usr/bin/python3", "-c", letturaEzdxf, cartella / "scelto.dxf"}).find("errori 0"),
              std::string::npos);
    // The user is told where the file went, with the extension it got; a file that could not
    // be written is an error, never "exported".
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Informazione);
    EXPECT_EQ(ui.ultimo()->testo, "Disegno esportato nel file Dxf:\n" + cartella / "scelto.dxf");
    ui.pulisci();
    finestra.fileScelto = cartella / "senza estensione";
    esec.comando(851);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Disegno esportato nel file Dxf:\n" + cartella / "senza estensione.dxf");
    EXPECT_TRUE(esisteFile(cartella / "senza estensione.dxf"));
    ui.pulisci();
    finestra.fileScelto = cartella / "manca/scelto.dxf";
    esec.comando(851);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->tipoBox, TipoBox::Errore);
}

TEST_F(Uscita, ComandiSenzaFinestraIgnorati)
{
    esec.finestra = nullptr;
    finestra.fileScelto = cartella / "x.dxf";
    for (int c : {851, 853, 854, 855, 856, 990, 991, 992})
        EXPECT_TRUE(esec.comando(c)) << c;
    EXPECT_FALSE(esec.comando(857));
    EXPECT_EQ(esec.costruzioni, 0);
    EXPECT_FALSE(esec.inAnteprima);
    EXPECT_TRUE(stampante.passi.empty());
    EXPECT_EQ(ui.contaBox(), 0);
}

TEST_F(Uscita, AnteprimaRicostruisceEPosizionaUnaVoltaSolaCentrataSulFoglio)
{
    dati.rotazione = 1;
    esec.stampaPagine();  // the print leaves the drawing placed
    esec.anteprima();
    auto prima = estensioneFigure();
    esec.anteprima();
    auto dopo = estensioneFigure();
    EXPECT_EQ(prima, dopo);
    // Sheet 287 x 200 mm at 1:50 = 1435 x 1000; the turned outline is 100 x 200 (the
    // dimension below it adds 30): centred, its x range is (1435 - 130) / 2 = 652 .. 782.
    EXPECT_EQ(esec.larghezzaDisegno(), 1435);
    EXPECT_EQ(esec.altezzaDisegno(), 1000);
    EXPECT_NEAR(prima[2] - prima[0], 100, 1e-3);
    EXPECT_NEAR(prima[1], 400, 1e-3);
    EXPECT_EQ(disegno.linee2->conta(), 4);
    EXPECT_TRUE(finestra.statoAnteprima);
    esec.fineAnteprima();
    EXPECT_EQ(disegno.linee2->conta(), 0);
    EXPECT_FALSE(finestra.statoAnteprima);
    EXPECT_EQ(finestra.colore, coloreSfondo);
}

TEST_F(Uscita, ConfiguraInAnteprimaCentraSulFoglioNonSullaSuaEstensione)
{
    esec.anteprima();
    auto anteprima = estensioneFigure();
    esec.comando(990);
    EXPECT_EQ(principale.configurazioni, 1);
    EXPECT_EQ(estensioneFigure(), anteprima);
    EXPECT_EQ(disegno.linee2->conta(), 4);
    // Printing during the preview keeps the sheet.
    esec.comando(855);
    EXPECT_EQ(disegno.linee2->conta(), 4);
    EXPECT_EQ(estensioneFigure(), anteprima);
}

TEST_F(Uscita, StampaMappaLaPaginaEFallimentiSegnalati)
{
    stampante.copie = 2;
    EXPECT_TRUE(esec.stampaPagine());
    EXPECT_EQ(stampante.passi, (std::vector<std::string>{"documento", "pagina", "fine pagina", "pagina",
                                                           "fine pagina", "fine documento"}));
    // 287 mm at 1:50 in tenths of a drawing unit: trunc(287 * 50 * 0.1 * 10) = 14350.
    EXPECT_EQ(stampante.larghezzaLogica, 14350);
    EXPECT_EQ(stampante.altezzaLogica, 10000);
    EXPECT_EQ(scalaStampa, 10);

    stampante.passi.clear();
    stampante.paginaRifiutata = true;
    esec.comando(855);
    EXPECT_EQ(stampante.passi, (std::vector<std::string>{"documento", "pagina", "annulla"}));
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Impossibile stampare");

    stampante.paginaRifiutata = false;
    stampante.lancia = true;
    EXPECT_FALSE(esec.stampaPagine());
    EXPECT_EQ(ui.contaBox(), 2);

    stampante.presente = false;
    stampante.lancia = false;
    EXPECT_FALSE(esec.stampaPagine());
    stampante.scelta = false;
    EXPECT_TRUE(esec.stampaPagine());  // a cancelled dialog is no failure
}

TEST_F(Uscita, AnnullaDelDialogoFermaLaStampaDopoLaPaginaInCorso)
{
    stampante.copie = 3;
    stampante.interrompiDopo = 1;
    esec.comando(855);
    // No further page is started, the job is dropped, the dialog is gone.
    EXPECT_EQ(stampante.passi, (std::vector<std::string>{"documento", "pagina", "fine pagina", "annulla"}));
    EXPECT_EQ(stampante.pagineDialogo, 3);
    EXPECT_FALSE(stampante.dialogoAperto);
    EXPECT_EQ(stampaInterrotta, 1);
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.ultimo()->testo, "Impossibile stampare");

    // The next print starts afresh and runs its three pages.
    stampante.passi.clear();
    stampante.interrompiDopo = 0;
    EXPECT_TRUE(esec.stampaPagine());
    EXPECT_EQ(stampaInterrotta, 0);
    EXPECT_EQ(std::count(stampante.passi.begin(), stampante.passi.end(), "fine pagina"), 3);
}

// The outline 200 x 100 with its dimension 30 below is 200 x 130 drawing units.
TEST_F(Uscita, UnDisegnoCheNonEntraNelFoglioLoDiceEProponeLaScalaCheLoContiene)
{
    // 30 x 20 mm of paper: 150 x 100 units at 1:50, 225 x 150 at 1:75.
    stampante.pagina = {30, 20, 300, 200};
    const std::string domanda = "Il disegno non entra nel foglio alla scala 1:50: quello che esce dal foglio non verrebbe "
                                "stampato.\nSì: stampa questa volta alla scala 1:75, che lo contiene (le opzioni dei "
                                "disegni restano alla scala 1:50).\nNo: stampa alla scala 1:50.\nAnnulla: non stampa.";
    struct Caso {
        int risposta;
        int larghezzaLogica;   // trunc(30 mm * scale * 0.1 * 10); 0: nothing printed
    };
    // Yes prints at 1:75 and leaves the settings at 1:50: the next print asks again.
    for (const Caso& c : {Caso{IDCANCEL, 0}, Caso{IDNO, 1500}, Caso{IDYES, 2250}, Caso{IDYES, 2250}}) {
        SCOPED_TRACE(c.risposta);
        stampante.passi.clear();
        stampante.larghezzaLogica = 0;
        ui.pulisci();
        ui.risposte = {c.risposta};
        EXPECT_TRUE(esec.stampaPagine());
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.eventi[0].testo, domanda);
        EXPECT_EQ(dati.scala[0], 50);
        EXPECT_EQ(stampante.larghezzaLogica, c.larghezzaLogica);
        EXPECT_EQ(stampante.passi.empty(), c.larghezzaLogica == 0);
    }
    EXPECT_EQ(principale.configurazioni, 0);  // nothing written into the settings
    // The print over, the drawing is built at the settings' scale again.
    EXPECT_FLOAT_EQ(esec.opzioni().scala, 50);
    // At 1:75, the user's own choice, it fits: printed with no question, centred on the sheet.
    dati.scala[0] = 75;
    ui.pulisci();
    EXPECT_TRUE(esec.stampaPagine());
    EXPECT_EQ(ui.contaBox(), 0);
    auto e = estensioneFigure();
    EXPECT_NEAR(e[0], (225 - 200) / 2, 1);

    // A sheet no listed scale fills: asked whether to print all the same.
    dati.scala[0] = 50;
    stampante.pagina = {1, 1, 10, 10};
    stampante.passi.clear();
    ui.pulisci();
    ui.risposte = {IDNO};
    EXPECT_TRUE(esec.stampaPagine());
    EXPECT_TRUE(stampante.passi.empty());
    ASSERT_EQ(ui.contaBox(), 1);
    EXPECT_EQ(ui.eventi[0].testo.rfind("Il disegno non entra nel foglio alla scala 1:50 né ad altra scala fino a 1:100, "
                                       "neanche con il foglio girato:", 0),
              0u);
    EXPECT_EQ(ui.eventi[0].tipoBox, TipoBox::DomandaNo);  // Return prints nothing cut
    EXPECT_EQ(dati.scala[0], 50);
}

// A sheet too narrow for the drawing at every scale up to 1:100 holds it turned: the drawing,
// 130 x 200 units turned, fits the 15 x 30 mm sheet at 1:100 (150 x 300 units), not at 1:75
// (112 x 225). That is offered, No the default; Sì prints it turned at 1:100 this once.
TEST_F(Uscita, UnDisegnoCheEntraSoloNelFoglioGiratoLoPropone)
{
    stampante.pagina = {15, 30, 150, 300};
    const std::string domanda = "Il disegno non entra nel foglio alla scala 1:50 né ad altra scala fino a 1:100: quello "
                                "che esce dal foglio non verrebbe stampato. Lo contiene lo stesso foglio girato (il "
                                "disegno ruotato di 90°) alla scala 1:100.\nSì: stampa così questa volta (le opzioni dei "
                                "disegni restano quelle di ora).\nNo: non stampa.";
    for (int risposta : {IDNO, IDYES}) {
        SCOPED_TRACE(risposta);
        stampante.passi.clear();
        stampante.foglio.segmenti.clear();
        ui.pulisci();
        ui.risposte = {risposta};
        EXPECT_TRUE(esec.stampaPagine());
        ASSERT_EQ(ui.contaBox(), 1);
        EXPECT_EQ(ui.eventi[0].testo, domanda);
        EXPECT_EQ(ui.eventi[0].tipoBox, TipoBox::DomandaNo);
        EXPECT_EQ(stampante.passi.empty(), risposta == IDNO);
    }
    // Printed at 1:100 (15 mm x 100 x 0.1 x 10 logical units across), turned: the outline's
    // 200 units upright (2000 logical units, the dimension's arrows beyond them), its 100 and
    // the dimension's 30 across (1300, its extension lines beyond them).
    EXPECT_EQ(stampante.larghezzaLogica, 1500);
    int xMin = 1 << 30, xMax = -xMin, yMin = xMin, yMax = -xMin;
    for (const CartaRegistrata::Segmento& g : stampante.foglio.segmenti)
        for (auto [x, y] : {std::pair{g.x1, g.y1}, std::pair{g.x2, g.y2}}) {
            xMin = std::min(xMin, x), xMax = std::max(xMax, x);
            yMin = std::min(yMin, y), yMax = std::max(yMax, y);
        }
    EXPECT_GE(yMax - yMin, 2000);
    EXPECT_LT(yMax - yMin, 2200);
    EXPECT_GE(xMax - xMin, 1300);
    EXPECT_LT(xMax - xMin, 2000);
    // The settings keep their scale and turn; the drawing is theirs again.
    EXPECT_EQ(dati.scala[0], 50);
    EXPECT_EQ(dati.rotazione, 0);
    EXPECT_EQ(principale.configurazioni, 0);
    EXPECT_FLOAT_EQ(esec.opzioni().scala, 50);
    EXPECT_EQ(esec.opzioni().rotazione, 0);
}
