/*
 * Rebuilds a combo's list from an archive, saving the text first because clear() would lose it.
 */
#include "foundation/ui/riempi_combo_archivio.h"

#include "foundation/gest_elem_base2.h"

#include <QComboBox>

void riempiComboBox(const GestElemBase2& gestore, QComboBox* combo)
{
    QString testo = combo->currentText();
    combo->clear();
    for (const std::string& nome : gestore.nomi())
        combo->addItem(QString::fromStdString(nome));
    combo->setCurrentText(testo);
}
