// A big folder through every step the window takes, at 10,000 and 100,000 files on disk:
// listed, previewed, filtered, renamed by each method, and deleted from the list. Each step's
// time, against its bare system-call loop where one exists (readdir + stat for the listing,
// renameat2(RENAME_NOREPLACE) for the renames), and the peak resident memory after each size:
// the growth from 10,000 to 100,000 rows per row shows whether memory grows linearly.
// Then the memory a row costs in the window, each size in a process of its own: the peak
// resident memory over the window opened on an empty folder, after opening a folder of 100,000
// and 300,000 files (conflicts marked) and at the peak of renaming them by script.
// Targets: at most 300 bytes a row after opening, 500 at the peak of the rename.

#include "journal/JournalStore.h"
#include "platform/LargeBlocks.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "preview/Preview.h"
#include "renaming/RowRemoval.h"
#include "renaming/RowRenamer.h"
#include "renaming/ScriptRunner.h"
#include "rows/RenameListModel.h"
#include "sources/ExtensionFilter.h"
#include "sources/FolderListing.h"
#include "window/FolderList.h"
#include "window/Form1.h"
#include "window/MessagePresenter.h"
#include "window/RenameListView.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <numeric>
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

// The peak resident memory of this process's own memory, from /proc (VmHWM). getrusage's
// ru_maxrss is no use in the child: it keeps the peak of the parent it was forked from across
// the exec.
long PeakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    }
    return 0;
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

    DirectoryListing read;
    FolderFiles files;
    const double bareList = BareReaddir(folder);
    steps.push_back({"list (read, sort, rows)", Timed([&] {
                         read = SortedRead(folder);
                         files = ListedFiles(read, "*.*");
                         list.AppendRows(ListedRows(files));
                     }),
                     bareList});
    const PreviewRules rules{SpaceMode::Reduce, true, "Trip ####_*", 1, CaseMode::LowerBase};
    steps.push_back(
        {"preview (template, case, spaces)", Timed([&] { UpdatePreview(list, rules, 0); }), 0});
    std::vector<QString> pngs;
    steps.push_back({"filter entries + *.PNG", Timed([&] {
                         const QStringList entries = ExtensionEntries(files.names);
                         pngs = ListedFiles(read, PatternForEntry(entries.value(1))).names;
                     }),
                     0});

    const std::vector<RenameRow> planned = list.rows();
    const double bareForth = BareRenames(folder, planned, false);
    BareRenames(folder, planned, true);
    int failed = 0;
    JournalStore store =
        JournalStore::Open(QFile::encodeName(scripts.path() + "/data").toStdString());
    // Recorded as the window records it.
    steps.push_back({"rename per row", Timed([&] {
                         const FolderHandle held =
                             FolderHandle::Open(QFile::encodeName(folder).toStdString());
                         RenameRowByRow(
                             list.rows(), folder, held, ops, store, [](int) {},
                             [&](const RowFailure&) { ++failed; });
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
    // Recorded as the window records it: the interpreter checks each line against the record.
    steps.push_back({"rename by script (tolvane-cmd)", Timed([&] {
                         const FolderHandle held =
                             FolderHandle::Open(QFile::encodeName(folder).toStdString());
                         scriptMessage = RunBatchScript(backList, folder, held, scripts.path(),
                                                        TOLVANE_CMD, ops, store)
                                             .message.text;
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

constexpr double kOpenedTarget = 300;
constexpr double kRenameTarget = 500;

class SilentPresenter final : public MessagePresenter {
public:
    void ShowMessage(const QString& text, const QString&, Icon) override { last = text; }
    bool Confirm(const QString&, const QString&) override { return true; }
    QString last;
};

// In a process of its own, so that the peak is this size's alone; its allocator set as the
// program sets it.
int WindowMemory(int count) {
    GiveLargeBlocksBackWhenFreed();
    QTemporaryDir empty(QDir::tempPath() + "/bench_scale_empty-XXXXXX");
    QTemporaryDir dir(QDir::tempPath() + "/bench_scale-XXXXXX");
    MakeFiles(dir.path(), count);
    SilentPresenter messages;
    Form1 form({{{"/", {}}}, empty.path(), {}}, messages);
    form.Form1_Load();
    QCoreApplication::processEvents();
    const long start = PeakRssKb();

    form.Dir1->SetPath(dir.path());
    while (form.ListBox1->Model().Conflicts().empty())
        QCoreApplication::processEvents();
    const long opened = PeakRssKb();
    form.Check1->setChecked(true);
    form.Text4->setText("Trip ####_*");
    form.Option1->setChecked(true);
    form.Command1_Click();
    QCoreApplication::processEvents();
    const long renamed = PeakRssKb();

    const double openedPerRow = double(opened - start) * 1024 / count;
    const double renamedPerRow = double(renamed - start) * 1024 / count;
    std::printf("window, %d files: peak RSS %ld KiB at the start (empty folder); after opening "
                "%.0f bytes a row (target %.0f), at the peak of the rename %.0f bytes a row "
                "(target %.0f)%s\n",
                count, start, openedPerRow, kOpenedTarget, renamedPerRow, kRenameTarget,
                messages.last == QLatin1String("Finished renaming files!")
                    ? ""
                    : qPrintable(" FAULT: " + messages.last.left(200)));
    return openedPerRow <= kOpenedTarget && renamedPerRow <= kRenameTarget ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && argv[1] == QByteArrayView("--window-memory")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QTemporaryDir home(QDir::tempPath() + "/bench_scale_home-XXXXXX");
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.path()));
        QApplication app(argc, argv);
        app.setApplicationName("tolvane");
        return WindowMemory(std::atoi(argv[2]));
    }
    QCoreApplication app(argc, argv);
    const long base = PeakRssKb();
    std::printf("peak RSS at start: %ld KiB\n", base);
    const long small = Run(10000);
    const long big = Run(100000);
    std::printf("memory per row from 10,000 to 100,000 rows: %.0f bytes "
                "(at 10,000: %.0f bytes a row over the start)\n",
                double(big - small) * 1024 / 90000, double(small - base) * 1024 / 10000);
    bool met = true;
    for (const char* count : {"100000", "300000"}) {
        QProcess window;
        window.setProcessChannelMode(QProcess::ForwardedChannels);
        window.start(QCoreApplication::applicationFilePath(), {"--window-memory", count});
        window.waitForFinished(-1);
        met = met && window.exitStatus() == QProcess::NormalExit && window.exitCode() == 0;
    }
    std::printf("memory targets: %s\n", met ? "met" : "MISSED");
    return 0;
}
