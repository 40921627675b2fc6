/*
 * Checks the steps and refusals that PlanRenames works out from lists of names, without touching a
 * disk. Cases are written as "old|new" texts that Rows turns into rows; Steps and Refusals turn
 * the plan back into texts, so the order is compared along with the content. A chain has to start
 * at its free end, a cycle has to pass through a temporary name, and a refused row holds back the
 * rows that wait on it. The last test hands over the folder as a DirectoryListing instead of a
 * plain list of names.
 */
#include "renaming/RenamePlan.h"
#include "tests/support/TestRows.h"

#include <QTest>

#include <algorithm>

namespace {

// The part before the bar. These names stand for the files present in the folder, so each row has
// its source.
QStringList OldNames(const QStringList& pairs) {
    QStringList names;
    for (const QString& pair : pairs)
        names << pair.section('|', 0, 0);
    return names;
}

// Keeps only the two names of a step. Its row, wait and cycle are compared in
// stepsCarryTheirRowWaitAndCycle.
QStringList Steps(const RenamePlan& plan) {
    QStringList steps;
    for (const RenameStep& step : plan.steps)
        steps << step.from + QLatin1Char('|') + step.to;
    return steps;
}

QStringList Refusals(const RenamePlan& plan) {
    QStringList refusals;
    // Row indexes count from 0 but the texts from 1, so a refusal of index 0 reads "row 1".
    for (const RowRefusal& refusal : plan.refused)
        refusals << QStringLiteral("row %1: %2").arg(refusal.row + 1).arg(refusal.reason);
    return refusals;
}

QStringList ShiftedUp(int count, bool ascending) {
    QStringList pairs;
    // Numbers are padded to three digits: 9 gives "IMG_009|IMG_010" and 100 gives
    // "IMG_100|IMG_101".
    for (int i = 1; i <= count; ++i)
        pairs << QStringLiteral("IMG_%1|IMG_%2")
                     .arg(i, 3, 10, QLatin1Char('0'))
                     .arg(i + 1, 3, 10, QLatin1Char('0'));
    if (!ascending)
        std::reverse(pairs.begin(), pairs.end());
    return pairs;
}

} // namespace

class RenamePlanTest : public QObject {
    Q_OBJECT

private slots:
    void plans_data();
    void plans();
    void shiftByOne_data();
    void shiftByOne();
    void stepsCarryTheirRowWaitAndCycle();
    void temporaryMissesAnEntryOfTheRead_data();
    void temporaryMissesAnEntryOfTheRead();
};

void RenamePlanTest::plans_data() {
    QTest::addColumn<QStringList>("pairs");
    // Names that are in the folder without a row of their own, so nothing in the batch will move
    // them away.
    QTest::addColumn<QStringList>("alsoPresent");
    QTest::addColumn<bool>("ignoresCase");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("refused");

    const QStringList none;
    // Rows that do not depend on each other keep the order of the list, and a row with an
    // unchanged name still gets a step.
    QTest::newRow("plain/row-order-kept") << QStringList{"c|z", "a|x", "b|b"} << none << false
                                          << QStringList{"c|z", "a|x", "b|b"} << none;
    // b has to move to c before a can take its name, so the steps run against the order of the
    // list.
    QTest::newRow("chain/forward")
        << QStringList{"a|b", "b|c"} << none << false << QStringList{"b|c", "a|b"} << none;
    QTest::newRow("chain/backward")
        << QStringList{"b|c", "a|b"} << none << false << QStringList{"b|c", "a|b"} << none;
    // Only b|c is pulled forward, to just before the row that waits on it. The unrelated rows stay
    // where they were around the chain.
    QTest::newRow("chain/others-keep-their-place")
        << QStringList{"p|q", "a|b", "x|y", "b|c"} << none << false
        << QStringList{"p|q", "b|c", "a|b", "x|y"} << none;
    // A cycle has no free end. Moving a aside frees its name for b, that frees b, and the last
    // step brings the file set aside to its new name.
    QTest::newRow("cycle/swap") << QStringList{"a|b", "b|a"} << none << false
                                << QStringList{"a|.tolvane-swap-1", "b|a", ".tolvane-swap-1|b"}
                                << none;
    // After a is set aside the rest runs as a chain from the freed name: c to a, b to c, then the
    // temporary to b. Three rows thus need four steps.
    QTest::newRow("cycle/three") << QStringList{"a|b", "b|c", "c|a"} << none << false
                                 << QStringList{"a|.tolvane-swap-1", "c|a", "b|c",
                                                ".tolvane-swap-1|b"}
                                 << none;
    // Each cycle is completed before the next begins and gets a temporary name with its own
    // number.
    QTest::newRow("cycle/two-cycles")
        << QStringList{"a|b", "b|a", "x|y", "y|x"} << none << false
        << QStringList{"a|.tolvane-swap-1", "b|a", ".tolvane-swap-1|b",
                       "x|.tolvane-swap-2", "y|x", ".tolvane-swap-2|y"}
        << none;
    QTest::newRow("cycle/temporary-misses-a-file")
        << QStringList{"a|b", "b|a"} << QStringList{".tolvane-swap-1"} << false
        << QStringList{"a|.tolvane-swap-2", "b|a", ".tolvane-swap-2|b"} << none;
    QTest::newRow("cycle/temporary-misses-a-file-in-other-case")
        << QStringList{"a|b", "b|a"} << QStringList{".TOLVANE-SWAP-1"} << true
        << QStringList{"a|.tolvane-swap-2", "b|a", ".tolvane-swap-2|b"} << none;
    // The first temporary name is free in the folder but is the new name of the third row, so the
    // planner has to pass over it as well.
    QTest::newRow("cycle/temporary-misses-a-new-name")
        << QStringList{"a|b", "b|a", "c|.tolvane-swap-1"} << none << false
        << QStringList{"a|.tolvane-swap-2", "b|a", ".tolvane-swap-2|b", "c|.tolvane-swap-1"}
        << none;
    // Where case is ignored both spellings mean the same entry, so the target looks taken by the
    // file itself. The detour through a temporary name avoids that.
    QTest::newRow("case-only/ignoring-case")
        << QStringList{"photo.jpg|Photo.JPG"} << none << true
        << QStringList{"photo.jpg|.tolvane-swap-1", ".tolvane-swap-1|Photo.JPG"} << none;
    QTest::newRow("case-only/case-sensitive") << QStringList{"photo.jpg|Photo.JPG"} << none << false
                                              << QStringList{"photo.jpg|Photo.JPG"} << none;
    QTest::newRow("refused/untouched-target")
        << QStringList{"a|c", "b|d"} << QStringList{"c"} << false << QStringList{"b|d"}
        << QStringList{"row 1: A file of that name exists and no row moves it away."};
    QTest::newRow("refused/duplicates")
        << QStringList{"a|x", "b|x", "c|y"} << none << false << QStringList{"c|y"}
        << QStringList{"row 1: Another row gets the same new name.",
                       "row 2: Another row gets the same new name."};
    // The refusal travels back along the chain: c has no new name, so b cannot move, so a cannot
    // either. Each row names the one directly ahead of it, and x|y is still planned.
    QTest::newRow("refused/link-holds-back-its-chain")
        << QStringList{"a|b", "b|c", "c|", "x|y"} << none << false << QStringList{"x|y"}
        << QStringList{"row 1: Waits on row 2 (b), which cannot be renamed.",
                       "row 2: Waits on row 3 (c), which cannot be renamed.",
                       "row 3: The new name is empty."};
}

