#include "tests/support/KillTrial.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

// The kill test in small: batches of 500 files with swaps and chains, killed at a random step
// by either method and recovered either way. bench_kill runs the full one (10,000 files, 200
// trials and more).
class KillTest : public QObject {
    Q_OBJECT

private slots:
    void killedBatchRecovers_data() {
        QTest::addColumn<int>("method");
        QTest::addColumn<bool>("finish");
        for (int trial = 0; trial < 16; ++trial) {
            const int method = trial % 2;
            const bool finish = (trial / 2) % 2 == 1;
            QTest::addRow("%s/%s/%d", method == 0 ? "per-row" : "interpreter",
                          finish ? "finish" : "roll-back", trial)
                << method << finish;
        }
    }
    void killedBatchRecovers() {
        QFETCH(int, method);
        QFETCH(bool, finish);
        constexpr int files = 500;
        const quint32 seed = QRandomGenerator::global()->generate();
        const int killAt = 1 + int(QRandomGenerator(seed).bounded(files - 1));
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("folder") && QDir(dir.path()).mkpath("scripts"));
        const std::string root = QFile::encodeName(dir.path()).toStdString();

        const KillTrial::Outcome outcome =
            KillTrial::Run(method == 0 ? KillTrial::Method::PerRow : KillTrial::Method::Interpreter,
                           root + "/folder", root + "/data", root + "/scripts", files, killAt,
                           finish, TOLVANE_CMD);

        QVERIFY2(outcome.problem.empty(),
                 qPrintable(QString("killed at step %1: %2")
                                .arg(killAt)
                                .arg(QString::fromStdString(outcome.problem))));
    }
};

QTEST_GUILESS_MAIN(KillTest)
#include "KillTest.moc"
