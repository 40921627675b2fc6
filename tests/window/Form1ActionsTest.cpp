/*
 * Drives a whole Form1 window through its widgets, keys and click handlers, then compares the list
 * rows, the files on disk and the messages that a recording presenter caught. Each test first
 * creates files under a fresh temporary folder, then builds and loads the form, which lists them,
 * and only then sets the renaming options and acts. Files made or removed after the form is loaded
 * stand for changes the list does not know about. The presenter is shared by all tests and also
 * supplies the answers to failure boxes, so its state must be cleared before each run.
 */
#include "rows/RenameListModel.h"
#include "tests/support/RecordingPresenter.h"
#include "window/FolderList.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <functional>

// The buttons and keys that act on the list and on disk, and a start with files on the
// command line.
class Form1ActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and again before each row of a data table, so
    // no run sees the files or messages of another.
    void init();

    void rowByRowRenamesEveryRowAndReportsARefusedOne();
    void rowByRowWithAnEmptyListStillFinishes();
    // Qt Test pairs a slot ending in _data with the slot of the same name: the first fills a
    // table, the second runs once per row and reads it with QFETCH.
    void fileReplacedSinceTheListingIsNotRenamed_data();
    void fileReplacedSinceTheListingIsNotRenamed();
    void noBatchRunsWithoutItsRecord_data();
    void noBatchRunsWithoutItsRecord();
    void searchAndReplaceEditsTheNewNamesAndEmptiesTheFields();
    void deleteRemovesTheSelectedRowsOnly();
    void batchFileIsWrittenAndOpened();
    void commandLineFilesAreListedInArgumentOrder();
    void oneHandedOverPathListsItsFolder_data();
    void oneHandedOverPathListsItsFolder();
    void everyHandedOverFileIsListed();
    void listFollowsTheFilesThroughBatchUndoAndReload();
    void reloadListsTheCommandLineFilesUnderTheirNewNames();
    void nameOrderBringsBackTheListingOrderAfterABatch();
    void failureBoxChoices_data();
    void failureBoxChoices();
    void closeDuringABatchStopsItAndAsksNothing();
    void startFolderThatIsNotTextIsNamedNotExchanged();
    void commandLineFolderThatIsNotTextIsNotOpened();

private:
    // The form keeps working with the shared presenter, so the caller holds it as a local that
    // ends with the test, before the next init.
    std::unique_ptr<Form1> MakeForm(const QStringList& arguments = {});
    void MakeFile(const QString& relativePath, const QByteArray& content = {});
    QStringList Files(const QString& relativeFolder) const;

    // Owns the folder on disk; replacing or destroying the object deletes the folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> temp;
    // Canonical path of the temporary folder, without a trailing slash; relative paths given to
    // the helpers are joined to it.
    QString root;
    RecordingPresenter messages;
};

void Form1ActionsTest::init() {
    // Assigning the new folder destroys the previous one, which removes the files of the run
    // before.
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    // The system's temporary path may lead through a symbolic link. Resolving it here lets the
    // tests compare paths as plain text with what the form reports.
    root = QDir(temp->path()).canonicalPath();
    messages.shown.clear();
    messages.barValues.clear();
    // The pointer still refers to the progress bar of a form that ended with its test, so it must
    // not survive into the next run.
    messages.bar = nullptr;
    messages.choices.clear();
    // The callback may have captured locals of its test by reference, as
    // closeDuringABatchStopsItAndAsksNothing does, so it must go once that test is over.
    messages.whileAsked = nullptr;
}