void RenamePlanTest::plans() {
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, alsoPresent);
    QFETCH(bool, ignoresCase);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, refused);

    // Every old name counts as present, so a case lists only the additional files.
    const QStringList present = OldNames(pairs) + alsoPresent;
    const std::vector<FolderNames> folders = {
        {{}, std::vector<QString>(present.begin(), present.end()), ignoresCase}};
    const RenamePlan plan = PlanRenames(Rows(pairs), folders);
    QCOMPARE(Steps(plan), steps);
    QCOMPARE(Refusals(plan), refused);
}

void RenamePlanTest::shiftByOne_data() {
    QTest::addColumn<bool>("ascending");
    QTest::newRow("list-ascending") << true;
    QTest::newRow("list-descending") << false;
}

void RenamePlanTest::shiftByOne() {
    QFETCH(bool, ascending);
    // The plan has to be the same whichever way the list is sorted.
    const QStringList pairs = ShiftedUp(100, ascending);
    const QStringList present = OldNames(pairs);
    const RenamePlan plan = PlanRenames(
        Rows(pairs), {{{}, std::vector<QString>(present.begin(), present.end()), false}});

    // The highest number moves first, into the free IMG_101, and each frees the next one down.
    QCOMPARE(Steps(plan), ShiftedUp(100, false));
    QVERIFY(plan.refused.empty());
}

void RenamePlanTest::stepsCarryTheirRowWaitAndCycle() {
    const RenamePlan plan =
        PlanRenames(Rows({"a|b", "b|c", "x|y", "y|x"}), {{{}, {"a", "b", "x", "y"}, false}});
    // The fields after the names are the row waited on and the cycle, with -1 for none. The wait
    // is a row index and not a step position: a|b waits on 1, although b|c is the first step. Row
    // 2 appears twice because it opens and closes cycle 0.
    const std::vector<RenameStep> expected = {
        {1, "b", "c", -1, -1, {}},
        {0, "a", "b", 1, -1, {}},
        {2, "x", ".tolvane-swap-1", -1, 0, {}},
        {3, "y", "x", -1, 0, {}},
        {2, ".tolvane-swap-1", "y", -1, 0, {}},
    };
    QCOMPARE(plan.steps, expected);
}

void RenamePlanTest::temporaryMissesAnEntryOfTheRead_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("file") << "file";
    QTest::newRow("folder") << "folder";
    QTest::newRow("other") << "other";
}

// The folder given as its read, as the window plans a batch: any entry of the read at the first
// temporary name is passed over, as a name given one by one is.
void RenamePlanTest::temporaryMissesAnEntryOfTheRead() {
    QFETCH(QString, kind);
    auto read = std::make_shared<DirectoryListing>();
    read->names = {"a", "b"};
    // Puts the first temporary name into one of the three lists of the read, chosen by the kind.
    // Whichever list it is, the plan has to move on to number 2.
    const QString taken = QStringLiteral(".tolvane-swap-1");
    (kind == "file"     ? read->names
     : kind == "folder" ? read->subfolders
                        : read->otherNames)
        .push_back(taken);
    // The list of plain names is left empty, so the planner can learn of the taken name only from
    // the read.
    const RenamePlan plan = PlanRenames(Rows({"a|b", "b|a"}), {{{}, {}, false, read}});
    QCOMPARE(Steps(plan), (QStringList{"a|.tolvane-swap-2", "b|a", ".tolvane-swap-2|b"}));
    QVERIFY(plan.refused.empty());
}

QTEST_GUILESS_MAIN(RenamePlanTest)
#include "RenamePlanTest.moc"
