/*
 * Checks how a file is handed to xdg-open by changing PATH for the length of one call, so no real
 * application starts. One test finds a script there that records its argument, the other finds
 * nothing and expects a message.
 */
#include "platform/ProgramLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// A stand-in xdg-open first on PATH records what it was asked to open.
class ProgramLauncherTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithXdgOpen() {
        QTemporaryDir dir;
        const QString record = dir.filePath("opened");
        QFile standIn(dir.filePath("xdg-open"));
        QVERIFY(standIn.open(QIODevice::WriteOnly));
        // The script writes beside the record and then moves it into place, so once the record
        // exists it is complete.
        standIn.write("#!/bin/sh\nprintf '%s' \"$1\" > \"" + QFile::encodeName(record) +
                      ".part\" && mv \"" + QFile::encodeName(record) + ".part\" \"" +
                      QFile::encodeName(record) + "\"\n");
        standIn.close();
        QVERIFY(standIn.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(dir.path()) + ":" + path);
        // A blank, a percent sign and a non-ASCII letter must arrive as one unaltered argument.
        const QString opened = QStringLiteral("/some folder/tolvane %1 ë.bat");
        QCOMPARE(OpenInDefaultApplication(opened), QString());
        qputenv("PATH", path);
        // The call may return before the script is done, so the record is waited for.
        QTRY_VERIFY(QFile::exists(record));
        QFile result(record);
        QVERIFY(result.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(result.readAll()), opened);
    }

    void noXdgOpenSaysSo() {
        // PATH holds only an empty folder: the opener cannot be started.
        QTemporaryDir empty;
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        const QString message = OpenInDefaultApplication("/p/tolvane.bat");
        // Restored before the comparison, which leaves the test if it fails.
        qputenv("PATH", path);
        QCOMPARE(message, QString("The file /p/tolvane.bat could not be opened: xdg-open could not "
                                  "be started."));
    }
};

QTEST_GUILESS_MAIN(ProgramLauncherTest)
#include "ProgramLauncherTest.moc"
