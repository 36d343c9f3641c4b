#pragma once
// The job information dialog: author and notes to edit, and when and with which version
// the job was last saved.
#include "platform/ui/form_modale.h"

class IntestazioneLavoro;
class Proprietario;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class TDlgDatiCreazLavoro : public FormModale {
    Q_OBJECT
public:
    TDlgDatiCreazLavoro(QWidget* genitore, const IntestazioneLavoro& intestazione);

    QLineEdit* EditAutore;
    QPlainTextEdit* Memo1;
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};

// Data command 333: shows the dialog; on OK takes the texts when they changed and marks
// the job modified.
void datiCreazioneLavoro(QWidget* genitore, IntestazioneLavoro& intestazione, Proprietario& lavoro);
