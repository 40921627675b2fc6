#include "rows/RenameListModel.h"
#include "window/CommandButton.h"
#include "window/DriveFolders.h"
#include "window/DriveList.h"
#include "window/FileList.h"
#include "window/FolderList.h"
#include "window/FolderReads.h"
#include "window/PacedProgress.h"
#include "window/RenameListView.h"

#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// The controls' notification rules that the window's cascade leans on: a value set from code
// raises the same notification as the user's change, once, only when the value changes, and
// the handler has run before the assignment returns.
class AdaptersTest : public QObject {
    Q_OBJECT

private slots:
    void init();

    void fileListRaisesPathChangeInsideTheAssignment();
    void fileListPatternRelistsWithoutNotification();
    void folderListRaisesChangeOnlyForANewFolder();
    void folderListKeepsItsFolderWhenItCannotOpen();
    void folderListShowsAncestorsAndVisibleSubfolders();
    void folderListOpensADrivesCurrentFolder();
    void driveListRaisesChangeOnlyForANewDrive();
    void renameListReportsDeleteAs46();
    void renameListTypeAheadMovesToTheNextMatchingRow();
    void renameListRemovalMovesSelectionWithTheRows();
    void progressIsSetOnlyWhenTheDrawnBarChanges();
    void heldReadTakesTheNewNamesOfABatch();
    void sharedReadStaysAsItWasTaken();
    void heldReadIsCurrentUntilTheFolderChanges();
    void heldReadLetsItsWatchGoWhenRenamingBegins();
    void commandButtonKeys_data();
    void commandButtonKeys();

private:
    void MakeFile(const QString& relativePath);
    void MakeFolder(const QString& relativePath);

    std::unique_ptr<QTemporaryDir> temp;
    QString root;
};

void AdaptersTest::init() {
    temp = std::make_unique<QTemporaryDir>();
    QVERIFY(temp->isValid());
    root = QDir(temp->path()).canonicalPath();
}