// Creates missing parent folders and overwrites an existing file. A failing QVERIFY here marks the
// test as failed but leaves only this helper; the calling test runs on. The file is closed on
// return, so its content is on disk for the next step.
void Form1ActionsTest::MakeFile(const QString& relativePath, const QByteArray& content) {
    const QString path = root + '/' + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

// Reads the disk afresh, independent of the form's list. The name order is case-sensitive, so
// "Banana.txt" comes before "aba", unlike in the form's list. Subfolders are left out.
QStringList Form1ActionsTest::Files(const QString& relativeFolder) const {
    return QDir(root + '/' + relativeFolder).entryList(QDir::Files, QDir::Name);
}

// Files that should appear in the list have to exist before this call, because Form1_Load fills
// the list. Without arguments the form shows root/start.
std::unique_ptr<Form1> Form1ActionsTest::MakeForm(const QStringList& arguments) {
    // Tests that create no file in the start folder still need it to exist.
    QDir().mkpath(root + "/start");
    auto form =
        std::make_unique<Form1>(Form1Setup{{{"/", {}}}, root + "/start", arguments}, messages);
    // Set before loading, so that the presenter has the bar from the first message that could
    // appear.
    messages.bar = form->ProgressBar1;
    form->Form1_Load();
    return form;
}

void Form1ActionsTest::rowByRowRenamesEveryRowAndReportsARefusedOne() {
    MakeFile("start/a.txt", "A");
    MakeFile("start/b.txt", "B");
    MakeFile("start/c.txt", "C");
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("*#");
    // The new names are computed as soon as the option and the pattern are set, before any
    // renaming starts.
    QCOMPARE(form->ListBox1->List(1, 1), "b2.txt");
    // Created after the listing, so the name is taken on disk while no row stands for it. The
    // refusal must therefore come from looking at the disk.
    MakeFile("start/b2.txt", "taken");
    form->Option2->setChecked(true);

    form->Command1_Click();
    QCOMPARE(messages.shown,
             (QStringList{"Error Renaming File: Cannot rename b.txt to b2.txt: A file of that name "
                          "exists and no row moves it away. (warning)",
                          "Rename status: Finished Renaming Files (information)"}));
    // The values pair with the two messages above: the refusal comes at row 2, the closing message
    // after row 3.
    QCOMPARE(messages.barValues, (QList<int>{2, 3}));
    // The bar goes back to zero once the closing message has been dealt with, while its maximum
    // stays at the row count.
    QCOMPARE(form->ProgressBar1->value(), 0);
    QCOMPARE(form->ProgressBar1->maximum(), 3);
    QCOMPARE(Files("start"), (QStringList{"a1.txt", "b.txt", "b2.txt", "c3.txt"}));
    // Comparing names alone would not notice an overwritten b2.txt, so the content is checked too.
    QFile kept(root + "/start/b2.txt");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), "taken");
    // The list follows the files; the refused row keeps its state.
    QCOMPARE(form->ListBox1->List(0, 0), "a1.txt");
    QCOMPARE(form->ListBox1->List(0, 1), "a1.txt");
    QCOMPARE(form->ListBox1->List(1, 0), "b.txt");
    QCOMPARE(form->ListBox1->List(1, 1), "b2.txt");
}

// With no rows the batch still reports its end, and does so exactly once.
void Form1ActionsTest::rowByRowWithAnEmptyListStillFinishes() {
    const auto form = MakeForm();
    form->Option2->setChecked(true);
    form->Command1_Click();
    QCOMPARE(messages.shown, QStringList{"Rename status: Finished Renaming Files (information)"});
    QCOMPARE(messages.barValues, QList<int>{0});
    // The maximum is 1 and not the row count of 0, because a QProgressBar whose minimum and
    // maximum are both 0 shows a busy indicator.
    QCOMPARE(form->ProgressBar1->maximum(), 1);
    QCOMPARE(form->ProgressBar1->value(), 0);
}

