/*
 * Works a Form1 through its controls on small file trees and reads back its rows, fields and
 * enabled states. A test makes its files first and then calls MakeForm, because loading the window
 * is what reads the start folder; a file made later isn't listed until a folder is opened anew.
 * Drives are plain folders of the tree given as volumes, so a folder that doesn't exist plays a
 * drive without a disk. The window's messages go to a recording presenter that init resets, as one
 * fixture object serves the whole run.
 */
#include "window/Form1.h"
#include "rows/RenameListModel.h"
#include "tests/support/RecordingPresenter.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

class Form1Test : public QObject {
    Q_OBJECT

private slots:
    void init();

    void startupListsTheStartFolder();
    void startupInAnEmptyFolderDisablesTheRules();
    void driveChangeCascadesThroughFolderFileListFilterListAndPreview();
    void openingTheOpenFolderAgainRefillsNothing();
    void extensionPickNarrowsTheListUntilTheFolderChanges();
    void typingIntoTheFilterChangesNothing();
    void spinnerStepsTheStartNumber_data();
    void spinnerStepsTheStartNumber();
    void startNumberFieldKeepsInStepWithTheSpinner();
    void templateSwitchLeavesOkDisabledUntilTheNextRuleChange();
    void spaceOptionsRerunThePreview();
    void unreadableDriveShowsItsMessageOnceAndGoesBack();
    void diskInsertedWhileTheMessageIsOpenIsOpened();
    void cancelClosesTheWindow();

private:
    std::unique_ptr<Form1> MakeForm(std::vector<Volume> extraVolumes = {});
    void MakeFile(const QString& relativePath);
    QStringList Rows(const Form1& form) const;

    std::unique_ptr<QTemporaryDir> temp;
    QString root;
    RecordingPresenter messages;
};

void Form1Test::init() {
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    // Tests compare Dir1 and File1 paths with root as text, so the temporary path is taken with
    // its symbolic links resolved.
    root = QDir(temp->path()).canonicalPath();
    messages.shown.clear();
    // A callback left over from an earlier test would otherwise run at this test's first message
    // and make files in its tree.
    messages.whileOpen = nullptr;
    messages.answer = false;
}

