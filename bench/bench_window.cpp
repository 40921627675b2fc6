// The batch as the window runs it, from the handler of "&Ok" to the message the user reads,
// with everything the window does after the renames (the list, the undo record; the conflict
// marks follow under the message and are timed apart), and "Undo last renaming" from its
// handler to its message. Each run against the bare renameat2(RENAME_NOREPLACE) loop over a
// copy of the same folder timed right before it, by bare names from the folder's descriptor
// (the figure is the median of those ratios), and beside
// mmv and perl's rename doing the same number of renames; on tmpfs and on ext4. Then the
// opening of a folder against a bare readdir and natural sort of it. The "checked" loop shows
// the floor of a renamer that checks each file it moved.
//
// Targets: each method and the undo within 1.2x of the bare loop at 32,767 and 100,000 files,
// and ahead of mmv and perl rename at every size; opening 100,000 files within 1.5x.
//
// Runs offscreen unless QT_QPA_PLATFORM says otherwise; the undo record goes to a throw-away
// XDG_DATA_HOME on disk, as a home folder would be. Sizes may be given as arguments.

#include "bench/BareListing.h"
#include "bench/BareRenames.h"
#include "bench/Elapsed.h"
#include "bench/WindowBench.h"
#include "rows/RenameListModel.h"
#include "window/RenameListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <functional>
#include <numeric>
#include <sys/stat.h>
#include <sys/vfs.h>

namespace {

constexpr double kRenameTarget = 1.2;
constexpr double kOpenTarget = 1.5;
constexpr unsigned long kExt4Magic = 0xEF53;
const QString kTemplate = QStringLiteral("Trip ####_*");

using bench::BareLoop;
using bench::NamePairs;

using bench::MsSince;

// A program in `folder`, its standard input given, waited for.
double RunProgram(const QString& folder, const QString& program, const QStringList& arguments,
                  const QByteArray& input = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(-1);
    const double ms = MsSince(timer);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        std::printf("  FAULT: %s: %s\n", qPrintable(program),
                    process.readAllStandardError().left(200).constData());
    return ms;
}

double Mmv(const QString& folder) {
    return RunProgram(folder, QStringLiteral("mmv"),
                      {QStringLiteral("IMG_*"), QStringLiteral("Trip_#1")});
}

double PerlRename(const QString& folder, int count) {
    QByteArray names;
    for (int i = 0; i < count; ++i)
        names += bench::FileName(i) + '\0';
    return RunProgram(folder, QStringLiteral("rename"),
                      {QStringLiteral("-0"), QStringLiteral("s/^IMG_/Trip_/")}, names);
}

bool Installed(const QString& program) {
    return !QStandardPaths::findExecutable(program).isEmpty();
}

struct WindowRun {
    double batch = 0;
    double undo = 0;
    double marked = 0; // the batch's conflict marks, after its message
};

// Waits for the list's conflict marks, which follow a rule change or a batch's message once the
// event loop runs (as under a message box); the time it took, or -1 when none came within 10 s.
double WaitForMarks(const RenameListModel& list) {
    QElapsedTimer waited;
    waited.start();
    while (list.Conflicts().empty() && waited.elapsed() < 10000)
        QCoreApplication::processEvents();
    return list.Conflicts().empty() ? -1 : MsSince(waited);
}

// One batch by the window and its undo, each from its handler to its message.
WindowRun RunWindow(const QString& folder, bool shell, bench::StopwatchPresenter& messages) {
    WindowRun run;
    const auto form = bench::OpenWindow(folder, messages);
    form->Check1->setChecked(true);
    form->Text4->setText(kTemplate);
    (shell ? form->Option1 : form->Option2)->setChecked(true);
    // A user's click comes once the window has shown the new names and their marks.
    WaitForMarks(form->ListBox1->Model());

    messages.Arm();
    form->Command1_Click();
    run.batch = messages.StoppedMs();
    run.marked = WaitForMarks(form->ListBox1->Model());
    const QString finished = shell ? QStringLiteral("Finished renaming files!")
                                   : QStringLiteral("Finished Renaming Files");
    if (messages.Messages() != QStringList{finished})
        std::printf("  FAULT: the batch said \"%s\"\n",
                    qPrintable(messages.Messages().join(" | ").left(300)));

    run.undo = bench::TimedUndo(*form, messages);
    return run;
}

// A contender's times, each with the bare loop's forward and back right before it: this
// machine's speed drifts by a fifth from one second to the next, so each time is taken as a ratio
// to the floor of its own moment, and the figure is the median of those ratios.
struct Timed {
    std::vector<double> ms, floorMs;
    void Add(double time, double floor) {
        ms.push_back(time);
        floorMs.push_back(floor);
    }
    std::vector<double> Ratios() const {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < ms.size(); ++i)
            ratios.push_back(ms[i] / floorMs[i]);
        return ratios;
    }
};

