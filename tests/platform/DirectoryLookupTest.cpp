/*
 * Checks the lookup of a path's last name as its folder stores it, and the test for whether a path
 * is a file. initTestCase fills one temporary folder with plain, hidden and non-ASCII names, hard
 * links and symbolic links, and the data rows then ask about paths relative to it. An empty result
 * means that there is no such entry. Names whose bytes do not survive the way through text are
 * made in a folder of their own, and the mount point and the root are taken from the running
 * system.
 */
#include "platform/DirectoryLookup.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class DirectoryLookupTest : public QObject {
    Q_OBJECT

private:
    // Filled once in initTestCase and then left unchanged, so the rows can run in any order or
    // alone.
    QTemporaryDir folder;
    StoredNameLookup lookup;

    // The POSIX calls take bytes, so the path goes through the same file name encoding that Qt
    // uses.
    QByteArray Encoded(const QString& name) const {
        return QFile::encodeName(folder.filePath(name));
    }

private slots:
    // Qt Test runs the slot of this name once before all the others. If a check in it fails, the
    // tests do not run.
    void initTestCase() {
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(".hidden folder/Ünïcødé sub"));
        for (const char* name : {"Report for May.txt", "first", ".hidden folder/.hidden file"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QCOMPARE(link(Encoded("first").constData(), Encoded("second").constData()), 0);
        // A relative target is resolved from the link's own folder, so this reaches the file
        // "first" wherever the temporary folder lies.
        QCOMPARE(symlink("first", Encoded("link").constData()), 0);
        QCOMPARE(symlink("missing", Encoded("dangling").constData()), 0);
    }

    void storedName_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<QString>("stored");
        QTest::newRow("file-with-blanks") << "Report for May.txt"
                                          << "Report for May.txt";
        QTest::newRow("hidden-folder") << ".hidden folder"
                                       << ".hidden folder";
        QTest::newRow("hidden-file") << ".hidden folder/.hidden file"
                                     << ".hidden file";
        QTest::newRow("unicode-folder") << ".hidden folder/Ünïcødé sub"
                                        << "Ünïcødé sub";
        // The separator at the end must not lead to an empty last name.
        QTest::newRow("trailing-separator") << ".hidden folder/"
                                            << ".hidden folder";
        // Both names lead to the same inode, so matching on the inode alone could give back the
        // other name. The name asked for has to win.
        QTest::newRow("hard-link/first-keeps-its-name") << "first"
                                                        << "first";
        QTest::newRow("hard-link/second-keeps-its-name") << "second"
                                                         << "second";
        // The link's own name is expected, not that of its target; for the dangling link in the
        // next row there is no target to look at.
        QTest::newRow("link-is-its-own-entry") << "link"
                                               << "link";
        QTest::newRow("dangling-link-is-an-entry") << "dangling"
                                                   << "dangling";
        QTest::newRow("missing") << "none.txt"
                                 << "";
        QTest::newRow("missing-parent") << "none/first"
                                        << "";
        // Holds where the temporary folder lies on a case-sensitive file system.
        QTest::newRow("wrong-case-on-case-sensitive-fs") << "report for may.txt"
                                                         << "";
    }
    void storedName() {
        QFETCH(QString, relative);
        QFETCH(QString, stored);
        QCOMPARE(lookup.StoredName(folder.filePath(relative)), stored);
    }

    // Such a name's text leads to other bytes, which may be another file's name: "a.txt" beside
    // "<BOM>a.txt" would be renamed in its place.
    void storedNameThatIsNoTextIsNotFound_data() {
        QTest::addColumn<QByteArray>("stored");
        // The literal is split because the "a" of a.txt is a hex digit and would otherwise be read
        // as part of the last escape.
        QTest::newRow("leading-byte-order-mark") << QByteArray("\xEF\xBB\xBF"
                                                               "a.txt");
        // The byte E9 followed by a dot is not valid UTF-8, so decoding cannot keep it.
        QTest::newRow("latin1-byte") << QByteArray("caf\xE9.txt");
    }
    void storedNameThatIsNoTextIsNotFound() {
        QFETCH(QByteArray, stored);
        QTemporaryDir dir;
        // Joined as bytes and created with creat, since a QString could not carry these names to
        // the file system unchanged.
        const QByteArray path = QFile::encodeName(dir.path()) + '/' + stored;
        const int fd = ::creat(path.constData(), 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
        // The neighbour that the byte order mark row could be mistaken for. It must still be found
        // under its own name while the odd entry is reported as not found.
        QFile plain(dir.filePath("a.txt"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        QCOMPARE(lookup.StoredName(QFile::decodeName(path)), QString());
        QCOMPARE(lookup.StoredName(dir.filePath("a.txt")), QString("a.txt"));
    }

    // Reading the parent folder can give the inode of the directory underneath the mount, while
    // stat gives that of the mounted root. A lookup that compares just these two would miss the
    // entry.
    void mountPointFound() {
        struct stat rootInfo, procInfo;
        QVERIFY(stat("/", &rootInfo) == 0);
        // The same device number for both means that nothing is mounted there, so the case cannot
        // be tried.
        if (stat("/proc", &procInfo) != 0 || procInfo.st_dev == rootInfo.st_dev)
            QSKIP("/proc is no mount point here");
        QCOMPARE(lookup.StoredName("/proc"), QString("proc"));
    }

    // The root is not an entry in any parent folder, so there is no name to give.
    void rootHasNoStoredName() { QCOMPARE(lookup.StoredName("/"), QString()); }

    void isFile_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("isFile");
        QTest::newRow("file-without-dot") << "first" << true;
        // Links are followed here, unlike in the name lookup: a link to a file counts as a file,
        // and a dangling one does not.
        QTest::newRow("link-to-file") << "link" << true;
        QTest::newRow("folder") << ".hidden folder" << false;
        QTest::newRow("missing") << "none" << false;
        QTest::newRow("dangling") << "dangling" << false;
    }
    void isFile() {
        QFETCH(QString, relative);
        QFETCH(bool, isFile);
        QCOMPARE(lookup.IsFile(folder.filePath(relative)), isFile);
    }
};

QTEST_GUILESS_MAIN(DirectoryLookupTest)
#include "DirectoryLookupTest.moc"