// Makes an empty file and the folders above it. A failed check returns from this helper, not from
// the test that called it.
void Form1Test::MakeFile(const QString& relativePath) {
    const QString path = root + '/' + relativePath;
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

// The root volume comes first, so in Drive1 index 0 is the drive the window starts on and an extra
// volume is index 1. The caller has to have made the start folder by now.
std::unique_ptr<Form1> Form1Test::MakeForm(std::vector<Volume> extraVolumes) {
    std::vector<Volume> volumes{{"/", {}}};
    volumes.insert(volumes.end(), extraVolumes.begin(), extraVolumes.end());
    auto form = std::make_unique<Form1>(Form1Setup{volumes, root + "/start", {}}, messages);
    form->Form1_Load();
    return form;
}

// One string for each row, old name and new name, so a single comparison checks the names, their
// order and the preview.
QStringList Form1Test::Rows(const Form1& form) const {
    QStringList rows;
    for (int i = 0; i < form.ListBox1->ListCount(); ++i) {
        rows << form.ListBox1->List(i, 0) + " -> " + form.ListBox1->List(i, 1);
    }
    return rows;
}

void Form1Test::startupListsTheStartFolder() {
    for (const char* name : {"start/IMG_10.jpg", "start/IMG_2.JPG", "start/notes.txt",
                             "start/.hidden.txt", "start/README"}) {
        MakeFile(name);
    }
    QVERIFY(QDir(root).mkpath("start/subfolder"));
    const auto form = MakeForm();

    // Five files and a folder give four rows: the hidden file and the subfolder are left out.
    // Numbers in names sort by value, so IMG_2 comes before IMG_10, and case doesn't count, so
    // notes.txt comes before README.
    QCOMPARE(Rows(*form), (QStringList{"IMG_2.JPG -> IMG_2.JPG", "IMG_10.jpg -> IMG_10.jpg",
                                       "notes.txt -> notes.txt", "README -> README"}));
    QCOMPARE(form->Label12->text(), "4");
    QStringList entries;
    for (int i = 0; i < form->Combo1->count(); ++i) {
        entries << form->Combo1->itemText(i);
    }
    // The entries are extensions in upper case, in the order of the rows. A file without an
    // extension adds its whole name, here README.
    QCOMPARE(entries, (QStringList{"*", "JPG", "TXT", "README"}));
    QCOMPARE(form->Combo1->currentText(), "*");
    QCOMPARE(form->File1->Pattern(), "*.*");
    // Index -1 means that no entry is chosen, and the placeholder is shown in its place.
    QCOMPARE(form->cboFileNameCase->currentIndex(), -1);
    QCOMPARE(form->cboFileNameCase->placeholderText(), "No change");
    QVERIFY(form->Command1->isEnabled());
    QVERIFY(form->cmdCreateBatch->isEnabled());
    QVERIFY(form->Text4->isEnabled());
    QVERIFY(!form->ListBox1->isColumnHidden(1));
    QCOMPARE(form->VScroll1->value(), 1);
    QCOMPARE(form->VScroll1->maximum(), 9999);
    QCOMPARE(form->Text1->text(), "1");
    QCOMPARE(form->Dir1->Path(), root + "/start");
    QCOMPARE(form->File1->Path(), root + "/start");
    QCOMPARE(form->start.nLastArg, 0);
    QVERIFY(!form->start.bFirstLoad);
}

void Form1Test::startupInAnEmptyFolderDisablesTheRules() {
    QVERIFY(QDir(root).mkpath("start"));
    const auto form = MakeForm();

    QCOMPARE(form->ListBox1->ListCount(), 0);
    QCOMPARE(form->Label12->text(), "0");
    // The one entry left is the "*" that leads the list in a filled folder too.
    QCOMPARE(form->Combo1->count(), 1);
    // With no rows there is nothing to rename, so the rules, the filter and the buttons that act
    // on the list are off.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->Frame1, form->Combo1, form->Command1, form->Command3, form->cmdCreateBatch,
             form->Check1, form->Text1, form->VScroll1, form->Label14}) {
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    }
    // Drive1 and Dir1 have to stay on, or an empty start folder would leave no way to reach
    // another one; Command2 still closes the window.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form->Drive1, form->Dir1, form->Command2, form->Option4, form->Option2}) {
        QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
    }
}

void Form1Test::driveChangeCascadesThroughFolderFileListFilterListAndPreview() {
    MakeFile("start/old.txt");
    MakeFile("stick/photo one.JPG");
    MakeFile("stick/photo two.png");
    const auto form = MakeForm({{root + "/stick", "STICK"}});
    // Set before the signals are connected, so the preview it causes on the old folder is not
    // among the recorded events.
    form->Option4->setChecked(true);

    // Collects the model signals in the order they arrive. Each handler also reads another control
    // at that moment, which shows what is already up to date and what still holds old values.
    QStringList events;
    connect(form->Combo1->model(), &QAbstractItemModel::rowsInserted, this,
            [&](const QModelIndex&, int first, int last) {
                events << QString("filter %1 entries, list %2 rows")
                              .arg(last - first + 1)
                              .arg(form->ListBox1->ListCount());
            });
    RenameListModel& model = form->ListBox1->Model();
    connect(&model, &QAbstractItemModel::rowsInserted, this, [&] {
        events << "list " + form->ListBox1->List(0, 0) + " new '" + form->ListBox1->List(0, 1) +
                      "'";
    });
    // The new names' change; the conflict marks that follow it change other roles.
    connect(&model, &QAbstractItemModel::dataChanged, this,
            [&](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                if (roles.contains(Qt::DisplayRole))
                    events << "preview " + form->ListBox1->List(0, 1) + " count " +
                                  form->Label12->text();
            });

    form->Drive1->setCurrentIndex(1);
    // The order of one drive change. The filter gets its three entries (*, JPG, PNG) while the
    // list still holds the old folder's one row; the rows then arrive in one insertion with empty
    // new names; the preview fills those in when the count already says 2. Code that listens to
    // rowsInserted can't rely on the new names.
    QCOMPARE(events, (QStringList{"filter 3 entries, list 1 rows", "list photo one.JPG new ''",
                                  "preview photoone.JPG count 2"}));
    QCOMPARE(form->Drive1->Drive(), root + "/stick [STICK]");
    QCOMPARE(form->Dir1->Path(), root + "/stick");
    QCOMPARE(form->File1->Path(), root + "/stick");
    QVERIFY(messages.shown.isEmpty());

    // Back on the first drive, its own current folder is opened again.
    form->Drive1->setCurrentIndex(0);
    QCOMPARE(form->Dir1->Path(), root + "/start");
    // Option4 is still checked, but old.txt has no space to lose.
    QCOMPARE(Rows(*form), QStringList{"old.txt -> old.txt"});
}

