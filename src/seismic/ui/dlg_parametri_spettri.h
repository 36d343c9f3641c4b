#pragma once
// The response-spectrum parameters of the four limit states: soil and topographic
// categories, Cc and Ss, and S, TB, TC, TD, Fv of the horizontal spectra, which the user
// may overwrite; the vertical spectrum's fixed corner periods. Works on a copy of the
// record and writes it back on acceptance when it differs.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"
#include "seismic/dati_sismici2.h"

class GrigliaTesti;
class GruppoRadio;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgTipoDatiSismici_NTC08_Quz : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 143;

    TDlgTipoDatiSismici_NTC08_Quz(QWidget* genitore, DatiSismici2& dati);

    void RadioGroupCatSottosuoloClick();
    void RadioGroupCatTopogrClick();
    void ButtonRicalcolaClick();
    void calcolaCcSs();
    void aggiornaS();
    void calcolaParametriSpettri();
    void impostaSpettroVerticale();

    GruppoRadio *RadioGroupCatSottosuolo, *RadioGroupCatTopogr;
    QLabel *LabelhHPendio, *LabelCoefAmplTopogSt, *LabelSmorzConv, *LabelEta08, *LabelEta082;
    QLineEdit *EdithHPendio, *EditCoefAmplTopogSt, *EditSmorzConv;
    QGroupBox *GroupBoxParSpettri, *GroupBoxParSpettriVert, *GroupBoxClassDutt;
    GrigliaTesti *AdvStringGridParSpettri, *AdvStringGridParCcSs, *AdvStringGridSpettriVert;
    QLabel *LabelQOrizzX, *LabelQOrizzY, *LabelQVert, *LabelRigElelCA;
    QLineEdit *EditQOrizzX, *EditQOrizzY, *EditQVert, *EditRigElelCA;
    QRadioButton *RadioButtonCDA, *RadioButtonCDB;
    QCheckBox* CheckBoxNonUsareGR;
    QPushButton *ButtonRicalcola, *ButtonCalcQ, *ButtonSpoLim, *ButtonSalvaDef;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp, *ButtonInd;

protected:
    bool FormCloseQuery() override;

private:
    void creaControlli();
    void creaNascosti();
    void disponi();
    void apri();
    void aggiornaSmorzamento();
    void leggiControlli();
    bool periodiInOrdine() const;

    DatiSismici2& dati_;
    DatiSismici2 copia_;
    CampoEdit campoHH_, campoSt_, campoSmorz_, campoQX_, campoQY_, campoQV_, campoRig_;
};
