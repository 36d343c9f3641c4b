/*
 * Makes FormaSez::editor run the section editor modally over the active window; the name passed in
 * changes only on mrOk.
 */
#include "sections/ui/dialoghi_sezioni_qt.h"

#include "sections/forma_sez.h"
#include "sections/ui/tdlg_input_form4.h"

#include <QApplication>

void installaDialoghiSezioni()
{
    FormaSez::editor = [](FormaSez& s, std::string& nome, int nuovo) {
        TDlgInputForm4 dlg(QApplication::activeWindow(), nuovo != 0, nome, &s);
        int esito = dlg.ShowModal();
        if (esito == mrOk)
            nome = dlg.nome();
        return esito;
    };
}
