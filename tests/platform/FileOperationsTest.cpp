/*
 * Renames real files in temporary folders and checks both the reason reported and what the folder
 * holds afterwards, since a refused rename must leave the files as they were. The renaming
 * functions reach the system through an operations object; subclasses of the real one inject
 * errors, imitate a folder that ignores case, or swap a file in the middle of a rename. Most tests
 * follow one path: put files down, set up the operations object, call once, then compare text and
 * folder. Checks of a proposed new name work on the string alone and need no disk.
 */
#include "platform/FileOperationsText.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Runs a program with its output discarded; its exit status, or -1 when it could not run.
int Quietly(const QString& program, const QStringList& arguments) {
    // Output goes to the null device, so a chatty program can neither clutter the test log nor
    // stall on a full pipe.
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program, arguments);
    // The -1 lifts the time limit. A program that cannot start makes the wait return false, while
    // a crash still counts as finished and shows only in the exit status, so both are asked.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

// Hidden and system entries are included so that a leftover temporary file or a broken link shows
// up in a comparison; folders are not listed. The order is by name with capitals before small
// letters, which is why the expected lists have "Photo.JPG" ahead of "other.jpg".
QStringList Entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// The real calls, with one fault injected per call kind, counting what was called.
class FaultyFileOperations : public PosixFileOperations {
public:
    // In the three error fields zero lets the real call through; another value is returned as the
    // call's error without touching the disk.
    int renameError = 0;
    int linkError = 0;
    int unlinkError = 0;
    int renameCalls = 0;
    int linkCalls = 0;
    // The path of the last link made, spelled as the caller gave it; empty when there is none or
    // it has been unlinked. StatAt relies on it to know which name to misreport.
    std::string linked;
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override {
        // Counted before the fault is applied, so a call that is refused counts as well.
        ++renameCalls;
        return renameError ? renameError
                           : PosixFileOperations::RenameAt2NoReplace(folder, from, to);
    }
    int LinkAt(int folder, const std::string& from, const std::string& to) override {
        ++linkCalls;
        if (linkError)
            return linkError;
        const int error = PosixFileOperations::LinkAt(folder, from, to);
        // A real link that fails leaves no name to misreport, so the earlier one is dropped too.
        linked = error == 0 ? to : std::string();
        return error;
    }
    // As sshfs shows it, a new link of a file is another file.
    bool linksNumberedApart = false;
    int StatAt(int folder, const std::string& name, Identity& identity) override {
        const int error = PosixFileOperations::StatAt(folder, name, identity);
        // Both names really share one inode; only the new one is shifted. With inode 500, the old
        // name reads 500 and the link reads 1000500, so a comparison of the two takes them for
        // different files. The match is on the exact path string.
        if (error == 0 && linksNumberedApart && name == linked)
            identity.inode += 1000000;
        return error;
    }
    int UnlinkAt(int folder, const std::string& path) override {
        // Forgotten before the unlink is tried, so that whatever is put at this name later reads
        // with its true inode.
        if (path == linked)
            linked.clear();
        if (unlinkError) {
            // Copied first, because the field is cleared before the value is returned.
            const int error = unlinkError;
            unlinkError = 0; // only the first: the roll-back must get through
            return error;
        }
        return PosixFileOperations::UnlinkAt(folder, path);
    }
};

// A folder that ignores case, as vfat does: a name finds the file of any name equal to it
// when case is ignored, and the no-replace rename refuses such a name as taken.
class CaseBlindFileOperations : public PosixFileOperations {
public:
    // Must be set before the first call, as names are looked up in this folder and not through the
    // descriptor passed in.
    QString folder;
    // Gives the full path of the entry whose name matches the last part of `path` in any case, or
    // `path` itself when nothing matches. With "photo.jpg" in the folder, a path ending in
    // "/Photo.JPG" comes back ending in "/photo.jpg". Callers compare the result with what they
    // passed, so they have to pass full paths beneath `folder`.
    std::string Stored(const std::string& path) const {
        const QString wanted =
            QFile::decodeName(QByteArray::fromStdString(path)).section(QLatin1Char('/'), -1);
        for (const QString& entry : Entries(folder)) {
            if (entry.compare(wanted, Qt::CaseInsensitive) == 0)
                return QFile::encodeName(folder + QLatin1Char('/') + entry).toStdString();
        }
        return path;
    }
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override {
        // Catches only a name stored in other case. A name stored exactly as asked compares equal
        // here and is refused by the real no-replace rename below.
        if (Stored(to) != to)
            return EEXIST;
        return PosixFileOperations::RenameAt2NoReplace(folder, Stored(from), to);
    }
    int StatAt(int folder, const std::string& path, Identity& identity) override {
        return PosixFileOperations::StatAt(folder, Stored(path), identity);
    }
};