void Form1Test::openingTheOpenFolderAgainRefillsNothing() {
    MakeFile("start/a.txt");
    const auto form = MakeForm();
    // Made after the folder was read, so a second reading would show as two rows.
    MakeFile("start/b.txt");
    // SetPath reports success for the folder that is already open, yet nothing is read again.
    QVERIFY(form->Dir1->SetPath(root + "/start"));
    QCOMPARE(form->ListBox1->ListCount(), 1);
}

void Form1Test::extensionPickNarrowsTheListUntilTheFolderChanges() {
    for (const char* name :
         {"start/a.txt", "start/b.TXT", "start/c.doc", "start/inner/d.doc", "start/inner/e.png"}) {
        MakeFile(name);
    }
    const auto form = MakeForm();
    const int txt = form->Combo1->findText("TXT");
    // Index 0 is the "*" entry and -1 means not found, so a real extension has to be above 0.
    QVERIFY(txt > 0);
    form->Combo1->setCurrentIndex(txt);
    // QComboBox emits activated for a choice made by the user and not for setCurrentIndex, so the
    // test emits it itself.
    emit form->Combo1->activated(txt);
    QCOMPARE(form->File1->Pattern(), "*.TXT");
    // The pattern ignores case: one TXT entry stands for both a.txt and b.TXT.
    QCOMPARE(Rows(*form), (QStringList{"a.txt -> a.txt", "b.TXT -> b.TXT"}));
    QCOMPARE(form->Label12->text(), "2");

    // Opening another folder drops the picked extension. Were *.TXT kept, the list would be empty
    // here, as inner holds a .doc and a .png.
    QVERIFY(form->Dir1->SetPath(root + "/start/inner"));
    QCOMPARE(form->File1->Pattern(), "*.*");
    QCOMPARE(Rows(*form), (QStringList{"d.doc -> d.doc", "e.png -> e.png"}));
    QCOMPARE(form->Combo1->count(), 3);
    QCOMPARE(form->Combo1->currentText(), "*");
}

// Typed text doesn't filter, even when it matches an entry as TXT does; the pattern changes when
// an entry is picked.
void Form1Test::typingIntoTheFilterChangesNothing() {
    MakeFile("start/a.txt");
    MakeFile("start/c.doc");
    const auto form = MakeForm();
    form->Combo1->setEditText("TXT");
    QTest::keyClicks(form->Combo1, "DOC");
    QCOMPARE(form->File1->Pattern(), "*.*");
    QCOMPARE(form->ListBox1->ListCount(), 2);
}

// In steps, each "+" is one press of the lower arrow and each "-" one of the upper. An empty typed
// value starts from the window's own 1. The number stops at both ends: "--" goes from 1 to 0 and
// stays there, and 9999 stays under "+".
void Form1Test::spinnerStepsTheStartNumber_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("expected");
    QTest::newRow("start/lower-arrow") << ""
                                       << "+"
                                       << "2";
    QTest::newRow("start/upper-arrow") << ""
                                       << "-"
                                       << "0";
    QTest::newRow("start/upper-arrow-below-0") << ""
                                               << "--"
                                               << "0";
    QTest::newRow("typed-25/lower-arrow") << "25"
                                          << "+"
                                          << "26";
    QTest::newRow("typed-25/upper-arrow") << "25"
                                          << "-"
                                          << "24";
    QTest::newRow("typed-9999/lower-arrow") << "9999"
                                            << "+"
                                            << "9999";
}

