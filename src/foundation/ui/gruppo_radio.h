#pragma once
// A framed group of mutually exclusive choices addressed by item index, as the dialogs
// of the program use them.
#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

class GruppoRadio : public QGroupBox {
    Q_OBJECT
public:
    explicit GruppoRadio(QWidget* genitore = nullptr);
    GruppoRadio(const QString& titolo, const QStringList& voci, QWidget* genitore = nullptr);

    QRadioButton* aggiungiVoce(const QString& testo);
    int conteggio() const;
    QRadioButton* voce(int indice) const;
    // The checked item, -1 when none.
    int itemIndex() const;
    // Checks the item; an index outside the items clears the choice.
    void setItemIndex(int indice);

signals:
    void cambiato(int indice);

private:
    QButtonGroup* gruppo_;
};
