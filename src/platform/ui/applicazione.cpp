#include "platform/ui/applicazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <clocale>

void impostaLocaleNumerico()
{
    std::setlocale(LC_NUMERIC, "C");
}

std::string cartellaDatiInstallati()
{
    QDir eseguibile(QCoreApplication::applicationDirPath());
    QString installata = eseguibile.absoluteFilePath("../share/quzeto");
    if (QFileInfo::exists(installata + "/strings"))
        return QDir(installata).absolutePath().toStdString() + "/";
    return std::string(QUZ_SOURCE_DATA_DIR) + "/";
}
