#pragma once
// The soil and other data dialog of the Italian edition: bearing-capacity method and soil,
// water table, slopes, surcharges, the allowable stress typed by hand, service checks,
// pre-dimensioning, lean concrete and the socket method. It edits a working copy that goes
// back into the record on OK only when something changed.
#include "data/dati_vari.h"
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"

#include <functional>
#include <map>
#include <string>

class GruppoRadio;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TDlgDatiVari : public FormModale {
    Q_OBJECT
public:
    TDlgDatiVari(QWidget* genitore, DatiVari* dati);

    void leggiCampi();
    void aggiornaOpzioniBicchiere();

    // The numeric edits by the name of the field they show ("psTerreno", ...).
    QLineEdit* edit(const std::string& campo) const;
    QLabel* etichetta(const std::string& campo) const;
    QCheckBox* casella(const std::string& campo) const;

    QTabWidget* PageControl1;
    QWidget* TabSheet2;
    QWidget* TabSheet3;
    QWidget* TabSheet4;
    QComboBox* ComboBoxMetodoCarl;
    GruppoRadio* RadioGroupAmbiente;
    GruppoRadio* RadioGroupSensibArma;
    GruppoRadio* RadioGroupNorBicchiere;
    QGroupBox* GroupBoxCR85;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
    QPushButton* ButtonSalvaDef;

protected:
    bool FormCloseQuery() override;

private:
    enum class Unita { Nessuna, Forza, Tensione };
    struct Campo {
        double DatiVari::*membro;
        Unita unita;
        CampoEdit campo;
        // A converted value left as shown keeps its exact stored value, so that the
        // rounding of the display never changes the job.
        QString testoMostrato;
        double archiviato = 0;
    };
    void creaPaginaTerreno();
    void creaPaginaAltri();
    void creaPaginaBicchieri();
    void aggiungiCampo(QGridLayout* g, const std::string& nome, const std::string& testo,
                       double DatiVari::*membro, Unita unita, double min, double max, int car,
                       int dec);
    void aggiungiCasella(QGridLayout* g, const std::string& nome, const std::string& testo,
                         bool DatiVari::*membro);
    void applicaRegole();
    void ButtonSalvaDefClick();

    DatiVari* dati;
    DatiVari copia;
    std::map<std::string, Campo> campi;
    std::map<std::string, std::pair<QCheckBox*, bool DatiVari::*>> caselle;
};

// The soil and other data: this dialog in the Italian edition; in the others the options
// dialog of the foreign design codes (inputDatiVariEstere, unless replaced).
void inputDatiVari(DatiVari& dati, QWidget* genitore = nullptr);
extern std::function<void(DatiVari&, QWidget*)> inputDatiVariACI;
