/*
 * Renames files and undoes it in a folder so deep that paths to its longer names no longer work.
 * The test builds the folder step by step through descriptors, then runs RenameRowByRow and
 * UndoNewestBatch with file operations that refuse and count any name holding a slash. Each file
 * contains its own first name, so a listing shows which file ended up where. The folder handle
 * must be open before the files are made, because they are reached only through its descriptor.
 */
#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "renaming/RowRenamer.h"
#include "renaming/Undo.h"
#include "rows/RenameListModel.h"
#include "tests/support/TestRows.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The real calls, refusing any name that is longer than one name: what a batch, its cycle
// put-backs and its undo must never pass.
class SingleNamesOnly : public PosixFileOperations {
public:
    // The refusal is returned as an error number and the real call is not made, so a path leaves
    // the folder unchanged.
    int RenameAt2NoReplace(int folder, const std::string& from, const std::string& to) override {
        return Path(from, to) ? ENAMETOOLONG
                              : PosixFileOperations::RenameAt2NoReplace(folder, from, to);
    }
    int LinkAt(int folder, const std::string& from, const std::string& to) override {
        return Path(from, to) ? ENAMETOOLONG : PosixFileOperations::LinkAt(folder, from, to);
    }
    int UnlinkAt(int folder, const std::string& name) override {
        return Path(name, {}) ? ENAMETOOLONG : PosixFileOperations::UnlinkAt(folder, name);
    }
    int StatAt(int folder, const std::string& name, Identity& identity) override {
        return Path(name, {}) ? ENAMETOOLONG : PosixFileOperations::StatAt(folder, name, identity);
    }
    // Counted apart from the refusals, so that a path tried and then worked around would still
    // show up at the end of the test.
    int paths = 0;

private:
    bool Path(const std::string& a, const std::string& b) {
        const bool path = a.find('/') != std::string::npos || b.find('/') != std::string::npos;
        paths += path ? 1 : 0;
        return path;
    }
};

// name=content of each entry, read through the folder's descriptor.
QStringList Contents(int folder) {
    QStringList contents;
    // Opening "." gives a descriptor with a read position of its own. The directory stream takes
    // it over and closes it, so the caller's descriptor stays open and can be listed again.
    DIR* dir = ::fdopendir(::openat(folder, ".", O_RDONLY | O_DIRECTORY));
    while (const dirent* entry = dir != nullptr ? ::readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        // O_NOFOLLOW makes a symbolic link fail to open, so it is listed as unreadable instead of
        // showing its target's content.
        const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW);
        // The zeroed buffer and the one byte held back keep the text terminated.
        char buffer[256] = {};
        const ssize_t got = fd >= 0 ? ::read(fd, buffer, sizeof buffer - 1) : -1;
        if (fd >= 0)
            ::close(fd);
        contents << QString::fromStdString(name) + "=" + (got >= 0 ? buffer : "<unreadable>");
    }
    if (dir != nullptr)
        ::closedir(dir);
    // Directory order is not defined, so only a sorted list can be compared.
    contents.sort();
    return contents;
}

// Writes the name as the content. O_EXCL makes it fail on a name that exists already instead of
// overwriting that file.
void Put(int folder, const std::string& name) {
    const int fd = ::openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, name.data(), name.size()), ssize_t(name.size()));
    ::close(fd);
}

// QTemporaryDir removes by paths, which this folder's entries are too long for; rm walks by
// descriptors.
struct RemovedWithRm {
    QString path;
    ~RemovedWithRm() { QProcess::execute("rm", {"-rf", path}); }
};

} // namespace

class DeepFolderTest : public QObject {
    Q_OBJECT

private slots:
    // A folder whose path is about 4,070 bytes: every name in it makes a path beyond PATH_MAX,
    // so only single names through the held folder reach its files.
    void batchAndUndoInAFolderNearPathMax() {
        QTemporaryDir dir;
        // Declared after dir and so destroyed before it: rm has emptied the place by the time
        // QTemporaryDir does its own removal.
        const RemovedWithRm removed{dir.path()};
        std::string path = QFile::encodeName(dir.path()).toStdString();
        int parent = ::open(path.c_str(), O_PATH | O_DIRECTORY);
        while (path.size() < 4070) {
            // The last part is shortened to fit. From a 20-byte start, 16 parts of 250 with their
            // slashes reach 4036, and a part of 33 ends at 4070.
            const std::string part(std::min<std::size_t>(250, 4070 - path.size() - 1), 'd');
            QCOMPARE(::mkdirat(parent, part.c_str(), 0755), 0);
            const int child = ::openat(parent, part.c_str(), O_PATH | O_DIRECTORY);
            ::close(parent);
            // Each level is entered from the one above, so only one descriptor is held at a time.
            parent = child;
            path += "/" + part;
        }
        ::close(parent);
        const FolderHandle folder = FolderHandle::Open(path);
        QVERIFY2(folder.ok(), std::strerror(folder.error()));
        // As a path, such a name would need 4070 + 1 + 40 = 4111 bytes, more than the 4096 of
        // PATH_MAX.
        const std::string a(40, 'a'), b(40, 'b'), c(40, 'c');
        for (const std::string& name : {a, b, c})
            Put(folder.fd(), name);
        const QString qa = QString::fromStdString(a), qb = QString::fromStdString(b),
                      qc = QString::fromStdString(c);
        RenameListModel list;
        // The first two rows swap their names, so neither target is free at the start and one file
        // has to step aside. The third is a plain renaming.
        Fill(list, {qa + "|" + qb, qb + "|" + qa, qc + "|N_1.txt"});
        // The journal gets a folder of its own, so its files do not appear in the listings below.
        QTemporaryDir data;
        JournalStore store = JournalStore::Open(QFile::encodeName(data.path()).toStdString());
        SingleNamesOnly ops;
        QStringList failed;

        RenameRowByRow(
            list.rows(), QFile::decodeName(path.c_str()), folder, ops, store, [](int) {},
            [&](const RowFailure& failure) { failed << failure.reason; });

        QCOMPARE(failed, QStringList());
        // The contents prove the swap: names alone would look the same if nothing had moved. The
        // whole list is compared, so a leftover helper name would fail too.
        QCOMPARE(Contents(folder.fd()),
                 (QStringList{"N_1.txt=" + qc, qa + "=" + qb, qb + "=" + qa}));
        const std::optional<StoredUndo> undo = UndoNewestBatch(store, folder, ops);
        QVERIFY(undo.has_value());
        QCOMPARE(UndoMessage(undo->failures, undo->fileCount).text,
                 QString("Every file of the last renaming has its old name again."));
        QCOMPARE(Contents(folder.fd()), (QStringList{qa + "=" + qa, qb + "=" + qb, qc + "=" + qc}));
        QCOMPARE(ops.paths, 0);
    }
};

QTEST_GUILESS_MAIN(DeepFolderTest)
#include "DeepFolderTest.moc"
