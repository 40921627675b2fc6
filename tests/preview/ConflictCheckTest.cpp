/*
 * Checks how planned renames are judged before any file moves. CheckConflicts takes the rows and
 * what is known of their folders and gives a check for each row: a conflict, another row to wait
 * on, or neither. Verdicts turns these into texts, so that a table row can compare a whole list at
 * once. The other tests cover folders that were not listed, a ConflictIndex that serves only the
 * old names and folder reads it was built from, and RenameListModel, which shows the verdicts and
 * drops them when its rows change.
 */
#include "preview/ConflictCheck.h"
#include "rows/RenameListModel.h"
#include "tests/support/TestRows.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

// Verdicts as the tooltip shows them; "" is a row that can be renamed at once, "after N" one
// that can once row N (from 1) has moved its file away.
const QString kEmpty = QStringLiteral("The new name is empty.");
const QString kDots = QStringLiteral("The new name cannot be \".\" or \"..\".");
const QString kSlash =
    QStringLiteral("The new name holds \"/\"; a file is renamed within its own folder.");
const QString kNul = QStringLiteral("The new name holds a NUL character.");
const QString kTooLong =
    QStringLiteral("The new name is longer than the file system allows (255 bytes).");
const QString kMissing = QStringLiteral("The file no longer exists.");
const QString kSameFile = QStringLiteral("Another row renames the same file.");
const QString kSameNew = QStringLiteral("Another row gets the same new name.");
const QString kExists = QStringLiteral("A file of that name exists and no row moves it away.");

// The conflict is asked first, so a row held up by a refused one shows that reason and not "after
// N". ConflictText needs all the rows because such a reason names another row and its file.
QStringList Verdicts(const std::vector<RenameRow>& rows, const std::vector<RowCheck>& checks) {
    QStringList verdicts;
    // waitsOn counts rows from 0 and is negative when there is nothing to wait for: a waitsOn of 1
    // reads "after 2".
    for (const RowCheck& check : checks) {
        if (check.conflict != Conflict::None)
            verdicts << ConflictText(rows, check);
        else if (check.waitsOn >= 0)
            verdicts << QStringLiteral("after %1").arg(check.waitsOn + 1);
        else
            verdicts << QString();
    }
    return verdicts;
}

} // namespace

class ConflictCheckTest : public QObject {
    Q_OBJECT

private slots:
    void verdicts_data();
    void verdicts();
    void rowsOfAnUnlistedFolderMeetOnlyEachOther();
    void rowsOfTwoFoldersNeverCollide();
    void everyEntryOfASharedReadCounts();
    void indexServesOnlyTheRowsAndFoldersItNumbered_data();
    void indexServesOnlyTheRowsAndFoldersItNumbered();
    void modelShowsReasonsInColumn1();
    void modelDropsVerdictsWhenRowsChange();
};

