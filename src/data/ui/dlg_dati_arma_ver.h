#pragma once
// The reinforcement as placed, per direction, for a verification: straight bottom bars,
// shaped stirrups, bent punching and shear bars, L bars and the column starter bars. It
// edits a working copy that goes back into the record on OK only when something changed;
// only the fields a count asks for are checked.
#include "data/dati_arma_quz.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TDlgDatiArmaVer : public FormModale {
    Q_OBJECT
public:
    TDlgDatiArmaVer(QWidget* genitore, DatiArmaQuz* dati, int bicchierePresente = 0);
    ~TDlgDatiArmaVer() override;

    void mostraCampi();
    void leggiCampi();
    bool gruppoPunzonamento() const { return conPunzonamento; }

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QLabel* LabelNum;
    QLabel* LabelDiam;
    QLabel* LabelNumCollFlex;
    QGroupBox* GroupBoxDritti;
    QGroupBox* GroupBoxStaff;
    QGroupBox* GroupBoxPunz;
    QGroupBox* GroupBoxTaglio;
    QGroupBox* GroupBoxFerrL;
    QGroupBox* GroupBoxFerRip;
    QLineEdit *EditNumDriX, *EditNumDriY, *EditDiamDriX, *EditDiamDriY, *EditAncorDI;
    QLineEdit *EditNumStaX, *EditNumStaY, *EditDiamStaX, *EditDiamStaY;
    QLineEdit *EditNumPunzX, *EditNumPunzY, *EditDiamPunzX, *EditDiamPunzY;
    QLineEdit *EditNumPunzCollAFlexA, *EditNumPunzCollAFlexB, *EditNumFilePunz;
    QLineEdit *EditNumTaglioX, *EditNumTaglioY, *EditDiamTaglioX, *EditDiamTaglioY;
    QLineEdit *EditNumTaglioCollAFlexA, *EditNumTaglioCollAFlexB;
    QLineEdit *EditAncorFP, *EditDiamFerL, *EditAncorFL;
    QLineEdit *EditNumFerRip, *EditDiamFerRip, *EditSporFerRipr, *EditAncorFR, *EditCoprif;
    QLineEdit *EditCopriferroBic, *EditDistMaxFerriOrizzBic, *EditDistMaxFerriVertBic;
    QCheckBox *CheckBoxUtilStaffChiusi, *CheckBoxUtilFerL, *CheckBoxFerriU;
    QCheckBox *CheckBoxFVertBicChius, *CheckBoxFOrizBicStaf, *CheckBoxArmaSimmBic;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonAggiorna;

protected:
    bool FormCloseQuery() override;
    void FormShow() override;

private:
    void creaPaginaQuzeto();
    void creaPaginaBicchiere();
    QGroupBox* gruppoDirezioni(int titolo, int testoRiga, QLineEdit* num[2], QLineEdit* diam[2],
                               QLineEdit* flex[2], QGridLayout*& griglia);
    // The heading of a column of a group made by gruppoDirezioni.
    static QLabel* intestazione(QGroupBox* gruppo, int colonna);
    void ButtonSalvaDefClick();

    DatiArmaQuz* dati;
    DatiArmaQuz copia;
    bool conPunzonamento;
    QLabel *LabelAncorDI, *LabelNumFilePunz, *LabelAncorFP, *LabelAncorFL, *LabelSporFerRipr,
        *LabelAncorFR, *LabelCoprif, *LabelCopriferroBic, *LabelDistMaxFerriOrizzBic,
        *LabelDistMaxFerriVertBic;
    CampoEdit numDriX, numDriY, diamDriX, diamDriY, ancorDI;
    CampoEdit numStaX, numStaY, diamStaX, diamStaY;
    CampoEdit numPunzX, numPunzY, diamPunzX, diamPunzY, numPunzFlexX, numPunzFlexY, numFilePunz;
    CampoEdit numTaglioX, numTaglioY, diamTaglioX, diamTaglioY, numTaglioFlexX, numTaglioFlexY;
    CampoEdit ancorFP, diamFerL, ancorFL;
    CampoEdit numFerRip, diamFerRip, sporFerRipr, ancorFR, coprif;
    CampoEdit copriferroBic, distOrizzBic, distVertBic;
};

// Shows the dialog; its modal result, so that the caller rebuilds its drawing after OK.
int inputDatiArmaVer(DatiArmaQuz& dati, QWidget* genitore = nullptr);