// Another program replaces a listed file after the listing (writes a file beside it and renames
// it over it, as editors save): "&Ok" leaves the newcomer alone, whether the rows came from the
// folder or from a file manager's selection.
void Form1ActionsTest::fileReplacedSinceTheListingIsNotRenamed_data() {
    QTest::addColumn<bool>("handedOver");
    QTest::newRow("folder") << false;
    QTest::newRow("handed-over") << true;
}
void Form1ActionsTest::fileReplacedSinceTheListingIsNotRenamed() {
    QFETCH(bool, handedOver);
    MakeFile("start/a.txt", "A");
    MakeFile("start/b.txt", "B");
    // Two paths are handed over because one alone would list its folder, the same case as the
    // other data row.
    const auto form =
        handedOver ? MakeForm({root + "/start/a.txt", root + "/start/b.txt"}) : MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);
    // Written outside the start folder but inside the same temporary tree, so it can be moved into
    // place by a plain rename.
    MakeFile("newcomer", "newcomer");
    // std::rename replaces an existing target on POSIX systems, whereas QFile::rename refuses to.
    // The name a.txt stays, but a different file now stands behind it.
    QCOMPARE(std::rename(QFile::encodeName(root + "/newcomer").constData(),
                         QFile::encodeName(root + "/start/a.txt").constData()),
             0);

    form->Command1_Click();
    QCOMPARE(messages.shown,
             (QStringList{"Error Renaming File: Cannot rename a.txt to n1.txt: The file at this "
                          "name is not the one listed. (warning)",
                          "Rename status: Finished Renaming Files (information)"}));
    // Row 2 keeps its number although row 1 was refused, so b.txt becomes n2.txt and not n1.txt.
    QCOMPARE(Files("start"), (QStringList{"a.txt", "n2.txt"}));
    QFile kept(root + "/start/a.txt");
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), "newcomer");
}

// The history folder is a link (someone else's folder): no record can be written, so neither
// method renames anything.
void Form1ActionsTest::noBatchRunsWithoutItsRecord_data() {
    QTest::addColumn<bool>("byScript");
    QTest::newRow("Shell") << true;
    QTest::newRow("API(slow)") << false;
}
void Form1ActionsTest::noBatchRunsWithoutItsRecord() {
    QFETCH(bool, byScript);
    MakeFile("start/a.txt", "A");
    MakeFile("elsewhere/kept", "");
    // The environment belongs to the whole process, so the old value is kept to be put back for
    // later tests.
    const QByteArray oldDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(root + "/data"));
    // Asked for after the variable is changed, because Qt derives this location from
    // XDG_DATA_HOME.
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Makes sure the folder and link made next land in the temporary tree and not in the user's
    // real data folder.
    QVERIFY(own.startsWith(root + "/data/"));
    QVERIFY(QDir().mkpath(own));
    // The first argument is the target and the second the link: "history" now leads to the
    // "elsewhere" folder.
    QVERIFY(QFile::link(root + "/elsewhere", own + "/history"));
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    (byScript ? form->Option1 : form->Option2)->setChecked(true);
    form->Command1_Click();
    // Restored before the comparisons, since a failing one returns from the test at once.
    qputenv("XDG_DATA_HOME", oldDataHome);
    // The refusal is the only message; no closing message claims that the batch finished.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY2(messages.shown[0].startsWith("Rename status: Nothing was renamed: the record of the "
                                          "batch, which lets it be undone, could not be written"),
             qPrintable(messages.shown[0]));
    QCOMPARE(Files("start"), QStringList{"a.txt"});
    // Nothing was written through the link either.
    QCOMPARE(Files("elsewhere"), QStringList{"kept"});
}

// Replacing "a" by "aa" shows that inserted text is not searched again: "aba" becomes "aabaa" and
// "Banana.txt" becomes "Baanaanaa.txt". Replacing inside the result would never end.
void Form1ActionsTest::searchAndReplaceEditsTheNewNamesAndEmptiesTheFields() {
    MakeFile("start/Banana.txt");
    MakeFile("start/aba");
    const auto form = MakeForm();
    form->Text2->setText("a");
    form->Text3->setText("aa");

    form->Command3_Click();
    QCOMPARE(messages.shown,
             QStringList{"Search and Replace status: Search and Replace Finished (information)"});
    QCOMPARE(messages.barValues, QList<int>{2});
    // The list ignores case when sorting, so "aba" is row 0 and "Banana.txt" row 1.
    QCOMPARE(form->ListBox1->List(0, 1), "aabaa");
    QCOMPARE(form->ListBox1->List(1, 1), "Baanaanaa.txt");
    QCOMPARE(form->ListBox1->List(1, 0), "Banana.txt");
    QCOMPARE(form->Text2->text(), "");
    QCOMPARE(form->Text3->text(), "");
    QCOMPARE(form->ProgressBar1->value(), 0);
    // Only the proposed names changed; renaming the files is a separate step.
    QCOMPARE(Files("start"), (QStringList{"Banana.txt", "aba"}));
}

