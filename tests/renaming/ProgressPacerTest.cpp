/*
 * Progress is due at the first and last step at once, and between them only after the interval has
 * passed.
 */
#include "renaming/ProgressPacer.h"

#include <QTest>

class ProgressPacerTest : public QObject {
    Q_OBJECT

private slots:
    void firstAndLastAlwaysDue() {
        // Too long an interval to pass during the test, so steps 2 and 3 stay not due.
        ProgressPacer pacer(4, 3600 * 1000);
        QList<bool> due;
        for (int step = 1; step <= 4; ++step)
            due << pacer.Due(step);
        QCOMPARE(due, QList<bool>({true, false, false, true}));
    }

    void dueAgainOnceTheIntervalPassed() {
        // Step 2 of 100 is neither first nor last, so only elapsed time can make it due.
        ProgressPacer pacer(100, 1);
        QVERIFY(pacer.Due(1));
        bool due = false; // Due() restarts the interval, so keep the first yes
        QTRY_VERIFY((due = due || pacer.Due(2)));
    }
};

QTEST_GUILESS_MAIN(ProgressPacerTest)
#include "ProgressPacerTest.moc"
