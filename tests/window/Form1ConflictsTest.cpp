#include "journal/JournalStore.h"
#include "renaming/RowRemoval.h"
#include "rows/RenameListModel.h"
#include "tests/support/RecordingPresenter.h"
#include "tests/support/TestFiles.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

// The conflicts marked in the list as the rules change and the list is edited, and the list's
// context menu: select the conflicting rows, undo the last renaming.
class Form1ConflictsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void conflictsFollowEveryPreviewAndEdit();
    void aRuleChangeShowsItsNamesBeforeItsMarks();
    void selectConflictingRows();
    void undoLastRenamingAfterAConfirmation();
    void undoHistoryOutlivesTheWindow();
    void undoScriptBesideTheClosingMessage_data();
    void undoScriptBesideTheClosingMessage();
    void marksAfterABatchAndItsUndoSeeTheFolderAsItIsNow();
    void unfinishedBatchOfferedAtStart_data();
    void unfinishedBatchOfferedAtStart();

private:
    std::unique_ptr<Form1> MakeForm(const QStringList& files);
    QStringList Files() const;
    static QStringList Marks(const Form1& form);

    std::unique_ptr<QTemporaryDir> temp;
    QString folder;
    RecordingPresenter messages;
};

void Form1ConflictsTest::initTestCase() {
    // The undo script goes to the private script folder: a test one, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void Form1ConflictsTest::init() {
    // Each test starts with no batch records, so none of an earlier run can be offered.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + "/history")
        .removeRecursively();
    temp = std::make_unique<QTemporaryDir>();
    folder = QDir(temp->path()).canonicalPath();
    messages = {};
}

std::unique_ptr<Form1> Form1ConflictsTest::MakeForm(const QStringList& files) {
    for (const QString& name : files) {
        QFile file(folder + '/' + name);
        file.open(QIODevice::WriteOnly);
        file.write(name.toUtf8());
    }
    auto form = std::make_unique<Form1>(Form1Setup{{{"/", {}}}, folder, {}}, messages);
    form->Form1_Load();
    return form;
}

QStringList Form1ConflictsTest::Files() const {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

// Each row's mark as the accessible description of its new name gives it (its tooltip shows it
// beneath the name); "" for a row that can be renamed.
QStringList Form1ConflictsTest::Marks(const Form1& form) {
    const RenameListModel& model = form.ListBox1->Model();
    QStringList marks;
    for (int row = 0; row < model.ListCount(); ++row)
        marks << model.data(model.index(row, 1), Qt::AccessibleDescriptionRole).toString();
    return marks;
}

void Form1ConflictsTest::conflictsFollowEveryPreviewAndEdit() {
    const auto form = MakeForm({"a.txt", "b.txt", "keep.txt"});
    QCOMPARE(Marks(*form), (QStringList{"", "", ""}));

    form->Check1->setChecked(true);
    form->Text4->setText("keep");
    const QString same = "Another row gets the same new name.";
    QTRY_COMPARE(Marks(*form), (QStringList{same, same, ""}));

    form->Text4->setText("n#");
    QTRY_COMPARE(Marks(*form), (QStringList{"", "", ""}));

    form->Text2->setText("n2");
    form->Text3->setText("keep");
    form->Command3_Click();
    QCOMPARE(Marks(*form), (QStringList{"", "", ""}));
    form->Text2->setText("n1");
    form->Text3->setText("n3");
    form->Command3_Click();
    QCOMPARE(Marks(*form),
             (QStringList{same, "Waits on row 3 (keep.txt), which cannot be renamed.", same}));

    // Row 3 (keep.txt -> n3.txt) goes: row 2 now wants the name of a file that stays.
    form->ListBox1->selectRow(2);
    form->ListBox1_KeyDown(kDeleteKeyCode, 0);
    QCOMPARE(Marks(*form),
             (QStringList{"", "A file of that name exists and no row moves it away."}));
}

void Form1ConflictsTest::aRuleChangeShowsItsNamesBeforeItsMarks() {
    const auto form = MakeForm({"a.txt", "b.txt", "keep.txt"});
    form->Check1->setChecked(true);
    form->Text4->setText("keep");
    // The check waits for the event loop, which paints the new names first.
    QCOMPARE(form->ListBox1->List(0, 1), "keep.txt");
    QCOMPARE(form->ListBox1->List(1, 1), "keep.txt");
    QCOMPARE(Marks(*form), (QStringList{"", "", ""}));
    const QString same = "Another row gets the same new name.";
    QTRY_COMPARE(Marks(*form), (QStringList{same, same, ""}));

    // Asked for before the check has run, the conflicting rows are those of the names shown.
    form->Text4->setText("n#");
    form->actionSelectConflicts->trigger();
    QCOMPARE(form->ListBox1->SelectedRows(), std::vector<int>{});
    form->Text4->setText("keep");
    form->actionSelectConflicts->trigger();
    QCOMPARE(form->ListBox1->SelectedRows(), (std::vector<int>{0, 1}));
    QCOMPARE(Marks(*form), (QStringList{same, same, ""}));
}

void Form1ConflictsTest::selectConflictingRows() {
    const auto form = MakeForm({"a.txt", "b.txt", "c.txt", "d.txt"});
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Text2->setText("n3");
    form->Text3->setText("n1");
    form->Command3_Click();
    form->ListBox1->selectRow(1);

    form->actionSelectConflicts->trigger();

    QCOMPARE(form->ListBox1->SelectedRows(), (std::vector<int>{0, 2}));
    QVERIFY(form->ListBox1->actions().contains(form->actionSelectConflicts));
    QVERIFY(form->ListBox1->actions().contains(form->actionUndo));
    QCOMPARE(form->ListBox1->contextMenuPolicy(), Qt::ActionsContextMenu);
}

void Form1ConflictsTest::undoLastRenamingAfterAConfirmation() {
    const auto form = MakeForm({"a.txt", "b.txt"});
    QVERIFY(!form->actionUndo->isEnabled());
    QCOMPARE(form->actionUndo->shortcut(), QKeySequence(QKeySequence::Undo));
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);
    form->Command1_Click();
    QCOMPARE(Files(), (QStringList{"n1.txt", "n2.txt"}));
    QVERIFY(form->actionUndo->isEnabled());
    const QString undoScript =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
        "/tolvane-undo.bat";
    QVERIFY(QFile::exists(undoScript));

    messages.answer = false;
    form->actionUndo->trigger();
    QCOMPARE(messages.asked,
             QStringList{"Undo last renaming: Give the 2 files of the last renaming their old "
                         "names back?"});
    QCOMPARE(Files(), (QStringList{"n1.txt", "n2.txt"}));

    messages.answer = true;
    messages.shown.clear();
    form->actionUndo->trigger();
    QCOMPARE(Files(), (QStringList{"a.txt", "b.txt"}));
    QCOMPARE(messages.shown, QStringList{"Undo last renaming: Every file of the last renaming has "
                                         "its old name again. (information)"});
    QVERIFY(!form->actionUndo->isEnabled());
    QFile emptied(undoScript);
    QVERIFY(emptied.open(QIODevice::ReadOnly));
    QCOMPARE(emptied.readAll(), QByteArray());
}