void Form1Test::spinnerStepsTheStartNumber() {
    QFETCH(QString, typed);
    QFETCH(QString, steps);
    QFETCH(QString, expected);
    MakeFile("start/a.txt");
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n#");
    if (!typed.isEmpty()) {
        // With the old number selected, the first key replaces it; otherwise 25 would be typed
        // next to the 1.
        form->Text1->selectAll();
        QTest::keyClicks(form->Text1, typed);
        QCOMPARE(form->Text1->text(), typed);
        QCOMPARE(form->VScroll1->value(), typed.toInt());
    }
    for (const QChar step : steps) {
        // In a scroll bar the lower arrow is the one that adds, so SliderSingleStepAdd raises the
        // start number.
        form->VScroll1->triggerAction(step == '+' ? QAbstractSlider::SliderSingleStepAdd
                                                  : QAbstractSlider::SliderSingleStepSub);
    }
    QCOMPARE(form->Text1->text(), expected);
    // The step has to reach the preview as well as the field: 25 and "+" give n26.txt. A single #
    // holds numbers of more than one digit, so 9999 gives n9999.txt.
    QCOMPARE(form->ListBox1->List(0, 1), "n" + expected + ".txt");
}

void Form1Test::startNumberFieldKeepsInStepWithTheSpinner() {
    MakeFile("start/a.txt");
    const auto form = MakeForm();
    form->Check1->setChecked(true);
    form->Text4->setText("n###");

    form->Text1->selectAll();
    // Here the number goes from 1 to 7, and the field is rewritten without its zero. The 0 typed
    // in front of it below leaves the number at 7, and the field then keeps "07", so the text
    // under the cursor isn't changed while it is edited.
    form->Text1->insert("07");
    QCOMPARE(form->VScroll1->value(), 7);
    QCOMPARE(form->Text1->text(), "7");

    form->Text1->setCursorPosition(0);
    QTest::keyClick(form->Text1, Qt::Key_0);
    QCOMPARE(form->Text1->text(), "07");
    QCOMPARE(form->VScroll1->value(), 7);
    // Three # signs make a number of at least three digits, so 7 becomes 007 whatever zeros the
    // field shows.
    QCOMPARE(form->ListBox1->List(0, 1), "n007.txt");

    // Enter, like leaving the field, shows the number the counter uses.
    QTest::keyClick(form->Text1, Qt::Key_Return);
    QCOMPARE(form->Text1->text(), "7");

    // An emptied field stays empty while it is edited; the counter uses 1 meanwhile.
    form->Text1->selectAll();
    QTest::keyClick(form->Text1, Qt::Key_Backspace);
    QCOMPARE(form->Text1->text(), "");
    QCOMPARE(form->VScroll1->value(), 1);
    QCOMPARE(form->ListBox1->List(0, 1), "n001.txt");
    QTest::keyClicks(form->Text1, "2");
    QCOMPARE(form->Text1->text(), "2");
    QCOMPARE(form->VScroll1->value(), 2);
    QCOMPARE(form->ListBox1->List(0, 1), "n002.txt");
    QTest::keyClick(form->Text1, Qt::Key_Backspace);
    // Enter on the emptied field writes out the 1 that the counter was using.
    QTest::keyClick(form->Text1, Qt::Key_Return);
    QCOMPARE(form->Text1->text(), "1");
    QCOMPARE(form->ListBox1->List(0, 1), "n001.txt");
    // From an emptied field the spinner steps from 1, its lower arrow still adding 1.
    QTest::keyClick(form->Text1, Qt::Key_Backspace);
    form->VScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(form->Text1->text(), "2");
    QCOMPARE(form->ListBox1->List(0, 1), "n002.txt");

    QTest::keyClicks(form->Text1, "x-5");
    form->Text1->selectAll();
    QTest::keyClicks(form->Text1, "123456");
    // The field takes four characters, enough for the spinner's maximum of 9999, so the typed 5
    // and 6 are dropped.
    QCOMPARE(form->Text1->text(), "1234");
    QCOMPARE(form->VScroll1->value(), 1234);
}

