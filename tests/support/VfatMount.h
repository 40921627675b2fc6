#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <sys/stat.h>

// A small FAT file system, mounted through FUSE for the life of the object: the one file system
// that ignores case that a test can make here without a kernel module. Where mkfs.vfat, fusefat
// or /dev/fuse is missing, path() is empty and skipReason() says why.
class VfatMount {
public:
    VfatMount() {
        const QString mkfs = QStandardPaths::findExecutable(QStringLiteral("mkfs.vfat"), Sbin());
        const QString fusefat = QStandardPaths::findExecutable(QStringLiteral("fusefat"));
        if (mkfs.isEmpty() || fusefat.isEmpty() || !QFile::exists(QStringLiteral("/dev/fuse"))) {
            reason = QStringLiteral("no FAT mount here: needs mkfs.vfat (dosfstools), fusefat "
                                    "and /dev/fuse");
            return;
        }
        const QString image = base.filePath(QStringLiteral("fat.img"));
        const QString mountPoint = base.filePath(QStringLiteral("mnt"));
        QFile imageFile(image);
        if (!imageFile.open(QIODevice::WriteOnly) || !imageFile.resize(16 * 1024 * 1024) ||
            !QDir().mkdir(mountPoint)) {
            reason = QStringLiteral("cannot make the FAT image in %1").arg(base.path());
            return;
        }
        imageFile.close();
        if (!Run(mkfs, {image}) ||
            !Run(fusefat, {QStringLiteral("-o"), QStringLiteral("rw+"), image, mountPoint}) ||
            !IsMountPoint(mountPoint)) {
            reason = QStringLiteral("fusefat could not mount a FAT image here");
            return;
        }
        mounted = mountPoint;
    }

    ~VfatMount() {
        if (!mounted.isEmpty())
            Run(QStringLiteral("fusermount"), {QStringLiteral("-u"), mounted});
    }

    VfatMount(const VfatMount&) = delete;
    VfatMount& operator=(const VfatMount&) = delete;

    QString path() const { return mounted; }
    QString skipReason() const { return reason; }

private:
    static QStringList Sbin() {
        return {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin"), QStringLiteral("/usr/bin")};
    }

    // Quietly: fusefat prints the file system's layout on standard output.
    static bool Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    static bool IsMountPoint(const QString& folder) {
        struct stat inner;
        struct stat outer;
        return stat(QFile::encodeName(folder).constData(), &inner) == 0 &&
               stat(QFile::encodeName(folder + QStringLiteral("/..")).constData(), &outer) == 0 &&
               inner.st_dev != outer.st_dev;
    }

    QTemporaryDir base;
    QString mounted;
    QString reason;
};