// Each batch is kept in the user's records: a window started again in the folder undoes the
// newest one, then the one before it.
void Form1ConflictsTest::undoHistoryOutlivesTheWindow() {
    const auto renameAll = [&](const QStringList& files, const QString& text) {
        const auto form = MakeForm(files);
        form->Check1->setChecked(true);
        form->Option2->setChecked(true);
        form->Text4->setText(text);
        form->Command1_Click();
    };
    renameAll({"a.txt", "b.txt"}, "n#");
    renameAll({}, "m#");
    QCOMPARE(Files(), (QStringList{"m1.txt", "m2.txt"}));
    const auto form = MakeForm({});
    QVERIFY(form->actionUndo->isEnabled());
    form->actionUndo->trigger();
    QCOMPARE(Files(), (QStringList{"n1.txt", "n2.txt"}));
    QVERIFY(form->actionUndo->isEnabled());
    form->actionUndo->trigger();
    QCOMPARE(Files(), (QStringList{"a.txt", "b.txt"}));
    QVERIFY(!form->actionUndo->isEnabled());
}

// The undo script is written while the closing message is read: the message says when a
// script line cannot hold the batch's names (the script is then left empty, so an older undo is
// never run by mistake), and a script that could not be written is told once the message is
// closed. The window's undo holds the batch either way.
void Form1ConflictsTest::undoScriptBesideTheClosingMessage_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("blocked"); // a folder stands at the script's name
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("script"); // %1: the listed folder
    QTest::addColumn<QString>("toldAfter");
    const QString walkedBack =
        "RENAME \"%1/n2.txt\" \"b.txt\"\r\nRENAME \"%1/n1.txt\" \"a.txt\"\r\n";
    QTest::newRow("written") << QStringList{"a.txt", "b.txt"} << false << "" << walkedBack << "";
    QTest::newRow("a quote in a name")
        << QStringList{"a.txt", "say \"b\".txt"} << false
        << "\nSome names cannot be written as script lines; \"Undo last renaming\" in the "
           "window holds this batch."
        << ""
        << "";
    QTest::newRow("not written") << QStringList{"a.txt", "b.txt"} << true << ""
                                 << ""
                                 << "\n\"Undo last renaming\" in the window holds this batch.";
}

