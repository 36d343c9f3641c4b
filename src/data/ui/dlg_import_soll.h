#pragma once
// Where each action stands on a line of an imported file, and the file's units.
#include "data/import_soll.h"
#include "platform/ui/form_modale.h"

class GruppoRadio;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TDlgImportSoll : public FormModale {
    Q_OBJECT
public:
    TDlgImportSoll(QWidget* genitore, OpzioniImportSoll* opzioni);

    static constexpr int numeroAzioni = 5;   // N, Mx, My, Tx, Ty
    QGroupBox* GroupBoxAzi;
    QLabel* LabelAzione[numeroAzioni];       // LabelN ... LabelTy
    QComboBox* ComboBox[numeroAzioni];       // ComboBoxN ... ComboBoxTy
    QGroupBox* GroupBoxUnit;
    GruppoRadio* RadioGroupFor;
    GruppoRadio* RadioGroupLun;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    OpzioniImportSoll* opzioni;
};
