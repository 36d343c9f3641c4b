// The whole main window on a real X server, started with empty per-user folders; the
// picture is left beside the test for a look.
#include "utente_nuovo.h"
#include "common/fixtures.h"
#include "platform/cartelle_utente.h"
#include "platform/ui/form_modale.h"
#include "shell/ui/tquzeto2.h"

#include "drawing/colori_grafici.h"
#include "drawing/ui/paint_box_fdc.h"

#include <QDir>
#include <QApplication>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

TEST(FinestraSuSchermo, MenuBarreESchizzoConUtenteNuovoVuote)
{
    UtenteNuovo utente;
    const CartellaTemporanea& t = utente.t;
    std::string installazione = ProgQuzeto::cartellaInstallazioneDaProfilo();
    EXPECT_EQ(installazione, t / "dati/quzeto/");

    EXPECT_TRUE(esisteFile(t / "config/quzeto/quzetis.ini"));  // "par" copied, empty
    std::filesystem::create_directories(installazione);
    for (int i = 0; i < 3; ++i)  // the first start's settings, all cancelled
        gancioTest::pilotaProssima([](FormModale&) {});
    TQuzeto2 f(installazione);
    f.show();
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 5000 && !(f.windowHandle() && f.windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(f.windowHandle()->isExposed());
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents(QEventLoop::AllEvents, 30);
        QThread::msleep(30);
    }
    EXPECT_TRUE(f.menuBar()->isVisible());
    for (QToolBar* b : f.barre)
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    EXPECT_TRUE(std::filesystem::is_directory(t / "dati/quzeto/Senzanome.lav"));

    QImage schermo = f.grab().toImage();
    schermo.save(QDir::temp().filePath("finestra_quzeto.png"));
    // The sketch area is painted with the sketch background.
    const QImage& schizzo = f.PaintBox1->immagine();
    ASSERT_GT(schizzo.width(), 100);
    EXPECT_EQ(schizzo.pixelColor(5, 5), TelaQt::colore(coloreSfondoGrafico));
    // The default footing's outlines are drawn.
    int contorni = 0;
    for (int y = 0; y < schizzo.height(); ++y)
        for (int x = 0; x < schizzo.width(); ++x)
            contorni += schizzo.pixelColor(x, y) == TelaQt::colore(coloreLineeCls);
    EXPECT_GT(contorni, 500);
}
