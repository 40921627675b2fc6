/*
 * Checks how command-line arguments become rename rows and a starting folder, mostly against real
 * files in a temporary folder. initTestCase builds that tree before the tests run, and the tests
 * share it together with one StoredNameLookup. An argument passes through CommandLineRows, which
 * gives a row with name and folder, or through CommandLineFolder, which gives the split folder
 * path. The tests leave the tree and the current folder as they found them, so their order does
 * not matter.
 */
#include "sources/CommandLineFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class CommandLineFilesTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir root;
    StoredNameLookup lookup;

    // The two texts are simply joined, so the relative part has to begin with its own "/".
    QString At(const QString& relative) const { return root.path() + relative; }

private slots:
    void initTestCase() {
        QVERIFY(root.isValid());
        // A path without any "." is taken as a folder unless it names a file: the fixture's
        // own path must hold none.
        QVERIFY2(!root.path().contains(u'.'), qPrintable(root.path()));
        QDir dir(root.path());
        QVERIFY(dir.mkpath("Long folder"));
        QVERIFY(dir.mkpath("Other ünï"));
        QVERIFY(dir.mkpath("plain"));
        // A folder whose name holds a dot, the counterpart to "plain": rows() expects the first as
        // a name to rename and the second as an empty row.
        QVERIFY(dir.mkpath("photos.2024"));
        // The colon names are ordinary file names here. The folder in front of them keeps Qt from
        // reading the leading colon of ":notes.txt" as a resource path while the file is created.
        for (const char* name :
             {"Long folder/Report for May.txt", "Long folder/Makefile", "Long folder/C:notes.txt",
              "Long folder/:notes.txt", "Other ünï/b.txt", "plain/Notes"}) {
            QFile file(dir.filePath(QString::fromUtf8(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void rows() {
        const QStringList args{At("/Long folder/Report for May.txt"),
                               At("/Other ünï/b.txt"),
                               At("/Long folder/missing.txt"),
                               At("/Long folder/Makefile"),
                               At("/plain/Notes"),
                               At("/photos.2024"),
                               At("/plain")};
        // The number is the index of the last argument, not a count: 6 covers the seven arguments
        // 0 to 6.
        const std::vector<RenameRow> rows = CommandLineRows(args, 6, lookup);
        QCOMPARE(rows.size(), size_t(7));
        // Rows stay in step with the arguments. The missing file (index 2) and the folder without
        // a dot (index 6) keep their places as empty rows, so row k still belongs to argument k.
        const QStringList expectedNames{"Report for May.txt", "b.txt", "", "Makefile", "Notes",
                                        "photos.2024",        ""};
        const QStringList expectedFolders{
            At("/Long folder"), At("/Other ünï"), "", At("/Long folder"),
            At("/plain"),       root.path(),      ""};
        for (int k = 0; k < 7; ++k) {
            QCOMPARE(rows[k].oldName, expectedNames[k]);
            QCOMPARE(rows[k].folder, expectedFolders[k]);
            QCOMPARE(rows[k].newName, QString());
        }
    }

    // An argument whose bytes were not text reads with U+FFFD; looked up, its text would reach
    // the file that really holds U+FFFD in its name.
    void argumentThatIsNoTextIsMarkedNotLookedUp() {
        // The character U+FFFD is itself valid in a file name, so this file exists under exactly
        // the text the argument shows. A lookup would therefore succeed, and the mark in row 0
        // proves that none decided the result.
        QFile twin(At("/plain/caf\uFFFD.txt"));
        QVERIFY(twin.open(QIODevice::WriteOnly));
        // The third argument ends in a separator and so has no name part. Its row is expected
        // empty, even though U+FFFD stands in the folder part.
        const QStringList args{At("/plain/caf\uFFFD.txt"), At("/plain/Notes"),
                               At("/plain/caf\uFFFD/")};
        const std::vector<RenameRow> rows = CommandLineRows(args, 2, lookup);
        QCOMPARE(rows.size(), size_t(3));
        QCOMPARE(rows[2].oldName, QString());
        QCOMPARE(rows[2].folder, QString());
        QCOMPARE(rows[0].oldName, QString("caf\uFFFD.txt"));
        QCOMPARE(rows[0].folder, At("/plain"));
        QVERIFY(rows[0].nameNotText);
        QCOMPARE(rows[1].oldName, QString("Notes"));
        QVERIFY(!rows[1].nameNotText);
        twin.remove();
    }

    void rowsStopAtLastArgument() {
        const QStringList args{At("/Other ünï/b.txt"), At("/Long folder/Makefile")};
        const std::vector<RenameRow> rows = CommandLineRows(args, 0, lookup);
        QCOMPARE(rows.size(), size_t(1));
        QCOMPARE(rows[0].oldName, QString("b.txt"));
        // An index past the end is cut to the arguments there are: 5 with two arguments gives two
        // rows.
        QCOMPARE(CommandLineRows(args, 5, lookup).size(), size_t(2));
    }

    void relativeArgumentCountsFromCurrentFolder_data() {
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("oldName");
        QTest::newRow("relative/bare-name") << "Report for May.txt"
                                            << "Report for May.txt";
        QTest::newRow("relative/dot-slash-no-dot-in-name") << "./Makefile"
                                                           << "Makefile";
        // Taken as a drive path once, which left the row without its folder.
        QTest::newRow("relative/colon-second-is-no-drive") << "C:notes.txt"
                                                           << "C:notes.txt";
        // Taken as a Qt resource path once, already absolute, with the same outcome.
        QTest::newRow("relative/leading-colon-is-no-resource") << ":notes.txt"
                                                               << ":notes.txt";
    }
    void relativeArgumentCountsFromCurrentFolder() {
        QFETCH(QString, argument);
        QFETCH(QString, oldName);
        const QString started = QDir::currentPath();
        QVERIFY(QDir::setCurrent(At("/Long folder")));
        const std::vector<RenameRow> rows = CommandLineRows({argument}, 0, lookup);
        const PathParts parts = CommandLineFolder({argument}, lookup);
        // The current folder belongs to the whole process, and a failing QCOMPARE returns at once.
        // Going back before the comparisons keeps a failure here from moving the later tests.
        QVERIFY(QDir::setCurrent(started));
        QCOMPARE(rows[0].oldName, oldName);
        QCOMPARE(rows[0].folder, At("/Long folder"));
        // The row's folder has no separator at its end, while strPath keeps one.
        QCOMPARE(parts.strPath, At("/Long folder/"));
    }

    void commandLineFolder_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("strPath");
        QTest::newRow("file") << At("/Long folder/Report for May.txt") << At("/Long folder/");
        // The file on disk decides here: Notes has no dot, yet it exists as a file, so its parent
        // is the folder. "gone" below names nothing and is taken as a folder itself.
        QTest::newRow("file-without-dot") << At("/plain/Notes") << At("/plain/");
        QTest::newRow("folder-without-dot") << At("/plain") << At("/plain/");
        QTest::newRow("missing-without-dot") << At("/plain/gone") << At("/plain/gone/");
    }
    void commandLineFolder() {
        QFETCH(QString, first);
        QFETCH(QString, strPath);
        // The second argument lies in another folder, which shows that the first one sets the
        // result.
        const PathParts parts = CommandLineFolder({first, At("/Other ünï/b.txt")}, lookup);
        QCOMPARE(parts.strDrive, QString());
        QCOMPARE(parts.strPath, strPath);
    }

    void drivePathArgument() {
        // No such path exists on this disk, so the dot in "A~1.TXT" alone makes the last part a
        // file. The drive appears in strDrive and again at the start of strPath.
        const PathParts parts = CommandLineFolder({"C:\\DOCS\\A~1.TXT"}, lookup);
        QCOMPARE(parts.strDrive, QString("C:"));
        QCOMPARE(parts.strPath, QString("C:\\DOCS\\"));
    }
};

QTEST_GUILESS_MAIN(CommandLineFilesTest)
#include "CommandLineFilesTest.moc"
