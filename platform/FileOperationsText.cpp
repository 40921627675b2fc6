#include "platform/FileOperationsText.h"

#include <QCoreApplication>
#include <QFile>

#include <string>

FileResult RenameNoReplace(FileOperations& ops, const QString& from, const QString& to) {
    const int error = ops.RenameNoReplace(QFile::encodeName(from).toStdString(),
                                          QFile::encodeName(to).toStdString());
    return {error, error == 0 ? QString() : ReasonText(error)};
}

QString SystemReasonText(const std::string& reason) {
    return QCoreApplication::translate("SystemReason", reason.c_str());
}

QString ReasonText(int error) {
    return SystemReasonText(FileOperations::ReasonFor(error));
}

QString NewNameRefusal(const QString& newName) {
    const QByteArray stored = QFile::encodeName(newName);
    const std::string_view reason =
        NewNameRefusal(std::string_view(stored.constData(), std::size_t(stored.size())));
    return SystemReasonText(std::string(reason));
}
