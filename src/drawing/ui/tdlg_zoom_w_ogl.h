#pragma once
// The small floating form shown while a rubber band is drawn on an OpenGL panel: what to
// do, and a button that ends the input. Enter, Escape and a right click on it end it too.
#include <QWidget>

#include <string>

class FDCOGL;
class QLabel;
class QPushButton;

class TDlgZoomW_OGL : public QWidget {
    Q_OBJECT
public:
    TDlgZoomW_OGL(FDCOGL* dispositivo, QWidget* proprietario);
    void collega(const std::string& titolo, const std::string& messaggio1, const std::string& messaggio2);

    QLabel* LabelMsg1;
    QLabel* LabelMsg2;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    FDCOGL* dispositivo_;
    QWidget* proprietario_;
};
