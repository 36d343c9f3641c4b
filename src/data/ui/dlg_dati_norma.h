#pragma once
// The design code of the job and the safety and partial factors of the geotechnical
// checks. It edits a copy of the soil and other data record and writes it back on OK only
// when something changed.
#include "data/dati_vari.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <QString>
#include <array>
#include <vector>

class GruppoRadio;
class QComboBox;
class QLineEdit;
class QPushButton;

class TDlgDatiNorma : public FormModale {
    Q_OBJECT
public:
    static constexpr int argomentoGuida = 141;
    static constexpr int numeroCampi = 26;

    TDlgDatiNorma(QWidget* genitore, DatiVari& dati);

    void mostraValori(const DatiVari& copia);
    void leggiForm();
    void ButtonDaNormativaClick();
    void ButtonSalvaDefClick();
    const DatiVari& copia() const { return copia_; }

    GruppoRadio* RadioGroupNormeTecniche;
    QComboBox* ComboTipoApproccio;
    // The edits in their checking order, named as the fields (EditCoeffSicSigT, ...).
    std::array<QLineEdit*, numeroCampi> edit{};
    QPushButton *ButtonDaNormativa, *ButtonSalvaDef, *ButtonOk, *ButtonCancel, *ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    void creaControlli();

    DatiVari& dati_;
    DatiVari copia_;
    // The codes of the buttons: the Italian ones, and a foreign job's own code after them.
    std::vector<Normativa> codici_;
    std::array<CampoEdit, numeroCampi> campi_;
    std::array<QString, numeroCampi> mostrato_;
};

// The design code and partial factors dialog on the job's record.
void inputNorma(DatiVari& dati, QWidget* genitore = nullptr);
