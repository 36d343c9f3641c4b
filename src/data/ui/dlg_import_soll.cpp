/*
 * Lets the user match five actions to the five columns of a file line and choose its force and
 * length units. The options are shown by index at construction and stay untouched until closing
 * succeeds, so Cancel or a refused choice leaves them as they were.
 */
#include "data/ui/dlg_import_soll.h"

#include "data/ui/pulsanti_dati.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TDlgImportSoll::TDlgImportSoll(QWidget* genitore, OpzioniImportSoll* opzioni)
    : FormModale(genitore), opzioni(opzioni)
{
    setWindowTitle(qs(caricaTesto(20687)));
    GroupBoxAzi = new QGroupBox(qs(caricaTesto(20688)), this);
    auto* g = new QGridLayout(GroupBoxAzi);
    // Same order as opzioni->colonna, which holds zero-based positions: colonna[1] equal to 2
    // shows Mx on the third column.
    const char* nomi[numeroAzioni] = {"N", "Mx", "My", "Tx", "Ty"};
    for (int i = 0; i < numeroAzioni; ++i) {
        LabelAzione[i] = new QLabel(nomi[i], GroupBoxAzi);
        ComboBox[i] = new QComboBox(GroupBoxAzi);
        ComboBox[i]->addItems({"1°", "2°", "3°", "4°", "5°"});
        ComboBox[i]->setCurrentIndex(opzioni->colonna[i]);
        LabelAzione[i]->setBuddy(ComboBox[i]);
        g->addWidget(LabelAzione[i], 0, i);
        g->addWidget(ComboBox[i], 1, i);
    }
    GroupBoxUnit = new QGroupBox(qs(caricaTesto(20689)), this);
    auto* u = new QHBoxLayout(GroupBoxUnit);
    // The item index is what the options store, so the order of these units is part of the data: N
    // is 0, Ton is 4.
    RadioGroupFor = new GruppoRadio(qs(caricaTesto(20690)), {"N", "daN", "KN", "Kg", "Ton"}, GroupBoxUnit);
    RadioGroupLun = new GruppoRadio(qs(caricaTesto(20691)), {"m", "cm"}, GroupBoxUnit);
    RadioGroupFor->setItemIndex(opzioni->unitaForze);
    RadioGroupLun->setItemIndex(opzioni->unitaLunghezze);
    u->addWidget(RadioGroupFor);
    u->addWidget(RadioGroupLun);
    PulsantiDati p;
    p.crea(this, 137, false);
    ButtonOk = p.ok;
    ButtonCancel = p.annulla;
    ButtonHelp = p.aiuto;
    auto* l = new QVBoxLayout(this);
    l->addWidget(GroupBoxAzi);
    l->addWidget(GroupBoxUnit);
    p.disponi(l);
}

bool TDlgImportSoll::FormCloseQuery()
{
    if (ModalResult == mrCancel)
        return true;
    // Compares each pair once. Columns 0, 1, 1, 3, 4 are refused at the second and third actions.
    // The test waits for closing because swapping two columns passes through a duplicate on the
    // way.
    for (int i = 0; i < numeroAzioni; ++i)
        for (int j = i + 1; j < numeroAzioni; ++j)
            if (ComboBox[i]->currentIndex() == ComboBox[j]->currentIndex()) {
                erroreId(20071);
                return false;
            }
    for (int i = 0; i < numeroAzioni; ++i)
        opzioni->colonna[i] = ComboBox[i]->currentIndex();
    opzioni->unitaForze = RadioGroupFor->itemIndex();
    opzioni->unitaLunghezze = RadioGroupLun->itemIndex();
    return true;
}
