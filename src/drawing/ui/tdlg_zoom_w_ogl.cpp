/*
 * Shows a small form in the owner's top right corner while a rubber band is being drawn, and
 * passes the user's wish to stop on to the device. collega sets the texts and should come before
 * the form is shown, because showEvent sizes the form to them. The device is not owned and must
 * outlive the form.
 */
#include "drawing/ui/tdlg_zoom_w_ogl.h"

#include "drawing/fdc_ogl.h"
#include "foundation/file_cartelle.h"
#include "foundation/testi.h"
#include "foundation/ui/controlli.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int argomentoGuida = 113;
}

TDlgZoomW_OGL::TDlgZoomW_OGL(FDCOGL* dispositivo, QWidget* proprietario)
    : QWidget(proprietario, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dispositivo_(dispositivo),
      proprietario_(proprietario)
{
    // Showing the form must not take the focus from the window being drawn on.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xB7));
    setPalette(p);
    LabelMsg1 = new QLabel(this);
    LabelMsg2 = new QLabel(this);
    ButtonCancel = new QPushButton(this);
    ButtonHelp = new QPushButton(this);
    for (QLabel* l : {LabelMsg1, LabelMsg2})
        l->setAlignment(Qt::AlignCenter);
    auto* v = new QVBoxLayout(this);
    v->addWidget(LabelMsg1);
    v->addWidget(LabelMsg2);
    auto* h = new QHBoxLayout;
    h->addWidget(ButtonCancel);
    h->addWidget(ButtonHelp);
    v->addLayout(h);
    connect(ButtonCancel, &QPushButton::clicked, this, [this] { dispositivo_->terminaElastico(); });
    connect(ButtonHelp, &QPushButton::clicked, this, [] { mostraGuida(argomentoGuida); });
}

void TDlgZoomW_OGL::collega(const std::string& titolo, const std::string& messaggio1, const std::string& messaggio2)
{
    setWindowTitle(QString::fromStdString(titolo));
    LabelMsg1->setText(QString::fromStdString(messaggio1));
    LabelMsg2->setText(QString::fromStdString(messaggio2));
}

void TDlgZoomW_OGL::showEvent(QShowEvent* e)
{
    // The standard setup comes first, since the tooltip and caption set next replace what it gives
    // Cancel.
    impostaPulsantiStandard(nullptr, ButtonCancel, ButtonHelp);
    ButtonCancel->setToolTip(QString::fromStdString(caricaTesto(10253)));
    ButtonCancel->setText(QString::fromStdString(caricaTesto(10250)));
    // The size must be final before the move, which uses width(): with an owner at left 100, 800
    // wide, and a form 200 wide, x is 700.
    adjustSize();
    if (proprietario_) {
        QRect r = proprietario_->frameGeometry();
        move(r.left() + r.width() - width(), r.top());
    }
    QWidget::showEvent(e);
}

void TDlgZoomW_OGL::keyPressEvent(QKeyEvent* e)
{
    // Other keys stop here; they are not passed on to the owner.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        dispositivo_->terminaElastico();
}

void TDlgZoomW_OGL::mouseReleaseEvent(QMouseEvent* e)
{
    // A right click raises the device's end flag directly, where the keys and the button call
    // terminaElastico.
    if (e->button() == Qt::RightButton)
        dispositivo_->fine = 1;
}
