#include "platform/SafeFileWriter.h"

#include "platform/FileOperationsText.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>

namespace {

// Writes, flushes and closes the new file, then puts it in the target's place.
int FillAndReplace(FileOperations& ops, const std::string& temporary, const std::string& target,
                   const QByteArray& content, Durability durability, int fd) {
    int error =
        ops.WriteAll(fd, std::string_view(content.constData(), std::size_t(content.size())));
    if (error == 0 && durability == Durability::Flushed)
        error = ops.Sync(fd);
    const int closeError = ops.Close(fd);
    if (error == 0)
        error = closeError;
    if (error == 0)
        error = ops.RenameReplacing(temporary, target);
    if (error != 0)
        ops.UnlinkAt(AT_FDCWD, temporary);
    return error;
}

} // namespace

QString WriteFileSafely(const QString& targetPath, const QByteArray& content, FileOperations& ops,
                        Durability durability, int mode) {
    const std::string target = QFile::encodeName(targetPath).toStdString();
    int error = EEXIST;
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        const std::string temporary =
            target + ".new-" +
            QByteArray::number(QRandomGenerator::global()->generate64(), 36).toStdString();
        int fd = -1;
        error = ops.OpenExclusive(temporary, mode, fd);
        if (error == 0)
            error = FillAndReplace(ops, temporary, target, content, durability, fd);
    }
    if (error == 0)
        return {};
    return QCoreApplication::translate("SafeFileWriter", "The file %1 could not be written: %2")
        .arg(targetPath, ReasonText(error));
}
