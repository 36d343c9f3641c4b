#pragma once
// Asks whether deleting all combinations applies to the current page or to every page.
#include "platform/ui/form_modale.h"

#include <string>

class GruppoRadio;
class QPushButton;

class TDlgSelezEliminaTut : public FormModale {
    Q_OBJECT
public:
    TDlgSelezEliminaTut(QWidget* genitore, const std::string& titoloPagina);

    bool tutteLePagine() const;

    GruppoRadio* RadioGroup1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;
};