void AdaptersTest::MakeFile(const QString& relativePath) {
    QFile file(root + '/' + relativePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
}

void AdaptersTest::MakeFolder(const QString& relativePath) {
    QVERIFY(QDir(root).mkpath(relativePath));
}

void AdaptersTest::fileListRaisesPathChangeInsideTheAssignment() {
    MakeFolder("a");
    MakeFile("a/one.txt");
    FolderReads reads;
    FileList file1(reads);
    QStringList seen;
    connect(&file1, &FileList::PathChange, this,
            [&] { seen << file1.Path() + ":" + QString::number(file1.ListCount()); });

    file1.SetPath(root + "/a");
    QCOMPARE(seen, QStringList{root + "/a:1"});
    file1.SetPath(root + "/a");
    QCOMPARE(seen.size(), 1);
}

void AdaptersTest::fileListPatternRelistsWithoutNotification() {
    for (const char* name : {"b.TXT", "a.txt", "c.doc", "README"}) {
        MakeFile(name);
    }
    FolderReads reads;
    FileList file1(reads);
    file1.SetPath(root);
    QSignalSpy pathChanges(&file1, &FileList::PathChange);

    file1.SetPattern("*.txt");
    QCOMPARE(file1.ListCount(), 2);
    QCOMPARE(file1.List(0), "a.txt");
    QCOMPARE(file1.List(1), "b.TXT");
    file1.SetPattern("*.*");
    QCOMPARE(file1.ListCount(), 4);
    MakeFile("d.txt");
    file1.SetPattern("*.*");
    QCOMPARE(file1.ListCount(), 5);
    QCOMPARE(pathChanges.count(), 0);
}

void AdaptersTest::folderListRaisesChangeOnlyForANewFolder() {
    MakeFolder("a/b");
    DriveFolders drives({{"/", {}}}, root);
    FolderReads reads;
    FolderList dir1(drives, reads);
    QStringList seen;
    connect(&dir1, &FolderList::Change, this, [&] { seen << dir1.Path(); });

    QVERIFY(dir1.SetPath(root + "/a/"));
    QVERIFY(dir1.SetPath(root + "/a"));
    QVERIFY(dir1.SetPath(root + "/a/b/.."));
    QVERIFY(dir1.SetPath(root + "/a/b"));
    QCOMPARE(seen, (QStringList{root + "/a", root + "/a/b"}));
}

void AdaptersTest::folderListKeepsItsFolderWhenItCannotOpen() {
    MakeFile("plain.txt");
    DriveFolders drives({{"/", {}}, {root + "/nodisk", "EMPTY"}}, root);
    FolderReads reads;
    FolderList dir1(drives, reads);
    QVERIFY(dir1.SetPath(root));
    QSignalSpy changes(&dir1, &FolderList::Change);

    QVERIFY(!dir1.SetPath(root + "/missing"));
    QVERIFY(!dir1.SetPath(root + "/plain.txt"));
    QVERIFY(!dir1.SetPath(root + "/nodisk [EMPTY]"));
    QVERIFY(!dir1.SetPath(QString()));
    QCOMPARE(dir1.Path(), root);
    QCOMPARE(changes.count(), 0);
}

void AdaptersTest::folderListShowsAncestorsAndVisibleSubfolders() {
    for (const char* folder : {"top/sub10", "top/sub2", "top/Beta", "top/.hidden"}) {
        MakeFolder(folder);
    }
    MakeFile("top/file.txt");
    DriveFolders drives({{"/", {}}}, root);
    FolderReads reads;
    FolderList dir1(drives, reads);
    QVERIFY(dir1.SetPath(root + "/top"));

    QStringList shown;
    for (int i = 0; i < dir1.count(); ++i) {
        shown << dir1.item(i)->text();
    }
    QStringList expected{"/"};
    expected << root.split('/', Qt::SkipEmptyParts) << "top"
             << "Beta"
             << "sub2"
             << "sub10";
    QCOMPARE(shown, expected);
    QCOMPARE(dir1.currentItem()->text(), "top");

    const int topLevel = int(root.split('/', Qt::SkipEmptyParts).size()) + 2;
    QCOMPARE(dir1.item(0)->data(Qt::AccessibleDescriptionRole).toString(), "level 1");
    QCOMPARE(dir1.currentItem()->data(Qt::AccessibleDescriptionRole).toString(),
             QString("level %1").arg(topLevel));
    QCOMPARE(dir1.item(dir1.count() - 1)->data(Qt::AccessibleDescriptionRole).toString(),
             QString("level %1").arg(topLevel + 1));
}

void AdaptersTest::folderListOpensADrivesCurrentFolder() {
    MakeFolder("vol/deep/er");
    const Volume stick{root + "/vol", "STICK"};
    DriveFolders drives({{"/", {}}, stick}, root);
    FolderReads reads;
    FolderList dir1(drives, reads);
    QVERIFY(dir1.SetPath(root));

    QVERIFY(dir1.SetPath(root + "/vol [STICK]"));
    QCOMPARE(dir1.Path(), root + "/vol");
    QVERIFY(dir1.SetPath(root + "/vol/deep"));
    QVERIFY(dir1.SetPath("/"));
    QCOMPARE(dir1.Path(), root);
    QVERIFY(dir1.SetPath(root + "/vol [STICK]"));
    QCOMPARE(dir1.Path(), root + "/vol/deep");

    // The current folder has gone: its nearest ancestor on the drive stands in.
    QVERIFY(dir1.SetPath(root + "/vol/deep/er"));
    QVERIFY(dir1.SetPath(root));
    QVERIFY(QDir(root + "/vol/deep").removeRecursively());
    QVERIFY(dir1.SetPath(root + "/vol [STICK]"));
    QCOMPARE(dir1.Path(), root + "/vol");
}

void AdaptersTest::driveListRaisesChangeOnlyForANewDrive() {
    MakeFolder("vol");
    DriveFolders drives({{"/", {}}, {root + "/vol", "STICK"}}, root);
    DriveList drive1(drives);
    QCOMPARE(drive1.Drive(), "/");
    QStringList seen;
    connect(&drive1, &DriveList::Change, this, [&] { seen << drive1.Drive(); });

    drive1.SetDrive(root + "/vol [STICK]");
    drive1.SetDrive(root + "/vol [STICK]");
    drive1.SetDrive(QString());
    drive1.SetDrive("/nowhere");
    QCOMPARE(seen, QStringList{root + "/vol [STICK]"});

    drive1.ShowVolumeOf(root + "/elsewhere");
    QCOMPARE(drive1.Drive(), "/");
    QCOMPARE(seen.size(), 1);
    drive1.setCurrentIndex(1);
    QCOMPARE(seen.size(), 2);
}

void AdaptersTest::renameListReportsDeleteAs46() {
    RenameListView list;
    list.Model().AppendRows({{"a.txt", {}, {}}});
    QList<QPair<int, int>> keys;
    connect(&list, &RenameListView::KeyDown, this, [&](int code, int shift) {
        keys.append({code, shift});
    });

    QTest::keyClick(&list, Qt::Key_Delete);
    QTest::keyClick(&list, Qt::Key_Delete, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(&list, Qt::Key_A);
    // The modifiers are keys of their own, reported as they go down.
    QCOMPARE(keys, (QList<QPair<int, int>>{{46, 0}, {16, 1}, {17, 3}, {46, 3}, {65, 0}}));
}

void AdaptersTest::renameListTypeAheadMovesToTheNextMatchingRow() {
    RenameListView list;
    for (const char* name : {"apple", "banana", "avocado", "Apricot", "cherry"}) {
        list.Model().AppendRows({{name, {}, {}}});
    }
    QList<int> rows;
    for (const char* letter : {"a", "a", "A", "a", "c", "z"}) {
        list.keyboardSearch(letter);
        rows << list.currentIndex().row();
    }
    QCOMPARE(rows, (QList<int>{0, 2, 3, 0, 4, 4}));
    QCOMPARE(list.SelectedRows(), std::vector<int>{4});
}

void AdaptersTest::renameListRemovalMovesSelectionWithTheRows() {
    RenameListView list;
    list.ColumnCount(2);
    for (const char* name : {"r0", "r1", "r2"}) {
        list.Model().AppendRows({{name, {}, {}}});
    }
    list.Model().setData(list.Model().index(2, 1), "new2");
    list.selectionModel()->select(list.Model().index(2, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);

    list.Model().RemoveRows({0});
    QCOMPARE(list.ListCount(), 2);
    QCOMPARE(list.List(0, 0), "r1");
    QCOMPARE(list.List(1, 0), "r2");
    QCOMPARE(list.List(1, 1), "new2");
    QCOMPARE(list.SelectedRows(), std::vector<int>{1});
    list.Clear();
    list.Clear();
    QCOMPARE(list.ListCount(), 0);
}

void AdaptersTest::progressIsSetOnlyWhenTheDrawnBarChanges() {
    QProgressBar bar;
    bar.resize(100, 20);
    const int steps = 100000;
    PacedProgress progress(bar, steps);
    QSignalSpy set(&bar, &QProgressBar::valueChanged);
    for (int step = 1; step <= steps; ++step) {
        progress.Step(step);
        if (step == 12345) {
            // A box opened in the loop sees the row at hand, not the last drawn one.
            progress.Pause();
            QCOMPARE(bar.value(), 12345);
            progress.Resume();
        }
    }
    QCOMPARE(bar.value(), steps);
    QCOMPARE(bar.maximum(), steps);
    // One value for each pixel of the bar's width, and the two the box and the end asked for.
    QVERIFY2(set.count() <= 100 + 2, qPrintable(QString::number(set.count())));
    QVERIFY(set.count() >= 50);
}

void AdaptersTest::heldReadTakesTheNewNamesOfABatch() {
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        MakeFile(name);
    }
    FolderReads reads;
    QCOMPARE(reads.Of(root).names, (std::vector<QString>{"a", "b", "c", "d", "e"}));
    // Nothing is renamed on disk: what Of gives after this is the held read, not a new one.
    // Rows in list order, then a chain planned out of it (c moves away before a takes its name).
    reads.Renamed(root, {{"b", "b1"}, {"d", "d1"}});
    reads.Renamed(root, {{"c", "x"}, {"a", "c"}, {"e", "a"}});
    reads.Renamed(root + "/elsewhere", {{"b1", "never"}});
    std::vector<QString> names = reads.Of(root).names;
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<QString>{"a", "b1", "c", "d1", "x"}));

    reads.Forget();
    QCOMPARE(reads.Of(root).names, (std::vector<QString>{"a", "b", "c", "d", "e"}));
}

