/*
 * Turns buttons, keys and right clicks into two flags that a waiting input reads. Each gesture
 * sets its flag and calls the context's wake function, which decides whether the input is over;
 * the window does not close itself. A derived window builds its fields, passes them to componi,
 * and is shown by mostra for each input.
 */
#include "drawing/ui/finestra_strumento_2d.h"

#include "drawing/fdc.h"
#include "foundation/file_cartelle.h"
#include "foundation/ui/controlli.h"
#include "foundation/ui/posiziona_dialogo.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

FinestraStrumento2D::FinestraStrumento2D(QWidget* genitore)
    : QDialog(genitore, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint
                            | Qt::WindowTitleHint)
{
    LabelMsg1 = new QLabel(this);
    LabelMsg2 = new QLabel(this);
    LabelMsg3 = new QLabel(this);
    for (QLabel* l : {LabelMsg1, LabelMsg2, LabelMsg3})
        l->setAlignment(Qt::AlignHCenter);
    ButtonOk = new QPushButton(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    impostaPulsantiStandard(ButtonOk, ButtonCancel, ButtonHelp);
    // Without focus or default role the buttons leave the keyboard to the fields, and Enter is
    // decided in keyPressEvent alone.
    for (QPushButton* b : {ButtonOk, ButtonCancel, ButtonHelp}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    connect(ButtonOk, &QPushButton::clicked, this, [this] { segnala(okPremuto); });
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { segnala(annullaPremuto); });
    connect(ButtonHelp, &QPushButton::clicked, this, [this] { mostraGuida(contestoAiuto); });
}

void FinestraStrumento2D::componi(QWidget* campi)
{
    auto* pulsanti = new QHBoxLayout;
    pulsanti->addWidget(ButtonOk);
    pulsanti->addWidget(ButtonCancel);
    pulsanti->addWidget(ButtonHelp);
    auto* l = new QVBoxLayout(this);
    l->addWidget(LabelMsg1);
    l->addWidget(LabelMsg2);
    l->addWidget(LabelMsg3);
    l->addWidget(campi);
    l->addLayout(pulsanti);
    // Only after the layout is built are the fields among this window's children. Widgets added
    // later would get neither the filter nor the tracking.
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
    installEventFilter(this);
    // Without tracking, moves arrive only with a button held, and the rubber band would stay while
    // the pointer crosses the window.
    for (QWidget* w : findChildren<QWidget*>())
        w->setMouseTracking(true);
    setMouseTracking(true);
}

void FinestraStrumento2D::mostra()
{
    okPremuto = annullaPremuto = 0;
    // A window of its own would be blocked by the modal form the input runs for (the section
    // editor): its buttons, fields and keys would never answer. It belongs to that form for
    // the input, and to no window when there is none.
    QWidget* modale = QApplication::activeModalWidget();
    // setParent resets the window flags unless they are passed, and hides the window: show() must
    // follow.
    if (modale != this && parentWidget() != modale)
        setParent(modale, windowFlags());
    posizionaDialogo(this, nullptr, nullptr, nullptr);
    show();
    raise();
    activateWindow();
    FormActivate();
}

// The flag is set before the wake, because the function called reads it at once.
void FinestraStrumento2D::segnala(int& flag)
{
    flag = 1;
    if (fdc && fdc->svegliaInput)
        fdc->svegliaInput();
}

bool FinestraStrumento2D::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseMove && fdc)
        fdc->cancellaElastico();
    if (evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        // The release is consumed, so the widget under the pointer does not act on it too.
        segnala(annullaPremuto);
        return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

// Escape is kept from QDialog, which would reject the dialog on its own.
void FinestraStrumento2D::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        segnala(okPremuto);
    else if (e->key() == Qt::Key_Escape)
        segnala(annullaPremuto);
    else if (e->key() == Qt::Key_F1)
        mostraGuida(contestoAiuto);
    else
        QDialog::keyPressEvent(e);
}

// The position is saved at every hide, so the end of an input stores it too.
void FinestraStrumento2D::hideEvent(QHideEvent* e)
{
    salvaPosizioneDialogo(this);
    QDialog::hideEvent(e);
}
