#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "renaming/RowRenamer.h"
#include "renaming/Undo.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The real calls, counting which way each rename went.
class CountingOperations : public PosixFileOperations {
public:
    int flag = 0, links = 0, reservations = 0;
    std::string linked;
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override {
        const int error = PosixFileOperations::RenameAt2NoReplace(folder, from, to);
        flag += error == 0 ? 1 : 0;
        return error;
    }
    int LinkAt(int folder, const std::string& from, const std::string& to) override {
        const int error = PosixFileOperations::LinkAt(folder, from, to);
        links += error == 0 ? 1 : 0;
        linked = error == 0 ? to : std::string();
        return error;
    }
    // A link removed again at once was no way to rename: the file system showed it as another
    // file.
    int UnlinkAt(int folder, const std::string& name) override {
        const int error = PosixFileOperations::UnlinkAt(folder, name);
        if (error == 0 && name == linked)
            --links;
        linked.clear();
        return error;
    }
    int CreateAt(int folder, const std::string& name) override {
        const int error = PosixFileOperations::CreateAt(folder, name);
        reservations += error == 0 ? 1 : 0;
        return error;
    }
};

bool Shell(const QString& command) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start("sh", {"-c", command});
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// A file system made and mounted at `mnt` inside a temp folder by a shell command, unmounted
// when it goes.
class Mounted {
public:
    Mounted(const QString& command, const QString& cleanup)
        : cleanup(cleanup) {
        mountPoint = base.filePath("mnt");
        QDir().mkpath(mountPoint);
        QDir().mkpath(base.filePath("src"));
        QString line = command;
        line.replace("IMG", base.filePath("fs.img")).replace("MNT", mountPoint);
        line.replace("SRC", base.filePath("src"));
        ok = Shell("cd " + base.path() + " && " + line) && Shell("mountpoint -q " + mountPoint);
    }
    ~Mounted() {
        if (ok && !Shell("umount " + mountPoint))
            Shell("fusermount -u " + mountPoint);
        if (!cleanup.isEmpty())
            Shell("cd " + base.path() + " && " + cleanup);
    }
    bool ok = false;
    QString mountPoint;

private:
    QTemporaryDir base;
    QString cleanup;
};

} // namespace

// A batch with a swap, a plain rename and a change of case, and its undo, on every file system
// that can be mounted here; the test says which way the renames went.
class FileSystemMatrixTest : public QObject {
    Q_OBJECT

private slots:
    void batchAndUndo_data() {
        QTest::addColumn<QString>("mount");
        QTest::addColumn<QString>("cleanup");
        QTest::newRow("ext4") << "truncate -s 64M IMG && mkfs.ext4 -q IMG && mount -o loop IMG MNT"
                              << "";
        QTest::newRow("xfs") << "truncate -s 320M IMG && mkfs.xfs -q IMG && mount -o loop IMG MNT"
                             << "";
        QTest::newRow("btrfs")
            << "truncate -s 128M IMG && mkfs.btrfs -q IMG && mount -o loop IMG MNT"
            << "";
        QTest::newRow("tmpfs") << "mount -t tmpfs none MNT"
                               << "";
        QTest::newRow("fusefat") << "truncate -s 16M IMG && mkfs.vfat IMG && fusefat -o rw+ IMG MNT"
                                 << "";
        QTest::newRow("bindfs") << "bindfs SRC MNT"
                                << "";
        QTest::newRow("ntfs-3g") << "truncate -s 16M IMG && mkntfs -F -Q -q IMG && ntfs-3g IMG MNT"
                                 << "";
        // exfat-fuse wants a block device: a loop device over the image, let go afterwards.
        QTest::newRow("exfat-fuse") << "truncate -s 16M IMG && mkfs.exfat IMG && "
                                       "losetup -f --show IMG > loop && "
                                       "mount.exfat-fuse $(cat loop) MNT"
                                    << "losetup -d $(cat loop)";
        // sshfs over the SFTP server an sshd would start, run straight from a stand-in for ssh:
        // the same FUSE file system and server without a daemon listening on the network.
        QTest::newRow("sshfs")
            << "printf '#!/bin/sh\\nexec /usr/lib/openssh/sftp-server\\n' > ssh && chmod +x ssh && "
               "sshfs -o ssh_command=$(pwd)/ssh 127.0.0.1:SRC MNT"
            << "";
    }
    void batchAndUndo() {
        QFETCH(QString, mount);
        QFETCH(QString, cleanup);
        const Mounted mounted(mount, cleanup);
        if (!mounted.ok)
            QSKIP(qPrintable("cannot be mounted here (needs root, the tools of "
                             "scripts/install-deps.sh and /dev/fuse or loop devices): " +
                             mount));
        const QString folder = mounted.mountPoint;
        for (const char* name : {"a.txt", "b.txt", "c.txt", "photo.jpg"})
            Put(folder + "/" + name, name);
        const std::vector<RenameRow> rows = {{"a.txt", "b.txt", {}},
                                             {"b.txt", "a.txt", {}},
                                             {"c.txt", "n.txt", {}},
                                             {"photo.jpg", "Photo.JPG", {}}};
        QTemporaryDir data;
        JournalStore store = JournalStore::Open(QFile::encodeName(data.path()).toStdString());
        const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
        CountingOperations ops;
        QStringList failed;

        RenameRowByRow(
            rows, folder, held, ops, store, [](int) {},
            [&](const RowFailure& failure) { failed << failure.oldName + ": " + failure.reason; });

        QCOMPARE(failed, QStringList());
        QStringList after = Contents(folder);
        after.sort(Qt::CaseInsensitive);
        QCOMPARE(after,
                 (QStringList{"a.txt=b.txt", "b.txt=a.txt", "n.txt=c.txt", "Photo.JPG=photo.jpg"}));
        qInfo("%s: %d renames with RENAME_NOREPLACE, %d by link and unlink, %d onto a "
              "reservation",
              QTest::currentDataTag(), ops.flag, ops.links, ops.reservations);
        const std::optional<StoredUndo> undo = UndoNewestBatch(store, held, ops);
        QVERIFY(undo.has_value());
        QCOMPARE(undo->failures.size(), std::size_t(0));
        after = Contents(folder);
        after.sort(Qt::CaseInsensitive);
        QCOMPARE(after,
                 (QStringList{"a.txt=a.txt", "b.txt=b.txt", "c.txt=c.txt", "photo.jpg=photo.jpg"}));
    }
};

QTEST_GUILESS_MAIN(FileSystemMatrixTest)
#include "FileSystemMatrixTest.moc"
