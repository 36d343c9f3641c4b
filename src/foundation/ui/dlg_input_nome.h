#pragma once
// A one-line name input: the caller sets the caption, Label1 and Edit1 and reads Edit1.
#include "platform/ui/form_modale.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TDlgInputNome : public FormModale {
    Q_OBJECT
public:
    explicit TDlgInputNome(QWidget* genitore = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};

// The currency symbol input of the unit-prices dialog.
class TDlgInputUM : public FormModale {
    Q_OBJECT
public:
    explicit TDlgInputUM(QWidget* genitore = nullptr);
    QLabel* Label1;
    QLineEdit* Edit1;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
};
