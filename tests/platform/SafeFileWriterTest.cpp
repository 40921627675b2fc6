/*
 * Runs WriteFileSafely in temporary folders and checks its returned text, empty for success and a
 * full sentence for failure, against what is then found on disk. The system calls go through an
 * operations object that the caller hands in, so a derived class can make one step fail while the
 * others stay real. Several tests also compare the folder's whole listing, which shows a leftover
 * working file that the target's bytes alone would not.
 */
#include "platform/SafeFileWriter.h"
#include "platform/system/FileOperations.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace {

// Hidden and System are asked for because a leftover with a dot name, or a dangling link, would
// otherwise be missing from the list.
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Fails the write or the opening with an injected errno.
class FaultyWriter : public PosixFileOperations {
public:
    // An errno value to return in place of the call; 0 lets the real call run.
    int openError = 0;
    int writeError = 0;
    int OpenExclusive(const std::string& path, int mode, int& fd) override {
        return openError ? openError : PosixFileOperations::OpenExclusive(path, mode, fd);
    }
    // With only writeError set, the opening before it was real, so the failure leaves the caller
    // an open file to clean up.
    int WriteAll(int fd, std::string_view data) override {
        return writeError ? writeError : PosixFileOperations::WriteAll(fd, data);
    }
};

} // namespace

class SafeFileWriterTest : public QObject {
    Q_OBJECT

private slots:
    void writesAndRewrites() {
        QTemporaryDir dir;
        const QString target = dir.filePath("tolvane.bat");
        PosixFileOperations ops;
        QCOMPARE(WriteFileSafely(target, "first, longer content\r\n", ops), QString());
        // The second text is shorter than the first: overwriting the old bytes without cutting the
        // file would leave the end of the first text behind.
        QCOMPARE(WriteFileSafely(target, "second\r\n", ops), QString());
        QCOMPARE(Read(target), QByteArray("second\r\n"));
        QCOMPARE(Entries(dir.path()), QStringList{"tolvane.bat"});
    }

    void plantedLinkIsReplacedNotFollowed() {
        QTemporaryDir dir;
        const QString victim = dir.filePath("victim.txt");
        QFile file(victim);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("precious");
        file.close();
        const QString target = dir.filePath("tolvane.bat");
        // Writing through the link would change victim.txt, so the write has to put a plain file
        // where the link stood.
        QVERIFY(QFile::link(victim, target));
        PosixFileOperations ops;
        QCOMPARE(WriteFileSafely(target, "RENAME\r\n", ops), QString());
        QCOMPARE(Read(victim), QByteArray("precious"));
        QVERIFY(!QFileInfo(target).isSymLink());
        QCOMPARE(Read(target), QByteArray("RENAME\r\n"));
    }

    void failures_data() {
        QTest::addColumn<int>("openError");
        QTest::addColumn<int>("writeError");
        QTest::addColumn<QString>("reason");
        QTest::newRow("enospc/write") << 0 << ENOSPC << "There is no space left on the device.";
        QTest::newRow("eacces/open") << EACCES << 0 << "Permission denied.";
        QTest::newRow("edquot/write") << 0 << EDQUOT << "The disk quota is exhausted.";
    }
    void failures() {
        QFETCH(int, openError);
        QFETCH(int, writeError);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString target = dir.filePath("tolvane.bat");
        PosixFileOperations real;
        // The real operations write the old content first, so the failing write has something to
        // lose; afterwards it must still be there, whole and alone in the folder.
        QCOMPARE(WriteFileSafely(target, "old\r\n", real), QString());
        FaultyWriter ops;
        ops.openError = openError;
        ops.writeError = writeError;
        QCOMPARE(WriteFileSafely(target, "new\r\n", ops),
                 QString("The file %1 could not be written: %2").arg(target, reason));
        QCOMPARE(Read(target), QByteArray("old\r\n"));
        QCOMPARE(Entries(dir.path()), QStringList{"tolvane.bat"});
    }

    void folderInItsPlace() {
        QTemporaryDir dir;
        const QString target = dir.filePath("tolvane.bat");
        QVERIFY(QDir().mkdir(target));
        PosixFileOperations ops;
        QCOMPARE(
            WriteFileSafely(target, "x", ops),
            QString("The file %1 could not be written: A folder stands in its place.").arg(target));
        QVERIFY(QFileInfo(target).isDir());
        QCOMPARE(Entries(dir.path()), QStringList{"tolvane.bat"});
    }

    void readOnlyFolder() {
        QTemporaryDir dir;
        // The immutable flag stops even root, whom mode bits would let through. Setting it takes
        // privilege and a file system that knows it, hence the skip.
        if (QProcess::execute("chattr", {"+i", dir.path()}) != 0)
            QSKIP("chattr +i does not work on this file system");
        PosixFileOperations ops;
        const QString target = dir.filePath("tolvane.bat");
        const QString error = WriteFileSafely(target, "x", ops);
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and
        // QTemporaryDir could not remove an immutable folder.
        QProcess::execute("chattr", {"-i", dir.path()});
        QCOMPARE(error,
                 QString("The file %1 could not be written: Permission denied.").arg(target));
        QCOMPARE(Entries(dir.path()), QStringList());
    }
};

QTEST_GUILESS_MAIN(SafeFileWriterTest)
#include "SafeFileWriterTest.moc"
