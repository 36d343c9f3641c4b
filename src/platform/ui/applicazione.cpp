/*
 * Prepares process-wide state and finds the data folders. The translator and the folder lookups go
 * through QCoreApplication, so the application object must exist before they are called.
 */
#include "platform/ui/applicazione.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>

void impostaLocaleNumerico()
{
    // On Unix the application object's constructor adopts the environment's locale, so an earlier
    // call would be overridden.
    std::setlocale(LC_NUMERIC, "C");
}

bool installaTraduzioniQt()
{
    // Lives as long as the program: the application keeps only a pointer to it.
    static QTranslator traduzioni;
    // A repeated call finds the translator loaded and does not read the file again.
    if (traduzioni.isEmpty()
        && !traduzioni.load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(&traduzioni);
    return true;
}

std::string cartellaDatiInstallati()
{
    QDir eseguibile(QCoreApplication::applicationDirPath());
    QString installata = eseguibile.absoluteFilePath("../share/quzeto");
    if (QFileInfo::exists(installata + "/strings"))
        return QDir(installata).absolutePath().toStdString() + "/";
    return std::string(QUZ_SOURCE_DATA_DIR) + "/";
}

std::string cartellaDatiGenerati()
{
    std::string installati = cartellaDatiInstallati();
    // The test repeats the fallback string of cartellaDatiInstallati, closing slash included; if
    // the two spellings differ, the build's own folder is no longer chosen.
    return installati == std::string(QUZ_SOURCE_DATA_DIR) + "/" ? std::string(QUZ_GENERATED_DATA_DIR) + "/"
                                                                 : installati;
}