void AdaptersTest::sharedReadStaysAsItWasTaken() {
    for (const char* name : {"a", "b"}) {
        MakeFile(name);
    }
    FolderReads reads;
    const std::shared_ptr<const DirectoryListing> shared = reads.Shared(root);
    QCOMPARE(shared->files.size(), std::size_t(2));

    // The holder (the conflict index views its names' characters) sees no batch's names, nor
    // the identities go that a listing let go.
    reads.Renamed(root, {{"a", "z"}});
    reads.Listed(root);
    QCOMPARE(shared->names, (std::vector<QString>{"a", "b"}));
    QCOMPARE(shared->files.size(), std::size_t(2));
    QCOMPARE(reads.Of(root).names, (std::vector<QString>{"z", "b"}));

    // Once its files are listed, a listing is made from a new read, which has every identity.
    MakeFile("c");
    const DirectoryListing& listable = reads.InOrder(root);
    QCOMPARE(listable.names, (std::vector<QString>{"a", "b", "c"}));
    QCOMPARE(listable.files.size(), std::size_t(3));
    reads.Listed(root);
    QVERIFY(reads.Of(root).files.empty());
    QCOMPARE(reads.InOrder(root).files.size(), std::size_t(3));
}

// A batch may plan against the held read only while it is still the folder as it is: no name
// has come, gone or moved there, and no batch's names were put into it.
void AdaptersTest::heldReadIsCurrentUntilTheFolderChanges() {
    MakeFile("a");
    const FolderHandle folder = FolderHandle::Open(QFile::encodeName(root).toStdString());
    FolderReads reads;
    QVERIFY(reads.Current(root, folder.identity()) == nullptr); // nothing read yet
    const std::shared_ptr<const DirectoryListing> read = reads.Shared(root);
    QVERIFY(reads.Current(root, folder.identity()) == read);
    QVERIFY(reads.Current(root + "/elsewhere", folder.identity()) == nullptr);
    QVERIFY(reads.Current(root, {1, 2}) == nullptr); // another folder's identity

    MakeFile("b");
    QVERIFY(reads.Current(root, folder.identity()) == nullptr);
    reads.Forget();
    reads.Of(root);
    QVERIFY(reads.Current(root, folder.identity()) != nullptr);
    reads.Renamed(root, {{"a", "c"}});
    QVERIFY(reads.Current(root, folder.identity()) == nullptr);
}

