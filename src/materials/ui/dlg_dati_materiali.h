#pragma once
// The job's materials: the footing's and the socket's material, chosen among the names of
// the material archive or typed, with the archive at hand and a save as default.
#include "platform/ui/form_modale.h"

#include <string>

class DatiMate2;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

class TDlgDatiMateriali : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 122;

    TDlgDatiMateriali(QWidget* genitore, DatiMate2& dati);

    void ButtonArcMatClick();
    void ButtonSalvaDefClick();

    QGroupBox* GroupBoxPil;
    QLabel* LabelNomeMatQuz;
    QComboBox* ComboBoxMatQuz;
    QLabel* LabelNomeMatBicc;
    QComboBox* ComboBoxMatBicc;
    QPushButton* ButtonArcMat;
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    void riempiListe();
    void leggiForm();

    DatiMate2& dati_;
    std::string fondazionePrima_;
    std::string bicchierePrima_;
};