struct Figures {
    std::vector<double> bare, bareBack;
    Timed checked, shell, shellUndo, api, apiUndo, mmv, perl;
    std::vector<double> shellMarked, apiMarked;
};

// A folder of `count` files for one contender, under `base`.
std::unique_ptr<QTemporaryDir> Folder(const QString& base, int count) {
    auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/bench_window-XXXXXX"));
    if (!dir->isValid() || !bench::MakeFiles(dir->path(), count)) {
        std::printf("cannot make %d files under %s\n", count, qPrintable(base));
        std::exit(2);
    }
    return dir;
}

// The new names the window gives the files of `folder`, for the bare loop to do the same.
NamePairs PlannedNames(const QString& folder, bench::StopwatchPresenter& messages) {
    const auto form = bench::OpenWindow(folder, messages);
    form->Check1->setChecked(true);
    form->Text4->setText(kTemplate);
    NamePairs pairs;
    for (const RenameRow& row : form->ListBox1->Model().rows())
        pairs.emplace_back(QFile::encodeName(row.oldName), QFile::encodeName(row.newName));
    return pairs;
}

// Every contender once over a folder of its own, each right after the bare loop's forward and
// back over the bare folder; `turn` rotates their order from run to run, so none always runs
// first or right after another.
void RunOnce(const QString& base, int count, int turn, bench::StopwatchPresenter& messages,
             Figures& figures) {
    const auto bareFolder = Folder(base, count);
    const NamePairs pairs = PlannedNames(bareFolder->path(), messages);
    double floor = 0, floorBack = 0;
    const auto floorNow = [&] {
        floor = BareLoop(bareFolder->path(), pairs, false);
        floorBack = BareLoop(bareFolder->path(), pairs, true);
        figures.bare.push_back(floor);
        figures.bareBack.push_back(floorBack);
    };
    const std::vector<std::function<void()>> contenders{
        [&] {
            figures.checked.Add(BareLoop(bareFolder->path(), pairs, false, true), floor);
            BareLoop(bareFolder->path(), pairs, true);
        },
        [&] {
            const WindowRun run = RunWindow(Folder(base, count)->path(), true, messages);
            figures.shell.Add(run.batch, floor);
            figures.shellUndo.Add(run.undo, floorBack);
            figures.shellMarked.push_back(run.marked);
        },
        [&] {
            const WindowRun run = RunWindow(Folder(base, count)->path(), false, messages);
            figures.api.Add(run.batch, floor);
            figures.apiUndo.Add(run.undo, floorBack);
            figures.apiMarked.push_back(run.marked);
        },
        [&] {
            if (Installed(QStringLiteral("mmv")))
                figures.mmv.Add(Mmv(Folder(base, count)->path()), floor);
        },
        [&] {
            if (Installed(QStringLiteral("rename")))
                figures.perl.Add(PerlRename(Folder(base, count)->path(), count), floor);
        },
    };
    for (std::size_t i = 0; i < contenders.size(); ++i) {
        floorNow();
        contenders[(i + std::size_t(turn)) % contenders.size()]();
    }
}

// The median ratio, its contender's median time, and the worst ratio.
QString Ratio(const Timed& timed, double target, bool& withinTargets) {
    if (timed.ms.empty())
        return QStringLiteral("  (not installed)");
    const std::vector<double> ratios = timed.Ratios();
    const double median = bench::Median(ratios);
    if (target > 0 && median > target)
        withinTargets = false;
    return QStringLiteral("%1x (%2 ms, worst %3x)")
        .arg(median, 5, 'f', 2)
        .arg(bench::Median(timed.ms), 0, 'f', 0)
        .arg(bench::Worst(ratios), 0, 'f', 2);
}

