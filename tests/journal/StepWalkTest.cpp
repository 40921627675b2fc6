#include "journal/StepWalk.h"
#include "platform/system/FileOperations.h"
#include "tests/support/TestFiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

Q_DECLARE_METATYPE(Checks)

namespace {

FileIdentity IdentityOf(const QString& path) {
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {std::uint64_t(status.st_dev), std::uint64_t(status.st_ino)};
}

QString Numbered(const char* prefix, int number) {
    return prefix + QString::number(number).rightJustified(4, '0');
}

// A batch walked over a real folder, as tolvane-cmd and the undo do it: which steps were told
// done (or undone) and which were refused, and why.
struct Walk {
    std::set<std::size_t> done;
    std::vector<std::pair<std::size_t, int>> refused;
};

// The steps carried out, or with `back` the done ones walked back, told as Done or Undone.
Walk WalkIn(const QString& folder, const std::vector<JournalStep>& steps, Checks checks,
            const std::vector<std::size_t>* back = nullptr) {
    PosixFileOperations ops;
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    Walk walk;
    const StepMarked marked = [&](std::size_t step, StepState state) {
        if (state == (back != nullptr ? StepState::Undone : StepState::Done))
            walk.done.insert(step);
    };
    const std::vector<StepRefusal> refusals =
        back != nullptr
            ? WalkBack(fd, steps, *back, ops, marked, checks)
            : CarryOn(fd, steps, std::vector<bool>(steps.size(), false), ops, marked, checks);
    for (const StepRefusal& refusal : refusals)
        walk.refused.emplace_back(refusal.step, refusal.error);
    ::close(fd);
    return walk;
}

} // namespace