void Form1ActionsTest::deleteRemovesTheSelectedRowsOnly() {
    for (const char* name : {"start/r0", "start/r1", "start/r2", "start/r3"}) {
        MakeFile(name);
    }
    const auto form = MakeForm();
    auto* selection = form->ListBox1->selectionModel();
    // Rows widens the selection to every column of the row, and Select adds to what is already
    // selected, so rows 0 and 2 end up selected together.
    const auto rows = QItemSelectionModel::Select | QItemSelectionModel::Rows;
    selection->select(form->ListBox1->Model().index(0, 0), rows);
    selection->select(form->ListBox1->Model().index(2, 0), rows);

    // Only Delete removes: not a letter, nor Backspace.
    QTest::keyClick(form->ListBox1, Qt::Key_X);
    QTest::keyClick(form->ListBox1, Qt::Key_Backspace);
    QCOMPARE(form->ListBox1->ListCount(), 4);
    // The two rows are not adjacent. Once row 0 is gone the old row 2 sits at index 1, so a
    // removal that went on using the old index would take r3 instead of r2.
    QTest::keyClick(form->ListBox1, Qt::Key_Delete);
    QCOMPARE(form->ListBox1->ListCount(), 2);
    QCOMPARE(form->ListBox1->List(0, 0), "r1");
    QCOMPARE(form->ListBox1->List(1, 0), "r3");
    // The label still shows the number of files listed, not the two rows left.
    QCOMPARE(form->Label12->text(), "4");
    QCOMPARE(form->start.nLastArg, -2);
    // Removing rows takes them out of the list and leaves the files alone.
    QCOMPARE(Files("start").size(), 4);
}

