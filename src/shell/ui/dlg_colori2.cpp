/*
 * Lets the user change the colours of the 2D views on a working copy. The constructor loads the
 * copy from the program's globals, the colour buttons and the two presets change only the copy and
 * then refresh the samples, and the OK handler writes it back. Cancel therefore has nothing to
 * undo. Saving the configuration and repainting are left to mostraColori, which does both after an
 * OK.
 */
#include "shell/ui/dlg_colori2.h"

#include "drawing/colori_grafici.h"
#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"
#include "shell/ui/campione_colore.h"
#include "shell/ui/dialoghi_comuni.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int argomentoGuida = 131;

// Same order as the enum in the header and as both preset tables: the three are matched by index
// alone, so a colour added or moved in one must be added or moved in all.
TColor* const globali[TDlgColori2::numeroColori] = {&coloreSfondoGrafico, &coloreAssi, &coloreLineeCls,
                                                     &coloreTratteggio, &coloreTestoQuote, &coloreLineeQuote,
                                                     &colorePuntatore};
// black, aqua, yellow, blue, aqua, red, lime
constexpr uint32_t predefinitiNero[TDlgColori2::numeroColori] = {0, 0xFFFF00, 0x00FFFF, 0xFF0000,
                                                                  0xFFFF00, 0x0000FF, 0x00FF00};
// white, teal, green, navy, fuchsia, red, lime
constexpr uint32_t predefinitiBianco[TDlgColori2::numeroColori] = {0xFFFFFF, 0x808000, 0x008000, 0x800000,
                                                                    0xFF00FF, 0x0000FF, 0x00FF00};

QString testo(int n)
{
    return QString::fromStdString(caricaTesto(n));
}

}  // namespace

TDlgColori2::TDlgColori2(QWidget* genitore) : FormModale(genitore)
{
    setWindowTitle(testo(20402));
    for (int i = 0; i < numeroColori; ++i)
        colori[i] = *globali[i];
    auto* griglia = new QGridLayout;
    // Six buttons for seven colours: puntatore has none and changes only through a preset. The
    // index serves as button, colour and text offset at once: button 2 is ButtonLineeQuz, with
    // text 20405 and colour lineeCls.
    QPushButton** pulsanti[6] = {&ButtonSfon, &ButtonAssi, &ButtonLineeQuz, &ButtonTratMensole, &ButtonQuoText,
                                 &ButtonLinText};
    for (int i = 0; i < 6; ++i) {
        *pulsanti[i] = new QPushButton(testo(20403 + i));
        connect(*pulsanti[i], &QPushButton::clicked, this, [this, i] { ButtonClick(i); });
        griglia->addWidget(*pulsanti[i], i, 0);
    }
    ShapeSfon = new CampioneColore;
    griglia->addWidget(ShapeSfon, 0, 1);
    for (int i = 0; i < 5; ++i) {
        // Sample i shows colour i + 1, so it goes on row i + 1, beside that colour's button.
        campioni[i] = new CampioneColore(nullptr, true);
        griglia->addWidget(campioni[i], i + 1, 1);
    }
    ButtonPredNero = new QPushButton(testo(20411));
    ButtonPredBianco = new QPushButton(testo(20412));
    connect(ButtonPredNero, &QPushButton::clicked, this, &TDlgColori2::ButtonPredNeroClick);
    connect(ButtonPredBianco, &QPushButton::clicked, this, &TDlgColori2::ButtonPredBiancoClick);
    ButtonOk = new QPushButton;
    ButtonCancel = new QPushButton;
    ButtonHelp = new QPushButton;
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    // The colours are taken before the form closes with OK.
    connect(ButtonOk, &QPushButton::clicked, this, &TDlgColori2::ButtonOkClick);
    // Keep this after the ButtonOkClick connection: Qt runs the slots of a signal in the order
    // they were connected.
    collegaRisultato(ButtonOk, mrOk);
    collegaRisultato(ButtonCancel, mrCancel);
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(argomentoGuida); });

    auto* preset = new QHBoxLayout;
    preset->addWidget(ButtonPredNero);
    preset->addWidget(ButtonPredBianco);
    auto* basso = new QHBoxLayout;
    basso->addStretch();
    for (QPushButton* p : {ButtonOk, ButtonCancel, ButtonHelp})
        basso->addWidget(p);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(griglia);
    layout->addLayout(preset);
    layout->addLayout(basso);
    aggiornaCampioni();
}

void TDlgColori2::aggiornaCampioni()
{
    ShapeSfon->impostaSfondo(colori[sfondo]);
    for (int i = 0; i < 5; ++i) {
        campioni[i]->impostaSfondo(colori[sfondo]);
        // From assi (1) for i = 0 to lineeQuote (5) for i = 4; puntatore (6) has no sample.
        campioni[i]->impostaBarra(colori[assi + i]);
    }
}

void TDlgColori2::ButtonClick(int indice)
{
    // The result can be ignored: after a cancel the colour is unchanged and the refresh shows the
    // same samples.
    dialoghiComuni::scegliColore(colori[indice], this);
    aggiornaCampioni();
}

void TDlgColori2::ButtonPredNeroClick()
{
    // Overwrites all seven working colours, puntatore included, and so discards single choices
    // made before in this dialog.
    std::copy(std::begin(predefinitiNero), std::end(predefinitiNero), colori.begin());
    aggiornaCampioni();
}

void TDlgColori2::ButtonPredBiancoClick()
{
    std::copy(std::begin(predefinitiBianco), std::end(predefinitiBianco), colori.begin());
    aggiornaCampioni();
}

void TDlgColori2::ButtonOkClick()
{
    for (int i = 0; i < numeroColori; ++i)
        *globali[i] = colori[i];
}
