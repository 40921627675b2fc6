/*
 * Checks how a path text is split into file name, drive and folder path. The tests need no files
 * on disk, since the text alone decides. GetFileName uses a dot in the path to tell a file from a
 * folder, while SplitFilePath takes the last part as the name even without one. In both, the
 * folder path keeps its closing separator.
 */
#include "sources/PathSplit.h"

#include <QTest>

class PathSplitTest : public QObject {
    Q_OBJECT

private slots:
    void getFileName_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("strDrive");
        QTest::addColumn<QString>("strPath");
        QTest::newRow("drive/file") << "C:\\DOCS\\REPORT.TXT"
                                    << "REPORT.TXT"
                                    << "C:"
                                    << "C:\\DOCS\\";
        // The path ends in a separator, so the name is empty and strPath is the whole text. The
        // drive is given in strDrive and also stays at the front of strPath.
        QTest::newRow("drive/folder-with-separator") << "C:\\DOCS\\"
                                                     << ""
                                                     << "C:"
                                                     << "C:\\DOCS\\";
        // No dot anywhere means a folder: "DOCS" is not taken as a name, and a separator is added
        // to complete strPath.
        QTest::newRow("drive/folder-without-dot") << "C:\\DOCS"
                                                  << ""
                                                  << "C:"
                                                  << "C:\\DOCS\\";
        // The dot may stand anywhere in the path. The one in "MY.DIR" is enough to make "README" a
        // file, although that name has none.
        QTest::newRow("drive/dot-in-folder-makes-file") << "C:\\MY.DIR\\README"
                                                        << "README"
                                                        << "C:"
                                                        << "C:\\MY.DIR\\";
        // Both kinds of separator count, and the last one of either kind is where the name begins.
        // It is kept as written, so strPath ends in "/".
        QTest::newRow("drive/last-separator-slash") << "C:\\A/B.TXT"
                                                    << "B.TXT"
                                                    << "C:"
                                                    << "C:\\A/";
        // Without a separator there is nothing to cut at, so the name is the whole text with its
        // drive, and strPath stays empty.
        QTest::newRow("drive/no-separator") << "C:REPORT.TXT"
                                            << "C:REPORT.TXT"
                                            << "C:"
                                            << "";
        // The first colon alone ends the drive. A later one is part of a folder name.
        QTest::newRow("drive/colon-first-only") << "C:\\A:B\\X.TXT"
                                                << "X.TXT"
                                                << "C:"
                                                << "C:\\A:B\\";
        QTest::newRow("bare/file") << "REPORT.TXT"
                                   << "REPORT.TXT"
                                   << ""
                                   << "";
        // An empty text has no dot either, so it goes the way of a folder and gets a separator.
        // With no "/" in it, that separator is a backslash.
        QTest::newRow("bare/empty") << ""
                                    << ""
                                    << ""
                                    << "\\";
        QTest::newRow("posix/file-with-blanks") << "/home/u/Long folder/Report for May.txt"
                                                << "Report for May.txt"
                                                << ""
                                                << "/home/u/Long folder/";
        QTest::newRow("posix/folder-with-separator") << "/home/u/"
                                                     << ""
                                                     << ""
                                                     << "/home/u/";
        // The added separator follows the style of the path: "/" here, a backslash for the drive
        // path without a dot above.
        QTest::newRow("posix/folder-without-dot") << "/home/u"
                                                  << ""
                                                  << ""
                                                  << "/home/u/";
        QTest::newRow("posix/dot-in-folder-makes-file") << "/home/u/.config/tool"
                                                        << "tool"
                                                        << ""
                                                        << "/home/u/.config/";
        QTest::newRow("posix/root-file") << "/a.txt"
                                         << "a.txt"
                                         << ""
                                         << "/";
        // The root already ends in its separator, so no second one is added.
        QTest::newRow("posix/root") << "/"
                                    << ""
                                    << ""
                                    << "/";
    }
    void getFileName() {
        QFETCH(QString, path);
        QFETCH(QString, fileName);
        QFETCH(QString, strDrive);
        QFETCH(QString, strPath);
        const PathParts parts = GetFileName(path);
        QCOMPARE(parts.fileName, fileName);
        QCOMPARE(parts.strDrive, strDrive);
        QCOMPARE(parts.strPath, strPath);
    }

    // The counterpart to the folder rows above: GetFileName takes a path without a dot, such as
    // "/home/u", as a folder. This function suits a caller that already knows the path names a
    // file.
    void splitFilePathWithoutDot() {
        const PathParts parts = SplitFilePath("/home/u/Makefile");
        QCOMPARE(parts.fileName, QString("Makefile"));
        QCOMPARE(parts.strDrive, QString());
        QCOMPARE(parts.strPath, QString("/home/u/"));
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_GUILESS_MAIN(PathSplitTest)
#include "PathSplitTest.moc"
