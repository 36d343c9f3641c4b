#pragma once
// The buttons every data dialog carries (OK, Cancel, Help and, when asked, save as
// default) with their standard captions, and a few layout helpers the data dialogs share.
#include "foundation/ui/pulsanti_standard.h"

#include <string>

#include <QString>

class FormModale;
class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct PulsantiDati : PulsantiStandard {
    QPushButton* salvaDef = nullptr;   // null when the dialog has none

    // OK and Cancel close the form with their results; Help and F1 show the topic.
    void crea(FormModale* form, int argomentoGuida, bool conSalvaDef);
    // The buttons into the dialog's own members.
    void assegna(QPushButton*& ok, QPushButton*& annulla, QPushButton*& aiuto,
                 QPushButton*& salvaDef) const;
    // The buttons in one row, the save button on the left.
    void disponi(QBoxLayout* layout) const;
};

inline QString qs(const std::string& s) { return QString::fromStdString(s); }

// A caption label and its edit in the next row of a grid (label in colonna, edit after).
QLineEdit* rigaCampo(QWidget* genitore, QGridLayout* griglia, int riga, int colonna,
                     QLabel*& etichetta, const std::string& testo);
