/*
 * Hands the path to xdg-open as one argument, without a shell, so blanks and quotes in it need no
 * escaping.
 */
#include "platform/ProgramLauncher.h"

#include <QCoreApplication>
#include <QProcess>

QString OpenInDefaultApplication(const QString& filePath) {
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {filePath}))
        return {};
    return QCoreApplication::translate(
               "ProgramLauncher", "The file %1 could not be opened: xdg-open could not be started.")
        .arg(filePath);
}
