#pragma once

#include <QString>

class QCoreApplication;

// The folder of Tolvane's compiled translations: share/tolvane/translations beside the
// program's bin/ folder, as installed and as built.
QString TranslationsFolder();

// Loads the texts of the user's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Qt's own, for
// the message boxes' buttons and the text fields' menu, from the system's Qt translations, and
// Tolvane's from `folder`. Where none is found the texts stay English.
void InstallTranslations(QCoreApplication& app, const QString& folder);