// The steps of a batch, checked in line or behind the renames on a second thread: the same files
// end up at the same names, and the same steps are refused, in the same order.
class StepWalkTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        temp = std::make_unique<QTemporaryDir>();
        QVERIFY(temp->isValid());
    }

    void checks_data() {
        QTest::addColumn<Checks>("checks");
        QTest::newRow("in-line") << Checks::InLine;
        QTest::newRow("behind") << Checks::Behind;
    }

    // More steps than the checks behind hold at once, strangers put at three sources since the
    // listing: each stranger is renamed, found at the new name, and given its name back. The
    // file of the step after the first stranger is gone: refused before its rename, it is
    // still told after the stranger's step.
    void strangersGoBackAndTheRestIsDone_data() { checks_data(); }
    void strangersGoBackAndTheRestIsDone() {
        QFETCH(Checks, checks);
        const QString folder = temp->path();
        constexpr int kFiles = 3000;
        std::vector<JournalStep> steps;
        for (int i = 0; i < kFiles; ++i) {
            const QString name = Numbered("f", i);
            Put(folder + "/" + name, name.toUtf8());
            steps.push_back({name.toStdString(), Numbered("g", i).toStdString(),
                             IdentityOf(folder + "/" + name)});
        }
        const std::set<int> strangers{7, 1500, kFiles - 1};
        for (const int i : strangers) {
            QVERIFY(
                QFile::rename(folder + "/" + Numbered("f", i), folder + "/" + Numbered("kept", i)));
            Put(folder + "/" + Numbered("f", i), "stranger");
        }
        constexpr int kGone = 8;
        QVERIFY(QFile::remove(folder + "/" + Numbered("f", kGone)));

        const Walk walk = WalkIn(folder, steps, checks);

        const std::vector<std::pair<std::size_t, int>> refused{
            {7, FileOperations::NotTheListedFile},
            {kGone, ENOENT},
            {1500, FileOperations::NotTheListedFile},
            {kFiles - 1, FileOperations::NotTheListedFile}};
        QCOMPARE(walk.refused, refused);
        QCOMPARE(walk.done.size(), std::size_t(kFiles) - refused.size());
        for (int i = 0; i < kFiles; ++i) {
            const bool stranger = strangers.count(i) != 0;
            QCOMPARE(walk.done.count(i) != 0, !stranger && i != kGone);
            if (i != kGone)
                QCOMPARE(Read(folder + "/" + Numbered(stranger ? "f" : "g", i)),
                         stranger ? QByteArray("stranger") : Numbered("f", i).toUtf8());
        }
    }

    // Each step takes the name the one before it freed. When the first one's file is a
    // stranger, it goes back, and the second finds its new name taken, as in line; a long chain
    // after it (n -> n+1 from the top) is done whole.
    void aChainSeesTheStrangerBack_data() { checks_data(); }
    void aChainSeesTheStrangerBack() {
        QFETCH(Checks, checks);
        const QString folder = temp->path();
        Put(folder + "/b", "b");
        Put(folder + "/a", "a");
        std::vector<JournalStep> steps{{"b", "c", IdentityOf(folder + "/b")},
                                       {"a", "b", IdentityOf(folder + "/a")}};
        QVERIFY(QFile::rename(folder + "/b", folder + "/kept"));
        Put(folder + "/b", "stranger");
        constexpr int kChain = 600;
        for (int i = kChain; i-- > 0;) {
            Put(folder + "/" + Numbered("n", i), Numbered("n", i).toUtf8());
            steps.push_back({Numbered("n", i).toStdString(), Numbered("n", i + 1).toStdString(),
                             IdentityOf(folder + "/" + Numbered("n", i))});
        }

        const Walk walk = WalkIn(folder, steps, checks);

        const std::vector<std::pair<std::size_t, int>> refused{
            {0, FileOperations::NotTheListedFile}, {1, EEXIST}};
        QCOMPARE(walk.refused, refused);
        QCOMPARE(walk.done.size(), std::size_t(kChain));
        QCOMPARE(Read(folder + "/b"), QByteArray("stranger"));
        QCOMPARE(Read(folder + "/a"), QByteArray("a"));
        QVERIFY(!QFile::exists(folder + "/c"));
        QVERIFY(!QFile::exists(folder + "/" + Numbered("n", 0)));
        for (int i = 1; i <= kChain; ++i)
            QCOMPARE(Read(folder + "/" + Numbered("n", i)), Numbered("n", i - 1).toUtf8());
    }

    // A cycle after steps whose checks may still be under way runs whole, through its temporary
    // name.
    void aCycleAfterChecksBehind_data() { checks_data(); }
    void aCycleAfterChecksBehind() {
        QFETCH(Checks, checks);
        const QString folder = temp->path();
        std::vector<JournalStep> steps;
        for (int i = 0; i < 300; ++i) {
            Put(folder + "/" + Numbered("f", i), "f");
            steps.push_back({Numbered("f", i).toStdString(), Numbered("g", i).toStdString(),
                             IdentityOf(folder + "/" + Numbered("f", i))});
        }
        Put(folder + "/x", "x");
        Put(folder + "/y", "y");
        const FileIdentity x = IdentityOf(folder + "/x");
        const FileIdentity y = IdentityOf(folder + "/y");
        steps.push_back({"x", ".tolvane-swap", x, 0});
        steps.push_back({"y", "x", y, 0});
        steps.push_back({".tolvane-swap", "y", x, 0});

        const Walk walk = WalkIn(folder, steps, checks);

        QVERIFY(walk.refused.empty());
        QCOMPARE(walk.done.size(), steps.size());
        QCOMPARE(Read(folder + "/x"), QByteArray("y"));
        QCOMPARE(Read(folder + "/y"), QByteArray("x"));
        QVERIFY(!QFile::exists(folder + "/.tolvane-swap"));
    }

    // A batch of a chain, single steps and a cycle walked back, with strangers put at two new
    // names since: they stay, told in the walk's order (last first), and the rest goes back.
    void walkBackLeavesStrangers_data() { checks_data(); }
    void walkBackLeavesStrangers() {
        QFETCH(Checks, checks);
        const QString folder = temp->path();
        std::vector<JournalStep> steps;
        for (int i = 300; i-- > 0;) {
            Put(folder + "/" + Numbered("n", i), Numbered("n", i).toUtf8());
            steps.push_back({Numbered("n", i).toStdString(), Numbered("n", i + 1).toStdString(),
                             IdentityOf(folder + "/" + Numbered("n", i))});
        }
        for (int i = 0; i < 2000; ++i) {
            Put(folder + "/" + Numbered("f", i), Numbered("f", i).toUtf8());
            steps.push_back({Numbered("f", i).toStdString(), Numbered("g", i).toStdString(),
                             IdentityOf(folder + "/" + Numbered("f", i))});
        }
        Put(folder + "/x", "x");
        Put(folder + "/y", "y");
        const FileIdentity x = IdentityOf(folder + "/x");
        steps.push_back({"x", ".tolvane-swap", x, 0});
        steps.push_back({"y", "x", IdentityOf(folder + "/y"), 0});
        steps.push_back({".tolvane-swap", "y", x, 0});
        const QStringList before = Contents(folder);
        QVERIFY(WalkIn(folder, steps, Checks::InLine).refused.empty());
        for (const int i : {5, 1500}) {
            QVERIFY(
                QFile::rename(folder + "/" + Numbered("g", i), folder + "/" + Numbered("kept", i)));
            Put(folder + "/" + Numbered("g", i), "stranger");
        }
        std::vector<std::size_t> done(steps.size());
        for (std::size_t i = 0; i < done.size(); ++i)
            done[i] = i;

        const Walk walk = WalkIn(folder, steps, checks, &done);

        const std::vector<std::pair<std::size_t, int>> refused{
            {300 + 1500, FileOperations::NotTheListedFile},
            {300 + 5, FileOperations::NotTheListedFile}};
        QCOMPARE(walk.refused, refused);
        QCOMPARE(walk.done.size(), steps.size() - refused.size());
        QStringList expected = before;
        for (const int i : {5, 1500}) {
            expected.removeOne(Numbered("f", i) + "=" + Numbered("f", i));
            expected << Numbered("g", i) + "=stranger"
                     << Numbered("kept", i) + "=" + Numbered("f", i);
        }
        expected.sort();
        QCOMPARE(Contents(folder), expected);
    }

private:
    std::unique_ptr<QTemporaryDir> temp;
};

QTEST_GUILESS_MAIN(StepWalkTest)
#include "StepWalkTest.moc"