// A pair is the old name, a bar and the new name; present is what the folder holds before any
// rename. The expected texts stand in the order of the pairs.
void ConflictCheckTest::verdicts_data() {
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("ignoresCase");
    QTest::addColumn<QStringList>("expected");

    const QStringList ab = {"a", "b"};
    const QString name255 = QString(255, QLatin1Char('x'));
    // U+00E9 takes two bytes in UTF-8: 127 * 2 + 1 = 255 bytes from only 128 characters.
    const QString e127x = QString(127, QChar(0xe9)) + QLatin1Char('x'); // 255 bytes as stored

    QTest::newRow("plain/independent")
        << QStringList{"a|x", "b|y"} << ab << false << QStringList{"", ""};
    QTest::newRow("noop/same-name")
        << QStringList{"a|a", "b|y"} << ab << false << QStringList{"", ""};
    // Nothing is to be done for an unchanged name, so its missing file is no conflict.
    QTest::newRow("noop/even-when-missing")
        << QStringList{"gone|gone"} << ab << false << QStringList{""};
    QTest::newRow("form/empty") << QStringList{"a|"} << ab << false << QStringList{kEmpty};
    QTest::newRow("form/dot") << QStringList{"a|."} << ab << false << QStringList{kDots};
    QTest::newRow("form/dot-dot") << QStringList{"a|.."} << ab << false << QStringList{kDots};
    QTest::newRow("form/slash") << QStringList{"a|sub/x"} << ab << false << QStringList{kSlash};
    QTest::newRow("form/nul") << QStringList{QStringLiteral("a|x") + QChar(0)} << ab << false
                              << QStringList{kNul};
    QTest::newRow("form/255-ascii-fits")
        << QStringList{"a|" + name255} << ab << false << QStringList{""};
    QTest::newRow("form/256-ascii-too-long")
        << QStringList{"a|" + name255 + "y"} << ab << false << QStringList{kTooLong};
    QTest::newRow("form/255-bytes-of-e-acute-fits")
        << QStringList{"a|" + e127x} << ab << false << QStringList{""};
    // The limit counts bytes, not characters: 128 characters would pass, but they make 256 bytes.
    QTest::newRow("form/256-bytes-of-e-acute-too-long")
        << QStringList{"a|" + QString(128, QChar(0xe9))} << ab << false << QStringList{kTooLong};
    QTest::newRow("missing/file-gone")
        << QStringList{"gone|x", "a|y"} << ab << false << QStringList{kMissing, ""};
    // Only the later row is refused; the first to list the file keeps its rename.
    QTest::newRow("same-file/listed-twice")
        << QStringList{"a|x", "a|y"} << ab << false << QStringList{"", kSameFile};
    // Neither row has a better claim to the new name, so both are refused, unlike the rows of a
    // file listed twice.
    QTest::newRow("same-new/two-rows")
        << QStringList{"a|x", "b|x"} << ab << false << QStringList{kSameNew, kSameNew};
    // The row that keeps its name stays clear and only the newcomer is refused. The reason given
    // is the other row, although a file of that name exists too.
    QTest::newRow("same-new/with-an-unchanged-row")
        << QStringList{"a|a", "b|a"} << ab << false << QStringList{"", kSameNew};
    QTest::newRow("same-new/case-differs-case-sensitive")
        << QStringList{"a|x", "b|X"} << ab << false << QStringList{"", ""};
    QTest::newRow("same-new/case-differs-ignoring-case")
        << QStringList{"a|x", "b|X"} << ab << true << QStringList{kSameNew, kSameNew};
    QTest::newRow("exists/untouched-file")
        << QStringList{"a|c"} << QStringList{"a", "c"} << false << QStringList{kExists};
    QTest::newRow("exists/hidden-file")
        << QStringList{"a|.c"} << QStringList{"a", ".c"} << false << QStringList{kExists};
    QTest::newRow("exists/other-case-ignoring-case")
        << QStringList{"a|C"} << QStringList{"a", "c"} << true << QStringList{kExists};
    QTest::newRow("exists/other-case-case-sensitive")
        << QStringList{"a|C"} << QStringList{"a", "c"} << false << QStringList{""};
    // The name b is in use now, but row 2 moves that file away, so row 1 has to wait and is not
    // refused.
    QTest::newRow("chain/forward")
        << QStringList{"a|b", "b|c"} << ab << false << QStringList{"after 2", ""};
    QTest::newRow("chain/backward")
        << QStringList{"b|c", "a|b"} << ab << false << QStringList{"", "after 1"};
    // Row 2 is refused, yet it does not hold row 1 up: its file b is not there, so the name b is
    // free already.
    QTest::newRow("chain/target-is-a-missing-file")
        << QStringList{"a|b", "b|c"} << QStringList{"a"} << false << QStringList{"", kMissing};
    // A cycle is no conflict: each row waits on the other. Code that follows waitsOn from row to
    // row must therefore not count on reaching an end.
    QTest::newRow("cycle/swap") << QStringList{"a|b", "b|a"} << ab << false
                                << QStringList{"after 2", "after 1"};
    QTest::newRow("cycle/three") << QStringList{"a|b", "b|c", "c|a"} << QStringList{"a", "b", "c"}
                                 << false << QStringList{"after 2", "after 3", "after 1"};
    QTest::newRow("cycle/swap-in-other-case-ignoring-case")
        << QStringList{"a|B", "b|A"} << ab << true << QStringList{"after 2", "after 1"};
    // With case ignored, the new name A is already taken by the row's own file a, so the row waits
    // on itself: waitsOn is 0, shown as "after 1".
    QTest::newRow("case-only/ignoring-case-waits-on-itself")
        << QStringList{"a|A"} << ab << true << QStringList{"after 1"};
    QTest::newRow("case-only/case-sensitive")
        << QStringList{"a|A"} << ab << false << QStringList{""};
    QTest::newRow("held/waits-on-refused")
        << QStringList{"a|b", "b|"} << ab << false
        << QStringList{"Waits on row 2 (b), which cannot be renamed.", kEmpty};
    // The file d stays, so row 3 is refused; c then stays in the way of row 2, and b in the way of
    // row 1. Each held row names the row it waits on directly, not the one where the trouble
    // began.
    QTest::newRow("held/whole-chain")
        << QStringList{"a|b", "b|c", "c|d"} << QStringList{"a", "b", "c", "d"} << false
        << QStringList{"Waits on row 2 (b), which cannot be renamed.",
                       "Waits on row 3 (c), which cannot be renamed.", kExists};
    // The same chain in reverse order: the refusal must reach the held rows whether the row they
    // wait on comes before or after them.
    QTest::newRow("held/chain-listed-backward")
        << QStringList{"c|d", "b|c", "a|b"} << QStringList{"a", "b", "c", "d"} << false
        << QStringList{kExists, "Waits on row 1 (c), which cannot be renamed.",
                       "Waits on row 2 (b), which cannot be renamed."};
    // Rows 2 and 3 refuse each other over x, so b does not move and row 1 is held although its own
    // new name is in order.
    QTest::newRow("held/by-a-duplicate")
        << QStringList{"a|b", "b|x", "c|x"} << QStringList{"a", "b", "c"} << false
        << QStringList{"Waits on row 2 (b), which cannot be renamed.", kSameNew, kSameNew};
}

