// A big folder through every step the window takes, at 10,000 and 100,000 files on disk:
// listed, previewed, filtered, renamed by each method, and deleted from the list. Each step's
// time, against its bare system-call loop where one exists (readdir + stat for the listing,
// renameat2(RENAME_NOREPLACE) for the renames), and the peak resident memory after each size:
// the growth from 10,000 to 100,000 rows per row shows whether memory grows linearly.

#include "platform/system/FileOperations.h"
#include "preview/Preview.h"
#include "preview/RenameListModel.h"
#include "renaming/RowRemoval.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "sources/ExtensionFilter.h"
#include "sources/FolderListing.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Names as a camera and a scanner give them, with two extensions, so the filter has work.
QString Name(int i) {
    return QStringLiteral("IMG_%1 holiday.%2").arg(i).arg(i % 4 == 0 ? "png" : "jpg");
}

void MakeFiles(const QString& folder, int count) {
    for (int i = 0; i < count; ++i) {
        const int fd = ::open(QFile::encodeName(folder + u'/' + Name(i)).constData(),
                              O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd >= 0)
            ::close(fd);
    }
}

long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

double BareReaddir(const QString& folder) {
    QElapsedTimer timer;
    timer.start();
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    int files = 0;
    while (const dirent* entry = ::readdir(dir)) {
        struct stat info;
        files += ::fstatat(dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                 S_ISREG(info.st_mode);
    }
    ::closedir(dir);
    return timer.nsecsElapsed() / 1e6;
}

double BareRenames(const QString& folder, const std::vector<RenameRow>& rows, bool back) {
    std::vector<std::pair<QByteArray, QByteArray>> paths;
    paths.reserve(rows.size());
    for (const RenameRow& row : rows) {
        QByteArray a = QFile::encodeName(folder + u'/' + row.oldName);
        QByteArray b = QFile::encodeName(folder + u'/' + row.newName);
        paths.emplace_back(back ? b : a, back ? a : b);
    }
    QElapsedTimer timer;
    timer.start();
    for (const auto& [from, to] : paths)
        ::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE);
    return timer.nsecsElapsed() / 1e6;
}

struct Step {
    const char* name;
    double ms;
    double baselineMs;            // 0: none
    long peakRssKb = PeakRssKb(); // after the step
};

void Report(int count, const std::vector<Step>& steps, long rssKb) {
    std::printf("%d files:\n", count);
    for (const Step& step : steps) {
        if (step.baselineMs > 0)
            std::printf("  %-34s %9.1f ms   peak RSS %7ld KiB   bare loop %8.1f ms   ratio %.2f\n",
                        step.name, step.ms, step.peakRssKb, step.baselineMs,
                        step.ms / step.baselineMs);
        else
            std::printf("  %-34s %9.1f ms   peak RSS %7ld KiB\n", step.name, step.ms,
                        step.peakRssKb);
    }
    std::printf("  peak RSS of the whole run so far: %ld KiB\n", rssKb);
}

template <typename Work> double Timed(Work&& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

long Run(int count) {
    QTemporaryDir dir(QDir::tempPath() + "/bench_scale-XXXXXX");
    QTemporaryDir scripts;
    const QString folder = dir.path();
    MakeFiles(folder, count);
    std::vector<Step> steps;
    RenameListModel list;
    PosixFileOperations ops;

    FolderFiles files;
    const double bareList = BareReaddir(folder);
    steps.push_back({"list (read, sort, rows)", Timed([&] {
                         files = ListFolderFiles(folder, "*.*");
                         list.AppendRows(ListedRows(files));
                     }),
                     bareList});
    const PreviewRules rules{SpaceMode::Reduce, true, "Trip ####_*", 1, CaseMode::LowerBase};
    steps.push_back(
        {"preview (template, case, spaces)", Timed([&] { UpdatePreview(list, rules, 0); }), 0});
    std::vector<QString> pngs;
    steps.push_back({"filter entries + *.PNG", Timed([&] {
                         const QStringList entries = ExtensionEntries(files.names);
                         pngs = SelectMatching(files.names, PatternForEntry(entries.value(1)));
                     }),
                     0});

    const std::vector<RenameRow> planned = list.rows();
    const double bareForth = BareRenames(folder, planned, false);
    BareRenames(folder, planned, true);
    int failed = 0;
    steps.push_back({"rename per row", Timed([&] {
                         RenameRowByRow(
                             list, folder, ops, [](int) {}, [&](const RowFailure&) { ++failed; });
                     }),
                     bareForth});

    // Back again by script: the rows turned round.
    std::vector<RenameRow> back;
    back.reserve(planned.size());
    for (const RenameRow& row : planned)
        back.push_back({row.newName, row.oldName, {}});
    RenameListModel backList;
    backList.AppendRows(std::move(back));
    QString scriptMessage;
    steps.push_back(
        {"rename by script (tolvane-cmd)", Timed([&] {
             scriptMessage =
                 RenameByScript(backList, folder, scripts.path(), TOLVANE_CMD, ops).text;
         }),
         bareForth});

    std::vector<int> all(size_t(list.ListCount()));
    std::iota(all.begin(), all.end(), 0);
    int nLastArg = 0;
    steps.push_back({"delete every row from the list",
                     Timed([&] { RemoveSelectedRows(list, all, nLastArg); }), 0});

    const long rss = PeakRssKb();
    Report(count, steps, rss);
    if (failed != 0 || scriptMessage != QLatin1String("Finished renaming files!") ||
        pngs.size() != size_t(count + 3) / 4 || list.ListCount() != 0)
        std::printf("  FAULT: %d per-row failures, script said \"%s\", %zu png rows\n", failed,
                    qPrintable(scriptMessage.left(200)), pngs.size());
    return rss;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const long base = PeakRssKb();
    std::printf("peak RSS at start: %ld KiB\n", base);
    const long small = Run(10000);
    const long big = Run(100000);
    std::printf("memory per row from 10,000 to 100,000 rows: %.0f bytes "
                "(at 10,000: %.0f bytes a row over the start)\n",
                double(big - small) * 1024 / 90000, double(small - base) * 1024 / 10000);
    return 0;
}
