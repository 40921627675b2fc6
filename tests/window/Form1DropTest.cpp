/*
 * Drops text/uri-list data on a Form1 and compares what the window then shows with a window
 * started on the same paths as arguments. Each test works on a fresh file tree from init, and its
 * windows open in the tree's start folder. Drop sends the enter and drop events straight to the
 * window, and Shown turns its rows, count, folder and filter entries into strings that one
 * comparison can cover. The presenter can run a test's callback while a failure question is open,
 * which is how a drop is tried in the middle of a batch.
 */
#include "window/FolderList.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

// Stands in for the user: messages are kept as text, confirmations get No, and a failed row gets
// GoOn so that the batch reaches the rows after it.
class SilentPresenter final : public MessagePresenter {
public:
    void ShowMessage(const QString& text, const QString&, Icon) override { shown << text; }
    bool Confirm(const QString&, const QString&) override { return false; }
    // The failure box of a row during a batch: the test acts while it is open, then goes on.
    FailureChoice AskAfterFailure(const QString& text, const QString&) override {
        shown << text;
        // Calling an empty std::function throws, and tests that don't need to act during the
        // question leave it unset.
        if (whileAsked)
            whileAsked();
        return FailureChoice::GoOn;
    }
    QStringList shown;
    std::function<void()> whileAsked;
};

// What the window shows of its rows and folders, to compare a drop with a command-line start.
QStringList Shown(const Form1& form) {
    QStringList shown;
    for (int i = 0; i < form.ListBox1->ListCount(); ++i)
        shown << form.ListBox1->List(i, 0) + " -> " + form.ListBox1->List(i, 1);
    shown << "count " + form.Label12->text() << "folder " + form.Dir1->Path();
    for (int i = 0; i < form.Combo1->count(); ++i)
        shown << "filter " + form.Combo1->itemText(i);
    return shown;
}

// A drop as a file manager sends it: text/uri-list, entered, then dropped; whether the window
// took it.
bool Drop(Form1& form, const QStringList& uris) {
    // Both events hold a pointer to this object, not a copy. It may live on the stack because
    // sendEvent delivers before it returns.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString& uri : uris)
        urls << QUrl(uri);
    data.setUrls(urls);
    const QPoint middle = form.rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    // A refused enter ends the attempt, as in a real drag, so false can mean a refusal at either
    // stage.
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &drop);
    return drop.isAccepted();
}

} // namespace

