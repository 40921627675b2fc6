// What a "Shell" batch does between its plan and the start of tolvane-cmd: the batch record
// written and forced to disk on one thread (BatchRecorder) while the script is written on the
// other (WriteBatchFile), as RunBatchScript does. Each alone, then both side by side, against
// the floor of the same: the record's bytes, made beforehand, written and forced to disk as
// Begin does, beside the script's bytes, made beforehand, written to their folder. The names
// are a camera's renamed by the template "Trip ####_*", in a folder under /var/tmp, on disk,
// whose record is forced (that of a folder held in memory is not); the record and the script go
// to a throw-away private folder under /var/tmp, on disk as a home folder is.
//
// Target: side by side within 1.3x of the floor. Sizes may be given as arguments.

#include "bench/Elapsed.h"
#include "bench/Median.h"
#include "bench/NumberedFiles.h"
#include "journal/JournalStore.h"
#include "platform/LargeBlocks.h"
#include "platform/system/FileOperations.h"
#include "platform/system/FolderHandle.h"
#include "renaming/BatchPlan.h"
#include "renaming/BatchRecording.h"
#include "renaming/BatchScript.h"
#include "rows/RenameListModel.h"
#include "sources/FolderListing.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <future>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr double kTarget = 1.3;

using bench::Median;
using bench::MsSince;

// The record a batch of `plan` writes, whole, as JournalStore::Begin's floor writes it.
std::string RecordBytes(const FolderHandle& folder, const RenamePlan& plan) {
    BatchRecord record;
    record.folderPath = folder.path();
    record.folder = folder.identity();
    record.time = std::int64_t(std::time(nullptr));
    record.steps = StoredSteps(plan.steps);
    return EncodeRecord(record);
}

// The least a record costs: a new file, its bytes, fsync, renamed into place, the folder
// forced, the two forced writes left out for a Transient one; the file goes again afterwards.
void FloorRecord(const std::string& folder, const std::string& bytes, Durability durability) {
    const bool flushed = durability == Durability::Flushed;
    const std::string temporary = folder + "/.floor.new";
    const std::string name = folder + "/floor.tvj";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != ssize_t(bytes.size()) ||
        (flushed && ::fsync(fd) != 0) || ::rename(temporary.c_str(), name.c_str()) != 0)
        std::printf("  FAULT: the floor's record could not be written\n");
    if (flushed) {
        const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
    ::close(fd);
    ::unlink(name.c_str());
}

// The script is written under a name of its own for each run, as the window writes it, and
// then takes the place of the last run's: `name` is the run's.
void FloorScript(const std::string& folder, const std::string& name, const QByteArray& bytes) {
    const std::string temporary = folder + "/" + name + ".new";
    const std::string path = folder + "/" + name;
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, bytes.data(), std::size_t(bytes.size())) != bytes.size() ||
        ::close(fd) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0)
        std::printf("  FAULT: the floor's script could not be written\n");
}

// What a run does with its script once it is over, outside the clock: it becomes the last
// run's script.
void ScriptRan(const QString& folder, const QString& name) {
    const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
    ::rename(path.constData(), QFile::encodeName(folder + QStringLiteral("/last.bat")).constData());
}

// A click comes seconds after the last run: by then what it wrote is on disk, and a record's
// forced write does not wait on it. Outside the clock.
void Settle() {
    ::sync();
}

// A name of its own for the script of each run.
QString RunName(int run, const char* what) {
    return QStringLiteral("%1-%2.bat").arg(QLatin1String(what)).arg(run);
}

struct Figures {
    std::vector<double> record, script, both, floor;
};

// One batch's start as RunBatchScript makes it, from the plan made to both done; the record
// is discarded afterwards.
double BatchStart(JournalStore& store, const FolderHandle& held, const QString& scripts,
                  const QString& scriptName, const RenameListModel& list, const QString& folder,
                  const std::shared_ptr<const DirectoryListing>& read, PosixFileOperations& ops) {
    RenamePlan plan;
    BatchRecorder recorder(store, held, plan);
    plan = PlanScriptBatch(list.rows(), folder, held, ops, read);
    KnowStepFiles(plan, held, ops);
    QElapsedTimer timer;
    timer.start();
    recorder.Planned();
    const BatchFileOutcome written =
        WriteBatchFile(scripts, scriptName, list, folder, plan, ops, Durability::Transient);
    const std::unique_ptr<BatchJournal> journal = recorder.Journal();
    const double ms = MsSince(timer);
    if (!written.ok() || journal == nullptr)
        std::printf("  FAULT: %s\n", qPrintable(written.ok() ? recorder.refusal() : written.error));
    else
        journal->Discard();
    return ms;
}

