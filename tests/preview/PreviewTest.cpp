/*
 * Checks the new names that the rules give and what a preview pass writes into a rename list.
 * NewName is tested for one name and one index at a time; UpdatePreview then runs over a filled
 * list, and its results are read back from column 1. The rules build on one another: the template
 * replaces what stands before the last dot, and the case rule then works on the template's result.
 * EnableControls and DisableControls are checked through the states they return. The last tests
 * follow an overlong name from NewName through the list to CheckConflicts.
 */
#include "preview/Preview.h"
#include "TrickyNames.h"
#include "preview/ConflictCheck.h"
#include "rows/RenameListModel.h"
#include "tests/support/TestRows.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace TrickyNames;

// Test columns keep their values by meta type, which is what lets a whole PreviewRules be a column
// and be fetched again. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PreviewRules)

namespace {

using enum SpaceMode;
using enum CaseMode;

// The values are passed on by position, so the parameters must keep the order that PreviewRules
// expects.
PreviewRules Rules(SpaceMode space, bool templateOn, const QString& templateText, int startNumber,
                   CaseMode caseMode) {
    return {space, templateOn, templateText, startNumber, caseMode};
}

const PreviewRules kNoRule = Rules(Off, false, "", 1, NoChange);

// Reads column 1 of every row in the list, also of rows a pass has emptied; those give an empty
// string, so the result is as long as the list.
QStringList NewNames(const RenameListModel& list) {
    QStringList names;
    for (int row = 0; row < list.ListCount(); ++row)
        names << list.List(row, 1);
    return names;
}

} // namespace

class PreviewTest : public QObject {
    Q_OBJECT

private slots:
    void newName_data();
    void newName();
    void enableControls_data();
    void enableControls();
    void disableControlsTurnsEverythingOff();
    void updatePreviewCountsAndFillsColumn1();
    void updatePreviewOnEmptyListDisablesAll();
    void updatePreviewCountsCommandLineRows();
    void updatePreviewClearsRowsBeyondCount();
    void countersFollowPositionsAfterRemoval();
    void updatePreviewKeepsSelection();
    void laterPassOverwritesCellsWhole();
    void namesStopJustPastTheLongest_data();
    void namesStopJustPastTheLongest();
};