void Form1ConflictsTest::undoScriptBesideTheClosingMessage() {
    QFETCH(QStringList, files);
    QFETCH(bool, blocked);
    QFETCH(QString, note);
    QFETCH(QString, script);
    QFETCH(QString, toldAfter);
    const QString undoScript =
        QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
        "/tolvane-undo.bat";
    QFile::remove(undoScript);
    const auto cleanUp = qScopeGuard([&] { QDir(undoScript).removeRecursively(); });
    if (blocked)
        QVERIFY(QDir().mkpath(undoScript));
    const auto form = MakeForm(files);
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);

    form->Command1_Click();

    QCOMPARE(Files(), (QStringList{"n1.txt", "n2.txt"}));
    QCOMPARE(messages.shown.size(), toldAfter.isEmpty() ? 1 : 2);
    QCOMPARE(messages.shown[0], "Rename status: Finished Renaming Files" + note + " (information)");
    if (!toldAfter.isEmpty()) {
        QVERIFY2(messages.shown[1].startsWith("Rename status: The file " + undoScript +
                                              " could not be written: "),
                 qPrintable(messages.shown[1]));
        QVERIFY(messages.shown[1].endsWith(toldAfter + " (warning)"));
    } else {
        QFile written(undoScript);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), script.arg(folder).toUtf8());
    }
    QVERIFY(form->actionUndo->isEnabled());
}

// The marks after a batch and after its undo come from the folder's read updated by their
// moves: a name the batch freed is free, a name it took is taken, and keep.txt, left out of the
// list, still stands.
void Form1ConflictsTest::marksAfterABatchAndItsUndoSeeTheFolderAsItIsNow() {
    const auto form = MakeForm({"a.txt", "b.txt", "keep.txt"});
    form->ListBox1->selectRow(2);
    form->ListBox1_KeyDown(kDeleteKeyCode, 0);
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);
    form->Command1_Click();
    QCOMPARE(Files(), (QStringList{"keep.txt", "n1.txt", "n2.txt"}));
    const auto replace = [&](const QString& search, const QString& replacement) {
        form->Text2->setText(search);
        form->Text3->setText(replacement);
        form->Command3_Click();
    };
    const QString exists = "A file of that name exists and no row moves it away.";
    replace("n1", "a");
    replace("n2", "keep");
    QCOMPARE(Marks(*form), (QStringList{"", exists}));

    form->actionUndo->trigger();
    QCOMPARE(Files(), (QStringList{"a.txt", "b.txt", "keep.txt"}));
    // The rows show their old names again and keep their new ones (a.txt, keep.txt).
    replace("a", "n2");
    replace("keep", "n1");
    QCOMPARE(Marks(*form), (QStringList{"", ""}));
    replace("n1", "keep");
    QCOMPARE(Marks(*form), (QStringList{"", exists}));
}

void Form1ConflictsTest::unfinishedBatchOfferedAtStart_data() {
    QTest::addColumn<bool>("finish");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("finish") << true << QStringList{"a.txt=b.txt", "b.txt=a.txt"};
    QTest::newRow("roll-back") << false << QStringList{"a.txt=a.txt", "b.txt=b.txt"};
}

// A swap killed after its first step, its marks lost: the window started in the folder offers
// to finish it or roll it back, and lists the files under the names they then have.
void Form1ConflictsTest::unfinishedBatchOfferedAtStart() {
    QFETCH(bool, finish);
    QFETCH(QStringList, after);
    for (const char* name : {"a.txt", "b.txt"}) {
        QFile file(folder + '/' + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(name);
    }
    const auto identity = [&](const QString& name) {
        FileOperations::Identity found;
        PosixFileOperations().StatAt(AT_FDCWD, QFile::encodeName(folder + '/' + name).toStdString(),
                                     found);
        return found.file();
    };
    BatchRecord record;
    record.folderPath = QFile::encodeName(folder).toStdString();
    record.folder = FolderHandle::Open(record.folderPath).identity();
    record.steps = {{"a.txt", ".tolvane-swap-1", identity("a.txt"), 0},
                    {"b.txt", "a.txt", identity("b.txt"), 0},
                    {".tolvane-swap-1", "b.txt", identity("a.txt"), 0}};
    JournalStore store = JournalStore::Open(
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .toStdString());
    std::string error;
    store.Begin(record, error);
    QVERIFY(QFile::rename(folder + "/a.txt", folder + "/.tolvane-swap-1"));
    messages.answer = finish;

    const auto form = MakeForm({});

    QCOMPARE(messages.asked,
             QStringList{"Unfinished renaming: A renaming of 2 files in this folder stopped before "
                         "its end. Finish it?\n\nYes gives every file its planned name, No gives "
                         "every file its old name back."});
    QCOMPARE(Contents(folder), after);
    const RenameListModel& model = form->ListBox1->Model();
    QCOMPARE(model.ListCount(), 2);
    QCOMPARE(model.List(0, 0), QString("a.txt"));
    QCOMPARE(model.List(1, 0), QString("b.txt"));
}

QTEST_MAIN(Form1ConflictsTest)
#include "Form1ConflictsTest.moc"
