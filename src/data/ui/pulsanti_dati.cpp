/*
 * Builds the standard buttons of a data dialog, hands them to the dialog's own pointers and lays
 * them out in a row. The buttons must be created first, since the other two steps only pass on the
 * pointers held. A separate helper adds a caption and its edit to a grid.
 */
#include "data/ui/pulsanti_dati.h"

#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "platform/ui/form_modale.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

void PulsantiDati::crea(FormModale* form, int argomentoGuida, bool conSalvaDef)
{
    // Only the base part is assigned, so salvaDef stays null unless it is created below.
    static_cast<PulsantiStandard&>(*this) = creaPulsantiStandard(form, argomentoGuida);
    if (conSalvaDef)
        salvaDef = new QPushButton(qs(caricaTesto(10269)), form);
}

void PulsantiDati::assegna(QPushButton*& pulsanteOk, QPushButton*& pulsanteAnnulla,
                           QPushButton*& pulsanteAiuto, QPushButton*& pulsanteSalvaDef) const
{
    pulsanteOk = ok;
    pulsanteAnnulla = annulla;
    pulsanteAiuto = aiuto;
    pulsanteSalvaDef = salvaDef;
}

void PulsantiDati::disponi(QBoxLayout* layout) const
{
    auto* riga = new QHBoxLayout;
    if (salvaDef)
        riga->addWidget(salvaDef);
    riga->addStretch();
    for (QPushButton* p : {ok, annulla, aiuto})
        riga->addWidget(p);
    layout->addLayout(riga);
}

QLineEdit* rigaCampo(QWidget* genitore, QGridLayout* griglia, int riga, int colonna,
                     QLabel*& etichetta, const std::string& testo)
{
    etichetta = new QLabel(qs(testo), genitore);
    auto* edit = new QLineEdit(genitore);
    // The buddy lets a shortcut letter in the caption move the focus to the edit.
    etichetta->setBuddy(edit);
    griglia->addWidget(etichetta, riga, colonna);
    griglia->addWidget(edit, riga, colonna + 1);
    return edit;
}
