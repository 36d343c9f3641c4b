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

protected:
    void paintEvent(class QPaintEvent* evento) override;
    void resizeEvent(class QResizeEvent* evento) override;

private:
    TelaQt tela_;
};
