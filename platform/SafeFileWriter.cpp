/*
 * Both public forms end in one loop that makes a new file under a random name beside the target
 * and lets FillAndReplace carry it to its end. That helper owns the descriptor and the temporary
 * name from then on: it closes the one and either renames or removes the other.
 */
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
                   const ContentBlocks& nextBlock, Durability durability, int fd) {
    int error = 0;
    QByteArray block;
    for (bool more = true; more && error == 0;) {
        // resize(0) keeps the buffer's memory for the next block, where clear would give it up.
        block.resize(0);
        more = nextBlock(block);
        error = ops.WriteAll(fd, std::string_view(block.constData(), std::size_t(block.size())));
    }
    // Flushed before the rename, so that the target's name does not come to stand for bytes that
    // are not yet on disk.
    if (error == 0 && durability == Durability::Flushed)
        error = ops.Sync(fd);
    // Closed after a failed write too, or the descriptor would leak; an earlier error is kept,
    // since it tells the cause.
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
    return WriteFileSafely(
        targetPath,
        [&](QByteArray& block) {
            // The whole content is the only block, so the answer is that none follow.
            block = content;
            return false;
        },
        ops, durability, mode);
}

QString WriteFileSafely(const QString& targetPath, const ContentBlocks& nextBlock,
                        FileOperations& ops, Durability durability, int mode) {
    const std::string target = QFile::encodeName(targetPath).toStdString();
    int error = EEXIST;
    // Only a name already taken is worth another try with a new random one; any other error ends
    // the loop at once.
    for (int attempt = 0; attempt < 8 && error == EEXIST; ++attempt) {
        const std::string temporary =
            target + ".new-" +
            QByteArray::number(QRandomGenerator::global()->generate64(), 36).toStdString();
        int fd = -1;
        error = ops.OpenExclusive(temporary, mode, fd);
        if (error == 0)
            error = FillAndReplace(ops, temporary, target, nextBlock, durability, fd);
    }
    if (error == 0)
        return {};
    return QCoreApplication::translate("SafeFileWriter", "The file %1 could not be written: %2")
        .arg(targetPath, ReasonText(error));
}
