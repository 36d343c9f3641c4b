/*
 * Shows a centred text in a small panel and keeps it painted for a given time. The panel is still
 * visible when the wait ends.
 */
#include "shell/ui/dlg_quadro.h"

#include "foundation/testi.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QThread>
#include <QVBoxLayout>

TDlgQuadro::TDlgQuadro(QWidget* genitore)
    : QDialog(genitore, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QString::fromStdString(caricaTesto(20043)));
    Label1 = new QLabel(this);
    Label1->setAlignment(Qt::AlignCenter);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
}

void TDlgQuadro::mostraMessaggio(int numeroTesto, int millisecondi)
{
    Label1->setText(QString::fromStdString(caricaTesto(numeroTesto)));
    mostra(millisecondi);
}

void TDlgQuadro::mostra(int millisecondi)
{
    // Estimated from the average character, not measured: 40 characters of 7 pixels give 280 + 100
    // = 380. Label1 must have its text before this.
    int larghezza = static_cast<int>(Label1->text().size()) * QFontMetrics(font()).averageCharWidth() + 100;
    setFixedWidth(larghezza);
    show();
    repaint();
    attendiDipingendo(millisecondi);
}

void attendiDipingendo(int millisecondi)
{
    QElapsedTimer trascorso;
    trascorso.start();
    // Even a time of zero gets one pass of event handling. The short sleep keeps the loop from
    // using a whole processor.
    do {
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
        QThread::msleep(10);
    } while (trascorso.elapsed() < millisecondi);
}
