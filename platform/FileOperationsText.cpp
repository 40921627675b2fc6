#include "platform/FileOperationsText.h"

#include <QFile>

FileResult RenameNoReplace(FileOperations& ops, const QString& from, const QString& to) {
    const int error = ops.RenameNoReplace(QFile::encodeName(from).toStdString(),
                                          QFile::encodeName(to).toStdString());
    return {error, error == 0 ? QString() : ReasonText(error)};
}

QString ReasonText(int error) {
    return QString::fromStdString(FileOperations::ReasonFor(error));
}

QString NewNameRefusal(const QString& newName) {
    const QByteArray stored = QFile::encodeName(newName);
    const std::string_view reason =
        NewNameRefusal(std::string_view(stored.constData(), std::size_t(stored.size())));
    return QString::fromUtf8(reason.data(), qsizetype(reason.size()));
}
