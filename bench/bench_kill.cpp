// The kill test in full: batches of 10,000 files with swaps and chains, sent SIGKILL at a random
// step by either method (the per-row executor in a child process, tolvane-cmd running the
// batch's script), then recovered from the batch's record, rolled back or finished in turn.
// After every trial every content must be present once, every file at its old or its planned
// name and no temporary name left. Usage: bench_kill [TRIALS [FILES]] (default 200 10000).

#include "tests/support/KillTrial.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const int trials = argc > 1 ? std::atoi(argv[1]) : 200;
    const int files = argc > 2 ? std::atoi(argv[2]) : 10000;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int midway[2] = {0, 0};
    int run[2] = {0, 0};
    int unsound = 0;
    for (int trial = 0; trial < trials; ++trial) {
        const int method = trial % 2;
        const bool finish = (trial / 2) % 2 == 1;
        const int killAt = 1 + int(random.bounded(files - 1));
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("folder");
        QDir(dir.path()).mkpath("scripts");
        const std::string root = QFile::encodeName(dir.path()).toStdString();
        const KillTrial::Outcome outcome =
            KillTrial::Run(method == 0 ? KillTrial::Method::PerRow : KillTrial::Method::Interpreter,
                           root + "/folder", root + "/data", root + "/scripts", files, killAt,
                           finish, TOLVANE_CMD);
        ++run[method];
        midway[method] += outcome.killedMidway ? 1 : 0;
        if (!outcome.problem.empty()) {
            ++unsound;
            std::printf("trial %d (%s, killed at %d, %s): %s\n", trial,
                        method == 0 ? "per-row" : "tolvane-cmd", killAt,
                        finish ? "finished" : "rolled back", outcome.problem.c_str());
        }
    }
    std::printf("kill test (seed %u): %d trials of %d files; per-row %d (%d killed mid-batch), "
                "tolvane-cmd %d (%d killed mid-batch); unsound folders %d\n",
                seed, trials, files, run[0], midway[0], run[1], midway[1], unsound);
    return unsound == 0 ? 0 : 1;
}