// The real calls, with another program replacing the file at `from` in the instant between the
// identity check and the rename.
class RacingFileOperations : public PosixFileOperations {
public:
    // Joined with the names given to the rename, so these have to be bare names within the folder
    // and not full paths.
    QString folder;
    // Says that the swap is over. Setting it beforehand turns the swap off and leaves a plain
    // operations object.
    bool raced = false;
    int RenameAt2NoReplace(int at, const std::string& from, const std::string& to) override {
        if (!raced) {
            // Set before the swap so that it happens once; a later rename, such as one that puts a
            // file back, runs undisturbed.
            raced = true;
            // The planned file is moved aside rather than deleted: its inode stays in use, so the
            // file created next cannot be given the same number and pass for it.
            QFile::rename(folder + "/" + QString::fromStdString(from), folder + "/ours");
            Put(folder + "/" + QString::fromStdString(from), "racer's");
        }
        return PosixFileOperations::RenameAt2NoReplace(at, from, to);
    }
};

} // namespace

// QtTest runs the private slots as tests. A slot ending in _data fills a table, and the slot of
// the same name without the ending runs once for each row, reading it with QFETCH. Tests that
// touch the disk make their own temporary folder, so no files carry over from one row to the next.
class FileOperationsTest : public QObject {
    Q_OBJECT

private slots:
    // A step renames only the file it planned: anything else at the source name is left as it
    // is, also when it arrives between the check and the rename.
    void renameListed_data() {
        // `change` picks what happens to the folder before or during the call, an empty `reason`
        // means that the rename must succeed, and `after` lists files as name=content.
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("after");
        // The file is filled with its first name, so "n.txt=a.txt" reads as: the file planned as
        // a.txt is now called n.txt.
        QTest::newRow("same-file") << ""
                                   << "" << QStringList{"n.txt=a.txt"};
        QTest::newRow("replaced-since-listed") << "replace"
                                               << "The file at this name is not the one listed."
                                               << QStringList{"a.txt=racer's", "ours=a.txt"};
        // Nothing moves: the stranger at the name is the reason, not the name taken.
        QTest::newRow("replaced-and-new-name-taken")
            << "replace-taken"
            << "The file at this name is not the one listed."
            << QStringList{"a.txt=racer's", "n.txt=taken", "ours=a.txt"};
        // The folder made at a.txt does not appear in the expected list, which holds files alone.
        QTest::newRow("folder-since-listed")
            << "folder"
            << "A folder stands in its place." << QStringList{"ours=a.txt"};
        // Here the check passes and the rename itself moves the stranger to n.txt, so the expected
        // result, with the stranger back at a.txt, needs it to be moved back.
        QTest::newRow("replaced-between-check-and-rename")
            << "race"
            << "The file at this name is not the one listed."
            << QStringList{"a.txt=racer's", "ours=a.txt"};
    }
    void renameListed() {
        QFETCH(QString, change);
        QFETCH(QString, reason);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        Put(dir.filePath("a.txt"), "a.txt");
        // The names passed below are relative to this descriptor, so the handle has to stay alive
        // until the rename is done.
        const FolderHandle folder = FolderHandle::Open(QFile::encodeName(dir.path()).toStdString());
        PosixFileOperations plain;
        FileOperations::Identity listed;
        // The identity is taken before anything is changed; it stands for what the user saw in the
        // list.
        QCOMPARE(plain.StatAt(folder.fd(), "a.txt", listed), 0);
        // The prefix covers both "replace" and "replace-taken", which differ only in whether n.txt
        // exists as well.
        if (change.startsWith("replace") || change == "folder")
            QVERIFY(QFile::rename(dir.filePath("a.txt"), dir.filePath("ours")));
        if (change.startsWith("replace"))
            Put(dir.filePath("a.txt"), "racer's");
        if (change == "replace-taken")
            Put(dir.filePath("n.txt"), "taken");
        if (change == "folder")
            QVERIFY(QDir(dir.path()).mkdir("a.txt"));
        RacingFileOperations racing;
        racing.folder = dir.path();
        // Armed only for the "race" row; in the others the folder is already in its final state
        // when the call begins.
        racing.raced = change != "race";

        const int error = racing.RenameListed(folder.fd(), "a.txt", "n.txt", listed.file());

        QCOMPARE(error == 0, reason.isEmpty());
        if (error != 0)
            QCOMPARE(ReasonText(error), reason);
        QCOMPARE(Contents(dir.path()), after);
    }

