/*
 * Reads real folders and checks the names found, the error kept for a folder that cannot be read,
 * and whether the folder is judged to ignore case. That judgement needs a name with an ASCII
 * letter to try in another case, so the FAT test asks once while the mount is empty and again
 * after a file is added.
 */
#include "platform/FolderSnapshot.h"
#include "tests/support/VfatMount.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>

namespace {

// A failed QVERIFY returns from this helper only: the test is marked as failed, but its remaining
// lines still run.
void Touch(const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// Lets the tests compare names whatever order they were read in.
QStringList Sorted(const std::vector<QString>& names) {
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

} // namespace

class FolderSnapshotTest : public QObject {
    Q_OBJECT

private slots:
    void everyEntryButDotAndDotDot();
    void missingFolderIsAnError();
    void caseSensitiveFolder();
    void fatIgnoresCase();
};

void FolderSnapshotTest::everyEntryButDotAndDotDot() {
    QTemporaryDir dir;
    Touch(dir.filePath("a.txt"));
    Touch(dir.filePath(".hidden"));
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    // The link's target does not exist, so a reader that followed links would miss this entry.
    QVERIFY(QFile::link(dir.filePath("gone"), dir.filePath("dangling")));

    const FolderSnapshot snapshot = ReadFolderSnapshot(dir.path());

    QVERIFY(snapshot.ok());
    QCOMPARE(Sorted(snapshot.names), (QStringList{".hidden", "a.txt", "dangling", "sub"}));
}

void FolderSnapshotTest::missingFolderIsAnError() {
    QTemporaryDir dir;
    const FolderSnapshot snapshot = ReadFolderSnapshot(dir.filePath("none"));
    QCOMPARE(snapshot.error, ENOENT);
    QCOMPARE(snapshot.errorText, QStringLiteral("No such file or directory"));
    QVERIFY(snapshot.names.empty());
}

void FolderSnapshotTest::caseSensitiveFolder() {
    QTemporaryDir dir;
    Touch(dir.filePath("Photo.JPG"));
    QCOMPARE(ReadFolderSnapshot(dir.path()).ignoresCase, false);
    // Neither an empty folder nor names without an ASCII letter can be probed.
    QCOMPARE(FolderIgnoresCase(dir.path(), {}), false);
}

void FolderSnapshotTest::fatIgnoresCase() {
    VfatMount fat;
    if (fat.path().isEmpty())
        QSKIP(qPrintable(fat.skipReason()));
    QCOMPARE(FolderIgnoresCase(fat.path(), {}), false); // a FUSE mount tells nothing by its type
    Touch(fat.path() + "/Photo.JPG");
    const FolderSnapshot snapshot = ReadFolderSnapshot(fat.path());
    QCOMPARE(Sorted(snapshot.names), QStringList{"Photo.JPG"});
    QCOMPARE(snapshot.ignoresCase, true);
}

QTEST_GUILESS_MAIN(FolderSnapshotTest)
#include "FolderSnapshotTest.moc"
