#pragma once
// The concrete and steel data of a reinforced-concrete material: common data, limit-state
// and allowable-stress values, the steel types, and the recomputation from the design
// code. It edits a copy of the material and writes it back on acceptance only when
// something changed, after checking the values against those of the code. The NTC 2008
// and 2018 form gives the concrete by class; the form of the other codes by Rck alone.
#include "foundation/ui/campo_edit.h"
#include "materials/materiale.h"
#include "platform/ui/form_modale.h"

#include <QString>
#include <string>
#include <vector>

struct CampoMateriale;
class GruppoRadio;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class DlgMatCaSlTa : public FormModale {
    Q_OBJECT
public:
    static constexpr int argomentoGuida = 122;
    static constexpr int modaleIndietro = 4;

    // The edit of a field by its name ("EditRck"); nullptr when the form has none.
    QLineEdit* edit(const std::string& nome) const;
    const Materiale& copia() const { return materiale; }

    void inserisciDati();
    void ricalcolaDaNormativa();
    void leggiClasseCls();
    // The class of the Rck typed, none when no class has it.
    void classeDaRck();
    void leggiForm();
    void ButtonNormClick();
    void ComboBoxClaClsChange();
    void ComboBoxTipoAcciaioChange(bool staffe);
    void RadioGroup1Click();

    QTabWidget* PageControl1;
    QWidget *TabSheet1, *TabSheet2, *TabSheet3;
    QComboBox* ComboBoxClaCls = nullptr;   // the NTC form only
    QComboBox *ComboBoxTipoAcciaioBarr, *ComboBoxTipoAcciaioTg;
    QCheckBox* CheckBoxVerTensSempreParz;
    GruppoRadio *RadioGroup1, *RadioGroupRidAu;
    QGroupBox* GroupBoxRidTens;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp, *ButtonInd, *ButtonSalvaDef, *ButtonNorm;

protected:
    // ntc: the form of codes 2 and 3; nomeForm names it in the internal reports.
    DlgMatCaSlTa(QWidget* genitore, bool indietro, Normativa codice, Materiale& m, bool ntc,
                 const char* nomeForm);
    bool FormCloseQuery() override;

private:
    struct Legame {
        const CampoMateriale* def;
        QLineEdit* edit;
        QLabel* etichetta;
        CampoEdit campo;
        // A value left as shown keeps its exact stored value: the display's rounding never
        // changes the material.
        QString mostrato;
        double esatto = 0;
    };
    void creaControlli(bool indietro);
    void creaPagine();
    void collega(Legame& l);
    void collegaNomi(std::initializer_list<const char*> nomi);
    double letto(const Legame& l) const;
    void leggiNomi(std::initializer_list<const char*> nomi);
    void mostraAcciai();
    // The steel type of a list position; false (reported) when the position has none.
    bool tipoDaLista(QComboBox* lista, const char* dove, int32_t& tipo) const;
    bool confermaGammaC(double gammaC);
    bool confermaScarti();
    void segnala(const char* dove) const;
    const std::vector<int>& classi() const;

    const bool ntc_;
    const Normativa codice_;
    const std::string nomeForm_;
    Materiale* originale_;
    Materiale materiale;
    std::vector<Legame> campi_;   // in the order they are checked
};

class TDlgMatCaSlTa_NTC2008 : public DlgMatCaSlTa {
    Q_OBJECT
public:
    TDlgMatCaSlTa_NTC2008(QWidget* genitore, bool indietro, Normativa codice, Materiale& m)
        : DlgMatCaSlTa(genitore, indietro, codice, m, true, "TDlgMatCaSlTa_NTC2008")
    {
    }
};

class TDlgMatCaSlTa_TU : public DlgMatCaSlTa {
    Q_OBJECT
public:
    TDlgMatCaSlTa_TU(QWidget* genitore, bool indietro, Normativa codice, Materiale& m)
        : DlgMatCaSlTa(genitore, indietro, codice, m, false, "TDlgMatCaSlTa_TU")
    {
    }
};