class Form1DropTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        // The batch's record goes to the private folder: a test one, not the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() {
        // Assigning the new folder destroys the one before it, which deletes the tree of the
        // previous test.
        temp = std::make_unique<QTemporaryDir>();
        QVERIFY(temp->isValid());
        // The window's folder is compared with root as text, so symbolic links in the temporary
        // path are resolved first.
        root = QDir(temp->path()).canonicalPath();
        for (const char* name : {"start/here.txt", "photos/b 2.jpg", "photos/a 10.jpg",
                                 "photos/c.png", "photos/other.txt", "notes/n.txt"}) {
            QVERIFY(QDir().mkpath(QFileInfo(root + '/' + name).path()));
            QFile file(root + '/' + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
    }

    void takenAsTheCommandLine_data() {
        QTest::addColumn<QStringList>("files");
        // The three names stand in reverse name order, so a window that sorted dropped files would
        // show a different list from one that kept the order given.
        QTest::newRow("one-folder-in-drop-order")
            << QStringList{"photos/c.png", "photos/b 2.jpg", "photos/a 10.jpg"};
        QTest::newRow("two-folders-first-folder-opened")
            << QStringList{"notes/n.txt", "photos/b 2.jpg"};
        QTest::newRow("a-folder-among-the-files") << QStringList{"photos/c.png", "notes"};
    }
    void takenAsTheCommandLine() {
        QFETCH(QStringList, files);
        QStringList paths, uris;
        for (const QString& file : files) {
            paths << root + '/' + file;
            uris << QUrl::fromLocalFile(root + '/' + file).toString();
        }
        const auto started = MakeForm(paths);
        const auto dropped = MakeForm({});
        // Without this check the test could pass on a drop that did nothing: the undropped window
        // has to differ from the started one first.
        QVERIFY(Shown(*dropped) != Shown(*started));

        QVERIFY(Drop(*dropped, uris));
        QCOMPARE(Shown(*dropped), Shown(*started));
        // Shown doesn't include nLastArg, so it is compared on its own.
        QCOMPARE(dropped->start.nLastArg, started->start.nLastArg);
    }

    void aSecondDropReplacesTheFirst() {
        const auto form = MakeForm({});
        QVERIFY(Drop(*form, {Uri("photos/c.png"), Uri("photos/b 2.jpg")}));
        QVERIFY(Drop(*form, {Uri("notes/n.txt"), Uri("start/here.txt")}));
        // Rows come from both folders in drop order, Dir1 shows the folder of the first file, and
        // the two .txt files share one TXT entry. Nothing of photos is left.
        QCOMPARE(Shown(*form),
                 (QStringList{"n.txt -> n.txt", "here.txt -> here.txt", "count 2",
                              "folder " + root + "/notes", "filter *", "filter TXT"}));
    }

    // A single file is ignored on the command line; a drop of anything that is no local file
    // names nothing to rename. Neither is taken, and the list stays as it was.
    void refusedDropsChangeNothing_data() {
        QTest::addColumn<QStringList>("uris");
        QTest::newRow("one-file") << QStringList{Uri("photos/c.png")};
        QTest::newRow("a-web-address")
            << QStringList{Uri("photos/c.png"), "https://example.org/b.jpg"};
        QTest::newRow("no-files") << QStringList{};
    }
    void refusedDropsChangeNothing() {
        QFETCH(QStringList, uris);
        const auto form = MakeForm({});
        const QStringList before = Shown(*form);
        QVERIFY(!Drop(*form, uris));
        QCOMPARE(Shown(*form), before);
        QCOMPARE(form->start.nLastArg, 0);
    }

    // The rows a batch works through stay as they are while it runs.
    void aDropDuringABatchIsRefused() {
        const auto form =
            MakeForm({Path("photos/c.png"), Path("photos/b 2.jpg"), Path("photos/a 10.jpg")});
        form->Check1->setChecked(true);
        form->Text4->setText("n#");
        // The row was listed while the file existed, so the missing file is met during the batch
        // and leads to the failure question.
        QVERIFY(QFile::remove(Path("photos/b 2.jpg"))); // its row fails while the batch runs
        const QStringList during = Shown(*form);
        // Both start with the value that fails the test, so a callback that never ran can't pass
        // for a refused drop.
        bool asked = false, taken = true;
        messages.whileAsked = [&] {
            asked = true;
            taken = Drop(*form, {Uri("notes/n.txt"), Uri("start/here.txt")});
            // A failing QCOMPARE returns from the lambda, not from the test: the batch still goes
            // on and the checks after it still run.
            QCOMPARE(Shown(*form), during);
        };
        form->Option2->setChecked(true);
        form->Command1_Click();
        QVERIFY(asked);
        QVERIFY(!taken);
        // The numbers follow the rows: c.png is row 1 and becomes n1.png, and a 10.jpg is row 3
        // and becomes n3.jpg, although row 2 failed in between.
        QVERIFY(QFile::exists(Path("photos/n1.png")));
        QVERIFY(QFile::exists(Path("photos/n3.jpg")));
        QVERIFY(QFile::exists(Path("notes/n.txt")));
        // The same drop is taken once the batch has ended, so it was the running batch that
        // refused it and not the files.
        QVERIFY(Drop(*form, {Uri("notes/n.txt"), Uri("start/here.txt")}));
    }

private:
    // With no arguments the window lists the start folder, which holds here.txt.
    std::unique_ptr<Form1> MakeForm(const QStringList& arguments) {
        auto form =
            std::make_unique<Form1>(Form1Setup{{{"/", {}}}, root + "/start", arguments}, messages);
        form->Form1_Load();
        return form;
    }
    QString Path(const QString& file) const { return root + '/' + file; }
    QString Uri(const QString& file) const {
        return QUrl::fromLocalFile(root + '/' + file).toString();
    }

    std::unique_ptr<QTemporaryDir> temp;
    QString root;
    SilentPresenter messages;
};

QTEST_MAIN(Form1DropTest)
#include "Form1DropTest.moc"
