/*
 * Starts a watch on a folder, changes something, and asks whether the folder is unchanged. The
 * watch is asked with a folder identity, so the answer is yes only if no names changed and the
 * identity is that of the watched folder. An empty or failed watch has to answer no, so that a
 * caller reads the folder again rather than rely on it.
 */
#include "platform/system/FolderWatch.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// The folder's identity as the window's held folder has it.
FileIdentity IdentityOf(const QString& path) {
    return FolderHandle::Open(QFile::encodeName(path).toStdString()).identity();
}

} // namespace

class FolderWatchTest : public QObject {
    Q_OBJECT

private slots:
    // A change of the names in the folder, or of the folder's place, is a change; what happens
    // inside its files, or in a folder below it, is not.
    void changes_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("unchanged");
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("file-written") << "write" << true;
        QTest::newRow("file-made-in-subfolder") << "deep" << true;
        QTest::newRow("file-made") << "make" << false;
        QTest::newRow("file-removed") << "remove" << false;
        QTest::newRow("file-renamed") << "rename" << false;
        QTest::newRow("folder-moved-away") << "move" << false;
        QTest::newRow("another-folder") << "other" << false;
    }
    void changes() {
        QFETCH(QString, change);
        QFETCH(bool, unchanged);
        QTemporaryDir dir;
        const QString folder = dir.filePath("photos");
        QVERIFY(QDir(dir.path()).mkpath("photos/sub"));
        Put(folder + "/a.jpg", "a");
        // The files are in place before the watch starts, or making them would itself count as a
        // change; the identity is taken while the folder is still at its first path.
        const FileIdentity identity = IdentityOf(folder);
        const FolderWatch watch = FolderWatch::Start(QFile::encodeName(folder).toStdString());

        if (change == "write")
            Put(folder + "/a.jpg", "written again");
        if (change == "deep")
            Put(folder + "/sub/b.jpg", "b");
        if (change == "make")
            Put(folder + "/b.jpg", "b");
        if (change == "remove")
            QVERIFY(QFile::remove(folder + "/a.jpg"));
        if (change == "rename")
            QVERIFY(QFile::rename(folder + "/a.jpg", folder + "/b.jpg"));
        if (change == "move")
            QVERIFY(QDir(dir.path()).rename("photos", "moved"));

        // For "other" nothing in the folder was touched; the parent's identity alone must turn the
        // answer to no.
        QCOMPARE(watch.Unchanged(change == "other" ? IdentityOf(dir.path()) : identity), unchanged);
    }

    // A watch that goes, replaced or destroyed, leaves no descriptor open behind it, though it is
    // closed on another thread.
    void aWatchThatGoesIsClosed() {
        QTemporaryDir dir;
        const std::string folder = QFile::encodeName(dir.path()).toStdString();
        // Listing the folder opens a descriptor of its own, but it does so in both counts and
        // cancels out.
        const auto openDescriptors = [] { return QDir("/proc/self/fd").count(); };
        const auto before = openDescriptors();
        {
            FolderWatch watch = FolderWatch::Start(folder);
            QVERIFY(watch.Unchanged(IdentityOf(dir.path())));
            // Assigning over a running watch has to release the first one, not just start the
            // second.
            watch = FolderWatch::Start(folder);
            QVERIFY(watch.Unchanged(IdentityOf(dir.path())));
            watch = {};
            QCOMPARE(watch.Unchanged(IdentityOf(dir.path())), false);
            watch = FolderWatch::Start(folder);
        }
        // Closing happens on another thread, so the count is polled until it is back; a single
        // comparison could come too early.
        QTRY_COMPARE(openDescriptors(), before);
    }

    void noWatchNoTrust() {
        QCOMPARE(FolderWatch().Unchanged({1, 2}), false);
        QTemporaryDir dir;
        // Starting on a missing folder still returns a watch, one that vouches for nothing.
        const FolderWatch missing =
            FolderWatch::Start(QFile::encodeName(dir.filePath("none")).toStdString());
        QCOMPARE(missing.Unchanged(IdentityOf(dir.path())), false);
    }
};

QTEST_GUILESS_MAIN(FolderWatchTest)
#include "FolderWatchTest.moc"
