#pragma once
// The footing dimensions dialog. It writes every keystroke into the record so that the
// main window's sketch follows the typing, and puts the record back as it was on Cancel.
#include "data/dati_dime.h"
#include "data/forma_plinto.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include "data/ui/pulsanti_dati.h"

class QLabel;
class QLineEdit;

// The captions of the dimension fields, As ... st, also used by the fixed-dimensions
// dialog of the pre-dimensioning.
extern const char* const etichetteDimensioni[12];
// Fields that only a truncated pyramid uses: the top face and the slab height.
bool dimensioneSoloTronco(int i);

class TDlgDatiDime : public FormModale {
    Q_OBJECT
public:
    // calcolate is 1 right after the pre-dimensioning wrote new dimensions.
    TDlgDatiDime(QWidget* genitore, int calcolate, FormaPlinto tipoForma, DatiDime* dati);

    void leggiCampi();

    static constexpr int numeroCampi = 12;
    QLineEdit* Edit[numeroCampi];     // Edit1 ... Edit12
    QLabel* Label[numeroCampi];       // Label1 ... Label12
    QLabel* LabelAsse;                // where the distances run from
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonSalvaDef;
    int argomentoGuida;

protected:
    bool FormCloseQuery() override;

private:
    void Edit1Change(const QString& testo);
    void ButtonSalvaDefClick();
    double* campo(DatiDime& d, int i) const;

    DatiDime* dati;
    DatiDime copia;   // the record as it was when the dialog opened
    FormaPlinto tipoForma;
    int calcolate;
    CampoEdit campi[numeroCampi];
};

// Shows the dimensions dialog; the sketch shows the field names while it is open. The
// dialog's modal result.
int inputDatiDime(DatiDime& dati, int calcolate, QWidget* genitore = nullptr);
