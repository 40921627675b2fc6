/*
 * Checks the two steps behind a filter by extension. ExtensionEntries turns the names of a folder
 * into upper-case entries headed by "*", and PatternForEntry turns a chosen entry into the pattern
 * to list by.
 */
#include "sources/ExtensionFilter.h"

#include <QTest>

using Names = std::vector<QString>;

class ExtensionFilterTest : public QObject {
    Q_OBJECT

private slots:
    void extensionEntries_data() {
        QTest::addColumn<Names>("names");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("empty-folder") << Names{} << QStringList{"*"};
        QTest::newRow("case/one-entry")
            << Names{"a.txt", "b.TXT", "c.Txt"} << QStringList{"*", "TXT"};
        // Entries follow the first name that brings them and are not sorted: DOC stays ahead of
        // BMP.
        QTest::newRow("order/first-occurrence")
            << Names{"x.doc", "y.bmp", "z.doc"} << QStringList{"*", "DOC", "BMP"};
        QTest::newRow("runs-of-one-extension")
            << Names{"a.jpg", "b.jpg", "c.JPG", "d.png", "e.jpg", "f.png"}
            << QStringList{"*", "JPG", "PNG"};
        QTest::newRow("last-dot") << Names{"archive.tar.gz"} << QStringList{"*", "GZ"};
        QTest::newRow("dot-first") << Names{".profile"} << QStringList{"*", "PROFILE"};
        // A name without a dot counts as its own extension, so README gives the entry "README".
        QTest::newRow("no-dot") << Names{"README", "readme.md"} << QStringList{"*", "README", "MD"};
        QTest::newRow("star-extension-not-twice") << Names{"odd.*"} << QStringList{"*"};
        // Nothing follows the dot, which gives one empty entry. It differs from "*" and has the
        // pattern "*." of its own.
        QTest::newRow("ends-in-dot") << Names{"a.", "b."} << QStringList{"*", ""};
        // Upper case can be longer than the original: "ß" becomes "SS", so the entry has seven
        // letters for an extension of six.
        QTest::newRow("unicode-upper") << Names{"été.straße"} << QStringList{"*", "STRASSE"};
    }
    void extensionEntries() {
        QFETCH(Names, names);
        QFETCH(QStringList, entries);
        QCOMPARE(ExtensionEntries(names), entries);
    }

    void patternForEntry_data() {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("all") << "*"
                             << "*.*";
        QTest::newRow("extension") << "TXT"
                                   << "*.TXT";
        QTest::newRow("empty") << ""
                               << "*.";
    }
    void patternForEntry() {
        QFETCH(QString, entry);
        QFETCH(QString, pattern);
        QCOMPARE(PatternForEntry(entry), pattern);
    }
};

QTEST_GUILESS_MAIN(ExtensionFilterTest)
#include "ExtensionFilterTest.moc"
