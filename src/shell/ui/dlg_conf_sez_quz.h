#pragma once
// The general settings: unit system, calculation method, the program that opens the
// reports, autosave minutes and backups kept, plus the layout values of the plain-text
// report and of the side panel, whose controls are not shown. OK stores the values.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <array>

class GruppoRadio;
class ProgQuzeto;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class TDlgConfSezQuz : public FormModale {
    Q_OBJECT
public:
    explicit TDlgConfSezQuz(ProgQuzeto& form, QWidget* genitore = nullptr);

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4;
    GruppoRadio *RadioGroupMetodo, *RadioGroupUnita, *RadioGroupUnitaTens, *RadioGroupUnitaDiametri;
    GruppoRadio* RadioGroupMetodoSL;
    QCheckBox* CheckBoxSollK;
    GruppoRadio *RadioEdit, *RadioPag, *RadioVisPan, *RadioPosPan;
    QLineEdit* NomeEditor;
    QPushButton* BtnEdit;
    QLabel *LblMar, *LblNri, *LblNpri, *LabelDistNrPag, *LabelLagPan, *LabelSalvAut, *LabelNumMaxBk;
    QLineEdit *MargSin, *NumRighe, *NrPrimaPg, *EditDistNrPag, *EditLargPan, *EditSalvAut, *EditMaxNumBackup;
    QCheckBox* CheckBoxAvvertiProgSez;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

    void RadioEditClick();
    void RadioPagClick();
    void RadioGroupUnitaClick();
    void RadioGroupMetodoClick();
    void BtnEditClick();

protected:
    void FormShow() override;
    bool FormCloseQuery() override;

private:
    void creaPagine();
    void riempi();
    void memorizza();
    ProgQuzeto& form_;
    std::array<CampoEdit, 7> campi_;
};
