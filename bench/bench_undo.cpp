// "Undo last renaming" as the window runs it, from its handler to its message, against the
// bare renameat2(RENAME_NOREPLACE) loop of the same renames back in the same folder in the same
// run; and the decode of the batch's record, which every undo and every batch of tolvane-cmd
// waits for, against reading its bytes. The batch itself runs by the "API(slow)" method, so no
// other process takes part, and under callgrind (--toggle-collect=Form1::UndoLastRenaming())
// one round counts the undo's own instructions.
//
// Target: the undo within 1.2x of the bare loop back at 32,767 files and more.
//
// Runs offscreen on /dev/shm; the store goes to a throw-away XDG_DATA_HOME. Arguments: sizes,
// and "--rounds N" (5 unless given).

#include "bench/BareRenames.h"
#include "bench/Elapsed.h"
#include "bench/WindowBench.h"
#include "journal/JournalStore.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr double kTarget = 1.2;

using bench::MsSince;

using bench::BareLoop;
using bench::NamePairs;

// The newest record of the store under `dataHome`.
QString NewestRecord(const QString& dataHome) {
    const QDir history(dataHome + QStringLiteral("/tolvane/history"));
    const QStringList records =
        history.entryList({QStringLiteral("*.tvj")}, QDir::Files, QDir::Name | QDir::Reversed);
    return records.isEmpty() ? QString() : history.filePath(records.front());
}

struct Round {
    double undo = 0;
    double bareBack = 0;
    double decode = 0;
    double read = 0;
};

// The record's bytes read, and read and decoded as an undo decodes it.
void TimeRecord(const QString& path, Round& round) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    QElapsedTimer timer;
    timer.start();
    std::string bytes(std::size_t(::lseek(fd, 0, SEEK_END)), '\0');
    const bool read = ::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size());
    round.read = MsSince(timer);
    timer.start();
    BatchRecord record;
    const bool decoded = ReadRecord(fd, record);
    round.decode = MsSince(timer);
    ::close(fd);
    if (!read || !decoded)
        std::printf("  FAULT: the record %s cannot be read\n", name.constData());
}

Round RunRound(int count, const QString& dataHome, bench::StopwatchPresenter& messages) {
    Round round;
    QTemporaryDir folder(QStringLiteral("/dev/shm/bench_undo-XXXXXX"));
    if (!folder.isValid() || !bench::MakeFiles(folder.path(), count)) {
        std::printf("cannot make %d files in /dev/shm\n", count);
        std::exit(2);
    }
    const auto form = bench::OpenWindow(folder.path(), messages);
    form->Check1->setChecked(true);
    form->Text4->setText(QStringLiteral("Trip ####_*"));
    form->Option2->setChecked(true);
    NamePairs pairs;
    for (const RenameRow& row : form->ListBox1->Model().rows())
        pairs.emplace_back(QFile::encodeName(row.oldName), QFile::encodeName(row.newName));
    bench::TimedToMessage(messages, "batch", QStringLiteral("Finished Renaming Files"),
                          [&] { form->Command1_Click(); });
    TimeRecord(NewestRecord(dataHome), round);

    round.undo = bench::TimedUndo(*form, messages);
    // The same renames forward and back by the bare loop, timed back.
    BareLoop(folder.path(), pairs, false);
    round.bareBack = BareLoop(folder.path(), pairs, true);
    return round;
}

} // namespace

int main(int argc, char* argv[]) {
    const bench::WindowBenchSetup setup("bench_undo");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tolvane"));
    std::vector<int> sizes;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {32767, 100000};

    bench::StopwatchPresenter messages;
    bool met = true;
    for (const int count : sizes) {
        // Each round's undo against the bare loop timed right after it: this machine's speed
        // drifts by a fifth from one second to the next, so medians of each taken apart moved
        // with the drift.
        std::vector<double> undo, bareBack, ratios, decode, read;
        for (int i = 0; i < rounds; ++i) {
            const Round round = RunRound(count, setup.DataHome(), messages);
            undo.push_back(round.undo);
            bareBack.push_back(round.bareBack);
            ratios.push_back(round.undo / round.bareBack);
            decode.push_back(round.decode);
            read.push_back(round.read);
        }
        const double ratio = bench::Median(ratios);
        met = met && ratio <= kTarget;
        std::printf("tmpfs %6d files, median of %d rounds: undo %.0f ms, bare loop back %.0f ms; "
                    "undo / bare loop in the same round %.2fx (worst %.2fx, target %.1fx)\n",
                    count, rounds, bench::Median(undo), bench::Median(bareBack), ratio,
                    bench::Worst(ratios), kTarget);
        std::printf("  the record decoded %.1f ms, its bytes read %.1f ms: %.1fx\n",
                    bench::Median(decode), bench::Median(read),
                    bench::Median(decode) / bench::Median(read));
    }
    std::printf("target: %s\n", met ? "met" : "MISSED");
    return 0;
}
