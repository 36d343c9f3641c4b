// The construction drawing from the main window's Results menu, on a real X server; the
// window's picture is left beside the test for a look.
#include "utente_nuovo.h"
#include "common/fixtures.h"
#include "data/dati_arma_quz.h"
#include "drawing/disegno.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "data/dati_dime.h"
#include "data/dati_form.h"
#include "footing/bicchiere_elem_quze.h"
#include "platform/ui/form_modale.h"
#include "shell/ui/tquzeto2.h"

#include <QDir>
#include <QApplication>
#include <QPageSize>
#include <QPrinter>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace {
void attendiEsposta(QWidget& w)
{
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 5000 && !(w.windowHandle() && w.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        QThread::msleep(30);
    }
}
}

TEST(EsecutivoDallaFinestra, Comando507MostraIlDisegnoDelPlintoNellaSuaFinestra)
{
    UtenteNuovo utente;
    std::string installazione = ProgQuzeto::cartellaInstallazioneDaProfilo();
    std::filesystem::create_directories(installazione);
    for (int i = 0; i < 3; ++i)  // the first start's settings, all cancelled
        gancioTest::pilotaProssima([](FormModale&) {});
    TQuzeto2 f(installazione);
    f.show();
    attendiEsposta(f);
    f.datiArma->armaturaX.numDritti = 8;
    f.datiArma->armaturaY.numDritti = 8;

    // The second job: a truncated pyramid with bent bars and a socket.
    for (int lavoro = 0; lavoro < 2; ++lavoro) {
        if (lavoro == 1) {
            f.datiForm->tipoForma = 1;
            f.datiDime->Htot = 70, f.datiDime->Hmin = 35;
            f.bicchiere->presente = 1;
            f.datiArma->armaturaX.numTaglio = 3, f.datiArma->armaturaX.diamTaglio = 14;
            f.datiArma->armaturaX.tabTaglio1[1] = f.datiArma->armaturaX.tabTaglio2[1] = 20;
            f.datiArma->armaturaX.tabTaglio1[2] = f.datiArma->armaturaX.tabTaglio2[2] = 40;
        }
        const std::string nome = QDir::temp().filePath("esecutivo_quzeto_").toStdString() + std::to_string(lavoro);
        gancioTest::azzera();
        int linee = 0;
        bool pilotata = false;
        gancioTest::pilotaProssima([&](FormModale& m) {
            pilotata = true;
            linee = f.disegno->linee->conta();
            m.show();
            attendiEsposta(m);
            m.grab().save(QString::fromStdString(nome + ".png"));
            // One printed page, as PDF, for a look.
            StampanteQt::gancioDialogo() = [&](QPrinter& p) {
                p.setOutputFormat(QPrinter::PdfFormat);
                p.setOutputFileName(QString::fromStdString(nome + ".pdf"));
                p.setPageSize(QPageSize(QPageSize::A3));
                p.setPageOrientation(QPageLayout::Landscape);
                return true;
            };
            static_cast<TDlgCadEsecOGL&>(m).comando(855);
            StampanteQt::gancioDialogo() = nullptr;
            m.chiudiCon(1);
        });
        ASSERT_TRUE(f.comandi.esegui(Menu::Risultati, 507));
        EXPECT_TRUE(pilotata);
        EXPECT_EQ(gancioTest::mostrate("TDlgCadEsecOGL"), 1);
        EXPECT_GT(linee, 50);
        EXPECT_TRUE(esisteFile(nome + ".pdf"));
        // The footing's marks were left in the record for the bill of bars.
        EXPECT_EQ(f.datiArma->armaturaX.posDritti, 3);
        EXPECT_EQ(f.datiArma->armaturaY.posDritti, 4);
    }
    EXPECT_EQ(f.datiArma->armaturaX.posPiegTaglio, 6);
    EXPECT_EQ(f.datiArma->barreBicc1.posVertPilastrini, 7);
}
