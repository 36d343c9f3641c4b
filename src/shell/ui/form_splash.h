#pragma once
// The borderless window shown while the program starts.
#include <QWidget>

class QLabel;

class TFormSplash : public QWidget {
    Q_OBJECT
public:
    explicit TFormSplash(QWidget* genitore = nullptr);
    QLabel* Image1;

protected:
    void paintEvent(QPaintEvent* e) override;  // the picture is loaded again at every paint
};