void Form1ActionsTest::batchFileIsWrittenAndOpened() {
    MakeFile("start/a b.txt");
    // A stand-in for the desktop's opener records what it was asked to open.
    MakeFile("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    // The script has to be executable to be started as a program.
    QFile::setPermissions(root + "/bin/xdg-open", QFile::ReadOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // Put in front so that this script is found before a real xdg-open; the old entries stay
    // because the script itself needs dirname.
    qputenv("PATH", QFile::encodeName(root + "/bin:") + oldPath);
    const QString oldCurrent = QDir::currentPath();
    // The batch file is written to the current folder, so that is moved into the temporary tree
    // for the duration of the click.
    QDir::setCurrent(root);
    const auto form = MakeForm();

    form->cmdCreateBatch_Click();
    // Current folder and PATH are both put back before the first comparison that could end the
    // test early.
    QDir::setCurrent(oldCurrent);
    qputenv("PATH", oldPath);
    QCOMPARE(messages.shown, QStringList{});
    QFile script(root + "/tolvane.bat");
    QVERIFY(script.open(QIODevice::ReadOnly));
    // Each line holds the full old path and the bare new name, both quoted because of the space,
    // and ends in CR LF. The row is written although its new name equals the old one.
    QCOMPARE(script.readAll(),
             "RENAME \"" + QFile::encodeName(root) + "/start/a b.txt\" \"a b.txt\"\r\n");
    QFile opened(root + "/bin/opened");
    // The opener is a separate process, so the result is polled for. The shell creates the file
    // before printf fills it, hence the check for a size above zero as well.
    QTRY_VERIFY(opened.exists() && opened.size() > 0);
    QVERIFY(opened.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(opened.readAll()), root + "/tolvane.bat");
}

void Form1ActionsTest::commandLineFilesAreListedInArgumentOrder() {
    MakeFile("start/elsewhere.doc");
    MakeFile("given/b.txt");
    MakeFile("given/a.txt");
    MakeFile("given/c.png");
    const auto form = MakeForm({root + "/given/b.txt", "", root + "/given/a.txt"});

    QCOMPARE(form->start.nLastArg, 1);
    QCOMPARE(form->Dir1->Path(), root + "/given");
    QCOMPARE(form->ListBox1->ListCount(), 2);
    QCOMPARE(form->ListBox1->List(0, 0), "b.txt");
    QCOMPARE(form->ListBox1->List(1, 0), "a.txt");
    QCOMPARE(form->Label12->text(), "2");
    QStringList entries;
    for (int i = 0; i < form->Combo1->count(); ++i) {
        entries << form->Combo1->itemText(i);
    }
    // The filter covers the folder's files and not just the rows: c.png was not handed over, yet
    // PNG is offered.
    QCOMPARE(entries, (QStringList{"*", "TXT", "PNG"}));

    // Later refills list the same files again, whatever the folder or the filter.
    const int png = form->Combo1->findText("PNG");
    form->Combo1->setCurrentIndex(png);
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the test emits it itself.
    emit form->Combo1->activated(png);
    QCOMPARE(form->ListBox1->List(0, 0), "b.txt");
    QVERIFY(form->Dir1->SetPath(root + "/start"));
    QCOMPARE(form->ListBox1->ListCount(), 2);
    QCOMPARE(form->ListBox1->List(1, 0), "a.txt");
}

void Form1ActionsTest::oneHandedOverPathListsItsFolder_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("rows");
    // Row indexes expected to be selected; empty when the argument names a folder or a file that
    // is not there.
    QTest::addColumn<std::vector<int>>("selected");
    // The order ignores case, which puts "Makefile" last, at index 2. The subfolder v1.2 is not
    // listed.
    const QStringList given{"a.txt", "b.txt", "Makefile"};
    QTest::newRow("file") << "given/b.txt"
                          << "given" << given << std::vector<int>{1};
    // A name without a dot is still recognised as a file, so its parent folder is opened and its
    // row selected.
    QTest::newRow("file-without-dot") << "given/Makefile"
                                      << "given" << given << std::vector<int>{2};
    QTest::newRow("folder") << "given"
                            << "given" << given << std::vector<int>{};
    // The reverse case: a dot in a folder's name must not make it pass for a file.
    QTest::newRow("folder-with-dot")
        << "given/v1.2"
        << "given/v1.2" << QStringList{"inner.txt"} << std::vector<int>{};
    // The file is missing but its folder exists, so the folder is listed with nothing selected.
    QTest::newRow("file-gone-folder-there") << "given/gone.txt"
                                            << "given" << given << std::vector<int>{};
    // With the folder missing as well, the form stays with its start folder.
    QTest::newRow("folder-gone") << "nowhere/x.txt"
                                 << "start" << QStringList{"here.txt"} << std::vector<int>{};
}

// One path alone is no command-line use: the folder is listed, as if opened in the folder list.
void Form1ActionsTest::oneHandedOverPathListsItsFolder() {
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    QFETCH(QStringList, rows);
    QFETCH(std::vector<int>, selected);
    MakeFile("start/here.txt");
    MakeFile("given/a.txt");
    MakeFile("given/b.txt");
    MakeFile("given/Makefile");
    MakeFile("given/v1.2/inner.txt");
    const auto form = MakeForm({root + '/' + argument});
    // A single path leaves nLastArg at 0, while two files give 1.
    QCOMPARE(form->start.nLastArg, 0);
    QCOMPARE(form->Dir1->Path(), root + '/' + folder);
    QStringList listed;
    for (int row = 0; row < form->ListBox1->ListCount(); ++row)
        listed << form->ListBox1->List(row, 0);
    QCOMPARE(listed, rows);
    QCOMPARE(form->ListBox1->SelectedRows(), selected);
}

// Guards against an upper limit on the number of files, and against sorting: text order would
// place f10.txt before f2.txt, but row 100 has to be f101.txt, as in the arguments.
void Form1ActionsTest::everyHandedOverFileIsListed() {
    QStringList arguments;
    for (int i = 1; i <= 150; ++i) {
        const QString name = QString("given/f%1.txt").arg(i);
        MakeFile(name);
        arguments << root + '/' + name;
    }
    const auto form = MakeForm(arguments);
    QCOMPARE(form->ListBox1->ListCount(), 150);
    QCOMPARE(form->ListBox1->List(100, 0), "f101.txt");
    QCOMPARE(form->ListBox1->List(149, 0), "f150.txt");
    QCOMPARE(form->Label12->text(), "150");
}

void Form1ActionsTest::listFollowsTheFilesThroughBatchUndoAndReload() {
    MakeFile("start/a.txt", "A");
    MakeFile("start/b.txt", "B");
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);
    // Shows each row as "old>new", so one comparison covers both columns and the row order.
    const auto rows = [&] {
        QStringList shown;
        for (int i = 0; i < form->ListBox1->ListCount(); ++i)
            shown << form->ListBox1->List(i, 0) + ">" + form->ListBox1->List(i, 1);
        return shown;
    };
    form->Command1_Click();
    // After the batch the old-name column holds the new names, so both columns agree.
    QCOMPARE(rows(), (QStringList{"n1.txt>n1.txt", "n2.txt>n2.txt"}));
    QCOMPARE(form->Label12->text(), "2");
    // A row whose new name is already that of its own file does not count as a conflict.
    QVERIFY(form->ListBox1->Model().ConflictingRows().empty());

    // The undo brings the rows back with the files, ready to be renamed again.
    form->UndoLastRenaming();
    QCOMPARE(Files("start"), (QStringList{"a.txt", "b.txt"}));
    // The undo restores the old names only; the proposed names stay, so the same batch can run
    // again at once.
    QCOMPARE(rows(), (QStringList{"a.txt>n1.txt", "b.txt>n2.txt"}));
    form->Command1_Click();
    QCOMPARE(Files("start"), (QStringList{"n1.txt", "n2.txt"}));
    // A second "&Ok" finds nothing to do, rather than every row gone.
    messages.shown.clear();
    form->Command1_Click();
    QCOMPARE(messages.shown, QStringList{"Rename status: Finished Renaming Files (information)"});
    QCOMPARE(rows(), (QStringList{"n1.txt>n1.txt", "n2.txt>n2.txt"}));

    MakeFile("start/c.txt", "C");
    QVERIFY(form->actionReload->shortcut() == QKeySequence(Qt::Key_F5));
    form->actionReload->trigger();
    // The reload picks up c.txt, which sorts first and takes number 1. The others move down, so
    // n1.txt is now to become n2.txt and n2.txt to become n3.txt.
    QCOMPARE(rows(), (QStringList{"c.txt>n1.txt", "n1.txt>n2.txt", "n2.txt>n3.txt"}));
    QCOMPARE(form->Label12->text(), "3");
}

