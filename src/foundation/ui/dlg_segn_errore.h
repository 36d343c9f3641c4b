#pragma once
// The error-report dialog: what went wrong, an explanation by type, and a button that
// prepares a report mail to the support address.
#include "platform/ui/form_modale.h"

#include <string>

class QFrame;
class QLabel;
class QPushButton;

class TDlgSegnErrore : public FormModale {
    Q_OBJECT
public:
    // tipoSpiegazione: 0 and 1 internal errors (text 10106), 2 a missing text (10107).
    TDlgSegnErrore(QWidget* genitore, int tipoSpiegazione, const std::string& messaggio);

    void ButtonSegnalaClick();

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* ButtonSegnala;
    QPushButton* ButtonOK;

protected:
    // Esc closes as OK does: the dialog only informs.
    void reject() override;

private:
    std::string messaggio_;
};
