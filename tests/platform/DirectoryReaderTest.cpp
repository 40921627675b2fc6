/*
 * Checks that one read of a folder sorts its entries into three lists: files to show, subfolders,
 * and everything else. initTestCase makes one entry of each awkward kind, among them hidden files,
 * links to files and folders, a dangling link, a pipe and a socket. Two tests then compare the
 * lists in full, so an entry that is lost or put in two lists fails. The last test expects a
 * folder that cannot be read to come back as an error number and text inside the listing.
 */
#include "platform/DirectoryReader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Names = std::vector<QString>;

class DirectoryReaderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir folder;

    QByteArray Encoded(const QString& name) const {
        return QFile::encodeName(folder.filePath(name));
    }

private slots:
    void initTestCase() {
        QVERIFY(folder.isValid());
        // "..double" begins like the parent entry but is an ordinary name, so it must be kept,
        // while "." and ".." themselves appear in none of the expected lists.
        for (const char* name : {"plain.txt", "README", "Été blanc.doc", ".hidden", "..double"}) {
            QFile file(folder.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(folder.path()).mkdir("sub"));
        QCOMPARE(symlink("plain.txt", Encoded("link-to-file").constData()), 0);
        QCOMPARE(symlink("missing", Encoded("dangling").constData()), 0);
        QCOMPARE(symlink("sub", Encoded("link-to-folder").constData()), 0);
        // The link's name has no leading dot, though its target has. Its own name decides, so it
        // is expected among the shown files.
        QCOMPARE(symlink(".hidden", Encoded("link-to-hidden").constData()), 0);
        QCOMPARE(mkfifo(Encoded("pipe").constData(), 0600), 0);

        const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(socketFd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray socketPath = Encoded("socket");
        // The path field of a socket address is short, so a long temporary path fails here instead
        // of overrunning the copy. The strict comparison leaves one zero byte at the end from the
        // zeroed address.
        QVERIFY(size_t(socketPath.size()) < sizeof(address.sun_path));
        std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
        // Binding is what creates the entry in the folder. It stays there after the socket is
        // closed.
        QCOMPARE(bind(socketFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        close(socketFd);
    }

    void listsRegularFilesAndLinksToThem() {
        DirectoryListing listing = ReadDirectory(folder.path());
        QVERIFY(listing.ok());
        QCOMPARE(listing.errorText, QString());
        // The order in which a folder is read is not fixed, so the names are sorted first. QString
        // compares by code unit, which puts README before the lower-case names and É last.
        std::sort(listing.names.begin(), listing.names.end());
        QCOMPARE(listing.names,
                 (Names{"README", "link-to-file", "link-to-hidden", "plain.txt", "Été blanc.doc"}));
    }

    // What the folder list and the conflict check take from the same read.
    void subfoldersAndEveryOtherEntryFromTheSameRead() {
        DirectoryListing listing = ReadDirectory(folder.path());
        std::sort(listing.subfolders.begin(), listing.subfolders.end());
        std::sort(listing.otherNames.begin(), listing.otherNames.end());
        // A link to a folder counts as a subfolder, just as a link to a file counts as a file.
        QCOMPARE(listing.subfolders, (Names{"link-to-folder", "sub"}));
        // Hidden files, the dangling link, the pipe and the socket are not shown, but their names
        // are taken, so they have to be reported.
        QCOMPARE(listing.otherNames, (Names{"..double", ".hidden", "dangling", "pipe", "socket"}));
    }

    void errorIsAValue_data() {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("errorText");
        // The text is the system's message for the error number, so this expects English messages.
        QTest::newRow("missing") << "no such folder" << ENOENT << "No such file or directory";
        QTest::newRow("a-file") << "plain.txt" << ENOTDIR << "Not a directory";
    }
    void errorIsAValue() {
        QFETCH(QString, relative);
        QFETCH(int, error);
        QFETCH(QString, errorText);
        const DirectoryListing listing = ReadDirectory(folder.filePath(relative));
        QVERIFY(!listing.ok());
        QCOMPARE(listing.error, error);
        QCOMPARE(listing.errorText, errorText);
        // A failed read must not leave names behind.
        QCOMPARE(listing.names, Names{});
    }
};

QTEST_GUILESS_MAIN(DirectoryReaderTest)
#include "DirectoryReaderTest.moc"
