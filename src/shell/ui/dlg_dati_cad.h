#pragma once
// The settings of the construction drawings: the CAD program, text height and scale,
// dimension style, the DXF and screen colours of the six layers and the screen
// background. Filled and read back by dialogoDatiCad; OK refuses a number a field cannot
// hold (the drawing divides by the scale).
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <array>
#include <cstdint>

class CampioneColore;
class DatiCad;
class GruppoRadio;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TDlgDatiCad : public FormModale {
    Q_OBJECT
public:
    TDlgDatiCad(DatiCad& dati, QWidget* genitore = nullptr);

    QTabWidget* PageControl;
    QWidget *TabSheet1, *TabSheet2;
    QLabel *LabelNomeCad, *LabelVersAcad, *LabeTxtQuo, *LabelScala;
    QLineEdit *EditNomeCad, *EditVersAcad, *EditTxtQuo, *EditScala;
    QPushButton* BtnCercaCad;
    GruppoRadio *RadioGroup1, *RadioGroup2, *RadioGroupMetQuot;
    QCheckBox *CheckBoxCreaSempreDxf, *CheckBoxDisStaf;
    QLabel *LabelCodici, *LabelWin, *LabelSfSchermo, *LabelColAu1, *LabelColAu2;
    // The six layers: DXF colour edit, colour button, colour sample on its background.
    std::array<QLineEdit*, 6> EditColDxf{};
    std::array<QLabel*, 6> LabelColDxf{};
    std::array<QPushButton*, 6> BitBtn{};
    std::array<CampioneColore*, 6> Shape{};
    CampioneColore* ShapeSfon;
    QPushButton *BitBtnSfon, *ButtonPred;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

    // The numeric fields, bound to their captions and ranges.
    CampoEdit campoVersAcad, campoTxtQuo, campoScala;
    std::array<CampoEdit, 6> campoColDxf{};

    // Working screen colours of the layers and the working background.
    std::array<uint32_t, 6> coloriSchermo{};
    uint32_t coloreSfondoLavoro = 0;

    // indice 0-5 a layer, 6 the background.
    void BitBtnClsClick(int indice);
    void ButtonPredClick();
    void BtnCercaCadClick();
    void aggiornaCampioni();

protected:
    void FormShow() override { aggiornaCampioni(); }
    bool FormCloseQuery() override;

private:
    QWidget* paginaOpzioni();
    QWidget* paginaColori();
};

// Edits the record in the dialog; on OK stores the fields and the screen background.
// The dialog's modal result.
int dialogoDatiCad(DatiCad& dati, QWidget* genitore = nullptr);
