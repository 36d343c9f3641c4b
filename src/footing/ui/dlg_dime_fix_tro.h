#pragma once
// The fixed dimensions of the pre-dimensioning: the sizes that must not change (a side
// against a boundary, a given height); 0 leaves a size to the sizing.
#include "footing/dati_calcolo.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDimeFixTro : public FormModale {
    Q_OBJECT
public:
    // OK stores the edited values into domanda.valori; Cancel leaves them.
    TDlgDimeFixTro(QWidget* genitore, DomandaDimensioniFisse& domanda);

    static constexpr int numeroCampi = 10;
    static constexpr int argomentoGuida = 130;
    QLabel* LabelMsg1;
    QLabel* LabelMsg2;
    QLabel* Label[numeroCampi];       // Label1 ... Label10
    QLineEdit* Edit[numeroCampi];     // Edit1 ... Edit10: As, Ad, Bs, Bg, as, ad, bs, bg, Htot, Hmin
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    DomandaDimensioniFisse& domanda;
    CampoEdit campi[numeroCampi];
};
