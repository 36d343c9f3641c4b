#pragma once
// The point tool window: the user types X and Y, or picks the point on the view.
#include "drawing/ui/finestra_strumento_2d.h"

class QGroupBox;
class QLineEdit;

class TDlgSelectPos2DNew : public FinestraStrumento2D {
    Q_OBJECT
public:
    explicit TDlgSelectPos2DNew(QWidget* genitore = nullptr);

    // Help context 0 stands for 144; mode 1 makes Cancel read "&Fine" (ends the command).
    void collegaVista(FDC* contesto, int contesto_aiuto, int modo);

    QGroupBox* GroupBox1;
    QLabel *LabelX, *LabelY;
    QLineEdit *EditX, *EditY;
    int modo = 0;

protected:
    void FormActivate() override;
};

// The program's one point window, made on first use.
TDlgSelectPos2DNew& DlgSelectPos2DNew();
