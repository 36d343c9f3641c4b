/*
 * Shows the program's picture in a label that fills a frameless window without margins.
 */
#include "shell/ui/form_splash.h"

#include "shell/ui/immagine_programma.h"

#include <QLabel>
#include <QVBoxLayout>

TFormSplash::TFormSplash(QWidget* genitore)
    : QWidget(genitore, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    Image1 = new QLabel(this);
    Image1->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Image1);
    Image1->setPixmap(immagineProgramma());
    // The size comes from the label's pixmap, 420 by 240, so the picture has to be set first.
    setFixedSize(Image1->pixmap().size());
}

void TFormSplash::paintEvent(QPaintEvent* e)
{
    Image1->setPixmap(immagineProgramma());
    QWidget::paintEvent(e);
}
