#include "renaming/BatchFileTarget.h"

#include "renaming/BatchScript.h"
#include "renaming/FolderPrefix.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names tried after tolvane.bat before giving up; a folder with that many is not an accident.
constexpr int kLastNumber = 999;

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// A line as the interpreter would take it for a rename: its first word RENAME or REN, in any
// case. The names are not looked at, since the user may have edited them.
bool IsRenameLine(QByteArrayView line) {
    qsizetype start = 0;
    while (start < line.size() && IsBlank(line[start]))
        ++start;
    if (start == line.size())
        return true;
    qsizetype end = start;
    while (end < line.size() && !IsBlank(line[end]))
        ++end;
    const QByteArray word = line.sliced(start, end - start).toByteArray().toUpper();
    return word == "RENAME" || word == "REN";
}

} // namespace

bool ReplaceableByScript(const QString& path) {
    struct stat entry {};
    const QByteArray name = QFile::encodeName(path);
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT;
    if (!S_ISREG(entry.st_mode))
        return false;
    // No following a link and no waiting on a pipe put at the name since the lstat.
    const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened {};
    QFile file;
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    // Line by line, so that a large file of the user's is judged by its first lines.
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        if (line.endsWith('\n'))
            line.chop(1);
        if (line.contains('\0') || !IsRenameLine(line))
            return false;
    }
    return file.error() == QFileDevice::NoError;
}

BatchFileTarget ChooseBatchFileTarget(const QString& folder) {
    const QString prefix = FolderPrefix(folder);
    if (ReplaceableByScript(prefix + BatchFileName))
        return {prefix + BatchFileName, false};
    const QString stem = BatchFileName.chopped(4); // without ".bat"
    for (int number = 2; number <= kLastNumber; ++number) {
        const QString path =
            prefix + stem + QLatin1Char('-') + QString::number(number) + QStringLiteral(".bat");
        if (ReplaceableByScript(path))
            return {path, true};
    }
    return {{}, true};
}
