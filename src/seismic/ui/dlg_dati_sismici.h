#pragma once
// The seismic data of the job: whether the site is seismic, the pseudo-static coefficients
// of the four limit states, the seismic correction factors of the bearing capacity and
// the socket's overstrength factor. Its calculation runs the site-hazard and spectrum
// dialogs on the working copy; the record changes only when the dialog is accepted.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"
#include "seismic/dati_sismici2.h"

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiSismici : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 140;

    TDlgDatiSismici(QWidget* genitore, DatiSismici2& dati);

    void Button1CalcolaClick();
    void ButtonSalvaDefClick();
    const DatiSismici2& copia() const { return copia_; }

    QCheckBox* CheckBoxInZonaSismica;
    QLabel *LabelZc, *LabelZq, *LabelZg, *LabelKh, *LabelKv, *LabelAmax, *LabelAmax2, *LabelBeta;
    QLineEdit *EditZc, *EditZq, *EditZg;
    std::array<QLineEdit*, 4> EditKh, EditKv, EditAmax, EditBeta;
    QLabel* LabelCoeffGammaBicch;
    QLineEdit* EditCoeffGammaBicch;
    QPushButton *Button1Calcola, *ButtonSalvaDef, *ButtonOk, *ButtonCancel, *ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    void creaControlli();
    void disponi();
    void collegaCampi();
    void collegaFattoriZ();
    void leggiCampi();
    void leggiFattoriZ();
    // zc, zq, zg: by default worked out from the SLV kh and the soil's friction angle of the
    // moment (and recomputed when kh of the SLV changes); a value the user types holds, and
    // the calculation takes the typed values. "Calcola" gives the computed ones back.
    void aggiornaFattoriZ();
    double attritoTerreno() const;
    // Every field in its checking order: zc, zq, zg, kh, kv, amax, beta, overstrength.
    std::array<CampoEdit*, 20> campiInOrdine();

    DatiSismici2& dati_;
    DatiSismici2 copia_;
    CampoEdit campoZc_, campoZq_, campoZg_, campoGamma_;
    std::array<CampoEdit, 4> campoKh_, campoKv_, campoAmax_, campoBeta_;
};
