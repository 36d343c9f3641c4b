#pragma once
// The OpenGL panel of a drawing window and its device: a QOpenGLWidget with a
// compatibility-profile context on which the device's primitives are drawn in immediate
// mode. It paints through the window's paint step, forwards the mouse to the device and
// draws the rubber band over the drawing.
#include "drawing/fdc_ogl.h"

#include <QOpenGLWidget>

class QPainter;

#include <functional>

class PannelloOGL : public QOpenGLWidget, public FDCOGL {
    Q_OBJECT
public:
    PannelloOGL(TFormOGL* proprietario, QWidget* genitore);

    // The drawing, called inside the paint with the context current.
    std::function<void()> suDisegno;
    // After a mouse move, with the window coordinates; after a press that did not start
    // point input; after a release that may have changed the view.
    std::function<void(int x, int y)> suMovimento;
    std::function<void()> suPressioneLibera;
    std::function<void()> suVistaCambiata;
    // After the panel took a new size.
    std::function<void()> suRidimensionato;

    QColor coloreSfondo = Qt::black;

    bool contornoTesto(const std::string& testo, std::vector<std::vector<VerticeOGL>>& contorno,
                       double& larghezza, double& altezza) const override;
    // Texts are written over the frame with the desktop's font, filled and smoothed as on
    // paper, once the lines are drawn.
    void scriviTesto(double x, double y, double angolo, double em, int allineamento, const std::string& testo,
                     const std::string& font) override;
    void metricheTesto(const std::string& font, double cella, double& em, double& media) const override;

    // A text as the last frame wrote it: its corners in window pixels (y downward, as
    // Qt's), counterclockwise from the lower left of its letters.
    struct TestoScritto {
        std::string testo;
        double x[4], y[4];
    };
    const std::vector<TestoScritto>& testiScritti() const { return scritti_; }

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void leaveEvent(QEvent* e) override;

    void emettiColore(TColor c) override;
    void emettiStile(int larghezza, uint16_t motivo) override;
    void emettiStriscia(const std::vector<VerticeOGL>& v) override;
    void emettiQuadrilatero(const std::array<VerticeOGL, 4>& v, const VerticeOGL& normale) override;
    void ridisegnaSubito() override { repaint(); }
    void invalida() override { update(); }
    void cursore(int numero) override;
    void mostraFormElastico(const std::string& titolo, const std::string& messaggio1,
                            const std::string& messaggio2) override;
    void nascondiFormElastico() override;
    void attendiElastico() override;
    // While the rubber band runs: Escape in its window ends it before anything else sees the
    // key, and the program's quit ends it.
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void disegnaBanda();
    void scriviTesti(QPainter& pittore);

    struct TestoDaScrivere {
        double x, y, angolo, em;
        int allineamento;
        std::string testo, font;
        TColor colore;
    };
    std::vector<TestoDaScrivere> daScrivere_;
    std::vector<TestoScritto> scritti_;
    QWidget* formElastico_ = nullptr;
};

// Buttons and held keys of a Qt mouse event in the device's codes.
int tastoDa(Qt::MouseButton b);
int tastiDa(Qt::KeyboardModifiers m);
