/*
 * Makes the folder if it is missing, then judges what stands at the path by a single lstat,
 * whether it was just made or found there. The checks go from link to type to owner to mode, and
 * the first that fails gives the reason. A folder found with another mode is refused, not
 * corrected.
 */
#include "platform/ScriptFolder.h"

#include "platform/FileOperationsText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ScriptFolder Refused(const QString& path, const QString& why) {
    return {path, QCoreApplication::translate("ScriptFolder",
                                              "The private script folder %1 is not used: %2")
                      .arg(path, why)};
}

} // namespace

ScriptFolder PrivateScriptFolder() {
    return PrepareScriptFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
}

ScriptFolder PrepareScriptFolder(const QString& path) {
    if (path.isEmpty())
        return {path, QCoreApplication::translate(
                          "ScriptFolder", "There is no folder for private files (is HOME set?).")};
    const QByteArray name = QFile::encodeName(path);
    // Makes the parents only; the folder itself is left to mkdir, which sets its mode at creation.
    // If a parent is still missing, mkdir fails and its errno becomes the reason.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // mkdir's mode is cut by the umask (0277 would leave 0500), so chmod sets it in full.
    if (::mkdir(name.constData(), 0700) == 0)
        ::chmod(name.constData(), 0700);
    else if (errno != EEXIST)
        return Refused(path, ReasonText(errno));
    struct stat status;
    // lstat describes a link itself; stat would follow it, and the link check below could not
    // catch it.
    if (::lstat(name.constData(), &status) != 0)
        return Refused(path, ReasonText(errno));
    if (S_ISLNK(status.st_mode))
        return Refused(path, QCoreApplication::translate(
                                 "ScriptFolder", "it is a link, which could lead anywhere."));
    if (!S_ISDIR(status.st_mode))
        return Refused(path, QCoreApplication::translate("ScriptFolder", "it is not a folder."));
    if (status.st_uid != ::geteuid())
        return Refused(path,
                       QCoreApplication::translate("ScriptFolder", "it belongs to another user."));
    // The mask keeps the setuid, setgid and sticky bits, so 02700 is refused as well as 0755.
    if ((status.st_mode & 07777) != 0700)
        return Refused(
            path, QCoreApplication::translate("ScriptFolder",
                                              "other users have access to it (mode %1, not 0700).")
                      .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
    return {path, {}};
}
