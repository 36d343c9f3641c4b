#pragma once
// The soil and other data of the foreign editions: the foreign design code, the bar
// standard and nine options of the soil, the pre-dimensioning and the safety factors.
// It edits a copy of the record and writes it back on OK only when something changed.
#include "data/dati_vari.h"
#include "platform/ui/form_modale.h"

#include <QString>
#include <array>

class GruppoRadio;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiVariACI : public FormModale {
    Q_OBJECT
public:
    static constexpr int argomentoGuida = 100;
    static constexpr int numeroCampi = 9;

    TDlgDatiVariACI(QWidget* genitore, DatiVari& dati);

    void leggiForm();
    void ButtonSalvaDefClick();

    GruppoRadio *RadioGroupNormeTecniche, *RadioGroupNormBar;
    // Edit1 ... Edit4, Edit6 ... Edit10 and their labels, in that order.
    std::array<QLineEdit*, numeroCampi> edit{};
    std::array<QLabel*, numeroCampi> etichetta{};
    QPushButton *ButtonSalvaDef, *ButtonOk, *ButtonCancel, *ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    DatiVari& dati_;
    DatiVari copia_;
    // A value left as shown keeps its exact stored value: the display's rounding never
    // changes the job.
    std::array<QString, numeroCampi> mostrato_;
};

// The options dialog on the job's record.
void inputDatiVariEstere(DatiVari& dati, QWidget* genitore = nullptr);
