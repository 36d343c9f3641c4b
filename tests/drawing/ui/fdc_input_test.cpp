// The point and node inputs of the 2D context, driven by mouse events on its paint box and
// keys in its tool windows while their event loop runs.
#include "drawing/fdc.h"
#include "drawing/tela_registro.h"
#include "drawing/ui/cursori_schermo.h"
#include "drawing/ui/paint_box_fdc.h"
#include "drawing/ui/tdlg_select_pos_2d_new.h"
#include "drawing/ui/tdlg_select_punto.h"
#include "foundation/punto2d.h"
#include "platform/interfaccia_utente.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {
struct Vista {
    PaintBoxFDC box;
    std::unique_ptr<FDC> fdc;
    Vista()
    {
        box.resize(400, 400);
        box.show();
        QApplication::processEvents();
        fdc = std::make_unique<FDC>(nullptr, &box.tela(), -100, 100, 100, -100);
        fdc->aggiornaDimensioni();
        fdc->passoSnap = 1;
        fdc->snapAttivo = 1;
        fdc->modo2D = 1;
        fdc->aggiornaSchermo = [this] { box.mostraImmagine(); };
        box.suMouseGiu = [this](int b, int s, int x, int y) { fdc->mouseDown(b, s, x, y); };
        box.suMouseSu = [this](int b, int s, int x, int y) { fdc->mouseUp(b, s, x, y); };
    }
    // A click released over the world point; only the release is forwarded moves-free.
    void clic(double x, double y, Qt::MouseButton b = Qt::LeftButton)
    {
        PixelPunto p = fdc->mondoSchermo3D(x, y, 0);
        QPointF pos(p.x, p.y);
        QMouseEvent giu(QEvent::MouseButtonPress, pos, box.mapToGlobal(pos), b, b, Qt::NoModifier);
        QMouseEvent su(QEvent::MouseButtonRelease, pos, box.mapToGlobal(pos), b, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&box, &giu);
        QApplication::sendEvent(&box, &su);
    }
    int punto(double& x, double& y, int inizio = 0)
    {
        return fdc->inputPunto(nullptr, "t", "1", "2", "3", "g", "X", "Y", 0, x, y, inizio, 1);
    }
};

// Runs the action once the input's event loop is running.
void durante(std::function<void()> azione) { QTimer::singleShot(0, std::move(azione)); }

void tasto(QWidget& w, int k)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}
}  // namespace

TEST(InputPunto, AClickGivesTheSnappedPointUnderTheRelease)
{
    Vista v;
    double x = 50, y = 50;
    // No mouse move was forwarded: the point still comes from the release pixel.
    durante([&] { v.clic(3.3, 7.8); });  // pixels are 0.5 units apart
    EXPECT_EQ(v.punto(x, y), 1);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 8);
    EXPECT_EQ(v.fdc->testoStato, "X= 3.00, Y= 8.00  ");
    EXPECT_EQ(v.fdc->inputAttivo, 0);
    EXPECT_FALSE(DlgSelectPos2DNew().isVisible());
}

TEST(InputPunto, EnterGivesTheTypedPointEscapeAndTheRightButtonEndIt)
{
    Vista v;
    auto& w = DlgSelectPos2DNew();
    double x = 1, y = 2;
    durante([&] {
        EXPECT_EQ(w.ButtonCancel->text(), "&Fine");
        EXPECT_EQ(w.EditX->text(), "1.000");
        w.EditX->setText("12.5");
        w.EditY->setText("-4");
        tasto(w, Qt::Key_Return);
    });
    EXPECT_EQ(v.punto(x, y), 1);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, -4);

    durante([&] { tasto(w, Qt::Key_Escape); });
    EXPECT_EQ(v.punto(x, y), 2);
    // Out of the repeated mode Cancel is the standard one; help context 0 stands for 144.
    durante([&] {
        EXPECT_EQ(w.ButtonCancel->text(), "&Annulla");
        EXPECT_EQ(w.contestoAiuto, 144);
        w.ButtonCancel->click();
    });
    EXPECT_EQ(v.fdc->inputPunto(nullptr, "t", "", "", "", "", "", "", 0, x, y, 0, 0), 2);
    durante([&] { v.clic(10, 10, Qt::RightButton); });
    EXPECT_EQ(v.punto(x, y), 2);
    // A right click on the tool window ends the input as well.
    durante([&] {
        QPointF p(5, 5);
        QMouseEvent su(QEvent::MouseButtonRelease, p, w.mapToGlobal(p), Qt::RightButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w.LabelMsg1, &su);
    });
    EXPECT_EQ(v.punto(x, y), 2);
    EXPECT_EQ(x, 12.5);
    EXPECT_EQ(y, -4);
}

