// The window zoom of the construction-drawing window never outlives its window: Escape ends
// the zoom before it closes anything, closing the window or quitting ends it, and a second
// zoom cannot start while one runs.
#include "../esecutivo_prova.h"

#include "common/fixtures.h"
#include "drawing/ui/pannello_ogl.h"
#include "drawing/ui/stampante_qt.h"
#include "drawing/ui/tdlg_cad_esec_ogl.h"
#include "drawing/ui/tdlg_zoom_w_ogl.h"
#include "platform/interfaccia_utente.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {
struct ZoomFinestra : ::testing::Test {
    CartellaTemporanea cartella;
    PrincipaleProva principale;
    DatiCad dati{nullptr, 0};
    StampanteQt stampante;
    Disegno disegno{nullptr, nullptr, nullptr, nullptr};
    EsecProva esec{&principale, &dati, &disegno, &stampante};
    std::unique_ptr<TDlgCadEsecOGL> finestra;
    RegistratoreUtente ui;
    bool salvagente = false;  // the test had to end the zoom itself

    void SetUp() override
    {
        if (QGuiApplication::platformName() == "offscreen" || QGuiApplication::platformName() == "minimal")
            GTEST_SKIP() << "no display";
        ::setenv("XDG_CONFIG_HOME", cartella.percorso().c_str(), 1);
        dati.valoriDefault();
        principale.cartella = cartella.percorso();
        finestra = std::make_unique<TDlgCadEsecOGL>(esec, 0);
        esec.finestra = finestra.get();
        disegno.collegaDispositivo(finestra->OpenGLAPPanelEsec);
        esec.costruisciDisegno(0);
        finestra->resize(800, 600);
        finestra->show();
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 5000 && !(finestra->windowHandle() && finestra->windowHandle()->isExposed()))
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    void TearDown() override
    {
        disegno.collegaDispositivo(nullptr);
        esec.finestra = nullptr;
    }
    // Runs the window zoom with what happens during it; gives true when the zoom ended by
    // itself, before a guard ends it after five seconds.
    bool zoomCon(const std::function<void()>& durante)
    {
        QTimer::singleShot(300, finestra.get(), durante);
        QTimer::singleShot(5000, finestra.get(), [this] {
            salvagente = true;
            finestra->OpenGLAPPanelEsec->terminaElastico();
        });
        finestra->comando(1782);
        return !salvagente;
    }
    static int formeZoomVisibili()
    {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            n += qobject_cast<TDlgZoomW_OGL*>(w) && w->isVisible() ? 1 : 0;
        return n;
    }
};
}  // namespace

TEST_F(ZoomFinestra, EscapeEndsTheZoomAndLeavesTheWindowOpen)
{
    bool strumentoAttivo = true;
    int forme = 0, formeDopoSecondo = 0;
    ASSERT_TRUE(zoomCon([&] {
        strumentoAttivo = finestra->voci.at(1782)->isEnabled();
        forme = formeZoomVisibili();
        finestra->comando(1782);  // a second zoom while one runs starts nothing
        formeDopoSecondo = formeZoomVisibili();
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(finestra->OpenGLAPPanelEsec, &esc);
    }));
    EXPECT_FALSE(strumentoAttivo);
    EXPECT_EQ(forme, 1);
    EXPECT_EQ(formeDopoSecondo, 1);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_TRUE(finestra->voci.at(1782)->isEnabled());
    QApplication::processEvents();
    EXPECT_EQ(formeZoomVisibili(), 0);
    // The next Escape is the window's own again.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(finestra->OpenGLAPPanelEsec, &esc);
    EXPECT_FALSE(finestra->isVisible());
}

TEST_F(ZoomFinestra, ClosingTheWindowOrQuittingEndsTheZoom)
{
    EXPECT_TRUE(zoomCon([&] { finestra->close(); }));
    EXPECT_EQ(formeZoomVisibili(), 0);

    // Quitting closes every window first.
    finestra->show();
    EXPECT_TRUE(zoomCon([&] { QApplication::closeAllWindows(); }));
    EXPECT_EQ(formeZoomVisibili(), 0);
}
