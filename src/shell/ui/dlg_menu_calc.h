#pragma once
// The small calculation dialog of the guided sequence: pre-dimensioning, and the design by
// the configured method (the other method's button is disabled).
#include "foundation/metodo_calcolo.h"
#include "platform/ui/form_modale.h"

class ProgQuzeto;
class QFrame;
class QLabel;
class QPushButton;

class TDlgMenuCalc : public FormModale {
    Q_OBJECT
public:
    explicit TDlgMenuCalc(ProgQuzeto& formPrincipale, QWidget* genitore = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* ButtonPred;
    QPushButton* ButtonProgSL;
    QPushButton* ButtonProgTA;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonOk;   // hidden
    QFrame* Bevel1;

protected:
    void FormShow() override;
    void hideEvent(QHideEvent* e) override;

private:
    void ButtonPredClick();
    void ButtonProgSLClick();
    void ButtonProgTAClick();
    void ButtonHelpClick();
    // The design by the given method, with the dialog out of the way.
    void progetta(MetodoCalcolo metodo);

    ProgQuzeto& formPrincipale_;
};
