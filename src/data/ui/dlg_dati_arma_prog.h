#pragma once
// The design reinforcement dialog: the diameters the design may use, cover, spacings,
// stirrups, L bars, anchorages and the column starter bars, then the socket's. It edits a
// working copy that goes back into the record on OK only when something changed.
#include "data/dati_arma_quz.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <vector>

class GruppoRadio;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TDlgDatiArmaProg : public FormModale {
    Q_OBJECT
public:
    TDlgDatiArmaProg(QWidget* genitore, DatiArmaQuz* dati);

    void mostraCampi();
    void leggiCampi();

    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet2;
    QGroupBox* GroupBoxDiamBarr;
    QGroupBox* GroupBoxDiamPunz;
    QGroupBox* GroupBoxDiamBic;
    QLineEdit* EditDiamBarr[5];
    QLineEdit* EditDiamPunz[5];
    QLineEdit* EditDiamBic[5];
    // The other numeric edits in the order they are checked: Edit6, Edit7, Edit8, Edit10,
    // Edit12, Edit14 ... Edit19, then the socket's cover and its two spacings.
    std::vector<QLineEdit*> altriCampi;
    QCheckBox* CheckBoxUtilStaffoni;
    QCheckBox* CheckBoxPresFerriL;
    QCheckBox* CheckBoxFerriU;
    QCheckBox* CheckBoxFVertBicChius;
    QCheckBox* CheckBoxFOrizBicStaf;
    QCheckBox* CheckBoxArmaSimmBic;
    GruppoRadio* RadioGroupPieg;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonSalvaDef;

protected:
    bool FormCloseQuery() override;

private:
    struct Numerico {
        QLineEdit* edit;
        QLabel* etichetta;
        double min, max;
        int car, dec;
        CampoEdit campo;
    };
    QGroupBox* gruppoDiametri(QWidget* pagina, int titolo, QLineEdit* edit[5]);
    QLineEdit* numerico(QWidget* genitore, QGridLayout* g, int testo, double min, double max,
                        int car, int dec);
    std::vector<double> valori() const;
    void ButtonSalvaDefClick();

    DatiArmaQuz* dati;
    DatiArmaQuz copia;
    std::vector<Numerico> campi;   // the three diameter groups first, then the others
};

void inputDatiArmaProg(DatiArmaQuz& dati, QWidget* genitore = nullptr);
