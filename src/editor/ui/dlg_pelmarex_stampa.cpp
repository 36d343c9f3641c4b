// Printing, printer set-up and print preview of the main window's document.
#include "editor/ui/dlg_pelmarex.h"

#include "editor/ui/frm_preview.h"
#include "foundation/testi.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QTextEdit>

bool TDlgPelmarex::chiediStampante(QPrinter& stampante)
{
    // The dialog works on the caller's own printer object, so the choices made here are still in
    // it when the function returns.
    QPrintDialog dialogo(&stampante, this);
    return dialogo.exec() == QDialog::Accepted;
}

void TDlgPelmarex::mitPrintPreviewClick()
{
    TfrmPreview anteprima(this);
    // The source must be set before the pages are laid out, and an empty layout returns without
    // showing the window.
    RVPrint1.impostaSorgente(rve->document());
    if (RVPrint1.formattaPagine() == 0)
        return;  // nothing to show
    // collega creates the preview widget, and mostraPagina does nothing until that exists.
    anteprima.collega(RVPrint1);
    anteprima.mostraPagina();
    anteprima.ShowModal();
}

void TDlgPelmarex::mitPrintClick()
{
    QPrinter& stampante = RVPrint1.stampante();
    if (!chiediStampante(stampante))
        return;
    RVPrint1.impostaSorgente(rve->document());
    if (RVPrint1.formattaPagine(stampante) == 0)
        return;
    stampante.setDocName(QString::fromStdString(caricaTesto(10087)));
    stampante.setCopyCount(1);
    stampante.setCollateCopies(false);
    RVPrint1.stampa(stampante);
}

void TDlgPelmarex::mitImpPrintClick()
{
    // The set-up changes the same printer that printing and preview use, so a later print or
    // preview starts from it.
    QPageSetupDialog dialogo(&RVPrint1.stampante(), this);
    dialogo.exec();
}