void PreviewTest::newName_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<int>("index");
    QTest::addColumn<PreviewRules>("rules");
    QTest::addColumn<QString>("expected");

    // Start 7 plus index 2 gives 9, padded to 09. The template has no *, so nothing of the old
    // base is left; only .jpg survives, and the case rule turns it into .JPG.
    QTest::newRow("worked-example/pic-09")
        << "my  trip.jpg" << 2 << Rules(Reduce, true, "Pic_##", 7, UpperExtension) << "Pic_09.JPG";

    // No rule leaves every name as it is, character for character.
    for (const auto& [tag, name] : kCatalogue)
        QTest::addRow("no-rule/%s", tag) << name << 0 << kNoRule << name;
    // A case rule of NotChosen must leave the name alone just as NoChange does, although the two
    // differ in EnableControls.
    QTest::newRow("no-rule/nothing-selected")
        << kGreek << 0 << Rules(Off, false, "", 1, NotChosen) << kGreek;
    QTest::newRow("no-rule/space-off-keeps-blanks")
        << kBlanks << 0 << Rules(Off, false, "", 1, NoChange) << kBlanks;

    QTest::newRow("space/before-split")
        << "my file .txt" << 0 << Rules(Remove, false, "", 1, NoChange) << "myfile.txt";
    // Each run of blanks shrinks to one, but the blanks at the start and before the dot are not
    // trimmed away. CapitalizeWords also lowers the extension, so .JPG becomes .jpg.
    QTest::newRow("space/reduce-then-capitalize")
        << kBlanks << 0 << Rules(Reduce, false, "", 1, CapitalizeWords) << " My Trip .jpg";

    QTest::newRow("template/keeps-extension")
        << kBlanks << 0 << Rules(Off, true, "Photo_###", 1, NoChange) << "Photo_001.JPG";
    // The last dot splits the name: the stem is archive.tar and the extension .gz. A counter of
    // width 1 shows the start number 4 without padding.
    QTest::newRow("template/several-dots-stem")
        << kSeveralDots << 0 << Rules(Off, true, "*_#", 4, NoChange) << "archive.tar_4.gz";
    // The only dot comes first, so the stem is empty and the whole old name counts as extension.
    QTest::newRow("template/leading-dot-empty-stem")
        << kLeadingDot << 0 << Rules(Off, true, "[*]", 1, NoChange) << "[].profile";
    QTest::newRow("template/trailing-dot")
        << kTrailingDot << 0 << Rules(Off, true, "X_*", 1, NoChange) << "X_name.";
    QTest::newRow("template/markers-in-name")
        << kMarkers << 0 << Rules(Off, true, "Doc_##_*", 1, NoChange) << "Doc_01_a#b*c.txt";
    QTest::newRow("template/no-markers-same-base")
        << "a.jpg" << 5 << Rules(Off, true, "Fixed", 1, NoChange) << "Fixed.jpg";
    // An empty template is still a template: it replaces the base with nothing instead of leaving
    // the old one.
    QTest::newRow("template/empty-gives-dot-extension")
        << "a.jpg" << 0 << Rules(Off, true, "", 1, NoChange) << ".jpg";
    QTest::newRow("template/off-ignores-its-text")
        << "a.jpg" << 0 << Rules(Off, false, "X##", 1, NoChange) << "a.jpg";

    // A name without a dot: the template's result alone, which the case rule takes as all
    // extension.
    QTest::newRow("no-dot/template")
        << kNoDot << 0 << Rules(Off, true, "Doc_##", 1, NoChange) << "Doc_01";
    QTest::newRow("no-dot/template-stem")
        << kNoDot << 2 << Rules(Off, true, "*-##", 1, NoChange) << "README-03";
    // LowerBase finds no base to change in a name that is all extension, so the capital D stays.
    // LowerExtension in the next row lowers the whole name.
    QTest::newRow("no-dot/template-case-1")
        << kNoDot << 0 << Rules(Off, true, "Doc_##", 1, LowerBase) << "Doc_01";
    QTest::newRow("no-dot/template-case-2")
        << kNoDot << 0 << Rules(Off, true, "Doc_##", 1, LowerExtension) << "doc_01";
    // The dot that the template brings in does not become a new split point. The old name had
    // none, so Doc.01 is still all extension and UpperBase leaves it alone.
    QTest::newRow("no-dot/template-with-dot-case-4")
        << kNoDot << 0 << Rules(Off, true, "Doc.##", 1, UpperBase) << "Doc.01";
    QTest::newRow("no-dot/template-with-dot-case-5")
        << kNoDot << 0 << Rules(Off, true, "doc.##", 1, UpperExtension) << "DOC.01";
    QTest::newRow("no-dot/case-1")
        << kNoDot << 0 << Rules(Off, false, "", 1, LowerBase) << "README";
    QTest::newRow("no-dot/case-2")
        << kNoDot << 0 << Rules(Off, false, "", 1, LowerExtension) << "readme";

    // The base ends where the template's result ends, not at the first dot: a.b_x is upper-cased
    // as a whole, and the old extension stays as it was.
    QTest::newRow("case/after-template-base-only")
        << "x.TXT" << 0 << Rules(Off, true, "a.b_*", 1, UpperBase) << "A.B_X.TXT";
    QTest::newRow("case/capitalize-after-template")
        << "my trip.JPG" << 0 << Rules(Off, true, "* ##", 1, CapitalizeWords) << "My Trip 01.jpg";
    QTest::newRow("case/several-dots-mode-4")
        << kSeveralDots << 0 << Rules(Off, false, "", 1, UpperBase) << "ARCHIVE.TAR.gz";
    QTest::newRow("case/greek-mode-6")
        << kGreek << 0 << Rules(Off, false, "", 1, UpperAll) << QStringLiteral("ZOË ΩΜΈΓΑ.TXT");
    // Upper-casing can make a name longer: the sharp s becomes SS, so 10 units turn into 11.
    QTest::newRow("case/sharp-s-mode-6")
        << kSharpS << 0 << Rules(Off, false, "", 1, UpperAll) << QStringLiteral("STRASSE.TXT");
    // The two leading blanks shrink to one, which stays behind the template's last underscore. The
    // counter is 1 + 41 = 42. Only .GZ is the extension; tar belongs to the stem and keeps its
    // small t, so a dot does not start a new word.
    QTest::newRow("all-rules/bench-rules")
        << QStringLiteral("  zoë   ωμέγα.tar.GZ") << 41
        << Rules(Reduce, true, "Photo_####_*", 1, CapitalizeWords)
        << QStringLiteral("Photo_0042_ Zoë Ωμέγα.tar.gz");
}

