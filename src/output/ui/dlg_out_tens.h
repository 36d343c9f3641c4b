#pragma once
// The soil-stress results: the combinations in a list, the four corner pressures of the
// chosen one and the bounds of the colour classes drawn on the base in the main window.
#include "output/out_quzet_rtf.h"
#include "platform/ui/form_modale.h"

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

class TDlgOutTens : public FormModale {
public:
    TDlgOutTens(QWidget* formPrincipale, std::vector<CombinazioneTensioni>& lista, OutQuzetRtf& writer);

    void ComboBoxCombiChange();
    void SpeedButtonCombiSinClick();
    void SpeedButtonCombiDesClick();
    void ButtonHelpClick();

    std::array<QLabel*, 7> Shape{};
    std::array<QLabel*, 8> Label{};   // Label1 ... Label8
    QLabel* LabelComb;
    QLabel* Label11;
    QLabel* LabelNR;
    std::array<QLabel*, 4> LabelVertici{};  // Label12 ... Label15
    QLabel* LabelCombN;
    QComboBox* ComboBoxCombi;
    QToolButton* SpeedButtonCombiSin;
    QToolButton* SpeedButtonCombiDes;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonHelp;

protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void costruisci();
    void mostraLegenda(bool si);

    std::vector<CombinazioneTensioni>& lista_;
    OutQuzetRtf& writer_;
    bool accanto_ = false;   // placed beside the main window, not where data dialogs go
};