    // Where a change of case goes through a temporary name (the file system ignores case), only
    // the listed file takes that way: a stranger put at its name keeps its name, case and all.
    void caseOnlyRenameOfAStrangerIsRefused() {
        QTemporaryDir dir;
        Put(dir.filePath("a.JPG"), "ours");
        CaseBlindFileOperations ops;
        ops.folder = dir.path();
        // Full paths with AT_FDCWD, because the case-blind lookup compares and returns full paths.
        const std::string from = QFile::encodeName(dir.filePath("a.JPG")).toStdString();
        FileOperations::Identity listed;
        QCOMPARE(ops.StatAt(AT_FDCWD, from, listed), 0);
        // The listed file lives on under another name, so the new a.JPG is a different file with
        // the very name that was planned.
        QVERIFY(QFile::rename(dir.filePath("a.JPG"), dir.filePath("moved")));
        Put(dir.filePath("a.JPG"), "racer's");

        const int error = ops.RenameListed(
            AT_FDCWD, from, QFile::encodeName(dir.filePath("a.jpg")).toStdString(), listed.file());

        QCOMPARE(ReasonText(error), QString("The file at this name is not the one listed."));
        // The stranger must still be spelled with capitals: a move to a temporary name and on to
        // a.jpg would show here.
        QCOMPARE(Contents(dir.path()), (QStringList{"a.JPG=racer's", "moved=ours"}));
    }

