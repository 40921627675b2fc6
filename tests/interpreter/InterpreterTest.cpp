#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Outcome {
    int exitCode;
    QString standardError;
    QString standardOutput;
};

Outcome Run(const QStringList& arguments, const QStringList& prefix = {}) {
    QProcess process;
    if (prefix.isEmpty())
        process.start(TOLVANE_CMD, arguments);
    else
        process.start(prefix.first(), prefix.mid(1) + QStringList{TOLVANE_CMD} + arguments);
    process.waitForFinished(-1);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace

// tolvane-cmd as a program: the lines it carries out, the lines it refuses, its exit status.
class InterpreterTest : public QObject {
    Q_OBJECT

private slots:
    void carriesOutOnlyRenameLines() {
        QTemporaryDir dir;
        const QString d = dir.path();
        for (const char* name : {"a.txt", "b.txt", "keep.txt", "100%.txt"})
            Put(d + "/" + name, name);
        const QByteArray script =
            QFile::encodeName("RENAME \"" + d +
                              "/a.txt\" \"A new.txt\"\r\n" // 1: carried out
                              "DEL \"" +
                              d +
                              "/keep.txt\"\r\n" // 2: another command
                              "ren \"" +
                              d + "/b.txt\" \"" + d +
                              "/x.txt\"\r\n" // 3: second name with a folder
                              "RENAME \"" +
                              d +
                              "/100%%.txt\" \"*.txt\"\r\n" // 4: literal names
                              "RENAME \"" +
                              d + "/gone.txt\" \"g.txt\"\r\n"); // 5: missing file
        Put(dir.filePath("script.bat"), script);
        const Outcome outcome = Run({dir.filePath("script.bat")});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(
            outcome.standardError,
            "tolvane-cmd: line 2: Only RENAME and REN lines are carried out; this line is not.\n"
            "tolvane-cmd: line 3: \"" +
                d + "/b.txt\" -> \"" + d +
                "/x.txt\": The new name holds \"/\"; a file is renamed within its own folder.\n"
                "tolvane-cmd: line 5: \"" +
                d + "/gone.txt\" -> \"g.txt\": The file does not exist.\n");
        QCOMPARE(QDir(d).entryList(QDir::Files, QDir::Name),
                 QStringList({"*.txt", "A new.txt", "b.txt", "keep.txt", "script.bat"}));
        QCOMPARE(Read(d + "/A new.txt"), QByteArray("a.txt"));
        QCOMPARE(Read(d + "/*.txt"), QByteArray("100%.txt"));
    }

    void allDoneExitsZero() {
        QTemporaryDir dir;
        Put(dir.filePath("a"), "a");
        Put(dir.filePath("s.bat"),
            QFile::encodeName("RENAME \"" + dir.filePath("a") + "\" \"b\"\r\n"));
        const Outcome outcome = Run({dir.filePath("s.bat")});
        QCOMPARE(outcome.exitCode, 0);
        QCOMPARE(outcome.standardError, QString());
        QCOMPARE(Read(dir.filePath("b")), QByteArray("a"));
    }

    void progressLinesCountEveryLine() {
        QTemporaryDir dir;
        QByteArray script;
        for (const char* name : {"a", "b", "c"}) {
            Put(dir.filePath(name), name);
            script +=
                QFile::encodeName("RENAME \"" + dir.filePath(name) + "\" \"" + name + "2\"\r\n");
        }
        script += "DEL x\r\n";
        Put(dir.filePath("s.bat"), script);
        const Outcome outcome = Run({"--progress", dir.filePath("s.bat")});
        QCOMPARE(outcome.exitCode, 1);
        // Paced: the first line and the last are always there, counts only grow.
        const QStringList lines = outcome.standardOutput.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.first(), QString("progress 1"));
        QCOMPARE(lines.last(), QString("progress 4"));
        int last = 0;
        for (const QString& line : lines) {
            QVERIFY2(line.startsWith("progress "), qPrintable(line));
            const int count = line.mid(9).toInt();
            QVERIFY(count >= last);
            last = count;
        }
        QCOMPARE(Read(dir.filePath("c2")), QByteArray("c"));
        // Without the option, nothing on standard output.
        QCOMPARE(Run({dir.filePath("s.bat")}).standardOutput, QString());
    }

    void unreadableScript() {
        const Outcome outcome = Run({"/nonexistent/s.bat"});
        QCOMPARE(outcome.exitCode, 2);
        QCOMPARE(
            outcome.standardError,
            QString("tolvane-cmd: cannot read /nonexistent/s.bat: No such file or directory\n"));
        QCOMPARE(Run({}).exitCode, 2);
    }

    void otherUserInReadOnlyFolder() {
        // Root renames inside a mode 0555 folder; another user cannot.
        if (QProcess::execute("setpriv",
                              {"--reuid=65534", "--regid=65534", "--clear-groups", "true"}) != 0)
            QSKIP("setpriv cannot run a program as another user here");
        QTemporaryDir dir;
        QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                              QFileDevice::ExeOther);
        const QString folder = dir.filePath("ro");
        QVERIFY(QDir().mkdir(folder));
        Put(folder + "/a.txt", "a");
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
        Put(dir.filePath("s.bat"),
            QFile::encodeName("RENAME \"" + folder + "/a.txt\" \"b.txt\"\r\n"));
        QFile::setPermissions(dir.filePath("s.bat"),
                              QFileDevice::ReadOwner | QFileDevice::ReadOther);
        const Outcome outcome = Run({dir.filePath("s.bat")}, {"setpriv", "--reuid=65534",
                                                              "--regid=65534", "--clear-groups"});
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.standardError, "tolvane-cmd: line 1: \"" + folder +
                                            "/a.txt\" -> \"b.txt\": Permission denied.\n");
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"a.txt"});
    }
};

QTEST_GUILESS_MAIN(InterpreterTest)
#include "InterpreterTest.moc"
