#pragma once
// The unit of the coordinates of a vertex file: centimetres, millimetres or metres.
#include "platform/ui/form_modale.h"

class GruppoRadio;
class QPushButton;

class TDlgImportVert : public FormModale {
    Q_OBJECT
public:
    static constexpr int contestoAiuto = 152;
    explicit TDlgImportVert(QWidget* proprietario);

    GruppoRadio* RadioGroupLun;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;

protected:
    void keyPressEvent(class QKeyEvent* e) override;
};
