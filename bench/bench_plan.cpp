// The plan of a "Shell" batch as the window makes it: over the read the list was made from, once
// with an index of its own and once checked against the list's conflict index, which the window
// hands over while it still serves the rows. The two plans must be the same; the time saved is
// the index's building, less the comparison of each row's old name that tells it still serves.
// The list's index is built outside the clock (the window built it for the marks already), and
// so is the bare copy of the rows into steps that the figures are set against.
//
// Target: with the list's index, the plan takes at most 0.85 of its time without it. Sizes may be
// given as arguments, and "--runs N" in front of them (1 for counting instructions under
// callgrind: a plan of each kind, nothing repeated); the folder is made on tmpfs.

#include "bench/Elapsed.h"
#include "bench/Median.h"
#include "bench/NumberedFiles.h"
#include "platform/LargeBlocks.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/BatchPlan.h"
#include "sources/FolderListing.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr int kRuns = 9;
constexpr double kTarget = 0.85;

using bench::Median;
using bench::MsSince;

// The plan runs on a click, long after the list and its index were made: by then the caches
// hold other things. Both plans start from caches filled with something else.
void EvictCaches() {
    static std::vector<char> other(std::size_t(64) << 20);
    for (std::size_t i = 0; i < other.size(); i += 64)
        other[i] = char(other[i] + 1);
}

bool SamePlan(const RenamePlan& a, const RenamePlan& b) {
    return a.steps == b.steps && a.refused == b.refused;
}

bool Measure(const QString& base, int count, int runs) {
    QTemporaryDir dir(base + QStringLiteral("/bench_plan-XXXXXX"));
    if (!dir.isValid() || !bench::MakeNumberedFiles(dir.path(), count)) {
        std::printf("cannot make %d files under %s\n", count, qPrintable(base));
        return false;
    }
    const QString folder = dir.path();
    const auto read = std::make_shared<const DirectoryListing>(SortedRead(folder));
    std::vector<RenameRow> rows = ListedRows(ListedFiles(*read, QStringLiteral("*.*")));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].newName = QStringLiteral("Trip %1.jpg").arg(i + 1, 5, 10, QLatin1Char('0'));
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    PosixFileOperations ops;

    std::vector<double> own, listed, copied;
    bool same = true;
    for (int run = 0; run < runs; ++run) {
        EvictCaches();
        QElapsedTimer timer;
        timer.start();
        const RenamePlan ownPlan = PlanScriptBatch(rows, folder, held, ops, read);
        own.push_back(MsSince(timer));

        ConflictIndex index = ListConflictIndex(rows, folder, read);
        EvictCaches();
        timer.start();
        const RenamePlan listedPlan =
            PlanScriptBatch(rows, folder, held, ops, read, std::move(index));
        listed.push_back(MsSince(timer));
        same = same && SamePlan(ownPlan, listedPlan);

        timer.start();
        RenamePlan bare;
        bare.steps.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            bare.steps.push_back({int(i), rows[i].oldName, rows[i].newName, -1, -1, rows[i].file});
        copied.push_back(MsSince(timer));
    }
    const double ownMs = Median(own), listedMs = Median(listed), copyMs = Median(copied);
    const double ratio = listedMs / ownMs;
    std::printf("%6d rows: own index %.2f ms (%.1fx the bare copy), the list's index %.2f ms "
                "(%.1fx): %.2f of the time (target %.2f)%s\n",
                count, ownMs, ownMs / copyMs, listedMs, listedMs / copyMs, ratio, kTarget,
                same ? "" : "  FAULT: the plans differ");
    return same && ratio <= kTarget;
}

} // namespace

int main(int argc, char* argv[]) {
    GiveLargeBlocksBackWhenFreed(); // as the program does
    std::vector<int> sizes;
    int runs = kRuns;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {32767, 100000};
    bool met = true;
    for (int count : sizes)
        met = Measure(QStringLiteral("/dev/shm"), count, runs) && met;
    std::printf("targets: %s\n", met ? "met" : "MISSED");
    return met ? 0 : 1;
}
