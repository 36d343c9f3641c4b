#pragma once
// The unit prices dialog and its currency symbol. The prices are edited on a working copy
// that goes back into the record on OK only when a price changed; the currency symbol
// belongs to the program's configuration and is saved with it at once.
#include "data/dati_prez.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiPrez : public FormModale {
    Q_OBJECT
public:
    TDlgDatiPrez(QWidget* genitore, DatiPrez* dati);

    void aggiornaEtichette();
    void leggiCampi();

    static constexpr int numeroPrezzi = 7;
    QLabel* LabelMsg;
    QLabel* Label[numeroPrezzi];      // Label1 ... Label7
    QLineEdit* Edit[numeroPrezzi];    // Edit1 ... Edit7
    QPushButton* Button1;             // currency
    QPushButton* ButtonSalvaDef;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

    // Asks the currency symbol (at most 15 characters), filled with the current one;
    // false when the user cancelled. The program may put its own form here.
    static std::function<bool(QWidget*, std::string&)> chiediUnitaMonetaria;

protected:
    bool FormCloseQuery() override;

private:
    void Button1Click();
    void ButtonSalvaDefClick();
    double& prezzo(DatiPrez& d, int i) const;

    DatiPrez* dati;
    DatiPrez copia;
    CampoEdit campi[numeroPrezzi];
};

void inputDatiPrez(DatiPrez& dati, QWidget* genitore = nullptr);
