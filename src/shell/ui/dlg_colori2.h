#pragma once
// The colours of the 2D views: background, axes, concrete outline, hatching, dimension
// texts and lines, with presets for a black and a white background. The dialog edits a
// working copy; OK copies it into the program's colours.
#include "platform/ui/form_modale.h"

#include <array>
#include <cstdint>

class CampioneColore;
class QPushButton;

class TDlgColori2 : public FormModale {
    Q_OBJECT
public:
    // Working colours, in this order.
    enum { sfondo, assi, lineeCls, tratteggio, testoQuote, lineeQuote, puntatore, numeroColori };
    explicit TDlgColori2(QWidget* genitore = nullptr);

    QPushButton *ButtonSfon, *ButtonAssi, *ButtonLineeQuz, *ButtonTratMensole, *ButtonQuoText, *ButtonLinText;
    QPushButton *ButtonPredNero, *ButtonPredBianco;
    QPushButton *ButtonOk, *ButtonCancel, *ButtonHelp;
    CampioneColore* ShapeSfon;
    // The samples of axes, concrete lines, hatching, dimension texts and lines, each a bar
    // on its background.
    std::array<CampioneColore*, 5> campioni{};

    std::array<uint32_t, numeroColori> colori{};

    void ButtonClick(int indice);
    void ButtonPredNeroClick();
    void ButtonPredBiancoClick();
    void ButtonOkClick();
    void aggiornaCampioni();

protected:
    void FormShow() override { aggiornaCampioni(); }
};
