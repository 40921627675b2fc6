/*
 * Finds and installs the translators for the user's language, Qt's first and then the program's.
 */
#include "window/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

void Install(QCoreApplication& app, const QString& name, const QString& folder) {
    // The application owns the translator, which must outlive this call to keep serving texts; one
    // that finds no file is deleted at once.
    auto* translator = new QTranslator(&app);
    if (translator->load(QLocale(), name, QStringLiteral("_"), folder))
        app.installTranslator(translator);
    else
        delete translator;
}

} // namespace

QString TranslationsFolder() {
    return QCoreApplication::applicationDirPath() +
           QStringLiteral("/../share/tolvane/translations");
}

void InstallTranslations(QCoreApplication& app, const QString& folder) {
    Install(app, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt searches the translator installed last first, so the program's texts take precedence.
    Install(app, QStringLiteral("tolvane"), folder);
}