bool Renames(const char* where, const QString& base, const std::vector<int>& sizes,
             bench::StopwatchPresenter& messages) {
    bool withinTargets = true;
    for (int count : sizes) {
        // Whole turns of the contenders' order, each in every place once a turn. On this
        // machine a median of five ratios of one build moved by up to a tenth from one run of
        // the benchmark to the next: ten are taken where a run is short.
        const int runs = count >= 100000 ? 5 : 10;
        Figures figures;
        for (int turn = 0; turn < runs; ++turn)
            RunOnce(base, count, turn, messages, figures);
        const double bare = bench::Median(figures.bare);
        const double bareBack = bench::Median(figures.bareBack);
        const bool targeted = count >= 32767;
        const double target = targeted ? kRenameTarget : 0;
        bool ahead = true;
        bool compared = false;
        const double shell = bench::Median(figures.shell.Ratios());
        const double api = bench::Median(figures.api.Ratios());
        for (const Timed* other : {&figures.mmv, &figures.perl}) {
            if (other->ms.empty())
                continue;
            compared = true;
            ahead = ahead && shell < bench::Median(other->Ratios()) &&
                    api < bench::Median(other->Ratios());
        }
        // Without either contender the target is not shown met.
        withinTargets = withinTargets && ahead && compared;
        std::printf("%-5s %6d files, median of %d runs, each against the bare loop right before "
                    "it (%.0f ms, back %.0f ms):\n",
                    where, count, runs, bare, bareBack);
        std::printf("  Shell     %s   undo %s   marks %.0f ms after the message\n",
                    qPrintable(Ratio(figures.shell, target, withinTargets)),
                    qPrintable(Ratio(figures.shellUndo, target, withinTargets)),
                    bench::Median(figures.shellMarked));
        std::printf("  API(slow) %s   undo %s   marks %.0f ms after the message\n",
                    qPrintable(Ratio(figures.api, target, withinTargets)),
                    qPrintable(Ratio(figures.apiUndo, target, withinTargets)),
                    bench::Median(figures.apiMarked));
        std::printf("  checked   %s   (the bare loop with a lookup of each new name)\n",
                    qPrintable(Ratio(figures.checked, 0, withinTargets)));
        std::printf("  mmv       %s\n", qPrintable(Ratio(figures.mmv, 0, withinTargets)));
        std::printf("  rename    %s\n", qPrintable(Ratio(figures.perl, 0, withinTargets)));
        std::printf("  target: both methods and the undo within %.1fx%s, ahead of mmv and "
                    "rename: %s\n",
                    kRenameTarget, targeted ? "" : " (not at this size)",
                    !compared ? "NOT COMPARED (neither is installed)"
                    : ahead   ? "ahead"
                              : "BEHIND");
    }
    return withinTargets;
}

// The floor of any listing (BareListing), timed.
double BareOpen(const QString& folder) {
    QElapsedTimer timer;
    timer.start();
    BareListing(folder);
    return MsSince(timer);
}

bool Opening(const char* where, const QString& base, bench::StopwatchPresenter& messages) {
    const int count = 100000;
    const auto dir = Folder(base, count);
    std::vector<double> bare, window, marked;
    for (int round = 0; round < 5; ++round) {
        bare.push_back(BareOpen(dir->path()));
        QElapsedTimer timer;
        timer.start();
        const auto form = bench::OpenWindow(dir->path(), messages);
        window.push_back(MsSince(timer));
        // The conflict check follows once the event loop runs.
        while (form->ListBox1->Model().Conflicts().empty())
            QCoreApplication::processEvents();
        marked.push_back(MsSince(timer));
    }
    const double floorMs = bench::Median(bare);
    const double ratio = bench::Median(window) / floorMs;
    std::printf("%-5s opening %d files: %.0f ms, bare readdir + sort %.0f ms: %.2fx (target "
                "%.1fx); conflicts marked after %.0f ms (%.2fx)\n",
                where, count, bench::Median(window), floorMs, ratio, kOpenTarget,
                bench::Median(marked), bench::Median(marked) / floorMs);
    return ratio <= kOpenTarget;
}

// A folder on ext4: the given one, or a loop image mounted under it when it is on another file
// system (as root). Empty when there is none.
QString Ext4Folder(const QString& candidate, QTemporaryDir& mountPoint) {
    struct statfs info;
    if (::statfs(QFile::encodeName(candidate).constData(), &info) == 0 &&
        (static_cast<unsigned long>(info.f_type) & 0xffff) == kExt4Magic)
        return candidate;
    const QString image = mountPoint.path() + QStringLiteral(".img");
    const auto run = [](const QString& program, const QStringList& arguments) {
        return QProcess::execute(program, arguments) == 0;
    };
    if (run("truncate", {"-s", "2G", image}) && run("mkfs.ext4", {"-q", "-F", image}) &&
        run("mount", {"-o", "loop", image, mountPoint.path()}))
        return mountPoint.path();
    return {};
}

} // namespace

int main(int argc, char* argv[]) {
    const bench::WindowBenchSetup setup("bench_window");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tolvane"));
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {1000, 32767, 100000};

    bench::StopwatchPresenter messages;
    QTemporaryDir ext4Mount(QStringLiteral("/var/tmp/bench_window_ext4-XXXXXX"));
    const QString ext4 = Ext4Folder(QStringLiteral("/var/tmp"), ext4Mount);
    bool met = Renames("tmpfs", QStringLiteral("/dev/shm"), sizes, messages);
    if (ext4.isEmpty())
        std::printf("ext4: no folder on ext4 and no loop image could be mounted (run as root)\n");
    else
        met = Renames("ext4", ext4, sizes, messages) && met;
    met = Opening("tmpfs", QStringLiteral("/dev/shm"), messages) && met;
    if (!ext4.isEmpty())
        met = Opening("ext4", ext4, messages) && met;
    if (ext4 == ext4Mount.path())
        QProcess::execute("umount", {ext4Mount.path()});
    std::printf("targets: %s\n", met ? "met" : "MISSED");
    return 0;
}
