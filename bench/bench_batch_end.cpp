// A batch as the window runs it, by one method, from the handler of "&Ok" to its message, on
// tmpfs, and the part of it after the renames: from the progress bar's last row (for the Shell
// method, tolvane-cmd's report of its last line) to the message. A short run for probes and
// profilers, where bench_window runs every contender on two file systems. Under callgrind
// (--toggle-collect=Form1::Command1_Click()) one round counts the click's instructions, and the
// inclusive counts of its parts show what the window does after the renames (RememberBatch, and for
// the Shell method what RunBatchScript does after RunInterpreter).
//
// Arguments: "shell" or "api" (both unless given), sizes (32,767 unless given), "--rounds N"
// (5 unless given). The undo record goes to a throw-away XDG_DATA_HOME on disk.

#include "bench/WindowBench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QRadioButton>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

namespace {

struct Round {
    double toMessage = 0;    // ms from the click to the batch's message
    double afterRenames = 0; // ms of it from the bar's last row to the message
};

// One batch of `count` files by the window and its undo, which readies the next round.
Round RunRound(int count, bool shell, bench::StopwatchPresenter& messages) {
    QTemporaryDir folder(QStringLiteral("/dev/shm/bench_batch_end-XXXXXX"));
    if (!folder.isValid() || !bench::MakeFiles(folder.path(), count)) {
        std::printf("cannot make %d files in /dev/shm\n", count);
        std::exit(2);
    }
    const auto form = bench::OpenWindow(folder.path(), messages);
    form->Check1->setChecked(true);
    form->Text4->setText(QStringLiteral("Trip ####_*"));
    (shell ? form->Option1 : form->Option2)->setChecked(true);
    // A user's click comes once the window has shown the new names and their marks.
    while (form->ListBox1->Model().Conflicts().empty())
        QCoreApplication::processEvents();
    QElapsedTimer clock;
    qint64 lastRowNs = -1;
    const QProgressBar& bar = *form->ProgressBar1;
    const auto lastRow = QObject::connect(&bar, &QProgressBar::valueChanged, [&](int value) {
        if (value == bar.maximum() && lastRowNs < 0)
            lastRowNs = clock.nsecsElapsed();
    });
    // The message's clock starts right before the click, this one with it.
    Round round;
    round.toMessage = bench::TimedToMessage(messages, "batch",
                                            shell ? QStringLiteral("Finished renaming files!")
                                                  : QStringLiteral("Finished Renaming Files"),
                                            [&] {
                                                clock.start();
                                                form->Command1_Click();
                                            });
    QObject::disconnect(lastRow);
    if (lastRowNs < 0)
        std::printf("  FAULT: the progress bar never showed the last row\n");
    round.afterRenames = round.toMessage - lastRowNs / 1e6;
    bench::TimedUndo(*form, messages);
    return round;
}

} // namespace

int main(int argc, char* argv[]) {
    const bench::WindowBenchSetup setup("bench_batch_end");
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("tolvane"));
    std::vector<int> sizes;
    std::vector<bool> methods;
    int rounds = 5;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "shell") == 0 || std::strcmp(argv[i], "api") == 0)
            methods.push_back(argv[i][0] == 's');
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {32767};
    if (methods.empty())
        methods = {true, false};

    bench::StopwatchPresenter messages;
    for (const int count : sizes) {
        for (const bool shell : methods) {
            std::vector<double> times, afterRenames;
            for (int i = 0; i < rounds; ++i) {
                const Round round = RunRound(count, shell, messages);
                times.push_back(round.toMessage);
                afterRenames.push_back(round.afterRenames);
            }
            std::printf("tmpfs %6d files, %-9s median of %d rounds: %.1f ms to the message "
                        "(worst %.1f), %.2f ms of it after the renames (worst %.2f)\n",
                        count, shell ? "Shell" : "API(slow)", rounds, bench::Median(times),
                        bench::Worst(times), bench::Median(afterRenames),
                        bench::Worst(afterRenames));
        }
    }
    return 0;
}
