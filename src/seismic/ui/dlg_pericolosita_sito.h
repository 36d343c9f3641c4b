#pragma once
// The site hazard: construction type, nominal life and use class give the reference
// period and the return periods of the four limit states; the site (a municipality,
// typed coordinates or a small island) gives ag, F0 and TC* from the reference grid.
// Works on a copy of the record and writes it back on acceptance when it differs.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"
#include "seismic/dati_sismici2.h"

#include <array>

class GrigliaTesti;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TDlgTipoDatiSismici_NTC08 : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 142;

    TDlgTipoDatiSismici_NTC08(QWidget* genitore, DatiSismici2& dati);

    void ComboBoxTipoCostruzChange();
    void ComboBoxClasseChange();
    void aggiornaPeriodoRiferimento();
    void AdvStringGridPvrCellsChanged();
    void ComboBoxComuniChange();
    void aggiornaModoSito();
    void ButtonCalcolaClick();
    void ButtonCercaConGoogleClick();
    const DatiSismici2& copia() const { return copia_; }

    QLabel *LabelTipoCostruz, *LabelVitaNominale, *LabelClasse, *LabelCoeffCU, *LabelVr;
    QComboBox *ComboBoxTipoCostruz, *ComboBoxClasse, *ComboBoxComuni, *ComboBoxIsola;
    QLineEdit *EditVitaNominale, *EditCoeffCU, *EditperiodoDiRiferimento;
    QLabel *LabelPeriodoDiRiferimento, *LabelLivelloDiSicurezza;
    QLineEdit* EditLivelloDiSicurezza;
    QCheckBox* CheckBoxRimuoviLimiti;
    QGroupBox *GroupBoxPvrStatiLimite, *GroupBoxTR, *GroupBoxPosSito, *GroupBoxNodiInt, *GroupBoxAgFOTC;
    GrigliaTesti *AdvStringGridPvr, *AdvStringGridTr, *AdvStringGridNodiIntorno;
    GrigliaTesti *AdvStringGridAgFOTC, *AdvStringGridLivSicurezza;
    QLabel *LabelComune, *LabelLong, *LabelLat, *LabelNbAg;
    QRadioButton *RadioButtonCoord, *RadioButtonIsola;
    QLineEdit *EditLong, *EditLat;
    QPushButton *ButtonCercaConGoogle, *ButtonCalcola;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp, *ButtonInd, *ButtonSalvaDef, *ButtonTestaComuni;

protected:
    bool FormCloseQuery() override;

private:
    void creaControlli();
    void creaGriglie();
    void collegaEventi();
    void disponi();
    void apri();
    void riempiComuni();
    void impostaCoordinateComune();
    void aggiornaGrigliaTR();
    void leggiGrigliaTR();
    double periodoRiferimento(double& vrMin);
    // false when the run stopped (nothing computed).
    bool calcolaPericolosita(std::array<double, 4>& agSito, std::array<double, 4>& F0Sito,
                             std::array<double, 4>& TCSito);
    bool leggiControlli();
    bool controllaDatiSito(const DatiSismici2& d);
    std::string tabella(const char* nome) const;

    DatiSismici2& dati_;
    DatiSismici2 copia_;
    CampoEdit campoVN_, campoLong_, campoLat_, campoCU_, campoVR_;
    bool inCostruzione_ = true;
    std::array<double, 4> trLavoro_{};
};
