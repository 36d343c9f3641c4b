// The lines a test starting the real programs waits for (QUZ_ANNUNCIA_FINESTRA).
#include "platform/ui/applicazione.h"

#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The line written once the window is on the screen, when the environment asks for it.
void annunciaQuandoVisibile(QWidget& finestra, const std::function<std::string()>& riga)
{
    if (qEnvironmentVariableIsEmpty("QUZ_ANNUNCIA_FINESTRA"))
        return;
    auto* controllo = new QTimer(&finestra);
    QObject::connect(controllo, &QTimer::timeout, &finestra, [&finestra, controllo, riga] {
        QWindow* w = finestra.windowHandle();
        if (!w || !w->isExposed())
            return;
        controllo->stop();
        std::printf("%s\n", riga().c_str());
        std::fflush(stdout);
    });
    controllo->start(50);
}

}  // namespace

void annunciaFinestraVisibile(QWidget& finestra)
{
    annunciaQuandoVisibile(finestra, [&finestra] {
        return "finestra visibile: " + finestra.windowTitle().toStdString();
    });
}

void annunciaBoxMostrato(QWidget& box, const std::string& testo)
{
    std::string inUnaRiga = testo;
    std::replace(inUnaRiga.begin(), inUnaRiga.end(), '\n', ' ');
    annunciaQuandoVisibile(box, [inUnaRiga] { return "box mostrato: " + inUnaRiga; });
}
