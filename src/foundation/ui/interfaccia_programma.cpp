/*
 * Registers the Qt implementations behind the program's general hooks. Nothing is shown here: the
 * dialogs and the screen size are produced when the registered callbacks are called.
 */
#include "foundation/ui/interfaccia_programma.h"

#include "foundation/file_cartelle.h"
#include "foundation/gest_elem_arc_base_new.h"
#include "foundation/schermo.h"
#include "foundation/testi.h"
#include "foundation/ui/dlg_archivi_new.h"
#include "foundation/ui/dlg_segn_errore.h"
#include "platform/ui/interfaccia_qt.h"

#include <QApplication>
#include <QScreen>

void installaInterfacciaQt()
{
    // Static because its address is handed over and must stay valid after this function returns.
    static InterfacciaQt interfaccia([](int tipo, const std::string& messaggio) {
        // The parent is looked up at each error; with no active window it is null and the dialog
        // stands alone.
        TDlgSegnErrore dialogo(QApplication::activeWindow(), tipo, messaggio);
        dialogo.ShowModal();
    });
    interfaccia.impostaNonAperto(avvisaNonAperto);
    impostaInterfacciaUtente(&interfaccia);
    GestElemArcBaseNew::impostaApriDialogo(TDlgArchiviNew::apri);
    impostaFornitoreSchermo([] {
        DimensioniSchermo d;
        // Without a primary screen the default dimensions are returned.
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            d.larghezza = s->geometry().width();
            d.altezza = s->geometry().height();
        }
        return d;
    });
}