    // `present` names the files made beforehand, and an empty `reason` stands for success.
    void renameNoReplace_data() {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("plain") << QStringList{"a.txt"} << "a.txt"
                               << "b.txt"
                               << "" << QStringList{"b.txt"};
        QTest::newRow("refused/target-exists")
            << QStringList{"a.txt", "b.txt"} << "a.txt"
            << "b.txt"
            << "A file with that name already exists." << QStringList{"a.txt", "b.txt"};
        QTest::newRow("refused/missing-source")
            << QStringList{"b.txt"} << "a.txt"
            << "c.txt"
            << "The file does not exist." << QStringList{"b.txt"};
        // Renaming a file to the name it has counts as done, not as a clash with itself.
        QTest::newRow("same-name-is-done") << QStringList{"a.txt"} << "a.txt"
                                           << "a.txt"
                                           << "" << QStringList{"a.txt"};
        // Where case matters, A.TXT is simply another free name, so no special treatment shows in
        // the result.
        QTest::newRow("case-only/case-sensitive-fs") << QStringList{"a.txt"} << "a.txt"
                                                     << "A.TXT"
                                                     << "" << QStringList{"A.TXT"};
        QTest::newRow("names/unicode-and-signs")
            << QStringList{"% & ^ !.txt"} << "% & ^ !.txt" << QStringLiteral("Zoë Ωμέγα 100%.txt")
            << "" << QStringList{QStringLiteral("Zoë Ωμέγα 100%.txt")};
    }
    void renameNoReplace() {
        QFETCH(QStringList, present);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, reason);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        // Each file holds its own first name, so its content tells afterwards which file ended up
        // where.
        for (const QString& name : present)
            Put(dir.filePath(name), name.toUtf8());
        PosixFileOperations ops;
        const FileResult result = RenameNoReplace(ops, dir.filePath(from), dir.filePath(to));
        QCOMPARE(result.reason, reason);
        QCOMPARE(result.ok(), reason.isEmpty());
        QCOMPARE(Entries(dir.path()), after);
        // After a success the new name must hold the old name as its text: for a.txt to b.txt,
        // b.txt reads "a.txt". After a refusal each file must still hold its own name, which rules
        // out a target that was overwritten or emptied.
        if (result.ok())
            QCOMPARE(Read(dir.filePath(to)), from.toUtf8());
        else
            for (const QString& name : present)
                QCOMPARE(Read(dir.filePath(name)), name.toUtf8());
    }

    // A matching inode is not enough to treat a change of case as one entry being respelled. Here
    // the new name is an entry of its own, so it has to be refused and both names must stay.
    void hardLinkOfOtherCaseIsNotReplaced() {
        // Two names of one file on a case-sensitive file system: the same inode, yet two entries.
        QTemporaryDir dir;
        Put(dir.filePath("a.txt"), "a");
        QCOMPARE(::link(QFile::encodeName(dir.filePath("a.txt")).constData(),
                        QFile::encodeName(dir.filePath("A.TXT")).constData()),
                 0);
        PosixFileOperations ops;
        const FileResult result =
            RenameNoReplace(ops, dir.filePath("a.txt"), dir.filePath("A.TXT"));
        QCOMPARE(result.reason, QString("A file with that name already exists."));
        QCOMPARE(Entries(dir.path()), QStringList({"A.TXT", "a.txt"}));
    }

    void caseOnlyOnCaseBlindFolder() {
        QTemporaryDir dir;
        Put(dir.filePath("photo.jpg"), "p");
        Put(dir.filePath("other.jpg"), "o");
        CaseBlindFileOperations ops;
        ops.folder = dir.path();
        QCOMPARE(RenameNoReplace(ops, dir.filePath("photo.jpg"), dir.filePath("Photo.JPG")).reason,
                 QString());
        QCOMPARE(Entries(dir.path()), QStringList({"Photo.JPG", "other.jpg"}));
        QCOMPARE(Read(dir.filePath("Photo.JPG")), QByteArray("p"));
        // Another file's name in other case is still refused.
        QCOMPARE(RenameNoReplace(ops, dir.filePath("Photo.JPG"), dir.filePath("OTHER.jpg")).reason,
                 QString("A file with that name already exists."));
        QCOMPARE(Entries(dir.path()), QStringList({"Photo.JPG", "other.jpg"}));
    }

    // The three error columns are injected into the calls, `targetExists` puts a file at the new
    // name, and `linkCalls` tells which route was taken: 1 when the link was tried, 0 when the
    // rename's error ended the matter.
    void faults_data() {
        QTest::addColumn<int>("renameError");
        QTest::addColumn<int>("linkError");
        QTest::addColumn<int>("unlinkError");
        QTest::addColumn<bool>("targetExists");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("linkCalls");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("einval/falls-back-to-link")
            << EINVAL << 0 << 0 << false << "" << 1 << QStringList{"new.txt"};
        QTest::newRow("enosys/falls-back-to-link")
            << ENOSYS << 0 << 0 << false << "" << 1 << QStringList{"new.txt"};
        // The injected EINVAL hides that the name is taken; the real link call is what finds the
        // file there and refuses.
        QTest::newRow("einval/link-refuses-existing")
            << EINVAL << 0 << 0 << true << "A file with that name already exists." << 1
            << QStringList{"new.txt", "old.txt"};
        // With link refused as well, one route is left: claim the new name first, then rename onto
        // the claim.
        QTest::newRow("einval/link-unsupported-too/reserves-the-name")
            << EINVAL << EPERM << 0 << false << "" << 1 << QStringList{"new.txt"};
        QTest::newRow("einval/link-unsupported-too/name-taken")
            << EINVAL << EPERM << 0 << true << "A file with that name already exists." << 1
            << QStringList{"new.txt", "old.txt"};
        // The link to new.txt is made, then removing old.txt fails. The link has to be removed
        // again or the file would keep two names; that second unlink works because the injected
        // error is spent after one use.
        QTest::newRow("einval/unlink-fails-rolls-back")
            << EINVAL << 0 << EACCES << false << "Permission denied." << 1
            << QStringList{"old.txt"};
        // EACCES says that the rename is not allowed, not that the flag is unknown, so trying a
        // link would be wrong and none may be counted.
        QTest::newRow("eacces/no-fallback")
            << EACCES << 0 << 0 << false << "Permission denied." << 0 << QStringList{"old.txt"};
        QTest::newRow("enospc") << ENOSPC << 0 << 0 << false
                                << "There is no space left on the device." << 0
                                << QStringList{"old.txt"};
        QTest::newRow("erofs") << EROFS << 0 << 0 << false << "The file system is read-only." << 0
                               << QStringList{"old.txt"};
    }
    void faults() {
        QFETCH(int, renameError);
        QFETCH(int, linkError);
        QFETCH(int, unlinkError);
        QFETCH(bool, targetExists);
        QFETCH(QString, reason);
        QFETCH(int, linkCalls);
        QFETCH(QStringList, after);
        QTemporaryDir dir;
        Put(dir.filePath("old.txt"), "old");
        // The text differs from "old", so an overwritten target cannot go unnoticed.
        if (targetExists)
            Put(dir.filePath("new.txt"), "taken");
        FaultyFileOperations ops;
        ops.renameError = renameError;
        ops.linkError = linkError;
        ops.unlinkError = unlinkError;
        const FileResult result =
            RenameNoReplace(ops, dir.filePath("old.txt"), dir.filePath("new.txt"));
        QCOMPARE(result.reason, reason);
        // The folder can look the same by either route, so the count is what proves that the
        // fallback was used or left alone.
        QCOMPARE(ops.linkCalls, linkCalls);
        QCOMPARE(Entries(dir.path()), after);
        if (after.contains("old.txt"))
            QCOMPARE(Read(dir.filePath("old.txt")), QByteArray("old"));
        // Three outcomes: a file that was there keeps its text, a successful rename brings the old
        // text, and otherwise nothing may remain at the new name. In the roll-back row the last
        // applies, so new.txt must read as missing.
        QCOMPARE(Read(dir.filePath("new.txt")), targetExists  ? QByteArray("taken")
                                                : result.ok() ? QByteArray("old")
                                                              : QByteArray("<missing>"));
    }

    // Where the flag is refused and a new link shows as another file (sshfs), the file is moved
    // onto a reservation instead, so the check after the rename still finds the listed file.
    void linkThatShowsAnotherFileIsTakenBack() {
        QTemporaryDir dir;
        Put(dir.filePath("old.txt"), "old");
        const std::string from = QFile::encodeName(dir.filePath("old.txt")).toStdString();
        const std::string to = QFile::encodeName(dir.filePath("new.txt")).toStdString();
        FaultyFileOperations ops;
        ops.renameError = EINVAL;
        ops.linksNumberedApart = true;
        FileOperations::Identity listed;
        // No link exists yet, so the old name reports its true inode, and that is the one the file
        // must show again at the end.
        QCOMPARE(ops.StatAt(AT_FDCWD, from, listed), 0);
        QCOMPARE(ops.RenameListed(AT_FDCWD, from, to, listed.file()), 0);
        QCOMPARE(ops.linkCalls, 1);
        QCOMPARE(Entries(dir.path()), QStringList{"new.txt"});
        QCOMPARE(Read(dir.filePath("new.txt")), QByteArray("old"));
    }

    // The immutable flag stops root too, which permission bits would not. Setting it takes
    // privileges and a file system that supports it, hence the skip.
    void readOnlyFolder() {
        QTemporaryDir dir;
        Put(dir.filePath("a.txt"), "a");
        if (QProcess::execute("chattr", {"+i", dir.path()}) != 0)
            QSKIP("chattr +i does not work on this file system");
        PosixFileOperations ops;
        const FileResult result =
            RenameNoReplace(ops, dir.filePath("a.txt"), dir.filePath("b.txt"));
        // Cleared before the comparisons: a failing QCOMPARE leaves the test at once, and the
        // temporary folder could not be deleted while immutable.
        QProcess::execute("chattr", {"-i", dir.path()});
        QCOMPARE(result.reason, QString("Permission denied."));
        QCOMPARE(Entries(dir.path()), QStringList{"a.txt"});
    }

    void fileSystemWithoutFlagOrLinks() {
        // fusefat answers the flag with EINVAL and link with EPERM: the new name is reserved
        // with an empty file first, and the rename replaces only that.
        QTemporaryDir dir;
        const QString image = dir.filePath("fat.img");
        const QString mount = dir.filePath("mnt");
        QVERIFY(QDir().mkdir(mount));
        // Stops at the first step that fails, so the mount is tried only on an image that exists
        // and has been formatted.
        if (Quietly("truncate", {"-s", "4M", image}) != 0 || Quietly("mkfs.vfat", {image}) != 0 ||
            Quietly("fusefat", {"-o", "rw+", image, mount}) != 0)
            QSKIP("no fusefat mount can be made here (needs mkfs.vfat, fusefat and /dev/fuse)");
        Put(mount + "/a.txt", "a");
        Put(mount + "/b.txt", "b");
        PosixFileOperations ops;
        // The calls build on each other: the first moves a.txt to the free name c.txt, the second
        // tries to move that same file onto b.txt and must fail.
        const FileResult free = RenameNoReplace(ops, mount + "/a.txt", mount + "/c.txt");
        const FileResult taken = RenameNoReplace(ops, mount + "/c.txt", mount + "/b.txt");
        // Everything is read while the image is mounted but compared only after the unmount, so a
        // failed comparison cannot leave the mount behind.
        const QStringList after = Entries(mount);
        const QByteArray b = Read(mount + "/b.txt");
        const QByteArray c = Read(mount + "/c.txt");
        Quietly("fusermount", {"-u", mount});
        QCOMPARE(free.reason, QString());
        QCOMPARE(taken.reason, QString("A file with that name already exists."));
        QCOMPARE(after, QStringList({"b.txt", "c.txt"}));
        QCOMPARE(b, QByteArray("b"));
        QCOMPARE(c, QByteArray("a"));
    }

    // An empty reason means that the name is accepted.
    void newNameRefusal_data() {
        QTest::addColumn<QString>("newName");
        QTest::addColumn<QString>("reason");
        QTest::newRow("ok/plain") << "b.txt"
                                  << "";
        QTest::newRow("ok/blanks-and-signs") << " % & ^ ! "
                                             << "";
        // Only the whole names "." and ".." are refused; leading dots with more behind them are
        // fine.
        QTest::newRow("ok/dots-inside") << "..a"
                                        << "";
        // A backslash separates nothing on Linux and is an ordinary character in a name.
        QTest::newRow("ok/backslash") << "a\\b"
                                      << "";
        QTest::newRow("refused/empty") << ""
                                       << "The new name is empty.";
        QTest::newRow("refused/dot") << "."
                                     << "The new name cannot be \".\" or \"..\".";
        QTest::newRow("refused/dot-dot") << ".."
                                         << "The new name cannot be \".\" or \"..\".";
        QTest::newRow("refused/slash")
            << "sub/b.txt"
            << "The new name holds \"/\"; a file is renamed within its own folder.";
        // Joined from pieces, because a NUL inside a plain literal would end the string there.
        QTest::newRow("refused/nul") << QString("a") + QChar(0) + "b"
                                     << "The new name holds a NUL character.";
        // The longest name is counted in bytes as stored: "é" takes two.
        const QString tooLong = "The new name is longer than the file system allows (255 bytes).";
        QTest::newRow("ok/255-ascii") << QString(255, u'x') << "";
        QTest::newRow("refused/256-ascii") << QString(256, u'x') << tooLong;
        // 127 letters of two bytes and one of a single byte: 254 + 1 = 255, just within the limit.
        QTest::newRow("ok/255-bytes-of-e-acute") << QString(127, QChar(0xe9)) + "x"
                                                 << "";
        // 128 letters make 256 bytes, so a count of characters would wrongly let this through.
        QTest::newRow("refused/256-bytes-of-e-acute") << QString(128, QChar(0xe9)) << tooLong;
        // Names of eight units and more are looked at eight at a time, the last eight
        // overlapping: a "/" or NUL in any place of them is found.
        const QString slash = "The new name holds \"/\"; a file is renamed within its own folder.";
        const QString nul = "The new name holds a NUL character.";
        QTest::newRow("ok/eight-units") << "abcd.txt"
                                        << "";
        QTest::newRow("ok/three-dots") << "..."
                                       << "";
        QTest::newRow("refused/slash-of-three") << "a/b" << slash;
        QTest::newRow("refused/slash-first-of-eight") << "/bcd.txt" << slash;
        // Nine units: the first eight, "abcd.txt", hold no slash, so only the overlapping last
        // eight, "bcd.txt/", can show it.
        QTest::newRow("refused/slash-last-of-nine") << "abcd.txt/" << slash;
        // The slash is the first unit of the second block of eight, with no overlap to help.
        QTest::newRow("refused/slash-ninth-of-sixteen") << "abcdefgh/bcdefgh" << slash;
        // Fifteen units: the NUL at index 14 lies outside the first eight and is the last of the
        // overlapping block, indices 7 to 14.
        QTest::newRow("refused/nul-last-of-fifteen") << QString(14, u'x') + QChar(0) << nul;
        // Breaks two rules at once, with 301 units and a slash; the slash has to be the reason
        // given.
        QTest::newRow("refused/slash-before-length")
            << QString(300, u'x') + "/"
            << "The new name holds \"/\"; a file is renamed within its own folder.";
    }
    void newNameRefusal() {
        QFETCH(QString, newName);
        QFETCH(QString, reason);
        QCOMPARE(NewNameRefusal(newName), reason);
    }
};

// Runs the tests with a core application, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(FileOperationsTest)
#include "FileOperationsTest.moc"
