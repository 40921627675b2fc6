#include "TrickyNames.h"
#include "preview/Preview.h"
#include "preview/RenameListModel.h"

#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

using namespace TrickyNames;

Q_DECLARE_METATYPE(PreviewRules)

namespace {

PreviewRules Rules(const QString& spaceRule, int templateSwitch, const QString& templateText,
                   int startNumber, int caseMode) {
    return {spaceRule, templateSwitch, templateText, startNumber, caseMode};
}

const PreviewRules kNoRule = Rules("0", 0, "", 1, 0);

void Fill(RenameListModel& list, const QStringList& oldNames) {
    for (const QString& name : oldNames)
        list.AddItem(name);
}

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
};

void PreviewTest::newName_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<int>("index");
    QTest::addColumn<PreviewRules>("rules");
    QTest::addColumn<QString>("expected");

    QTest::newRow("worked-example/pic-09")
        << "my  trip.jpg" << 2 << Rules("1", 1, "Pic_##", 7, 5) << "Pic_09.JPG";

    // No rule leaves every name as it is, character for character.
    for (const auto& [tag, name] : kCatalogue)
        QTest::addRow("no-rule/%s", tag) << name << 0 << kNoRule << name;
    QTest::newRow("no-rule/nothing-selected") << kGreek << 0 << Rules("0", 0, "", 1, -1) << kGreek;
    QTest::newRow("no-rule/unknown-space-caption")
        << kBlanks << 0 << Rules("3", 0, "", 1, 0) << kBlanks;

    QTest::newRow("space/before-split")
        << "my file .txt" << 0 << Rules("2", 0, "", 1, 0) << "myfile.txt";
    QTest::newRow("space/reduce-then-capitalize")
        << kBlanks << 0 << Rules("1", 0, "", 1, 7) << " My Trip .jpg";

    QTest::newRow("template/keeps-extension")
        << kBlanks << 0 << Rules("0", 1, "Photo_###", 1, 0) << "Photo_001.JPG";
    QTest::newRow("template/several-dots-stem")
        << kSeveralDots << 0 << Rules("0", 1, "*_#", 4, 0) << "archive.tar_4.gz";
    QTest::newRow("template/leading-dot-empty-stem")
        << kLeadingDot << 0 << Rules("0", 1, "[*]", 1, 0) << "[].profile";
    QTest::newRow("template/trailing-dot")
        << kTrailingDot << 0 << Rules("0", 1, "X_*", 1, 0) << "X_name.";
    QTest::newRow("template/markers-in-name")
        << kMarkers << 0 << Rules("0", 1, "Doc_##_*", 1, 0) << "Doc_01_a#b*c.txt";
    QTest::newRow("template/no-markers-same-base")
        << "a.jpg" << 5 << Rules("0", 1, "Fixed", 1, 0) << "Fixed.jpg";
    QTest::newRow("template/empty-gives-dot-extension")
        << "a.jpg" << 0 << Rules("0", 1, "", 1, 0) << ".jpg";
    QTest::newRow("template/switch-other-than-1-is-off")
        << "a.jpg" << 0 << Rules("0", 2, "X##", 1, 0) << "a.jpg";

    // A name without a dot: the template's result alone, which the case rule takes as all
    // extension.
    QTest::newRow("no-dot/template") << kNoDot << 0 << Rules("0", 1, "Doc_##", 1, 0) << "Doc_01";
    QTest::newRow("no-dot/template-stem")
        << kNoDot << 2 << Rules("0", 1, "*-##", 1, 0) << "README-03";
    QTest::newRow("no-dot/template-case-1")
        << kNoDot << 0 << Rules("0", 1, "Doc_##", 1, 1) << "Doc_01";
    QTest::newRow("no-dot/template-case-2")
        << kNoDot << 0 << Rules("0", 1, "Doc_##", 1, 2) << "doc_01";
    QTest::newRow("no-dot/template-with-dot-case-4")
        << kNoDot << 0 << Rules("0", 1, "Doc.##", 1, 4) << "Doc.01";
    QTest::newRow("no-dot/template-with-dot-case-5")
        << kNoDot << 0 << Rules("0", 1, "doc.##", 1, 5) << "DOC.01";
    QTest::newRow("no-dot/case-1") << kNoDot << 0 << Rules("0", 0, "", 1, 1) << "README";
    QTest::newRow("no-dot/case-2") << kNoDot << 0 << Rules("0", 0, "", 1, 2) << "readme";

    QTest::newRow("case/after-template-base-only")
        << "x.TXT" << 0 << Rules("0", 1, "a.b_*", 1, 4) << "A.B_X.TXT";
    QTest::newRow("case/capitalize-after-template")
        << "my trip.JPG" << 0 << Rules("0", 1, "* ##", 1, 7) << "My Trip 01.jpg";
    QTest::newRow("case/several-dots-mode-4")
        << kSeveralDots << 0 << Rules("0", 0, "", 1, 4) << "ARCHIVE.TAR.gz";
    QTest::newRow("case/greek-mode-6")
        << kGreek << 0 << Rules("0", 0, "", 1, 6) << QStringLiteral("ZOË ΩΜΈΓΑ.TXT");
    QTest::newRow("case/sharp-s-mode-6")
        << kSharpS << 0 << Rules("0", 0, "", 1, 6) << QStringLiteral("STRASSE.TXT");
    QTest::newRow("all-rules/bench-rules")
        << QStringLiteral("  zoë   ωμέγα.tar.GZ") << 41 << Rules("1", 1, "Photo_####_*", 1, 7)
        << QStringLiteral("Photo_0042_ Zoë Ωμέγα.tar.gz");
}

