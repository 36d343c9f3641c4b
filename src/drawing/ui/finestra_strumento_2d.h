#pragma once
// Base of the two stay-on-top tool windows of the 2D context's inputs: three message
// lines, OK, Cancel (or End) and Help. OK and Enter set okPremuto, Cancel and Escape set
// annullaPremuto; a right click anywhere on the window ends the input as Escape does, and
// the pointer over the window erases the context's rubber band.
#include <QDialog>

class FDC;
class QLabel;
class QPushButton;
class QVBoxLayout;

class FinestraStrumento2D : public QDialog {
    Q_OBJECT
public:
    explicit FinestraStrumento2D(QWidget* genitore);

    // Clears the flags and shows the window without taking it modal.
    void mostra();

    QLabel *LabelMsg1, *LabelMsg2, *LabelMsg3;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;
    FDC* fdc = nullptr;
    int okPremuto = 0;
    int annullaPremuto = 0;
    int contestoAiuto = 0;

protected:
    // Lays out the messages, the window's own fields, then the buttons.
    void componi(QWidget* campi);
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(class QKeyEvent* e) override;
    void hideEvent(class QHideEvent* e) override;
    virtual void FormActivate() = 0;

private:
    void segnala(int& flag);
};
