#include "shell/ui/icone_comandi.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>

namespace {

// Theme names of the buttons that have a common desktop equivalent.
const QHash<QString, QString>& nomiTema()
{
    static const QHash<QString, QString> nomi = {
        {"ToolButtonNew", "document-new"},
        {"ToolButtonOpen", "document-open"},
        {"ToolButtonSave", "document-save"},
        {"ToolButtonExit", "application-exit"},
        {"ToolButtonHelpSomm", "help-contents"},
        {"ToolButtonWebHome", "go-home"},
        {"ToolButtonOpziSucc", "preferences-system"},
        {"ToolButtonRelaz", "x-office-document"},
        {"ToolButtonEsec", "x-office-drawing"},
    };
    return nomi;
}

QColor coloreGruppo(const std::string& pulsante)
{
    if (pulsante.find("Dati") != std::string::npos || pulsante.find("Arma") != std::string::npos)
        return QColor(40, 110, 180);
    if (pulsante.find("Progetto") != std::string::npos || pulsante.find("Verifica") != std::string::npos ||
        pulsante.find("Predim") != std::string::npos || pulsante.find("Calc") != std::string::npos)
        return QColor(180, 90, 30);
    return QColor(60, 130, 70);
}

// Two letters of the caption without its accelerator, on a rounded square.
QIcon iconaPropria(const std::string& pulsante, const QString& didascalia)
{
    QString lettere;
    for (const QString& parola : QString(didascalia).remove('&').split(' ', Qt::SkipEmptyParts)) {
        if (parola[0].isLetter())
            lettere += parola[0].toUpper();
        if (lettere.size() == 2)
            break;
    }
    QPixmap p(32, 32);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(coloreGruppo(pulsante));
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    g.setPen(Qt::white);
    g.setFont(QFont("Arial", 11, QFont::Bold));
    g.drawText(p.rect(), Qt::AlignCenter, lettere);
    return QIcon(p);
}

}  // namespace

QIcon iconaComando(const std::string& pulsante, const QString& didascalia)
{
    QString tema = nomiTema().value(QString::fromStdString(pulsante));
    if (!tema.isEmpty() && QIcon::hasThemeIcon(tema))
        return QIcon::fromTheme(tema);
    return iconaPropria(pulsante, didascalia);
}
