#include "renaming/ScriptRunner.h"

#include "platform/FileOperations.h"
#include "platform/ScriptFolder.h"
#include "preview/RenameListModel.h"
#include "renaming/BatchScript.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

namespace {

// Failures named in the message; the rest are counted.
constexpr int FailuresNamed = 5;

Message Warning(const QString& text) {
    return {text, QStringLiteral("Rename status"), MessageIcon::Warning};
}

QString Described(const LineFailure& failure) {
    if (failure.sourcePath.isEmpty())
        return QStringLiteral("line %1: %2").arg(failure.lineNumber).arg(failure.reason);
    return QStringLiteral("%1 -> %2: %3")
        .arg(QFileInfo(failure.sourcePath).fileName(), failure.newName, failure.reason);
}

} // namespace

QString InterpreterPath() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/tolvane-cmd");
}

ScriptRun RunInterpreter(const QString& interpreterPath, const QString& scriptPath) {
    ScriptRun run;
    QProcess process;
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(interpreterPath, {scriptPath});
    if (!process.waitForStarted(-1)) {
        run.startError =
            QStringLiteral("The renaming could not be started: %1 is missing or cannot be run.")
                .arg(interpreterPath);
        return run;
    }
    process.waitForFinished(-1);
    const QStringList lines = QString::fromLocal8Bit(process.readAllStandardError())
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList others;
    for (const QString& line : lines) {
        if (const std::optional<LineFailure> failure = ParseFailureLine(line))
            run.failures.push_back(*failure);
        else
            others << line;
    }
    run.otherErrors = others.join(QLatin1Char('\n'));
    if (process.exitStatus() != QProcess::NormalExit)
        run.startError =
            QStringLiteral("The renaming stopped before its end: %1 crashed.").arg(interpreterPath);
    else if (process.exitCode() != 0 && run.failures.empty() && run.otherErrors.isEmpty())
        run.otherErrors =
            QStringLiteral("%1 ended with status %2.").arg(interpreterPath).arg(process.exitCode());
    return run;
}

Message ScriptRunMessage(const ScriptRun& run, int fileCount) {
    if (run.succeeded())
        return {QStringLiteral("Finished renaming files!"), ProgramTitle, MessageIcon::None};
    QStringList lines;
    if (!run.startError.isEmpty())
        lines << run.startError;
    if (!run.failures.empty()) {
        lines << QStringLiteral("%1 of %2 files could not be renamed:")
                     .arg(run.failures.size())
                     .arg(fileCount);
        for (size_t i = 0; i < run.failures.size() && i < size_t(FailuresNamed); ++i)
            lines << Described(run.failures[i]);
        if (run.failures.size() > size_t(FailuresNamed))
            lines << QStringLiteral("and %1 more.").arg(run.failures.size() - FailuresNamed);
    }
    if (!run.otherErrors.isEmpty())
        lines << run.otherErrors;
    return Warning(lines.join(QLatin1Char('\n')));
}

Message RenameByScript(const RenameListModel& list, const QString& file1Path,
                       const QString& scriptFolder, const QString& interpreterPath,
                       FileOperations& ops) {
    // The script is read back at once and rewritten at the next run: forcing it to disk first
    // would only add a journal commit.
    const BatchFileOutcome written =
        WriteBatchFile(scriptFolder, list, file1Path, ops, Durability::Transient);
    if (!written.ok())
        return Warning(written.error);
    ScriptRun run = RunInterpreter(interpreterPath, written.scriptPath);
    run.failures.insert(run.failures.begin(), written.leftOut.begin(), written.leftOut.end());
    return ScriptRunMessage(run, list.ListCount());
}

Message RenameByScript(const RenameListModel& list, const QString& file1Path) {
    const ScriptFolder folder = PrivateScriptFolder();
    if (!folder.ok())
        return Warning(folder.error);
    PosixFileOperations ops;
    return RenameByScript(list, file1Path, folder.path, InterpreterPath(), ops);
}
