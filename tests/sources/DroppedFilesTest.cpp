/*
 * Checks how the addresses of a drop become local file paths. Each row gives the addresses as
 * percent-encoded text, files() turns them into QUrl objects, and DroppedFiles must return the
 * decoded paths in the same order, or nothing.
 */
#include "sources/DroppedFiles.h"

#include <QTest>

class DroppedFilesTest : public QObject {
    Q_OBJECT

private slots:
    void files_data() {
        QTest::addColumn<QStringList>("uris");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("local/in-order-with-blanks")
            << QStringList{"file:///home/u/b%20c.txt", "file:///home/u/a.txt"}
            << QStringList{"/home/u/b c.txt", "/home/u/a.txt"};
        QTest::newRow("local/utf8") << QStringList{"file:///tmp/Zo%C3%AB%20%CE%A9.jpg"}
                                    << QStringList{QStringLiteral("/tmp/Zoë Ω.jpg")};
        QTest::newRow("local/localhost")
            << QStringList{"file://localhost/tmp/a.txt"} << QStringList{"/tmp/a.txt"};
        // "%25" and "%23" stand for "%" and "#". Left bare, a "#" would begin the fragment of the
        // address and cut the name short.
        QTest::newRow("local/percent-and-hash-in-name")
            << QStringList{"file:///tmp/100%25%20%23.txt"} << QStringList{"/tmp/100% #.txt"};
        // As argv decodes them: a leading byte-order mark kept, a byte that is no UTF-8 read as
        // U+FFFD, the mark of a name no text reaches.
        QTest::newRow("bytes/byte-order-mark-kept")
            << QStringList{"file:///tmp/%EF%BB%BFa.txt"}
            << QStringList{QStringLiteral("/tmp/\uFEFFa.txt")};
        QTest::newRow("bytes/not-utf8") << QStringList{"file:///tmp/caf%E9.txt"}
                                        << QStringList{QStringLiteral("/tmp/caf\uFFFD.txt")};
        // One address that is not local refuses the whole drop, not just itself: a.txt is fine
        // alone, yet the list comes back empty. The refused address may also come first, as in the
        // remote-folder row.
        QTest::newRow("refused/web-address")
            << QStringList{"file:///tmp/a.txt", "https://example.org/b.txt"} << QStringList{};
        QTest::newRow("refused/other-host")
            << QStringList{"file:///tmp/a.txt", "file://server/share/b.txt"} << QStringList{};
        QTest::newRow("refused/remote-folder")
            << QStringList{"sftp://host/home/u/a.txt", "file:///tmp/b.txt"} << QStringList{};
    }
    void files() {
        QFETCH(QStringList, uris);
        QFETCH(QStringList, files);
        QList<QUrl> urls;
        // The rows are plain ASCII, so toLatin1 loses nothing, and fromEncoded receives the
        // escapes as they would be sent.
        for (const QString& uri : uris)
            urls << QUrl::fromEncoded(uri.toLatin1());
        QCOMPARE(DroppedFiles(urls), files);
    }
};

QTEST_GUILESS_MAIN(DroppedFilesTest)
#include "DroppedFilesTest.moc"