void PreviewTest::newName() {
    QFETCH(QString, oldName);
    QFETCH(int, index);
    QFETCH(PreviewRules, rules);
    QFETCH(QString, expected);
    QCOMPARE(NewName(oldName, index, rules), expected);
}

// With the template on, its text alone decides: both states need a # or a *, even when a case rule
// is set. With the template off, the text is ignored, batchEnabled holds, and okEnabled depends on
// the case rule.
void PreviewTest::enableControls_data() {
    QTest::addColumn<PreviewRules>("rules");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("batchEnabled");

    QTest::newRow("template-on/counter") << Rules(Off, true, "A##", 1, NoChange) << true << true;
    QTest::newRow("template-on/stem") << Rules(Off, true, "x*", 1, NoChange) << true << true;
    QTest::newRow("template-on/neither")
        << Rules(Off, true, "Fixed", 1, LowerAll) << false << false;
    QTest::newRow("template-on/empty") << Rules(Off, true, "", 1, LowerAll) << false << false;
    QTest::newRow("template-off/case-0")
        << Rules(Off, false, "Fixed", 1, NoChange) << false << true;
    // A blanks rule does not count towards okEnabled, even though it can change names.
    QTest::newRow("template-off/case-0-space-rule-2")
        << Rules(Remove, false, "", 1, NoChange) << false << true;
    // NotChosen is different from NoChange here: it turns okEnabled on.
    QTest::newRow("template-off/case-minus-1")
        << Rules(Off, false, "", 1, NotChosen) << true << true;
    QTest::newRow("template-off/case-3") << Rules(Off, false, "", 1, LowerAll) << true << true;
    QTest::newRow("template-off/case-7")
        << Rules(Off, false, "", 1, CapitalizeWords) << true << true;
    QTest::newRow("template-off/text-ignored")
        << Rules(Off, false, "Fixed", 1, NoChange) << false << true;
}

void PreviewTest::enableControls() {
    QFETCH(PreviewRules, rules);
    QFETCH(bool, okEnabled);
    QFETCH(bool, batchEnabled);
    const ControlStates states = EnableControls(rules);
    // rulesEnabled must hold for every set of rules in the table; only DisableControls and a pass
    // over an empty list turn it off.
    QVERIFY(states.rulesEnabled);
    QCOMPARE(states.okEnabled, okEnabled);
    QCOMPARE(states.batchEnabled, batchEnabled);
}

void PreviewTest::disableControlsTurnsEverythingOff() {
    const ControlStates states = DisableControls();
    QVERIFY(!states.rulesEnabled);
    QVERIFY(!states.okEnabled);
    QVERIFY(!states.batchEnabled);
}

void PreviewTest::updatePreviewCountsAndFillsColumn1() {
    RenameListModel list;
    Fill(list, {"a.jpg", "b.png", "c.gif", "d.jpg", "e.jpg", "f.jpg", "g.jpg", "h.jpg", "i.jpg",
                "j.JPG"});
    // A last argument of 0 takes the rows the list itself has, here ten.
    const PreviewOutcome outcome = UpdatePreview(list, Rules(Off, true, "IMG_#", 1, NoChange), 0);
    QCOMPARE(outcome.rowCount, 10);
    QCOMPARE(outcome.fileCountText, "10");
    QVERIFY(outcome.controls.rulesEnabled);
    QCOMPARE(NewNames(list),
             QStringList({"IMG_1.jpg", "IMG_2.png", "IMG_3.gif", "IMG_4.jpg", "IMG_5.jpg",
                          "IMG_6.jpg", "IMG_7.jpg", "IMG_8.jpg", "IMG_9.jpg", "IMG_10.JPG"}));
    // The pass writes the new name only; the old name in column 0 must stay.
    QCOMPARE(list.List(9, 0), "j.JPG");
}

