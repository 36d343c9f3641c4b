#pragma once
// One steel profile of the library: its name, its buckling class and its dimensions in
// millimetres. The dimensions pass through a scratch section of the profile's family, so
// that they are shown, checked and floored as the section editor does.
#include "foundation/ui/campo_edit.h"
#include "platform/ui/form_modale.h"
#include "sections/profilatario.h"

#include <memory>

class FormaSez;
class GestFormaSez;
class Proprietario;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgDatiProfilato : public FormModale {
    Q_OBJECT
public:
    // modifica: an existing profile, whose name cannot change.
    TDlgDatiProfilato(QWidget* proprietario, int modifica, GestFormaSez* gestore,
                      DatiProfilato* profilato);
    ~TDlgDatiProfilato() override;

    QLabel *LabelNomeProf, *LabelTipo, *LabelTInst, *LabelInmm;
    QLineEdit* EditNomeProf;
    QComboBox *ComboBoxTipo, *ComboBoxTInst;
    QLabel* LabelPro[12];
    QLineEdit* EditPro[12];
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

    DatiProfilato* profilato;
    DatiProfilato copiaProfilato;
    std::unique_ptr<FormaSez> sezioneProva;
    CampoEdit campiPro[12];

protected:
    bool FormCloseQuery() override;

private:
    void impostaCampi();
    void leggiCampi();
    int numeroCampi() const;
    Proprietario* proprietario_;
};