bool Measure(const QString& base, const QString& home, int count) {
    QTemporaryDir dir(base + QStringLiteral("/bench_batch_start-XXXXXX"));
    if (!dir.isValid() || !bench::MakeNumberedFiles(dir.path(), count)) {
        std::printf("cannot make %d files under %s\n", count, qPrintable(base));
        return false;
    }
    const QString folder = dir.path();
    const auto read = std::make_shared<const DirectoryListing>(SortedRead(folder));
    std::vector<RenameRow> rows = ListedRows(ListedFiles(*read, QStringLiteral("*.*")));
    for (std::size_t i = 0; i < rows.size(); ++i)
        rows[i].newName =
            QStringLiteral("Trip %1_").arg(i + 1, 4, 10, QLatin1Char('0')) + rows[i].oldName;
    RenameListModel list;
    list.AppendRows(std::move(rows));
    const FolderHandle held = FolderHandle::Open(QFile::encodeName(folder).toStdString());
    PosixFileOperations ops;
    RenamePlan plan = PlanScriptBatch(list.rows(), folder, held, ops, read);
    KnowStepFiles(plan, held, ops);

    const std::string privateFolder = QFile::encodeName(home).toStdString() + "/tolvane";
    JournalStore store = JournalStore::Open(privateFolder);
    const QString scripts = home + QStringLiteral("/scripts");
    if (!store.ok() || !QDir().mkpath(scripts)) {
        std::printf("cannot open the private folder under %s\n", qPrintable(home));
        return false;
    }
    const std::string recordBytes = RecordBytes(held, plan);
    const BatchScriptText scriptText = BuildBatchScript(list, folder, plan);
    const std::string history = privateFolder + "/history";
    const std::string scriptFolder = QFile::encodeName(scripts).toStdString();

    Figures figures;
    for (int run = 0; run < kRuns; ++run) {
        Settle();
        QElapsedTimer timer;
        timer.start();
        QString refusal;
        const std::unique_ptr<BatchJournal> journal = BeginBatch(store, held, plan, refusal);
        figures.record.push_back(MsSince(timer));
        if (journal != nullptr)
            journal->Discard();

        Settle();
        timer.start();
        WriteBatchFile(scripts, RunName(run, "alone"), list, folder, plan, ops,
                       Durability::Transient);
        figures.script.push_back(MsSince(timer));
        ScriptRan(scripts, RunName(run, "alone"));

        Settle();
        figures.both.push_back(
            BatchStart(store, held, scripts, RunName(run, "run"), list, folder, read, ops));
        ScriptRan(scripts, RunName(run, "run"));

        Settle();
        timer.start();
        auto floorRecord = std::async(
            std::launch::async, [&] { FloorRecord(history, recordBytes, RecordDurability(held)); });
        FloorScript(scriptFolder, RunName(run, "floor").toStdString(), scriptText.bytes);
        floorRecord.get();
        figures.floor.push_back(MsSince(timer));
        ScriptRan(scripts, RunName(run, "floor"));
    }
    const double floorMs = Median(figures.floor);
    const double ratio = Median(figures.both) / floorMs;
    std::printf("%6d rows: record %.1f ms, script %.1f ms, side by side %.1f ms: %.2fx the floor "
                "(%.1f ms; target %.1fx)%s\n",
                count, Median(figures.record), Median(figures.script), Median(figures.both), ratio,
                floorMs, kTarget, ratio <= kTarget ? "" : "  MISSED");
    return ratio <= kTarget;
}

} // namespace

int main(int argc, char* argv[]) {
    GiveLargeBlocksBackWhenFreed(); // as the program does
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty())
        sizes = {32767, 100000};
    QTemporaryDir home(QStringLiteral("/var/tmp/bench_batch_start_home-XXXXXX"));
    bool met = home.isValid();
    for (const int count : sizes)
        met = Measure(QStringLiteral("/var/tmp"), home.path(), count) && met;
    return met ? 0 : 1;
}
