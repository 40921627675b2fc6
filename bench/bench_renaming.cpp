// The two ways of renaming against the physical limit, a bare loop of renameat2(RENAME_NOREPLACE)
// over the same files in the same run, on tmpfs and on disk; the same loop run as a process of its
// own shows what any separate interpreter costs at the least. Then search-and-replace and row
// removal over big lists. Targets: script within 1.5x of the bare loop, per-row within 2x,
// search-and-replace and removal of 100,000 rows under 100 ms each.

#include "bench/Median.h"
#include "journal/JournalStore.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/RowRemoval.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "renaming/SearchReplace.h"
#include "rows/RenameListModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <stdio.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

QString Name(char generation, int i) {
    return QStringLiteral("%1%2.dat").arg(QLatin1Char(generation)).arg(i, 6, 10, QLatin1Char('0'));
}

void MakeFiles(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const int fd =
            ::open(QFile::encodeName(folder + QLatin1Char('/') + Name('a', i)).constData(),
                   O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

double BareLoop(const QString& folder, int count, char from, char to) {
    std::vector<std::pair<QByteArray, QByteArray>> paths;
    for (int i = 0; i < count; ++i)
        paths.emplace_back(QFile::encodeName(folder + QLatin1Char('/') + Name(from, i)),
                           QFile::encodeName(folder + QLatin1Char('/') + Name(to, i)));
    QElapsedTimer timer;
    timer.start();
    int failed = 0;
    for (const auto& [source, target] : paths)
        failed += ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                              RENAME_NOREPLACE) != 0;
    const double ms = timer.nsecsElapsed() / 1e6;
    if (failed)
        std::printf("  bare loop: %d failed\n", failed);
    return ms;
}

// The same loop in a process of its own, started and waited for as tolvane-cmd is.
double BareLoopProcess(const QString& folder, int count, char from, char to) {
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.start(
        QStringLiteral(BARE_RENAME_LOOP),
        {folder, QString(QLatin1Char(from)), QString(QLatin1Char(to)), QString::number(count)});
    process.waitForFinished(-1);
    const double ms = timer.nsecsElapsed() / 1e6;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        std::printf("  bare loop process: failed\n");
    return ms;
}

void FillList(RenameListModel& list, int count, char from, char to) {
    std::vector<RenameRow> rows;
    rows.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        rows.push_back({Name(from, i), Name(to, i), {}});
    list.Clear();
    list.AppendRows(std::move(rows));
}

double PerRow(const QString& folder, const QString& dataFolder, int count, char from, char to) {
    RenameListModel list;
    FillList(list, count, from, to);
    PosixFileOperations ops;
    JournalStore store =
        JournalStore::Open(QFile::encodeName(dataFolder + QStringLiteral("/data")).toStdString());
    int failed = 0;
    QElapsedTimer timer;
    timer.start();
    // Recorded as the window records it.
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    RenameRowByRow(
        list.rows(), folder, held, ops, store, [](int) {}, [&](const RowFailure&) { ++failed; });
    const double ms = timer.nsecsElapsed() / 1e6;
    if (failed)
        std::printf("  per-row: %d failed\n", failed);
    return ms;
}

double Script(const QString& folder, const QString& scriptFolder, int count, char from, char to) {
    RenameListModel list;
    FillList(list, count, from, to);
    PosixFileOperations ops;
    JournalStore store =
        JournalStore::Open(QFile::encodeName(scriptFolder + QStringLiteral("/data")).toStdString());
    QElapsedTimer timer;
    timer.start();
    // Recorded as the window records it: the interpreter checks each line against the record.
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    const Message message =
        RunBatchScript(list, folder, held, scriptFolder, TOLVANE_CMD, ops, store).message;
    const double ms = timer.nsecsElapsed() / 1e6;
    if (message.text != QLatin1String("Finished renaming files!"))
        std::printf("  script: %s\n", qPrintable(message.text.left(200)));
    return ms;
}

// One run of both methods over a fresh folder of `count` files.
struct Run {
    double bare;
    double perRow;
    double script;
    double bareProcess;
};

// The methods run in turn over one folder; `turn` rotates their order from run to run, so that
// none always runs first after the baseline or right after another.
Run RunMethods(const QString& base, int count, int turn) {
    QTemporaryDir dir(base + QStringLiteral("/bench_renaming-XXXXXX"));
    QTemporaryDir scripts(base + QStringLiteral("/bench_scripts-XXXXXX"));
    MakeFiles(dir.path(), count);
    char generation = 'a';
    // Renames every file from this generation's name to the next one's.
    const auto next = [&](auto method) {
        ++generation;
        return method(char(generation - 1), generation);
    };
    // The baseline runs before and after the methods, so that a directory that grows slower
    // or faster as it is reworked weighs on both sides alike.
    const double bareBefore =
        next([&](char from, char to) { return BareLoop(dir.path(), count, from, to); });
    Run run{};
    for (int step = 0; step < 3; ++step) {
        switch ((step + turn) % 3) {
        case 0:
            run.perRow = next([&](char from, char to) {
                return PerRow(dir.path(), scripts.path(), count, from, to);
            });
            break;
        case 1:
            run.script = next([&](char from, char to) {
                return Script(dir.path(), scripts.path(), count, from, to);
            });
            break;
        default:
            run.bareProcess = next(
                [&](char from, char to) { return BareLoopProcess(dir.path(), count, from, to); });
        }
    }
    const double bareAfter =
        next([&](char from, char to) { return BareLoop(dir.path(), count, from, to); });
    run.bare = (bareBefore + bareAfter) / 2;
    return run;
}

using bench::Median;

double Worst(const std::vector<double>& values) {
    return *std::max_element(values.begin(), values.end());
}

// A run of a thousand files lasts a few milliseconds, where a scheduling hiccup weighs: each
// size is run several times, and the median and the worst ratio are shown.
void Methods(const char* where, const QString& base) {
    for (const auto& [count, runs] :
         {std::pair{1000, 9}, std::pair{32767, 6}, std::pair{100000, 3}}) {
        std::vector<double> bare, perRowRatio, scriptRatio, processRatio;
        for (int i = 0; i < runs; ++i) {
            const Run run = RunMethods(base, count, i);
            bare.push_back(run.bare);
            perRowRatio.push_back(run.perRow / run.bare);
            scriptRatio.push_back(run.script / run.bare);
            processRatio.push_back(run.bareProcess / run.bare);
        }
        std::printf("%-6s %6d files, median of %d runs: bare loop %7.1f ms | per-row %.2fx "
                    "(worst %.2fx, target 2x) | script %.2fx (worst %.2fx, target 1.5x) | "
                    "bare loop as a process %.2fx\n",
                    where, count, runs, Median(bare), Median(perRowRatio), Worst(perRowRatio),
                    Median(scriptRatio), Worst(scriptRatio), Median(processRatio));
    }
}

void ListEdits() {
    const int count = 100000;
    RenameListModel list;
    std::vector<RenameRow> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({Name('a', i),
                        QStringLiteral("IMG_%1 holiday.jpg").arg(i, 6, 10, QLatin1Char('0')),
                        {}});
    list.AppendRows(std::move(rows));
    QElapsedTimer timer;
    timer.start();
    SearchAndReplace(list, QStringLiteral("IMG_"), QStringLiteral("Photo "), [](int) {});
    std::printf("search-and-replace over %d rows: %.1f ms (target < 100 ms)\n", count,
                timer.nsecsElapsed() / 1e6);

    std::vector<int> every;
    for (int i = 0; i < count; ++i)
        every.push_back(i);
    int nLastArg = 0;
    timer.start();
    RemoveSelectedRows(list, every, nLastArg);
    std::printf("removal of %d selected rows (all): %.1f ms (target < 100 ms)\n", count,
                timer.nsecsElapsed() / 1e6);

    std::vector<RenameRow> doubled;
    for (int i = 0; i < 2 * count; ++i)
        doubled.push_back({Name('a', i), Name('b', i), {}});
    list.AppendRows(std::move(doubled));
    std::vector<int> everyOther;
    for (int i = 0; i < 2 * count; i += 2)
        everyOther.push_back(i);
    timer.start();
    RemoveSelectedRows(list, everyOther, nLastArg);
    std::printf("removal of %d selected rows (every other of %d): %.1f ms (target < 100 ms)\n",
                count, 2 * count, timer.nsecsElapsed() / 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    Methods("tmpfs", QStringLiteral("/dev/shm"));
    Methods("disk", QStringLiteral("/var/tmp"));
    ListEdits();
    struct rusage usage;
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("peak RSS: %ld MiB\n", usage.ru_maxrss / 1024);
    return 0;
}
