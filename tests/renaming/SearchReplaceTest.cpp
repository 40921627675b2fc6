/*
 * Checks the replacement at two levels: ReplaceAll on single strings from a table, then
 * SearchAndReplace, which works on the new names of a whole list and reports progress through a
 * callback. The list tests look at what surrounds the text: old names stay as they are, a name
 * marked as cut is passed over until it is edited, and the callback also runs for rows whose name
 * does not change.
 */
#include "renaming/SearchReplace.h"
#include "rows/RenameListModel.h"

#include <QSignalSpy>
#include <QTest>

class SearchReplaceTest : public QObject {
    Q_OBJECT

private slots:
    void replaceAll_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("replace");
        QTest::addColumn<QString>("result");
        // Both cases in the text: a search that ignored case would change "AVI" too.
        QTest::newRow("case-sensitive") << "Banana.AVI"
                                        << "a"
                                        << "o"
                                        << "Bonono.AVI";
        QTest::newRow("case-sensitive/upper-search") << "Banana.AVI"
                                                     << "A"
                                                     << "e"
                                                     << "Banana.eVI";
        // The search goes on after the inserted text: both a's of "aba" become "aa", giving
        // "aabaa". Searching the inserted text again would find new matches without end.
        QTest::newRow("inserted-text-not-searched") << "aba"
                                                    << "a"
                                                    << "aa"
                                                    << "aabaa";
        QTest::newRow("non-overlapping/even") << "aaaa"
                                              << "aa"
                                              << "b"
                                              << "bb";
        // Matches are taken from the left and do not overlap: the first two characters become b,
        // and the third is left without a partner.
        QTest::newRow("non-overlapping/odd") << "aaa"
                                             << "aa"
                                             << "b"
                                             << "ba";
        QTest::newRow("empty-search-unchanged") << "abc"
                                                << ""
                                                << "x"
                                                << "abc";
        QTest::newRow("empty-replace-deletes") << "banana"
                                               << "an"
                                               << ""
                                               << "ba";
        QTest::newRow("extension-too") << "report.txt"
                                       << "txt"
                                       << "md"
                                       << "report.md";
        // Full case folding turns ß into ss, so a search that folded case could match here.
        QTest::newRow("no-case-folding") << QStringLiteral("Straße") << "SS"
                                         << "x" << QStringLiteral("Straße");
        QTest::newRow("no-match") << "abc"
                                  << "z"
                                  << "y"
                                  << "abc";
        QTest::newRow("empty-text") << ""
                                    << "a"
                                    << "b"
                                    << "";
    }
    void replaceAll() {
        QFETCH(QString, text);
        QFETCH(QString, search);
        QFETCH(QString, replace);
        QFETCH(QString, result);
        QCOMPARE(ReplaceAll(text, search, replace), result);
    }

    void overColumnOne() {
        RenameListModel list;
        list.AppendRows({{"a.txt", "BAnana.txt", {}}, {"b.txt", "aba", {}}, {"c.txt", "", {}}});
        QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
        QList<int> steps;
        SearchAndReplace(list, "a", "aa", [&](int done) { steps << done; });
        // The callback gets the count of rows done, starting at 1, and the row with an empty name
        // counts too.
        QCOMPARE(steps, QList<int>({1, 2, 3}));
        // The capital A stays and the two small ones double.
        QCOMPARE(list.List(0, 1), QString("BAnaanaa.txt"));
        QCOMPARE(list.List(1, 1), QString("aabaa"));
        QCOMPARE(list.List(2, 1), QString(""));
        QCOMPARE(list.List(0, 0), QString("a.txt"));
        // The whole pass is announced as one change, though two rows got new names.
        QCOMPARE(changed.size(), 1);
    }

    void cutNamesStayAsTheyAre() {
        // A name cut for being too long is no name of the rules: shortening it by a replacement
        // would make a valid-looking name they never gave.
        RenameListModel list;
        list.AppendRows({{"a.txt", QString(256, u'a'), {}}, {"b.txt", "aa.txt", {}}});
        list.rows()[0].newNameCut = true;
        // Replacing here would halve the first name to 128 characters. The second row shows that
        // the pass still ran over the list.
        SearchAndReplace(list, "aa", "a", [](int) {});
        QCOMPARE(list.List(0, 1), QString(256, u'a'));
        QCOMPARE(list.List(1, 1), QString("a.txt"));
        // A name typed over it by hand is the user's, and takes the replacement.
        QVERIFY(list.setData(list.index(0, 1), "aa b.txt"));
        // The same search now changes row 0, so the edit must have lifted the mark set through
        // rows().
        SearchAndReplace(list, "aa", "a", [](int) {});
        QCOMPARE(list.List(0, 1), QString("a b.txt"));
    }

    void emptySearchStillSteps() {
        RenameListModel list;
        list.AppendRows({{"a", "a b", {}}, {"c", "c", {}}});
        QList<int> steps;
        // With nothing to search for the names stay, yet the callback still counts up to the last
        // row, so progress shown from it can reach its end.
        SearchAndReplace(list, "", "x", [&](int done) { steps << done; });
        QCOMPARE(steps, QList<int>({1, 2}));
        QCOMPARE(list.List(0, 1), QString("a b"));
        QCOMPARE(list.List(1, 1), QString("c"));
    }

    void message() {
        QCOMPARE(SearchReplaceFinishedMessage(),
                 (Message{"Search and Replace Finished", "Search and Replace status",
                          MessageIcon::Information}));
    }
};

QTEST_GUILESS_MAIN(SearchReplaceTest)
#include "SearchReplaceTest.moc"