void PreviewTest::updatePreviewOnEmptyListDisablesAll() {
    RenameListModel list;
    // The spy shows that a pass without rows reports no change at all, since there is no valid
    // cell range to name.
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    const PreviewOutcome outcome =
        UpdatePreview(list, Rules(Reduce, true, "A##", 1, CapitalizeWords), 0);
    QCOMPARE(outcome.rowCount, 0);
    QCOMPARE(outcome.fileCountText, "0");
    QVERIFY(!outcome.controls.rulesEnabled);
    QVERIFY(!outcome.controls.okEnabled);
    QVERIFY(!outcome.controls.batchEnabled);
    QCOMPARE(changes.count(), 0);
}

void PreviewTest::updatePreviewCountsCommandLineRows() {
    RenameListModel list;
    Fill(list, {"one.txt", "two.txt", "three.txt"});
    // A last argument above 0 is the index of the last row to preview, so 2 stands for three rows.
    const PreviewOutcome outcome = UpdatePreview(list, Rules(Off, false, "", 1, UpperBase), 2);
    QCOMPARE(outcome.rowCount, 3);
    QCOMPARE(outcome.fileCountText, "3");
    QCOMPARE(NewNames(list), QStringList({"ONE.txt", "TWO.txt", "THREE.txt"}));
}

void PreviewTest::updatePreviewClearsRowsBeyondCount() {
    // Search-and-replace may have written column 1; every pass starts from empty cells.
    RenameListModel list;
    Fill(list, {"a.txt", "b.txt", "c.txt", "d.txt"});
    list.setData(list.index(3, 1), "edited");
    // The argument 1 covers rows 0 and 1. Rows 2 and 3 must end up empty, including the edited
    // text in row 3, or old previews would stay visible beside rows that were not counted.
    const PreviewOutcome outcome = UpdatePreview(list, kNoRule, 1);
    QCOMPARE(outcome.fileCountText, "2");
    QCOMPARE(NewNames(list), QStringList({"a.txt", "b.txt", "", ""}));
}

void PreviewTest::countersFollowPositionsAfterRemoval() {
    RenameListModel list;
    Fill(list, {"a.jpg", "b.png", "c.gif", "d.tif", "e.bmp"});
    const PreviewRules rules = Rules(Off, true, "P_##", 1, NoChange);
    UpdatePreview(list, rules, 0);
    // Both indexes refer to the list as it was before the call: b.png and d.tif go. If row 1 went
    // first and 3 were then counted anew, e.bmp would be lost instead of d.tif.
    list.RemoveRows({1, 3});
    // Removal alone keeps the names the last pass gave.
    QCOMPARE(NewNames(list), QStringList({"P_01.jpg", "P_03.gif", "P_05.bmp"}));
    // Only a new pass closes the gaps, because the counter comes from the row's present position:
    // c.gif moves from index 2 to 1 and so from 03 to 02.
    const PreviewOutcome outcome = UpdatePreview(list, rules, 0);
    QCOMPARE(outcome.fileCountText, "3");
    QCOMPARE(NewNames(list), QStringList({"P_01.jpg", "P_02.gif", "P_03.bmp"}));
}

void PreviewTest::updatePreviewKeepsSelection() {
    RenameListModel list;
    Fill(list, {"a.txt", "b.txt", "c.txt"});
    QItemSelectionModel selection(&list);
    selection.select(list.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // The spies are set up after Fill, so they count only what the pass itself emits.
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);

    UpdatePreview(list, Rules(Off, false, "", 1, UpperAll), 0);

    // One signal has to span column 1 from the first row to the last, rather than one signal for
    // each row.
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), list.index(0, 1));
    QCOMPARE(changes[0][1].toModelIndex(), list.index(2, 1));
    // A model reset would make the selection model drop its selection, so the pass must not use
    // one.
    QCOMPARE(resets.count(), 0);
    QCOMPARE(selection.selectedRows(), QModelIndexList({list.index(1, 0)}));
    QCOMPARE(list.List(1, 1), "B.TXT");
}

