/*
 * Sets Catalan of Spain as the default locale and installs Qt's Catalan translator. The locale
 * stays set even when no translation can be loaded.
 */
#include "shell/TraduccionesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QTranslator *CargarTraduccionesQt()
{
    QLocale::setDefault(QLocale(QLocale::Catalan, QLocale::Spain));
    auto *traductor = new QTranslator(QCoreApplication::instance());
    // "qtbase_ca" holds every text of the widgets the program shows.
    if (!traductor->load(QStringLiteral("qtbase_ca"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traductor)) {
        // A translator that failed to load or install is deleted at once, rather than living on
        // under the application until it ends.
        delete traductor;
        return nullptr;
    }
    return traductor;
}
