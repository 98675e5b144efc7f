/*
 * Loads Qt's own Italian qtbase translation from Qt's translations folder and installs it on the
 * application; a translator that fails to load or to install is deleted and false is returned.
 */
#include "app/qt_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

bool Usa_Testi_Qt_Italiani()
{
    // Once per application: every start-up of the program in one process asks again.
    static QPointer<QTranslator> installata;
    // The QPointer empties when the translator dies with its application, so a later application
    // loads it again.
    if (installata)
        return true;
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    if (!traduzione->load(QLocale(QLocale::Italian, QLocale::Italy), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traduzione;
        return false;
    }
    if (!QCoreApplication::installTranslator(traduzione)) {
        delete traduzione;
        return false;
    }
    installata = traduzione;
    return true;
}