void ConflictCheckTest::verdicts() {
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, present);
    QFETCH(bool, ignoresCase);
    QFETCH(QStringList, expected);

    const std::vector<RenameRow> rows = Rows(pairs);
    // The folder's path is left empty to match the rows that Rows makes.
    const std::vector<FolderNames> folders = {
        {{}, std::vector<QString>(present.begin(), present.end()), ignoresCase}};
    QCOMPARE(Verdicts(rows, CheckConflicts(rows, folders)), expected);
}

void ConflictCheckTest::rowsOfAnUnlistedFolderMeetOnlyEachOther() {
    // Nothing is known of the folder: its rows' old names are the files it is known to hold.
    const std::vector<RenameRow> rows = Rows({"a|b", "b|c", "d|e", "f|e"});
    // Row 1 waits because row 2's old name shows that b exists. Nothing shows that c exists, so
    // row 2 is free, and the last two rows still meet over e.
    QCOMPARE(Verdicts(rows, CheckConflicts(rows, std::vector<FolderNames>{})),
             (QStringList{"after 2", "", kSameNew, kSameNew}));
}

void ConflictCheckTest::rowsOfTwoFoldersNeverCollide() {
    // Compared without their folders, rows 1 and 2 would clash over x, and row 3 would wait for
    // row 1 to give up the name a.
    const std::vector<RenameRow> rows = {{"a", "x", "/p"}, {"b", "x", "/q"}, {"c", "a", "/q"}};
    const std::vector<FolderNames> folders = {{"/p", {"a"}, false}, {"/q", {"b", "c"}, false}};
    QCOMPARE(Verdicts(rows, CheckConflicts(rows, folders)), (QStringList{"", "", ""}));
}

void ConflictCheckTest::everyEntryOfASharedReadCounts() {
    // A subfolder and a hidden entry block a new name as a file does; a file of the read that no
    // row lists is there too, and a row whose file the read does not hold is missing.
    auto read = std::make_shared<DirectoryListing>();
    read->names = {"a", "b", "c", "unlisted"};
    read->subfolders = {"sub"};
    read->otherNames = {".hidden"};
    const std::vector<RenameRow> rows =
        Rows({"a|sub", "b|.hidden", "c|unlisted", "gone|x", "c2|free"});
    // The folder's own names and the shared read count together: c2 is found in the first, a, b
    // and c in the second. Leaving out either would make rows look missing.
    const std::vector<FolderNames> folders = {{{}, {"c2"}, false, read}};
    QCOMPARE(Verdicts(rows, CheckConflicts(rows, folders)),
             (QStringList{kExists, kExists, kExists, kMissing, ""}));
}

void ConflictCheckTest::indexServesOnlyTheRowsAndFoldersItNumbered_data() {
    // The word in the change column picks the one edit that the test makes to its copies of the
    // rows and folders.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("serves");

    QTest::newRow("nothing") << "" << true;
    // The index knows the old names only: the rules may change the new ones at will.
    QTest::newRow("new-name") << "new-name" << true;
    QTest::newRow("old-name") << "old-name" << false;
    QTest::newRow("old-name-case") << "old-name-case" << false;
    QTest::newRow("rows-swapped") << "rows-swapped" << false;
    QTest::newRow("row-added") << "row-added" << false;
    QTest::newRow("row-removed") << "row-removed" << false;
    QTest::newRow("row-of-another-folder") << "row-of-another-folder" << false;
    // A copy with equal names is still another read: the index goes by the shared listing itself
    // and not by its content.
    QTest::newRow("read-again-same-names") << "read-again-same-names" << false;
    QTest::newRow("case-rule") << "case-rule" << false;
    // The same names handed over as a plain list are no substitute for the read that the index was
    // built on.
    QTest::newRow("names-given-not-read") << "names-given-not-read" << false;
    QTest::newRow("folder-unknown") << "folder-unknown" << false;
}

