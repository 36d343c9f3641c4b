#pragma once
// The name and description of an archive element. The description is written back into
// the element when it changed; the name is only handed back to the caller.
#include "platform/ui/form_modale.h"

#include <string>

class ElemBase2;
class QLabel;
class QLineEdit;
class QPushButton;

class TDlgNomeDescElem : public FormModale {
    Q_OBJECT
public:
    static constexpr int lunghezzaNome = 29;
    static constexpr int lunghezzaDescrizione = 50;
    static constexpr int contestoAiuto = 122;

    TDlgNomeDescElem(QWidget* genitore, int nomeModificabile, const std::string& nome,
                     ElemBase2& elemento);

    std::string nome() const;

    QLabel* LabelNome;
    QLineEdit* EditNome;
    QLabel* Label1;
    QLineEdit* EditDescr;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    bool FormCloseQuery() override;

private:
    ElemBase2& elemento_;
    int nomeModificabile_;
};
