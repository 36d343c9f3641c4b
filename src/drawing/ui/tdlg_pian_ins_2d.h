#pragma once
// The grid and snap dialog of a 2D view: the grid's corners, the grid and snap steps and
// the two switches. A step must be greater than zero: the dots, ticks and snap advance by
// it, so OK stays refused until both steps are.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TdlgPianIns2D : public FormModale {
public:
    TdlgPianIns2D(QWidget* proprietario, int unitaCentimetri);
    static constexpr int contestoAiuto = 151;

    QLabel* LabelUnita;
    QLineEdit *EditXs, *EditYs, *EditXi, *EditYi;
    QLineEdit *EditPassoGri, *EditPassoSnap;
    QLabel *Label6, *Label7;
    QCheckBox *CheckGriglia, *CheckSnap;
    QPushButton *ButtonOk, *ButtonCancel;

    // Bound by the caller once the fields are filled.
    CampoEdit campoPassoGriglia, campoPassoSnap;

    int unitaCentimetri;

protected:
    bool FormCloseQuery() override;
    void keyPressEvent(QKeyEvent* e) override;
};