// A reload has to follow the handed-over files to their new names: the original paths no longer
// exist, and listing the whole folder would bring in other.txt.
void Form1ActionsTest::reloadListsTheCommandLineFilesUnderTheirNewNames() {
    MakeFile("given/a.txt");
    MakeFile("given/b.txt");
    MakeFile("given/other.txt");
    const auto form = MakeForm({root + "/given/a.txt", root + "/given/b.txt"});
    form->Check1->setChecked(true);
    // The pattern "*_#" turns a.txt in row 1 into a_1.txt and b.txt in row 2 into b_2.txt.
    form->Text4->setText("*_#");
    form->Option2->setChecked(true);
    form->Command1_Click();
    QCOMPARE(Files("given"), (QStringList{"a_1.txt", "b_2.txt", "other.txt"}));
    form->Reload();
    QCOMPARE(form->ListBox1->ListCount(), 2);
    QCOMPARE(form->ListBox1->List(0, 0), "a_1.txt");
    QCOMPARE(form->ListBox1->List(1, 0), "b_2.txt");
}

// Eight rows, every second one stale (its file gone since the list was made).
// "Order rows by" > Name puts the rows back in the listing's order, also when a batch renamed
// them before they were first reordered (the order was once kept by the names of the listing,
// which the renamed rows no longer have).
void Form1ActionsTest::nameOrderBringsBackTheListingOrderAfterABatch() {
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        MakeFile(QString("start/") + name);
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Option2->setChecked(true);
    form->Command1_Click();
    QCOMPARE(Files("start"), (QStringList{"n1.txt", "n2.txt", "n3.txt"}));
    const auto oldNames = [&] {
        QStringList names;
        for (int row = 0; row < form->ListBox1->ListCount(); ++row)
            names << form->ListBox1->List(row, 0);
        return names;
    };
    // Finds a context menu entry by its text, looking at the list's own actions and one level of
    // submenus. It returns null when nothing matches, so the entries are checked before they are
    // triggered.
    const auto action = [&](const QString& text) -> QAction* {
        for (QAction* action : form->ListBox1->actions()) {
            if (action->text() == text)
                return action;
            if (action->menu() != nullptr)
                for (QAction* choice : action->menu()->actions())
                    if (choice->text() == text)
                        return choice;
        }
        return nullptr;
    };
    QVERIFY(action("Move selected rows down") != nullptr && action("Name") != nullptr);

    form->ListBox1->selectRow(0);
    action("Move selected rows down")->trigger();
    // The first row changed places with the second, which gives the next step an order to undo.
    QCOMPARE(oldNames(), (QStringList{"n2.txt", "n1.txt", "n3.txt"}));
    action("Name")->trigger();
    QCOMPARE(oldNames(), (QStringList{"n1.txt", "n2.txt", "n3.txt"}));
}