void PreviewTest::newName() {
    QFETCH(QString, oldName);
    QFETCH(int, index);
    QFETCH(PreviewRules, rules);
    QFETCH(QString, expected);
    QCOMPARE(NewName(oldName, index, rules), expected);
}

void PreviewTest::enableControls_data() {
    QTest::addColumn<PreviewRules>("rules");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("batchEnabled");

    QTest::newRow("template-on/counter") << Rules("0", 1, "A##", 1, 0) << true << true;
    QTest::newRow("template-on/stem") << Rules("0", 1, "x*", 1, 0) << true << true;
    QTest::newRow("template-on/neither") << Rules("0", 1, "Fixed", 1, 3) << false << false;
    QTest::newRow("template-on/empty") << Rules("0", 1, "", 1, 3) << false << false;
    QTest::newRow("template-off/case-0") << Rules("0", 0, "Fixed", 1, 0) << false << true;
    QTest::newRow("template-off/case-0-space-rule-2") << Rules("2", 0, "", 1, 0) << false << true;
    QTest::newRow("template-off/case-minus-1") << Rules("0", 0, "", 1, -1) << true << true;
    QTest::newRow("template-off/case-3") << Rules("0", 0, "", 1, 3) << true << true;
    QTest::newRow("template-off/case-7") << Rules("0", 0, "", 1, 7) << true << true;
    QTest::newRow("template-2/counts-as-off") << Rules("0", 2, "Fixed", 1, 0) << false << true;
}

void PreviewTest::enableControls() {
    QFETCH(PreviewRules, rules);
    QFETCH(bool, okEnabled);
    QFETCH(bool, batchEnabled);
    const ControlStates states = EnableControls(rules);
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
    const PreviewOutcome outcome = UpdatePreview(list, Rules("0", 1, "IMG_#", 1, 0), 0);
    QCOMPARE(outcome.rowCount, 10);
    QCOMPARE(outcome.fileCountText, "10");
    QVERIFY(outcome.controls.rulesEnabled);
    QCOMPARE(NewNames(list),
             QStringList({"IMG_1.jpg", "IMG_2.png", "IMG_3.gif", "IMG_4.jpg", "IMG_5.jpg",
                          "IMG_6.jpg", "IMG_7.jpg", "IMG_8.jpg", "IMG_9.jpg", "IMG_10.JPG"}));
    QCOMPARE(list.List(9, 0), "j.JPG");
}

void PreviewTest::updatePreviewOnEmptyListDisablesAll() {
    RenameListModel list;
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    const PreviewOutcome outcome = UpdatePreview(list, Rules("1", 1, "A##", 1, 7), 0);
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
    const PreviewOutcome outcome = UpdatePreview(list, Rules("0", 0, "", 1, 4), 2);
    QCOMPARE(outcome.rowCount, 3);
    QCOMPARE(outcome.fileCountText, "3");
    QCOMPARE(NewNames(list), QStringList({"ONE.txt", "TWO.txt", "THREE.txt"}));
}

void PreviewTest::updatePreviewClearsRowsBeyondCount() {
    // Search-and-replace may have written column 1; every pass starts from empty cells.
    RenameListModel list;
    Fill(list, {"a.txt", "b.txt", "c.txt", "d.txt"});
    list.SetNewName(3, "edited");
    const PreviewOutcome outcome = UpdatePreview(list, kNoRule, 1);
    QCOMPARE(outcome.fileCountText, "2");
    QCOMPARE(NewNames(list), QStringList({"a.txt", "b.txt", "", ""}));
}

void PreviewTest::countersFollowPositionsAfterRemoval() {
    RenameListModel list;
    Fill(list, {"a.jpg", "b.png", "c.gif", "d.tif", "e.bmp"});
    const PreviewRules rules = Rules("0", 1, "P_##", 1, 0);
    UpdatePreview(list, rules, 0);
    list.RemoveRows({1, 3});
    // Removal alone keeps the names the last pass gave.
    QCOMPARE(NewNames(list), QStringList({"P_01.jpg", "P_03.gif", "P_05.bmp"}));
    const PreviewOutcome outcome = UpdatePreview(list, rules, 0);
    QCOMPARE(outcome.fileCountText, "3");
    QCOMPARE(NewNames(list), QStringList({"P_01.jpg", "P_02.gif", "P_03.bmp"}));
}

void PreviewTest::updatePreviewKeepsSelection() {
    RenameListModel list;
    Fill(list, {"a.txt", "b.txt", "c.txt"});
    QItemSelectionModel selection(&list);
    selection.select(list.index(1, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy changes(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy resets(&list, &QAbstractItemModel::modelReset);

    UpdatePreview(list, Rules("0", 0, "", 1, 6), 0);

    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toModelIndex(), list.index(0, 1));
    QCOMPARE(changes[0][1].toModelIndex(), list.index(2, 1));
    QCOMPARE(resets.count(), 0);
    QCOMPARE(selection.selectedRows(), QModelIndexList({list.index(1, 0)}));
    QCOMPARE(list.List(1, 1), "B.TXT");
}

void PreviewTest::laterPassOverwritesCellsWhole() {
    // A pass reuses the memory of the cells it overwrites; a shorter name must leave nothing of
    // the longer one, and a text the cell shared with a caller must stay as the caller has it.
    RenameListModel list;
    Fill(list, {"a.jpg", "b.jpg"});
    UpdatePreview(list, Rules("0", 1, "A_much_longer_template_##", 1, 6), 0);
    const QString edited = "edited.jpg";
    list.SetNewName(1, edited);
    UpdatePreview(list, Rules("0", 1, "#", 1, 0), 0);
    QCOMPARE(NewNames(list), QStringList({"1.jpg", "2.jpg"}));
    QCOMPARE(edited, "edited.jpg");
}

QTEST_GUILESS_MAIN(PreviewTest)
#include "PreviewTest.moc"
