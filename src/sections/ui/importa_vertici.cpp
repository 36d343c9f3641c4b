// The import of a free polygon's vertices, with the unit dialog and the file dialog.
#include "foundation/gest_elem_base2.h"
#include "foundation/parti_percorso.h"
#include "foundation/proprietario.h"
#include "foundation/testi.h"
#include "foundation/ui/gruppo_radio.h"
#include "sections/forma_sez.h"
#include "sections/import_vertici.h"
#include "sections/ui/tdlg_import_vert.h"

#include <QApplication>
#include <QFileDialog>

// When set, this takes the place of the Qt file dialog; an empty path from either ends the import.
std::function<std::string(const std::string& cartella)> FormaSez::scegliFileVertici;

void FormaSez::importaVertici()
{
    // Without a gestore or an owner both folders stay empty, and nothing is remembered at the end.
    Proprietario* p = gestore() ? gestore()->proprietario() : nullptr;
    std::string dirProgramma = p ? p->dirProgramma : std::string();
    const std::string cartellaIniziale = p ? p->dirImportVertici : std::string();
    int unita = leggiUnitaVertici(dirProgramma);
    {
        TDlgImportVert dlg(QApplication::activeWindow());
        dlg.RadioGroupLun->setItemIndex(unita);
        // Cancelling the unit dialog does not stop the import: the unit read above stays in force
        // and the file is asked for next. A negative index, no unit chosen, is ignored likewise.
        if (dlg.ShowModal() == mrOk && dlg.RadioGroupLun->itemIndex() >= 0) {
            unita = dlg.RadioGroupLun->itemIndex();
            scriviUnitaVertici(dirProgramma, unita);
        }
    }
    std::string percorso;
    if (scegliFileVertici) {
        percorso = scegliFileVertici(cartellaIniziale);
    } else {
        percorso = QFileDialog::getOpenFileName(
                       QApplication::activeWindow(), QString::fromStdString(caricaTesto(11319)),
                       QString::fromStdString(cartellaIniziale),
                       "Tutti i file (*);;File di testo (*.txt *.TXT);;File esportato da Excel (*.prn *.PRN)")
                       .toStdString();
    }
    if (percorso.empty())
        return;
    std::vector<Vertice> punti;
    if (leggiFileVertici(percorso, unita, punti))
        impostaVerticiImportati(*this, punti);
    // The folder is remembered even when the file could not be read, since only an empty path
    // returns earlier.
    if (p) {
        p->dirImportVertici = cartellaDiFile(percorso);
        p->scriviConfigurazione();
    }
}