void Form1ActionsTest::failureBoxChoices_data() {
    using Choice = MessagePresenter::FailureChoice;
    QTest::addColumn<QList<Choice>>("choices");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("files");
    // Each arg call fills the lowest numbered place marker left, so arg(2).arg(2) gives "f2.txt to
    // n2.txt".
    const QString box = "Error Renaming File: Cannot rename f%1.txt to n%2.txt: The file no "
                        "longer exists. (choice)";
    // Rows 2, 4, 6 and 8 fail. The box appears for row 2 only; the other three failures are
    // gathered in the closing message, and the four odd rows are renamed.
    QTest::newRow("skip-all/one-closing-message")
        << QList<Choice>{Choice::SkipAll}
        << QStringList{box.arg(2).arg(2),
                       "Rename status: Finished Renaming Files\nFiles that could not be "
                       "renamed: 3\nf4.txt -> n4.txt: The file no longer exists.\nf6.txt -> "
                       "n6.txt: The file no longer exists.\nf8.txt -> n8.txt: The file no longer "
                       "exists. (warning)"}
        << QStringList{"n1.txt", "n3.txt", "n5.txt", "n7.txt"};
    // Row 2 is passed over and row 4 stops the batch. Rows 1 and 3 are renamed, which makes 2, and
    // rows 5 to 8 are not tried, which makes 4; of those, f5.txt and f7.txt still exist.
    QTest::newRow("stop/no-further-row")
        << QList<Choice>{Choice::GoOn, Choice::Stop}
        << QStringList{box.arg(2).arg(2), box.arg(4).arg(4),
                       "Rename status: Stopped. Files renamed: 2; rows not tried: 4. (warning)"}
        << QStringList{"f5.txt", "f7.txt", "n1.txt", "n3.txt"};
}

