#pragma once
// The footing shape and column dialog. Every change goes into the record at once so that
// the main window's sketch (and a socket that follows the column) keeps up; Cancel puts
// the record back as it was.
#include "data/dati_form.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiForma : public FormModale {
    Q_OBJECT
public:
    TDlgDatiForma(QWidget* genitore, DatiForm* dati);

    void leggiCampi();

    QGroupBox* GroupBoxFor;
    QComboBox* ComboBoxFor;
    QGroupBox* GroupBoxImpr;
    QComboBox* ComboBoxImpr;
    QGroupBox* GroupBoxPil;
    QLabel* LabelNomeSez;
    QComboBox* ComboBoxSez;
    QPushButton* ButtonArcSez;
    QLabel* LabelAngSez;
    QLineEdit* EditAngSez;
    QLabel* LabelDx;
    QLineEdit* EditDx;
    QLabel* LabelDy;
    QLineEdit* EditDy;
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    // The longest section name the job file keeps.
    static constexpr int lunghezzaNome = 30;

protected:
    bool FormCloseQuery() override;

private:
    void creaGruppoPilastro();
    void ComboBoxForChange();
    void EditAngSezChange(const QString& testo);
    void ButtonArcSezClick();
    void ButtonSalvaDefClick();
    void riempiSezioni();
    void ripristina();
    // Whether the typed column section is in the section archive; when it is not, the user
    // is asked whether to create it there (its editor opens). false keeps the dialog open.
    bool sezioneInArchivio();

    DatiForm* dati;
    DatiForm copia;   // the record as it was when the dialog opened
    CampoEdit campoRotazione, campoDx, campoDy;
};

// Shows the shape dialog; the sketch shows the field names and the cantilevers meanwhile.
// Returns the dialog's modal result.
int inputDatiForma(DatiForm& dati, QWidget* genitore = nullptr);
