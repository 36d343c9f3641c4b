/*
 * Asks for a point through X and Y fields in one tool window that the program reuses.
 * DlgSelectPos2DNew() hands out the window, and collegaVista then ties it to a view, a help topic
 * and a mode; until it is called again the window keeps the settings of the previous use.
 */
#include "drawing/ui/tdlg_select_pos_2d_new.h"

#include "foundation/testi.h"
#include "foundation/ui/controlli.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

TDlgSelectPos2DNew::TDlgSelectPos2DNew(QWidget* genitore) : FinestraStrumento2D(genitore)
{
    setObjectName("DlgSelectPos2DNew");
    GroupBox1 = new QGroupBox(this);
    auto* g = new QGridLayout(GroupBox1);
    LabelX = new QLabel(GroupBox1);
    LabelY = new QLabel(GroupBox1);
    EditX = new QLineEdit(GroupBox1);
    EditY = new QLineEdit(GroupBox1);
    LabelX->setBuddy(EditX);
    LabelY->setBuddy(EditY);
    g->addWidget(LabelX, 0, 0);
    g->addWidget(EditX, 0, 1);
    g->addWidget(LabelY, 1, 0);
    g->addWidget(EditY, 1, 1);
    componi(GroupBox1);
}

void TDlgSelectPos2DNew::collegaVista(FDC* contesto, int aiuto, int m)
{
    fdc = contesto;
    contestoAiuto = aiuto ? aiuto : 144;
    modo = m;
    ButtonOk->setText(QString::fromStdString(caricaTesto(10241)));
    impostaSuggerimento(ButtonOk, caricaTesto(10245));
    if (modo == 1) {
        ButtonCancel->setText(QString::fromStdString(caricaTesto(10250)));
        impostaSuggerimento(ButtonCancel, caricaTesto(10253));
    } else {
        // The standard caption is put back explicitly, because an earlier use in mode 1 may have
        // left the other one on the button.
        impostaPulsantiStandard(nullptr, ButtonCancel, nullptr);
    }
}

void TDlgSelectPos2DNew::FormActivate()
{
    // X takes the focus with its old value selected, so typing replaces it at once.
    EditX->setFocus();
    EditX->selectAll();
    EditY->selectAll();
}

TDlgSelectPos2DNew& DlgSelectPos2DNew()
{
    // Deleted with the modal form it belonged to, it is made again.
    static QPointer<TDlgSelectPos2DNew> finestra;
    if (!finestra)
        finestra = new TDlgSelectPos2DNew;
    return *finestra;
}
