#pragma once
// Options of the direct print: the drawing's quarter turns on the sheet, centred or at
// given coordinates, colour or black, and the font of the dimension texts on paper.
#include "platform/ui/form_modale.h"

class DatiCad;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgRotOrig : public FormModale {
    Q_OBJECT
public:
    TDlgRotOrig(QWidget* proprietario, DatiCad* datiCad);

    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;
    GruppoRadio* RadioGroupRot;
    QGroupBox* GroupBoxOrig;
    QRadioButton *RadioButtonCen, *RadioButtonCoo;
    QLineEdit *EditX, *EditY;
    QLabel *LabelX, *LabelY;
    QCheckBox* CheckBoxColori;
    QGroupBox* GroupBoxTipoFont;
    QRadioButton *RadioButtonGrafico, *RadioButtonWindow;
    QComboBox* FontName;
    QLabel *Label1, *Label2;

    void caricaFontStampante();
    void RadioButtonClick();
    void FontNameChange();
    void ButtonOkClick();

private:
    DatiCad* datiCad;
};