void Form1ActionsTest::failureBoxChoices() {
    QFETCH(QList<MessagePresenter::FailureChoice>, choices);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, files);
    for (int i = 1; i <= 8; ++i)
        MakeFile(QString("start/f%1.txt").arg(i));
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    // The files go only after the form has listed them, so their rows stay in the list and fail
    // during the batch.
    for (int i = 2; i <= 8; i += 2)
        QVERIFY(QFile::remove(QString("%1/start/f%2.txt").arg(root).arg(i)));
    form->Option2->setChecked(true);
    // One answer is used for each box, in this order.
    messages.choices = choices;
    form->Command1_Click();
    QCOMPARE(messages.shown, shown);
    QCOMPARE(Files("start"), files);
}

void Form1ActionsTest::closeDuringABatchStopsItAndAsksNothing() {
    for (int i = 1; i <= 4; ++i)
        MakeFile(QString("start/f%1.txt").arg(i));
    const auto form = MakeForm();
    // The window must be visible first, or the check that it has gone at the end would prove
    // nothing.
    form->show();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    QVERIFY(QFile::remove(root + "/start/f2.txt"));
    form->Option2->setChecked(true);
    // The answer says to carry on, so it is the close request and not the choice that ends the
    // batch.
    messages.choices = {MessagePresenter::FailureChoice::GoOn};
    // Runs while the failure box for f2.txt is open. close() returns false because the window
    // cannot go away in the middle of a batch; it disappears once the batch has stopped.
    messages.whileAsked = [&] { QVERIFY(!form->close()); };
    form->Command1_Click();
    QCOMPARE(messages.shown.size(), 1); // the failure's box, and no closing message
    QVERIFY(!form->isVisible());
    // f1.txt was renamed before the box appeared; f3.txt and f4.txt were not touched after it.
    QCOMPARE(Files("start"), (QStringList{"f3.txt", "f4.txt", "n1.txt"}));
}

void Form1ActionsTest::startFolderThatIsNotTextIsNamedNotExchanged() {
    // Built directly instead of through MakeForm, because this case needs an empty start folder
    // and a ready-made message. The presenter therefore has no progress bar here.
    Form1 form({{{"/", {}}}, {}, {}, "The folder /x/\uFFFD cannot be opened."}, messages);
    form.Form1_Load();
    // The window is up before the message shows.
    QVERIFY(messages.shown.isEmpty());
    QCOMPARE(form.Dir1->Path(), QDir::homePath());
    // The message is delivered later from the event loop, which QTRY_COMPARE keeps running while
    // it waits.
    QTRY_COMPARE(messages.shown, QStringList{"Tolvane: The folder /x/\uFFFD cannot be opened. The "
                                             "window shows " +
                                             QDir::homePath() + " instead. (warning)"});
}

void Form1ActionsTest::commandLineFolderThatIsNotTextIsNotOpened() {
    // The handed-over files are in a folder named "\xff", which reads as U+FFFD; the folder
    // named by U+FFFD's own bytes is the look-alike that must not be opened.
    MakeFile("\uFFFD/a.txt");
    MakeFile("\uFFFD/b.txt");
    const QString shown = root + "/\uFFFD";
    // Two paths, so this goes the way of handed-over files and not that of a single path opening
    // its folder.
    const auto form = MakeForm({shown + "/a.txt", shown + "/b.txt"});
    // The folder exists under exactly this name, yet the form stays with its start folder, because
    // the replacement character may stand for bytes that could not be read.
    QCOMPARE(form->Dir1->Path(), root + "/start");
    QTRY_COMPARE(messages.shown,
                 QStringList{"Tolvane: The folder " + shown +
                             " cannot be opened: its name is not valid text in this system's "
                             "encoding, and the text it reads as could name another folder. The "
                             "window shows " +
                             root + "/start instead. (warning)"});
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    form->Command1_Click();
    // Even after a renaming is asked for, the files in the look-alike folder keep their names.
    QCOMPARE(Files("\uFFFD"), (QStringList{"a.txt", "b.txt"}));
}

// Supplies main with a QApplication, which the widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(Form1ActionsTest)
#include "Form1ActionsTest.moc"
