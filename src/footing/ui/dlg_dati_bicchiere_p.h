#pragma once
// The socket dialog. Accepted edits go into the record at once, so that the main
// window's sketch follows the typing; Cancel puts back the record as it was. With
// "Adatta al pilastro" the plan sides follow the column and cannot be typed.
#include "data/bicchiere_elem_quze.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiBicchiereP : public FormModale {
    Q_OBJECT
public:
    TDlgDatiBicchiereP(QWidget* genitore, BicchiereElemQuze* bicchiere);

    // The eight plan sides, the two heights, the space under the column, the gaps and
    // the wall thicknesses, in this order.
    enum Campo { He, Hi, Aei, Bei, Aii, Bii, Aes, Bes, Ais, Bis, SpazioSotto, SpazioInf,
                 SpazioSup, SpessInf, SpessSup, numeroCampi };
    static constexpr int primoLato = Aei, numeroLati = 8;

    QLabel* LabelMsg;
    QCheckBox* CheckBoxBicPresent;
    QLabel* LabelTipo;
    QComboBox* ComboBoxTipo;
    QCheckBox* CheckBoxAdPilas;
    QLabel* Label[numeroCampi];
    QLineEdit* Edit[numeroCampi];
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    static constexpr int argomentoGuida = 109;

protected:
    bool FormCloseQuery() override;
    void FormShow() override;

private:
    void EditCommonChange(int campo, const QString& testo);
    void EditSpazioSottoChange();
    void CheckBoxAdPilasClick();
    void CheckBoxBicPresentClick();
    void ButtonSalvaDefClick();
    // The edits and boxes into r.
    void copiaNelRecord(BicchiereElemQuze& r) const;
    // The plan sides from the column, shown in their edits.
    void adattaERiempi();
    void abilitaLati();
    // The sides of the record about to be stored, outer against inner plus 5 cm, and the
    // pocket deeper than the space under the column; false after the message.
    bool controllaMisure(const BicchiereElemQuze& r) const;
    void ridisegna() const;
    static double* valore(BicchiereElemQuze& r, int campo);

    BicchiereElemQuze* bicchiere;
    BicchiereElemQuze copia;   // the record as it was when the dialog opened
    CampoEdit campi[numeroCampi];
};

// Shows the socket dialog on the record; the sketch shows the field names while it is
// open. Its modal result.
int inputDatiBicchiere(BicchiereElemQuze& bicchiere, QWidget* genitore = nullptr);
