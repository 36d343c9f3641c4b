#pragma once
// The paint box of a 2D context: it owns the image the context draws into and shows that
// image when it paints. Its owner redraws the sketch in the paint hook and refits the
// context in the resize hook; drawing at any other time lands in the same image.
#include "drawing/ui/tela_qt.h"

#include <QWidget>
#include <functional>

class PaintBoxFDC : public QWidget {
    Q_OBJECT
public:
    explicit PaintBoxFDC(QWidget* genitore = nullptr);

    TelaQt& tela() { return tela_; }
    const QImage& immagine() const { return tela_.immagine(); }

    std::function<void()> suDisegno;        // before the image is shown
    std::function<void()> suRidimensiona;   // after the image took the new size
    // Mouse events in pixels: button 0 left, 1 right, 2 middle; shift state as Qt's.
    std::function<void(int pulsante, int shift, int x, int y)> suMouseGiu, suMouseSu;
    std::function<void(int shift, int x, int y)> suMouseMuovi;
    std::function<void()> suUscita;         // the pointer left the box

    // Shows the image as it is now, without redrawing the sketch (for the rubber band).
    void mostraImmagine();

protected:
    void paintEvent(class QPaintEvent* evento) override;
    void resizeEvent(class QResizeEvent* evento) override;
    void mousePressEvent(class QMouseEvent* e) override;
    void mouseMoveEvent(class QMouseEvent* e) override;
    void mouseReleaseEvent(class QMouseEvent* e) override;
    void leaveEvent(class QEvent* e) override;

private:
    TelaQt tela_;
    bool soloImmagine_ = false;
};