void ConflictCheckTest::indexServesOnlyTheRowsAndFoldersItNumbered() {
    QFETCH(QString, change);
    QFETCH(bool, serves);

    auto read = std::make_shared<DirectoryListing>();
    read->names = {"a", "b", "c"};
    const std::vector<RenameRow> numbered = Rows({"a|b", "b|x", "gone|y"});
    const ConflictIndex index(numbered, {{{}, {}, false, read}});

    // The copies start out equal to what the index was built from and share its read, so a refusal
    // to serve can only come from the one edit below.
    std::vector<RenameRow> rows = numbered;
    std::vector<FolderNames> folders = {{{}, {}, false, read}};
    if (change == "new-name")
        rows[1].newName = "a";
    else if (change == "old-name")
        rows[1].oldName = "c";
    else if (change == "old-name-case")
        rows[1].oldName = "B";
    else if (change == "rows-swapped")
        std::swap(rows[0], rows[1]);
    else if (change == "row-added")
        rows.push_back({"c", "z", {}});
    else if (change == "row-removed")
        rows.pop_back();
    else if (change == "row-of-another-folder")
        rows[2].folder = QStringLiteral("/elsewhere");
    else if (change == "read-again-same-names")
        folders[0].read = std::make_shared<DirectoryListing>(*read);
    else if (change == "case-rule")
        folders[0].ignoresCase = true;
    else if (change == "names-given-not-read")
        folders[0] = {{}, read->names, false};
    else if (change == "folder-unknown")
        folders.clear();
    // An index used past such a change would look up files by old names, row numbers or a folder
    // state that no longer hold.
    QCOMPARE(index.Serves(rows, folders), serves);
}

void ConflictCheckTest::modelShowsReasonsInColumn1() {
    RenameListModel list;
    // Attached while the list is still empty, so that the tester follows the insertion too and
    // reports a broken model rule as a test failure.
    QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
    list.AppendRows(Rows({"a|x", "b|x", "c|c"}));
    // Created after the rows went in, so it counts only what SetConflicts sends.
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);

    const std::vector<FolderNames> folders = {{{}, {"a", "b", "c"}, false}};
    list.SetConflicts(CheckConflicts(list.rows(), folders));

    QCOMPARE(changes.size(), 1);
    // One signal covers column 1 from the first row to the last, the row without a conflict
    // included.
    QCOMPARE(changes[0][0].toModelIndex(), list.index(0, 1));
    QCOMPARE(changes[0][1].toModelIndex(), list.index(2, 1));
    // The accessible description holds the reason alone, while the tooltip puts it on a line below
    // the new name. Without a conflict the description is unset and the tooltip is just the name.
    QCOMPARE(list.data(list.index(1, 1), Qt::AccessibleDescriptionRole).toString(), kSameNew);
    QCOMPARE(list.data(list.index(1, 1), Qt::ToolTipRole).toString(), "x\n" + kSameNew);
    QCOMPARE(list.data(list.index(1, 1), RenameListModel::ConflictRole).toBool(), true);
    QCOMPARE(list.data(list.index(2, 1), RenameListModel::ConflictRole).toBool(), false);
    QVERIFY(!list.data(list.index(2, 1), Qt::AccessibleDescriptionRole).isValid());
    QCOMPARE(list.data(list.index(2, 1), Qt::ToolTipRole).toString(), "c");
    // Row 1 has a conflict, but column 0 holds the old name and must show nothing of it.
    QVERIFY(!list.data(list.index(1, 0), Qt::AccessibleDescriptionRole).isValid());
    QCOMPARE(list.data(list.index(1, 0), Qt::ToolTipRole).toString(), "b");
    QCOMPARE(list.ConflictingRows(), (std::vector<int>{0, 1}));
}

void ConflictCheckTest::modelDropsVerdictsWhenRowsChange() {
    RenameListModel list;
    list.AppendRows(Rows({"a|x", "b|x", "c|y"}));
    // Rows 0 and 1 both want x, so they have verdicts to lose even with no folder known.
    list.SetConflicts(CheckConflicts(list.rows(), std::vector<FolderNames>{}));
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);

    // The former row 1 moves up to index 0 and is now alone in wanting x. A verdict kept from
    // before would be false, and one kept by row number could land on the wrong row.
    list.RemoveRows({0});

    QCOMPARE(list.ConflictingRows(), std::vector<int>{});
    QCOMPARE(list.data(list.index(0, 1), RenameListModel::ConflictRole).toBool(), false);
    // Views learn of the removal itself from the row signals; this one dataChanged makes them
    // redraw the rows whose verdicts went.
    QCOMPARE(changes.size(), 1);
}

QTEST_GUILESS_MAIN(ConflictCheckTest)
#include "ConflictCheckTest.moc"