TEST(InputPunto, QuittingTheProgramEndsTheInputAsCancelled)
{
    Vista v;
    double x = 7, y = 7;
    int esito = 0;
    bool finito = false;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        esito = v.punto(x, y);
        finito = true;
    });
    QCoreApplication::exec();  // the quit must reach the program's own loop too
    EXPECT_TRUE(finito);
    EXPECT_EQ(esito, 2);
    EXPECT_EQ(v.fdc->inputAttivo, 0);
}

TEST(InputNodo, AClickPicksTheNearestPointWithinTwentyUnits)
{
    Vista v;
    Punto2D p[3] = {{0, 0}, {30, 0}, {0, 25}};
    const Punto2D* punti[3] = {&p[0], &p[1], &p[2]};
    auto nodo = [&](double x, double y) {
        int n = -1;
        durante([&] { v.clic(x, y); });
        EXPECT_EQ(v.fdc->inputNodo(nullptr, "t", "1", "2", 0, "N", 0, 0, 3, n, 0, 0, punti), 1);
        return n;
    };
    EXPECT_EQ(nodo(12, 1), 1);
    EXPECT_EQ(nodo(29, 4), 2);
    EXPECT_EQ(nodo(15, 0), 2);   // as far from the first as from the second: the later one
    EXPECT_EQ(nodo(60, 60), 0);  // none within 20
    // The pick ignores the snap and leaves it as it was.
    EXPECT_EQ(v.fdc->snapAttivo, 1);

    auto& w = DlgSelectPunto();
    int n = -1;
    durante([&] {
        EXPECT_EQ(w.LabelMsg3->text(), "(anche col mouse)");
        w.EditNodo->setText("3");
        tasto(w, Qt::Key_Enter);
    });
    EXPECT_EQ(v.fdc->inputNodo(nullptr, "t", "1", "2", 0, "N", 0, 0, 3, n, 0, 0, punti), 1);
    EXPECT_EQ(n, 3);
    durante([&] { w.ButtonCancel->click(); });
    EXPECT_EQ(v.fdc->inputNodo(nullptr, "t", "1", "2", 0, "N", 0, 0, 3, n, 0, 0, punti), 3);
    EXPECT_EQ(n, 0);
}

TEST(Elastico, TheBandIsDrawnInvertedAndErasedWithoutATrace)
{
    Vista v;
    v.box.tela().pulisci(0xFFFFFF);
    QImage prima = v.box.immagine().copy();
    v.fdc->inputAttivo = 1;
    v.fdc->azzeraInput();
    v.fdc->iniziaElastico(0, 0, 0);
    PixelPunto p = v.fdc->mondoSchermo3D(50, 0, 0);
    v.fdc->mouseMove(0, p.x, p.y);
    EXPECT_EQ(v.fdc->elasticoVisibile, 1);
    EXPECT_NE(v.box.immagine(), prima);
    v.fdc->cancellaElastico();
    EXPECT_EQ(v.fdc->elasticoVisibile, 0);
    EXPECT_EQ(v.box.immagine(), prima);
    v.fdc->inputAttivo = 0;
}

// The input that starts shows the cross while it runs and puts the default back; an input
// called while another runs leaves the cursor alone.
TEST(InputCursore, OnlyTheInputThatStartsSetsTheCross)
{
    TelaRegistro tela({0, 0, 400, 400});
    FDC f(nullptr, &tela, -100, 100, 100, -100);
    Punto2D p{0, 0};
    const Punto2D* punti[1] = {&p};
    double x = 0, y = 0;
    int n = 0;
    const std::function<int()> inputs[] = {
        [&] {
            durante([&] { DlgSelectPos2DNew().ButtonCancel->click(); });
            return f.inputPunto(nullptr, "t", "", "", "", "", "", "", 0, x, y, 0, 1);
        },
        [&] {
            durante([&] { DlgSelectPunto().ButtonCancel->click(); });
            return f.inputNodo(nullptr, "t", "", "", 0, "N", 0, 0, 1, n, 0, 0, punti);
        }};
    for (const auto& input : inputs) {
        tela.cursori.clear();
        f.inputAttivo = 0;
        EXPECT_GT(input(), 1);  // cancelled
        EXPECT_EQ(tela.cursori, (std::vector<int>{cursoreCroce, cursoreNormale}));

        tela.cursori.clear();
        f.inputAttivo = 1;
        input();
        EXPECT_TRUE(tela.cursori.empty());
        EXPECT_EQ(f.inputAttivo, 1);
    }
    f.inputAttivo = 0;
}

// On the paint box the numbers become the registered cursors.
TEST(InputCursore, ThePaintBoxShowsTheRegisteredCrossDuringAPointInput)
{
    caricaCursoriDisegno();
    Vista v;
    double x = 0, y = 0;
    Qt::CursorShape durante_ = Qt::ArrowCursor;
    durante([&] {
        durante_ = v.box.cursor().shape();
        v.clic(1, 1);
    });
    EXPECT_EQ(v.punto(x, y), 1);
    EXPECT_EQ(durante_, Qt::BitmapCursor);
    EXPECT_EQ(v.box.cursor().shape(), Qt::ArrowCursor);
}
