#pragma once
// The node tool window: the user types a vertex number, or picks the vertex on the view.
#include "drawing/ui/finestra_strumento_2d.h"

class QLineEdit;

class TDlgSelectPunto : public FinestraStrumento2D {
    Q_OBJECT
public:
    explicit TDlgSelectPunto(QWidget* genitore = nullptr);

    void collegaVista(FDC* contesto, int contesto_aiuto);

    QLabel* LabelNodo;
    QLineEdit* EditNodo;

protected:
    void FormActivate() override;
};

TDlgSelectPunto& DlgSelectPunto();