void Form1Test::templateSwitchLeavesOkDisabledUntilTheNextRuleChange() {
    MakeFile("start/a.txt");
    const auto form = MakeForm();
    form->Text4->setText("Photo_#");
    // A real click, because setChecked doesn't emit clicked.
    QTest::mouseClick(form->Check1, Qt::LeftButton);
    QVERIFY(form->Check1->isChecked());
    // The click updates the preview but leaves Command1 off, while cmdCreateBatch stays on. An
    // edit of the template turns Command1 on again.
    QVERIFY(!form->Command1->isEnabled());
    QVERIFY(form->cmdCreateBatch->isEnabled());
    QCOMPARE(form->ListBox1->List(0, 1), "Photo_1.txt");

    // setText left the cursor at the end, so this makes the template Photo_## and the number gets
    // two digits.
    QTest::keyClicks(form->Text4, "#");
    QVERIFY(form->Command1->isEnabled());
    QCOMPARE(form->ListBox1->List(0, 1), "Photo_01.txt");
}

void Form1Test::spaceOptionsRerunThePreview() {
    // The name has a double and a single space, so the three space options give three different
    // results.
    MakeFile("start/my  holiday photo.jpg");
    const auto form = MakeForm();
    QTest::mouseClick(form->Option4, Qt::LeftButton);
    QCOMPARE(form->Label15->text(), "2");
    // Option4 removes the spaces altogether, Option3 shortens a run to one space, and Option5
    // leaves the name as it is. Each result is worked out from the old name, not from the preview
    // before it, or the removed spaces couldn't come back.
    QCOMPARE(form->ListBox1->List(0, 1), "myholidayphoto.jpg");
    QTest::mouseClick(form->Option3, Qt::LeftButton);
    QCOMPARE(form->ListBox1->List(0, 1), "my holiday photo.jpg");
    QTest::mouseClick(form->Option5, Qt::LeftButton);
    QCOMPARE(form->Label15->text(), "0");
    QCOMPARE(form->ListBox1->List(0, 1), "my  holiday photo.jpg");
    QTest::mouseClick(form->Option2, Qt::LeftButton);
    // Clicking Option2 doesn't change the preview that Option5 gave.
    QCOMPARE(form->ListBox1->List(0, 1), "my  holiday photo.jpg");
}

void Form1Test::unreadableDriveShowsItsMessageOnceAndGoesBack() {
    MakeFile("start/a.txt");
    // The nodisk folder is never made in this test, so reading this volume fails.
    const auto form = MakeForm({{root + "/nodisk", "FLOPPY"}});
    // Created after the window has loaded, so the first filling of the list is not counted.
    QSignalSpy refills(&form->ListBox1->Model(), &QAbstractItemModel::rowsInserted);

    form->Drive1->setCurrentIndex(1);
    // Comparing the whole list shows that there was one message, although going back changes the
    // drive selection a second time.
    QCOMPARE(messages.shown,
             QStringList{"Tolvane: No Disk was found on drive " + root + "/nodisk [FLOPPY]"});
    QCOMPARE(form->Drive1->Drive(), "/");
    QCOMPARE(form->Dir1->Path(), root + "/start");
    // Going back to the old drive doesn't fill the list again; its row is the one from the start.
    QCOMPARE(refills.count(), 0);
    QCOMPARE(form->ListBox1->ListCount(), 1);
}

void Form1Test::diskInsertedWhileTheMessageIsOpenIsOpened() {
    MakeFile("start/a.txt");
    const auto form = MakeForm({{root + "/nodisk", {}}});
    // Runs while the message is open and makes both the folder and its file. The window was built
    // before this is set, so it has to be using this same presenter object.
    messages.whileOpen = [&] { MakeFile("nodisk/disk.txt"); };

    form->Drive1->setCurrentIndex(1);
    QCOMPARE(messages.shown,
             QStringList{"Tolvane: No Disk was found on drive " + root + "/nodisk"});
    // The drive is tried again once the message closes, and there is no second message. A volume
    // without a label appears as its bare path, without brackets.
    QCOMPARE(form->Dir1->Path(), root + "/nodisk");
    QCOMPARE(form->Drive1->Drive(), root + "/nodisk");
    QCOMPARE(Rows(*form), QStringList{"disk.txt -> disk.txt"});
}

void Form1Test::cancelClosesTheWindow() {
    MakeFile("start/a.txt");
    const auto form = MakeForm();
    form->show();
    // A window that was never shown isn't visible either, so without this wait the last check
    // could pass with no click at all.
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseClick(form->Command2, Qt::LeftButton);
    QVERIFY(!form->isVisible());
}

QTEST_MAIN(Form1Test)
#include "Form1Test.moc"
