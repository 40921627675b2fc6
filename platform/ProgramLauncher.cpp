#include "platform/ProgramLauncher.h"

#include <QCoreApplication>
#include <QProcess>

QString StartDetached(const QString& program, const QStringList& arguments) {
    if (QProcess::startDetached(program, arguments))
        return {};
    return QCoreApplication::translate("ProgramLauncher", "The program %1 could not be started.")
        .arg(program);
}

QString OpenInDefaultApplication(const QString& filePath) {
    if (QProcess::startDetached(QStringLiteral("xdg-open"), {filePath}))
        return {};
    return QCoreApplication::translate(
               "ProgramLauncher", "The file %1 could not be opened: xdg-open could not be started.")
        .arg(filePath);
}
