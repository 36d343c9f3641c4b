#pragma once
// The confirmation before a material is recomputed from the design code: the strengths,
// the steel and the partial factors it starts from, and the code.
#include "foundation/normativa.h"
#include "platform/ui/form_modale.h"

class Materiale;
class QLabel;
class QPushButton;

class TDlgCalcDaNorm : public FormModale {
    Q_OBJECT
public:
    // codice: the design code the material will be computed with.
    TDlgCalcDaNorm(QWidget* genitore, const Materiale& materiale, Normativa codice);

    QLabel *Label1, *Label2, *Label3;
    QPushButton *ButtonOk, *ButtonCancel;
};
