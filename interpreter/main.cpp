// tolvane-cmd SCRIPT: carries out the RENAME lines of a script written by Tolvane (or by hand),
// never replacing a file, and nothing else. Exit status: 0 when every line was carried out,
// 1 when a line was not (each one reported on standard error), 2 when the script is unreadable.

#include "interpreter/ScriptExecutor.h"
#include "platform/FileOperations.h"

#include <QFile>

#include <cstdio>

namespace {

void Report(const QString& text) {
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s SCRIPT\n", argv[0]);
        return 2;
    }
    const QString scriptPath = QFile::decodeName(argv[1]);
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("tolvane-cmd: cannot read %1: %2")
                   .arg(scriptPath, script.errorString()));
        return 2;
    }
    // The whole script is read before the first rename, so a script that changes meanwhile
    // cannot change what runs.
    const QByteArray text = script.readAll();
    script.close();
    PosixFileOperations ops;
    const std::vector<LineFailure> failures = RunScript(ParseScript(text), ops);
    for (const LineFailure& failure : failures)
        Report(FailureLine(failure));
    return failures.empty() ? 0 : 1;
}