namespace {

// The inotify watches this process holds, from its descriptors' fdinfo.
// The process's inotify watches on the folder `folder`: watches of other folders may still be
// going, since a watch that goes is closed on a thread of its own.
int InotifyWatchesOn(const FileIdentity& folder) {
    const QByteArray watched = "ino:" + QByteArray::number(qulonglong(folder.inode), 16) + ' ';
    int watches = 0;
    const QDir fdinfo(QStringLiteral("/proc/self/fdinfo"));
    for (const QString& fd : fdinfo.entryList(QDir::Files)) {
        QFile info(fdinfo.filePath(fd));
        if (!info.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : info.readAll().split('\n'))
            watches += line.startsWith("inotify wd:") && line.contains(watched) ? 1 : 0;
    }
    return watches;
}

} // namespace

// A batch's own renames would each queue events for the watch, which the read no longer needs
// once the batch has begun: it goes then, not after the batch.
void AdaptersTest::heldReadLetsItsWatchGoWhenRenamingBegins() {
    MakeFile("a");
    const FolderHandle folder = FolderHandle::Open(QFile::encodeName(root).toStdString());
    FolderReads reads;
    reads.Of(root);
    QCOMPARE(InotifyWatchesOn(folder.identity()), 1);
    reads.RenamingBegins(root + "/elsewhere");
    QCOMPARE(InotifyWatchesOn(folder.identity()), 1);

    reads.RenamingBegins(root);
    QTRY_COMPARE(InotifyWatchesOn(folder.identity()), 0);
    QVERIFY(reads.Current(root, folder.identity()) == nullptr);
    reads.Renamed(root, {{"a", "c"}});
    QCOMPARE(reads.Of(root).names, std::vector<QString>{"c"});
}

void AdaptersTest::commandButtonKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("presses");
    QTest::newRow("space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
    QTest::newRow("keypad-enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << 1;
    QTest::newRow("ctrl-enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier)
                                << 0;
    QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
}

void AdaptersTest::commandButtonKeys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, presses);
    CommandButton button("&Ok");
    QSignalSpy clicked(&button, &QPushButton::clicked);
    QTest::keyClick(&button, Qt::Key(key), modifiers);
    QCOMPARE(clicked.count(), presses);
    QVERIFY(!button.isDefault());
    QVERIFY(!button.autoDefault());
}

QTEST_MAIN(AdaptersTest)
#include "AdaptersTest.moc"
