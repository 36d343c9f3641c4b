// The grid dialog of the 2D context, built with the forms.
#include "drawing/fdc.h"
#include "drawing/ui/tdlg_pian_ins_2d.h"
#include "foundation/ui/controlli.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {
// The smallest steps OK accepts: each the least its field's decimals can show.
constexpr double passoGrigliaMinimo = 0.001;
constexpr double passoSnapMinimo = 0.01;
}

// Returns 1 when the dialog is accepted and 0 otherwise; until then the context's grid values are
// only read, so leaving by any other way changes nothing.
int FDC::dialogoGriglia(int unitaCentimetri)
{
    TdlgPianIns2D dlg(static_cast<QWidget*>(proprietario), unitaCentimetri);
    // The order pairs each box with its place in limitiGriglia, both in filling and in reading
    // back; changing it would exchange the limits.
    QLineEdit* limiti[4] = {dlg.EditXs, dlg.EditYs, dlg.EditXi, dlg.EditYi};
    for (int i = 0; i < 4; ++i)
        impostaEditNumero(limiti[i], limitiGriglia[i], -5000, 5000, 7, 2);
    dlg.campoPassoGriglia.collega(dlg.EditPassoGri, dlg.Label6, passoGriglia, passoGrigliaMinimo, 5000, 7, 3);
    dlg.campoPassoSnap.collega(dlg.EditPassoSnap, dlg.Label7, passoSnap, passoSnapMinimo, 5000, 7, 3);
    impostaCheckBox(dlg.CheckGriglia, grigliaAttiva);
    impostaCheckBox(dlg.CheckSnap, snapAttivo);
    if (dlg.ShowModal() != mrOk)
        return 0;
    for (int i = 0; i < 4; ++i)
        limitiGriglia[i] = leggiEditDouble(limiti[i]);
    passoGriglia = dlg.campoPassoGriglia.leggiDouble();
    passoSnap = dlg.campoPassoSnap.leggiDouble();
    // The flags are stored as 1 or 0.
    grigliaAttiva = dlg.CheckGriglia->isChecked() ? 1 : 0;
    snapAttivo = dlg.CheckSnap->isChecked() ? 1 : 0;
    return 1;
}