void PreviewTest::laterPassOverwritesCellsWhole() {
    // A pass reuses the memory of the cells it overwrites; a shorter name must leave nothing of
    // the longer one, and a text the cell shared with a caller must stay as the caller has it.
    RenameListModel list;
    Fill(list, {"a.jpg", "b.jpg"});
    UpdatePreview(list, Rules(Off, true, "A_much_longer_template_##", 1, UpperAll), 0);
    // QString shares its data between copies, so this text and the cell may use the same memory
    // when the next pass writes.
    const QString edited = "edited.jpg";
    list.setData(list.index(1, 1), edited);
    UpdatePreview(list, Rules(Off, true, "#", 1, NoChange), 0);
    QCOMPARE(NewNames(list), QStringList({"1.jpg", "2.jpg"}));
    QCOMPARE(edited, "edited.jpg");
}

// The moc include needs only the class declaration, so the two members defined after it still
// belong to this test.
QTEST_GUILESS_MAIN(PreviewTest)
#include "PreviewTest.moc"

void PreviewTest::namesStopJustPastTheLongest_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<PreviewRules>("rules");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("cut");

    // 255 units is the longest a name can be; one more and building stops.
    const QString x251(251, u'x');
    // 251 units and the four of .txt make exactly 255.
    QTest::newRow("longest/255-kept")
        << "a.txt" << Rules(Off, true, x251, 1, NoChange) << x251 + ".txt" << false;
    // All 256 units are still there, yet the name counts as cut: the flag says that it went past
    // the longest, not that letters are missing.
    QTest::newRow("longest/256-is-too-long")
        << "a.txt" << Rules(Off, true, x251 + "y", 1, NoChange) << x251 + "y.txt" << true;
    // The template builds no more than it keeps, however many stems it holds.
    QTest::newRow("stems/32767-cut-in-the-base")
        << "abc.txt" << Rules(Off, true, QString(32767, u'*'), 1, NoChange)
        << QString("abc").repeated(86).left(256) << true;
    // 100 stems of four units would give 400; 64 of them fill the 256. The letters stay small
    // although UpperAll is set.
    QTest::newRow("stems/no-dot-cut") << "abcd" << Rules(Off, true, QString(100, u'*'), 1, UpperAll)
                                      << QString("abcd").repeated(64) << true;
    // A cut name goes through no further step: the case rule never sees it.
    QTest::newRow("stems/case-left-out")
        << "ab.txt" << Rules(Reduce, true, QString(300, u'*'), 1, UpperAll)
        << QString("ab").repeated(128) << true;
    // 400 hashes are 100 counters of width four, and 64 of them reach 256 units.
    QTest::newRow("counters/9999-cut")
        << "a.txt" << Rules(Off, true, QString(400, u'#'), 9999, NoChange)
        << QString("9999").repeated(64) << true;
}

void PreviewTest::namesStopJustPastTheLongest() {
    QFETCH(QString, oldName);
    QFETCH(PreviewRules, rules);
    QFETCH(QString, expected);
    QFETCH(bool, cut);
    QCOMPARE(NewName(oldName, 0, rules), expected);

    RenameListModel list;
    // The name under test sits in row 1, behind a short one, so the pass has to judge each row by
    // itself and not carry a cut over from its neighbour.
    Fill(list, {"short.txt", oldName});
    UpdatePreview(list, rules, 0);
    // The expected text is built anew for index 1, because the counter differs from the check
    // above: 9999 becomes 10000 in this row.
    QCOMPARE(list.List(1, 1), NewName(oldName, 1, rules));
    QCOMPARE(list.rows()[1].newNameCut, cut);
    // What a row holds stays near the longest name, whatever the template asked for.
    QVERIFY(list.rows()[1].newName.capacity() < 4 * 256);
    // No folder names are given, so the check has only the rows to go by.
    const std::vector<RowCheck> checks = CheckConflicts(list.rows(), std::vector<FolderNames>{});
    // The flag and the reported problem must agree in both directions: a cut name is TooLong, and
    // one of 255 units is not.
    QCOMPARE(checks[1].nameProblem == NameProblem::TooLong, cut);
}
