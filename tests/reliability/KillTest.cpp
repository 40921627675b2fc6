#include "tests/support/KillTrial.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <linux/magic.h>
#include <sys/vfs.h>

// The kill test in small: batches of 500 files with swaps and chains, killed at a random step
// by either method and recovered either way. bench_kill runs the full one (10,000 files, 200
// trials and more). The folder is on disk, or in memory (tmpfs), where the batch's record is not
// forced to disk: a killed process leaves it in the page cache all the same.
class KillTest : public QObject {
    Q_OBJECT

private slots:
    void killedBatchRecovers_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("finish");
        QTest::addColumn<bool>("inMemory");
        for (int trial = 0; trial < 24; ++trial) {
            const int method = trial % 2;
            const bool finish = (trial / 2) % 2 == 1;
            const bool inMemory = trial >= 16;
            QTest::addRow("%s/%s/%s/%d", method == 0 ? "per-row" : "interpreter",
                          finish ? "finish" : "roll-back", inMemory ? "tmpfs" : "disk", trial)
                << method << finish << inMemory;
        }
    }
    void killedBatchRecovers() {
        QFETCH(int, method);
        QFETCH(bool, finish);
        QFETCH(bool, inMemory);
        struct statfs system;
        if (inMemory && (::statfs("/dev/shm", &system) != 0 || system.f_type != TMPFS_MAGIC))
            QSKIP("/dev/shm is not a tmpfs here");
        constexpr int files = 500;
        const quint32 seed = QRandomGenerator::global()->generate();
        const int killAt = 1 + int(QRandomGenerator(seed).bounded(files - 1));
        // The records and the script stay on disk, in a home folder's place.
        QTemporaryDir dir;
        QTemporaryDir memory(QStringLiteral("/dev/shm/tolvane-kill-XXXXXX"));
        QVERIFY(QDir(dir.path()).mkpath("folder") && QDir(dir.path()).mkpath("scripts"));
        const std::string root = QFile::encodeName(dir.path()).toStdString();
        const std::string folder = inMemory
                                       ? QFile::encodeName(memory.path()).toStdString() + "/folder"
                                       : root + "/folder";
        QVERIFY(QDir().mkpath(QFile::decodeName(folder.c_str())));

        const KillTrial::Outcome outcome = KillTrial::Run(
            method == 0 ? KillTrial::Method::PerRow : KillTrial::Method::Interpreter, folder,
            root + "/data", root + "/scripts", files, killAt, finish, TOLVANE_CMD);

        QVERIFY2(outcome.problem.empty(),
                 qPrintable(QString("killed at step %1: %2")
                                .arg(killAt)
                                .arg(QString::fromStdString(outcome.problem))));
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "KillTest.moc"
