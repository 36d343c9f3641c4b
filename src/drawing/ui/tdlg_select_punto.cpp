/*
 * Asks for a vertex number through a single field in a tool window that the program reuses.
 * DlgSelectPunto() hands out the window, and collegaVista must then tie it to the view and help
 * topic of the current command.
 */
#include "drawing/ui/tdlg_select_punto.h"

#include "foundation/testi.h"
#include "foundation/ui/controlli.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPointer>

TDlgSelectPunto::TDlgSelectPunto(QWidget* genitore) : FinestraStrumento2D(genitore)
{
    setObjectName("DlgSelectPunto");
    auto* campi = new QWidget(this);
    auto* l = new QHBoxLayout(campi);
    LabelNodo = new QLabel(campi);
    EditNodo = new QLineEdit(campi);
    LabelNodo->setBuddy(EditNodo);
    l->addWidget(LabelNodo);
    l->addWidget(EditNodo);
    LabelMsg3->setText(QString::fromStdString(caricaTesto(11219)));
    componi(campi);
}

void TDlgSelectPunto::collegaVista(FDC* contesto, int aiuto)
{
    fdc = contesto;
    // The help topic is taken as given, with no default for 0.
    contestoAiuto = aiuto;
    ButtonCancel->setText(QString::fromStdString(caricaTesto(10250)));
    impostaSuggerimento(ButtonCancel, caricaTesto(10253));
}

void TDlgSelectPunto::FormActivate()
{
    // The old number is selected, so the next one typed replaces it.
    EditNodo->setFocus();
    EditNodo->selectAll();
}

TDlgSelectPunto& DlgSelectPunto()
{
    // Deleted with the modal form it belonged to, it is made again.
    static QPointer<TDlgSelectPunto> finestra;
    if (!finestra)
        finestra = new TDlgSelectPunto;
    return *finestra;
}
